/*
 * Writes one fee switch text into many worksheet rows at once. The option buttons choose rows by
 * whether they have a fee class, and the six boxes supply the switches. Nothing reaches the sheet
 * until Command1_Click, which walks the main window's grid, builds the text with SwitchText and
 * marks the project as modified.
 */
#include "properties/frmgxflsz.h"

#include <exception>

#include "mainwindow/HydBudget.h"
#include "properties/DialogFrame.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;

// The order is fixed: the index is both the number of the check box and the place of its switch in
// SwitchText.
constexpr const char* kFees[6] = {"措施费", "现场经费", "间接费", "新增费率", "利润率", "税费率"};
// The bulk switches reach every row with a quota number, supplementary quotas (1000 to 9999)
// included.
constexpr double kFirstSwitchedQuota = 1000;

}  // namespace

frmgxflsz::frmgxflsz(HydBudget& program) : Form(program.App, "frmgxflsz"), program_(program) {
  properties::SetFixedDialogFrame(*this, "各项费率设置", 4230, 3360);
  Add(Frame1);
  Frame1.SetCaption("定额类型");
  Frame1.Move(120, 120, 1695, 1935);
  const std::pair<ui::OptionButton*, const char*> options[] = {
      {&Option1, "未取费定额"}, {&Option2, "已取费定额"}, {&Option3, "全部定额"}};
  for (int i = 0; i < 3; ++i) {
    Add(*options[i].first, &Frame1);
    options[i].first->SetCaption(options[i].second);
    options[i].first->Move(180, 360 + 480.0F * i, 1395, 255);
  }
  Add(Frame2);
  Frame2.SetCaption("费率类型");
  Frame2.Move(1935, 120, 2055, 1935);
  for (int i = 0; i < 6; ++i) {
    ui::CheckBox& box = Check1.Load(i);
    Add(box, &Frame2);
    box.SetCaption(kFees[i]);
    box.Move(180, 300 + 255.0F * i, 1695, 255);
    box.SetValue(ui::kChecked);
  }
  const std::pair<ui::CommandButton*, const char*> buttons[] = {{&Command3, "默认"}, {&Command1, "确定"}, {&Command2, "取消"}};
  for (int i = 0; i < 3; ++i) {
    Add(*buttons[i].first);
    buttons[i].first->SetCaption(buttons[i].second);
    buttons[i].first->Move(120 + 1320.0F * i, 2280, 1095, 375);
  }
  // 确定 has the focus when the window opens.
  Activate.Connect([this] {
    // Activate can come again when the user returns to the window; the flag keeps the focus from
    // being pulled back each time.
    if (focusGiven_) return;
    focusGiven_ = true;
    try {
      Command1.SetFocus();
    } catch (const std::exception&) {
    }
  });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Unload(); });
  Command3.Click.Connect([this] { Command3_Click(); });
}

// Enter is 取消 here, as Esc is: a bulk change of many rows is made only by clicking 确定.
void frmgxflsz::Form_KeyPress(int& keyAscii) {
  properties::ConfirmOrClose(*this, keyAscii, [this] { Unload(); });
}

// Resets the choices in the window and touches no row.
void frmgxflsz::Command3_Click() {
  for (int i = 0; i < 6; ++i) Check1(i).SetValue(ui::kChecked);
  Option3.SetValue(true);
}

std::string frmgxflsz::SwitchText() {
  std::string text = "222";
  // A ticked box adds 1 and a clear one 0: with only the third box clear the text is
  // "222,1,1,0,1,1,1".
  for (int i = 0; i < 6; ++i) text += "," + std::to_string(Check1(i).Value());
  return text;
}

void frmgxflsz::Command1_Click() {
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    // Row 0 is skipped as the caption row.
    for (int i = 1; i < sheet.Rows(); ++i) {
      // A row numbered 999 is passed over and one numbered 1000 is taken; a cell that reads as 0
      // is passed over too.
      if (worksheet::CellNumber(sheet, i, col::QuotaNumber) < kFirstSwitchedQuota) continue;
      const std::string switches = SwitchText();
      const double feeClass = worksheet::CellNumber(sheet, i, col::FeeClass);
      // Class 0 counts as not yet charged and a positive class as charged. A negative class would
      // be reached through Option3 alone.
      if ((Option1.Value() && feeClass == 0) || (Option2.Value() && feeClass > 0) || Option3.Value())
        sheet.SetTextMatrix(i, col::FeeSwitches, switches);
    }
    program_.ModPubVar.ProjectState.ProjectModified = 1;
    Unload();
  } catch (const std::exception&) {
  }
}

}  // namespace hyd

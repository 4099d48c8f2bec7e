/*
 * Lets the user choose which worksheet columns are visible, where a width of 0 means hidden.
 * Loading ticks the columns that have a width now; the default and select-all buttons change only
 * the ticks, and nothing reaches the grid or the display settings until Command1_Click. List
 * entries carry no column number, so the way back from an entry to its column is the caption in
 * row 0.
 */
#include "worksheet/dialogs/frmbglsx.h"

#include <exception>

#include "mainwindow/HydBudget.h"
#include "properties/DialogFrame.h"

namespace hyd {

namespace {

// Columns 21 to 24 and 26 to 30 hold data no user reads; 8 to 10 are the row's own marks.
bool Offered(const grid::Grid& sheet, int column) {
  // Let through before the general test, which would drop it together with the other columns from
  // 21 on.
  if (column == 25) return true;
  return column < 21 && !sheet.TextMatrix(0, column).empty() && column != 8 && column != 9 && column != 10;
}

// ShowFeeRatesInFeeMode is 0 while the option is on.
bool ShowsFeeRates(const DisplaySettings& display) { return display.ShowFeeRatesInFeeMode == 0; }

}  // namespace

double StandardColumnWidth(int column) {
  switch (column) {
    case 0: return 300;
    case 1: return 500;
    case 2: return 980;
    case 3: return 3400;
    case 6: return 1000;
    case 7: return 1100;
    case 15: return 1200;
    case 16: return 1000;
    case 17: return 1200;
    case 19: return 900;
    // Covers the columns without a width of their own, such as 4, 5 and 11.
    default: return 800;
  }
}

frmbglsx::frmbglsx(HydBudget& program) : Form(program.App, "frmbglsx"), program_(program) {
  properties::SetFixedDialogFrame(*this, "列属性", 4300, 5000);
  Add(List1);
  List1.SetStyle(ui::kListCheckbox);
  List1.Move(120, 120, 2600, 3900);
  Add(Command1);
  Command1.SetCaption("确定");
  Command1.Move(2900, 160, 1150, 400);
  Add(Command2);
  Command2.SetCaption("默认值");
  Command2.Move(2900, 700, 1150, 400);
  Add(Command3);
  Command3.SetCaption("全选");
  Command3.Move(2900, 1240, 1150, 400);
  Add(Check1);
  Check1.SetCaption("分项取费时显示费率数据");
  Check1.Move(120, 4140, 4000, 300);
  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
}

void frmbglsx::Form_Load() {
  try {
    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    List1.Clear();
    for (int c = 0; c < sheet.Cols(); ++c) {
      if (!Offered(sheet, c)) continue;
      List1.AddItem(sheet.TextMatrix(0, c));
      // The entry just added is the last one, hence ListCount() - 1.
      List1.SetSelected(List1.ListCount() - 1, sheet.ColWidth(c) != 0);
    }
    Check1.SetValue(ShowsFeeRates(program_.ModPubVar.DisplaySettings) ? ui::kChecked : ui::kUnchecked);
  } catch (const std::exception&) {
  }
}

void frmbglsx::Form_KeyPress(int& keyAscii) {
  properties::ConfirmOrClose(*this, keyAscii, [this] { Command1_Click(); });
}

void frmbglsx::Command1_Click() {
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    for (int i = 0; i < List1.ListCount(); ++i) {
      for (int c = 0; c < sheet.Cols(); ++c) {
        // The first column with the entry's caption takes the width, so offered columns need
        // captions that no other column shares.
        if (sheet.TextMatrix(0, c) != List1.List(i)) continue;
        // A ticked column gets the standard width even if it was visible already, so a width the
        // user had dragged is replaced.
        sheet.SetColWidth(c, List1.Selected(i) ? StandardColumnWidth(c) : 0);
        break;
      }
    }
    program_.ModPubVar.DisplaySettings.ShowFeeRatesInFeeMode = Check1.Value() == ui::kChecked ? 0 : 1;
    // Inside the try block: if applying the choice throws, the dialog stays open.
    Unload();
  } catch (const std::exception&) {
  }
}

void frmbglsx::Command2_Click() {
  // Counted from the end of the list, so it depends on which columns Offered lets in. With the 31
  // standard captions there are 18 entries, and 18 - 3 = 15 is column 19, 调整说明. Offering another
  // column after that one would move the tick.
  const int thirdFromEnd = List1.ListCount() - 3;
  for (int i = 0; i < List1.ListCount(); ++i) List1.SetSelected(i, i <= 7 || i == thirdFromEnd);
  Check1.SetValue(ui::kChecked);
}

void frmbglsx::Command3_Click() {
  for (int i = 0; i < List1.ListCount(); ++i) List1.SetSelected(i, true);
}

}  // namespace hyd

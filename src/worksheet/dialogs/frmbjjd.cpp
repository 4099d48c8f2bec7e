/*
 * Edits the worksheet row that ProjectState.CurrentRow names, through text boxes that stand for
 * its cells. Form_Load copies the cells into the boxes and locks what must not change for that
 * kind of row. Command1_Click then cleans the entries, has EntriesPass check all of them, and only
 * after that lets WriteRow change the grid, because the level and fee class serve as table indexes
 * there. A refused entry leaves the dialog open with the texts as typed, apart from the cleaning.
 */
#include "worksheet/dialogs/frmbjjd.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "properties/DialogFrame.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/RowStyle.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace col = worksheet_columns;

namespace {

constexpr const char* kProblemTitle = "问题提示";
constexpr const char* kInfoTitle = "信息提示";
constexpr const char* kOpenFailure = "在启动节点编辑窗体时出错，请再试试。";
constexpr const char* kSaveFailure = "在保存数据文件时出错，请再试试。";
constexpr int kAlignLeftCenter = 1;
// The per-level tables span levels 0 to 101, the fee-rate table classes 0 to 35.
constexpr double kLastLevel = 101;
constexpr double kLastFeeClass = 35;
// Classes 30 to 35 are never offered in the list.
constexpr int kLastListedFeeClass = 29;

// Takes the number a text begins with, as Val does, and 0 where there is none, so an empty box
// compares as 0.
double Number(const std::string& text) { return vb::Val(text); }

// The level an entry gives the row's style: its number rounded down.
double LevelOf(const std::string& text) { return std::floor(Number(text)); }

// The fee class of a fee-class text: its number rounded to the nearest whole, a half to the even one.
double FeeClassOf(const std::string& text) { return std::nearbyint(Number(text)); }

}  // namespace

frmbjjd::frmbjjd(HydBudget& program) : Form(program.App, "frmbjjd"), program_(program) {
  properties::SetFixedDialogFrame(*this, "编辑节点", 6300, 5520);
  Add(Label1);
  Add(Text1);
  constexpr float kRowTop = 200, kRowStep = 480, kLabelLeft = 120, kBoxLeft = 1800;
  // Top to bottom: column 0, level, item number, name, quota number, unit, quantity, fee class.
  for (int i = 0; i <= 7; ++i) {
    Label1.Load(i).Move(kLabelLeft, kRowTop + i * kRowStep + 40, 1600, 260);
    if (i < 7) Text1.Load(i).Move(kBoxLeft, kRowTop + i * kRowStep, i == 4 ? 1500 : 4200, 330);
  }
  // Shares the line of the quota number, whose box is narrower for that reason: it ends at 1800 +
  // 1500 = 3300 and this one starts at 3400.
  Text1.Load(8).Move(3400, kRowTop + 4 * kRowStep, 900, 330);
  Text1(8).SetToolTipText("定额数量");
  Add(Label2);
  Label2.Move(4400, kRowTop + 4 * kRowStep + 40, 1700, 260);
  Add(Combo1);
  Combo1.Move(kBoxLeft, kRowTop + 7 * kRowStep, 4200, 330);
  Add(Label3);
  Label3.SetCaption("备注");
  Label3.Move(kLabelLeft, kRowTop + 8 * kRowStep + 40, 1600, 260);
  // Box 7 is the remark, one line below label 7, because the fee-class combo takes the line that
  // index would have had. From here on box and column numbers agree only for 0 to 6.
  Text1.Load(7).Move(kBoxLeft, kRowTop + 8 * kRowStep, 4200, 330);
  Add(Command1);
  Command1.SetCaption("确定");
  Command1.Move(3500, kRowTop + 9 * kRowStep + 80, 1150, 400);
  Add(Command2);
  Command2.SetCaption("取消");
  Command2.Move(4850, kRowTop + 9 * kRowStep + 80, 1150, 400);

  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Unload(); });
}

void frmbjjd::Form_Load() {
  try {
    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const int row = program_.ModPubVar.ProjectState.CurrentRow;
    for (int i = 0; i <= 8; ++i) Text1(i).SetText("");
    Text1(0).SetLocked(true);
    Text1(0).SetToolTipText("行不能进行编辑");
    // Without a valid row the dialog still opens, with empty boxes; Command1_Click repeats the
    // test and reports it.
    if (row < 1 || row >= sheet.Rows()) return;
    if (worksheet::CellNumber(sheet, row, col::RowId) < 50) {
      Text1(1).SetLocked(true);
      Text1(1).SetToolTipText("软件保留行,级别不能进行编辑");
    }
    // Locked for every kind of row, so this dialog neither turns an item into a quota nor changes
    // which quota a row holds.
    Text1(4).SetLocked(true);
    if (!worksheet::IsQuotaRow(sheet, row)) {
      Combo1.SetEnabled(false);
      Label2.SetVisible(false);
      Text1(8).SetLocked(true);
      Text1(8).SetToolTipText("不是定额不能编辑");
    } else {
      const FeeRateSet& fees = program_.ModPubVar.ProjectRecords.FeeRateSet;
      Combo1.Clear();
      // Blank names are skipped, so a list position need not equal the class number. The class is
      // therefore read back from the number in the chosen text, never from the selected index.
      for (int k = 0; k <= kLastListedFeeClass; ++k)
        if (!text::Trim(fees.FeeClassNames[k]).empty()) Combo1.AddItem(fees.FeeClassNames[k]);
      Combo1.SetEnabled(true);
      Label2.SetVisible(true);
      Label2.SetCaption(sheet.TextMatrix(row, col::Unit) + "  " + sheet.TextMatrix(row, col::LibraryTag));
      Text1(4).SetToolTipText("定额号不能进行编辑");
      Text1(8).SetText(worksheet::DecimalText(worksheet::CellNumber(sheet, row, col::QuotaQuantity)));
    }
    for (int i = 0; i <= 7; ++i) Label1(i).SetCaption(sheet.TextMatrix(0, i));
    // Boxes 0 to 6 take the columns of the same number; the remark follows separately because
    // column 7 belongs to the combo.
    for (int i = 0; i <= 6; ++i) Text1(i).SetText(worksheet::CellTrimmed(sheet, row, i));
    Text1(7).SetText(worksheet::CellTrimmed(sheet, row, col::Remark));
    Combo1.SetText(sheet.TextMatrix(row, col::FeeClass));
  } catch (const std::exception&) {
    GetHost().MsgBox(kOpenFailure, ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmbjjd::Form_KeyPress(int& keyAscii) {
  properties::ConfirmOrClose(*this, keyAscii, [this] { Command1_Click(); });
}

// Shows a message for the first rule that is broken and returns false; the grid is only read. The
// row's present cells decide which rules apply, the boxes supply the new values.
bool frmbjjd::EntriesPass(int row) {
  const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  auto refuse = [this](const std::string& message, const char* title) {
    GetHost().MsgBox(message, ui::kOkOnly, ui::kInformation, title);
    return false;
  };
  const double quotaNumber = Number(Text1(4).Text());
  // Only a level of 0, which a blank box also gives, is refused here for a row that is no quota;
  // the upper limit comes with the table check at the end.
  if (worksheet::CellNumber(sheet, row, col::RowId) > 50 && quotaNumber <= 0 && Number(Text1(1).Text()) == 0)
    return refuse(Label1(1).Caption() + "必须输入1～9的数据,以便正确计算", kProblemTitle);
  // A quota row takes its place from the item above it, so its level and item number have to be
  // blank.
  if (quotaNumber >= 1 && (!Text1(2).Text().empty() || !Text1(1).Text().empty()))
    return refuse("本项为工程细目(定额)，不能存在" + Label1(0).Caption() + "、" + Label1(1).Caption() + "、" +
                      Label1(2).Caption() + "号，请重新编辑。",
                  kProblemTitle);
  // A row that holds a quota now must stay one and needs a quota quantity above 0; a blank
  // quantity reads as 0 and is refused.
  if (worksheet::CellNumber(sheet, row, col::QuotaNumber) >= 1) {
    if (quotaNumber <= 0) return refuse("现在的工程细目不是定额，请重新输入", kInfoTitle);
    if (Number(Text1(8).Text()) <= 0) return refuse("定额数量必须是1、10、100、1000等数据，请重新输入", kInfoTitle);
  }
  // A level or a fee class beyond its table would fail half-way through the write: refused before
  // anything is written.
  const double level = LevelOf(Text1(1).Text());
  const double feeClass = FeeClassOf(Combo1.Text());
  // Tested after rounding: 35.4 counts as class 35 and passes, 36 does not. Other rows never look
  // up a fee rate, so their combo text is not held to the limit.
  const bool feeClassOutside = worksheet::IsQuotaRow(sheet, row) && (feeClass < 0 || feeClass > kLastFeeClass);
  if (level < 0 || level > kLastLevel || feeClassOutside) return refuse(kSaveFailure, kProblemTitle);
  return true;
}

// Expects entries that EntriesPass has accepted, since level and fee class index the tables below
// without another check.
void frmbjjd::WriteRow(int row) {
  grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  const DisplaySettings& display = program_.ModPubVar.DisplaySettings;
  for (int c = 0; c <= 5; ++c) sheet.SetTextMatrix(row, c, Text1(c).Text());
  // Compared as numbers, so 10 against 10.0 counts as unchanged and keeps both the cell's text and
  // its formula. A new number drops the formula, which would no longer give the quantity shown.
  if (worksheet::CellNumber(sheet, row, col::Quantity) != Number(Text1(6).Text())) {
    sheet.SetTextMatrix(row, col::QuantityFormula, "");
    sheet.SetTextMatrix(row, col::Quantity, Text1(6).Text());
    if (program_.Commands.Has("Subsxjss")) program_.Commands.Run("Subsxjss");
  }
  if (worksheet::IsQuotaRow(sheet, row)) {
    const FeeRateSet& fees = program_.ModPubVar.ProjectRecords.FeeRateSet;
    // Replaces the plain name the loop above wrote. The text is trimmed first, so a prefix made of
    // blanks does not grow with every confirmation.
    sheet.SetTextMatrix(row, col::Name, display.QuotaNamePrefix + text::Trim(Text1(3).Text()));
    sheet.SetTextMatrix(row, col::FeeClass, Combo1.Text());
    // Within 0 to 35 here; a half goes to the even class, so 2.5 gives 2 and 3.5 gives 4.
    const long k = static_cast<long>(FeeClassOf(Combo1.Text()));
    sheet.SetTextMatrix(row, col::MeasuresRate, worksheet::DecimalText(fees.FeeRateTable[FeeRateSet::MeasuresRateIndex(k)]));
    sheet.SetTextMatrix(row, col::SiteFundsRate, worksheet::DecimalText(fees.FeeRateTable[FeeRateSet::SiteRateIndex(k)]));
    sheet.SetTextMatrix(row, col::IndirectRate, worksheet::DecimalText(fees.FeeRateTable[FeeRateSet::IndirectRateIndex(k)]));
    // Class 0 is kept as an empty cell: a blank combo gives 0, the rates of class 0 are written,
    // and the class text is cleared.
    if (k == 0) sheet.SetTextMatrix(row, col::FeeClass, "");
    sheet.SetTextMatrix(row, col::QuotaQuantity, worksheet::DecimalText(Number(Text1(8).Text())));
  }
  const int level = static_cast<int>(LevelOf(Text1(1).Text()));
  // Levels from 50 up fit neither branch and keep the name alignment and text colour the row had.
  if (level == 0) {
    sheet.SetCell(grid::CellAlignment, row, col::Name, kAlignLeftCenter);
  } else if (level > 0 && level < 50) {
    sheet.SetCell(grid::CellAlignment, row, col::Name, display.LevelNameAlignment[level]);
    // Colours the row from the level column to the last worksheet column, or to the grid's last
    // one if it has fewer.
    sheet.SetCell(grid::CellForeColor, row, col::Level, row, std::min(sheet.Cols(), kWorksheetColumnCount) - 1,
                  display.LevelTextColor[level]);
  }
  // Outline levels are kept up only while the menu item is ticked; with it off the row's outline
  // state is left alone.
  if (level > 0 && program_.frmzhuct->Menuxsjdxs.Checked()) {
    sheet.SetIsSubtotal(row, true);
    sheet.SetRowOutlineLevel(row, level);
  }
  // Put on the cell's trimmed text, which the loop at the top has just written, so the prefix
  // depends on the new level and not on the one before.
  sheet.SetTextMatrix(row, col::ItemNumber,
                      display.LevelNamePrefix[level] + worksheet::CellTrimmed(sheet, row, col::ItemNumber));
  sheet.SetTextMatrix(row, col::Remark, text::Trim(Text1(7).Text()));
}

void frmbjjd::Command1_Click() {
  try {
    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const int row = program_.ModPubVar.ProjectState.CurrentRow;
    // Thrown into the handler below, so a missing row ends in the same message as a failed write.
    if (row < 1 || row >= sheet.Rows()) throw std::out_of_range("row");
    // Done before the checks, so that the texts checked are exactly the texts written.
    for (int i = 0; i <= 8; ++i) Text1(i).SetText(text::Trim(StripBarsFrom(Text1(i).Text())));
    Combo1.SetText(StripBarsFrom(Combo1.Text()));
    // Column 0 cannot be edited here, and WriteRow copies this box into it, so a confirmed row
    // ends up with that cell blank.
    Text1(0).SetText("");
    if (!EntriesPass(row)) return;
    WriteRow(row);
  } catch (const std::exception&) {
    GetHost().MsgBox(kSaveFailure, ui::kOkOnly, ui::kInformation, kProblemTitle);
    return;
  }
  // Reached only after WriteRow has finished; a refusal or an error returns earlier and leaves the
  // dialog open.
  program_.ModPubVar.ProjectState.ProjectModified = 1;
  Unload();
}

}  // namespace hyd

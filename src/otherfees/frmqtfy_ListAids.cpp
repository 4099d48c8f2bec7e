// The list grid of the other-fee window (tab 按单价): quantity × price after each edit, the
// pop-up menu and buttons that insert, delete and move entries, and the reference list 参考 that
// offers a bill's day-work names or its own items to pick from; and the cost-base tokens of the
// formula tab.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "otherfees/DayWorkNames.h"
#include "otherfees/frmqtfy.h"
#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Numbers.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;
using worksheet::CellNumber;
using worksheet::CellTrimmed;
using worksheet::DecimalText;

constexpr int kEntryRows = 29;
constexpr const char* kInfoTitle = "信息提示";

std::string DayWorkNamesFilePath(std::string_view programFolder) {
  return sys::JoinPath(programFolder, "sjwjb\\dhsjz\\jrgmc.dpp");
}

}  // namespace

void frmqtfy::BuildListAids() {
  AddMenu(menuyjcd);
  menuyjcd.SetVisible(false);
  for (ui::MenuItem* item : {&menucrh, &menusch, &sy1, &menushy, &menuxy}) menuyjcd.Add(*item);
  menucrh.Click.Connect([this] { menucrh_Click(); });
  menusch.Click.Connect([this] { menusch_Click(); });
  menushy.Click.Connect([this] { menushy_Click(); });
  menuxy.Click.Connect([this] { menuxy_Click(); });
  Command3.Click.Connect([this] { menushy_Click(); });
  Command4.Click.Connect([this] { menuxy_Click(); });
  Command5.Click.Connect([this] { Command5_Click(); });
  List1.SetToolTipText("双击为选取");
  List1.DblClick.Connect([this] { List1_DblClick(); });
  List1.MouseUp.Connect([this](int button, int shift, float x, float y) { List1_MouseUp(button, shift, x, y); });
  VSFlexGrid1.Click.Connect([this] { VSFlexGrid1_Click(); });
  VSFlexGrid1.MouseUp.Connect(
      [this](int button, int shift, float x, float y) { VSFlexGrid1_MouseUp(button, shift, x, y); });
  VSFlexGrid1.StartEdit.Connect([this](int r, int c, bool& cancel) { VSFlexGrid1_StartEdit(r, c, cancel); });
}

void frmqtfy::VSFlexGrid1_Click() {
  Command3.SetEnabled(true);
  Command4.SetEnabled(true);
  if (List1.Visible()) List1.SetVisible(false);
}

void frmqtfy::VSFlexGrid1_MouseUp(int button, int /*shift*/, float /*x*/, float /*y*/) {
  if (button != grid::kRightButton) return;
  try {
    grid::Grid& g = VSFlexGrid1;
    if (g.MouseRow() >= g.FixedRows() && g.MouseCol() >= g.FixedCols()) {
      g.SetRow(g.MouseRow());
      g.SetCol(g.MouseCol());
    }
    PopupMenu(menuyjcd);
  } catch (const std::exception&) {
    GetHost().MsgBox("在显示右键菜单时出错，请再试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  }
}

void frmqtfy::VSFlexGrid1_StartEdit(int /*row*/, int /*col*/, bool& /*cancel*/) {
  if (program_.frmzhuct->Toolbar1.Buttons()(35).Value() == ui::kTbrPressed) GetHost().ToggleInputMethod();
}

void frmqtfy::VSFlexGrid1_AfterEdit(int row, int c) {
  try {
    grid::Grid& g = VSFlexGrid1;
    // A comma in a cell would split the stored entry; grouping commas go before the figures
    // are read, so "1,000" counts as a thousand.
    const bool provisionalSums = program_.ModPubVar.ProjectState.ProjectKind == 3 && openedRowId_ == 9;
    if (provisionalSums) {
      // The estimated amount is the one figure of a provisional sum.
      if (c == 5) numberCells_.Take(g, row, c, otherfees::RowField(row, "估计金额"), EntrySign::kNotNegative, GetHost());
      else g.SetTextMatrix(row, c, StripCommasFrom(g.TextMatrix(row, c)));
      return;
    }
    if (c <= 2) {
      g.SetTextMatrix(row, c, StripCommasFrom(g.TextMatrix(row, c)));
      return;
    }
    if ((c == 3 || c == 4) &&
        !numberCells_.Take(g, row, c, otherfees::RowField(row, c == 3 ? "数量" : "单价"), EntrySign::kNotNegative, GetHost()))
      return;
    const double quantity = vb::Val(StripCommasFrom(g.TextMatrix(row, 3)));
    const double price = vb::Val(StripCommasFrom(g.TextMatrix(row, 4)));
    g.SetTextMatrix(row, 3, quantity != 0 ? DecimalText(quantity) : "");
    g.SetTextMatrix(row, 4, price != 0 ? DecimalText(price) : "");
    const double amount = quantity * price;
    g.SetTextMatrix(row, 5, amount != 0 ? DecimalText(amount) : "");
  } catch (const std::exception&) {
  }
}

// ---- Row commands -------------------------------------------------------------------------------

bool frmqtfy::MoveListRow(int from, int to) {
  grid::Grid& g = VSFlexGrid1;
  if (from < 1 || from > kEntryRows || to < 1 || to > kEntryRows) return false;
  for (int c = 1; c <= 5; ++c) {
    const std::string kept = g.TextMatrix(to, c);
    g.SetTextMatrix(to, c, g.TextMatrix(from, c));
    g.SetTextMatrix(from, c, kept);
  }
  return true;
}

void frmqtfy::menucrh_Click() {
  try {
    grid::Grid& g = VSFlexGrid1;
    const int r = g.Row();
    if (r < 1 || r > kEntryRows) return;
    // The grid holds 29 entries; an insert would push the last one out of it.
    for (int c = 1; c <= 5; ++c) {
      if (!text::Trim(g.TextMatrix(kEntryRows, c)).empty()) {
        GetHost().MsgBox("第29行已有数据，插入行会丢失这行数据，不能插入。", ui::kOkOnly, ui::kInformation, kInfoTitle);
        return;
      }
    }
    for (int k = kEntryRows; k > r; --k)
      for (int c = 1; c <= 5; ++c) g.SetTextMatrix(k, c, g.TextMatrix(k - 1, c));
    for (int c = 1; c <= 5; ++c) g.SetTextMatrix(r, c, "");
    for (int k = 1; k <= kEntryRows; ++k) g.SetTextMatrix(k, 0, std::to_string(k));
  } catch (const std::exception&) {
    GetHost().MsgBox("在插入行时出错，请再试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  }
}

void frmqtfy::menusch_Click() {
  try {
    grid::Grid& g = VSFlexGrid1;
    const int r = g.Row();
    if (r < 1 || r > kEntryRows) return;
    for (int k = r; k < kEntryRows; ++k)
      for (int c = 1; c <= 5; ++c) g.SetTextMatrix(k, c, g.TextMatrix(k + 1, c));
    for (int c = 1; c <= 5; ++c) g.SetTextMatrix(kEntryRows, c, "");
    for (int k = 1; k <= kEntryRows; ++k) g.SetTextMatrix(k, 0, std::to_string(k));
  } catch (const std::exception&) {
    GetHost().MsgBox("在删除行时出错，请再试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  }
}

// The current row stays where it is: a second move the same way puts the rows back.
void frmqtfy::menushy_Click() {
  try {
    const int r = VSFlexGrid1.Row();
    if (r >= 2) MoveListRow(r, r - 1);
  } catch (const std::exception&) {
    GetHost().MsgBox("在上移一行时出错，请再试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  }
}

void frmqtfy::menuxy_Click() {
  try {
    const int r = VSFlexGrid1.Row();
    if (r >= 1 && r < kEntryRows) MoveListRow(r, r + 1);
  } catch (const std::exception&) {
    GetHost().MsgBox("在下移一行时出错，请再试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  }
}

// ---- 参考 ---------------------------------------------------------------------------------------

void frmqtfy::Command5_Click() {
  try {
    if (List1.Visible()) {
      List1.SetVisible(false);
      return;
    }
    List1.SetVisible(true);
    List1.Clear();
    FillReferenceList();
  } catch (const std::exception&) {
  }
}

void frmqtfy::FillReferenceList() {
  if (program_.ModPubVar.ProjectState.ProjectKind != 3) return;
  const double id = openedRowId_;
  if (id == 12 || id == 13 || id == 14) {
    const std::filesystem::path path = sys::NativePath(DayWorkNamesFilePath(App().Path()));
    if (!std::filesystem::exists(path)) return;
    List1.AddItems(otherfees::DayWorkNames(text::ReadLines(path), id));
    return;
  }
  if (id != 9) return;
  // The bill's items, each under the latest heading of column 0 above it.
  const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  std::string heading;
  std::vector<std::string> items;
  for (int r = 1; r < sheet.Rows(); ++r) {
    const std::string head = CellTrimmed(sheet, r, col::Fixed);
    if (!head.empty()) heading = head;
    if (CellNumber(sheet, r, col::RowId) <= 16 || CellNumber(sheet, r, col::QuotaNumber) >= 1000000) continue;
    items.push_back(heading + "|" + CellTrimmed(sheet, r, col::ItemLevel) + CellTrimmed(sheet, r, col::ItemNumber) + "|" +
                    CellTrimmed(sheet, r, col::Name) + "|" +
                    text::Trim(vb::Str(CellNumber(sheet, r, col::BuildInstallCost))));
  }
  // At once: the list is on show, and a long bill's items one by one would redraw it per item.
  List1.AddItems(std::move(items));
}

void frmqtfy::PickReference(const std::string& line) {
  grid::Grid& g = VSFlexGrid1;
  int target = 0;
  for (int r = 1; r <= kEntryRows && target == 0; ++r)
    if (g.TextMatrix(r, 1).empty()) target = r;
  if (target == 0) return;
  const double id = openedRowId_;
  if (id == 9) {
    const std::vector<std::string> f = SplitRecord(StripCommasFrom(line), Splitter::FileLine);
    g.SetTextMatrix(target, 1, text::Trim(FieldOf(f, 1)));
    g.SetTextMatrix(target, 2, text::Trim(FieldOf(f, 2)));
    g.SetTextMatrix(target, 3, text::Trim(FieldOf(f, 3)));
    g.SetTextMatrix(target, 5, DecimalText(vb::Val(FieldOf(f, 4))));
  } else if (id == 12 || id == 13 || id == 14) {
    const otherfees::DayWorkEntry entry = otherfees::DayWorkEntryOf(line, id);
    g.SetTextMatrix(target, 1, entry.name);
    if (id == 13) g.SetTextMatrix(target, 2, entry.unit);
  }
}

void frmqtfy::List1_DblClick() {
  try {
    if (List1.ListIndex() >= 0) PickReference(List1.Text());
  } catch (const std::exception&) {
  }
}

void frmqtfy::List1_MouseUp(int button, int /*shift*/, float /*x*/, float /*y*/) {
  if (button != grid::kRightButton) return;
  try {
    if (List1.ListIndex() >= 0) PickReference(List1.Text());
  } catch (const std::exception&) {
    GetHost().MsgBox("在右键选定计日工时出错，请再试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  }
}

// ---- Cost-base tokens ------------------------------------------------------------------------------

void frmqtfy::List2_DblClick() {
  try {
    if (List2.ListIndex() < 0) return;
    // The token of the chosen line, up to its "]", replaces the selection of the formula box;
    // the caret goes to the end, ready for the next operator.
    const std::string line = List2.Text();
    const long close = text::InStr(line, "]");
    const std::string token = text::Trim(close > 0 ? text::Left(line, close) : line);
    const std::string formula = Text4.Text();
    const long start = std::min(Text4.SelStart(), text::Len(formula));
    const long end = std::min(start + Text4.SelLength(), text::Len(formula));
    const std::string joined = text::Left(formula, start) + token + text::Mid(formula, end + 1);
    Text4.SetText(joined);
    Text4.SetFocus();
    Text4.SetSelStart(text::Len(joined));
    Text4.SetSelLength(0);
  } catch (const std::exception&) {
    GetHost().MsgBox("在选择列表框变量时出错，请再试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  }
}

}  // namespace hyd

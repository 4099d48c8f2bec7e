// The worksheet's context menu 右键菜单 and the edit commands on its cells: cut, copy and paste of
// the current cell or column, the one-cell copy, 编辑文本, the provisional-sum mark and the
// feedback mail.
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <exception>
#include <initializer_list>
#include <string>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/RowInsertion.h"
#include "worksheet/RowStyle.h"
#include "worksheet/WorksheetAfterEdit.h"
#include "worksheet/WorksheetCells.h"
#include "worksheet/WorksheetMenus.h"

namespace hyd {

namespace col = worksheet_columns;

namespace {

// niant_Click appends the refused line to this text, so the user sees which of several pasted
// lines stopped the paste.
constexpr std::string_view kPastedFormulaMessage =
    "计算式请在数量单元格中输入，粘贴的数量应为数字，本次没有粘贴。\r\n\r\n粘贴的内容：";

// Each item of the context menu and the command it runs; "" for a separator.
struct ContextItem {
  // A null member, not an empty command, is what makes a separator. An item with an empty command
  // gets no handler from the table: it is connected separately or, like Yjcdzj, carries a submenu.
  ui::MenuItem frmzhuct::*item;
  const char* command;
};

// Called after text has been put on the clipboard. A tool bar without this button is left as it
// is.
void EnablePasteButton(frmzhuct& window) {
  if (ui::ToolbarButton* button = window.Toolbar1.Buttons().Find("粘贴")) button->SetEnabled(true);
}

// Splits at CR LF pairs only; a lone LF stays inside its line. "5\r\n\r\n7" gives three lines, the
// middle one empty, so blank cells keep their place. Only one trailing empty line is dropped, and
// an empty text still gives one empty line, so callers can rely on front().
std::vector<std::string> CutLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t at = text.find("\r\n", start);
    lines.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 2;
  }
  // Text copied from elsewhere usually ends with a line break: it is no line of its own.
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

// Percent-encoding of a mailto field: everything but unreserved ASCII.
std::string PercentEncoded(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // The loop works on bytes, so a character of several bytes becomes several escapes. The unsigned
  // type matters: a negative char would give a wrong index into kHex and is not a valid argument
  // for isalnum.
  for (unsigned char ch : text) {
    if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
      out += static_cast<char>(ch);
    } else {
      out += '%';
      // High half first: byte 0xE5 gives 14 and 5, hence "%E5".
      out += kHex[ch >> 4];
      out += kHex[ch & 15];
    }
  }
  return out;
}

}  // namespace

// The support address of 帮助 > 意见或错误.
inline constexpr std::string_view kSupportMailAddress = "support@example.com";

namespace worksheet {
// Builds the three pop-up menus of the window (cells, fee classes, outline tree) and connects
// their items. Most items run a named command through Commands; the others call a method of the
// window or flip their own check mark.
void BuildWorksheetMenus(frmzhuct& w) {
  const ContextItem items[] = {
      {&frmzhuct::yjjqie, "jianq"},     {&frmzhuct::yjfuzh, ""},         {&frmzhuct::yjntie, "niant"},
      {nullptr, nullptr},               {&frmzhuct::Yjcdzj, ""},         {&frmzhuct::yjshch, "shchh"},
      {nullptr, nullptr},               {&frmzhuct::Menushj, "Menushj"}, {&frmzhuct::Menujiangj, "Menujiangj"},
      {nullptr, nullptr},               {&frmzhuct::menuxxdctc, "menuxxdctc"},
      {nullptr, nullptr},               {&frmzhuct::yjcdtjx, "cdtjx"},
      {nullptr, nullptr},               {&frmzhuct::cdcrpzh, "cdcrpzh"}, {&frmzhuct::cddygsx, "cddygsx"},
      {&frmzhuct::yjbjwb, "yjcdbjwb"},  {nullptr, nullptr},              {&frmzhuct::cdtddoh, "cdtddoh"},
      {&frmzhuct::cdqxtd, "cdqxtd"},    {nullptr, nullptr},              {&frmzhuct::yjqtfysz, "cdqtfysz"},
      {&frmzhuct::yjzxzdje, ""},
  };
  // One counter serves both tables, because both take their lines from the same control array. The
  // context menu uses 1 to 7 and the tree menu goes on with 8 and 9; starting again at 1 would ask
  // for elements already loaded.
  int separator = 0;
  auto nextSeparator = [&w, &separator]() -> ui::MenuItem& {
    ui::MenuItem& line = w.ContextMenuSeparator.Load(++separator);
    line.SetCaption("-");
    return line;
  };
  for (const ContextItem& entry : items) {
    if (entry.item == nullptr) {
      w.yyjcd.Add(nextSeparator());
      continue;
    }
    ui::MenuItem& item = w.*entry.item;
    w.yyjcd.Add(item);
    if (entry.command[0] != '\0') {
      // The handler keeps its own copy of the name, as it runs long after this loop and its table
      // are gone. The command is looked up at the click, not here.
      const std::string command = entry.command;
      item.Click.Connect([&w, command] { w.Program().Commands.Run(command); });
    }
  }
  const char* added[] = {"前项", "后项", "子分项", "定额"};
  // The elements count from 1 and the captions from 0. Capturing i by value gives each handler its
  // own number, 1 for 前项 up to 4 for 定额.
  for (int i = 1; i <= 4; ++i) {
    ui::MenuItem& item = w.Yjcdzqh.Load(i);
    item.SetCaption(added[i - 1]);
    w.Yjcdzj.Add(item);
    item.Click.Connect([&w, i] { w.Yjcdzqh_Click(i); });
  }
  w.yjfuzh.Click.Connect([&w] { w.yjfuzh_Click(); });
  w.yjzxzdje.Click.Connect([&w] { w.yjzxzdje_Click(); });
  // Hidden until ShowWorksheetContextMenu finds a row that may carry the mark.
  w.yjzxzdje.SetVisible(false);
  w.yyjcd.SetVisible(false);
  w.AddMenu(w.yyjcd);

  // The outline tree's menu 树形右键.
  std::pair<ui::MenuItem frmzhuct::*, const char*> treeItems[] = {
      {&frmzhuct::cdsbjjd, ""},         {nullptr, nullptr},          {&frmzhuct::cdsxssj, "cdsxssj"},
      {&frmzhuct::cdsxsxs, "cdsxsxs"},  {&frmzhuct::cdsjdzk, "cdsjdzk"}, {nullptr, nullptr},
      {&frmzhuct::cdsdetz, "cdsdetz"},  {&frmzhuct::cdsfysz, "cdsfysz"},
  };
  for (const auto& [member, command] : treeItems) {
    if (member == nullptr) {
      w.cdsxyj.Add(nextSeparator());
      continue;
    }
    ui::MenuItem& item = w.*member;
    w.cdsxyj.Add(item);
    if (command[0] != '\0') {
      const std::string name = command;
      item.Click.Connect([&w, name] { w.Program().Commands.Run(name); });
    }
  }
  w.cdsbjjd.Click.Connect([&w] { w.cdsbjjd_Click(); });

  // The fee-class pop-up 左键菜单: one entry per class, captions set when it opens.
  for (int k = 0; k <= 30; ++k) {
    // Indices 0 to 30 make 31 entries; the index is what fl_Click receives.
    ui::MenuItem& item = w.fl.Load(k);
    w.zjcd.Add(item);
    item.Click.Connect([&w, k] { w.fl_Click(k); });
  }
  w.zjcd.SetVisible(false);
  w.AddMenu(w.zjcd);
  w.menubfthf.Click.Connect([&w] { w.menubfthf.SetChecked(!w.menubfthf.Checked()); });
  // 目节按顺序编号 and 自动编码 only hold a mark that other commands read.
  w.asxbh.Click.Connect([&w] { w.asxbh.SetChecked(!w.asxbh.Checked()); });
  w.Menuzdbdj.Click.Connect([&w] { w.Menuzdbdj.SetChecked(!w.Menuzdbdj.Checked()); });
  w.cdsdetz.SetVisible(false);
  w.cdsxyj.SetVisible(false);
  w.AddMenu(w.cdsxyj);
}

}  // namespace worksheet

// Sets the items for the current row and the registered commands, then opens the menu. Both are
// worked out at each opening, so nothing has to be kept up to date in between.
void frmzhuct::ShowWorksheetContextMenu() {
  const ProjectState& project = Pub().ProjectState;
  const int row = VSFlexGrid1.Row();
  // The mark is offered on item rows of a bill only: not on headings, not on quota rows, and not
  // on rows whose RowId is 16 or less (17 is the first that qualifies). The row test comes first,
  // so the cells are read only for a row of at least 1.
  const bool provisional = row >= 1 && project.ProjectKind == 3 && project.ProjectSubKind != 88 &&
                           worksheet::CellNumber(VSFlexGrid1, row, col::QuotaNumber) < worksheet::kFirstQuotaNumber &&
                           worksheet::CellNumber(VSFlexGrid1, row, col::RowId) > 16;
  yjzxzdje.SetVisible(provisional);
  // An item whose command no part of the program provides yet is shown disabled.
  for (ui::MenuItem* item : yyjcd.Items()) {
    // These items run no named command, so there is nothing to look up and they keep their enabled
    // state.
    if (item->IsSeparator() || item == &yjfuzh || item == &yjzxzdje || item == &Yjcdzj) continue;
    // The names repeat those of the table in BuildWorksheetMenus. An item added there needs its
    // pair here too, or it stays enabled without its command.
    for (const auto& [member, command] : std::initializer_list<std::pair<ui::MenuItem*, const char*>>{
             {&yjjqie, "jianq"}, {&yjntie, "niant"}, {&yjshch, "shchh"}, {&Menushj, "Menushj"},
             {&Menujiangj, "Menujiangj"}, {&menuxxdctc, "menuxxdctc"}, {&yjcdtjx, "cdtjx"}, {&cdcrpzh, "cdcrpzh"},
             {&cddygsx, "cddygsx"}, {&yjbjwb, "yjcdbjwb"}, {&cdtddoh, "cdtddoh"}, {&cdqxtd, "cdqxtd"},
             {&yjqtfysz, "cdqtfysz"}}) {
      if (member == item) item->SetEnabled(program_.Commands.Has(command));
    }
  }
  PopupMenu(yyjcd);
}

// ---- Cut, copy, paste --------------------------------------------------------------------------

void frmzhuct::jianq_Click() {
  try {
    // The cell cut is the remembered one; the grid's current row and column are consulted
    // separately further down.
    const int row = RememberedRow;
    const int column = RememberedCol;
    // The clipboard is emptied before the range check, so a cut without a valid cell leaves it
    // empty rather than holding older text.
    GetHost().ClipboardClear();
    if (row < 0 || row >= VSFlexGrid1.Rows() || column < 0 || column >= VSFlexGrid1.Cols()) return;
    // The text is taken before the cell is blanked. The returns below therefore still leave a copy
    // on the clipboard, while the cell keeps its content.
    GetHost().ClipboardSetText(VSFlexGrid1.TextMatrix(row, column));
    EnablePasteButton(*this);
    const bool quotaRow = worksheet::CellNumber(VSFlexGrid1, row, col::QuotaNumber) > worksheet::kFirstQuotaNumber;
    // On a quota row the library tag and the quota quantity can be copied but not removed.
    if (quotaRow && (column == col::LibraryTag || column == col::QuotaQuantity)) return;
    if (VSFlexGrid1.Row() < VSFlexGrid1.FixedRows()) return;
    VSFlexGrid1.SetTextMatrix(row, column, "");
    if (VSFlexGrid1.Col() == col::QuotaNumber &&
        worksheet::CellNumber(VSFlexGrid1, row, col::QuotaNumber) < worksheet::kFirstQuotaNumber) {
      const std::string tag = worksheet::CellTrimmed(VSFlexGrid1, row, col::LibraryTag);
      if (tag == "预算" || tag == "补充" || tag == "企业") VSFlexGrid1.SetTextMatrix(row, col::QuotaQuantity, "");
    }
    // The formula goes with its quantity; left behind, it would belong to a value that is no
    // longer there.
    if (VSFlexGrid1.Col() == col::Quantity) VSFlexGrid1.SetTextMatrix(row, col::QuantityFormula, "");
    Pub().ProjectState.ProjectModified = 1;
    // The row data and the quota panels show the row without what was cut.
    RefreshCurrentRow();
  } catch (const std::exception&) {
  }
}

// Blanks the remembered column in each selected row and leaves the clipboard alone. When the
// current row is a quota row, its library tag and quota quantity columns are refused before
// anything is changed.
void frmzhuct::shch_Click() {
  try {
    grid::Grid& sheet = VSFlexGrid1;
    const int column = RememberedCol;
    if (column < 0 || column >= sheet.Cols()) return;
    const int current = sheet.Row();
    if (current >= sheet.FixedRows() && current < sheet.Rows() &&
        worksheet::CellNumber(sheet, current, col::QuotaNumber) > worksheet::kFirstQuotaNumber &&
        (column == col::QuotaQuantity || column == col::LibraryTag))
      return;
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    GetSelection1(r1, c1, r2, c2);
    // A quota number deleted takes the quota's library data with it; name and unit stay.
    static constexpr int kQuotaDataColumns[] = {col::FeeClass,          col::RowKind,          col::LibraryTag,
                                                col::QuotaQuantity,     col::AdjustmentNote,   col::QuotaSubstitution,
                                                col::QuotaCombination,  col::QuotaComposition, col::PriceOverrides,
                                                col::FeeSwitches};
    // The heading rows are skipped: with one fixed row, a selection from row 0 starts at row 1.
    // The upper bound guards against a selection that reaches past the last row.
    for (int row = std::max(r1, sheet.FixedRows()); row <= r2 && row < sheet.Rows(); ++row) {
      sheet.SetTextMatrix(row, column, "");
      if (column == col::QuotaNumber) {
        // The tag has to be read before the inner loop, which blanks the tag column as well. A row
        // with none of the three tags loses only its number.
        const std::string tag = worksheet::CellTrimmed(sheet, row, col::LibraryTag);
        if (tag == "预算" || tag == "补充" || tag == "企业")
          for (int c : kQuotaDataColumns) sheet.SetTextMatrix(row, c, "");
      }
      if (column == col::Quantity) sheet.SetTextMatrix(row, col::QuantityFormula, "");
    }
    Pub().ProjectState.ProjectModified = 1;
    RefreshCurrentRow();
  } catch (const std::exception&) {
  }
}

// Copies the remembered column of the selected rows, one trimmed cell per line; other selected
// columns are ignored.
void frmzhuct::fuzhi_Click() {
  try {
    GetHost().ClipboardClear();
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    GetSelection1(r1, c1, r2, c2);
    const int column = RememberedCol;
    if (column < 0 || column >= VSFlexGrid1.Cols() || r1 < 0) return;
    std::string text;
    for (int row = r1; row <= r2 && row < VSFlexGrid1.Rows(); ++row) {
      // The break goes between rows, not after the last: three rows reading 5, blank and 7 give
      // "5\r\n\r\n7", which CutLines turns back into three lines.
      if (row > r1) text += "\r\n";
      text += worksheet::CellTrimmed(VSFlexGrid1, row, column);
    }
    GetHost().ClipboardSetText(text);
    EnablePasteButton(*this);
  } catch (const std::exception&) {
  }
}

// Pastes into the grid clicked last: 5 is the composition grid, 1 the worksheet, and with another
// value nothing happens. For the worksheet, the target rows and lines are collected first, then
// quantities are checked, and only then are cells written.
void frmzhuct::niant_Click() {
  try {
    const std::string text = GetHost().ClipboardGetText();
    if (LastClickedGrid == 5) {
      PasteIntoComposition(text);
      return;
    }
    if (LastClickedGrid != 1) return;
    const int column = RememberedCol;
    const int startRow = RememberedRow;
    if (VSFlexGrid1.Row() < VSFlexGrid1.FixedRows() || startRow < 1 || startRow >= VSFlexGrid1.Rows()) return;
    if (column < 0 || column >= kWorksheetColumnCount) return;
    const bool quotaRow = worksheet::CellNumber(VSFlexGrid1, startRow, col::QuotaNumber) > worksheet::kFirstQuotaNumber;
    // The same two columns that jianq_Click protects on a quota row; here the whole paste is
    // refused.
    if (quotaRow && (column == col::LibraryTag || column == col::QuotaQuantity)) return;
    Text1.SetText(text + "\r\n");
    // An empty clipboard pastes nothing: no cell is blanked and the project stays as it was.
    const std::string trimmed = text::Trim(text);
    if (trimmed.empty() || trimmed == "Val(temptab(3))") return;
    // The untrimmed text is split, and each line is trimmed afterwards. Trimming first could
    // remove leading empty lines: "\r\n5" has to leave the first row blank and put 5 into the
    // second.
    std::vector<std::string> lines = CutLines(text);
    for (std::string& line : lines) line = text::Trim(line);
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    GetSelection1(r1, c1, r2, c2);
    std::vector<std::pair<int, std::string>> writes;
    // One line with rows 5 to 8 selected is written four times. In the other case the number of
    // lines decides, not the selection, and lines beyond the last row are dropped.
    if (lines.size() == 1 && r2 > r1) {
      // One line for each selected row, from the current cell down.
      for (int i = 0; i <= r2 - r1 && startRow + i < VSFlexGrid1.Rows(); ++i)
        writes.emplace_back(startRow + i, lines.front());
    } else {
      for (size_t i = 0; i < lines.size() && startRow + static_cast<int>(i) < VSFlexGrid1.Rows(); ++i)
        writes.emplace_back(startRow + static_cast<int>(i), lines[i]);
    }
    // A pasted quantity obeys the rule of a typed one; one line refused pastes nothing, so no
    // row reads 0 in silence and no half of the lines is left in.
    if (column == col::Quantity) {
      for (const auto& [row, line] : writes) {
        // An empty line passes the check and blanks its quantity.
        if (line.empty()) continue;
        // Asked for each row, since the rows under one paste can differ in whether their quantity
        // is priced.
        const bool priced = worksheet::QuantityIsPriced(VSFlexGrid1, row, Pub().ProjectState.ProjectKind);
        // A line such as "=2*3" gets its own message, which tells the user to type formulas in the
        // cell; other texts go through the check for quantities.
        const std::string problem = worksheet::StartsWithEquals(line)
                                        ? std::string(kPastedFormulaMessage) + line
                                        : worksheet::QuantityTextProblem(line, priced);
        if (!problem.empty()) {
          GetHost().MsgBox(problem, ui::kOkOnly, ui::kInformation, "信息提示");
          return;
        }
      }
    }
    for (const auto& [row, line] : writes) {
      VSFlexGrid1.SetTextMatrix(row, column, line);
      if (column == col::QuotaNumber) {
        // A pasted quota number is handled like a typed one: its cell is made current and the
        // after-edit runs for that row, once per line.
        VSFlexGrid1.Select(row, column);
        VSFlexGrid1_AfterEdit(row, column);
      } else if (column == col::Quantity) {
        // The pasted value is a plain number, so a formula kept from before would no longer match
        // it.
        VSFlexGrid1.SetTextMatrix(row, col::QuantityFormula, "");
      }
      StylePastedRow(row, column);
    }
    Pub().ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
  }
}

// A pasted name or unit in the composition grid renames the resource for the whole project.
void frmzhuct::PasteIntoComposition(const std::string& text) {
  grid::Grid& composition = VSFlexGrid5;
  // The project counts as changed whatever the current column: the grid was the paste's target.
  Pub().ProjectState.ProjectModified = 1;
  // Only column 1 (name) and column 2 (unit) accept a paste; column 0 holds the resource code used
  // as the index below.
  const int r = composition.Row();
  const int c = composition.Col();
  if (r < composition.FixedRows() || r >= composition.Rows() || (c != 1 && c != 2)) return;
  composition.SetTextMatrix(r, c, text);
  const long code = vb::CLng(worksheet::CellNumber(composition, r, 0));
  ResourceTables& resources = Pub().ResourceTables;
  // Name and unit are both read back from the grid, so the one that was not pasted is stored as
  // the grid shows it.
  resources.ResourceName[code] = worksheet::CellTrimmed(composition, r, 1);
  resources.ResourceUnit[code] = worksheet::CellTrimmed(composition, r, 2);
}

// Gives a row the look that fits its content after a paste. A quota row gets the quota style and
// is done; an item row is styled by its level and, with Menuxsjdxs checked, also gets its number
// prefix and outline node.
void frmzhuct::StylePastedRow(int row, int column) {
  grid::Grid& sheet = VSFlexGrid1;
  const DisplaySettings& display = Pub().DisplaySettings;
  // Last column to colour, counted from 0 and held within both the grid and the worksheet's own
  // columns.
  const int last = std::min(sheet.Cols(), kWorksheetColumnCount) - 1;
  if (worksheet::CellNumber(sheet, row, col::QuotaNumber) >= 1) {
    sheet.SetCell(grid::CellAlignment, row, col::Name, display.LevelNameAlignment[kQuotaRowLevel]);
    sheet.SetCell(grid::CellForeColor, row, col::Name, row, last, display.LevelTextColor[kQuotaRowLevel]);
    sheet.SetTextMatrix(row, col::Name, display.QuotaNamePrefix + worksheet::CellTrimmed(sheet, row, col::Name));
    return;
  }
  const long level = vb::CLng(worksheet::CellNumber(sheet, row, col::Level));
  // Levels 1 to 49 have their own alignment and colour. Level 0, which a row without a level reads
  // as, and levels from 50 up get alignment 1 and colour 0.
  if (level > 0 && level < 50) {
    sheet.SetCell(grid::CellAlignment, row, col::Name, display.LevelNameAlignment[level]);
    sheet.SetCell(grid::CellForeColor, row, col::Level, row, last, display.LevelTextColor[level]);
  } else {
    sheet.SetCell(grid::CellAlignment, row, col::Name, 1);
    sheet.SetCell(grid::CellForeColor, row, col::Level, row, last, 0);
  }
  if (!Menuxsjdxs.Checked()) return;
  // A level past the prefix table ends the paste at this row.
  if (level < 0 || level > 101) throw std::out_of_range("level");
  // The prefix is added only when the paste went into the level or the number. After a paste into
  // another column the number is unchanged, and a further prefix would be put in front of it.
  if (column == col::Level || column == col::ItemNumber)
    sheet.SetTextMatrix(row, col::ItemNumber,
                        display.LevelNamePrefix[level] + worksheet::CellTrimmed(sheet, row, col::ItemNumber));
  worksheet::MakeOutlineNode(sheet, row);
}

// Copies the one remembered cell exactly as it stands, untrimmed and whatever the selection, where
// fuzhi_Click takes the selected rows.
void frmzhuct::yjfuzh_Click() {
  try {
    GetHost().ClipboardClear();
    if (RememberedRow < 0 || RememberedRow >= VSFlexGrid1.Rows() || RememberedCol < 0 ||
        RememberedCol >= VSFlexGrid1.Cols())
      return;
    GetHost().ClipboardSetText(VSFlexGrid1.TextMatrix(RememberedRow, RememberedCol));
    EnablePasteButton(*this);
  } catch (const std::exception&) {
  }
}

// ---- 编辑文本, 专项暂定金额, 意见或错误 ---------------------------------------------------------

void frmzhuct::yjcdbjwb_Click() {
  try {
    // Set before the command runs, so that what it opens finds the row the cursor is on now.
    Pub().ProjectState.CurrentRow = VSFlexGrid1.Row();
    program_.Commands.Run("frmbjjd");
  } catch (const std::exception&) {
    GetHost().MsgBox("在启动编辑文本窗体时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

// Switches the check mark in the item number cell of the current row. A row that does not qualify
// has its mark removed and the reason shown.
void frmzhuct::yjzxzdje_Click() {
  try {
    grid::Grid& sheet = VSFlexGrid1;
    const ProjectState& project = Pub().ProjectState;
    const int row = sheet.Row();
    Pub().ProjectState.CurrentRow = row;
    if (row < 1) return;
    // The menu hides the item on quota rows and outside bills, but the handler tests again and
    // does not depend on how it was called.
    if (project.ProjectKind != 3 || project.ProjectSubKind == 88 || worksheet::IsQuotaRow(sheet, row)) {
      sheet.SetCell(grid::CellChecked, row, col::ItemNumber, grid::kCheckNone);
      GetHost().MsgBox("本节是定额号或本项目文件不是工程量清单，\r\n不能设为专项暂定金额。", ui::kOkOnly, ui::kInformation,
                       "问题提示");
      return;
    }
    // The next test reads the row below, so the last row ends here without a message.
    if (row + 1 >= sheet.Rows()) return;
    // Either condition is enough: a quota row directly below, or the row kind "DJ" on the row
    // itself.
    if (!worksheet::IsQuotaRow(sheet, row + 1) && sheet.TextMatrix(row, col::RowKind) != "DJ") {
      sheet.SetCell(grid::CellChecked, row, col::ItemNumber, grid::kCheckNone);
      GetHost().MsgBox("本节下一行没有定额号或本节不是单价乘数量，\r\n不能设为专项暂定金额。", ui::kOkOnly,
                       ui::kInformation, "问题提示");
      return;
    }
    const int mark = sheet.Cell(grid::CellChecked, row, col::ItemNumber);
    // Any state other than checked becomes checked, so a cell that had no mark yet gets one at the
    // first click.
    sheet.SetCell(grid::CellChecked, row, col::ItemNumber, mark == grid::kChecked ? grid::kCheckNone : grid::kChecked);
  } catch (const std::exception&) {
  }
}

void frmzhuct::yjhcw_Click() {
  try {
    // Subject and body are encoded because a space, "&" or non-ASCII character in them could break
    // up the address; the "?" and "&" that separate the fields stay as they are.
    const std::string target = "mailto:" + std::string(kSupportMailAddress) + "?subject=" +
                               PercentEncoded("对Quarvelvoze问题或建议") + "&body=" + PercentEncoded("本软件存在以下问题：");
    GetHost().ShellOpen(target, "open", App().Path());
  } catch (const std::exception&) {
  }
}

}  // namespace hyd

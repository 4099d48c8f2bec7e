// The worksheet commands of the menus that work on whole rows or on the grid's form: insert
// several rows, copy a row, the table form switch and the fee-class pop-up.
#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/InsertionLevel.h"
#include "worksheet/RowHistory.h"
#include "worksheet/RowInsertion.h"
#include "worksheet/RowStyle.h"
#include "worksheet/RowVisibility.h"
#include "worksheet/SheetSearch.h"
#include "worksheet/WorksheetCells.h"
#include "worksheet/WorksheetWindowState.h"

namespace hyd {

namespace col = worksheet_columns;

namespace {

constexpr int kAlignLeft = 1;
constexpr double kOutlineFixedWidth = 1000;  // twips of column 0 in the outline form
constexpr double kTableFixedWidth = 300;     // and in the table form
constexpr int kMaxLevel = 101;               // the last slot of the per-level display tables

bool FreeTable(const ProjectState& project) { return project.ProjectKind == 3 && project.ProjectSubKind == 88; }
bool Bill(const ProjectState& project) { return project.ProjectKind == 3 && project.ProjectSubKind != 88; }

bool Between(double value, double low, double high) { return value >= low && value <= high; }

int LastColumn(const grid::Grid& sheet) { return std::min(sheet.Cols(), kWorksheetColumnCount) - 1; }

}  // namespace

// ---- 插入行 ---------------------------------------------------------------------------------------

void frmzhuct::crx_Click() {
  grid::Grid& sheet = VSFlexGrid1;
  ProjectState& project = Pub().ProjectState;
  try {
    const bool inserted = Chrh();
    // Only a row this command inserted takes a level: a refused insertion leaves the row below alone.
    if (inserted && Menuzdbdj.Checked()) {
      const int anchor = project.CurrentRow;
      const int target = anchor + 1;
      bool blank = target < sheet.Rows();
      for (int c = col::Fixed; blank && c <= col::QuotaNumber; ++c) blank = worksheet::CellBlank(sheet, target, c);
      // On an item whose quota rows follow it the new row is one of them: a level would make it a
      // sub-item without a name, and the item's quotas would fall under it.
      const bool amongQuotaRows = worksheet::CellBlank(sheet, anchor, col::QuotaNumber) && target + 1 < sheet.Rows() &&
                                  worksheet::CellNumber(sheet, target + 1, col::QuotaNumber) >= worksheet::kFirstQuotaNumber;
      if (blank && !amongQuotaRows) {
        const long level = worksheet::InsertedRowLevel(sheet, anchor, project.ProjectKind == 3 ? 2 : 3);
        // A level past the display tables is refused before anything is written.
        if (level < 0 || level > kMaxLevel) throw std::out_of_range("level");
        sheet.SetTextMatrix(target, col::Level, std::to_string(level));
        if (Menuxsjdxs.Checked()) {
          const DisplaySettings& display = Pub().DisplaySettings;
          sheet.SetCell(grid::CellAlignment, target, col::Name, display.LevelNameAlignment[level]);
          sheet.SetCell(grid::CellForeColor, target, col::Level, target, LastColumn(sheet), display.LevelTextColor[level]);
          worksheet::MakeOutlineNode(sheet, target);
        }
      }
    }
    project.ProjectModified = 1;
  } catch (const std::exception&) {
    project.ProjectModified = 1;
    GetHost().MsgBox("在插入后一行时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

// ---- 插入多行 -------------------------------------------------------------------------------------

void frmzhuct::chrdh_Click() {
  grid::Grid& sheet = VSFlexGrid1;
  ProjectState& project = Pub().ProjectState;
  ProjectProperties& properties = Pub().ProjectRecords.ProjectProperties;
  worksheet::RowHistory& history = Worksheet().History;
  try {
    const int anchor = sheet.Row();
    if (anchor < 1 || anchor >= sheet.Rows()) return;
    project.CurrentRow = anchor + 1;
    const double anchorId = worksheet::CellNumber(sheet, anchor, col::RowId);
    project.CurrentRowIdentifier = vb::CInt(anchorId);
    if (TreeView4.Visible() && properties.AllowInsertInTreeView == 0) {
      GetHost().MsgBox("请转换到表格状态下插入行。", ui::kOkOnly, ui::kInformation, "信息提示");
      return;
    }
    if (project.ProjectKind == 1 && Between(anchorId, 1, 80)) return;
    if (Bill(project) && anchor + 1 < sheet.Rows() &&
        Between(worksheet::CellNumber(sheet, anchor + 1, col::RowId), 9, 16))
      return;
    properties.InputBoxMode = 2;
    properties.InputBoxText.clear();
    if (program_.Services.frmsrkl) program_.Services.frmsrkl(*this);
    // A count past 16 bits fails like any other bad count: nothing is inserted.
    const int n = vb::CInt(vb::Val(properties.InputBoxText));
    const worksheet::RowInsertionRules rules{project.ProjectKind, project.ProjectSubKind,
                                             static_cast<double>(Pub().DisplaySettings.RowHeight)};
    // The identifiers come after the insertion: largest (at least 80) + the row's index.
    const double m = worksheet::NextRowId(sheet) - 1;
    if (n > 1) {
      sheet.AddItems(anchor + 1, n);
      project.ProjectModified = 1;
    }
    // Every row gets the height and an identifier, also when nothing was inserted.
    for (int r = 1; r < sheet.Rows(); ++r) {
      sheet.SetRowHeight(r, rules.rowHeight);
      if (worksheet::CellNumber(sheet, r, col::RowId) == 0) sheet.SetTextMatrix(r, col::RowId, worksheet::DecimalText(m + r));
    }
    if (history.KeepUndoOnInsert != 1) DisableUndoAndRedo();
    history.KeepUndoOnInsert = 0;
  } catch (const std::exception&) {
    history.KeepUndoOnInsert = 0;
    GetHost().MsgBox("在插入多行时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

// ---- 复制行 ---------------------------------------------------------------------------------------

void frmzhuct::fzhih_Click() {
  grid::Grid& sheet = VSFlexGrid1;
  ProjectState& project = Pub().ProjectState;
  try {
    if (TreeView4.Visible()) {
      GetHost().MsgBox("请转换到表格状态下复制行。", ui::kOkOnly, ui::kInformation, "信息提示");
      return;
    }
    const int current = sheet.Row();
    if (current < 1 || current >= sheet.Rows()) return;
    const double id = worksheet::CellNumber(sheet, current, col::RowId);
    if (project.ProjectKind == 1 && Between(id, 1, 32)) return;
    if (Bill(project) && Between(id, 8, 16)) return;
    if (!Chrh()) return;
    const int anchor = project.CurrentRow;
    const int copy = anchor + 1;
    const int last = LastColumn(sheet);
    // Exactly the row's own cells: Serial and RowId are the new row's.
    for (int c = 0; c <= last; ++c) {
      if (c == col::Serial || c == col::RowId) continue;
      sheet.SetTextMatrix(copy, c, text::Trim(sheet.TextMatrix(anchor, c)));
    }
    const DisplaySettings& display = Pub().DisplaySettings;
    if (worksheet::CellNumber(sheet, anchor, col::QuotaNumber) >= worksheet::kFirstQuotaNumber) {
      sheet.SetTextMatrix(copy, col::Name, display.QuotaNamePrefix + worksheet::CellTrimmed(sheet, anchor, col::Name));
      for (int c : {col::LibraryTag, col::MeasuresRate, col::SiteFundsRate, col::IndirectRate, col::QuotaQuantity})
        sheet.SetTextMatrix(copy, c, sheet.TextMatrix(anchor, c));
      sheet.SetCell(grid::CellAlignment, copy, col::Name, kAlignLeft);
      sheet.SetCell(grid::CellForeColor, copy, col::Name, copy, last, display.LevelTextColor[kQuotaRowLevel]);
      project.ProjectCalculated = 0;
    }
    // The colour of the row's kind, the later test winning: fixed text, a level, an item number.
    int32_t colour = -1;
    if (!worksheet::CellBlank(sheet, copy, col::Fixed)) colour = 0xC00000;
    if (worksheet::CellNumber(sheet, copy, col::Level) != 0) colour = 0x8000;
    const bool numbered = project.ProjectKind == 3 ? !worksheet::CellBlank(sheet, copy, col::ItemNumber)
                                                   : worksheet::CellNumber(sheet, copy, col::ItemNumber) != 0;
    if (numbered && (project.ProjectKind == 1 || project.ProjectKind == 3)) colour = 0x4080;
    if (colour >= 0) {
      sheet.SetCell(grid::CellForeColor, copy, 0, copy, last, colour);
      sheet.SetCell(grid::CellAlignment, copy, col::Name, kAlignLeft);
    }
    project.ProjectModified = 1;
  } catch (const std::exception&) {
    GetHost().MsgBox("在复制行时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

// ---- 表格形式转换 ---------------------------------------------------------------------------------

void frmzhuct::SwitchTableForm() {
  grid::Grid& sheet = VSFlexGrid1;
  const ProjectState& project = Pub().ProjectState;
  try {
    if (!Menuxsjdxs.Checked()) {
      Menuxsjdxs.SetChecked(true);
      sheet.SetColWidth(col::Fixed, kOutlineFixedWidth);
      sheet.SetOutlineCol(col::Fixed);
      sheet.SetOutlineBar(grid::kOutlineBarComplete);
      // A free table's last row is its entry row, never a node.
      const int last = sheet.Rows() - (FreeTable(project) ? 2 : 1);
      for (int r = 1; r <= last; ++r) {
        if (worksheet::CellNumber(sheet, r, col::QuotaNumber) > 0) continue;
        sheet.SetIsSubtotal(r, true);
        sheet.SetRowOutlineLevel(r, static_cast<int>(std::lround(worksheet::CellNumber(sheet, r, col::Level))));
        if (sheet.IsCollapsed(r) != grid::kOutlineExpanded) sheet.SetIsCollapsed(r, grid::kOutlineExpanded);
      }
    } else {
      Menuxsjdxs.SetChecked(false);
      sheet.SetOutlineBar(grid::kOutlineBarNone);
      sheet.SetColWidth(col::Fixed, kTableFixedWidth);
      if (sheet.Rows() > 1) sheet.SetIsSubtotal(sheet.Rows() - 1, false);
      for (int r = 1; r < sheet.Rows(); ++r)
        if (sheet.IsCollapsed(r) != grid::kOutlineExpanded) sheet.SetIsCollapsed(r, grid::kOutlineExpanded);
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在将表格显示为树状目录形时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

// ---- 左键菜单 -------------------------------------------------------------------------------------

void frmzhuct::RenameFeeClassMenu() {
  const FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
  // The fourteen standard classes always have an entry; a user class only while it is named.
  for (int k = 0; k <= 30; ++k) {
    ui::MenuItem& item = fl(k);
    const std::string& name = fees.FeeClassNames[k];
    const bool named = !text::Trim(name).empty();
    if (named) item.SetCaption(name);
    else if (k > 14) item.SetCaption("");
    item.SetVisible(named || k <= 14);
  }
}

void frmzhuct::ShowFeeClassMenu() {
  // The entries follow the project's class names as they stand when the menu opens.
  RenameFeeClassMenu();
  PopupMenu(zjcd);
}

void frmzhuct::fl_Click(int index) {
  grid::Grid& sheet = VSFlexGrid1;
  ProjectState& project = Pub().ProjectState;
  const FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
  try {
    const int r = sheet.Row();
    if (r < 1 || r >= sheet.Rows() || index < 0 || index > 30) return;
    if (worksheet::CellNumber(sheet, r, col::QuotaNumber) <= worksheet::kFirstQuotaNumber) return;
    // Class 0 by its name, as a typed 0: chosen, not missing.
    sheet.SetTextMatrix(r, col::FeeClass, fees.FeeClassNames[index]);
    auto rate = [&fees](int column, long k) {
      switch (column) {
        case col::MeasuresRate: return fees.FeeRateTable[FeeRateSet::MeasuresRateIndex(k)];
        case col::SiteFundsRate: return fees.FeeRateTable[FeeRateSet::SiteRateIndex(k)];
        default: return fees.FeeRateTable[FeeRateSet::IndirectRateIndex(k)];
      }
    };
    const int rateColumns[] = {col::MeasuresRate, col::SiteFundsRate, col::IndirectRate};
    for (int c : rateColumns) sheet.SetTextMatrix(r, c, worksheet::DecimalText(rate(c, index)));
    const std::string chosen = worksheet::CellTrimmed(sheet, r, col::FeeClass);
    const int lastRow = sheet.Rows() - 1;
    // Class 0 walks no further, as when it left the cell empty.
    if (menubfthf.Checked() && index != 0 && !chosen.empty() && r + 1 < lastRow) {
      const long k = std::lround(vb::Val(chosen));
      const double standardUpTo = project.ProjectKind == 3 ? 80 : 99;
      for (int w = r + 1; w <= lastRow; ++w) {
        if (!worksheet::CellBlank(sheet, w, col::Fixed) || !worksheet::CellBlank(sheet, w, col::Level) ||
            !worksheet::CellBlank(sheet, w, col::ItemNumber))
          break;
        if (worksheet::CellNumber(sheet, w, col::RowId) <= standardUpTo) break;
        if (worksheet::CellNumber(sheet, w, col::QuotaNumber) < 1) continue;
        sheet.SetTextMatrix(w, col::FeeClass, chosen);
        for (int c : rateColumns) {
          const double value = k >= 0 && k <= FeeRateSet::kMaxClass ? rate(c, k) : 0;
          sheet.SetTextMatrix(w, c, value == 0 ? std::string() : worksheet::DecimalText(value));
        }
      }
    }
    project.ProjectModified = 1;
  } catch (const std::exception&) {
    GetHost().MsgBox("在对定额进行取费时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// ---- 视图: hiding and showing rows ---------------------------------------------------------------

namespace {

worksheet::VisibilityForm FormOf(const frmzhuct& window, const DisplaySettings& display) {
  return {window.Menuxsjdxs.Checked(), static_cast<double>(display.RowHeight)};
}

std::string LevelCaption(const char* verb, int level) { return verb + std::to_string(level) + "级项目"; }

}  // namespace

void frmzhuct::cdych_Click() {
  try {
    Pub().ProjectState.CurrentRow = VSFlexGrid1.Row();
    worksheet::ToggleRowsUnder(VSFlexGrid1, Pub().ProjectState.CurrentRow, FormOf(*this, Pub().DisplaySettings));
  } catch (const std::exception&) {
  }
}

void frmzhuct::cdxsh_Click() {
  try {
    Pub().ProjectState.CurrentRow = VSFlexGrid1.Row();
    worksheet::ShowRunBelow(VSFlexGrid1, Pub().ProjectState.CurrentRow, FormOf(*this, Pub().DisplaySettings));
  } catch (const std::exception&) {
  }
}

void frmzhuct::Cdycgjxm_Click(int level) {
  try {
    ui::MenuItem& item = Cdycgjxm(level);
    const bool show = !item.Checked();
    worksheet::ShowLevel(VSFlexGrid1, level, show, FormOf(*this, Pub().DisplaySettings));
    item.SetCaption(LevelCaption(show ? "隐藏" : "显示", level));
    item.SetChecked(show);
  } catch (const std::exception&) {
  }
}

void frmzhuct::cdycxm_Click() {
  try {
    const bool show = !cdycxm.Checked();
    worksheet::ShowQuotaRows(VSFlexGrid1, show, FormOf(*this, Pub().DisplaySettings));
    cdycxm.SetCaption(show ? "隐藏定额" : "显示定额");
    cdycxm.SetChecked(show);
  } catch (const std::exception&) {
  }
}

void frmzhuct::cdycbfe_Click() {
  try {
    const bool show = !cdycbfe.Checked();
    worksheet::ShowSummaryRows(VSFlexGrid1, show, Pub().DisplaySettings.RowHeight);
    cdycbfe.SetCaption(show ? "隐藏部分二" : "显示部分二");
    cdycbfe.SetChecked(show);
  } catch (const std::exception&) {
  }
}

void frmzhuct::cdxsqbl_Click() {
  try {
    worksheet::WidenNarrowColumns(VSFlexGrid1);
  } catch (const std::exception&) {
  }
}

void frmzhuct::ResetVisibilityEntries() {
  for (int level = 1; level <= 9; ++level) {
    Cdycgjxm(level).SetCaption(LevelCaption("隐藏", level));
    Cdycgjxm(level).SetChecked(true);
  }
  cdycxm.SetCaption("隐藏定额");
  cdycxm.SetChecked(true);
  cdycbfe.SetChecked(true);
}

void frmzhuct::cdqbxs_Click() {
  try {
    ResetVisibilityEntries();
    cdycbfe.SetCaption("隐藏部分二");
    worksheet::ShowEveryRow(VSFlexGrid1, FormOf(*this, Pub().DisplaySettings));
  } catch (const std::exception&) {
    GetHost().MsgBox("在显示全部隐藏的项目时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

// ---- 搜索 and 替换 --------------------------------------------------------------------------------

namespace {
constexpr std::string_view kNotFound = "没有找到您要求的数据，请再试试。";
}  // namespace

void frmzhuct::ShowFoundCell(int row, int col) {
  VSFlexGrid1.Select(row, col);
  try {
    VSFlexGrid1.SetTopRow(row);
    VSFlexGrid1.SetLeftCol(col);
  } catch (const std::exception&) {
    // The grid scrolls as far as it can.
  }
  VSFlexGrid1.SetFocus();
}

// 下一个 goes on from the cell after the current one, to the end of its row and on through every
// later row and the last one.
void frmzhuct::SearchSheet(bool fromTop) {
  try {
    const std::string text = text::Trim(Text4.Text());
    if (text.empty()) return;
    const worksheet::FoundCell found = fromTop ? worksheet::FindInSheet(VSFlexGrid1, text, 1, 0)
                                               : worksheet::FindInSheet(VSFlexGrid1, text, VSFlexGrid1.Row(), VSFlexGrid1.Col() + 1);
    if (!found.Found()) {
      GetHost().MsgBox(kNotFound, ui::kOkOnly, ui::kInformation, "信息提示");
      return;
    }
    ShowFoundCell(found.row, found.col);
  } catch (const std::exception&) {
  }
}

void frmzhuct::ReplaceInSheet(bool fromTop) {
  grid::Grid& sheet = VSFlexGrid1;
  try {
    const std::string text = text::Trim(Text2.Text());
    if (text.empty()) return;
    const worksheet::FoundCell found = fromTop ? worksheet::FindInSheet(sheet, text, 1, 0)
                                               : worksheet::FindInSheet(sheet, text, sheet.Row(), sheet.Col() + 1);
    if (!found.Found()) {
      GetHost().MsgBox(kNotFound, ui::kOkOnly, ui::kInformation, "信息提示");
      return;
    }
    const std::string cell = worksheet::CellTrimmed(sheet, found.row, found.col);
    sheet.SetTextMatrix(found.row, found.col, worksheet::ReplacedText(cell, found.at, text.size(), text::Trim(Text3.Text())));
    ShowFoundCell(found.row, found.col);
    if (found.col == col::QuotaNumber) VSFlexGrid1_AfterEdit(found.row, col::QuotaNumber);
    // Only a quota row's name carries the indent; its number and unit stay as replaced.
    if (found.col == col::Name && worksheet::CellNumber(sheet, found.row, col::QuotaNumber) > worksheet::kFirstQuotaNumber)
      sheet.SetTextMatrix(found.row, col::Name, Pub().DisplaySettings.QuotaNamePrefix + sheet.TextMatrix(found.row, col::Name));
    Pub().ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
  }
}

// 查询: the first click offers the resources in use, a click with a resource chosen lists the
// quota rows whose composition uses it, and a click with the choice empty puts the list away.
void frmzhuct::Command7_Click() {
  grid::Grid& sheet = VSFlexGrid1;
  try {
    const ResourceTables& resources = Pub().ResourceTables;
    if (!Combo1.Visible()) {
      Combo1.Clear();
      std::vector<std::string> entries{""};
      for (long code = 1; code <= 2499; ++code)
        if (resources.IsInUse(code)) entries.push_back(std::to_string(code) + ",  " + text::Trim(resources.ResourceName[code]));
      Combo1.AddItems(std::move(entries));
      Combo1.SetVisible(true);
      return;
    }
    const std::string chosen = text::Trim(Combo1.Text());
    if (chosen.empty()) {
      Combo1.SetVisible(false);
      return;
    }
    const double sought = vb::Val(chosen);
    if (!(sought > 0)) return;
    const long code = vb::CLng(sought);
    TextRecordBuffer& buffer = Pub().TextRecordBuffer;
    std::string result;
    for (int r = 1; r < sheet.Rows(); ++r) {
      if (worksheet::CellNumber(sheet, r, col::QuotaNumber) <= worksheet::kFirstQuotaNumber) continue;
      const grid::TextRef composition = sheet.TextMatrix(r, col::QuotaComposition);
      if (!(vb::Val(composition) > 0)) continue;
      buffer.LineBuffer = composition;
      buffer.SplitLongRecord();
      // A library line starts with its quota number; an adjusted composition with its first pair.
      const long first = worksheet::CellNumber(sheet, r, col::RowKind) <= 0 ? 2 : 1;
      for (long f = first; f <= 200; f += 2) {
        const double field = vb::Val(buffer.FieldArray[f]);
        if (field < 0) break;
        if (vb::CLng(field) != code) continue;
        result += "\r\n" + worksheet::DecimalText(worksheet::CellNumber(sheet, r, col::QuotaNumber)) + "  " +
                  worksheet::CellTrimmed(sheet, r, col::Name) + "  第" + std::to_string(r) + "行";
        break;
      }
    }
    Text1.SetText(result);
  } catch (const std::exception&) {
  }
}

}  // namespace hyd

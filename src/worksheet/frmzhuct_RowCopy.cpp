// The two row clipboards of the main window (项目节复制/粘贴 and 行块复制/插入) and the bill
// rows pasted from the system clipboard (清单行插入).
#include <exception>
#include <stdexcept>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/BoqPaste.h"
#include "worksheet/InsertedFeeClass.h"
#include "worksheet/RowClipboard.h"
#include "worksheet/RowInsertion.h"
#include "worksheet/RowStyle.h"
#include "worksheet/WorksheetCells.h"
#include "worksheet/WorksheetWindowState.h"

namespace hyd {

namespace col = worksheet_columns;
using worksheet::RowCells;

namespace {

worksheet::RowInsertionRules Rules(const ModPubVar& pub) {
  return {pub.ProjectState.ProjectKind, pub.ProjectState.ProjectSubKind, static_cast<double>(pub.DisplaySettings.RowHeight)};
}

void Problem(frmzhuct& window, std::string_view text) {
  window.GetHost().MsgBox(text, ui::kOkOnly, ui::kInformation, "问题提示");
}

// Inserts the rows below the current row: under a row with a name directly below it, on a row with
// an empty name into that row first, one empty row then closing the block. Nothing is written when
// the insertion was refused. Returns the rows written.
std::vector<int> PasteRows(frmzhuct& window, const std::vector<RowCells>& lines) {
  grid::Grid& sheet = window.VSFlexGrid1;
  std::vector<int> written;
  const int c = sheet.Row();
  if (lines.empty() || !window.InsertRowsBelow(static_cast<int>(lines.size()))) return written;
  const int first = sheet.TextMatrix(c, col::Name).empty() ? c : c + 1;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int row = first + static_cast<int>(i);
    // The row keeps the RowId it was given; a row that was there keeps its own.
    worksheet::WriteRowCells(sheet, row, lines[i], col::RowId);
    worksheet::GiveFeeClass(sheet, row, window.Pub().ProjectRecords);
    written.push_back(row);
  }
  return written;
}

// Rows c + 1 to c + n (in a free table pasted on row 1, rows 1 to n) take the look of their level.
void StylePasted(frmzhuct& window, int c, int n) {
  grid::Grid& sheet = window.VSFlexGrid1;
  const int s = Rules(window.Pub()).FreeTable() && c == 1 ? 0 : c;
  for (int row = s + 1; row <= s + n && row < sheet.Rows(); ++row) {
    worksheet::StyleRowByLevel(sheet, row, window.Pub().DisplaySettings, worksheet::QuotaTest::kAfterLevel);
    if (window.Menuxsjdxs.Checked() && worksheet::CellNumber(sheet, row, col::QuotaNumber) <= 0)
      worksheet::MakeOutlineNode(sheet, row);
  }
}

void Paste(frmzhuct& window, const std::vector<RowCells>& clipboard, std::string_view failure) {
  grid::Grid& sheet = window.VSFlexGrid1;
  ProjectState& project = window.Pub().ProjectState;
  try {
    const int c = sheet.Row();
    project.CurrentRow = c;
    if (window.TreeView4.Visible()) {
      window.GetHost().MsgBox("请转换到表格状态下进行项目节粘贴。", ui::kOkOnly, ui::kInformation, "信息提示");
      return;
    }
    if (c < 1) return;
    const std::string_view refusal = worksheet::PasteRefusal(sheet, c, Rules(window.Pub()));
    if (!refusal.empty()) {
      Problem(window, refusal);
      return;
    }
    const std::vector<int> rows = PasteRows(window, worksheet::LinesToPaste(clipboard, Rules(window.Pub())));
    if (rows.empty()) return;
    StylePasted(window, c, static_cast<int>(clipboard.size()));
    project.ProjectModified = 1;
    project.ProjectCalculated = 0;
  } catch (const std::exception&) {
    Problem(window, failure);
  }
}

}  // namespace

void frmzhuct::cdxmjfuz() {
  try {
    const int head = VSFlexGrid1.Row();
    Pub().ProjectState.CurrentRow = head;
    if (head < 1) return;
    const std::string_view refusal = worksheet::NodeCopyRefusal(VSFlexGrid1, head, Rules(Pub()));
    if (!refusal.empty()) {
      Problem(*this, refusal);
      return;
    }
    Worksheet().NodeClipboard = worksheet::CollectNode(VSFlexGrid1, head, Rules(Pub()));
  } catch (const std::exception&) {
    Problem(*this, "在复制项目节节点时出错，请再试试。");
  }
}

void frmzhuct::cdxmjnt() { Paste(*this, Worksheet().NodeClipboard, "在粘贴项目节节点时出错，请再试试。"); }

void frmzhuct::Subhkfuz() {
  try {
    if (TreeView4.Visible()) {
      GetHost().MsgBox("请转换到表格状态下进行行块复制。", ui::kOkOnly, ui::kInformation, "信息提示");
      return;
    }
    std::vector<RowCells>& clipboard = Worksheet().BlockClipboard;
    clipboard.clear();
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    GetSelection1(r1, c1, r2, c2);
    if (r1 < 1) return;
    auto rows = worksheet::CollectBlock(VSFlexGrid1, r1, r2, Rules(Pub()));
    // A refused block leaves nothing to insert rather than the part before the standard row.
    if (!rows) {
      Problem(*this, worksheet::kBlockCopyRefusal);
      return;
    }
    clipboard = std::move(*rows);
  } catch (const std::exception&) {
    Problem(*this, "在进行行块复制时出错，请再试试。");
  }
}

void frmzhuct::Subhknt() { Paste(*this, Worksheet().BlockClipboard, "在进行行块插入时出错，请再试试。"); }

void frmzhuct::Subqdhcr() {
  grid::Grid& sheet = VSFlexGrid1;
  ProjectState& project = Pub().ProjectState;
  const DisplaySettings& display = Pub().DisplaySettings;
  try {
    const int r0 = sheet.Row();
    project.CurrentRow = r0;
    if (TreeView4.Visible()) {
      GetHost().MsgBox("请转换到表格状态下进行项目节粘贴。", ui::kOkOnly, ui::kInformation, "信息提示");
      return;
    }
    Text1.SetText("");
    const std::string text = GetHost().ClipboardGetText();
    Text1.SetText(text);
    const std::string trimmed = text::Trim(text);
    if (trimmed.empty() || trimmed == "Val(temptab(3))") return;
    if (r0 < 1) return;
    const worksheet::RowInsertionRules rules = Rules(Pub());
    const long id = vb::CLng(worksheet::CellNumber(sheet, r0, col::RowId));
    if (rules.Estimate() && id >= 1 && id <= 80) {
      Problem(*this, "选定的行不能进行项目节的粘贴,请选项目行");
      return;
    }
    if (rules.projectKind == 3 && id >= 8 && id <= 16) {
      Problem(*this, "选定的行不能进行项目节的粘贴,请选章节行");
      return;
    }
    // A line without a name is left out whole: it would make the next line overwrite its row.
    std::vector<worksheet::BoqPasteLine> lines;
    for (const std::string& line : worksheet::BoqPasteLines(text)) {
      worksheet::BoqPasteLine read = worksheet::ReadBoqPasteLine(line);
      if (!read.Name.empty()) lines.push_back(std::move(read));
    }
    if (lines.empty()) return;

    const int n = static_cast<int>(lines.size());
    sheet.AddItems(r0 + 1, n);
    const int first = sheet.TextMatrix(r0, col::Name).empty() ? r0 : r0 + 1;
    for (int i = 0; i < n; ++i) {
      const worksheet::BoqPasteLine& line = lines[static_cast<size_t>(i)];
      const int row = first + i;
      if (!line.ItemNumber.empty()) {
        sheet.SetTextMatrix(row, col::ItemNumber, line.ItemNumber);
        sheet.SetTextMatrix(row, col::Level, line.Level);
      }
      sheet.SetTextMatrix(row, col::Name, line.Name);
      if (!line.Unit.empty()) sheet.SetTextMatrix(row, col::Unit, line.Unit);
      if (line.Quantity != 0) sheet.SetTextMatrix(row, col::Quantity, worksheet::DecimalText(line.Quantity));
    }

    double largest = 80;
    for (int row = 1; row < sheet.Rows(); ++row) {
      sheet.SetRowHeight(row, display.RowHeight);
      largest = std::max(largest, worksheet::CellNumber(sheet, row, col::RowId));
    }
    for (int row = 1; row < sheet.Rows(); ++row) {
      if (worksheet::CellNumber(sheet, row, col::RowId) != 0) continue;
      largest += 1;
      sheet.SetTextMatrix(row, col::RowId, worksheet::DecimalText(largest));
    }
    // The rows moved down: their Serial and the indexes of the deletion history are stale.
    worksheet::RenumberSerials(sheet);
    DisableUndoAndRedo();

    const int s = rules.FreeTable() && r0 == 1 ? 0 : r0;
    for (int row = s + 1; row <= s + n && row < sheet.Rows(); ++row)
      worksheet::StyleRowByLevel(sheet, row, display, worksheet::QuotaTest::kAfterLevel);
    if (Menuxsjdxs.Checked()) {
      const int last = rules.FreeTable() ? sheet.Rows() - 2 : sheet.Rows() - 1;
      for (int row = 1; row <= last; ++row)
        if (worksheet::CellNumber(sheet, row, col::QuotaNumber) <= 0) worksheet::MakeOutlineNode(sheet, row);
    }
  } catch (const std::exception&) {
    Problem(*this, "在进行清单行插入时出错，请再试试。");
  }
}

}  // namespace hyd

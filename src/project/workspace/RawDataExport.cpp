/*
 * Hands the worksheet grid to other software in two forms, a plain text for the clipboard and a
 * formatted workbook. The builders in the workspace namespace read just the grid and their
 * arguments; the click handlers at the end supply the main window's grid and project records,
 * catch the exceptions and tell the user the outcome. The workbook goes from DataCheckWorkbook
 * through SaveProjectWorkbook to the desktop, and an empty path ends that chain early.
 */
#include "project/workspace/RawDataExport.h"

#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "project/ProjectCommands.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Style.h"
#include "platform/xlsx/Worksheet.h"
#include "shared/OutsideFiles.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace workspace {

namespace {

namespace col = worksheet_columns;
using xlsx::Range;

xlsx::Style Centred() {
  xlsx::Style s;
  s.hAlign = xlsx::kHAlignCenter;
  s.vAlign = xlsx::kVAlignCenter;
  return s;
}

}  // namespace

std::string RawDataText(const grid::Grid& sheet) {
  std::string out;
  for (int r = 0; r < sheet.Rows(); ++r) {
    // A column the grid does not have reads as an empty string, so a narrower grid still gives
    // lines of the same layout.
    const auto cell = [&](int c) { return c < sheet.Cols() ? sheet.TextMatrix(r, c) : std::string(); };
    out += "\r\n" + cell(col::Fixed) + "  " + cell(col::Level) + "  " + cell(col::ItemNumber) + "  " +
           cell(col::Name) + "  [" + cell(col::QuotaNumber) + "]  [" + cell(col::Unit) + "]  [" +
           cell(col::Quantity) + "]";
    // Row 0 holds the captions and is kept away from the quota test.
    if (r > 0 && worksheet::IsQuotaRow(sheet, r))
      out += "  [" + cell(col::FeeClass) + "]  [" + cell(col::RowKind) + "]  [" + cell(col::LibraryTag) + "]";
  }
  return out;
}

// The tests run from general to special and a later one overrides an earlier one, so their order
// matters. A quota row of kind 8001 first gets "已设置" and then, being 4 or more, ends as "已组+抽".
std::string AdjustmentMarker(const grid::Grid& sheet, int row, int projectKind) {
  std::string marker;
  const double kind = worksheet::CellNumber(sheet, row, col::RowKind);
  const bool quota = worksheet::CellNumber(sheet, row, col::QuotaNumber) >= worksheet::kFirstQuotaNumber;
  const double id = worksheet::CellNumber(sheet, row, col::RowId);
  if (kind == 8001 || kind == 8002) marker = "已设置";
  if (worksheet::CellTrimmed(sheet, row, col::RowKind) == "DJ") marker = "数×单";
  if (quota) {
    if (kind == 0) marker.clear();
    else if (kind == 1) marker = "已组合";
    else if (kind == 2) marker = "已抽换";
    else if (kind >= 4) marker = "已组+抽";
  }
  // Kinds other than 0, 8 and 9 keep the marker found above, so 8001 stays "已设置" here.
  if (projectKind == 1 && !quota && id < 32) {
    if (kind == 0) marker.clear();
    else if (kind == 8 || kind == 9) marker = "已设置";
  }
  // Both ends of the id range count. Kind 8 sets nothing in this case: id 8 with kind 8 stays
  // empty here, but gives "已设置" when projectKind is 1.
  if (projectKind == 3 && !quota && id >= 8 && id <= 16) {
    if (kind == 0) marker.clear();
    else if (kind == 9) marker = "已设置";
  }
  return marker;
}

xlsx::Workbook DataCheckWorkbook(const grid::Grid& sheet, int projectKind, std::string_view projectName,
                                 std::string_view compileScope) {
  xlsx::Workbook book;
  xlsx::Worksheet& ws = book.Sheet(1);
  const int n = sheet.Rows();
  // Grid row i lands on sheet row i + 4 and grid column c on sheet column c + 1, which leaves rows
  // 1 to 3 for the title and the two project lines. With n grid rows the last one filled is n + 3.
  for (int i = 0; i < n; ++i) {
    for (int c = 0; c <= 7 && c < sheet.Cols(); ++c) ws.SetValue(Range::Cell(i + 4, c + 1), sheet.TextMatrix(i, c));
    if (i > 0) ws.SetValue(Range::Cell(i + 4, 9), AdjustmentMarker(sheet, i, projectKind));
    if (col::LibraryTag < sheet.Cols()) ws.SetValue(Range::Cell(i + 4, 10), sheet.TextMatrix(i, col::LibraryTag));
  }
  // The loop skips column 9 for grid row 0, because the marker has no caption in the grid; it is
  // supplied here.
  ws.SetValue(Range::Cell(4, 9), "调整说明");

  ws.pageSetup.orientation = 1;
  ws.pageSetup.paperSize = 9;
  // The title, project lines and captions repeat on each printed page.
  ws.pageSetup.printTitleRows = "$1:$4";
  ws.pageSetup.headerMargin = 0;
  ws.pageSetup.footerMargin = 0;
  ws.pageSetup.bottomMargin = 40;
  ws.pageSetup.topMargin = 60;
  const double widths[] = {4, 4, 4, 30.5, 5.5, 5.5, 4.5, 7.5, 5, 4.25};
  for (int c = 1; c <= 10; ++c) ws.SetColumnWidth(Range::Columns(c, c), widths[c - 1]);
  ws.SetStyle(Range::Rows(4, 4), Centred());
  // Column 4, the widest, is left out, so its entries below the captions are not centred here.
  for (int c : {1, 2, 3, 5, 6, 7, 8, 9, 10}) ws.SetStyle(Range::Columns(c, c), Centred());
  // Item numbers (C) and quota numbers (E) are codes: text cells, whatever their digits.
  xlsx::Style code;
  code.numberFormat = xlsx::kTextFormat;
  for (int c : {3, 5}) ws.SetStyle(Range::Columns(c, c), code);
  xlsx::Style wrap;
  wrap.wrap = true;
  ws.SetStyle(Range::Rows(3, 3), wrap);
  ws.SetBorders(Range::Cells(4, 1, n + 3, 10), xlsx::kLineContinuous);
  ws.Merge(Range::Parse("A1:J1"));
  ws.SetStyle(Range::Parse("A1:J1"), Centred());
  xlsx::Style title;
  title.fontName = "新宋体";
  title.bold = true;
  title.fontSize = 16;
  ws.SetStyle(Range::Cells(1, 1, 1, 10), title);
  ws.SetValue(Range::Cell(1, 1), "工 程 项 目 数 据 核 对 表");
  ws.Merge(Range::Parse("A2:D2"));
  ws.Merge(Range::Parse("A3:D3"));
  ws.SetValue(Range::Cell(2, 1), "建设项目名称：" + std::string(projectName));
  ws.SetValue(Range::Cell(3, 1), "编 制  范 围：" + std::string(compileScope));
  xlsx::Style left;
  left.hAlign = xlsx::kHAlignLeft;
  left.vAlign = xlsx::kVAlignCenter;
  ws.SetStyle(Range::Parse("A2:D2"), left);
  ws.SetStyle(Range::Parse("A3:D3"), left);
  ws.SetStyle(Range::Rows(4, 4), wrap);
  xlsx::Style small;
  small.fontSize = 8;
  // Starts at row 2 so that the title keeps its size of 16.
  ws.SetStyle(Range::Cells(2, 1, n + 5, 10), small);
  return book;
}

}  // namespace workspace

void fzyssj_Click(frmzhuct& main) {
  ui::Host& host = main.Program().GetHost();
  try {
    // The text is complete before the clipboard is cleared, so a failure while building it leaves
    // the old clipboard content in place.
    const std::string text = workspace::RawDataText(main.VSFlexGrid1);
    host.ClipboardClear();
    host.ClipboardSetText(text);
  } catch (const std::exception&) {
    host.MsgBox("在将原始数据复制到剪切板时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
    return;
  }
  host.MsgBox("已经将原始数据复制到剪切板，可以粘贴到其他软件中。", ui::kOkOnly, ui::kInformation, "信息提示");
}

void dyyssj_Click(frmzhuct& main) {
  ui::Host& host = main.Program().GetHost();
  const ModPubVar& pub = main.Pub();
  const ProjectProperties& properties = pub.ProjectRecords.ProjectProperties;
  std::string path;
  try {
    const xlsx::Workbook book = workspace::DataCheckWorkbook(main.VSFlexGrid1, pub.ProjectState.ProjectKind,
                                                             properties.ProjectName, properties.CompileScope);
    path = SaveProjectWorkbook(main, book, "工程项目数据核对表");
  } catch (const std::exception&) {
    host.MsgBox("打印到EXCE出错，因EXCEL版本问题或打印机未安装。", ui::kOkOnly, ui::kInformation, "问题提示");
    return;
  }
  if (path.empty()) return;  // not written, and said why
  // The workbook is already written at this point, so a failed opening is reported with its path
  // and not as a failed export.
  if (!host.ShellOpen(path))
    host.MsgBox(SavedWorkbookNotOpenedText("数据核对表", path), ui::kOkOnly, ui::kInformation, "信息提示");
}

}  // namespace hyd

/*
 * Writes a report window's grid and texts into a one-sheet workbook, and saves and opens workbooks
 * for the window. PlainReportWorkbook works downwards with one running row number: title, head
 * texts, grid, foot texts. SaveAndOpenReportWorkbook takes a finished book, has FitForPrint widen
 * its columns, and only then writes it, since the widths must be in the file.
 */
#include "reports/window/ReportWorkbook.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "project/ProjectCommands.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Style.h"
#include "reports/window/frmdywj.h"
#include "shared/OutsideFiles.h"

namespace hyd {

namespace {

// The characters a figure takes on screen in a number format with thousands separators.
std::size_t ShownLength(const std::string& figure) {
  const std::size_t point = figure.find('.');
  // For "-1234567.89" the whole part is 7 digits without the sign, which adds (7 - 1) / 3 = 2
  // separators to the 11 characters, 13 in all.
  const std::size_t whole = (point == std::string::npos ? figure.size() : point) - (figure[0] == '-' ? 1 : 0);
  return figure.size() + (whole > 3 ? (whole - 1) / 3 : 0);
}

}  // namespace

void FitForPrint(xlsx::Workbook& book, int paperSize) {
  for (int i = 1; i <= book.Count(); ++i) {
    xlsx::Worksheet& ws = book.Sheet(i);
    // A figure in a cell merged across columns has their width together: left to the layout.
    std::set<std::pair<int, int>> spanned;
    // Cells merged only downwards are not collected, because their single column still has to hold
    // the figure alone.
    for (const xlsx::Range& m : ws.Merges())
      if (m.col2 > m.col1)
        for (int r = m.row1; r <= m.row2; ++r)
          for (int c = m.col1; c <= m.col2; ++c) spanned.insert({r, c});
    std::map<int, double> need;
    for (const auto& [at, value] : ws.Values()) {
      if (value.empty() || !xlsx::IsPlainNumber(value) || spanned.count(at)) continue;
      // Two characters of margin: a column exactly as wide as its figure shows "###".
      double& n = need[at.second];
      n = std::max(n, static_cast<double>(ShownLength(value)) + 2);
    }
    for (const auto& [col, chars] : need) {
      // Columns with no width set are measured against the default: 12345 needs 6 + 2 = 8 and fits
      // in 8.43, while 123456 needs 9 and widens the column.
      const auto set = ws.ColumnWidths().find(col);
      const double width = set == ws.ColumnWidths().end() ? kDefaultColumnWidth : set->second;
      if (width > 0 && width < chars) ws.SetColumnWidth(xlsx::Range::Columns(col, col), chars);
    }
    ws.pageSetup.fitToWidth = 1;
    if (paperSize > 0) ws.pageSetup.paperSize = paperSize;
  }
}

xlsx::Workbook PlainReportWorkbook(frmdywj& w) {
  xlsx::Workbook book;
  xlsx::Worksheet& ws = book.Sheet(1);
  const grid::Grid& g = w.VSFlexGrid1;
  std::vector<int> columns;
  for (int c = 0; c < g.Cols(); ++c)
    if (g.ColWidth(c) != 0) columns.push_back(c);
  // At least 1, so that the title's merge and style ranges stay valid when every column is hidden.
  const int width = columns.empty() ? 1 : static_cast<int>(columns.size());

  std::string title = w.Text7.Text();
  if (text::Trim(title).empty()) title = w.Label2.Caption();
  xlsx::Style titleStyle;
  titleStyle.hAlign = xlsx::kHAlignCenter;
  titleStyle.bold = true;
  titleStyle.fontSize = 16;
  ws.SetValue(xlsx::Range::Cell(1, 1), title);
  ws.Merge(xlsx::Range::Cells(1, 1, 1, width));
  ws.SetStyle(xlsx::Range::Cells(1, 1, 1, width), titleStyle);

  int row = 2;
  const std::string left = w.Text12(0).Text() + w.Text12(1).Text();
  const std::string lower = w.Text12(2).Text() + w.Text12(3).Text();
  const std::string right = w.Text12(4).Text() + w.Text12(5).Text();
  // Blank head lines take up no row: the grid starts at row 2 with none of them and at row 4 with
  // both.
  if (!text::Trim(left).empty()) ws.SetValue(xlsx::Range::Cell(row++, 1), left);
  if (!text::Trim(lower).empty() || !text::Trim(right).empty()) {
    if (!text::Trim(lower).empty()) ws.SetValue(xlsx::Range::Cell(row, 1), lower);
    if (!text::Trim(right).empty()) ws.SetValue(xlsx::Range::Cell(row, width), right);
    ++row;
  }

  const int first = row;
  for (int r = 0; r < g.Rows(); ++r, ++row)
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
      const grid::TextRef cell = g.TextMatrix(r, columns[i]);
      // Cells are numbered by position among the visible columns, so hidden ones leave no gap.
      if (!cell.empty()) ws.SetValue(xlsx::Range::Cell(row, i + 1), cell);
    }
  // Without a row or a visible column there is no block to frame, and with no rows the range would
  // end above its start.
  if (g.Rows() > 0 && !columns.empty()) ws.SetBorders(xlsx::Range::Cells(first, 1, row - 1, width), xlsx::kLineContinuous);
  if (w.Check15.Value() != 0) {
    // After the loop row is already one past the grid, so the foot texts stand below one blank
    // line.
    ws.SetValue(xlsx::Range::Cell(row + 1, 1), w.Text9.Text());
    ws.SetValue(xlsx::Range::Cell(row + 1, width), w.Text10.Text());
  }
  return book;
}

// The book is taken by value, so the fitting changes this copy and not one the caller keeps.
void SaveAndOpenReportWorkbook(frmdywj& w, xlsx::Workbook book) {
  FitForPrint(book, 0);  // the sheets keep their A4, whatever paper the window chose
  ui::Host& host = w.GetHost();
  std::string title = text::Trim(w.Text7.Text());
  if (title.empty()) title = text::Trim(w.Label2.Caption());
  if (title.empty()) title = "报表";
  const std::string path = SaveProjectWorkbook(w.Program().frmzhuct.Get(), book, title);
  if (path.empty()) return;  // not written, and said why
  // The message appears only when opening fails; the workbook has been written by then, and its
  // path is passed to the text.
  if (!host.ShellOpen(path))
    host.MsgBox(SavedWorkbookNotOpenedText("报表", path), ui::kOkOnly, ui::kInformation, "信息提示");
}

}  // namespace hyd

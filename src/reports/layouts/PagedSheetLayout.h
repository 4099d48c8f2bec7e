#pragma once
// The page layout of a sheet that can run over several pages (the analysis tables of one item a
// sheet: 附03, 附08, 附14 to 附16, 附22): a dispatcher that counts the sheet's pages and draws the
// first, and a page worker that draws page CurrentPageNo from the preview's page window. Each
// report gives only its description: the table's counts and widths, its head cells (its own
// captions and the item data of the grid rows above the body), the body's alignment and the
// lines it marks; the frame does the rest, always in the same order.
//
//   PagedSheetPlan s;
//   s.cols = 7; s.headerRows = 3; s.bodyRows = 32; s.firstGridRow = 2;
//   s.widths = [](const ReportPageOptions&) { return std::vector<double>{900, 3500, 700, …}; };
//   s.head = [](const PagedSheetPage& p) { return std::vector<HeaderCell>{{1, 1, 1, 7, "清单编号：" + …, print::kAlignLeft}, …}; };
//   s.bodyAlign = {print::kAlignCenter, print::kAlignLeft, …};
//   s.dispatcherError = "预览单价分析表8时发生错误";   // + CR LF + "请稍后试试", 问题提示
//   s.workerError = "单价分析表3预览出错，请您检查后再试";  // 出错提示
//   table.Register(28, std::make_shared<PagedSheetLayout>(s));
//
// The preview's page buttons set the page window by report number (frmdyyl::SetPageWindow); the
// description's bodyRows and firstGridRow are the same figures, counted from the grid.
#include <functional>
#include <string>
#include <vector>

#include "platform/print/Document.h"
#include "platform/print/Table.h"
#include "reports/layouts/EstimatePage.h"
#include "reports/preview/PageLayout.h"
#include "reports/preview/ReportPageSource.h"

namespace grid {
class Grid;
}

namespace hyd {

// What a page worker draws from: the grid, the options, the page and its window of grid rows.
struct PagedSheetPage {
  const grid::Grid& grid;
  const ReportPageOptions& options;
  int page = 1;
  int firstRow = 0, lastRow = -1;  // grid rows drawn on this page (last < first: none)
  int headerRows = 0;
  // The table row of grid row r on this page.
  int TableRow(int r) const { return headerRows + 1 + r - firstRow; }
  // The page holds the grid's last row.
  bool EndsSheet() const;
  // A grid cell as text; "" outside the grid.
  std::string Cell(int row, int col) const;
};

// Column widths in twips from column 1, times `scale`, over at most `cols` columns.
void SetTableColumnWidths(print::Document& doc, const std::vector<double>& widths, int cols, double scale);
// Each column's cell alignment (0: none) over table rows fromRow to toRow, at most `cols` columns.
void AlignTableColumns(print::Document& doc, const std::vector<int>& align, int cols, int fromRow, int toRow);

struct PagedSheetPlan {
  int orientation = print::kPortrait;
  int cols = 1;
  int headerRows = 1;    // table rows above the body
  int bodyRows = 32;     // body rows a page
  int firstGridRow = 1;  // the first body row of the report grid
  // Column widths in twips, one per table column.
  std::function<std::vector<double>(const ReportPageOptions&)> widths;
  // Widths and row heights are multiplied by the preview's PaperScale (1.4142 on A3).
  bool scaled = false;
  double rowHeight = 370;                 // every table row
  std::vector<double> headerRowHeights;   // head rows 1, 2, … where they differ
  // The head cells: spans first, then the text, then the alignment.
  std::function<std::vector<HeaderCell>(const PagedSheetPage&)> head;
  // Row-level alignment (centred) of table rows 1 to this; 0 for none.
  int centredRowsUpTo = 0;
  // Cell alignment of every body row, filled or not, per table column; 0 gives none.
  std::vector<int> bodyAlign;
  // The table column of grid column j (from 1); default j + 1. Beyond the last column: not shown.
  std::function<int(int gridCol)> tableColumn;
  // What a report does after the body: total lines, closing lines, spans.
  std::function<void(print::Document&, const PagedSheetPage&)> finish;
  // Dispatcher failure: the text + CR LF + "请稍后试试", title 问题提示.
  std::string dispatcherError = "预览表格时发生错误";
  // Page worker failure: this text under this title.
  std::string workerError = "预览表格出错，请您检查后再试";
  std::string workerErrorTitle = "出错提示";
};

// The pages of a sheet whose grid has `gridRows` rows: floor((n − first − 1) / rows) + 1, and at
// least 1.
int PagesOfSheet(const PagedSheetPlan& shape, int gridRows);

class PagedSheetLayout : public PageLayout {
 public:
  explicit PagedSheetLayout(PagedSheetPlan shape) : shape_(std::move(shape)) {}
  const PagedSheetPlan& Shape() const { return shape_; }

  // The dispatcher: PageCount, page 1 with its window, Label1 and the page buttons, then page 1.
  void Draw(frmdyyl& preview) const override;
  // The page worker: page CurrentPageNo of the window the preview holds.
  void DrawPage(frmdyyl& preview) const override;

 private:
  PagedSheetPlan shape_;
};

}  // namespace hyd

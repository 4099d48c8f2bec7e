#pragma once
// The page layout of an estimate table of several header rows over a fixed number of body rows a
// sheet, driven by its description: widths, row height, header cells with their spans, body
// alignment, the header's size on A4, the rows the grid-line choice clears, the error text. The
// body lines of the sheet are copied from the report grid as they stand. Tables 02 and 11 are
// this procedure with their own descriptions (ResourceTableLayouts.cpp).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reports/layouts/EstimatePage.h"
#include "reports/preview/PageLayout.h"

namespace hyd {

class ReportPageSource;

struct HeadedTableSpec {
  int orientation = print::kLandscape;
  int headerRows = 2;
  int rowsPerSheet = 32;   // report lines a sheet, as the table builder counts sheets
  int firstGridRow = 1;    // the report-grid row of the report's first line
  double rowHeight = 275;  // twips on A4, every row
  std::optional<double> headerRowHeight;  // twips on A4, the header rows; none: rowHeight
  std::vector<double> widths;  // twips on A4, one per table column
  std::vector<int> bodyAlign;  // one per table column; 0 keeps the control's default
  std::vector<HeaderCell> header;
  std::optional<double> headerSizeOnA4;  // none: the body size
  int centredRows = 14;                  // rows 1 to this are vertically centred
  int firstBorderlessRow = 3;            // "有表头和列网格线" clears the borders from here down
  std::string errorText;                 // followed by CR LF and "请稍后试试"
  // A grid wider than the table: the `spreadCols` table columns from `spreadFirstCol` show the
  // next grid columns in further tables of the sheet, one after another in its document, until
  // every grid column is shown; the table's last `trailingCols` columns always show the grid's
  // last ones. 0: the grid's columns in order, as far as the table has columns.
  int spreadFirstCol = 0, spreadCols = 0, trailingCols = 0;
  // Header texts that come from the report grid or the program, written after the body of
  // table `k` (from 0); `gridColumn` maps a table column of that table to its grid column (-1:
  // none).
  std::function<std::vector<HeaderCell>(const ReportPageSource&, const ReportPageOptions&, const grid::Grid&,
                                        const std::function<int(int)>& gridColumn)>
      headerTexts;
};

// The number of tables a sheet of `gridCols` grid columns takes, at least 1.
int TablesOfSheet(const HeadedTableSpec& shape, int gridCols);
// The grid column that table column `tableCol` (from 1) of table `k` shows; -1 for none.
int GridColumnOf(const HeadedTableSpec& shape, int tableCol, int k, int gridCols);

class HeadedTableLayout : public PageLayout {
 public:
  explicit HeadedTableLayout(HeadedTableSpec shape) : shape_(std::move(shape)) {}
  void Draw(frmdyyl& preview) const override;
  const HeadedTableSpec& Shape() const { return shape_; }

 private:
  HeadedTableSpec shape_;
};

}  // namespace hyd

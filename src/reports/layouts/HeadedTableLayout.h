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
#include "reports/window/ReportSheets.h"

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
  // A grid wider than the table prints its further columns in further tables, a sheet each
  // (ReportSheets.h); its table columns are the spread's TableCols.
  ColumnSpread spread;
  // Header texts that come from the report grid or the program, written after the body of
  // table `k` (from 0); `gridColumn` maps a table column of that table to its grid column (-1:
  // none).
  std::function<std::vector<HeaderCell>(const ReportPageSource&, const ReportPageOptions&, const grid::Grid&,
                                        const std::function<int(int)>& gridColumn)>
      headerTexts;
};

class HeadedTableLayout : public PageLayout {
 public:
  explicit HeadedTableLayout(HeadedTableSpec shape) : shape_(std::move(shape)) {}
  void Draw(frmdyyl& preview) const override;
  const HeadedTableSpec& Shape() const { return shape_; }

 private:
  HeadedTableSpec shape_;
};

}  // namespace hyd

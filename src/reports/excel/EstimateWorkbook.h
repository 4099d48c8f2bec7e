#pragma once
// The workbook layout of the estimate tables 01 to 11 and 13 (dexcel20): the report grid copied
// cell by cell into the first worksheet under the title and two head lines, laid out like the
// printed table. Every table is one row of data on this frame (EstimateWorkbookLayouts.cpp).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/excel/ExcelExport.h"

namespace hyd::excel {

// A header caption written after the copy into the top-left cell of `range`: the fixed text, a
// caption of the grid's row 0 (gridColumn >= 0), and the text of a fee rate with "%" after it.
struct HeaderCaption {
  enum Rate { kNoRate, kProfitRate, kTaxRate };
  std::string range;
  std::string text;
  int gridColumn = -1;
  Rate rate = kNoRate;
};

// A look over a header range: wrapped, centred across, centred down.
struct HeaderLook {
  std::string range;
  bool wrap = false;
  bool centreAcross = true;
  bool centreDown = true;
};

struct EstimateWorkbookLayout {
  int16_t reportNo = 0;
  int firstGridRow = 0;    // 1 leaves the grid's caption row out
  int rowOffset = 4;       // the worksheet row that takes grid row 0
  int droppedColumns = 0;  // last grid columns not copied
  std::vector<std::string> earlyMerges;    // merged before the copy
  std::vector<HeaderCaption> captions;     // written after the copy; the caption wins
  bool mergeCaptions = false;              // each caption's range is merged as it is written
  int numberedRow = 0;                     // a row of column numbers (" 1", " 2" …), 0 none
  int orientation = 1;                     // 1 portrait, 2 landscape
  std::string titleRows = "$1:$4";         // repeated on every printed page
  std::vector<double> widths;              // from column A, Excel's characters (0 hides)
  std::vector<std::pair<std::string, double>> rowHeights;  // rows and points
  int lastColumn = 1;                      // of the title range, in row 1 from A
  int titleFontTo = 1;                     // the title font covers row 1 from A to this column
  std::vector<HeaderLook> headerLooks;     // before the centred rows and columns
  std::vector<int> centredRows;            // whole rows centred both ways
  std::string centredColumns;              // whole columns centred both ways, by letter ("ACDEF")
  double bodyFontSize = 9;                 // from A2 to row R + bodyRowsBeyond of bodyFontTo
  int bodyRowsBeyond = 5;
  int bodyFontTo = 1;
  std::string labelCell, label;            // the row-3 label ("F3", "单位：元")
  bool headGroupA = true;                  // row 2 = head boxes 0 and 1 (group B: boxes 2 and 3)
  std::string textColumns;                 // item numbers, quota numbers, resource codes: text
};

// The layout of the report, or nullptr when it has none.
const EstimateWorkbookLayout* EstimateWorkbookLayoutOf(int16_t reportNo);
// Every layout, in report order.
const std::vector<EstimateWorkbookLayout>& EstimateWorkbookLayouts();

// Writes the report grid into `ws` by the layout, in the order the spreadsheet takes the
// settings (a later look wins over an earlier one on the same cells).
void WriteEstimateSheet(xlsx::Worksheet& ws, const grid::Grid& g, const ExportTexts& texts,
                        const EstimateWorkbookLayout& layout);

// The fee-rate text of a caption: a blank before a rate that is not negative, no "0" before the
// point (7 → " 7", 0.5 → " .5").
std::string RateText(double rate);

}  // namespace hyd::excel

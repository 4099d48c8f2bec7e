#pragma once
// The page layouts of the resource tables: the price lists 附17, 附21, 附23 and 附24, the
// machine-shift and mix analyses 附13, 附18 and 附19, the usage sheets of 附22 over several pages,
// and 附11's own five-row header.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/print/Document.h"
#include "reports/layouts/PagedSheetLayout.h"
#include "reports/preview/PageLayout.h"
#include "reports/preview/PageLayoutTable.h"

namespace grid {
class Grid;
}

namespace hyd {

// One sheet of a report grid cut into windows of grid rows by CurrentSheetNo: sheet s shows grid
// rows rowsPerSheet × (s − 1) + firstRow to rowsPerSheet × s + firstRow − 1 (sheet 1 from
// firstRowOfSheet1), grid row g in table row g − rowsPerSheet × (s − 1) + tableRowOffset.
struct ResourceSheetPlan {
  int orientation = print::kPortrait;
  bool clearFirst = false;  // clear the document before setting the orientation
  int cols = 1, rows = 1;
  int rowsPerSheet = 31, firstRow = 1, firstRowOfSheet1 = 1, tableRowOffset = 1;
  bool wholeGrid = false;  // every grid row from 1 into table row g + 1, whatever the sheet
  std::vector<double> widths;
  bool scaleWidths = false;
  std::vector<double> headerHeights;  // rows 1, 2, … of the head
  double bodyHeight = 400;
  bool scaleHeights = false;
  std::vector<std::pair<int, double>> rowHeights;  // single rows set after the others
  int headerRows = 1;
  bool boldHeader = true;   // Check21 makes the head bold
  bool headerSize9 = false;  // the head at size 9 always
  // The head cells; a grid's texts may fill them.
  std::function<std::vector<HeaderCell>(const grid::Grid&)> head;
  int centredRows = 0;  // row-level centring of rows 1 to this
  std::vector<int> bodyAlign;  // per column, 0 for none, from table row 2 on
  bool alignBeforeHead = true;
  std::vector<int> boldRows;
  // Said of each body row after its cells are copied: spans of its own.
  std::function<void(print::Document&, const grid::Grid&, int gridRow, int tableRow)> bodyRow;
  std::string error;  // the whole message, title 问题提示
};

class ResourceSheetLayout : public PageLayout {
 public:
  explicit ResourceSheetLayout(ResourceSheetPlan shape) : shape_(std::move(shape)) {}
  void Draw(frmdyyl& preview) const override;
  const ResourceSheetPlan& Shape() const { return shape_; }

 private:
  ResourceSheetPlan shape_;
};

// 附13 40, 附17 47, 附18 48, 附19 49, 附21 51, 附23 53, 附24 54.
ResourceSheetPlan ResourceSheetLayoutPlan(int report);
// 附22 over pages of 34 lines.
PagedSheetPlan ResourceUsageLayoutPlan();

// Registers every layout above (replacing earlier entries).
void RegisterResourceLayouts(PageLayoutTable& table);
// 附11: five header rows over the sheet's 32 report lines.
void RegisterCompositeRateLayout(PageLayoutTable& table);

}  // namespace hyd

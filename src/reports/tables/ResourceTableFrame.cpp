/*
 * Gives the resource tables a common starting grid, the remark texts for their last column and a
 * fallback name for unnamed machines, writing only to the grid it is handed.
 */
#include "reports/tables/ResourceTableFrame.h"

#include "platform/text/Str.h"
#include "quota/ResourceTables.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/frmdywj.h"

namespace hyd::tables {

// The row count is a starting size; the builders add or cut rows as they write.
void ShapeGrid(grid::Grid& g, int rows, int cols, int fixedRows, int fixedCols) {
  g.Clear();
  g.SetCols(cols);
  g.SetWordWrap(true);
  g.SetFontSize(9);
  g.SetRowHeightMin(300);
  g.SetRows(rows);
  g.SetFixedRows(fixedRows);
  g.SetFixedCols(fixedCols);
}

// Zero means not set. The combined case is tested first, since either single test would also
// accept it and drop the other half.
std::string MaterialRemark(const ResourceTables& res, long code) {
  const double extra = res.ExtraPriceDifference[code], limit = res.ResourceLimitPrice[code];
  if (extra != 0 && limit != 0) return "补差:" + Short(extra) + "/限价:" + Short(limit) + "元";
  if (extra != 0) return "补差:" + Short(extra) + "元";
  if (limit != 0) return "限价:" + Short(limit) + "元";
  return {};
}

std::string MachineRemark(const ResourceTables& res, long code) {
  // The road tax is stored by machine index, the difference below by the resource code itself.
  const double tax = res.MachineRoadTax[ResourceTables::MachineIndex(code)];
  const double difference = res.OverLimitDifference[code];
  if (tax != 0 && difference != 0) return "养税:" + Short(tax) + "/补差:" + Short(difference) + "元";
  if (tax != 0) return "养税:" + Short(tax) + "元";
  if (difference != 0) return "补差:" + Short(difference) + "元";
  return {};
}

void WriteMachineName(grid::Grid& g, int row, int col, const ResourceTables& res, long code) {
  const std::string& name = res.ResourceName[code];
  if (!text::Trim(name).empty()) {
    g.SetTextMatrix(row, col, name);
    return;
  }
  // Machine 2401 without a name becomes "补充机械2401".
  g.SetTextMatrix(row, col, "补充机械" + std::to_string(code));
  g.SetCell(grid::CellForeColor, row, col, row, col, kDarkBlue);
}

}  // namespace hyd::tables

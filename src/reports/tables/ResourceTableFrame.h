#pragma once
// What the resource tables share beyond the estimate tables' frame: the title pair, the caption
// rows of a two-row heading, and the remark texts of price differences and limit prices.
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"
#include "reports/tables/TableFrame.h"

namespace hyd {
class frmdywj;
class ResourceTables;
}  // namespace hyd

namespace hyd::tables {

inline constexpr int32_t kDarkBlue = 192 << 16;  // RGB(0, 0, 192), supplementary machines and mix heads

// The grid emptied and shaped: rows, columns, fixed rows and columns, font size 9, rows at least
// 300 twips, word wrap on (the merged caption and head cells wrap their texts).
void ShapeGrid(grid::Grid& g, int rows, int cols, int fixedRows, int fixedCols);

// The remark of a material: "补差:x/限价:y元", "补差:x元", "限价:y元" or empty.
std::string MaterialRemark(const ResourceTables& res, long code);
// The remark of a machine: "养税:x/补差:y元", "养税:x元", "补差:y元" or empty.
std::string MachineRemark(const ResourceTables& res, long code);

// A machine's name, "补充机械" and its code in dark blue when the name is blank.
void WriteMachineName(grid::Grid& g, int row, int col, const ResourceTables& res, long code);

}  // namespace hyd::tables

#pragma once
// The outline tree TreeView4 as the worksheet's second view: one node for every row without a
// quota number, keyed by the row's RowId and "_", nested by level under the root "建设项目".
// The worksheet stays the only copy of the rows; a node finds its row again by the key.
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"
#include "platform/ui/TreeView.h"

namespace hyd::worksheet {

inline constexpr std::string_view kOutlineRootKey = "jdjsxm";

// The row's RowId as trimmed text followed by "_".
std::string OutlineNodeKey(const grid::Grid& sheet, int row);
// Item number, one blank and name for a row with a level; the name alone otherwise.
std::string OutlineNodeText(const grid::Grid& sheet, int row);
// The RowId a key names (the root's reads 0).
long OutlineKeyRowId(std::string_view key);

// Rebuilds the nodes from the worksheet.
void BuildOutlineTree(ui::TreeView& tree, const grid::Grid& sheet);

// The first row (1 to Rows − 1) whose RowId the node's key names and whose texts the node still
// shows; -1 when there is none. A node left over from before a deletion, whose RowId a later row
// took, names no row.
int FindOutlineNodeRow(const grid::Grid& sheet, const ui::Node& node);

}  // namespace hyd::worksheet

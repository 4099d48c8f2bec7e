#pragma once
// The outline tree TreeView4 as the worksheet's second view: the root "建设项目", the standard
// rows and items as branches by level and the quota rows as leaves, each row's node keyed by its
// RowId and "_". The worksheet stays the only copy of the rows; a node finds its row again by the
// key. Each row's parent key is kept in a hidden last column of the grid, captioned "父节点".
#include <functional>
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"
#include "platform/ui/TreeView.h"

namespace hyd::worksheet {

inline constexpr std::string_view kOutlineRootKey = "jdjsxm";
inline constexpr std::string_view kOutlineRootText = "建设项目";
inline constexpr std::string_view kParentColumnCaption = "父节点";

// How the node texts read: as the switch builds them, or as 显示全部数据 rebuilds them (short, or
// with quantity, fee class and adjustment).
enum class OutlineTexts { kSwitch, kDataShort, kDataFull };

// Project kind and sub-kind: estimate (1), bill of quantities (3), free table (3 with 88).
struct OutlineProject {
  int projectKind = 1;
  int projectSubKind = 0;
  bool Bill() const { return projectKind == 3; }
  bool FreeTable() const { return projectKind == 3 && projectSubKind == 88; }
};

// The key of a row's node: its RowId read as a number in short decimal form (.5, 100), then "_".
// Raises type mismatch (13) when the RowId cell is empty or not a number: such a row gets no node.
std::string OutlineNodeKey(const grid::Grid& sheet, int row);
// The RowId a key names (the root's reads 0).
long OutlineKeyRowId(std::string_view key);
// The node's text as the switch writes it.
std::string OutlineNodeText(const grid::Grid& sheet, int row);

// The parent column: the grid's last column when its caption begins with "父节点", else -1.
int OutlineParentColumn(const grid::Grid& sheet);
// The parent column, added after the others the first time; hidden, captioned "父节点".
int EnsureOutlineParentColumn(grid::Grid& sheet);

// Writes each row's parent key into the parent column, rows 1 to Rows − 1 in order; `progress`
// hears each row before it is decided.
void WriteOutlineParents(grid::Grid& sheet, int parentColumn, const OutlineProject& project,
                         const std::function<void(int)>& progress = {});

// Empties the tree and adds the root and one node for every row, each under the node its parent
// cell names (the root when the cell is empty or there is no parent column). A parent not yet in
// the tree, a RowId that is no number or a key taken twice raises, leaving the nodes added so far.
void AddOutlineNodes(ui::TreeView& tree, const grid::Grid& sheet, int parentColumn, const OutlineProject& project,
                     OutlineTexts texts);

// The first row (1 to Rows − 1) whose RowId the node's key names, when the node still shows that
// row's texts; -1 when there is none. A node left over from before a deletion, whose RowId a later
// row took, names no row.
int FindOutlineNodeRow(const grid::Grid& sheet, const ui::Node& node);

}  // namespace hyd::worksheet

#pragma once
// What the node copy (项目节复制) and the block copy (行块复制) take from the worksheet, and
// where a paste puts the copied rows: pure decisions on the grid, the window does the rest.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/grid/Grid.h"
#include "worksheet/RowHistory.h"
#include "worksheet/RowInsertion.h"

namespace hyd::worksheet {

// The refusal message of a node copy on this row, empty when it may be copied.
std::string_view NodeCopyRefusal(const grid::Grid& sheet, int row, const RowInsertionRules& rules);
// The item row h with the rows that belong to it: the rows below that are no item themselves
// (quota rows, text rows), up to the next item of any level. A quota row goes alone.
std::vector<RowCells> CollectNode(const grid::Grid& sheet, int head, const RowInsertionRules& rules);

inline constexpr std::string_view kBlockCopyRefusal =
    "选定的行中有本程序预设的行，不能进行块复制；\r\n请重新选定。";
// The rows top..bottom, or nothing when one of them is a standard row (or has no RowId).
std::optional<std::vector<RowCells>> CollectBlock(const grid::Grid& sheet, int top, int bottom,
                                                  const RowInsertionRules& rules);

// The refusal message of a paste on this row, empty when it may receive one.
std::string_view PasteRefusal(const grid::Grid& sheet, int row, const RowInsertionRules& rules);
// The lines a paste writes: in a bill, a line of a standard row (RowId 1 to 7) gives its place to
// the line after it.
std::vector<RowCells> LinesToPaste(const std::vector<RowCells>& lines, const RowInsertionRules& rules);

}  // namespace hyd::worksheet

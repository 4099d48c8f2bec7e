#include "worksheet/OutlineTree.h"

#include <vector>

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace col = worksheet_columns;

std::string OutlineNodeKey(const grid::Grid& sheet, int row) { return CellTrimmed(sheet, row, col::RowId) + "_"; }

std::string OutlineNodeText(const grid::Grid& sheet, int row) {
  if (CellNumber(sheet, row, col::Level) >= 1)
    return CellTrimmed(sheet, row, col::ItemNumber) + " " + CellTrimmed(sheet, row, col::Name);
  return CellTrimmed(sheet, row, col::Name);
}

long OutlineKeyRowId(std::string_view key) { return vb::CLng(vb::Val(key)); }

void BuildOutlineTree(ui::TreeView& tree, const grid::Grid& sheet) {
  tree.Nodes().Clear();
  tree.Nodes().Add(std::string(kOutlineRootKey), "建设项目");
  // The open nodes by level: a row hangs under the last node of a lower level.
  std::vector<std::pair<double, std::string>> open;
  for (int row = 1; row < sheet.Rows(); ++row) {
    if (!sheet.TextMatrix(row, col::QuotaNumber).empty()) continue;
    const std::string key = OutlineNodeKey(sheet, row);
    if (tree.Nodes().Find(key) != nullptr) continue;
    const double level = CellNumber(sheet, row, col::Level);
    while (!open.empty() && (level < 1 || open.back().first >= level)) open.pop_back();
    const std::string parent = open.empty() ? std::string(kOutlineRootKey) : open.back().second;
    tree.Nodes().Add(parent, ui::kTvwChild, key, OutlineNodeText(sheet, row));
    if (level >= 1) open.emplace_back(level, key);
  }
}

int FindOutlineNodeRow(const grid::Grid& sheet, const ui::Node& node) {
  const long id = OutlineKeyRowId(node.Key());
  if (id == 0) return -1;
  for (int row = 1; row < sheet.Rows(); ++row) {
    if (CellNumber(sheet, row, col::RowId) != id) continue;
    const std::string& shown = node.Text();
    const std::string numbered = CellTrimmed(sheet, row, col::ItemNumber) + " " + CellTrimmed(sheet, row, col::Name);
    if (shown.starts_with(OutlineNodeText(sheet, row)) || shown.starts_with(text::Trim(numbered))) return row;
    return -1;
  }
  return -1;
}

}  // namespace hyd::worksheet

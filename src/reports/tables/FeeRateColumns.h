#pragma once
// The columns that table 04 and table 附11 share: the seven measures-fee components and their sum,
// the three indirect-fee components and their sum, the two sums shaded.
#include <array>
#include <string>
#include <string_view>

#include "reports/tables/TableFrame.h"

namespace hyd::tables {

inline constexpr std::array<std::string_view, 12> kFeeComponentHeaders{
    "施工环境保护费", "文明施工费", "冬雨季施工增加费", "夜间施工增加费", "小型临时设施费", "进退场费",
    "其它",           "Σ措施费合计", "规费",             "管理费",         "其它",           "Σ间接费合计"};

inline constexpr int kFirstFeeColumn = 2, kLastFeeColumn = 13;
inline constexpr int kMeasuresSumColumn = 9, kIndirectSumColumn = 13;
inline constexpr int32_t kSumShade = 0xC0FFC0;

// Columns 0 and 1 as given, then the twelve fee columns of 1000 twips, centred.
template <std::size_t N>
constexpr std::array<ColumnSpec, N> FeeRateColumns(ColumnSpec number, ColumnSpec name) {
  std::array<ColumnSpec, N> columns{};
  columns[0] = number;
  columns[1] = name;
  for (std::size_t c = 0; c < kFeeComponentHeaders.size(); ++c) columns[c + 2] = {kFeeComponentHeaders[c], 1000, kCentre};
  for (std::size_t c = kFeeComponentHeaders.size() + 2; c < N; ++c) columns[c] = {"", 0, kCentre};
  return columns;
}

// Shades the two sum columns of body rows 1 to the last.
void ShadeSums(grid::Grid& g);
// The same of body rows 1 to `rows` − 1 (those the grid has).
void ShadeSums(grid::Grid& g, int rows);
// The number pass of columns 2 to 13: unformatted, a value between 0 and 1 keeps its one "0"
// before the point; formatted, the cell through `pattern`; then a zero cell is emptied.
void FeeNumberPass(grid::Grid& g, bool formatted, std::string_view pattern);
// What that pass makes of one non-empty cell.
std::string FeeCellText(std::string_view cell, bool formatted, std::string_view pattern);

}  // namespace hyd::tables

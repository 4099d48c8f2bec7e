#pragma once
// Finding text in the worksheet's first seven columns (固定 to 数量), the cells trimmed, row by row
// and in each row from left to right, hidden rows included.
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"

namespace hyd::worksheet {

inline constexpr int kLastSearchedColumn = 6;

struct FoundCell {
  int row = -1;
  int col = -1;
  size_t at = 0;  // where the text begins in the trimmed cell
  bool Found() const { return row >= 0; }
};

// The first cell at or after (row, col) that contains `text`; columns past 6 continue on the next
// row from column 0.
FoundCell FindInSheet(const grid::Grid& sheet, std::string_view text, int row, int col);

// The trimmed cell with its first occurrence of `length` bytes at `at` replaced.
std::string ReplacedText(std::string_view trimmedCell, size_t at, size_t length, std::string_view replacement);

}  // namespace hyd::worksheet

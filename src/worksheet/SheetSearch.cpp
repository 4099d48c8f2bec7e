#include "worksheet/SheetSearch.h"

#include <algorithm>

#include "platform/text/Str.h"

namespace hyd::worksheet {

FoundCell FindInSheet(const grid::Grid& sheet, std::string_view text, int row, int col) {
  if (text.empty()) return {};
  const int lastCol = std::min(kLastSearchedColumn, sheet.Cols() - 1);
  for (int r = std::max(row, 1); r < sheet.Rows(); ++r) {
    for (int c = r == row ? std::max(col, 0) : 0; c <= lastCol; ++c) {
      const std::string cell = text::Trim(sheet.TextMatrix(r, c));
      const size_t at = cell.find(text);
      if (at != std::string::npos) return {r, c, at};
    }
  }
  return {};
}

std::string ReplacedText(std::string_view trimmedCell, size_t at, size_t length, std::string_view replacement) {
  std::string out(trimmedCell.substr(0, at));
  out += replacement;
  out += trimmedCell.substr(at + length);
  return out;
}

}  // namespace hyd::worksheet

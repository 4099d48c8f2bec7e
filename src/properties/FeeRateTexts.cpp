/*
 * Turns class-grid cells into stored text and back. On the way out, RateLine and NamedRateLine
 * read each cell with Val and join the results with commas; on the way in, SetRateCells turns the
 * fields into cell text again. FeeClassName and BareClassName are the matching pair for names.
 * Zero is an empty cell in the grid but "0" in a line, so field positions stay fixed.
 */
#include "properties/FeeRateTexts.h"

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"

namespace hyd::properties {

std::string RateText(double value) { return value == 0 ? std::string() : vb::CStr(value); }

std::string RateTextOf(std::string_view number) { return RateText(vb::Val(number)); }

std::string RateLine(const grid::Grid& grid, int r) {
  std::string line;
  for (int c = kFirstRateColumn; c <= kLastRateColumn; ++c) {
    if (c > kFirstRateColumn) line += ",";
    const std::string cell = text::Trim(grid.TextMatrix(r, c));
    // An empty field would still hold its place, but "0" keeps the line a plain list of numbers.
    line += cell.empty() ? "0" : vb::StrTrim(vb::Val(cell));
  }
  return line;
}

std::string NamedRateLine(const grid::Grid& grid, int r) {
  // The name is the line's first field: a separator in it would shift every rate after it, so the
  // file keeps it as a blank (the window refuses one being typed).
  std::string name = text::Trim(grid.TextMatrix(r, 1));
  // Each pass removes one separator and puts in a blank, so the search ends; the full-width comma
  // goes as a whole, all its bytes at once.
  for (std::string_view separator : {std::string_view(","), std::string_view("，")})
    for (std::size_t at; (at = name.find(separator)) != std::string::npos;) name.replace(at, separator.size(), " ");
  return name.empty() ? RateLine(grid, r) : name + "," + RateLine(grid, r);
}

std::string FeeClassName(int k, const std::string& cell) {
  const std::string number = std::to_string(k);
  if (k <= 9) return number + "  " + text::Trim(cell);
  if (k <= kStandardFeeClasses) return number + " " + text::Trim(cell);
  // For k = 15, "3类" gives "15] 3类", and BareClassName takes "3类" back from the fourth character.
  const double read = vb::Val(cell);
  if (read > 0) return number + "] " + cell;
  if (read < 0) return {};
  return number + " " + cell;
}

std::string BareClassName(const std::string& stored) {
  if (vb::Val(stored) != 0) return text::Trim(text::Mid(stored, 4));
  return text::Trim(stored);
}

void SetRateCells(grid::Grid& grid, int r, const std::vector<std::string>& numbers, std::size_t first) {
  for (int c = kFirstRateColumn; c <= kLastRateColumn; ++c) {
    // With first = 1, column 2 takes numbers[1], which skips a leading name field.
    const std::size_t i = first + static_cast<std::size_t>(c - kFirstRateColumn);
    grid.SetTextMatrix(r, c, i < numbers.size() ? RateTextOf(numbers[i]) : std::string());
  }
}

void RecomputeTotals(grid::Grid& grid) {
  for (int r = 1; r < grid.Rows(); ++r) {
    double measures = 0, indirect = 0;
    for (int c = 2; c <= 8; ++c) measures += vb::Val(grid.TextMatrix(r, c));
    for (int c = 10; c <= 12; ++c) indirect += vb::Val(grid.TextMatrix(r, c));
    grid.SetTextMatrix(r, kMeasuresTotalColumn, RateText(measures));
    grid.SetTextMatrix(r, kIndirectTotalColumn, RateText(indirect));
  }
}

}  // namespace hyd::properties

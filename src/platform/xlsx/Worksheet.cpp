/*
 * Keeps a sheet's values in a map ordered by row, then column, its merges as ranges that never
 * overlap, and its looks as a list of settings in call order. Setting a border only appends to
 * that list; a look is found by replaying the settings that apply, so the later call wins.
 * Arguments are checked before anything is stored, so a refused call leaves the sheet as it was.
 */
#include "platform/xlsx/Worksheet.h"

#include <algorithm>

#include "platform/vb/Error.h"

namespace xlsx {
namespace {

constexpr int kAutomationError = 1004;
// Cell-by-cell work on a range larger than this (a whole column's values) is refused.
constexpr long long kMaxCellsPerCall = 1'000'000;

void CheckSize(const Range& r) {
  // Widened before the product: 1,048,576 rows by 16,384 columns would overflow an int.
  if (static_cast<long long>(r.row2 - r.row1 + 1) * (r.col2 - r.col1 + 1) > kMaxCellsPerCall)
    throw vb::Error(kAutomationError);
}

}  // namespace

void Worksheet::SetValue(const Range& range, const std::string& text) {
  CheckSize(range);
  for (int r = range.row1; r <= range.row2; ++r)
    for (int c = range.col1; c <= range.col2; ++c) {
      // Exporters write row by row: a cell after the last one goes straight to the end.
      const auto key = std::make_pair(r, c);
      if (values_.empty() || values_.rbegin()->first < key) values_.emplace_hint(values_.end(), key, text);
      else values_[key] = text;
    }
}

std::string Worksheet::Value(int row, int col) const {
  auto it = values_.find({row, col});
  return it == values_.end() ? std::string() : it->second;
}

void Worksheet::Merge(const Range& range) {
  Range merged = range;
  bool grew = true;
  while (grew) {
    grew = false;
    for (auto it = merges_.begin(); it != merges_.end(); ++it)
      if (it->Overlaps(merged)) {
        merged = {std::min(merged.row1, it->row1), std::min(merged.col1, it->col1),
                  std::max(merged.row2, it->row2), std::max(merged.col2, it->col2)};
        // The erase ends this pass: the iterator is gone, and the larger box may meet a merge
        // already passed over. With A3:A4 and B1:B3 stored in that order, merging A1:B1 grows to
        // A1:B3, then meets A3:A4 and ends as A1:B4.
        merges_.erase(it);
        grew = true;
        break;
      }
  }
  // A lone cell is not stored, unless it lay in a merge, which then goes back whole.
  if (merged.row1 != merged.row2 || merged.col1 != merged.col2) merges_.push_back(merged);
}

void Worksheet::SetBorders(const Range& range, int lineStyle) {
  Style s;
  s.left = s.top = s.right = s.bottom = lineStyle;
  ops_.push_back({range, s, 0});
}

void Worksheet::SetEdgeBorder(const Range& range, int edge, int lineStyle) {
  // The edge codes run from 7 to 10 without a gap, so two bounds suffice.
  if (edge < kEdgeLeft || edge > kEdgeRight) throw vb::Error(kAutomationError);
  Style s;
  (edge == kEdgeLeft ? s.left : edge == kEdgeTop ? s.top : edge == kEdgeBottom ? s.bottom : s.right) = lineStyle;
  ops_.push_back({range, s, edge});
}

Style Worksheet::StyleAt(int row, int col) const {
  Style style;
  for (const StyleOp& op : ops_)
    if (Covers(op, row, col)) style.Apply(op.style);
  return style;
}

// Takes whole-row settings only, without edges or column-bounded ranges, so a cell's StyleAt can
// differ.
Style Worksheet::RowStyle(int row) const {
  Style style;
  for (const StyleOp& op : ops_)
    if (op.edge == 0 && op.range.WholeRows() && row >= op.range.row1 && row <= op.range.row2)
      style.Apply(op.style);
  return style;
}

Style Worksheet::ColumnStyle(int col) const {
  Style style;
  for (const StyleOp& op : ops_)
    if (op.edge == 0 && op.range.WholeColumns() && col >= op.range.col1 && col <= op.range.col2)
      style.Apply(op.style);
  return style;
}

void Worksheet::SetColumnWidth(const Range& range, double width) {
  if (width < 0 || width > 255) throw vb::Error(kAutomationError);
  for (int c = range.col1; c <= range.col2; ++c) widths_[c] = width;
}

void Worksheet::SetRowHeight(const Range& range, double height) {
  if (height < 0 || height > 409) throw vb::Error(kAutomationError);
  // Counted as one column, so the limit is on rows alone: 1,000,000 pass, one more is refused.
  CheckSize(Range::Cells(range.row1, 1, range.row2, 1));
  for (int r = range.row1; r <= range.row2; ++r) heights_[r] = height;
}

bool IsPlainNumber(const std::string& s) {
  size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  size_t digits = i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  if (i == digits) return false;
  // "0" and "0.5" pass, but "007" does not, as a number would lose its zeros.
  if (i - digits > 1 && s[digits] == '0') return false;  // leading zero
  if (i == s.size()) return true;
  if (s[i] != '.') return false;
  size_t frac = ++i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  // A point needs a digit after it: "5." fails, and so does "1.5e3" for what follows.
  return i > frac && i == s.size();
}

}  // namespace xlsx

#include "platform/print/Table.h"

#include <algorithm>

#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"

namespace print {
namespace {

double AsNumber(const CellValue& v) {
  if (auto d = std::get_if<double>(&v)) return *d;
  if (auto b = std::get_if<bool>(&v)) return *b ? -1 : 0;
  return vb::Val(std::get<std::string>(v));
}

std::string AsText(CellValue&& v) {
  if (auto d = std::get_if<double>(&v)) return vb::CStr(*d);
  if (auto b = std::get_if<bool>(&v)) return *b ? "True" : "False";
  return std::get<std::string>(std::move(v));
}

bool AsBool(const CellValue& v) { return AsNumber(v) != 0; }

}  // namespace

Cell Table::NewCell() const {
  Cell cell;
  cell.font = font_;
  return cell;
}

void Table::SetRows(int rows) {
  if (rows < 0) throw vb::Error(vb::kInvalidPropertyValue);
  rows_ = rows;
  cells_.resize(rows, std::vector<Cell>(cols_, NewCell()));
  rowHeights_.resize(rows);
}

void Table::SetCols(int cols) {
  if (cols < 0) throw vb::Error(vb::kInvalidPropertyValue);
  cols_ = cols;
  for (auto& row : cells_) row.resize(cols, NewCell());
  colWidths_.resize(cols);
}

void Table::OutOfRange() { throw vb::Error(vb::kSubscriptOutOfRange); }

void Table::Check(int row, int col) const {
  if (row < 1 || row > rows_ || col < 1 || col > cols_) OutOfRange();
}

CoverMap Table::Covered() const {
  // Row-major order: a cell that is itself covered spans nothing.
  CoverMap covered(rows_, cols_);
  for (int r = 1; r <= rows_; ++r)
    for (int c = 1; c <= cols_; ++c) {
      if (covered(r, c)) continue;
      const Cell& a = cells_[r - 1][c - 1];
      if (a.rowSpan == 1 && a.colSpan == 1) continue;
      for (int rr = r; rr <= std::min(rows_, r + a.rowSpan - 1); ++rr)
        for (int cc = c; cc <= std::min(cols_, c + a.colSpan - 1); ++cc)
          if (rr != r || cc != c) covered.Cover(rr, cc);
    }
  return covered;
}

void Table::Set(TableSetting setting, CellValue value, CellAddress at) {
  if (setting == TableSetting::kRows) return SetRows(vb::FixTo<int>(AsNumber(value)));
  if (setting == TableSetting::kCols) return SetCols(vb::FixTo<int>(AsNumber(value)));
  if (rows_ == 0 || cols_ == 0) throw vb::Error(vb::kSubscriptOutOfRange);
  // The block the address stands for.
  int r1 = at.row1 ? at.row1 : 1, r2 = at.row2 ? at.row2 : (at.row1 ? at.row1 : rows_);
  int c1 = at.col1 ? at.col1 : 1, c2 = at.col2 ? at.col2 : (at.col1 ? at.col1 : cols_);
  if (r1 > r2 || c1 > c2) throw vb::Error(vb::kSubscriptOutOfRange);
  Check(r1, c1);
  Check(r2, c2);
  if (setting == TableSetting::kColWidth) {
    for (int c = c1; c <= c2; ++c) colWidths_[c - 1] = AsNumber(value);
    return;
  }
  if (setting == TableSetting::kRowHeight) {
    for (int r = r1; r <= r2; ++r) rowHeights_[r - 1] = AsNumber(value);
    return;
  }
  // The value is read once for the whole block (the corners are checked above).
  const auto each = [&](auto&& set) {
    for (int r = r1; r <= r2; ++r)
      for (Cell* cell = &cells_[r - 1][c1 - 1], *last = &cells_[r - 1][c2 - 1]; cell <= last; ++cell) set(*cell, r);
  };
  switch (setting) {
    case TableSetting::kText: {
      std::string text = AsText(std::move(value));
      if (r1 == r2 && c1 == c2) cells_[r1 - 1][c1 - 1].text = std::move(text);
      else each([&](Cell& cell, int) { cell.text = text; });
      return;
    }
    case TableSetting::kFontName: {
      const std::string name = AsText(std::move(value));
      return each([&](Cell& cell, int) { cell.font.name = name; });
    }
    case TableSetting::kAlign:
    case TableSetting::kRowAlign: {
      const int align = vb::FixTo<int>(AsNumber(value));
      return each([&](Cell& cell, int) { cell.align = align; });
    }
    case TableSetting::kVAlign: {
      const int align = vb::FixTo<int>(AsNumber(value));
      return each([&](Cell& cell, int) { cell.valign = align; });
    }
    case TableSetting::kColSpan: {
      const int span = std::max(1, vb::FixTo<int>(AsNumber(value)));
      return each([&](Cell& cell, int) { cell.colSpan = span; });
    }
    case TableSetting::kRowSpan: {
      const int span = std::max(1, vb::FixTo<int>(AsNumber(value)));
      return each([&](Cell& cell, int) { cell.rowSpan = span; });
    }
    case TableSetting::kBackColor: {
      const int32_t colour = vb::FixTo<int32_t>(AsNumber(value));
      return each([&](Cell& cell, int) { cell.backColor = colour; });
    }
    case TableSetting::kFontSize: {
      const double size = AsNumber(value);
      return each([&](Cell& cell, int) { cell.font.size = size; });
    }
    case TableSetting::kFontBold: {
      const bool bold = AsBool(value);
      return each([&](Cell& cell, int) { cell.font.bold = bold; });
    }
    case TableSetting::kFontItalic: {
      const bool italic = AsBool(value);
      return each([&](Cell& cell, int) { cell.font.italic = italic; });
    }
    case TableSetting::kCellBorder: {
      const bool none = AsNumber(value) == 0;
      return each([&](Cell& cell, int) { cell.noBorder = none; });
    }
    case TableSetting::kRowNoRules: {
      const bool dropped = AsBool(value);
      return each([&](Cell& cell, int r) { cell.noRuleBelow = dropped && r < r2; });
    }
    default: break;
  }
}

CellValue Table::Get(TableSetting setting, CellAddress at) const {
  if (setting == TableSetting::kRows) return static_cast<double>(rows_);
  if (setting == TableSetting::kCols) return static_cast<double>(cols_);
  int r = at.row1 ? at.row1 : 1, c = at.col1 ? at.col1 : 1;
  const Cell& cell = At(r, c);
  switch (setting) {
    case TableSetting::kText: return cell.text;
    case TableSetting::kColWidth: return colWidths_[c - 1].value_or(0);
    case TableSetting::kRowHeight: return rowHeights_[r - 1].value_or(0);
    case TableSetting::kAlign:
    case TableSetting::kRowAlign: return static_cast<double>(cell.align);
    case TableSetting::kVAlign: return static_cast<double>(cell.valign);
    case TableSetting::kColSpan: return static_cast<double>(cell.colSpan);
    case TableSetting::kRowSpan: return static_cast<double>(cell.rowSpan);
    case TableSetting::kBackColor: return static_cast<double>(cell.backColor.value_or(0xFFFFFF));
    case TableSetting::kFontName: return cell.font.name;
    case TableSetting::kFontSize: return cell.font.size;
    case TableSetting::kFontBold: return cell.font.bold;
    case TableSetting::kFontItalic: return cell.font.italic;
    case TableSetting::kCellBorder: return cell.noBorder ? 0.0 : 1.0;
    default: return 0.0;
  }
}

}  // namespace print

#pragma once
// One table of a print document: a grid of cells with their look, addressed from 1 as the
// layouts address it. Counts come first; a setting before them, or beyond them, is error 9.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui/Control.h"

namespace print {

enum Align : int { kAlignLeft = 6, kAlignCenter = 7, kAlignRight = 8 };
enum VAlign : int { kVAlignTop = 6, kVAlignCenter = 7, kVAlignBottom = 8 };

// The settings of TableCell, as the layouts use them.
enum class TableSetting {
  kRows, kCols, kColWidth, kRowHeight, kText, kAlign, kVAlign, kRowAlign, kColSpan, kRowSpan,
  kBackColor, kFontName, kFontSize, kFontBold, kFontItalic, kCellBorder, kRowNoRules,
  kColumnSetting7,  // accepted, no visible effect
};

// A setting's value: a number, a text, or a yes/no.
using CellValue = std::variant<double, std::string, bool>;

// Which cells a setting covers; 0 leaves a bound out. (0,0) the whole table, (r,0) row r,
// (0,c) column c, (r,c) one cell, (r1,c1,r2,c2) a block.
struct CellAddress {
  int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
};

struct Cell {
  std::string text;
  int align = kAlignLeft;
  int valign = kVAlignTop;
  int colSpan = 1, rowSpan = 1;
  std::optional<int32_t> backColor;  // legacy colour value: red + green·256 + blue·65536
  ui::FontSpec font;
  bool noBorder = false;    // cell border 0
  bool noRuleBelow = false; // the horizontal rule under this cell is dropped (row rules removed)
};

// A table's cells under another cell's span, addressed from 1 as the table is; one flag a cell,
// in one block (a sheet of 5,000 rows has some 50,000 cells).
class CoverMap {
 public:
  CoverMap() = default;
  CoverMap(int rows, int cols) : cols_(cols), flags_(static_cast<std::size_t>(rows) * cols, 0) {}
  bool operator()(int row, int col) const { return flags_[Index(row, col)] != 0; }
  void Cover(int row, int col) { flags_[Index(row, col)] = 1; }

 private:
  std::size_t Index(int row, int col) const {
    return static_cast<std::size_t>(row - 1) * cols_ + static_cast<std::size_t>(col - 1);
  }
  int cols_ = 0;
  std::vector<unsigned char> flags_;
};

class Table {
 public:
  explicit Table(ui::FontSpec font) : font_(std::move(font)) {}

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  // Raising the counts keeps the cells filled so far.
  void SetRows(int rows);
  void SetCols(int cols);

  void Set(TableSetting setting, CellValue value, CellAddress at = {});
  CellValue Get(TableSetting setting, CellAddress at = {}) const;

  // From 1. Error 9 outside the table.
  const Cell& At(int row, int col) const {
    if (row < 1 || row > rows_ || col < 1 || col > cols_) OutOfRange();
    return cells_[row - 1][col - 1];
  }
  // Twips; nullopt = not set (the layout chooses). A row height of 0 hides the row.
  std::optional<double> ColWidth(int col) const { return colWidths_.at(col - 1); }
  std::optional<double> RowHeight(int row) const { return rowHeights_.at(row - 1); }
  // Which cells lie under another cell's span (they are then not drawn).
  CoverMap Covered() const;

 private:
  Cell NewCell() const;
  void Check(int row, int col) const;
  [[noreturn]] static void OutOfRange();

  ui::FontSpec font_;
  int rows_ = 0, cols_ = 0;
  std::vector<std::vector<Cell>> cells_;
  std::vector<std::optional<double>> colWidths_, rowHeights_;
};

}  // namespace print

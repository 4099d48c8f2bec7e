#pragma once
// One sheet of the workbook model: cell texts, merges, looks, sizes and page set-up, kept in
// program order until the workbook is saved. Rows and columns from 1.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/xlsx/Range.h"
#include "platform/xlsx/Style.h"

namespace xlsx {

struct PageSetup {
  int orientation = 1;  // 1 portrait, 2 landscape
  int paperSize = 9;
  // Points; nullopt keeps the spreadsheet's default.
  std::optional<double> topMargin, bottomMargin, leftMargin, rightMargin, headerMargin, footerMargin;
  std::string printTitleRows, printTitleColumns;  // "$1:$3", "$A:$C"; "" none
  std::string leftHeader, centerHeader, rightHeader;
  std::string leftFooter, centerFooter, rightFooter;  // codes such as "&10&D" kept as they are
  bool centerHorizontally = false;
  // Printed scaled so that the sheet's width fits this many pages across (0: printed at 100 %);
  // its length runs on over as many pages as it takes.
  int fitToWidth = 0;
};

// One look applied to a range; edge != 0 limits a border to that side of the range.
struct StyleOp {
  Range range;
  Style style;
  int edge = 0;
};

// Whether the setting reaches the cell: inside its range, and on its side for a border of one side.
inline bool Covers(const StyleOp& op, int row, int col) {
  if (!op.range.Contains(row, col)) return false;
  return op.edge == 0 || (op.edge == kEdgeLeft && col == op.range.col1) || (op.edge == kEdgeTop && row == op.range.row1) ||
         (op.edge == kEdgeBottom && row == op.range.row2) || (op.edge == kEdgeRight && col == op.range.col2);
}

class Worksheet {
 public:
  explicit Worksheet(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }

  // Every cell of the range gets the text (stored as text; see IsPlainNumber for how it is saved).
  void SetValue(const Range& range, const std::string& text);
  std::string Value(int row, int col) const;

  // A merge overlapping earlier ones becomes their bounding union; the cells keep their values.
  void Merge(const Range& range);
  const std::vector<Range>& Merges() const { return merges_; }

  void SetStyle(const Range& range, const Style& style) { ops_.push_back({range, style, 0}); }
  // Borders.LineStyle: every edge of every cell of the range.
  void SetBorders(const Range& range, int lineStyle);
  // Borders(edge).LineStyle: only that side of the range.
  void SetEdgeBorder(const Range& range, int edge, int lineStyle);
  // The look of one cell: every covering setting folded in order.
  Style StyleAt(int row, int col) const;
  // The look of a whole row or column: the whole-row (whole-column) settings covering it.
  Style RowStyle(int row) const;
  Style ColumnStyle(int col) const;

  // Characters (0 hides) and points, for every column or row of the range.
  void SetColumnWidth(const Range& range, double width);
  void SetRowHeight(const Range& range, double height);

  PageSetup pageSetup;

  const std::map<std::pair<int, int>, std::string>& Values() const { return values_; }
  const std::vector<StyleOp>& StyleOps() const { return ops_; }
  const std::map<int, double>& ColumnWidths() const { return widths_; }
  const std::map<int, double>& RowHeights() const { return heights_; }

 private:
  friend class Workbook;
  std::string name_;
  std::map<std::pair<int, int>, std::string> values_;
  std::vector<Range> merges_;
  std::vector<StyleOp> ops_;
  std::map<int, double> widths_, heights_;
};

// The cell is saved as a number only for a plain decimal: optional "-", digits without leading
// zeros (a lone "0" allowed), optional "." and digits. "1-2", "001", "1e5" stay text. Stricter
// than the entry rule (shared/NumberEntry.h): a cell becomes a number only where it shows the same.
bool IsPlainNumber(const std::string& text);

}  // namespace xlsx

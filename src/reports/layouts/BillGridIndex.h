#pragma once
// What every sheet drawn of one build of 附01's report grid reads: column 7 as numbers, the rows
// of each sheet, the chapter row of each and the widest item number in a font. Worked out once
// for a build (the grid's text version) rather than on every sheet: a long bill prints hundreds.
// The report window that owns the grid keeps it (ReportPageSource::billIndex).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/ui/Control.h"

namespace grid {
class Grid;
}
namespace ui {
class Host;
}

namespace hyd {

class ReportPageSource;

class BillGridIndex {
 public:
  // The index of the source's grid, made afresh when the grid was built again since.
  static const BillGridIndex& Of(ReportPageSource& source);

  explicit BillGridIndex(const grid::Grid& g);

  bool Indexes(const grid::Grid& g) const;
  double Page(int r) const { return r >= 1 && r < rows_ ? page_[r] : 0; }
  bool IsChapter(int r) const { return Page(r) >= 1000; }

  // The chapter row of sheet n: the row that opens it, or for a sheet that continues a chapter
  // the nearest chapter row above its first row; 0 (the caption row) when there is none.
  int ChapterRowOf(int n) const;
  // The rows of sheet n in grid order.
  const std::vector<int>& RowsOf(int n) const;

  // The widest item number (column 0) of the bill in `font`, measured once a font and host.
  double WidestNumber(ui::Host& host, const ui::FontSpec& font) const;

 private:
  int FirstRowOf(double v) const;

  struct Widest {
    const ui::Host* host;
    ui::FontSpec font;
    double width;
  };
  const grid::Grid* grid_;
  uint64_t version_;
  int rows_, cols_;
  std::vector<double> page_;
  std::vector<int> chapterAbove_;
  std::unordered_map<double, int> firstRowOf_;
  std::unordered_map<double, std::vector<int>> rowsOf_;
  mutable std::vector<Widest> widest_;
};

}  // namespace hyd

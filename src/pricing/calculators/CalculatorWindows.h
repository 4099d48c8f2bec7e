#pragma once
// What the unit-price windows of this folder share: how they take the program's grid colours,
// set up their columns and find the budget unit-price window that opened them.
#include <optional>
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"

namespace hyd {

class HydBudget;
class frmysdj;

namespace calculators {

// The three colours every grid of the program takes when its window loads.
void TakeGridColours(grid::Grid& g, const HydBudget& program);
// Captions of row 0, widths and alignments of the columns, in one go.
struct ColumnSpec {
  const char* caption;
  int width;
  int alignment;
};
template <std::size_t N>
void SetColumns(grid::Grid& g, const ColumnSpec (&columns)[N]) {
  g.SetCols(static_cast<int>(N));
  for (int c = 0; c < static_cast<int>(N); ++c) {
    g.SetTextMatrix(0, c, columns[c].caption);
    g.SetColWidth(c, columns[c].width);
    g.SetColAlignment(c, columns[c].alignment);
    g.SetFixedAlignment(c, grid::kAlignCenterCenter);
  }
}

// The library line of a code in a data file kept in ascending order; "" when the file lacks it.
// vb::Error when the file is missing.
std::string SortedLibraryLine(const HydBudget& program, std::string_view file, long code);
// The first line of a data file in any order that begins with the code; nullopt when none does.
// vb::Error when the file is missing.
std::optional<std::string> LibraryLine(const HydBudget& program, std::string_view file, long code);

// The budget unit-price window while it is open (the calculators are modal over it), or null.
frmysdj* OpenPriceWindow(HydBudget& program);

}  // namespace calculators
}  // namespace hyd

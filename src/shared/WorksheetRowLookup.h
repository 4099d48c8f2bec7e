#pragma once
// Finding a worksheet row by its RowId (column 9), as formulas and reports name rows.
#include <unordered_map>

#include "platform/grid/Grid.h"

namespace hyd {

// The first row from 1 down whose RowId cell, read as a number (vb::Val), equals rowId; 0 when no
// row does (row 0, the caption row, is never a match). The cells are read as they are at the
// call, so the answer is never stale; a RowId cell whose number overflows a double raises
// vb::Error 6.
int FindRowById(const grid::Grid& worksheet, double rowId);

// FindRowById for many identifiers at once: each RowId to the first row holding it, read once.
// A RowId cell whose number overflows a double is left out (no identifier can name it).
std::unordered_map<double, int> RowsById(const grid::Grid& worksheet);

}  // namespace hyd

#pragma once
// The texts of the fee-rate window's class grid: how a rate shows in a cell, how a class name is
// stored, and the comma-separated rate line that the project file, the standard schemes and the
// fee-rate files all share (twelve rates of columns 2 to 13, short text, "0" for an empty cell).
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/Grid.h"

namespace hyd::properties {

// The grid's first and last rate column and its two read-only totals.
inline constexpr int kFirstRateColumn = 2;
inline constexpr int kLastRateColumn = 13;
inline constexpr int kMeasuresTotalColumn = 9;
inline constexpr int kIndirectTotalColumn = 13;
// At most this many classes are in use; the record's slots end at 35.
inline constexpr int kMaxFeeClasses = 29;
// Classes 1 to 14 are the standard ones, which are never deleted.
inline constexpr int kStandardFeeClasses = 14;

// A rate as a cell shows it: empty for 0, else its decimal text (0.5, 12.25).
std::string RateText(double value);
// The rate text of a number text (a cell, a file field): what it reads as, shown as RateText.
std::string RateTextOf(std::string_view number);

// The twelve rates of class row r as one line: short text, "0" for an empty cell.
std::string RateLine(const grid::Grid& grid, int r);
// The trimmed name cell of row r followed by "," and its rate line; a blank name is left out,
// so such a line starts with its first rate.
std::string NamedRateLine(const grid::Grid& grid, int r);

// Class k's stored name built from the grid's name cell: classes 1 to 9 the number, two blanks
// and the trimmed name; 10 to 14 one blank; from 15 on one blank and the cell untrimmed, except
// that a name reading above 0 is stored as k, "] " and the name, and one reading below 0 is
// stored empty.
std::string FeeClassName(int k, const std::string& cell);
// The bare name of a stored class name: from the fourth character, trimmed, when the name
// reads as a number other than 0; else the whole name trimmed.
std::string BareClassName(const std::string& stored);

// Fills columns 2 to 13 of row r from number fields (from the first), each as rate text; fields
// beyond the list leave their cells empty.
void SetRateCells(grid::Grid& grid, int r, const std::vector<std::string>& numbers, std::size_t first = 0);

// The two totals of every class row: columns 2 to 8 into 9, 10 to 12 into 13, as rate text.
void RecomputeTotals(grid::Grid& grid);

}  // namespace hyd::properties

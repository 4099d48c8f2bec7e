#pragma once
// Amounts too large to keep their cents: the calculation carries 15 significant digits, so a
// figure of 10,000,000,000,000 or more (14 digits before the point) has lost them. F5 names every
// row whose amount or unit price is such a figure, and the reports of the run say so, as they say
// that rows were priced without part of their cost.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/RowNumbers.h"
#include "platform/grid/Grid.h"

namespace hyd::calc {

// The smallest magnitude whose cents a figure of 15 significant digits cannot hold.
inline constexpr double kFirstInexactAmount = 1e13;

struct InexactRow {
  int row = 0;
  std::string name;         // trimmed
  std::string quotaNumber;  // trimmed; empty on items and summary rows
};

// The worksheet rows, first to last, whose amount, unit price or estimate amount is beyond
// kFirstInexactAmount. With the run's row numbers (one a row), what they know of a row's cells
// decides without the cell's text: the amount's number, a unit price as written from its figure,
// an estimate amount emptied.
std::vector<InexactRow> RowsWithInexactAmounts(const grid::Grid& sheet, const std::vector<RowNumbers>* numbers = nullptr);

// "name  第r行" (with "  定额q" on a quota row).
std::string InexactRowText(const InexactRow& row);

// The report's section on them, and the message that ends the run; both empty without a row.
// `number` is the section's number in the calculation report ("四" or, after the fee classes
// without rates, "五").
std::string InexactRowsSection(const std::vector<InexactRow>& rows, std::string_view number);
std::string InexactRowsMessage(const std::vector<InexactRow>& rows);

}  // namespace hyd::calc

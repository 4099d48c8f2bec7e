#pragma once
// Other fees charged by a progressive rate table: bands of a cost base in 万元, each charged at
// its own rate on the part of the base that falls inside it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hyd::calc {

struct ProgressiveBand {
  double lower = 0, upper = 0, rate = 0;  // bounds in 万元, rate in percent
};

struct ProgressiveTable {
  std::string base;  // the base named in the table head
  std::vector<ProgressiveBand> bands;
};

// Column 22 of an other-fee row: the base, then lower, upper and rate per band, at most 50
// fields; a band of three zeros is an empty grid row and ends nothing, it just charges nothing.
ProgressiveTable ReadProgressiveTable(std::string_view text);

// The fee on baseYuan: every band charges rate % of the yuan between its bounds that the base
// reaches (lower included, upper excluded).
double ProgressiveAmount(const ProgressiveTable& table, double baseYuan);

// The project total a base name stands for, from the part totals 1 to 4 of an estimate; none for
// a base of the user's own naming.
std::optional<double> ProgressiveBaseTotal(std::string_view base, const double partTotals[5]);

}  // namespace hyd::calc

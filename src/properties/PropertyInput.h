#pragma once
// The checks of what a person types as a rate or a coefficient: the message that refuses it, or
// "" when it may be taken. An empty entry is allowed (it reads 0, and the windows treat it so).
#include <string>
#include <string_view>

namespace hyd::properties {

// A percentage: a plain number (no thousands commas) from 0 to 100.
std::string PercentageProblem(std::string_view typed, std::string_view name);
// A coefficient: a plain number, not negative.
std::string CoefficientProblem(std::string_view typed, std::string_view name);

// A cell of the fee-rate table: a class name (column 1) that the fee-rate files keep as one field
// (no "," or "，", no control character), or a rate (a plain number). `row` and `heading` name it.
std::string RateCellProblem(std::string_view typed, int column, int row, std::string_view heading);

}  // namespace hyd::properties

#pragma once
// The QuantityFormula of a worksheet row: expression + ": " + decimals ("3位", "2位", "任意").
#include <string>
#include <string_view>

namespace grid {
class Grid;
}

namespace hyd::worksheet {

struct QuantityFormulaParts {
  std::string expression;  // before the first ":"
  std::string decimals;    // trimmed, after it
};
QuantityFormulaParts SplitQuantityFormula(std::string_view formula);

// The typed formula's full-width brackets, signs, × and ÷ as ASCII, "|" as a blank.
std::string ConvertFormulaCharacters(std::string_view typed);

// The decimals a new formula gets by the row's unit: "3位" for 吨, t and T, else "2位".
std::string DefaultDecimals(std::string_view unitTrimmed);

// The value rounded as the decimals say: Int(f × x + 0.50000001) / f with f = 10^n (n 0 to 4,
// 100000 from 5 on); "任意" keeps x. Decimals that are no whole number from 0 to 5 are read as
// their leading number rounded down, negative as 0.
double RoundQuantity(double x, std::string_view decimals);

// A value between 0 and 1 keeps its "0" before the point.
std::string QuantityText(double value);

// True when a formula for the quantity of worksheet row `row` would name that quantity itself:
// directly ([202,6] on the row whose RowId is 202) or through the quantity formulas of the rows it
// names (202 → 203 → 202). Such a formula has no value: each refresh would change it again.
bool QuantityFormulaCycles(const grid::Grid& sheet, int row, std::string_view expression);

// What the worksheet and the calculator say when they refuse such a formula.
inline constexpr std::string_view kQuantityFormulaCycle = "计算式引用了本行的工程量（直接或经其他行的计算式），不能计算。";

}  // namespace hyd::worksheet

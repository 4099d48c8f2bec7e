#include "worksheet/QuantityFormula.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include <utility>

#include "platform/grid/Grid.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "shared/CellReferences.h"
#include "shared/WorksheetColumns.h"
#include "shared/WorksheetRowLookup.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"

namespace hyd::worksheet {

QuantityFormulaParts SplitQuantityFormula(std::string_view formula) {
  const std::size_t colon = formula.find(':');
  if (colon == std::string_view::npos) return {std::string(formula), {}};
  return {std::string(formula.substr(0, colon)), text::Trim(formula.substr(colon + 1))};
}

std::string ConvertFormulaCharacters(std::string_view typed) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kConversions{{
      {"（", "("}, {"）", ")"}, {"＋", "+"}, {"－", "-"}, {"×", "*"}, {"÷", "/"}, {"|", " "}}};
  std::string out;
  out.reserve(typed.size());
  for (std::size_t i = 0; i < typed.size();) {
    bool converted = false;
    for (const auto& [from, to] : kConversions) {
      if (typed.substr(i, from.size()) == from) {
        out += to;
        i += from.size();
        converted = true;
        break;
      }
    }
    if (!converted) out += typed[i++];
  }
  return out;
}

std::string DefaultDecimals(std::string_view unit) {
  return unit == "吨" || unit == "t" || unit == "T" ? "3位" : "2位";
}

double RoundQuantity(double x, std::string_view decimals) {
  if (text::Trim(decimals) == "任意") return x;
  const double n = vb::Int(vb::Val(decimals));
  double factor = 1;
  if (n >= 5) factor = 100000;
  else
    for (int i = 0; i < n; ++i) factor *= 10;
  return vb::Int(factor * x + 0.50000001) / factor;
}

std::string QuantityText(double value) { return vb::CStr(value); }

bool QuantityFormulaCycles(const grid::Grid& sheet, int row, std::string_view expression) {
  namespace col = worksheet_columns;
  if (expression.find('[') == std::string_view::npos) return false;
  // The row's identifier as a reference reads one; an identifier no reference can hold is named by
  // none.
  int own = -1;
  try {
    own = ReadCellReference("[" + sheet.TextMatrix(row, col::RowId) + ",0]").row;
  } catch (const vb::Error&) {
  }
  // Read once for the whole walk: a chain of n formulas is followed in n look-ups, not n scans.
  std::optional<std::unordered_map<double, int>> rowsById;
  std::unordered_set<int> seen;
  std::vector<std::string> pending{std::string(expression)};
  while (!pending.empty()) {
    const std::string formula = std::move(pending.back());
    pending.pop_back();
    for (const std::string& entry : ScanBracketTexts(formula, kResolverListLimit).entries) {
      CellReferenceParts parts;
      int found = 0;
      try {
        parts = ReadCellReference(entry);
        if (parts.row == 0 || parts.col != col::Quantity) continue;
        if (parts.row == own) return true;
        // The row a reference finds: the first one holding its identifier.
      } catch (const vb::Error&) {
        continue;  // no row can have such a number
      }
      if (!rowsById) rowsById = RowsById(sheet);
      if (const auto it = rowsById->find(parts.row); it != rowsById->end()) found = it->second;
      if (found == 0 || !seen.insert(found).second) continue;
      const std::string next = sheet.TextMatrix(found, col::QuantityFormula);
      if (next.find('[') != std::string::npos) pending.push_back(SplitQuantityFormula(next).expression);
    }
  }
  return false;
}

}  // namespace hyd::worksheet

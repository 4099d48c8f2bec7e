#include <string>

#include "calc/CalcCells.h"
#include "calc/CalculationRun.h"
#include "shared/CostBaseTokens.h"
#include "shared/Evaluator.h"
#include "shared/NumberFormatting.h"
#include "shared/WorksheetColumns.h"

namespace hyd::calc {

namespace col = worksheet_columns;

double RunContext::Value(int r, int c) const { return vb::Val(sheet.TextMatrix(r, c)); }
bool RunContext::Blank(int r, int c) const { return IsBlankText(sheet.TextMatrix(r, c)); }
std::string RunContext::Trimmed(int r, int c) const { return std::string(TrimmedView(sheet.TextMatrix(r, c))); }

void RunContext::Set(int r, int c, std::string_view text) {
  if (sheet.TextMatrix(r, c) != text) sheet.SetTextMatrix(r, c, text);
}
void RunContext::SetNumber(int r, int c, double x) { Set(r, c, NumberText(x)); }

double RunContext::Level(int r) const { return Value(r, col::Level); }

int32_t RunContext::Id(int r) const {
  const double v = Value(r, col::RowId);
  if (!(v > -2147483648.5 && v < 2147483647.5)) throw IncompleteRun{"标识号超出范围"};
  return WholeNumber(v);
}

bool RunContext::IsDJ(int r) const { return TrimmedView(sheet.TextMatrix(r, col::RowKind)) == "DJ"; }
double RunContext::KindValue(int r) const { return Value(r, col::RowKind); }

bool RunContext::EvaluateCostFormula(int r, std::string_view formula, double& value) {
  ModPubVar& p = pub;
  p.TextRecordBuffer.LineBuffer = std::string(formula);
  p.ProjectState.FormulaContextRow = r;
  FormulaContext ctx{sheet, p.TextRecordBuffer, p.ProjectState, p.ProjectCostTotals, p.RowCostResult,
                     p.RowRateVector, p.ResourceTables.ResourceBudgetPrice[1], p.DisplaySettings.FeeAmountDecimals,
                     formulaMessage};
  ResolveCostBaseTokens(ctx);
  formulas.evaluator.Evaluate(p.TextRecordBuffer.LineBuffer, false);
  value = vb::Val(formulas.evaluatorResultText);
  if (formulas.evaluator.Error() != 0) {
    AddProblem(r, "公式出错");
    return false;
  }
  return true;
}

void RunContext::AddProblem(int r, std::string_view reason) {
  ProblemRows.push_back(Trimmed(r, col::Name) + "  第" + std::to_string(r) + "行（" + std::string(reason) + "）");
}

DecimalsSettings RunContext::Decimals() const {
  return {pub.DisplaySettings.UnitPriceDecimals, pub.DisplaySettings.FeeAmountDecimals};
}
std::string RunContext::FeeAmountText(double x) const { return FormatFeeAmount(NumberText(x), Decimals()); }
std::string RunContext::UnitPriceText(double x) const { return FormatUnitPrice(NumberText(x), Decimals()); }

}  // namespace hyd::calc

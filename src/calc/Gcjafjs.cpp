/*
 * Costs the single worksheet row named by ProjectState.CostRow, then stores its cost and rates in
 * ModPubVar and the rest of the outcome in CalculationState.
 */
#include <memory>

#include "calc/Calculation.h"
#include "calc/CalcProgram.h"
#include "calc/RowCosting.h"
#include "mainwindow/HydBudget.h"

namespace hyd::calc {

void Gcjafjs(HydBudget& program) {
  ModPubVar& pub = program.ModPubVar;
  frmzhuct& main = program.frmzhuct.Get();
  CalculationState& state = program.Module<CalculationState>();
  ProjectRecords& records = pub.ProjectRecords;
  const CustomFormulaServices formulas = FormulaServices(program);
  RowCostingInputs in{main.VSFlexGrid1, pub.ResourceTables, records.FeeRateSet, records.ProjectProperties,
                      records.PriceAdjustment, &formulas, CostingMessage(program), FormulaMessage(program)};
  // The row comes from shared state, not a parameter, so CostRow must be set before the call.
  const RowCostOutcome out = CostWorksheetRow(in, pub.ProjectState.CostRow);
  pub.RowCostResult = out.cost;
  pub.RowRateVector = out.rates;
  // A 0 keeps the code an earlier call left, whereas LastCostingFailed is overwritten each time.
  if (out.unreplacedMixCode != 0) state.UnreplacedMixCode = static_cast<int16_t>(out.unreplacedMixCode);
  if (out.zeroQuantityInstallTotal) state.ZeroQuantityInstallTotal = *out.zeroQuantityInstallTotal;
  state.LastCostingFailed = !out.priced;
}

}  // namespace hyd::calc

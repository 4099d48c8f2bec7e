/*
 * Hands the calculation the evaluator and message boxes of the running program. The evaluator is
 * kept in the worksheet window's state, so repeated requests and the formula services share one
 * instance.
 */
#include "calc/CalcProgram.h"

#include <memory>

#include "mainwindow/HydBudget.h"
#include "shared/Evaluator.h"
#include "worksheet/WorksheetWindowState.h"

namespace hyd::calc {

Evaluator& MainEvaluator(HydBudget& program) {
  worksheet::WorksheetWindowState& window = program.frmzhuct->Worksheet();
  if (!window.FormulaEvaluator) {
    ui::Host& host = program.GetHost();
    // The clock callback holds the host by reference and asks it for the time at each call, so the
    // host must outlive the evaluator.
    window.FormulaEvaluator = std::make_unique<Evaluator>(program.ModPubVar.EvaluatorResultText,
                                                          [&host] { return host.Now(); }, window.Random);
  }
  return *window.FormulaEvaluator;
}

CustomFormulaServices FormulaServices(HydBudget& program) {
  ModPubVar& pub = program.ModPubVar;
  // Filled by position: the order here must follow the members of CustomFormulaServices.
  return {MainEvaluator(program), pub.EvaluatorResultText, pub.TextRecordBuffer, pub.ProjectState,
          pub.ProjectCostTotals, pub.DisplaySettings.FeeAmountDecimals};
}

std::function<void(std::string_view)> CostingMessage(HydBudget& program) {
  // Captures the program by reference, so the callback must not outlive it.
  return [&program](std::string_view prompt) {
    program.GetHost().MsgBox(prompt, ui::kOkOnly, ui::kInformation, "问题提示");
  };
}

std::function<void(std::string_view, std::string_view)> FormulaMessage(HydBudget& program) {
  return [&program](std::string_view prompt, std::string_view title) {
    program.GetHost().MsgBox(prompt, ui::kOkOnly, ui::kInformation, title);
  };
}

}  // namespace hyd::calc

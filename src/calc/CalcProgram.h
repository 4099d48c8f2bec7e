#pragma once
// What the calculation takes from the running program: the main window's evaluator and the
// message boxes of the costing and the formula resolvers.
#include <functional>
#include <string_view>

#include "calc/RowCosting.h"

namespace hyd {
class HydBudget;
class Evaluator;
}  // namespace hyd

namespace hyd::calc {

// The main window's one evaluator, created at its first use.
Evaluator& MainEvaluator(HydBudget& program);
CustomFormulaServices FormulaServices(HydBudget& program);
// Information icon, title "问题提示", OK.
std::function<void(std::string_view)> CostingMessage(HydBudget& program);
// Information icon, the title given.
std::function<void(std::string_view, std::string_view)> FormulaMessage(HydBudget& program);

}  // namespace hyd::calc

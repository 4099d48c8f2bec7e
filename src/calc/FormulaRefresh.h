#pragma once
// Refresh of the quantity formulas that name other rows' cells: every formula holding a cell
// reference is worked out again and its result, rounded to the formula's decimals, written into
// Quantity.
#include <cstdint>

#include "shared/CellReferences.h"

namespace hyd {
class Evaluator;
class HydBudget;
}  // namespace hyd

namespace hyd::calc {

// RGB(255, 217, 217): the Quantity of a formula that names a missing row or cannot be worked out.
inline constexpr int32_t kFormulaProblemColor = 0xD9D9FF;

// Walks the worksheet from row 1 and repeats the walk until no quantity changes any more (at most
// once per formula row), so that chains of references settle whichever way they point. A formula
// the evaluator cannot read keeps the quantity it had and gets the problem colour. Sets
// ProjectModified when a quantity changed or a formula failed. Raises what the grid raises.
void RefreshQuantityFormulas(FormulaContext& ctx, Evaluator& evaluator, std::string& evaluatorResultText);

// frmzhuct.Subsxjss on the running program; failures end it with "在刷新计算式时出错，请再试试。".
void Subsxjss(HydBudget& program);
// The menu command 刷新计算式: the refresh framed by "正在刷新" and "完成刷新" in panel 2.
void Menusxjss(HydBudget& program);

}  // namespace hyd::calc

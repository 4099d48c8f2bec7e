// The price grid of 预算价 and the unit estimate sheet of 估价表: names, units and prices typed
// there are the project's own at once (also after 取消); 调整后单价 is this row's alone.
#include <exception>

#include "adjustment/frmdetz.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "quota/ResourceKinds.h"
#include "quotapanels/QuotaPanelHandlers.h"

namespace hyd {

namespace {

using adjustment::CodeAt;

bool Priceable(long code) { return code >= 1 && code <= 5999 && code != quota::kOtherMachinesCode; }
bool Machine(long code) { return quota::IsMachine(code) && code != quota::kOtherMachinesCode; }

// The current cell takes typing on a resource's line, except the code and, on a machine's line,
// the columns from lockedFrom to lockedTo.
void ApplyEditingRule(grid::Grid& g, int lockedFrom, int lockedTo) {
  g.SetEditable(grid::kEditNone);
  const int r = g.Row(), c = g.Col();
  if (r < 1 || c < 1) return;
  const long code = CodeAt(g, r);
  if (!Priceable(code) || (Machine(code) && c >= lockedFrom && c <= lockedTo)) return;
  g.SetEditable(grid::kEditKeyboardMouse);
}

// Name, unit and budget price of the estimate sheet's line, for the whole project. The line shows
// the price the cost is taken at (a material's limit price when its budget price is above it), so
// the budget price is taken only when the price itself was typed.
void StoreSheetLine(ModPubVar& shared, const grid::Grid& g, int r, int c) {
  const long k = CodeAt(g, r);
  if (!Priceable(k)) return;
  ResourceTables& tables = shared.ResourceTables;
  tables.ResourceName[k] = text::Trim(g.TextMatrix(r, 1));
  tables.ResourceUnit[k] = text::Trim(g.TextMatrix(r, 2));
  if (c == 3) tables.ResourceBudgetPrice[k] = vb::Val(g.TextMatrix(r, 3));
  const double limit = tables.ResourceLimitPrice[k], budget = tables.ResourceBudgetPrice[k];
  // A budget price back at or below the limit leaves no over-limit difference.
  if (limit > 0 && budget > limit) tables.OverLimitDifference[k] = budget - limit;
  else if (budget <= limit) tables.OverLimitDifference[k] = 0;
  shared.ProjectState.ProjectModified = 1;
}

}  // namespace

// The current cells' rules anew, for grids whose lines have changed under them.
void frmdetz::RefreshEditingRules() {
  Bg1yd();
  VSFlexGrid3_AfterRowColChange();
  VSFlexGrid4_AfterRowColChange();
  VSFlexGrid5_AfterRowColChange();
  VSFlexGrid7_AfterRowColChange();
}

// A machine's prices come from its shift composition.
void frmdetz::VSFlexGrid4_AfterRowColChange() {
  try {
    ApplyEditingRule(VSFlexGrid4, 3, 4);
  } catch (const std::exception&) {
  }
}

void frmdetz::VSFlexGrid4_AfterEdit(int r, int) {
  try {
    const long k = CodeAt(VSFlexGrid4, r);
    if (!Priceable(k)) return;
    quotapanels::SetResourceValues(program_.ModPubVar.ResourceTables, k, VSFlexGrid4, r, 1);
    program_.ModPubVar.ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
  }
}

// A machine's quantity and amount are the build-up's; typing a code would rename another
// resource with this line's name and price, so the code column takes no typing either.
void frmdetz::VSFlexGrid7_AfterRowColChange() {
  try {
    ApplyEditingRule(VSFlexGrid7, 4, VSFlexGrid7.Cols() - 1);
  } catch (const std::exception&) {
  }
}

// Shown by the next build-up: the sheet is not recomputed here.
void frmdetz::VSFlexGrid7_AfterEdit(int r, int c) {
  try {
    StoreSheetLine(program_.ModPubVar, VSFlexGrid7, r, c);
  } catch (const std::exception&) {
  }
}

}  // namespace hyd

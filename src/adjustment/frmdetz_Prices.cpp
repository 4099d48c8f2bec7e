// The price grid of 预算价 and the unit estimate sheet of 估价表: names, units and prices typed
// there are the project's own at once (also after 取消); 调整后单价 is this row's alone.
#include <exception>

#include "adjustment/frmdetz.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"

namespace hyd {

namespace {

long CodeAt(const grid::Grid& g, int r) { return static_cast<long>(vb::Val(g.TextMatrix(r, 0))); }

// 2499 is priced by its composition alone; codes above 5999 are no resources.
bool Priceable(long code) { return code >= 1 && code <= 5999 && code != 2499; }
bool Machine(long code) { return code >= 1000 && code <= 2498; }

void SetOverLimitDifference(ResourceTables& tables, long code) {
  const double limit = tables.ResourceLimitPrice[code], budget = tables.ResourceBudgetPrice[code];
  if (limit > 0 && budget > limit) tables.OverLimitDifference[code] = budget - limit;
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

// A machine's prices come from its shift composition; the code column is the row's key.
void frmdetz::VSFlexGrid4_AfterRowColChange() {
  try {
    VSFlexGrid4.SetEditable(grid::kEditNone);
    const int r = VSFlexGrid4.Row(), c = VSFlexGrid4.Col();
    if (r < 1 || c < 1) return;
    const long code = CodeAt(VSFlexGrid4, r);
    if (!Priceable(code) || (Machine(code) && (c == 3 || c == 4))) return;
    VSFlexGrid4.SetEditable(grid::kEditKeyboardMouse);
  } catch (const std::exception&) {
  }
}

void frmdetz::VSFlexGrid4_AfterEdit(int r, int) {
  try {
    const long k = CodeAt(VSFlexGrid4, r);
    if (!Priceable(k)) return;
    ResourceTables& tables = program_.ModPubVar.ResourceTables;
    tables.ResourceName[k] = text::Trim(VSFlexGrid4.TextMatrix(r, 1));
    tables.ResourceUnit[k] = text::Trim(VSFlexGrid4.TextMatrix(r, 2));
    tables.ResourceLimitPrice[k] = vb::Val(VSFlexGrid4.TextMatrix(r, 3));
    tables.ResourceBudgetPrice[k] = vb::Val(VSFlexGrid4.TextMatrix(r, 4));
    SetOverLimitDifference(tables, k);
    program_.ModPubVar.ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
  }
}

// A machine's quantity and amount are the build-up's; typing a code would rename another
// resource with this row's name and price, so the code column takes no typing either.
void frmdetz::VSFlexGrid7_AfterRowColChange() {
  try {
    VSFlexGrid7.SetEditable(grid::kEditNone);
    const int r = VSFlexGrid7.Row(), c = VSFlexGrid7.Col();
    if (r < 1 || c < 1) return;
    const long code = CodeAt(VSFlexGrid7, r);
    if (!Priceable(code) || (Machine(code) && c >= 4)) return;
    VSFlexGrid7.SetEditable(grid::kEditKeyboardMouse);
  } catch (const std::exception&) {
  }
}

// Shown by the next build-up: the sheet is not recomputed here.
void frmdetz::VSFlexGrid7_AfterEdit(int r, int) {
  try {
    const long k = CodeAt(VSFlexGrid7, r);
    if (!Priceable(k)) return;
    ResourceTables& tables = program_.ModPubVar.ResourceTables;
    tables.ResourceName[k] = text::Trim(VSFlexGrid7.TextMatrix(r, 1));
    tables.ResourceUnit[k] = text::Trim(VSFlexGrid7.TextMatrix(r, 2));
    tables.ResourceBudgetPrice[k] = vb::Val(VSFlexGrid7.TextMatrix(r, 3));
    SetOverLimitDifference(tables, k);
    program_.ModPubVar.ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
  }
}

}  // namespace hyd

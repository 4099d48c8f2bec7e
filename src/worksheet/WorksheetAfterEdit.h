#pragma once
// The after-edit of a worksheet cell: every column's steps in their fixed order, from the quota
// number lookup to the quantity formula, item levels, bill codes, "=" amounts and the clean-up.
// It works on the grid's current cell and never raises to its caller.
#include <functional>
#include <string>
#include <string_view>

#include "mainwindow/ModPubVar.h"
#include "platform/grid/Grid.h"
#include "quota/DataFolder.h"
#include "worksheet/WorksheetWindowState.h"

namespace ui {
class Host;
}

namespace hyd::worksheet {

struct AfterEditContext {
  grid::Grid& sheet;
  ModPubVar& pub;
  const DataFolder& data;
  ui::Host& host;
  WorksheetWindowState& window;
  bool quantityLinked = false;      // status panel 6 reads "相关"
  bool outlineForm = false;         // 表格形式转换 is checked
  bool formulaBoxVisible = false;   // Text5 is shown
  std::string statusHint2;          // status panel 2 as the last refresh left it
  std::function<void()> refreshFormulas;  // Subsxjss; may be empty
  std::function<void()> showQuotaPanels;  // the quota panels for the current row; may be empty
};

enum class AfterEditOutcome {
  kDone,       // ran to its end; the project is marked modified
  kIgnored,    // the quota drop-down is open on the cell: nothing happened
  kRefused,    // a quota number was refused on this row; column 4 emptied
  kFailed,     // a run-time failure ended it part way
};

AfterEditOutcome RunAfterEdit(AfterEditContext& ctx);

// Why a quantity entered as text (not a "=" formula) cannot be taken, or "" when it can. A quota
// row reads its quantity as a number and an item row keeps a text only while it reads as one, so
// any other text would silently become 0 or its leading digits; a number beyond what the
// calculation carries would spoil every total above the row. Typing and pasting share the rule.
// `priced`: the quantity multiplies a price (a quota row, every row of a bill or a free table).
std::string QuantityTextProblem(std::string_view typed, bool priced);

// Whether row r's quantity is priced by the number it holds: a quota row, or any row of a bill or
// a free table, whose amount is quantity × unit price ("120*3.5" would be priced as 120).
bool QuantityIsPriced(const grid::Grid& sheet, int r, int projectKind);

// A quantity or a price typed into a small grid that reads its cells as plain numbers and takes
// no formula (the other-fee list, the details of 单价×数量): the message that refuses it, naming
// the field, or "" when it may be taken. An empty cell may be taken.
std::string GridNumberProblem(std::string_view typed, std::string_view field);

// The fee-rate view: the three rate columns' measures and indirect rates shown, the amounts hidden
// until the next calculation.
void ShowFeeRateView(grid::Grid& sheet);

}  // namespace hyd::worksheet

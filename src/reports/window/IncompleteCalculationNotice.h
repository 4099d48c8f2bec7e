#pragma once
// A table printed, previewed or exported after a calculation that priced rows without part of
// their cost, or made figures too large to keep their cents, looks complete and exact on paper;
// the first such output says so once, then goes on.
namespace hyd {

class HydBudget;

// Shows the notice when the last completed calculation left it due, and clears it.
void NoticeIncompleteCalculation(HydBudget& program);

}  // namespace hyd

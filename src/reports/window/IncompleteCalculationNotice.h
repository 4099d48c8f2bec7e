#pragma once
// A table printed, previewed or exported after a calculation that priced rows without part of
// their cost looks complete on paper; the first such output says so once, then goes on.
namespace hyd {

class HydBudget;

// Shows the notice when the last completed calculation left it due, and clears it.
void NoticeIncompleteCalculation(HydBudget& program);

}  // namespace hyd

#pragma once
// The day-work names list (sjwjb\dhsjz\jrgmc.dpp) that the other-fee window offers on the bill's
// day-work rows: one resource a line, its code first.
#include <string>
#include <vector>

namespace hyd::otherfees {

// The lines whose code belongs to the row's category: below 200 labour (RowId 12), 200 to 300
// materials (13), above 300 machines (14); the bounds themselves belong to none.
std::vector<std::string> DayWorkNames(const std::vector<std::string>& lines, double rowId);

// What a chosen line puts into the list: its name, and on the materials row its unit.
struct DayWorkEntry {
  std::string name, unit;
};
DayWorkEntry DayWorkEntryOf(const std::string& line, double rowId);

}  // namespace hyd::otherfees

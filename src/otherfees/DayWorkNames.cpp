/*
 * Filters a day-work list by the number that starts each line, and splits a chosen line into the
 * texts the window needs.
 */
#include "otherfees/DayWorkNames.h"

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "shared/Splitters.h"

namespace hyd::otherfees {

namespace {

// A RowId other than 12, 13 or 14 takes no code. A line without a leading number reads as 0 and
// fits none.
bool DayWorkCodeFits(double code, double rowId) {
  if (rowId == 12) return code > 0 && code < 200;
  if (rowId == 13) return code > 200 && code < 300;
  if (rowId == 14) return code > 300;
  return false;
}

}  // namespace

std::vector<std::string> DayWorkNames(const std::vector<std::string>& lines, double rowId) {
  std::vector<std::string> names;
  for (const std::string& line : lines)
    if (DayWorkCodeFits(vb::Val(line), rowId)) names.push_back(line);
  return names;
}

DayWorkEntry DayWorkEntryOf(const std::string& line, double rowId) {
  const std::vector<std::string> f = SplitRecord(line, Splitter::ResourceRecord);
  return {text::Trim(FieldOf(f, 2)), rowId == 13 ? text::Trim(FieldOf(f, 3)) : std::string()};
}

}  // namespace hyd::otherfees

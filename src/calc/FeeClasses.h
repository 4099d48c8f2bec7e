#pragma once
// Automatic fee classes: each quota row gets the class its library, quota number and the
// project's category give, and the three rates of its class.
#include <optional>
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"

namespace hyd {
class HydBudget;
struct FeeRateSet;
struct ProjectState;
}  // namespace hyd

namespace hyd::calc {

enum class WorkType { kNone, kEarthRock, kConcrete, kFoundation, kInstallation };

// The first matching rule of the library tag (trimmed) and the quota number.
WorkType WorkTypeOf(std::string_view libraryTag, double quotaNumber);

// 1, 5 or 10 for 一类工程, 二类工程, 三类工程 (or an empty category); nothing for any other text.
std::optional<int> CategoryBase(std::string_view projectCategory);

// The class number the work type gives with the category base; -1 for kNone.
int FeeClassOf(WorkType type, int categoryBase);

struct FeeClassRun {
  bool onlyRowsWithoutClass = false;  // the answer Yes
  int categoryBase = 10;
};

// What stopped a run before it changed anything.
struct FeeClassProblem {
  int row = 0;
  std::string message;
};

// Writes the classes and rates of rows 1 to the last covered row (the last three rows of an
// estimate or a bill are never touched). Every taken row's class is checked before the first cell
// is written, so a class outside 0..35 changes nothing and is reported.
std::optional<FeeClassProblem> AssignFeeClasses(grid::Grid& sheet, const FeeRateSet& fees,
                                                const ProjectState& state, const FeeClassRun& run);

// frmzhuct.Subzdqf on the running program: the question, the run, ProjectModified.
void Subzdqf(HydBudget& program);

}  // namespace hyd::calc

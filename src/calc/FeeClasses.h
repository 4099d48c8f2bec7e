#pragma once
// Automatic fee classes: each quota row gets the class its library, quota number and the
// project's category give, and the three rates of its class.
#include <optional>
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"
#include "quota/FeeClassRules.h"

namespace hyd {
class HydBudget;
struct FeeRateSet;
struct ProjectState;
}  // namespace hyd

namespace hyd::calc {

using quota::CategoryBase;
using quota::FeeClassOf;
using quota::WorkType;
using quota::WorkTypeOf;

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

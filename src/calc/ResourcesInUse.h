#pragma once
// The collection of the resources a project uses: the marks in ResourceInUse, the compositions
// missing from quota rows taken from their libraries, the rate cells following the fee classes,
// and the derived budget prices of mixes and machines (road fee and vehicle tax included).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CollectedRows.h"
#include "calc/RowNumbers.h"
#include "mainwindow/ModPubVar.h"
#include "platform/grid/Grid.h"

namespace hyd {
class DataFolder;
}

namespace hyd::calc {

class ParsedCompositions;

// The resource codes the enterprise quota rows use, as a collection last found them.
struct EnterpriseRowCodes {
  bool known = false;
  std::vector<long> codes;  // ascending, each once
};

struct ResourceCollection {
  grid::Grid& sheet;
  ModPubVar& pub;
  const DataFolder& data;
  // Information icon, title "问题提示", OK.
  std::function<void(std::string_view prompt)> message;
  // The progress of the row scan: (row, last row); (0, 0) hides it.
  std::function<void(int row, int last)> progress;
  // The rows did not change since the last collection: their marks stand, and the scan writes
  // only their rates.
  bool keepMarks = false;
  // The run's compositions as read, shared with its costing; the scan reads its own without.
  ParsedCompositions* compositions = nullptr;
  // Kept from one collection to the next: while the rows stand as the last collection left them
  // (ProjectCalculated 1 as this one starts) their enterprise codes are taken from here, not from
  // a walk of every row; otherwise the walk fills it again. Each collection walks without it.
  EnterpriseRowCodes* enterpriseCodes = nullptr;
  // Kept from one collection to the next: what each row found, by its stamp. The scan takes it
  // for every row whose texts did not change since and reads only the others; it leaves what this
  // scan found (nothing where the scan failed or kept the marks). Each row is read without it.
  CollectedRows* collected = nullptr;
  // Where given, the rows' numbers as the scan read them, for the run's row cache; left empty
  // unless the scan read every row's texts at once.
  ScannedRowNumbers* rowNumbers = nullptr;
};

struct CollectionOutcome {
  bool completed = false;
  // Rows the collection could not serve: "name  第r行（reason）".
  std::vector<std::string> problemRows;
};

// Runs the collection; on success ProjectCalculated is 1. Never throws: a failure shows its
// message and leaves what was written before it.
CollectionOutcome CollectResourcesInUse(const ResourceCollection& in);

}  // namespace hyd::calc

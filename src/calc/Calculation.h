#pragma once
// The project calculation of the main window, as the rest of the program calls it.
//
//   program.ModPubVar.ProjectState.CostRow = row;
//   calc::Gcjafjs(program);                 // or program.Commands.Run("Gcjafjs")
//   const RowCostResult& cost = program.ModPubVar.RowCostResult;   // read at once
//
// Gcjafjs reads CostRow, the section multipliers LabourFactor/MaterialFactor/MachineFactor of
// ModPubVar.ProjectRecords.PriceAdjustment (set them from the row's item first; 1.0 when it has
// none), the FeeRateSet, the ProjectProperties and the ResourceTables; it writes RowCostResult,
// RowRateVector and the CalculationState below. It shows its own messages and always returns.
//
// Gcxmjs is F5 (工程计算): the resource check, the pricing of every quota row into
// ProjectCostTotals, the item roll-up, the summary rows of an estimate or a bill, the final
// formats and the calculation report in the information box. It reads and writes the main
// window's worksheet and the shared records; ProjectState.ProjectCalculated is set only by the
// collection of resources in use (Ysdjsx). A run that does not complete says "计算未完成" in the
// information box and the status bar and asks nothing. A run that completes with rows priced
// without part of their cost (or rows it could not compute as asked) ends with a message that
// says so (title "问题提示"), beside the status bar's "计算完成".
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/ResourcesInUse.h"
#include "calc/RowCostMemo.h"
#include "calc/RowNumbers.h"
#include "calc/UnpricedRows.h"

namespace hyd {

class HydBudget;

namespace calc {

// State of the main window shared by the calculation (one per program: program.Module<...>()).
struct CalculationState {
  explicit CalculationState(HydBudget&) {}
  // Set by the costing of the row last costed: 269 / 274 as the placeholder met, else left.
  int16_t UnreplacedMixCode = 0;
  // RowInstallTotal of the last zero-quantity row costed (0.000000001 units).
  double ZeroQuantityInstallTotal = 0;
  // True when the last Gcjafjs ended on its failure path.
  bool LastCostingFailed = false;
  // True when the last Gcxmjs ran to its end.
  bool LastRunComplete = false;
  // What the project was when that run ended: the worksheet's text version and the count of
  // changes to the project. While both still hold, the run's results are the project's.
  uint64_t LastRunSheetVersion = 0, LastRunChanges = 0;
  // The row costs of the last pricing pass, for the report tables.
  RowCostMemo RowCosts;
  // The row numbers as the last completed run left them, each row's stamp (grid::Grid::RowStamp)
  // and the worksheet's text version then: the next run takes a row's numbers instead of reading
  // the row again wherever a row still holds its stamp, and all of them while that version holds.
  std::vector<RowNumbers> KeptRowNumbers;
  std::vector<uint64_t> KeptRowStamps;
  uint64_t KeptRowNumbersVersion = 0;
  // Set by a command that changed only prices and rates since the last collection (总价调整):
  // the next collection keeps the marks of the resources in use, which only the rows decide,
  // instead of reading every composition again; it still rewrites the rows' rates and rebuilds
  // the derived prices. Cleared by every collection.
  bool OnlyPricesChanged = false;
  // The report's list of the rows priced without part of their cost, as the last run wrote it.
  UnpricedRowsSectionKept UnpricedSection;
  // The enterprise quota rows' codes as the last collection found them (ResourceCollection).
  EnterpriseRowCodes EnterpriseCodes;
  // What the last collection found in each row, by the rows' stamps, carried through the
  // calculations since (ResourceCollection::collected).
  CollectedRows Collected;
  // The last completed run's rows priced without part of their cost: how many, and the first ones
  // as "name  第r行  定额q" lines. The first printed, previewed or exported table after that run
  // says so once and clears `IncompleteNoticeDue`.
  std::size_t IncompleteRowCount = 0;
  std::vector<std::string> IncompleteRowLines;
  // The fee classes in use that had no rates in that run ("费率号N（名称）未设费率"): the tables'
  // 措施费 and 间接费 of their rows are 0, and the same notice names them.
  std::vector<std::string> UnsetFeeClassLines;
  bool IncompleteNoticeDue = false;
  // The same for the rows whose figures are beyond what keeps their cents ("name  第r行  定额q").
  std::size_t InexactRowCount = 0;
  std::vector<std::string> InexactRowLines;
  bool InexactNoticeDue = false;
};

// Whether the last calculation ran to its end and nothing changed since: its results stand.
bool ResultsCurrent(HydBudget& program);
// F5 unless the last calculation's results stand (the commands that only need them).
void GcxmjsUnlessCurrent(HydBudget& program);

// The row costing of row ProjectState.CostRow into RowCostResult and RowRateVector.
void Gcjafjs(HydBudget& program);

// The collection of resources in use: marks, derived mix and machine prices, ProjectCalculated 1.
void Ysdjsx(HydBudget& program);

// The project calculation (F5).
void Gcxmjs(HydBudget& program);

}  // namespace calc
}  // namespace hyd

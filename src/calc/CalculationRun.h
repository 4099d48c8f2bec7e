#pragma once
// The stages of one project calculation, in the order Gcxmjs runs them, on a context that holds
// the worksheet, the shared records and the figures one run keeps for its report.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/Calculation.h"
#include "calc/CollectedRows.h"
#include "calc/InexactAmounts.h"
#include "calc/RowCosting.h"
#include "calc/RowNumbers.h"
#include "calc/UnpricedRows.h"
#include "mainwindow/ModPubVar.h"
#include "platform/grid/Grid.h"
#include "shared/DecimalsSettings.h"
#include "shared/WorksheetColumns.h"

namespace hyd::calc {

// A stage found the worksheet in a state it cannot compute (an operand row outside the grid, a
// RowId beyond its range): the run ends as incomplete.
struct IncompleteRun {
  std::string reason;
};

struct RunContext {
  grid::Grid& sheet;
  ModPubVar& pub;
  CalculationState& state;
  const CustomFormulaServices& formulas;
  std::function<void(std::string_view prompt)> costingMessage;
  std::function<void(std::string_view prompt, std::string_view title)> formulaMessage;

  // Figures of the run, for the report.
  double LabourCostSum = 0, MaterialCostSum = 0, MachineCostSum = 0;
  double WorksheetBillTotal = 0, TenderPriceTotal = 0, ReportBillTotal = 0;
  // Rows the run could not compute as asked (an unpriced quota row, a formula that failed),
  // as report lines "name  第r行（reason）".
  std::vector<std::string> ProblemRows;
  // Quota rows priced without part or all of their cost, in worksheet order, one entry a row.
  std::vector<UnpricedRow> UnpricedRows;
  // The fee classes the quota rows use that have no rates, as "费率号N（名称）未设费率".
  std::vector<std::string> UnsetFeeClasses;
  // Rows whose amounts are beyond what keeps their cents, found when the figures are final.
  std::vector<InexactRow> InexactRows;
  // The run's compositions as read, shared by the collection and the costing.
  ParsedCompositions* compositions = nullptr;
  // What the collection found in each row, told of every cell the run writes (Set) that it reads
  // and of rows added or removed, so that it still holds for the rows as the run leaves them.
  CollectedRows* collected = nullptr;
  // The texts Set wrote: while they are all the worksheet's changes, no other writer is at work.
  uint64_t textsWritten = 0;

  // The numbers of the cells every stage reads again and again, kept beside the grid for the
  // run: Set keeps them current, LoadRowCache reads them all (at the start, and after a stage
  // added or removed rows), or takes them as the last completed run left them for every row whose
  // texts did not change since.
  using RowNumbers = calc::RowNumbers;
  std::vector<RowNumbers> cache;
  void LoadRowCache();
  // The rows' numbers as the run's collection read them, which LoadRowCache takes where it would
  // read every row.
  ScannedRowNumbers scanned;
  // The rows against the last completed run's stamps, walked once at the run's start for both
  // LoadRowCache and the collection (empty while no text changed since that run).
  RowsSince since;
  // After LoadRowCache took rows of the last completed run: the row of that run that each row
  // was (its texts unchanged: RowNumbers::unchanged), or stands in the place of (written since),
  // -1 for none (inserted). Empty when each row is the one of its own index, or nothing is known.
  std::vector<int32_t> rowsFrom;
  // The version of the last completed run whose rows LoadRowCache took (0 none), and this run's
  // once its passes are done.
  uint64_t rowsTakenFrom = 0, versionAfterPasses = 0;
  // Row r's numbers read from its cells.
  void ReadRow(int r, RowNumbers& n) const;
  // A cell a row's costing reads was written during the run, or a row added or removed: the
  // kept costings cannot be sealed for the next run.
  bool costedCellsWritten = false;

  int Rows() const { return sheet.Rows(); }
  int Kind() const { return pub.ProjectState.ProjectKind; }
  int SubKind() const { return pub.ProjectState.ProjectSubKind; }
  grid::TextRef Text(int r, int c) const { return sheet.TextMatrix(r, c); }
  // The cached numbers and marks are read here, the rest from the cells (ValueOfCell, BlankCell).
  double Value(int r, int c) const { return ValueOf(Readable(r), r, c); }
  // Value for a walk that holds row r's Readable(r) already.
  double ValueOf(const RowNumbers* n, int r, int c) const {
    if (n) {
      switch (c) {
        case worksheet_columns::Level: return n->level;
        case worksheet_columns::QuotaNumber: return n->quotaNumber;
        case worksheet_columns::Quantity: return n->quantity;
        case worksheet_columns::RowId: return n->rowId;
        case worksheet_columns::RowKind: return n->kind;
        case worksheet_columns::BuildInstallCost: return n->amount;
        case worksheet_columns::EstimateAmount:
          if (n->estimateAmountEmpty) return 0;
          break;
        default: break;
      }
    }
    return ValueOfCell(r, c);
  }
  double ValueOfCell(int r, int c) const;
  // Row r's numbers where they stand for its cells (Value reads them), else null: a walk over
  // every row reads a row's numbers at once through it.
  const RowNumbers* Readable(int r) const {
    if (static_cast<std::size_t>(r) >= cache.size()) return nullptr;
    const RowNumbers& n = cache[static_cast<std::size_t>(r)];
    return n.unreadable ? nullptr : &n;
  }
  // Inline as Value: every pass asks it of the cached columns row after row.
  bool Blank(int r, int c) const {
    if (r >= 0 && static_cast<std::size_t>(r) < cache.size()) {
      const RowNumbers& n = cache[static_cast<std::size_t>(r)];
      switch (c) {
        case worksheet_columns::Fixed: return n.fixedBlank;
        case worksheet_columns::Level: return n.levelBlank;
        case worksheet_columns::ItemNumber: return n.itemNumberBlank;
        case worksheet_columns::Name: return n.nameBlank;
        case worksheet_columns::QuotaNumber: return n.quotaBlank;
        default: break;
      }
    }
    return BlankCell(r, c);
  }
  bool BlankCell(int r, int c) const;
  std::string Trimmed(int r, int c) const;
  // Writes only when the text changes.
  void Set(int r, int c, std::string_view text);
  void SetNumber(int r, int c, double x);
  // The amount as FeeAmountText(x).
  void SetAmount(int r, double x);
  // True when the amount cell holds a text already in its format for `decimals` places.
  bool AmountFormatted(int r, int decimals) const {  // inline: the final pass asks it of every row
    if (r < 0 || static_cast<std::size_t>(r) >= cache.size()) return false;
    const RowNumbers& n = cache[static_cast<std::size_t>(r)];
    return n.amountFinal && n.amountDecimals == decimals;
  }
  // The unit price as FormatUnitPriceOf(price, decimals), empty for 0; nothing is done when the
  // cell holds what the same price gave.
  void SetUnitPrice(int r, double price, int decimals) {
    // Inline, the cell known to hold this price already (the final pass finds most so).
    if (static_cast<std::size_t>(r) < cache.size()) {
      RowNumbers& n = cache[static_cast<std::size_t>(r)];
      if (n.unitPriceKnown && n.unitPriceDecimals == decimals && std::memcmp(&n.unitPrice, &price, sizeof price) == 0) {
        n.unitPriceOwed = false;
        return;
      }
    }
    WriteUnitPrice(r, price, decimals);
  }
  void WriteUnitPrice(int r, double price, int decimals);
  // The unit prices the preparation left for the roll-up and it has not written, emptied (a run
  // that stops before the roll-up leaves no price of the last run behind).
  void ClearOwedUnitPrices();
  // A quota row's level 99 for the rest of the run, which the final pass empties again. The
  // stages read it from the row numbers, so with `deferred` it is written into the cell only when
  // a reader of the cells may come (FlushLevelMarks): a formula, a message, rows added or
  // removed, a run that stops. Set of the level replaces a mark not yet written as it would the
  // written one. Two writes a quota row less every run.
  void MarkQuotaLevel(int r, bool deferred) {  // inline: a call a quota row
    RowNumbers* n = r >= 0 && static_cast<std::size_t>(r) < cache.size() ? &cache[static_cast<std::size_t>(r)] : nullptr;
    // A row read from its cells (a number beyond a double) reads its level there too.
    if (!deferred || !n || n->unreadable) {
      Set(r, worksheet_columns::Level, "99");
      return;
    }
    // As Set's reading of "99" leaves the numbers.
    n->levelBlank = false;
    n->level = 99;
    if (!n->levelMarkOwed) {
      n->levelMarkOwed = true;
      levelMarksOwed.push_back(r);
    }
  }
  // Set(r, Level, "") of the final pass: a mark not yet written whose cell is empty already is
  // only taken back, as Set would (inline: a call a quota row).
  void ClearQuotaLevel(int r) {
    if (static_cast<std::size_t>(r) < cache.size()) {
      RowNumbers& n = cache[static_cast<std::size_t>(r)];
      if (n.levelMarkOwed && sheet.TextMatrix(r, worksheet_columns::Level).empty()) {
        n.levelMarkOwed = false;
        n.levelBlank = true;
        n.level = 0;
        return;
      }
    }
    Set(r, worksheet_columns::Level, "");
  }
  // The level marks not yet written, and the amounts owed (OweAmount), into their cells.
  void FlushLevelMarks();
  // Rows whose levelMarkOwed was set, in the order marked.
  std::vector<int32_t> levelMarksOwed;
  // An item's sum x, as SetNumber(r, BuildInstallCost, x) leaves it for the stages: its number at
  // once in the row numbers, its number text written only where a reader of the cells may come
  // (FlushLevelMarks, FlushOwedAmounts) or a stage writes over it, and else by the final pass in
  // its format straight away (FormatOwedAmount). Set of the amount replaces a text not yet written
  // as it would the written one. The same sum again (the second roll-up) changes nothing. Up to
  // three writes and two number texts an item less every run.
  void OweAmount(int r, double x);
  // Set(r, BuildInstallCost, "") of the preparation, owed in the same way with `owed` (no custom
  // formula that may read any cell prices the rows).
  void EmptyAmount(int r, bool owed);
  void FlushOwedAmounts();
  // The final pass's amount of row r where its sum is owed: what formatting its number text gives
  // (FormatAmountOf of the sum), left as it stands where the cell holds it, "" for 0. False, and
  // nothing done, where no sum is owed.
  bool FormatOwedAmount(int r, int decimals);
  // Rows whose amountTextOwed was set, in the order owed.
  std::vector<int32_t> amountsOwed;
  double Level(int r) const { return Value(r, worksheet_columns::Level); }
  // The RowId as a whole number (halves to even).
  // Inline as Value: the stages ask them of every row, some passes several times a row.
  int32_t Id(int r) const {
    if (static_cast<std::size_t>(r) < cache.size()) {
      const RowNumbers& n = cache[static_cast<std::size_t>(r)];
      if (!n.unreadable && n.idValid) return n.id;
    }
    return IdOfCell(r);
  }
  // Id where the row numbers do not hold it, or hold it beyond 32 bits (which raises).
  int32_t IdOfCell(int r) const;
  bool IsDJ(int r) const {  // trimmed RowKind is exactly "DJ"
    if (static_cast<std::size_t>(r) < cache.size()) return cache[static_cast<std::size_t>(r)].dj;
    return IsDJCell(r);
  }
  bool IsDJCell(int r) const;
  double KindValue(int r) const { return Value(r, worksheet_columns::RowKind); }
  // Formula evaluation shared by the "DJ" rows and the other-fee rows: the cost-base tokens and
  // cell references resolved for row r, then evaluated; nothing when the evaluator reported an
  // error (the row is listed among the problem rows).
  bool EvaluateCostFormula(int r, std::string_view formula, double& value);
  void AddProblem(int r, std::string_view reason);
  void AddUnpriced(int r, const SharedReason& reason);
  // Removes row r of the worksheet, the listed rows below it following it up.
  void RemoveRow(int r);
  // Inline: the cell writers ask it of every figure.
  DecimalsSettings Decimals() const {
    return {pub.DisplaySettings.UnitPriceDecimals, pub.DisplaySettings.FeeAmountDecimals};
  }
  std::string FeeAmountText(double x) const;
  // Cell (r, c) as FeeAmountText(x), left as it is when it holds that text.
  void SetFeeAmount(int r, int c, double x);
  std::string UnitPriceText(double x) const;
};

// Steps 2 to 6: the status texts, the preparation pass, the reset, the pricing of every quota row
// into ProjectCostTotals and the derived cost bases.
void RunPricingPass(RunContext& run);
// The item roll-up: the first pass (subtree sums, unit prices, priced items, part heads, "DJ"
// rows) and the second.
void RollUpItemsFirstPass(RunContext& run);
void RollUpItemsSecondPass(RunContext& run);
// A bill's insurance rows 8001 and 8002.
void PriceInsuranceRows(RunContext& run);
// A free table's amounts, widths and one empty last row.
void FinishFreeTable(RunContext& run);
// The estimate's standard rows and CostBase08, PartTotals, LandEnvironmentTotals.
void FillEstimateSummaryRows(RunContext& run);
// The bill's standard rows, then for every kind the final unit prices and formats, the bill item
// total and the column widths.
void FillBillSummaryRows(RunContext& run);
void FinalPass(RunContext& run);
// The amount of a provisional-sum list: the field two places after its first "合计" (0 when
// that lies beyond the list); found is false when the list has no "合计".
double ProvisionalSumAmount(std::string_view list, bool& found);
// Column 23 of an other-fee row, method 6: its formula.
bool OtherFeeFormula(const RunContext& run, int r, std::string& formula);
// The calculation report into CalculationReport, the information box and the status bar.
struct ReportOutput {
  std::string report;   // CalculationReport
  std::string shown;    // the information box (with the empty-row section)
};
ReportOutput ComposeCalculationReport(RunContext& run);

}  // namespace hyd::calc

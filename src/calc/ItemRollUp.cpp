// The item roll-up: items take the sums of the priced rows below them at any depth, rows get
// their unit prices, the part heads of an estimate their parts, and the unit price × quantity
// ("DJ") rows their prices and amounts.
#include <string>
#include <vector>

#include "calc/CalcCells.h"
#include "calc/CalculationRun.h"
#include "shared/NumberFormatting.h"
#include "shared/WorksheetColumns.h"

namespace hyd::calc {
namespace {

namespace col = worksheet_columns;

bool IsInsurance(const RunContext& run, int r) {
  const double k = run.KindValue(r);
  return k == 8001 || k == 8002;
}

// Apart from the quick way below, so that the loops that ask it of every row keep that inline.
[[gnu::noinline]] bool IsRollUpItemOfCells(const RunContext& run, int r) {
  if (run.IsDJ(r) || IsInsurance(run, r)) return false;
  const double level = run.Level(r);
  return level > 0 && level != 99;
}

// From the row's numbers at once where they hold its marks (asked of every row, twice a run).
inline bool IsRollUpItem(const RunContext& run, int r, const RunContext::RowNumbers* n) {
  if (n) return !n->dj && n->kind != 8001 && n->kind != 8002 && n->level > 0 && n->level != 99;
  return IsRollUpItemOfCells(run, r);
}
inline bool IsRollUpItem(const RunContext& run, int r) { return IsRollUpItem(run, r, run.Readable(r)); }

// In a bill of quantities every item is priced as its quantity × its unit price as the tables
// print it, so that an item has one amount on the worksheet, on paper and in the tender price;
// elsewhere only under the option 项目按单价算合价.
bool ByUnitPrice(const RunContext& run) {
  return run.pub.DisplaySettings.PriceItemsByUnitPrice != 0 || run.Kind() == 3;
}

// An item with quota rows right below it; the last row has none below.
bool IsLowestItem(const RunContext& run, int j) {
  return run.Level(j) != 99 && j + 1 < run.Rows() && run.Level(j + 1) == 99;
}

// Sums the rows of r's subtree up to row `last` that `qualifies` accepts, and writes the item's
// amounts. Nothing is written for an empty scan (r being the last row).
template <class Qualifies>
void SumSubtree(RunContext& run, int r, int last, Qualifies qualifies) {
  if (r >= last) return;
  const bool estimate = run.Kind() == 1;
  const double level = run.Level(r);
  double s15 = 0, s17 = 0;
  for (int j = r + 1; j <= last; ++j) {
    // The row's numbers at once where they stand for its cells.
    const RunContext::RowNumbers* n = run.Readable(j);
    const double lj = run.ValueOf(n, j, col::Level);
    if (lj > level && qualifies(j, n)) {
      s15 += run.ValueOf(n, j, col::BuildInstallCost);
      if (estimate) s17 += run.ValueOf(n, j, col::EstimateAmount);  // 0 where the preparation emptied it
    }
    if (lj <= level || run.ValueOf(n, j, col::RowId) < 50) break;
  }
  run.OweAmount(r, s15);
  if (estimate) run.SetNumber(r, col::EstimateAmount, s17);
}

void SubtreeSums(RunContext& run, int r, bool secondPass) {
  SumSubtree(run, r, run.Rows() - 1, [&run, secondPass](int j, const RunContext::RowNumbers* n) {
    if (n) return (secondPass ? !n->quotaBlank : n->quotaNumber >= 1) || n->dj || n->kind == 8001 || n->kind == 8002;
    const bool quota = secondPass ? !run.Blank(j, col::QuotaNumber) : run.Value(j, col::QuotaNumber) >= 1;
    return quota || run.IsDJ(j) || IsInsurance(run, j);
  });
}

// Upper items as the sum of the rounded unit price × quantity amounts of their lowest items. The
// scan reaches the last row, so an item or "DJ" row standing there is counted too.
void PricedItemRollUp(RunContext& run) {
  const int last = run.Rows() - 1;
  for (int r = 1; r < last; ++r) {
    if (!IsRollUpItem(run, r) || run.Level(r + 1) == 99) continue;
    SumSubtree(run, r, last, [&run](int j, const RunContext::RowNumbers*) {
      return run.IsDJ(j) || IsInsurance(run, j) || IsLowestItem(run, j);
    });
  }
}

void PartHeads(RunContext& run) {
  const int rows = run.Rows();
  for (int r = 1; r < rows; ++r) {
    const int32_t id = run.Id(r);
    if (id < 82 || id > 85) continue;
    double total = 0;
    for (int j = r + 1; j < rows; ++j) {
      // The row's numbers at once where they hold its identifier (the part's every row).
      if (const RunContext::RowNumbers* n = run.Readable(j); n && n->idValid) {
        if (n->rowId < 20 || n->id == id + 1) break;
        if (n->quotaNumber > 10000 || n->dj) total += n->amount;
        continue;
      }
      if (run.Value(j, col::RowId) < 20 || run.Id(j) == id + 1) break;
      if (run.Value(j, col::QuotaNumber) > 10000 || run.IsDJ(j)) total += run.Value(j, col::BuildInstallCost);
    }
    run.SetNumber(r, col::BuildInstallCost, total);
  }
}

// `djRows`: the "DJ" rows in worksheet order (no stage of the roll-up writes a row's kind).
void FormulaUnitPrices(RunContext& run, const std::vector<int>& djRows) {
  for (const int r : djRows) {
    if (run.Blank(r, col::QuotaCombination)) continue;
    double value = 0;
    run.EvaluateCostFormula(r, TrimmedView(run.Text(r, col::QuotaCombination)), value);
    if (value != 0) {
      if (run.Value(r, col::Quantity) == 0) run.Set(r, col::Quantity, "1");
      run.SetNumber(r, col::LibraryTag, value);
      run.Set(r, col::UnitPrice, FormatUnitPriceText(run.Text(r, col::LibraryTag), run.Decimals().UnitPriceDecimals));
    } else {
      run.Set(r, col::LibraryTag, "");
      run.Set(r, col::UnitPrice, "");
    }
  }
}

void UnitPriceRowAmounts(RunContext& run, const std::vector<int>& djRows) {
  const int rows = run.Rows();
  const bool estimate = run.Kind() == 1;
  for (const int r : djRows) {
    const double level = run.Level(r);
    bool compute;
    if (r > 1 && run.IsDJ(r - 1) && run.Level(r - 1) >= level) compute = true;
    else compute = r == rows - 1 || run.Level(r + 1) <= level;
    // A price from a formula is this run's: an amount left at the preparation pass's quantity ×
    // the last run's price would disagree with the unit price shown beside it.
    if (!run.Blank(r, col::QuotaCombination)) compute = true;
    if (compute) {
      run.SetNumber(r, col::BuildInstallCost, run.Value(r, col::Quantity) * run.Value(r, col::LibraryTag));
      run.Set(r, col::UnitPrice, run.Text(r, col::LibraryTag));
    }
    if (run.Kind() == 3) {
      // The bill prints the price to its decimals and the amount as quantity × that price.
      const grid::TextRef tag = run.Text(r, col::LibraryTag);
      const std::string price = NumberOf(tag) != 0 ? FormatUnitPriceText(tag, run.Decimals().UnitPriceDecimals) : std::string();
      run.Set(r, col::UnitPrice, price);
      const double amount = run.Value(r, col::Quantity) * NumberOf(price);
      run.Set(r, col::BuildInstallCost, amount != 0 ? run.FeeAmountText(amount) : std::string());
    }
    if (estimate) run.Set(r, col::EstimateAmount, run.Text(r, col::BuildInstallCost));
    for (int j = r + 1; j < rows; ++j) {
      const double lj = run.Level(j);
      if (lj > level) {
        run.Set(j, col::BuildInstallCost, "");
        run.Set(j, col::UnitPrice, "");
        run.Set(j, col::EstimateAmount, "");
      }
      if (run.Value(j, col::RowId) < 50 || lj <= level) break;
    }
  }
}

}  // namespace

void RollUpItemsFirstPass(RunContext& run) {
  const int rows = run.Rows();
  const bool byUnitPrice = ByUnitPrice(run);
  const int decimals = run.Decimals().UnitPriceDecimals;  // nothing in the walk changes them
  std::vector<int> djRows;
  for (int r = 1; r < rows; ++r) {
    const RunContext::RowNumbers* n = run.Readable(r);
    if (IsRollUpItem(run, r, n)) {
      SubtreeSums(run, r, false);
      n = run.Readable(r);  // as the item's sums left it
    }
    if (run.IsDJ(r)) djRows.push_back(r);
    // The unit price, then its format (or an empty cell for 0), written once. The row's numbers
    // at once, as the item's sums left them.
    const double quantity = n ? n->quantity : run.Value(r, col::Quantity);
    if (!(n ? n->kind == 8001 || n->kind == 8002 : IsInsurance(run, r)) && quantity != 0) {
      // The format of the price's number text, written straight from the number (a number that is
      // not 0 never has a text that reads as 0).
      const double price = (n ? n->amount : run.Value(r, col::BuildInstallCost)) / quantity;
      run.SetUnitPrice(r, price, decimals);
    } else {
      if (static_cast<std::size_t>(r) < run.cache.size() && run.cache[static_cast<std::size_t>(r)].unitPriceOwed)
        run.Set(r, col::UnitPrice, "");
      const grid::TextRef price = run.Text(r, col::UnitPrice);
      if (!price.empty()) run.Set(r, col::UnitPrice, NumberOf(price) != 0 ? FormatUnitPriceText(price, decimals) : std::string());
    }
    if (byUnitPrice && !run.IsDJ(r) && !IsInsurance(run, r) && run.Blank(r, col::QuotaNumber)) {
      const double amount = run.Value(r, col::UnitPrice) * run.Value(r, col::Quantity);
      if (amount != 0) run.Set(r, col::BuildInstallCost, run.FeeAmountText(amount));
    }
  }
  // Every row the preparation left to the loop above has its price of this run by now.
  run.ClearOwedUnitPrices();
  if (byUnitPrice) PricedItemRollUp(run);
  if (run.Kind() == 1) PartHeads(run);
  FormulaUnitPrices(run, djRows);
  UnitPriceRowAmounts(run, djRows);
}

void RollUpItemsSecondPass(RunContext& run) {
  if (ByUnitPrice(run)) {
    PricedItemRollUp(run);
    return;
  }
  const int rows = run.Rows();
  for (int r = 1; r < rows; ++r) {
    if (IsRollUpItem(run, r)) SubtreeSums(run, r, true);
  }
}

}  // namespace hyd::calc

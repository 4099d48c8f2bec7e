// The closing stages of a bill of quantities and a free table, and the final pass every project
// gets: unit prices, number formats, the bill item total and the column widths.
#include <cmath>
#include <string>

#include "calc/CalcCells.h"
#include "calc/CalculationRun.h"
#include "shared/NumberFormatting.h"
#include "shared/WorksheetColumns.h"

namespace hyd::calc {
namespace {

namespace col = worksheet_columns;

// The summary rows are found by the number their RowId begins with, unrounded: "10.6" is neither
// row 10 nor row 11.
double IdOf(const RunContext& run, int r) { return run.Value(r, col::RowId); }

double Amount(const RunContext& run, int r) {
  if (r < 1 || r >= run.Rows()) throw IncompleteRun{"清单汇总行不全"};
  return run.Value(r, col::BuildInstallCost);
}

// Nothing but its identifier (and the run's temporary level 99).
bool RowIsEmptyButId(const RunContext& run, int r) {
  for (int c = 0; c < run.sheet.Cols(); ++c) {
    if (c == col::RowId || (c == col::Level && run.Level(r) == 99)) continue;
    if (!run.Blank(r, c)) return false;
  }
  return true;
}

void BillRow8(RunContext& run) {
  ProjectCostTotals& t = run.pub.ProjectCostTotals;
  t.CostBase08 = 0;
  double levelOne = 0;
  for (int r = 1; r < run.Rows(); ++r) {
    if (IdOf(run, r) == 8) {
      run.SetAmount(r, levelOne);
      run.WorksheetBillTotal = Amount(run, r);
      return;
    }
    if (run.Value(r, col::QuotaNumber) > 10000 || run.IsDJ(r)) t.CostBase08 += run.Value(r, col::BuildInstallCost);
    if (run.Level(r) == 1) levelOne += run.Value(r, col::BuildInstallCost);
  }
}

}  // namespace

bool OtherFeeFormula(const RunContext& run, int r, std::string& formula) {
  const grid::TextRef cell = run.Text(r, col::QuotaComposition);
  const FieldList f(cell, kQuotaRecordFields);
  if (f.Value(1) != 6) return false;
  const std::string_view trimmed = TrimmedView(cell);
  formula = std::string(TrimmedView(trimmed.size() > 2 ? trimmed.substr(2) : std::string_view()));
  return true;
}

double ProvisionalSumAmount(std::string_view list, bool& found) {
  const FieldList f(list, kLongRecordFields);
  for (int k = 1; k <= f.Count(); ++k) {
    if (f[k] == "合计") {
      found = true;
      return f.Value(k + 2);  // beyond the kept fields: 0
    }
  }
  found = false;
  return 0;
}

namespace {

// The priced items of a bill: its lowest items (with quota rows right below) and its "DJ" rows,
// each once. Their amounts are quantity × the unit price as printed.
bool IsPricedBillItem(const RunContext& run, int r) {
  if (r + 1 >= run.Rows()) return false;
  const double level = run.Level(r);
  return (level >= 1 && level != 99 && run.Value(r + 1, col::QuotaNumber) >= 10000) || run.IsDJ(r);
}

double PricedBillItemsTotal(const RunContext& run) {
  double total = 0;
  for (int r = 1; r + 1 < run.Rows(); ++r)
    if (IsPricedBillItem(run, r)) total += run.Value(r, col::BuildInstallCost);
  return total;
}

}  // namespace

void PriceInsuranceRows(RunContext& run) {
  const int rows = run.Rows();
  // The premium is a rate of the priced items as the bill prints them.
  const double base = PricedBillItemsTotal(run);
  static constexpr std::string_view kTimes = "×";
  for (int r = 1; r < rows; ++r) {
    const double kind = run.KindValue(r);
    if (kind == 8001) {
      run.SetAmount(r, base * run.Value(r, col::Quantity) / 1000);
    } else if (kind == 8002) {
      const grid::TextRef q = run.Text(r, col::Quantity);
      const std::size_t at = q.find(kTimes);
      if (at != std::string::npos) {
        const std::string_view text(q);
        run.SetAmount(r, NumberOf(text.substr(0, at)) * NumberOf(text.substr(at + kTimes.size())) / 1000);
      }
    }
  }
}

void FinishFreeTable(RunContext& run) {
  run.FlushOwedAmounts();  // the rows' cells are looked at below
  grid::Grid& sheet = run.sheet;
  int lastNamed = 0;
  double maxId = 0;
  for (int r = 1; r < run.Rows(); ++r) {
    if (!run.Text(r, col::Name).empty()) lastNamed = r;
    const double quantity = run.Value(r, col::Quantity);
    if (quantity != 0 && !IsPricedBillItem(run, r))
      run.SetNumber(r, col::UnitPrice, run.Value(r, col::BuildInstallCost) / quantity);
    for (int c : {col::BuildInstallCost, col::UnitPrice, col::EstimateAmount}) {
      if (run.Value(r, c) == 0) run.Set(r, c, "");
    }
    if (run.Value(r, col::RowId) > maxId) maxId = run.Value(r, col::RowId);
  }
  for (int c : {12, 13, 14}) sheet.SetColWidth(c, 0);
  sheet.SetColWidth(15, 1200);
  sheet.SetColWidth(16, 1000);
  if (lastNamed == run.Rows() - 1) {
    sheet.SetRows(run.Rows() + 1);
    run.costedCellsWritten = true;
    if (run.collected) run.collected->Clear();
    run.LoadRowCache();
    const int added = run.Rows() - 1;
    run.SetNumber(added, col::RowId, maxId + 1);
    sheet.SetRowHeight(added, run.pub.DisplaySettings.RowHeight);
  }
  // Rows without a name beyond the one empty last row go, but only rows that hold nothing: a row
  // with a quantity, a number or an amount is the user's and stays.
  for (int r = run.Rows() - 1; r >= lastNamed + 2; --r) {
    if (RowIsEmptyButId(run, r)) run.RemoveRow(r);
  }
  run.LoadRowCache();
}

// Each closing row is written as the worksheet shows it, so that the tender price is the sum of
// the figures shown above it.
void FillBillSummaryRows(RunContext& run) {
  run.WorksheetBillTotal = run.TenderPriceTotal = run.ReportBillTotal = 0;
  const int rows = run.Rows();
  if (run.Kind() != 3 || rows < 2) return;
  const double lastId = IdOf(run, rows - 1);
  if (lastId == 8) {
    BillRow8(run);
    return;
  }
  if (lastId != 16) return;
  BillRow8(run);
  for (int r = 1; r < rows; ++r) {
    const double kind = run.KindValue(r);
    if (kind == 8) {
      std::string formula;
      if (!OtherFeeFormula(run, r, formula)) continue;
      double value = 0;
      run.EvaluateCostFormula(r, formula, value);
      run.Set(r, col::BuildInstallCost, value != 0 ? NumberText(value) : std::string());
    } else if (kind == 9) {
      bool found = false;
      const double amount = ProvisionalSumAmount(run.Text(r, col::QuotaComposition), found);
      if (found) run.SetNumber(r, col::BuildInstallCost, amount);
    }
  }
  for (int r = 1; r < rows; ++r) {
    const double id = IdOf(run, r);
    if (id == 10) {
      run.SetAmount(r, Amount(run, r - 2) - Amount(run, r - 1));
    } else if (id == 11) {
      run.SetAmount(r, Amount(run, r + 1) + Amount(run, r + 2) + Amount(run, r + 3));
    } else if (id == 15) {
      if (run.Text(r, col::RowKind).empty()) continue;
      const FieldList f(run.Text(r, col::RowKind), kQuotaRecordFields);
      if (f.Value(1) == 1) run.SetAmount(r, f.Value(2));
      else if (f.Value(1) == 2) run.SetAmount(r, Amount(run, r - 5) * f.Value(2) / 100);
    } else if (id == 16) {
      run.SetAmount(r, Amount(run, r - 1) + Amount(run, r - 5) + Amount(run, r - 8));
      run.TenderPriceTotal = Amount(run, r);
    }
  }
}

void FinalPass(RunContext& run) {
  ProjectCostTotals& t = run.pub.ProjectCostTotals;
  t.BillItemsTotal = 0;
  const int rows = run.Rows();
  const DecimalsSettings decimals = run.Decimals();
  const bool bill = run.Kind() == 3;
  for (int r = 1; r < rows; ++r) {
    // The row's numbers at once where the row numbers hold them readable.
    const RunContext::RowNumbers* n = run.Readable(r);
    if ((n ? n->level : run.Level(r)) == 99) run.ClearQuotaLevel(r);
    const double kind = n ? n->kind : run.KindValue(r);
    const double quantity = n ? n->quantity : run.Value(r, col::Quantity);
    // The unit price from the amount as it stands before its format; a number that is not 0
    // never has a text that reads as 0, so it is formatted straight from the number.
    // A bill's priced item keeps the unit price its amount was made of.
    const bool priceOfAmount = kind != 8001 && kind != 8002 && quantity != 0 && !(bill && IsPricedBillItem(run, r));
    const double amount = n ? n->amount : run.Value(r, col::BuildInstallCost);
    const double price = priceOfAmount ? amount / quantity : 0;
    if (priceOfAmount && !std::isfinite(price)) NumberText(price);  // raises as the text would
    // Amounts the pricing wrote in their format stay as they are; an item's sum not yet written
    // is formatted from its figure.
    if (n && n->amountTextOwed) {
      run.FormatOwedAmount(r, decimals.FeeAmountDecimals);
    } else if (amount != 0) {
      if (!run.AmountFormatted(r, decimals.FeeAmountDecimals))
        run.Set(r, col::BuildInstallCost, FormatAmountText(run.Text(r, col::BuildInstallCost), decimals.FeeAmountDecimals));
    } else {
      run.Set(r, col::BuildInstallCost, "");
    }
    if (priceOfAmount) {
      run.SetUnitPrice(r, price, decimals.UnitPriceDecimals);
    } else {
      const std::string unitPrice = run.Text(r, col::UnitPrice);
      run.Set(r, col::UnitPrice,
              NumberOf(unitPrice) != 0 ? FormatUnitPriceText(unitPrice, decimals.UnitPriceDecimals) : std::string());
    }
  }
  if (bill) t.BillItemsTotal = PricedBillItemsTotal(run);
  grid::Grid& sheet = run.sheet;
  for (int c : {12, 13, 14}) sheet.SetColWidth(c, 0);
  sheet.SetColWidth(15, 1200);
  sheet.SetColWidth(16, 1000);
}

}  // namespace hyd::calc

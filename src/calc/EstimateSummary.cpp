// The standard rows of an estimate: the five part heads and their sum, the land-and-environment
// heads and their sum, the other fees and provisional sums of part five, the reserves, interest
// and outgoing works, and the totals, with the cost bases "[08]" and "[13]" … "[23]".
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calc/CalcCells.h"
#include "calc/CalculationRun.h"
#include "calc/ProgressiveRate.h"
#include "shared/WorksheetColumns.h"

namespace hyd::calc {
namespace {

namespace col = worksheet_columns;

bool IsPriced(const RunContext& run, int r) { return run.Value(r, col::QuotaNumber) > 10000 || run.IsDJ(r); }
double Amount(const RunContext& run, int r) { return run.Value(r, col::BuildInstallCost); }

// The same three of a row from its numbers at once where they stand for its cells (n), as the
// walks over every row ask them; an identifier beyond 32 bits still fails where it is asked.
bool IsPriced(const RunContext& run, int r, const RunContext::RowNumbers* n) {
  return n ? n->quotaNumber > 10000 || n->dj : IsPriced(run, r);
}
double Amount(const RunContext& run, int r, const RunContext::RowNumbers* n) { return n ? n->amount : Amount(run, r); }
int32_t Id(const RunContext& run, int r, const RunContext::RowNumbers* n) { return n && n->idValid ? n->id : run.Id(r); }

// The other-fee rule: method 1 by the row's rate rule (given the rate p and field 3), 2 a fixed
// amount, 6 a formula; any other method leaves the amount as it is.
void OtherFee(RunContext& run, int r, const std::function<double(double p, double field3)>& rateRule) {
  const grid::TextRef cell = run.Text(r, col::QuotaComposition);
  const FieldList f(cell, kQuotaRecordFields);
  const double method = f.Value(1);
  if (method == 1 && f.Value(2) == 888) {
    // 888 marks a progressive rule: the rate is the band table of column 22, never 888 %.
    const ProgressiveTable table = ReadProgressiveTable(run.Text(r, col::QuotaCombination));
    const vb::Array<double>& part = run.pub.ProjectCostTotals.PartTotals;
    const double parts[5] = {0, part[1], part[2], part[3], part[4]};
    const std::optional<double> base = ProgressiveBaseTotal(table.base, parts);
    if (!base) run.AddProblem(r, "累进费率的计算基数“" + table.base + "”无法确定，按0计");
    run.SetNumber(r, col::BuildInstallCost, base ? ProgressiveAmount(table, *base) : 0);
  } else if (method == 1) {
    run.SetNumber(r, col::BuildInstallCost, rateRule(f.Value(2), f.Value(3)));
  } else if (method == 2) {
    run.SetNumber(r, col::BuildInstallCost, f.Value(2));
  } else if (method == 6) {
    std::string formula;
    OtherFeeFormula(run, r, formula);
    double value = 0;
    const bool ok = run.EvaluateCostFormula(r, formula, value);
    run.Set(r, col::BuildInstallCost, ok && value != 0 ? NumberText(value) : std::string());
  }
}

void ListAmount(RunContext& run, int r) {
  bool found = false;
  const double amount = ProvisionalSumAmount(run.Text(r, col::QuotaComposition), found);
  if (found) run.SetNumber(r, col::BuildInstallCost, amount);
}

// The sum of the priced rows below head r, up to the next head or the first standard row.
double PartSum(RunContext& run, int r, int32_t nextHead, double firstStandardId) {
  double total = 0;
  for (int j = r + 1; j < run.Rows(); ++j) {
    const RunContext::RowNumbers* n = run.Readable(j);
    if ((n ? n->rowId : run.Value(j, col::RowId)) < firstStandardId || Id(run, j, n) == nextHead) break;
    if (IsPriced(run, j, n)) total += Amount(run, j, n);
  }
  return total;
}

}  // namespace

void FillEstimateSummaryRows(RunContext& run) {
  ProjectCostTotals& t = run.pub.ProjectCostTotals;
  vb::Array<double>& part = t.PartTotals;
  vb::Array<double>& land = t.LandEnvironmentTotals;
  for (long i = 1; i <= 10; ++i) part[i] = land[i] = 0;
  t.CostBase08 = 0;
  const int rows = run.Rows();

  // The rows the last two walks below act on: the standard rows 1 to 30, and those read from
  // their cells (whose reading may fail there as it would). The others they pass over.
  std::vector<int> standardRows;
  for (int r = 1; r < rows; ++r) {
    const RunContext::RowNumbers* numbers = run.Readable(r);
    if (IsPriced(run, r, numbers)) t.CostBase08 += Amount(run, r, numbers);
    const int32_t id = Id(run, r, numbers);
    if ((id >= 1 && id <= 30) || !run.Readable(r)) standardRows.push_back(r);
    if (id >= 82 && id <= 85) {
      const long n = id - 81;
      part[n] += PartSum(run, r, id + 1, 20);
      run.SetNumber(r, col::BuildInstallCost, part[n]);
    } else if (id == 86) {
      const double partsOneToFour = part[2] + part[1] + part[3] + part[4];
      for (int j = r + 1; j < rows; ++j) {
        const double kind = run.KindValue(j);
        if (kind == 8) OtherFee(run, j, [partsOneToFour](double p, double) { return partsOneToFour * p / 100; });
        else if (kind == 9) ListAmount(run, j);
        if (run.Id(j) == 7) break;
      }
      for (int j = r + 1; j < rows; ++j) {
        if (run.Value(j, col::RowId) < 20 || run.Id(j) == 7) break;
        const double kind = run.KindValue(j);
        if (IsPriced(run, j) || kind == 8 || kind == 9) part[5] += Amount(run, j);
      }
      run.SetNumber(r, col::BuildInstallCost, part[5]);
    } else if (id == 7) {
      run.SetNumber(r, col::BuildInstallCost, part[2] + part[1] + part[3] + part[4] + part[5]);
    } else if (id >= 96 && id <= 99) {
      const long n = id - 95;
      land[n] += PartSum(run, r, id == 99 ? 20 : id + 1, 27);
      run.SetNumber(r, col::BuildInstallCost, land[n]);
    } else if (id == 20) {
      run.SetNumber(r, col::BuildInstallCost, land[2] + land[1] + land[3] + land[4]);
    }
  }
  part[6] = part[2] + part[1] + part[3] + part[4] + part[5];
  land[6] = land[2] + land[1] + land[3] + land[4];

  // The items of part five, summed again now that their fees stand.
  bool inPartFive = false;
  for (int r = 1; r < rows; ++r) {
    const RunContext::RowNumbers* numbers = run.Readable(r);
    const int32_t id = Id(run, r, numbers);
    const double level = numbers ? numbers->level : run.Level(r);
    if (inPartFive && level > 0 && level != 99 && run.KindValue(r) == 0 && !run.IsDJ(r)) {
      double sum = 0;
      for (int j = r + 1; j < rows; ++j) {
        const double lj = run.Level(j);
        const double number = run.Value(j, col::QuotaNumber);
        if (run.Value(j, col::RowId) < 50 || lj <= level || (number <= 0 && lj == 0) || run.Id(j) == 7) {
          run.SetNumber(r, col::BuildInstallCost, sum);
          break;
        }
        const double kind = run.KindValue(j);
        if (number >= 1 || run.IsDJ(j) || kind == 8 || kind == 9) sum += Amount(run, j);
      }
    }
    if (id == 86) inPartFive = true;
    if (id == 7) break;
  }

  std::array<double, 36> a{};
  for (const int r : standardRows) {
    const int32_t id = run.Id(r);
    const double kind = run.KindValue(r);
    if (id == 9 || id == 10 || id == 22 || id == 23) {
      const double base = id <= 10 ? part[6] : land[6];
      if (kind == 8) {
        if (id == 9 || id == 22) {
          OtherFee(run, r, [base](double p, double) { return p * base / 100; });
        } else {
          OtherFee(run, r, [base](double p, double years) {
            return base * (std::pow(1 + p / 100, years <= 1 ? 1 : years) - 1);
          });
        }
      } else if (kind == 9) {
        ListAmount(run, r);
      }
    } else if (id == 11 || id == 12 || id == 24) {
      const double partOne = part[1];
      if (kind == 8) OtherFee(run, r, [partOne](double p, double) { return p * partOne / 100; });
      else if (kind == 9) ListAmount(run, r);
    }
    if (id >= 1 && id <= 30) a[id] = Amount(run, r);
  }

  for (const int r : standardRows) {
    const int32_t id = run.Id(r);
    double total = 0;
    bool isTotal = true;
    switch (id) {
      case 8: total = a[10] + a[9]; break;
      case 13: total = a[9] + a[7] + a[12]; break;
      case 14: total = a[9] + a[7] + a[10] + a[11] + a[12]; break;
      case 21: total = a[23] + a[22]; break;
      case 25: total = a[22] + a[20]; break;
      case 26: total = a[24] + a[23] + a[25]; break;
      case 28: total = a[25] + a[13]; break;
      case 29: total = a[26] + a[14]; break;
      default: isTotal = false; break;
    }
    if (isTotal) run.SetNumber(r, col::BuildInstallCost, total);
    if (id >= 1 && id <= 30) a[id] = Amount(run, r);
  }
}

}  // namespace hyd::calc

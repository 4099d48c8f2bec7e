// deps: hyd_worksheet
// The check that a typed quantity formula does not name its own row's quantity, on a chain of
// 1,000 … 30,000 quota rows where each quantity is "[previous row's id,6]+1": typing
// "=[last id,6]*2" on the first row follows the whole chain back to it. The yardstick is one scan
// of the worksheet's RowIds (FindRowById of the last row) in the same run. Goal at 30,000 rows:
// under 50 ms, a small multiple of the yardstick (the walk reads each row once).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/grid/Grid.h"
#include "shared/WorksheetColumns.h"
#include "shared/WorksheetRowLookup.h"
#include "worksheet/QuantityFormula.h"

namespace {

namespace col = hyd::worksheet_columns;

constexpr int kFirstId = 101;

grid::Grid& Chain(int rows) {
  static grid::Grid sheet;
  static int made = 0;
  if (made == rows) return sheet;
  sheet.SetCols(col::QuantityFormula + 1);
  sheet.SetRows(rows + 1);
  for (int r = 1; r <= rows; ++r) {
    const int id = kFirstId + r - 1;
    sheet.SetTextMatrix(r, col::RowId, std::to_string(id));
    sheet.SetTextMatrix(r, col::Quantity, std::to_string(r));
    if (r > 1) sheet.SetTextMatrix(r, col::QuantityFormula, "[" + std::to_string(id - 1) + ",6]+1: 2位");
  }
  made = rows;
  return sheet;
}

void BM_ChainBackToTheFirstRow(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  grid::Grid& sheet = Chain(rows);
  const std::string typed = "[" + std::to_string(kFirstId + rows - 1) + ",6]*2";
  for (auto _ : state) {
    if (!hyd::worksheet::QuantityFormulaCycles(sheet, 1, typed)) state.SkipWithError("the cycle was not found");
  }
}
BENCHMARK(BM_ChainBackToTheFirstRow)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_YardstickOneScan(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  grid::Grid& sheet = Chain(rows);
  for (auto _ : state) benchmark::DoNotOptimize(hyd::FindRowById(sheet, kFirstId + rows - 1));
}
BENCHMARK(BM_YardstickOneScan)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace

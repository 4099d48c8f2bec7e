// deps: hyd_reports hyd_project hyd_test_support
// The report window on generated estimates of 1,000 to 50,000 quota rows (an item row before every
// 20, calculated once): opening it (which builds table 03, its first report), and every table
// builder of the estimate run in the open window. Target: each at most 4 times reading and
// decoding the estimate's file (BM_ReadAndDecode) in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "GeneratedEstimate.h"
#include "Instructions.h"
#include "ReportWindowBench.h"
#include "reports/tables/EstimateTables.h"
#include "reports/window/ReportWindows.h"

namespace {

using bench::Estimate;

hyd::frmdywj& Window(bench::GeneratedEstimate& estimate) {
  return estimate.Program().Module<hyd::ReportWindows>().frmdywj.Get();
}

void BM_ReadAndDecode(benchmark::State& state) { bench::ReadAndDecode(state, Estimate(state.range(0))); }

void BM_OpenReportWindow(benchmark::State& state) {
  bench::GeneratedEstimate& estimate = Estimate(state.range(0));
  bench::OpenReportWindow(state, estimate);
  if (Window(estimate).VSFlexGrid1.Rows() < state.range(0)) state.SkipWithError("table 03 is short of the quota rows");
}

template <void (*build)(hyd::frmdywj&)>
void BM_Table(benchmark::State& state) {
  bench::GeneratedEstimate& estimate = Estimate(state.range(0));
  hyd::frmdywj& w = Window(estimate);
  for (auto _ : state) {
    bench::Counted counted;
    build(w);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Table03(benchmark::State& state) {
  BM_Table<hyd::tables::BuildTable03>(state);
  if (Window(Estimate(state.range(0))).VSFlexGrid1.Rows() < state.range(0))
    state.SkipWithError("table 03 is short of the quota rows");
}

#define HYD_TABLE_BENCHMARK(name, builder)                                                         \
  BENCHMARK_TEMPLATE(BM_Table, builder)->Name(name)->Arg(1000)->Arg(10000)->Arg(50000)->Unit( \
      benchmark::kMillisecond)

BENCHMARK(BM_ReadAndDecode)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenReportWindow)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Table03)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
HYD_TABLE_BENCHMARK("BM_Table01", hyd::tables::BuildTable01);
HYD_TABLE_BENCHMARK("BM_Table02", hyd::tables::BuildTable02);
HYD_TABLE_BENCHMARK("BM_Table04", hyd::tables::BuildTable04);
HYD_TABLE_BENCHMARK("BM_Table05", hyd::tables::BuildTable05);
HYD_TABLE_BENCHMARK("BM_Table06", hyd::tables::BuildTable06);
HYD_TABLE_BENCHMARK("BM_Table07", hyd::tables::BuildTable07);
HYD_TABLE_BENCHMARK("BM_Table08", hyd::tables::BuildTable08);
HYD_TABLE_BENCHMARK("BM_Table09", hyd::tables::BuildTable09);
HYD_TABLE_BENCHMARK("BM_Table10", hyd::tables::BuildTable10);
HYD_TABLE_BENCHMARK("BM_Table11", hyd::tables::BuildTable11);
HYD_TABLE_BENCHMARK("BM_TableA11", hyd::tables::BuildTableA11);

}  // namespace

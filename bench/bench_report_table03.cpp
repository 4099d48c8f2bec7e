// deps: hyd_reports hyd_test_support
// Table 03 (建筑安装工程费计算表) built in the report window for generated estimates of 1,000 to 50,000
// quota rows (an item row before every 20, calculated once): every quota row priced afresh, the
// item subtotals and the format pass. Target: at most 200 ms a build.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>

#include "GeneratedEstimate.h"
#include "reports/tables/EstimateTables.h"
#include "reports/window/ReportWindows.h"

namespace {

void BM_Table03(benchmark::State& state) {
  // One generated and calculated estimate per size.
  static std::map<int64_t, std::unique_ptr<bench::GeneratedEstimate>> estimates;
  std::unique_ptr<bench::GeneratedEstimate>& e = estimates[state.range(0)];
  if (!e) e = std::make_unique<bench::GeneratedEstimate>(static_cast<int>(state.range(0)));
  bench::GeneratedEstimate& estimate = *e;
  // Opening the window builds table 03 once, as its initial report.
  hyd::frmdywj& w = estimate.Program().Module<hyd::ReportWindows>().frmdywj.Get();
  for (auto _ : state) hyd::tables::BuildTable03(w);
  if (w.VSFlexGrid1.Rows() < state.range(0)) state.SkipWithError("table 03 is short of the quota rows");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Table03)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

// deps: hyd_calc hyd_test_support
// The project calculation (F5) in the started main window on generated estimates of 1,000, 10,000
// and 50,000 quota rows, ten resource pairs each, an item row before every 20 quotas, under part one
// of the standard estimate rows. Targets: a run on 50,000 rows at most 100 ms; 50,000 rows at most
// 5.5 times as long as 10,000. BM_Calculation runs with the resources in use already collected
// (the usual F5 after the first); BM_CalculationWithCollection collects them every time, as the
// first F5 after an edit does.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "GeneratedEstimate.h"

namespace {

using bench::GeneratedEstimate;

GeneratedEstimate& Estimate(int quotas) {
  // One generated and calculated estimate per size, kept for the benchmarks that follow.
  static std::map<int, std::unique_ptr<GeneratedEstimate>> estimates;
  std::unique_ptr<GeneratedEstimate>& e = estimates[quotas];
  if (!e) e = std::make_unique<GeneratedEstimate>(quotas);
  return *e;
}

void BM_Calculation(benchmark::State& state) {
  GeneratedEstimate& estimate = Estimate(static_cast<int>(state.range(0)));
  for (auto _ : state) estimate.Run();
  if (!estimate.Completed()) state.SkipWithError("the calculation did not complete");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CalculationWithCollection(benchmark::State& state) {
  GeneratedEstimate& estimate = Estimate(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    estimate.Pub().ProjectState.ProjectCalculated = 0;
    estimate.Run();
  }
  if (!estimate.Completed()) state.SkipWithError("the calculation did not complete");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Calculation)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculationWithCollection)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

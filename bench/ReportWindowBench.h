#pragma once
// What the report benchmarks share: the generated estimate of each size, and opening the report
// window of a generated project (which builds the project kind's first report).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>

#include "GeneratedEstimate.h"
#include "Instructions.h"
#include "reports/window/ReportWindows.h"

namespace bench {

// One generated and calculated estimate per size.
inline GeneratedEstimate& Estimate(int64_t quotas) {
  static std::map<int64_t, std::unique_ptr<GeneratedEstimate>> estimates;
  std::unique_ptr<GeneratedEstimate>& e = estimates[quotas];
  if (!e) e = std::make_unique<GeneratedEstimate>(static_cast<int>(quotas));
  return *e;
}

// Times loading the report window afresh (unloading it first, untimed); leaves it open.
inline void OpenReportWindow(benchmark::State& state, GeneratedEstimate& project) {
  auto& slot = project.Program().Module<hyd::ReportWindows>().frmdywj;
  for (auto _ : state) {
    Pause(state);
    if (slot.IsLoaded()) slot->Unload();
    Resume(state);
    Counted counted;
    benchmark::DoNotOptimize(&slot.Get());
  }
}

}  // namespace bench

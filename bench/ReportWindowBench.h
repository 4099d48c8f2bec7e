#pragma once
// Opening the report window of a generated project (which builds the project kind's first
// report), shared by the report benchmarks.
#include <benchmark/benchmark.h>

#include "GeneratedEstimate.h"
#include "Instructions.h"
#include "reports/window/ReportWindows.h"

namespace bench {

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

// deps: hyd_reports hyd_project hyd_test_support
// The unit-price analysis builders on generated estimates of 1,000 to 50,000 quota rows (an item
// row before every 20, calculated once), run in the open report window: the whole tables 附06 and
// 附12, the item lists of 附03, 附07 and 附08 (each also builds its first sheet), and the sheet of
// the last entry of each, which walks the worksheet to find it. Target: each at most 200 ms on
// 50,000 rows; compare with reading and decoding the estimate's file (BM_ReadAndDecode) in the
// same run.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "GeneratedEstimate.h"
#include "Instructions.h"
#include "reports/tables/AnalysisTables.h"
#include "reports/window/ReportWindows.h"

namespace {

using bench::Estimate;

hyd::frmdywj& Window(int64_t quotas) {
  return Estimate(quotas).Program().Module<hyd::ReportWindows>().frmdywj.Get();
}

void BM_ReadAndDecode(benchmark::State& state) { bench::ReadAndDecode(state, Estimate(state.range(0))); }

template <void (*build)(hyd::frmdywj&)>
void BM_Whole(benchmark::State& state) {
  hyd::frmdywj& w = Window(state.range(0));
  for (auto _ : state) {
    bench::Counted counted;
    build(w);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The sheet of the list's last entry; the list is built once, outside the timing.
template <void (*list)(hyd::frmdywj&), void (*sheet)(hyd::frmdywj&), int16_t report>
void BM_LastSheet(benchmark::State& state) {
  hyd::frmdywj& w = Window(state.range(0));
  w.Report().CurrentReportNo = report;
  list(w);
  ui::ComboBox& box = report == 23 ? w.Combo3 : report == 27 ? w.Combo8 : w.Combo9;
  if (box.ListCount() == 0) return state.SkipWithError("no entries");
  w.Report().CurrentReportNo = 0;  // setting the text must not build yet
  box.SetText(box.List(box.ListCount() - 1));
  w.Report().CurrentReportNo = report;
  for (auto _ : state) {
    bench::Counted counted;
    sheet(w);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

#define HYD_SIZES ->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)

BENCHMARK(BM_ReadAndDecode) HYD_SIZES;
BENCHMARK_TEMPLATE(BM_Whole, hyd::tables::BuildTableA06)->Name("BM_TableA06") HYD_SIZES;
BENCHMARK_TEMPLATE(BM_Whole, hyd::tables::BuildTableA12)->Name("BM_TableA12") HYD_SIZES;
BENCHMARK_TEMPLATE(BM_Whole, hyd::tables::BuildTableA03)->Name("BM_TableA03List") HYD_SIZES;
BENCHMARK_TEMPLATE(BM_Whole, hyd::tables::BuildTableA07)->Name("BM_TableA07List") HYD_SIZES;
BENCHMARK_TEMPLATE(BM_Whole, hyd::tables::BuildTableA08)->Name("BM_TableA08List") HYD_SIZES;
BENCHMARK_TEMPLATE(BM_LastSheet, hyd::tables::BuildTableA03, hyd::tables::BuildTableA03Sheet, 23)
    ->Name("BM_TableA03LastSheet") HYD_SIZES;
BENCHMARK_TEMPLATE(BM_LastSheet, hyd::tables::BuildTableA07, hyd::tables::BuildTableA07Sheet, 27)
    ->Name("BM_TableA07LastSheet") HYD_SIZES;
BENCHMARK_TEMPLATE(BM_LastSheet, hyd::tables::BuildTableA08, hyd::tables::BuildTableA08Sheet, 28)
    ->Name("BM_TableA08LastSheet") HYD_SIZES;

}  // namespace

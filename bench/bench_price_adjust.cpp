// deps: hyd_priceadjust hyd_reports hyd_project hyd_test_support
// 总价调整 on the generated bill of 1,000 to 50,000 rows (calculated once): 计算 with the factors
// 0.93 and 0.9, and 恢复, each a click in the open window. Only prices and rates change, so
// neither collects the resources in use again. Yardstick: reading and decoding the bill's own
// file (ReadAndDecodeBill) in the same run.
#include <benchmark/benchmark.h>

#include <functional>

#include "GeneratedBill.h"
#include "Instructions.h"
#include "platform/ui/Keys.h"
#include "priceadjust/frmzjtz.h"

namespace {

bench::GeneratedEstimate& Bill(benchmark::State& state) { return bench::Bill(state.range(0)).Program(); }

void BM_ReadAndDecodeBill(benchmark::State& state) { bench::ReadAndDecode(state, Bill(state)); }

// Runs `script` in the window opened over the bill, untimed but for what the script times.
void InWindow(bench::GeneratedEstimate& bill, std::function<void(hyd::frmzjtz&)> script) {
  bill.Host().OnModal<hyd::frmzjtz>("frmzjtz", [&](hyd::frmzjtz& w) {
    script(w);
    w.UserKey(ui::kKeyEscape);
  });
  bill.Program().Commands.Run("frmzjtz");
}

// 计算 timed and 恢复 not, or the other way round.
void Adjust(benchmark::State& state, bool timeRestore) {
  bench::GeneratedEstimate& bill = Bill(state);
  bool completed = true;
  for (auto _ : state) {
    bench::Pause(state);
    InWindow(bill, [&](hyd::frmzjtz& w) {
      w.Text1.SetText("0.93");
      w.Text2.SetText("0.9");
      if (!timeRestore) bench::Resume(state);
      w.Command1.UserClick();
      if (!timeRestore) bench::Pause(state);
      completed = completed && bill.Completed();
      if (timeRestore) bench::Resume(state);
      w.Command2.UserClick();
      if (timeRestore) bench::Pause(state);
      completed = completed && bill.Completed();
    });
    bench::Resume(state);
    CALLGRIND_STOP_INSTRUMENTATION;  // Resume counts from here on: the loop's step is no click
  }
  if (!completed) state.SkipWithError("the calculation did not complete");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PriceAdjustCalculate(benchmark::State& state) { Adjust(state, false); }
void BM_PriceAdjustRestore(benchmark::State& state) { Adjust(state, true); }

BENCHMARK(BM_ReadAndDecodeBill)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PriceAdjustCalculate)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PriceAdjustRestore)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

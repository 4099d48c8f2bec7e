// deps: hyd_reports hyd_project hyd_test_support
// 附01 of the generated bill of 1,000, 10,000 and 50,000 rows printed through the preview on the
// scripted host, in each of its seven layout variants: every sheet drawn and printed (打印, sheet
// after sheet, which lays each sheet out into its page), and one sheet in the middle of the bill
// drawn by itself as the preview draws it on 下一张. The report is built once, untimed.
// Names: AppendixBillPrintAll_V0 … V6, AppendixBillSheet_V0 … V6; the yardstick is reading and
// decoding the bill's own file in the same run (ReadAndDecodeBill).
// Targets: printing every sheet of variant 0 at 50,000 rows at most 1.5 G instructions, a sheet at
// most 2 M, both growing linearly with the rows (a sheet not at all).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "GeneratedBill.h"
#include "Instructions.h"
#include "reports/preview/PreviewWindows.h"
#include "reports/preview/frmdyyl.h"
#include "reports/window/ReportWindows.h"
#include "reports/window/frmdywj.h"

namespace {

constexpr int64_t kSizes[] = {1000, 10000, 50000};

// The report window on 附01 in `variant`; the preview over it.
hyd::frmdyyl& PreviewOfBill(bench::GeneratedBill& bill, int variant) {
  hyd::frmdywj& w = bill.Window();
  if (w.Report().CurrentReportNo != 21) {
    w.Combo11.SetText("附01  工程量清单");
    w.Combo11_Click();
  }
  if (w.Combo1.ListIndex() != variant) w.Combo1.UserSelect(variant);
  return *bill.Program().Program().Module<hyd::PreviewWindows>().frmdyyl;
}

void BM_ReadAndDecodeBill(benchmark::State& state) { bench::ReadAndDecode(state, bench::Bill(state.range(0)).Program()); }

void BM_PrintAll(benchmark::State& state, int variant) {
  bench::GeneratedBill& bill = bench::Bill(state.range(0));
  hyd::frmdyyl& preview = PreviewOfBill(bill, variant);
  const std::size_t prompts = bill.Program().Host().Prompts().size();
  for (auto _ : state) {
    bench::Counted counted;
    preview.Qbdy();
  }
  if (bill.Program().Host().Prompts().size() != prompts) state.SkipWithError("printing said something");
  state.counters["sheets"] = bill.Window().Report().SheetCount;
}

void BM_Sheet(benchmark::State& state, int variant) {
  bench::GeneratedBill& bill = bench::Bill(state.range(0));
  hyd::frmdyyl& preview = PreviewOfBill(bill, variant);
  const int middle = std::max(1, bill.Window().Report().SheetCount / 2);
  for (auto _ : state) {
    bench::Counted counted;
    preview.Source().SetCurrentSheetNo(middle);
    preview.DrawSheet();
  }
  state.counters["pages"] = preview.vp.Doc().PageCount();
}

// Registered before benchmark_main's main runs.
[[maybe_unused]] const bool registered = [] {
  for (int64_t rows : kSizes) benchmark::RegisterBenchmark("BM_ReadAndDecodeBill", BM_ReadAndDecodeBill)->Arg(rows);
  for (int variant = 0; variant < 7; ++variant) {
    const std::string v = "_V" + std::to_string(variant);
    auto* all = benchmark::RegisterBenchmark(("BM_AppendixBillPrintAll" + v).c_str(), BM_PrintAll, variant);
    auto* sheet = benchmark::RegisterBenchmark(("BM_AppendixBillSheet" + v).c_str(), BM_Sheet, variant);
    for (int64_t rows : kSizes) {
      all->Arg(rows);
      sheet->Arg(rows);
    }
    all->Unit(benchmark::kMillisecond)->Iterations(1);
    sheet->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace


// deps: hyd_reports hyd_project hyd_test_support
// Every report of the report window's builder table, built in the open report window for the
// generated estimate (calculated once, as in bench_reports) and the generated bill of 1,000, 10,000
// and 50,000 rows. The reports are found when the program starts, by walking the builders that a
// started program has registered and keeping those its project kind's report list offers, so that
// a builder registered later is measured here without new code.
//
// Each benchmark first chooses its report in the window as a person does (untimed: the choice
// sets the report's options and layout variant and runs its first build), then times the
// builder's own build of the whole report. The reports shown item by item (12, 附03, 附07, 附08,
// 附14 to 附16, 附22 …) build their item list and the first item's sheet, as the window does on
// choosing them; their other items are not built. For the bill, opening the report window (which
// builds its first report, 附02) is timed too; bench_reports times it for the estimate.
//
// Names: AppendixEstimate_A03, AppendixBill_T01_1 …: the title's number part, 附 written A and
// 表 T (the label gives the whole title).
// Target: each at most 4 times reading and decoding the same project's own file in the same run
// (ReadAndDecode for the estimate, ReadAndDecodeBill for the bill; scripts/bench pairs them), and
// the unit-price analysis tables and the bill of quantities at most 200 ms at 50,000 rows.
// A build that fails and says so is reported as an error, not timed as if it were the report.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "GeneratedBill.h"
#include "GeneratedEstimate.h"
#include "Instructions.h"
#include "ReportWindowBench.h"
#include "reports/window/ReportCatalogue.h"
#include "reports/window/ReportWindows.h"

namespace {

enum class Kind { kEstimate, kBill };

constexpr int64_t kSizes[] = {1000, 10000, 50000};

bench::GeneratedEstimate& Project(Kind kind, int64_t rows) {
  return kind == Kind::kBill ? bench::Bill(rows).Program() : bench::Estimate(rows);
}

// The report's number part as a name: "附03  …" → A03, "01-1表  …" → T01_1 (a name free of
// characters that a filter's regex would have to escape).
std::string CodeOf(std::string_view title) {
  std::string_view code = title.substr(0, title.find("  "));
  constexpr std::string_view kAppendix = "附", kTable = "表";
  std::string out(code);
  if (code.starts_with(kAppendix)) out = "A" + std::string(code.substr(kAppendix.size()));
  else if (code.ends_with(kTable)) out = "T" + std::string(code.substr(0, code.size() - kTable.size()));
  std::replace(out.begin(), out.end(), '-', '_');
  return out;
}

bool Offered(const hyd::ReportEntry& e, Kind kind) {
  return (kind == Kind::kEstimate ? e.EstimatePosition : e.BillPosition) != 0;
}

// What tells a failed build from a report: the window's count of failed builds and the host's
// record of the messages shown.
struct Failures {
  int builds;
  std::size_t prompts;
  bool operator==(const Failures&) const = default;
};
Failures FailuresOf(bench::GeneratedEstimate& project, const hyd::frmdywj& w) {
  return {w.BuildFailures(), project.Host().Prompts().size()};
}

void Fail(benchmark::State& state, bench::GeneratedEstimate& project, const char* when) {
  const auto& prompts = project.Host().Prompts();
  const std::string said = prompts.empty() ? std::string("no message") : prompts.back().text;
  state.SkipWithError((std::string(when) + " failed: " + said).c_str());
}

void BM_ReadAndDecodeOf(benchmark::State& state, Kind kind) {
  bench::ReadAndDecode(state, Project(kind, state.range(0)));
}

void BM_Report(benchmark::State& state, Kind kind, const hyd::ReportEntry& report) {
  bench::GeneratedEstimate& project = Project(kind, state.range(0));
  hyd::frmdywj& w = project.Program().Module<hyd::ReportWindows>().frmdywj.Get();
  const std::string title(report.Title);
  Failures before = FailuresOf(project, w);
  w.Combo11.SetText(title);
  w.Combo11_Click();
  if (!(FailuresOf(project, w) == before)) return Fail(state, project, "choosing the report");
  const hyd::ReportBuilder* builder = w.Builders().Find(report.Number);
  for (auto _ : state) {
    bench::Counted counted;
    builder->Build(w);
  }
  if (!(FailuresOf(project, w) == before)) return Fail(state, project, "the build");
  state.SetLabel(Offered(report, kind) ? title : title + " (not in this kind's list)");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_OpenReportWindow(benchmark::State& state, Kind kind) {
  bench::GeneratedEstimate& project = Project(kind, state.range(0));
  const std::size_t prompts = project.Host().Prompts().size();
  bench::OpenReportWindow(state, project);
  if (project.Host().Prompts().size() != prompts) Fail(state, project, "opening the window");
}

benchmark::internal::Benchmark* Sized(benchmark::internal::Benchmark* b) {
  for (int64_t rows : kSizes) b->Arg(rows);
  return b->Unit(benchmark::kMillisecond);
}

// The catalogue's entries that a started program has a builder for (report 1 has two titles,
// built as two reports).
std::vector<const hyd::ReportEntry*> Reports(const std::vector<int16_t>& registered) {
  std::vector<const hyd::ReportEntry*> out;
  for (const hyd::ReportEntry& e : hyd::ReportCatalogue())
    if (std::find(registered.begin(), registered.end(), e.Number) != registered.end()) out.push_back(&e);
  return out;
}

void RegisterAll() {
  const std::vector<int16_t> registered =
      bench::GeneratedEstimate(bench::GeneratedEstimate::Empty{}).Program().Module<hyd::ReportWindows>().Builders.Numbers();
  const struct {
    Kind kind;
    const char* name;
  } kinds[] = {{Kind::kEstimate, "Estimate"}, {Kind::kBill, "Bill"}};
  for (const auto& k : kinds) {
    const Kind kind = k.kind;
    const std::string suffix = kind == Kind::kEstimate ? std::string() : std::string(k.name);
    Sized(benchmark::RegisterBenchmark(("BM_ReadAndDecode" + suffix).c_str(), BM_ReadAndDecodeOf, kind));
    if (kind == Kind::kBill)
      Sized(benchmark::RegisterBenchmark("BM_AppendixBillOpenReportWindow", BM_OpenReportWindow, kind)
                ->Iterations(3));
    for (const hyd::ReportEntry* e : Reports(registered))
      Sized(benchmark::RegisterBenchmark(("BM_Appendix" + std::string(k.name) + "_" + CodeOf(e->Title)).c_str(),
                                         BM_Report, kind, *e));
  }
}

}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// deps: hyd_gui hyd_reports hyd_project hyd_test_support
// Table 03 of the generated estimates (1,000 to 50,000 quota rows) out of the report window as a
// user sends it: every printed page painted into a PDF file by the desktop painter (the pages as
// 打印 lays them out, the text layer mended, the file written), and 到Excel's workbook built and
// saved. Targets: a page at most 10 M instructions, a cell of the workbook at most 5 k; both
// linear in the rows. Yardstick: reading and decoding the estimate's file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "GeneratedEstimate.h"
#include "Instructions.h"
#include "gui/PrintPainter.h"
#include "reports/window/ReportWindows.h"
#include "reports/window/frmdywj.h"

namespace {

using bench::Estimate;

void Gui() {
  static int argc = 1;
  static char name[] = "bench_report_output";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

hyd::frmdywj& Window(bench::GeneratedEstimate& estimate) {
  return estimate.Program().Module<hyd::ReportWindows>().frmdywj.Get();
}

// The pages 打印 sends for table 03 (the window's first report), once per size.
const std::vector<print::Page>& Table03Pages(int64_t quotas) {
  static std::map<int64_t, std::vector<print::Page>> pages;
  std::vector<print::Page>& p = pages[quotas];
  if (p.empty()) {
    bench::GeneratedEstimate& estimate = Estimate(quotas);
    const std::size_t before = estimate.Host().Printed().size();
    Window(estimate).Command2.UserClick();  // 打印
    for (std::size_t i = before; i < estimate.Host().Printed().size(); ++i)
      for (const print::Page& page : estimate.Host().Printed()[i].pages) p.push_back(page);
  }
  return p;
}

void BM_ReadAndDecode(benchmark::State& state) { bench::ReadAndDecode(state, Estimate(state.range(0))); }

void BM_Table03Pdf(benchmark::State& state) {
  Gui();
  const std::vector<print::Page>& pages = Table03Pages(state.range(0));
  if (pages.empty()) return state.SkipWithError("table 03 printed no page");
  QPageLayout layout(QPageSize(QPageSize::A4), pages.front().width > pages.front().height ? QPageLayout::Landscape
                                                                                              : QPageLayout::Portrait,
                     QMarginsF());
  layout.setMode(QPageLayout::FullPageMode);
  const std::filesystem::path file = std::filesystem::path(Estimate(state.range(0)).FolderPath()) / "03.pdf";
  for (auto _ : state) {
    bench::Counted counted;
    gui::PrintJob job(QString::fromStdString(file.string()));
    if (!job.Add(pages, layout) || !job.End()) state.SkipWithError("the PDF was not written");
  }
  state.counters["pages"] = static_cast<double>(pages.size());
  state.counters["KB"] = static_cast<double>(std::filesystem::file_size(file)) / 1024;
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pages.size()));
}

void BM_Table03Workbook(benchmark::State& state) {
  bench::GeneratedEstimate& estimate = Estimate(state.range(0));
  hyd::frmdywj& w = Window(estimate);
  const std::size_t opened = estimate.Host().ShellOpened().size();
  for (auto _ : state) {
    bench::Counted counted;
    w.Command6.UserClick();  // 到Excel
  }
  if (estimate.Host().ShellOpened().size() != opened + state.iterations()) state.SkipWithError("no workbook opened");
  const double cells = static_cast<double>(w.VSFlexGrid1.Rows()) * w.VSFlexGrid1.Cols();
  state.counters["cells"] = cells;
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cells));
}

BENCHMARK(BM_ReadAndDecode)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Table03Pdf)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Table03Workbook)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

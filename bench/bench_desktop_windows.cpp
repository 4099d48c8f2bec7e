// deps: hyd_gui hyd_mainwindow hyd_reports hyd_priceadjust hyd_project hyd_test_support
// Windows over long projects on the desktop host (headless under scripts/bench; under Xvfb with
// QT_QPA_PLATFORM=xcb by hand): the generated estimate and bill of 1,000 to 50,000 rows opened
// from their files into a started program on the desktop host and calculated, then
//   BM_OpenReportWindowDesktop: the report window shown, laid out and painted (it builds the
//     kind's first report and fills its item list, one entry per item);
//   BM_OpenPriceAdjustDesktop: 总价调整 (bill only) shown over the bill, its item grid filled;
//   BM_OpenCalculationInformationDesktop: 计算信息 over the estimate calculated with every quota
//     row incomplete (the machine 1101 of every composition without a price), its report in full;
//   BM_UndoBlockDeletionDesktop: in the main window on the estimate, a block of 1,000 rows (a
//     tenth below 10,000) two fifths down deleted (删除多行, not counted), then undone (撤消) until
//     the history is empty, each of its ten rows put back and painted;
//   BM_UndoBlockDeletionDesktopCollapsed: the same in the outline form (显示节点形式) with the
//     first item's node collapsed, so that a node hides rows while the rows go and come back;
//   BM_PreviewAppendixBillDesktop: over the report window on 附01 just built, 预览 shown,
//     painted and closed (the first sheet, its item numbers measured in the desktop's fonts);
//   BM_ChooseReportDesktop/<kind>/<report>: in the report window shown over the 5,000-row
//     estimate or bill, each report of the kind's list chosen in its list box as a person does,
//     the window painted, then 预览 pressed and the preview painted and closed.
// Target: each under 100 ms at 50,000 rows on X; 附01's preview, and a report's choice with its
// preview at 5,000 rows, at most 5 times the yardstick. Yardstick: reading and decoding the same
// project's file in the same run (ReadAndDecode, ReadAndDecodeBill).
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include <algorithm>

#include "GeneratedBill.h"
#include "GeneratedEstimate.h"
#include "DesktopApp.h"
#include "Instructions.h"
#include "gui/FormWindow.h"
#include "gui/GuiApplication.h"
#include "gui/QtHost.h"
#include "mainwindow/frmqdct.h"
#include "mainwindow/frmzhuct.h"
#include "calc/frmcdjsxx.h"
#include "priceadjust/frmzjtz.h"
#include "project/ProjectCommands.h"
#include "reports/preview/PreviewWindows.h"
#include "reports/window/ReportCatalogue.h"
#include "reports/preview/frmdyyl.h"
#include "reports/window/ReportWindows.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/GeneratedWorksheet.h"
#include "worksheet/RowHistory.h"
#include "worksheet/WorksheetWindowState.h"

namespace {

QApplication& App() { return bench::DesktopApp(); }

enum class Kind { kEstimate, kBill };

bench::GeneratedEstimate& Generated(Kind kind, int64_t rows) {
  return kind == Kind::kBill ? bench::Bill(rows).Program() : bench::Estimate(rows);
}

// The generated project's file opened into hydbudget on the desktop host, calculated once.
class DesktopProject {
 public:
  explicit DesktopProject(const std::filesystem::path& file) {
    App();
    host_.SetQuitWhenLastWindowGoes(false);
    program_ = std::make_unique<hyd::HydBudget>(host_, folder_.Path());
    program_->Services.RegisterFileType = [](std::string_view) {};
    program_->Run();
    program_->frmqdct->Timer1.SetEnabled(false);
    program_->frmqdct->Timer1_Timer();
    QApplication::processEvents();
    hyd::frmzhuct& main = *program_->frmzhuct;
    main.wjlbm(1).SetCaption(file.string());
    hyd::wjlbm_Click(main, 1);
    // The generated file keeps its rates in the fee table alone, which the file does not carry:
    // without them F5 stops on its notice of a fee class without rates.
    test::SetClassOneRates(program_->ModPubVar);
    program_->Commands.Run("Gcxmjs");
    QApplication::processEvents();
  }
  hyd::HydBudget& Program() { return *program_; }
  gui::QtHost& Host() { return host_; }
  bool Calculated() { return program_->frmzhuct->StatusBar1.Panels()("stazt2").Text() == "计算完成"; }

 private:
  test::TempProgramFolder folder_;
  gui::QtHost host_;
  std::unique_ptr<hyd::HydBudget> program_;
};

std::map<std::pair<Kind, int64_t>, std::unique_ptr<DesktopProject>>& Projects() {
  static std::map<std::pair<Kind, int64_t>, std::unique_ptr<DesktopProject>> projects;
  return projects;
}

// The projects' windows must go at exit while Qt's own globals, made as the windows were first
// shown, are still there: a benchmark that used one asks again at its end, and the last asked
// runs first.
void CloseProjectsAtExit() {
  std::atexit([] { Projects().clear(); });
}

DesktopProject& Desktop(Kind kind, int64_t rows) {
  std::unique_ptr<DesktopProject>& p = Projects()[{kind, rows}];
  if (!p) p = std::make_unique<DesktopProject>(Generated(kind, rows).File());
  return *p;
}

// Shows `form` and lets it lay itself out and paint; true when it is on the screen.
bool ShownAndPainted(ui::Form& form, gui::QtHost& host) {
  form.Show();
  QApplication::processEvents();
  QApplication::processEvents();
  return host.WindowOf(form) && host.WindowOf(form)->isVisible();
}

void BM_ReadAndDecode(benchmark::State& state) { bench::ReadAndDecode(state, Generated(Kind::kEstimate, state.range(0))); }
void BM_ReadAndDecodeBill(benchmark::State& state) { bench::ReadAndDecode(state, Generated(Kind::kBill, state.range(0))); }

void OpenReportWindow(benchmark::State& state, Kind kind) {
  DesktopProject& project = Desktop(kind, state.range(0));
  if (!project.Calculated()) state.SkipWithError("the calculation did not complete");
  auto& slot = project.Program().Module<hyd::ReportWindows>().frmdywj;
  bool shown = true;
  for (auto _ : state) {
    bench::Pause(state);
    if (slot.IsLoaded()) slot->Unload();
    QApplication::processEvents();
    bench::Resume(state);
    {
      bench::Counted counted;
      shown = ShownAndPainted(slot.Get(), project.Host()) && shown;
    }
  }
  slot->Unload();  // the loop is over: nothing is timed any more
  QApplication::processEvents();
  CloseProjectsAtExit();
  if (!shown) state.SkipWithError("the report window was not shown");
}

void BM_OpenReportWindowDesktop(benchmark::State& state) { OpenReportWindow(state, Kind::kEstimate); }
void BM_OpenReportWindowDesktopBill(benchmark::State& state) { OpenReportWindow(state, Kind::kBill); }

void BM_OpenPriceAdjustDesktop(benchmark::State& state) {
  DesktopProject& project = Desktop(Kind::kBill, state.range(0));
  bool shown = true;
  for (auto _ : state) {
    std::unique_ptr<hyd::frmzjtz> w;
    {
      bench::Counted counted;
      w = std::make_unique<hyd::frmzjtz>(project.Program());
      shown = ShownAndPainted(*w, project.Host()) && shown;
    }
    bench::Pause(state);
    w->Unload();
    QApplication::processEvents();
    w.reset();
    bench::Resume(state);
  }
  CloseProjectsAtExit();
  if (!shown) state.SkipWithError("the window was not shown");
}

// F5 with the machine every composition uses unpriced: every quota row is listed as incomplete.
// The message that ends the run is closed as it shows.
void CalculateIncomplete(DesktopProject& project) {
  project.Program().ModPubVar.ResourceTables.ResourceBudgetPrice[1101] = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  closer.start(20);
  project.Program().Commands.Run("Gcxmjs");
  closer.stop();
  QApplication::processEvents();
}

void BM_OpenCalculationInformationDesktop(benchmark::State& state) {
  DesktopProject& project = Desktop(Kind::kEstimate, state.range(0));
  static std::map<int64_t, bool> incomplete;
  if (!incomplete[state.range(0)]) {
    CalculateIncomplete(project);
    incomplete[state.range(0)] = true;
  }
  const std::string& report = project.Program().ModPubVar.ProjectCostTotals.CalculationReport;
  if (report.find("计价不全的行") == std::string::npos) state.SkipWithError("no incomplete rows listed");
  bool shown = true;
  for (auto _ : state) {
    {
      bench::Counted counted;
      project.Program().Commands.Run("frmcdjsxx");
      QApplication::processEvents();
      QApplication::processEvents();
    }
    bench::Pause(state);
    for (ui::Form* form : project.Program().App.Forms())
      if (auto* w = dynamic_cast<hyd::frmcdjsxx*>(form); w && w->IsLoaded()) {
        shown = shown && project.Host().WindowOf(*w) && project.Host().WindowOf(*w)->isVisible();
        w->Unload();
      }
    QApplication::processEvents();
    bench::Resume(state);
  }
  // Resume counts on until the next open; after the last one nothing more is the window's (the
  // projects closed at exit were counted with it before).
  CALLGRIND_STOP_INSTRUMENTATION;
  state.counters["report_bytes"] = static_cast<double>(report.size());
  CloseProjectsAtExit();
  if (!shown) state.SkipWithError("the window was not shown");
}

void UndoBlockDeletion(benchmark::State& state, bool collapsed) {
  namespace col = hyd::worksheet_columns;
  DesktopProject& project = Desktop(Kind::kEstimate, state.range(0));
  hyd::frmzhuct& main = *project.Program().frmzhuct;
  grid::Grid& sheet = main.VSFlexGrid1;
  hyd::worksheet::RowHistory& history = main.Worksheet().History;
  const int rows = sheet.Rows(), block = std::min(1000, rows / 10), top = rows * 2 / 5;
  // The generated items start at row 3 (after part head one), each with its 20 quota rows.
  constexpr int kFirstItem = 3;
  if (collapsed) {
    if (!main.Menuxsjdxs.Checked()) main.SwitchTableForm();
    sheet.SetIsCollapsed(kFirstItem, grid::kOutlineCollapsed);
    QApplication::processEvents();
  }
  for (auto _ : state) {
    bench::Pause(state);
    sheet.Select(top, col::Name);
    // The block holds priced items: asked about once a deletion, and said yes to here.
    main.Worksheet().DeletionConfirmed = true;
    main.DeleteRows(block);
    main.Worksheet().DeletionConfirmed = false;
    QApplication::processEvents();
    bench::Resume(state);
    while (!history.UndoList.Empty()) {
      main.Subchex();
      QApplication::processEvents();
    }
    bench::Pause(state);
    // The rest of the block put back as generated rows, so that every run starts from as many rows.
    sheet.BeginUpdate();
    const int missing = rows - sheet.Rows();
    sheet.AddItems(top, missing);
    for (int i = 0; i < missing; ++i) test::FillGeneratedRow(sheet, top + i, 1000000 + i);
    sheet.EndUpdate();
    history.RedoList.Clear();
    QApplication::processEvents();
    bench::Resume(state);
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  const bool hid = collapsed && !sheet.IsRowShown(kFirstItem + 1);
  if (collapsed) main.SwitchTableForm();  // back to the table form, every node expanded
  QApplication::processEvents();
  CloseProjectsAtExit();
  if (sheet.Rows() != rows) state.SkipWithError("the rows were not put back");
  if (collapsed && !hid) state.SkipWithError("the node hid no rows");
}

void BM_UndoBlockDeletionDesktop(benchmark::State& state) { UndoBlockDeletion(state, false); }
void BM_UndoBlockDeletionDesktopCollapsed(benchmark::State& state) { UndoBlockDeletion(state, true); }

// Runs `open`, which shows the preview modally: the preview is looked at once laid out and
// painted, and closed, from the event loop (a click that waited for it to close would never come
// back). True when it was on the screen.
template <typename Open>
bool PreviewedModally(DesktopProject& project, Open open) {
  auto& previews = project.Program().Module<hyd::PreviewWindows>().frmdyyl;
  bool shown = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (!previews.IsLoaded() || !project.Host().WindowOf(*previews)) return;
    QApplication::processEvents();  // laid out and painted
    shown = project.Host().WindowOf(*previews)->isVisible();
    previews->Unload();
  });
  closer.start(0);
  open();
  closer.stop();
  return shown;
}

// The report of `title` chosen in the shown report window's list, as a person picks it; then its
// preview, shown modally, painted and closed from the event loop.
void ChooseReport(benchmark::State& state, Kind kind, const std::string& title) {
  DesktopProject& project = Desktop(kind, state.range(0));
  if (!project.Calculated()) state.SkipWithError("the calculation did not complete");
  auto& slot = project.Program().Module<hyd::ReportWindows>().frmdywj;
  hyd::frmdywj& w = slot.Get();
  if (!ShownAndPainted(w, project.Host())) return state.SkipWithError("the report window was not shown");
  int index = -1;
  for (int i = 0; i < w.Combo11.ListCount(); ++i)
    if (w.Combo11.List(i) == title) index = i;
  if (index < 0) return state.SkipWithError("the report is not in the list");
  // Another report first, so that the choice builds this one afresh; then the choice as a person
  // makes it, and its preview shown modally, painted and closed from the event loop.
  const auto chooseAndPreview = [&] {
    w.Combo11.UserSelect(index);
    QApplication::processEvents();
    QApplication::processEvents();
    return PreviewedModally(project, [&] {
      if (w.Command3.Enabled()) w.Command3_Click();
    });
  };
  const auto chooseAnother = [&] {
    w.Combo11.UserSelect(index == 0 ? 1 : 0);
    QApplication::processEvents();
  };
  // Once uncounted: the fonts of the report's pages are loaded once a session, whatever the
  // project, and are not the choice's.
  chooseAnother();
  bool previewed = chooseAndPreview();
  for (auto _ : state) {
    bench::Pause(state);
    chooseAnother();
    bench::Resume(state);
    bench::Counted counted;
    previewed = chooseAndPreview() && previewed;
  }
  CloseProjectsAtExit();
  if (!previewed) state.SkipWithError("the preview was not shown");
}

void RegisterReportChoices() {
  const struct {
    Kind kind;
    int16_t projectKind;
    const char* name;
  } kinds[] = {{Kind::kEstimate, 1, "Estimate"}, {Kind::kBill, 3, "Bill"}};
  for (const auto& k : kinds)
    for (const std::string& title : hyd::ReportTitles(k.projectKind)) {
      const Kind kind = k.kind;
      benchmark::RegisterBenchmark((std::string("BM_ChooseReportDesktop/") + k.name + "/" + title).c_str(),
                                   [kind, title](benchmark::State& state) { ChooseReport(state, kind, title); })
          ->Arg(5000)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(2);
    }
}
void BM_PreviewAppendixBillDesktop(benchmark::State& state) {
  DesktopProject& project = Desktop(Kind::kBill, state.range(0));
  if (!project.Calculated()) state.SkipWithError("the calculation did not complete");
  hyd::frmdywj& w = project.Program().Module<hyd::ReportWindows>().frmdywj.Get();
  bool shown = ShownAndPainted(w, project.Host());
  auto& preview = project.Program().Module<hyd::PreviewWindows>().frmdyyl;
  for (auto _ : state) {
    bench::Pause(state);
    if (preview.IsLoaded()) preview->Unload();
    w.Combo11.SetText("附01  工程量清单");
    w.Combo11_Click();  // built afresh: nothing of the last preview is kept
    QApplication::processEvents();
    bench::Resume(state);
    const bool painted = PreviewedModally(project, [&] {
      bench::Counted counted;
      w.Command3.UserClick();  // 预览
    });
    shown = shown && painted;
  }
  if (preview.IsLoaded()) preview->Unload();
  w.Unload();
  QApplication::processEvents();
  CloseProjectsAtExit();
  if (!shown) state.SkipWithError("the preview was not shown");
}

BENCHMARK(BM_ReadAndDecode)->Arg(1000)->Arg(5000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndDecodeBill)->Arg(1000)->Arg(5000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenReportWindowDesktop)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenReportWindowDesktopBill)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenPriceAdjustDesktop)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UndoBlockDeletionDesktop)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_UndoBlockDeletionDesktopCollapsed)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PreviewAppendixBillDesktop)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
// Last: it leaves the estimate's rows incomplete.
BENCHMARK(BM_OpenCalculationInformationDesktop)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  RegisterReportChoices();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

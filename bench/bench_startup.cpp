// deps: hyd_gui hyd_mainwindow hyd_shared hyd_test_support
// hydbudget's start-up on the desktop host, headless (the offscreen platform): from the start-up
// window's first tick to the main window shown, its panes built, laid out and painted once.
// The start-up window's own wait before that tick is not counted. Target: at most 150 ms.
#include <QApplication>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

#include "DesktopApp.h"
#include "Instructions.h"
#include "gui/FormWindow.h"
#include "gui/GuiApplication.h"
#include "gui/QtHost.h"
#include "mainwindow/HydBudget.h"
#include "mainwindow/frmqdct.h"
#include "mainwindow/frmzhuct.h"
#include "support/ProgramFolderFixture.h"

namespace {

QApplication& App() { return bench::DesktopApp(); }

void BM_FirstTickToMainWindow(benchmark::State& state) {
  App();
  test::TempProgramFolder folder;
  bool shown = true;
  for (auto _ : state) {
    bench::Pause(state);
    auto host = std::make_unique<gui::QtHost>();
    host->SetQuitWhenLastWindowGoes(false);
    auto program = std::make_unique<hyd::HydBudget>(*host, folder.Path());
    program->Services.RegisterFileType = [](std::string_view) {};  // nothing outside the folder
    program->Run();  // the start-up window on the screen
    // Its tick is given here, so that the wait before it never falls into the timed part.
    program->frmqdct->Timer1.SetEnabled(false);
    QApplication::processEvents();
    bench::Resume(state);
    {
      bench::Counted counted;
      program->frmqdct->Timer1_Timer();
      QApplication::processEvents();  // shown and painted
    }
    bench::Pause(state);
    gui::FormWindow* main = program->frmzhuct.IsLoaded() ? host->WindowOf(*program->frmzhuct) : nullptr;
    shown = shown && main && main->isVisible() && !program->frmqdct.IsLoaded();
    program.reset();
    host.reset();
    QApplication::processEvents();
    bench::Resume(state);
  }
  if (!shown) state.SkipWithError("the main window was not shown");
}

BENCHMARK(BM_FirstTickToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

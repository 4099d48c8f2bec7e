#pragma once
// What the grab tests of hydbudget share: the program started on the desktop host up to its main
// window, and the windows it opens found and waited for until they show.
#include "GuiTest.h"
#include "gui/FormWindow.h"
#include "gui/QtHost.h"
#include "mainwindow/HydBudget.h"
#include "support/ProgramFolderFixture.h"

namespace test {

class ProgramGrabFixture : public ProgramFolderFixture {
 protected:
  ProgramGrabFixture() {
    GuiApp();
    host.SetQuitWhenLastWindowGoes(false);
  }

  // Runs the program (registering no file type outside the test's folder) until its main window
  // is up and the project chooser it starts with has closed; false when that does not come.
  static bool RunToMainWindow(hyd::HydBudget& program) {
    program.Services.RegisterFileType = [](std::string_view) {};
    program.Run();
    return PumpUntil([&] { return program.frmzhuct.IsLoaded() && !program.frmqdct.IsLoaded(); });
  }

  gui::QtHost host;
};

// The program's loaded window of class W, or nullptr.
template <class W>
W* LoadedForm(hyd::HydBudget& program) {
  for (ui::Form* form : program.App.Forms())
    if (auto* w = dynamic_cast<W*>(form); w && w->IsLoaded()) return w;
  return nullptr;
}

// The program's window of class W that the host shows, or nullptr.
template <class W>
W* ShownForm(hyd::HydBudget& program, gui::QtHost& host) {
  for (ui::Form* form : program.App.Forms())
    if (auto* w = dynamic_cast<W*>(form); w && w->IsLoaded() && host.WindowOf(*w) && host.WindowOf(*w)->isVisible())
      return w;
  return nullptr;
}

// Pumps the event loop until the program shows a W on the host: the window, or nullptr when none
// shows in time (one loaded but never shown is unloaded then, so that a modal show returns).
template <class W>
W* WaitUntilShown(hyd::HydBudget& program, gui::QtHost& host) {
  W* w = nullptr;
  if (PumpUntil([&] { return (w = ShownForm<W>(program, host)) != nullptr; })) return w;
  if (W* loaded = LoadedForm<W>(program)) loaded->Unload();
  return nullptr;
}

}  // namespace test

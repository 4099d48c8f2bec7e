#pragma once
// The one Qt application of a benchmark that drives windows on the desktop host: headless (the
// offscreen platform) unless QT_QPA_PLATFORM names another, as scripts/bench runs them.
#include <QApplication>

#include "gui/GuiApplication.h"

namespace bench {

inline QApplication& DesktopApp() {
  static QApplication* app = [] {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("XDG_RUNTIME_DIR").isEmpty()) qputenv("XDG_RUNTIME_DIR", "/tmp");
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    return new gui::GuiApplication(argc, argv);  // lives as long as the process
  }();
  return *app;
}

}  // namespace bench

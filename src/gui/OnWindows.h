#pragma once
// Whether the program runs on Windows, asked of Qt at run time so that one source serves both.
#include <QSysInfo>

namespace gui {

inline bool OnWindows() {
  static const bool windows = QSysInfo::kernelType() == QLatin1String("winnt");
  return windows;
}

}  // namespace gui

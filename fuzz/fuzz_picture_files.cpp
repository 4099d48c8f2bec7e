// deps: hyd_gui hyd_mainwindow
// seeds:
// A picture the user chooses (the start-up window's, 选项 > 启动图片): the start-up window's check of
// its first bytes, then the loader that draws it, from a file of the target's own. Any bytes give
// a picture or none, never a crash.
#include <QGuiApplication>
#include <QPixmap>

#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "gui/Icons.h"
#include "mainwindow/frmqdct.h"

namespace {

// The loader draws through the desktop's picture formats, which need an application; no screen.
void StartApplication() {
  static QGuiApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_picture_files";
    static char* argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartApplication();
  static fuzz::ScratchFolder scratch("fuzz_picture_files");
  const std::string path = (scratch.Path() / "启动图片.jpg").string();
  text::WriteFileAtomic(path, fuzz::Bytes(data, size));
  if (hyd::IsPictureFile(path)) {
    const QPixmap pixmap = gui::PicturePixmap(path);
    (void)pixmap.size();
  }
  return 0;
}

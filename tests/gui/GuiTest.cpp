#include "GuiTest.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <system_error>

#include <unistd.h>

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "gui/FormWindow.h"
#include "gui/GuiApplication.h"
#include "gui/OnWindows.h"
#include "platform/text/PathText.h"

namespace test {

std::string CommandOutput(const std::string& command) {
  std::string out;
  FILE* p = ::popen(command.c_str(), "r");
  char buf[512];
  while (p && std::fgets(buf, sizeof buf, p)) out += buf;
  if (p) ::pclose(p);
  return out;
}

int PdfPages(const std::filesystem::path& pdf) {
  if (std::system("command -v pdfinfo >/dev/null 2>&1") != 0) return -1;
  const std::string out = CommandOutput("pdfinfo '" + pdf.string() + "' 2>/dev/null");
  std::smatch m;
  return std::regex_search(out, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

std::string NoPdfTools() {
  static const bool runs = CommandOutput("pdfinfo -v 2>&1").find("pdfinfo version") != std::string::npos;
  if (runs) return {};
  // Under wine the programs' shell is wine's cmd, which starts no Linux program.
  return "poppler's pdftotext and pdfinfo cannot be started from this test program (not installed, or a "
         "Windows program under wine, whose cmd starts no Linux program)";
}

QApplication& GuiApp() {
  static QApplication* app = [] {
    // One 1600 × 900 screen, the one the programs must fit; or the smaller one with a desktop
    // panel that kSmallScreenVariable asks for. The file is this process's own: test processes
    // run side by side, and one truncating a shared file while another reads it aborts the
    // reader's platform start-up.
    const bool small = !qgetenv(kSmallScreenVariable).isEmpty();
    const std::string file = "hyd_gui_test_screen." + std::to_string(::getpid()) + ".json";
    std::filesystem::path config = std::filesystem::temp_directory_path() / file;
    // Qt cuts the platform's arguments at each ':', so a path with a drive letter ("C:\...") would
    // reach it as "C": such a file is put in the current folder and named without its folder.
    if (text::Utf8Of(config).find(':') != std::string::npos) config = file;
    if (FILE* f = std::fopen(config.string().c_str(), "w")) {
      std::fprintf(f,
                   "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": %d, \"height\": %d,"
                   " \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}",
                   small ? kSmallScreen.width() : 1600, small ? kSmallScreen.height() : 900);
      std::fclose(f);
    }
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + text::Utf8Of(config)).c_str());
    // The offscreen platform on Windows takes its fonts from one folder, by default a "fonts"
    // folder of Qt's own that no Qt for Windows ships: every text would be drawn in no font at
    // all. The system's fonts are the ones the programs meet there.
    if (gui::OnWindows() && qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR") && !qEnvironmentVariableIsEmpty("WINDIR"))
      qputenv("QT_QPA_FONTDIR", (qgetenv("WINDIR") + "\\Fonts"));
    if (qgetenv("XDG_RUNTIME_DIR").isEmpty()) qputenv("XDG_RUNTIME_DIR", "/tmp");
    static int argc = 1;
    static char name[] = "test_gui";
    static char* argv[] = {name, nullptr};
    auto* made = new gui::GuiApplication(argc, argv);  // lives as long as the process
    if (small)
      made->SetStandInFreeArea(QRect(0, 0, kSmallScreen.width(), kSmallScreen.height() - kSmallScreenPanel));
    std::error_code ignored;
    std::filesystem::remove(config, ignored);  // read by the platform as it started
    return made;
  }();
  return *app;
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

void Pump(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

std::filesystem::path GrabPath(const std::string& name) {
  // Absolute with its drive on Windows, where the build's "/work/…" names a folder of the current drive
  // only, and a dialog of the program looking from another drive would look elsewhere.
  const std::filesystem::path folder =
      std::filesystem::absolute(std::filesystem::path(HYD_BIN_DIR).parent_path() / "tests" / "gui-grabs");
  std::filesystem::create_directories(folder);
  return folder / (name + ".png");
}

void WhenShown(const char* className, std::function<void(QWidget&)> act, int timeoutMs) {
  auto* poll = new QTimer(&GuiApp());
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  QObject::connect(poll, &QTimer::timeout, poll, [poll, className, act, started, timeoutMs] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && w->inherits(className)) {
        poll->stop();
        poll->deleteLater();
        act(*w);
        return;
      }
    }
    if (started->elapsed() > timeoutMs) {
      poll->stop();
      poll->deleteLater();
    }
  });
  poll->start(0);
}

bool LooksBlank(const QImage& image) {
  if (image.isNull()) return true;
  const QRgb first = image.pixel(0, 0);
  int same = 0, total = 0;
  for (int y = 0; y < image.height(); y += 4)
    for (int x = 0; x < image.width(); x += 4) {
      ++total;
      if (image.pixel(x, y) == first) ++same;
    }
  return same > total * 97 / 100;
}

QImage SaveGrab(QWidget& widget, const std::string& name) {
  const QImage shot = widget.grab().toImage();
  EXPECT_FALSE(LooksBlank(shot)) << name;
  shot.save(QString::fromStdString(GrabPath(name).string()), "PNG");
  return shot;
}

}  // namespace test

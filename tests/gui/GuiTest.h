#pragma once
// What the tests of the desktop host share: one Qt application on the offscreen platform, a
// place in the build tree for widget grabs, an event log, and pumping the event loop until a
// condition holds.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QSize>

namespace gui {
class QtHost;
}

namespace test {

// The application, created at the first call (offscreen, no display needed): a 1600 × 900
// screen, or, where the environment variable kSmallScreenVariable is set, a kSmallScreen one of
// which a desktop panel takes the bottom kSmallScreenPanel pixels.
inline constexpr const char* kSmallScreenVariable = "HYD_GUI_TEST_SMALL_SCREEN";
inline constexpr QSize kSmallScreen{1280, 720};
inline constexpr int kSmallScreenPanel = 40;
QApplication& GuiApp();
// Runs the event loop until `done` holds or timeoutMs passes; true when it held.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);
void Pump(int ms);
// build/tests/gui-grabs/<name>.png; the folder is created.
std::filesystem::path GrabPath(const std::string& name);
// Runs `act` from the event loop as soon as a top-level widget of the class appears (a message
// box, a dialog), so that a test can answer what a blocking call shows.
void WhenShown(const char* className, std::function<void(QWidget&)> act, int timeoutMs = 5000);
// What a shell command prints on its standard output (empty when it cannot run).
std::string CommandOutput(const std::string& command);
// pdfinfo's page count of a PDF file; -1 when pdfinfo is not there or fails.
int PdfPages(const std::filesystem::path& pdf);
// Why poppler's pdftotext and pdfinfo cannot be run here; empty when they can. The tests that
// read a PDF's text skip with it.
std::string NoPdfTools();
// Whether most of a picture is one colour (nothing rendered).
bool LooksBlank(const QImage& image);
// The widget grabbed as it stands to GrabPath(name) as a PNG, a test failure when it looks blank;
// the picture.
QImage SaveGrab(QWidget& widget, const std::string& name);

struct EventLog {
  std::vector<std::string> entries;
  void Add(std::string e) { entries.push_back(std::move(e)); }
};

}  // namespace test

#pragma once
// The desktop host: ui::Host on Qt 6 Widgets. Every form the program shows gets a FormWindow that
// renders its model; modal forms, message boxes, dialogs and pop-up menus run nested Qt event
// loops, in which the timers (QTimer) go on ticking. Requires a QApplication.
//
// The program ends (the outermost event loop quits) when App.End() runs, or when the last form
// window unloads.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QObject>
#include <QString>

#include "platform/sys/SettingsStore.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"

class QEventLoop;
class QFontMetricsF;
class QPrinter;
class QTimer;
class QWidget;

namespace gui {

class FormWindow;
class PrintJob;

class QtHost : public QObject, public ui::Host {
  Q_OBJECT

 public:
  QtHost();
  ~QtHost() override;

  // The window of a form the host has shown (nullptr when none).
  FormWindow* WindowOf(const ui::Form& form) const;
  // Every window the host shows now.
  std::vector<FormWindow*> Windows() const;
  bool IsTopMost(const ui::Form& form) const { return topMost_.count(&form) != 0; }
  bool Ended() const { return ended_; }
  // Runs the application's event loop until the program ends (at once when it has ended); its
  // exit code.
  int Exec();
  // Whether unloading the last window quits the application (on by default).
  void SetQuitWhenLastWindowGoes(bool on) { quitWhenLastGoes_ = on; }
  // Saves a picture of the largest form window on show `delayMs` after start and quits; used by
  // the run script on machines without a display (environment HYD_CAPTURE_MAIN_WINDOW).
  void CaptureAfter(int delayMs, QString path);

  // ---- ui::Host ----------------------------------------------------------------------------
  void RunModal(ui::Form& form) override;
  void ShowModeless(ui::Form& form, ui::Form* owner) override;
  void HideForm(ui::Form& form) override;
  void FormUnloaded(ui::Form& form) override;
  // After the active window `gone` was hidden: the next window takes the keys.
  void ActivateAfter(const ui::Form& gone);
  // The size a person gave a sizable window of that name, taken again when the window next
  // opens (each time it opens, the window is made afresh or a kept one starts over): in this
  // session, and in later ones once the host keeps sizes in a settings store.
  void RememberSize(const ui::Form& form, QSize size);
  // Keeps the sizes people give windows in `store`, under the program's name, from run to run.
  void KeepSizesIn(sys::SettingsStore store, std::string program);
  void BringToFront(ui::Form& form) override;
  void SetTopMost(ui::Form& form, int x, int y, int width, int height) override;
  ui::MenuItem* PopupMenu(ui::Form& form, ui::MenuItem& menu,
                          std::optional<std::pair<float, float>> at) override;
  void EndProgram() override;
  std::string BrowseFolder(std::string_view title) override;
  void ClipboardClear() override;
  void ClipboardSetText(std::string_view text) override;
  std::string ClipboardGetText() override;
  ui::PixelPoint CursorPos() override;
  ui::ScreenExtent ScreenSize() override;
  bool ShellOpen(std::string_view target, std::string_view verb, std::string_view directory) override;
  // Defined beside the page painter (PrintHost.cpp). The prints of one command (until control
  // returns to the event loop) go into one print job, so a walk over the sheets printed to a
  // file gives one file of all of them.
  void Print(const print::Document& document, std::string_view printerName, int copies) override;
  // The printer printed on: the system's default until the printer dialog chooses another (or a
  // file); the dialog's choices stay on it.
  QPrinter& Printer();
  // Ends the open print job now.
  void FinishPrinting();
  void ToggleInputMethod() override {}
  vb::DateTime Now() override;
  int StartTimer(int intervalMs, std::function<void()> tick) override;
  void StopTimer(int id) override;
  double TextWidth(const ui::FontSpec& font, std::string_view text) override;
  double TextHeight(const ui::FontSpec& font) override;

 protected:
  int ShowMessage(std::string_view text, int buttons, int icon, std::string_view title,
                  int defaultButton) override;
  std::string ShowInputBox(std::string_view prompt, std::string_view title,
                           std::string_view defaultText) override;
  std::optional<std::string> ShowOpenFile(ui::FileDialog& dialog) override;
  std::optional<std::string> ShowSaveFile(ui::FileDialog& dialog) override;
  std::optional<int32_t> ShowColorDialog(int32_t initial) override;
  std::optional<ui::FontSpec> ShowFontDialog(const ui::FontSpec& initial, bool screenAndPrinter) override;
  std::optional<ui::PrinterChoice> ShowPrinterDialog(bool setupOnly) override;

 private:
  struct ModalLoop {
    const ui::Form* form;
    QEventLoop* loop;
  };
  // The form's window; *made (when given) says whether it was made just now, its controls
  // synced with the form as it stands.
  FormWindow& EnsureWindow(ui::Form& form, bool* made = nullptr);
  // `synced`: the window was made just now and nothing ran since, so it is not synced again (a
  // preview would lay out all its pages a second time).
  void ShowWindow(FormWindow& window, ui::Form* owner, bool synced = false);
  void EndModalOf(const ui::Form& form);
  // The window dialogs are raised over: the active form's, else none.
  QWidget* DialogParent() const;
  void QuitIfNoWindowLeft();
  void QuitApplicationLoop();
  void Capture();
  // After a print job that failed: a fresh printer with the same choice in place of the old one.
  void RenewPrinter();
  // No printer is set up: asks for the PDF file the job goes to (named after the document); false
  // when refused.
  bool StartFallbackPdf(QPrinter& printer, const print::Document& document);
  // A print job's PDF file could not be written (vb error `reason`).
  void ShowPdfNotWritten(const std::string& path, int reason);
  struct FontMetrics {
    ui::FontSpec font;
    std::unique_ptr<QFontMetricsF> metrics;
    // Whether a figure's width is the sum of its characters' advances in this font (checked on
    // the first figure measured: 0 not yet, 1 it is, -1 it is not), and those advances.
    int figuresAdd = 0;
    std::array<double, 128> advance{};
    double height = -1;  // in twips, once asked
    // Sets of characters no two of which kern or join in this font, with their advances: a text
    // made of one set's characters is as wide as they add up to. The sets that did not hold are
    // kept so as not to check them again. A character is keyed by its UTF-8 bytes side by side
    // (CharacterKey): a page measures thousands of texts, and a string a character to look one
    // up cost more than the rest of the measuring.
    std::vector<std::unordered_map<uint32_t, double>> alphabets;
    std::vector<std::vector<uint32_t>> mixed;  // each set's keys in order
    // The short texts shaped so far and their widths in twips: every sheet and every preview of
    // a report lays out the same captions, units and names again, and shaping one costs far
    // more than looking it up.
    struct TextHash {
      using is_transparent = void;
      std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, double, TextHash, std::equal_to<>> shaped;
  };
  // The metrics of a font, made once: the page layout measures every cell's text.
  FontMetrics& MetricsOf(const ui::FontSpec& font);
  // The width in pixels of `s` in `m`'s font, or nullopt where it is no figure the sum rule holds for.
  static std::optional<double> FigureWidth(FontMetrics& m, std::string_view s);
  // The same for a text of one checked set of characters.
  static std::optional<double> AddedUpWidth(const FontMetrics& m, std::string_view s);
  // Checks the characters of a long text of few distinct ones against each other, once.
  static void CheckCharacters(FontMetrics& m, std::string_view text);
  // The width in twips of a text that is no figure, as Qt shapes it (or as its characters add up).
  static double ShapedWidth(FontMetrics& m, std::string_view text);
  std::vector<FontMetrics> metrics_;
  std::size_t lastMetrics_ = 0;  // into metrics_: the font asked for last

  std::map<const ui::Form*, FormWindow*> windows_;
  // Modal windows kept hidden after their form unloaded, by form name, for the form's next
  // instance (FormWindow::Park, Adopt): the print preview is opened and closed for every report
  // looked at, and its widgets cost more to make than to show again.
  std::map<std::string, FormWindow*> kept_;
  std::set<const ui::Form*> topMost_;
  std::vector<ModalLoop> modalLoops_;
  std::map<int, QTimer*> timers_;
  std::map<std::string, QSize> userSizes_;
  std::optional<sys::SettingsStore> sizeStore_;
  std::string sizeProgram_;
  // The size kept for a window of that name: this session's, or with `stored` one kept from an
  // earlier run.
  std::optional<QSize> RememberedSize(const std::string& name, bool stored) const;
  bool KeepsStoredSize(const ui::Form& form) const;
  unsigned shows_ = 0;  // windows shown so far: a window shown after a close keeps the keys
  int nextTimerId_ = 1;
  bool ended_ = false;
  bool inExec_ = false;  // Exec runs the application's loop: only then is there one to quit
  bool quitWhenLastGoes_ = true;
  QString capturePath_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<PrintJob> printJob_;
  bool fallbackPdf_ = false;   // the open job goes to a file asked for because no printer was set up
  QString fallbackPrinterName_;  // the printer chosen before that file, to go back to
  bool printRefused_ = false;  // that file name was refused in the command running now
};

}  // namespace gui

#include "gui/QtHost.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <set>
#include <string>
#include <unordered_map>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "gui/Dialogs.h"
#include "gui/Fonts.h"
#include "gui/FormWindow.h"
#include "gui/KeyboardNavigation.h"
#include "gui/MenuBar.h"
#include "gui/PrintPainter.h"
#include "gui/Twips.h"
#include "platform/ui/MenuItem.h"
#include "platform/text/Utf8.h"
#include "platform/ui/SameFont.h"

namespace gui {

namespace {
// Where the sizes people gave windows are kept, one key a window name.
constexpr char kSizeSection[] = "WindowSizes";
}  // namespace

QtHost::QtHost() {
  const QByteArray capture = qgetenv("HYD_CAPTURE_MAIN_WINDOW");
  if (!capture.isEmpty()) {
    bool ok = false;
    int delay = qEnvironmentVariableIntValue("HYD_CAPTURE_DELAY_MS", &ok);
    CaptureAfter(ok ? delay : 4000, QString::fromLocal8Bit(capture));
  }
}

QtHost::~QtHost() {
  FinishPrinting();
  for (auto& [id, timer] : timers_) delete timer;
  for (auto& [form, window] : windows_) delete window;
  for (auto& [name, window] : kept_) delete window;
}

FormWindow* QtHost::WindowOf(const ui::Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second;
}

std::vector<FormWindow*> QtHost::Windows() const {
  std::vector<FormWindow*> out;
  for (auto& [form, window] : windows_) out.push_back(window);
  return out;
}

FormWindow& QtHost::EnsureWindow(ui::Form& form, bool* made) {
  if (made) *made = false;
  if (FormWindow* w = WindowOf(form)) return *w;
  if (made) *made = true;
  if (auto kept = kept_.find(form.Name()); kept != kept_.end() && kept->second->Adopt(form)) {
    FormWindow* window = kept->second;
    kept_.erase(kept);
    windows_[&form] = window;
    return *window;
  }
  auto* window = new FormWindow(*this, form);
  windows_[&form] = window;
  return *window;
}

void QtHost::ShowWindow(FormWindow& window, ui::Form* owner, bool synced) {
  ++shows_;
  const bool first = !window.isVisible() && !window.property("shownOnce").toBool();
  if (!synced) window.SyncAll();
  if (first) {
    ui::Form& form = window.GetForm();
    if (const std::optional<QSize> remembered = RememberedSize(form.Name(), KeepsStoredSize(form));
        remembered && form.WindowState() == ui::kWindowNormal)
      form.Move(form.Left(), form.Top(), ToTwips(remembered->width()), ToTwips(remembered->height()));
    window.PlaceForFirstShow(owner ? WindowOf(*owner) : nullptr);
    window.setProperty("shownOnce", true);
  }
  window.ApplyGeometry();
  const int state = window.GetForm().WindowState();
  if (state == ui::kWindowMaximized) window.FillScreenArea();
  if (first && state == ui::kWindowNormal) window.FitContent();
  if (state == ui::kWindowMaximized) window.showMaximized();
  else if (state == ui::kWindowMinimized) window.showMinimized();
  else window.show();
  window.raise();
  window.activateWindow();
  if (first) GiveFirstFocus(window);
  // What is saved at exit is where the window is, not where the program last asked it to be.
  if (state != ui::kWindowMinimized) window.ReportGeometry();
  if (first) {
    // A modeless form lays itself out (its first Resize) after it is shown, and the desktop's
    // frame is known only then: fit and place it again once that has happened.
    QPointer<FormWindow> shown(&window);
    QTimer::singleShot(0, &window, [shown] {
      if (!shown || shown->Detached() || !shown->isVisible()) return;
      if (shown->GetForm().WindowState() == ui::kWindowNormal) shown->FitContent();
      else if (shown->GetForm().WindowState() == ui::kWindowMaximized) shown->FillScreenArea();
    });
  }
}

void QtHost::RunModal(ui::Form& form) {
  if (ended_) return;
  bool made = false;
  FormWindow& window = EnsureWindow(form, &made);
  window.setWindowModality(Qt::ApplicationModal);
  ShowWindow(window, form.Owner(), made);
  QEventLoop loop;
  modalLoops_.push_back({&form, &loop});
  // The form may already have gone inside a handler run by the show.
  if (form.IsLoaded() && form.Visible() && !ended_) loop.exec(QEventLoop::DialogExec);
  modalLoops_.erase(std::remove_if(modalLoops_.begin(), modalLoops_.end(),
                                   [&](const ModalLoop& m) { return m.loop == &loop; }),
                    modalLoops_.end());
  if (FormWindow* w = WindowOf(form)) w->setWindowModality(Qt::NonModal);
}

void QtHost::ShowModeless(ui::Form& form, ui::Form* owner) {
  if (ended_) return;
  bool made = false;
  FormWindow& window = EnsureWindow(form, &made);
  ShowWindow(window, owner, made);
}

void QtHost::EndModalOf(const ui::Form& form) {
  for (const ModalLoop& m : modalLoops_)
    if (m.form == &form) m.loop->quit();
}

void QtHost::HideForm(ui::Form& form) {
  if (FormWindow* w = WindowOf(form)) {
    const bool active = w->isActiveWindow();
    w->hide();
    if (active) ActivateAfter(form);
  }
  EndModalOf(form);
}

void QtHost::FormUnloaded(ui::Form& form) {
  EndModalOf(form);
  topMost_.erase(&form);
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  FormWindow* window = it->second;
  windows_.erase(it);
  const bool active = window->isActiveWindow();
  // A modal window closed is kept for the form's next instance when all its controls can be;
  // the one kept before for that form goes.
  if (window->windowModality() != Qt::NonModal && !form.Name().empty() && window->Keepable()) {
    window->Park();
    window->hide();
    FormWindow*& kept = kept_[form.Name()];
    if (kept) kept->deleteLater();
    kept = window;
  } else {
    window->Detach();
    window->hide();
    window->deleteLater();
  }
  if (active) ActivateAfter(form);
  QuitIfNoWindowLeft();
}

// The window that goes was the active one: its owner (or another of the program's windows on
// show) takes the keys at once, with the focus it had, rather than when the desktop gets to it:
// until then F10 and Alt reached no menu bar while keys still went to the focus left behind.
void QtHost::ActivateAfter(const ui::Form& gone) {
  FormWindow* next = nullptr;
  for (const ui::Form* o = gone.Owner(); o && !next; o = o->Owner())
    if (FormWindow* w = WindowOf(*o); w && w->isVisible()) next = w;
  if (!next)
    for (const auto& [form, window] : windows_)
      if (window->isVisible() && !window->isMinimized() && (!next || window->windowModality() != Qt::NonModal)) next = window;
  if (!next) return;
  // Once the events of the close are through, and only when no window has been activated
  // meanwhile (one the closing handler opened keeps the keys).
  QPointer<FormWindow> to(next);
  const unsigned shows = shows_;
  QTimer::singleShot(0, this, [this, to, shows] {
    QWidget* active = QApplication::activeWindow();
    if (!to || to->Detached() || !to->isVisible() || shows != shows_ || (active && active->isVisible())) return;
    to->raise();
    to->activateWindow();
    if (QWidget* focus = to->focusWidget()) focus->setFocus(Qt::ActiveWindowFocusReason);
  });
}

void QtHost::RememberSize(const ui::Form& form, QSize size) {
  const bool sizable = form.BorderStyle() == ui::kBorderSizable || form.BorderStyle() == ui::kBorderSizableToolWindow;
  if (!sizable || form.WindowState() != ui::kWindowNormal || form.Name().empty()) return;
  userSizes_[form.Name()] = size;
  if (!sizeStore_ || !KeepsStoredSize(form)) return;
  try {
    sizeStore_->SaveSetting(sizeProgram_, kSizeSection, form.Name(),
                            std::to_string(size.width()) + "," + std::to_string(size.height()));
  } catch (const std::exception&) {
    // A size not kept for the next run is no reason to interrupt the person resizing.
  }
}

// A program's main window (modeless, owned by nobody) keeps its placement by its own rules.
bool QtHost::KeepsStoredSize(const ui::Form& form) const {
  if (form.Owner()) return true;
  const FormWindow* window = WindowOf(form);
  return window && window->windowModality() != Qt::NonModal;
}

void QtHost::KeepSizesIn(sys::SettingsStore store, std::string program) {
  sizeStore_.emplace(std::move(store));
  sizeProgram_ = std::move(program);
}

std::optional<QSize> QtHost::RememberedSize(const std::string& name, bool stored) const {
  if (auto kept = userSizes_.find(name); kept != userSizes_.end()) return kept->second;
  if (!stored || !sizeStore_ || name.empty()) return std::nullopt;
  // "width,height" in pixels; anything else (a hand-edited file) is no size.
  const std::string text = sizeStore_->GetSetting(sizeProgram_, kSizeSection, name);
  int width = 0, height = 0;
  char comma = 0, rest = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &comma, &height, &rest) != 3 || comma != ',') return std::nullopt;
  if (width < 1 || height < 1 || width > 100000 || height > 100000) return std::nullopt;
  return QSize(width, height);
}

void QtHost::QuitIfNoWindowLeft() {
  if (!quitWhenLastGoes_ || !windows_.empty()) return;
  QTimer::singleShot(0, this, [this] {
    if (windows_.empty() && modalLoops_.empty()) QuitApplicationLoop();
  });
}

void QtHost::BringToFront(ui::Form& form) {
  if (FormWindow* w = WindowOf(form)) {
    w->raise();
    w->activateWindow();
  }
}

void QtHost::SetTopMost(ui::Form& form, int x, int y, int width, int height) {
  topMost_.insert(&form);
  FormWindow& window = EnsureWindow(form);
  const bool visible = window.isVisible();
  window.setWindowFlags((window.windowFlags() & ~Qt::WindowStaysOnTopHint) | Qt::Tool);
  window.setGeometry(x, y, width, height);
  if (visible) window.show();
}

ui::MenuItem* QtHost::PopupMenu(ui::Form& form, ui::MenuItem& menu, std::optional<std::pair<float, float>> at) {
  if (ended_) return nullptr;
  FormWindow* window = WindowOf(form);
  QMenu popup(window);
  popup.setObjectName(ToQString(menu.Name()));
  std::map<QAction*, ui::MenuItem*> chosen;
  FillMenu(popup, menu, chosen);
  QPoint pos = QCursor::pos();
  if (at && window) pos = window->Canvas()->mapToGlobal(QPoint(ToPixels(at->first), ToPixels(at->second)));
  QAction* action = popup.exec(pos);
  auto it = chosen.find(action);
  return it == chosen.end() ? nullptr : it->second;
}

void QtHost::EndProgram() {
  ended_ = true;
  for (const ModalLoop& m : modalLoops_) m.loop->quit();
  for (auto& [id, timer] : timers_) timer->stop();
  for (auto& [form, window] : windows_) window->hide();
  QuitApplicationLoop();
}

int QtHost::Exec() {
  if (ended_) return 0;
  inExec_ = true;
  const int code = QApplication::exec();
  inExec_ = false;
  return code;
}

// Qt marks the thread as quitting when asked to quit with no application loop running, and from
// then on every event loop (a modal form, a message box, a file dialog) returns at once: with no
// loop of ours to end, there is nothing to quit.
void QtHost::QuitApplicationLoop() {
  if (inExec_) QCoreApplication::exit(0);
}

QWidget* QtHost::DialogParent() const {
  QWidget* active = QApplication::activeWindow();
  for (auto& [form, window] : windows_)
    if (window == active) return window;
  for (auto it = modalLoops_.rbegin(); it != modalLoops_.rend(); ++it)
    if (FormWindow* w = WindowOf(*it->form)) return w;
  return nullptr;
}

int QtHost::ShowMessage(std::string_view text, int buttons, int icon, std::string_view title, int defaultButton) {
  if (ended_) return buttons == ui::kOkOnly ? ui::kAnswerOk : ui::kAnswerCancel;
  return RunMessageBox(DialogParent(), text, buttons, icon, title, defaultButton);
}

std::string QtHost::ShowInputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
  if (ended_) return {};
  return RunInputBox(DialogParent(), prompt, title, defaultText);
}

std::optional<std::string> QtHost::ShowOpenFile(ui::FileDialog& dialog) { return RunFileDialog(DialogParent(), dialog, false); }
std::optional<std::string> QtHost::ShowSaveFile(ui::FileDialog& dialog) { return RunFileDialog(DialogParent(), dialog, true); }
std::optional<int32_t> QtHost::ShowColorDialog(int32_t initial) { return RunColorDialog(DialogParent(), initial); }
std::optional<ui::FontSpec> QtHost::ShowFontDialog(const ui::FontSpec& initial, bool) {
  return RunFontDialog(DialogParent(), initial);
}
std::string QtHost::BrowseFolder(std::string_view title) {
  auto folder = RunFolderDialog(DialogParent(), title);
  return folder ? *folder : std::string();
}

// The programs keep CR LF lines; the desktop's other programs expect LF.
void QtHost::ClipboardClear() { QGuiApplication::clipboard()->clear(); }

void QtHost::ClipboardSetText(std::string_view text) {
  QString s = ToQString(std::string(text));
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QGuiApplication::clipboard()->setText(s);
}

std::string QtHost::ClipboardGetText() {
  QString s = QGuiApplication::clipboard()->text();
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return ToStd(s);
}

ui::PixelPoint QtHost::CursorPos() {
  const QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

ui::ScreenExtent QtHost::ScreenSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect r = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  return {ToTwips(r.width()), ToTwips(r.height())};
}

bool QtHost::ShellOpen(std::string_view target, std::string_view verb, std::string_view directory) {
  const QString t = ToQString(std::string(target));
  QUrl url = QUrl(t);
  if (url.scheme().isEmpty() || url.scheme().size() == 1) {  // a path (or a drive letter)
    QFileInfo info(t);
    if (info.isRelative() && !directory.empty()) info.setFile(QDir(ToQString(std::string(directory))), t);
    url = QUrl::fromLocalFile(info.absoluteFilePath());
  }
  return QDesktopServices::openUrl(url);
}

vb::DateTime QtHost::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return vb::DateTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec()};
}

int QtHost::StartTimer(int intervalMs, std::function<void()> tick) {
  const int id = nextTimerId_++;
  auto* timer = new QTimer(this);
  timer->setInterval(intervalMs);
  timer->setTimerType(Qt::PreciseTimer);
  connect(timer, &QTimer::timeout, this, [tick = std::move(tick)] { tick(); });
  timers_[id] = timer;
  timer->start();
  return id;
}

void QtHost::StopTimer(int id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  it->second->stop();
  it->second->deleteLater();  // a tick may stop its own timer
  timers_.erase(it);
}

QtHost::FontMetrics& QtHost::MetricsOf(const ui::FontSpec& font) {
  // A page's cells mostly come in runs of one font: the last one found is tried first.
  if (lastMetrics_ < metrics_.size() && ui::SameFont(metrics_[lastMetrics_].font, font)) return metrics_[lastMetrics_];
  const auto same = [&font](const FontMetrics& m) { return ui::SameFont(m.font, font); };
  const auto it = std::find_if(metrics_.begin(), metrics_.end(), same);
  if (it != metrics_.end()) {
    lastMetrics_ = static_cast<std::size_t>(it - metrics_.begin());
    return *it;
  }
  if (metrics_.size() >= 64) metrics_.clear();  // the reports use a handful of fonts
  metrics_.push_back({font, std::make_unique<QFontMetricsF>(ToQFont(font))});
  lastMetrics_ = metrics_.size() - 1;
  return metrics_.back();
}

namespace {

// The characters of an amount, a quantity, a rate or an item number.
constexpr std::string_view kFigureCharacters = "0123456789.,-+%";

// Looked up for every character of every cell a page measures.
constexpr std::array<bool, 256> kIsFigureCharacter = [] {
  std::array<bool, 256> is{};
  for (char ch : kFigureCharacters) is[static_cast<unsigned char>(ch)] = true;
  return is;
}();

bool IsFigureCharacter(char ch) { return kIsFigureCharacter[static_cast<unsigned char>(ch)]; }

// Bytes from which a text is long enough to be wrapped over many lines.
constexpr std::size_t kLongText = 256;

// Shaped texts kept a font before they are let go (a few hundred a report's sheet).
constexpr std::size_t kShapedKept = 8192;

}  // namespace

// A page of figures is thousands of them, and shaping each costs more than the rest of its
// layout. Where no two figure characters kern or join in a font (each pair shaped as wide as its
// two characters apart, checked once a font), a figure is as wide as its characters added up:
// the advances are whole 64ths of a pixel, so the sum is exact and the width the same as shaped.
std::optional<double> QtHost::FigureWidth(FontMetrics& m, std::string_view s) {
  if (s.empty() || !std::all_of(s.begin(), s.end(), IsFigureCharacter)) return std::nullopt;
  if (m.figuresAdd == 0) {
    m.figuresAdd = 1;
    for (char a : kFigureCharacters) m.advance[a] = m.metrics->horizontalAdvance(QString(QLatin1Char(a)));
    for (char a : kFigureCharacters)
      for (char b : kFigureCharacters) {
        const QString pair = QString(QLatin1Char(a)) + QLatin1Char(b);
        if (m.metrics->horizontalAdvance(pair) != m.advance[a] + m.advance[b]) m.figuresAdd = -1;
      }
  }
  if (m.figuresAdd < 0) return std::nullopt;
  double width = 0;
  for (char ch : s) width += m.advance[static_cast<unsigned char>(ch)];
  return width;
}

namespace {

// A character (at most four UTF-8 bytes) as one number, its bytes side by side: no two characters
// share one, as only a lone byte can be 0.
uint32_t CharacterKey(std::string_view c) {
  uint32_t key = 0;
  for (char b : c) key = key << 8 | static_cast<unsigned char>(b);
  return key;
}

}  // namespace

std::optional<double> QtHost::AddedUpWidth(const FontMetrics& m, std::string_view s) {
  for (const auto& alphabet : m.alphabets) {
    double width = 0;
    std::size_t i = 0;
    for (std::size_t n = 0; i < s.size(); i += n) {
      n = text::utf8::CharBytes(s, i);
      const auto it = alphabet.find(CharacterKey(s.substr(i, n)));
      if (it == alphabet.end()) break;
      width += it->second;
    }
    if (i >= s.size()) return width;
  }
  return std::nullopt;
}

// A long text is wrapped a line at a time, measured two or three times a line, each piece shaped
// afresh; where its characters are few (a list of items, a row of figures), checking every pair
// of them once costs less, and then each piece is as wide as its characters add up to.
void QtHost::CheckCharacters(FontMetrics& m, std::string_view text) {
  // The distinct characters by their keys, each with one place it stands: gathered and sorted
  // once, as the text may be thousands of characters long and is looked over at every measuring.
  std::vector<std::pair<uint32_t, std::string_view>> characters;
  characters.reserve(text.size());
  std::size_t count = 0;
  for (std::size_t i = 0, n = 0; i < text.size(); i += n, ++count) {
    if (text[i] == '\r' || text[i] == '\n') return;
    n = text::utf8::CharBytes(text, i);
    characters.emplace_back(CharacterKey(text.substr(i, n)), text.substr(i, n));
  }
  const auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
  std::sort(characters.begin(), characters.end(), byKey);
  characters.erase(std::unique(characters.begin(), characters.end(),
                               [](const auto& a, const auto& b) { return a.first == b.first; }),
                   characters.end());
  if (characters.size() * characters.size() * 4 > count) return;  // the pairs cost more than they save
  for (const auto& alphabet : m.alphabets)
    if (std::all_of(characters.begin(), characters.end(), [&](const auto& c) { return alphabet.count(c.first) > 0; }))
      return;
  std::vector<uint32_t> keys;
  keys.reserve(characters.size());
  for (const auto& c : characters) keys.push_back(c.first);
  if (std::find(m.mixed.begin(), m.mixed.end(), keys) != m.mixed.end()) return;
  std::unordered_map<uint32_t, double> alphabet;
  for (const auto& [key, c] : characters) alphabet[key] = m.metrics->horizontalAdvance(ToQString(std::string(c)));
  for (const auto& [ka, a] : characters)
    for (const auto& [kb, b] : characters)
      if (m.metrics->horizontalAdvance(ToQString(std::string(a) + std::string(b))) != alphabet[ka] + alphabet[kb]) {
        if (m.mixed.size() >= 16) m.mixed.erase(m.mixed.begin());
        m.mixed.push_back(std::move(keys));
        return;
      }
  if (m.alphabets.size() >= 16) m.alphabets.erase(m.alphabets.begin());
  m.alphabets.push_back(std::move(alphabet));
}

double QtHost::TextWidth(const ui::FontSpec& font, std::string_view text) {
  FontMetrics& m = MetricsOf(font);
  if (const std::optional<double> figure = FigureWidth(m, text))
    return std::ceil(*figure) * ui::Application::kTwipsPerPixel;
  const bool keep = text.size() < kLongText;
  if (keep)
    if (const auto it = m.shaped.find(text); it != m.shaped.end()) return it->second;
  const double width = ShapedWidth(m, text);
  if (keep) {
    if (m.shaped.size() >= kShapedKept) m.shaped.clear();
    m.shaped.emplace(text, width);
  }
  return width;
}

double QtHost::ShapedWidth(FontMetrics& m, std::string_view text) {
  if (text.size() >= kLongText) CheckCharacters(m, text);
  if (!text.empty() && !m.alphabets.empty())
    if (const std::optional<double> added = AddedUpWidth(m, text))
      return std::ceil(*added) * ui::Application::kTwipsPerPixel;
  const QFontMetricsF& metrics = *m.metrics;
  const QString s = ToQString(std::string(text));
  double widest = 0;
  if (!s.contains(QLatin1Char('\r')) && !s.contains(QLatin1Char('\n'))) {
    widest = metrics.horizontalAdvance(s);
  } else {
    QString lines = s;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : lines.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return std::ceil(widest) * ui::Application::kTwipsPerPixel;
}

double QtHost::TextHeight(const ui::FontSpec& font) {
  FontMetrics& m = MetricsOf(font);
  if (m.height < 0) m.height = std::ceil(m.metrics->height()) * ui::Application::kTwipsPerPixel;
  return m.height;
}

void QtHost::CaptureAfter(int delayMs, QString path) {
  capturePath_ = std::move(path);
  QTimer::singleShot(delayMs, this, [this] { Capture(); });
}

void QtHost::Capture() {
  FormWindow* largest = nullptr;
  for (auto& [form, window] : windows_) {
    if (!window->isVisible()) continue;
    if (!largest || window->width() * window->height() > largest->width() * largest->height()) largest = window;
  }
  if (largest) {
    QDir().mkpath(QFileInfo(capturePath_).absolutePath());
    largest->grab().save(capturePath_, "PNG");
  }
  EndProgram();
}

}  // namespace gui

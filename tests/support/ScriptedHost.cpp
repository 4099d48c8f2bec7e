/*
 * Stands in for the person at the screen: what the program asks is answered from queues the test
 * filled beforehand, front entry first. Each kind of question has its own queue, so the order
 * between, say, a message box and a modal form is not checked; open and save dialogs share one. An
 * entry leaves its queue before its script runs, because a script may advance the clock and so
 * bring up further questions. Timers and Now() both work from one millisecond counter, which
 * AdvanceTime moves on.
 */
#include "support/ScriptedHost.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <sstream>

#include "platform/print/Document.h"
#include "platform/text/Str.h"

namespace test {

namespace {

std::string Describe(const ScriptedHost::Prompt& p) {
  std::ostringstream out;
  out << "\"" << p.text << "\" (title \"" << p.title << "\", buttons " << p.buttons << ", icon " << p.icon << ")";
  return out.str();
}

// The close box's answer: Cancel where there is one, OK when it is alone, else No.
int CloseBoxAnswer(int buttons) {
  // The default branch takes any other button set to have a Cancel button; a set without one needs
  // its own case.
  switch (buttons) {
    case ui::kOkOnly: return ui::kAnswerOk;
    case ui::kYesNo: return ui::kAnswerNo;
    default: return ui::kAnswerCancel;
  }
}

// Decides by code point alone. U+4E00 lies in 0x2E80–0xA4CF and is wide; half-width katakana begin
// at U+FF61, just past the 0xFF60 limit, and stay narrow. An emoji such as U+1F600 is below
// 0x20000 and counts as narrow too.
bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x20000;
}

// A 9-point font gives 180 twips: 180 for a wide character, 90 for any other.
double Em(const ui::FontSpec& font) { return font.size * 20.0; }

// Every item of a menu, depth first.
void Walk(ui::MenuItem& menu, const std::function<void(ui::MenuItem&)>& visit) {
  // A parent is visited before its children; the menu passed in is not visited itself.
  for (ui::MenuItem* item : menu.Items()) {
    visit(*item);
    Walk(*item, visit);
  }
}

// Compares addresses, not names, so an equally named item of another menu does not count, nor does
// the menu itself.
bool IsBelow(ui::MenuItem& menu, const ui::MenuItem* item) {
  bool found = false;
  Walk(menu, [&](ui::MenuItem& m) { found = found || &m == item; });
  return found;
}

}  // namespace

ScriptedHost::ScriptedHost() = default;

ScriptedHost::~ScriptedHost() {
  auto report = [](std::size_t n, const char* what) {
    if (n) ADD_FAILURE() << n << " scripted " << what << " left unused";
  };
  // A leftover answer means that a question the test counted on never came. The texts given to
  // AllowMsgBox are not reported, since they may come any number of times, or not at all.
  report(msgBoxAnswers_.size(), "message-box answer(s)");
  report(inputAnswers_.size(), "input-box answer(s)");
  report(modalScripts_.size(), "modal form callback(s)");
  report(popupAnswers_.size(), "pop-up menu choice(s)");
  report(fileAnswers_.size(), "file dialog answer(s)");
  report(colorAnswers_.size() + fontAnswers_.size() + printerAnswers_.size() + folderAnswers_.size(),
         "dialog answer(s)");
}

// ---- Message boxes ---------------------------------------------------------------------------

void ScriptedHost::AnswerMsgBox(int answer) {
  msgBoxAnswers_.push_back([answer](const Prompt&) { return answer; });
}

void ScriptedHost::AnswerMsgBox(std::string expectedText, int answer) {
  // The text is compared when the box appears, not when the answer is queued. A mismatch fails the
  // test but still returns the answer, so the program runs on.
  msgBoxAnswers_.push_back([expectedText, answer](const Prompt& p) {
    EXPECT_EQ(p.text, expectedText) << "the message box answered with " << answer;
    return answer;
  });
}

void ScriptedHost::AnswerMsgBox(std::function<int(const Prompt&)> script) {
  msgBoxAnswers_.push_back(std::move(script));
}

// A second call with the same text replaces the earlier answer.
void ScriptedHost::AllowMsgBox(std::string text, int answer) { allowedMsgBoxes_[std::move(text)] = answer; }

std::vector<std::string> ScriptedHost::PromptTexts() const {
  std::vector<std::string> out;
  for (const Prompt& p : prompts_) out.push_back(p.text);
  return out;
}

int ScriptedHost::ShowMessage(std::string_view text, int buttons, int icon, std::string_view title,
                              int defaultButton) {
  // Looked up before the queue, so that a standing message cannot use up the answer meant for
  // another prompt.
  if (const auto allowed = allowedMsgBoxes_.find(std::string(text)); allowed != allowedMsgBoxes_.end()) {
    ++allowedShown_;
    return allowed->second;
  }
  // The script gets this local copy and not the element in prompts_: a further prompt raised while
  // it runs may grow the vector and move its elements.
  Prompt p{std::string(text), buttons, icon, std::string(title), defaultButton};
  prompts_.push_back(p);
  if (msgBoxAnswers_.empty()) {
    ADD_FAILURE() << "unexpected message box " << Describe(p);
    return CloseBoxAnswer(buttons);
  }
  // Taken off the queue before it runs: if the script advances time and a tick shows another box,
  // that box must find the next answer, not this one again.
  auto script = std::move(msgBoxAnswers_.front());
  msgBoxAnswers_.pop_front();
  return script(p);
}

void ScriptedHost::AnswerInputBox(std::string text) {
  inputAnswers_.push_back([text](const InputPrompt&) { return text; });
}

void ScriptedHost::AnswerInputBox(std::function<std::string(const InputPrompt&)> script) {
  inputAnswers_.push_back(std::move(script));
}

std::string ScriptedHost::ShowInputBox(std::string_view prompt, std::string_view title,
                                       std::string_view defaultText) {
  InputPrompt p{std::string(prompt), std::string(title), std::string(defaultText)};
  inputPrompts_.push_back(p);
  if (inputAnswers_.empty()) {
    ADD_FAILURE() << "unexpected input box \"" << p.prompt << "\" (title \"" << p.title << "\")";
    // The same result as a scripted Cancel; only the recorded failure tells them apart.
    return {};
  }
  auto script = std::move(inputAnswers_.front());
  inputAnswers_.pop_front();
  return script(p);
}

// ---- Windows ---------------------------------------------------------------------------------

void ScriptedHost::OnModal(std::string formName, std::function<void(ui::Form&)> callback) {
  modalScripts_.emplace_back(std::move(formName), std::move(callback));
}

void ScriptedHost::RunModal(ui::Form& form) {
  modalForms_.push_back(form.Name());
  // Only the front script is compared, so forms must open in the order scripted. After a mismatch
  // the script stays queued for a later form of its name, or for the destructor to report.
  if (modalScripts_.empty() || modalScripts_.front().first != form.Name()) {
    ADD_FAILURE() << "unexpected modal form " << form.Name() << " \"" << form.Caption() << "\""
                  << (modalScripts_.empty() ? std::string() : " (expected " + modalScripts_.front().first + ")");
    form.Hide();
    return;
  }
  // Removed first, so that a callback which opens a second modal form reaches the script behind
  // this one.
  auto callback = std::move(modalScripts_.front().second);
  modalScripts_.pop_front();
  callback(form);
  // The callback may have unloaded the form, hence IsLoaded before Visible. A form still open is
  // hidden, because this call returns either way.
  if (form.IsLoaded() && form.Visible()) {
    ADD_FAILURE() << "modal form " << form.Name() << " was left open by the test's callback";
    form.Hide();
  }
}

// Only noted: no script is consumed and the call returns at once.
void ScriptedHost::ShowModeless(ui::Form& form, ui::Form* owner) { modelessForms_.push_back(form.Name()); }

void ScriptedHost::SetTopMost(ui::Form& form, int x, int y, int width, int height) {
  topMost_.push_back({form.Name(), x, y, width, height});
}

// ---- Pop-up menus ----------------------------------------------------------------------------

void ScriptedHost::ChoosePopupItem(std::string item) {
  popupAnswers_.push_back([item](ui::MenuItem& menu) -> ui::MenuItem* {
    if (item.empty()) return nullptr;
    ui::MenuItem* found = nullptr;
    Walk(menu, [&](ui::MenuItem& m) {
      // A member of a menu array with index 2 answers to "name(2)" and to the bare name. The first
      // match depth first wins, so a bare name picks the first member met.
      const std::string indexed = m.Name() + "(" + std::to_string(m.Index()) + ")";
      if (!found && (m.Name() == item || (m.Index() >= 0 && indexed == item) || m.Caption() == item)) found = &m;
    });
    if (!found) ADD_FAILURE() << "pop-up menu " << menu.Name() << " has no item " << item;
    return found;
  });
}

void ScriptedHost::ChoosePopupItem(std::function<ui::MenuItem*(ui::MenuItem& menu)> script) {
  popupAnswers_.push_back(std::move(script));
}

ui::MenuItem* ScriptedHost::PopupMenu(ui::Form& form, ui::MenuItem& menu,
                                      std::optional<std::pair<float, float>> at) {
  popups_.push_back(menu.Name());
  if (popupAnswers_.empty()) {
    ADD_FAILURE() << "unexpected pop-up menu " << menu.Name() << " on " << form.Name();
    return nullptr;
  }
  auto script = std::move(popupAnswers_.front());
  popupAnswers_.pop_front();
  ui::MenuItem* chosen = script(menu);
  if (!chosen) return nullptr;
  // Checked for callable scripts as well: a person could only pick an enabled entry of this very
  // menu, and one that opens a submenu is not a choice.
  if (!IsBelow(menu, chosen) || !chosen->IsChoosable() || !chosen->Items().empty()) {
    ADD_FAILURE() << "item " << chosen->Name() << " cannot be chosen in pop-up menu " << menu.Name();
    return nullptr;
  }
  return chosen;
}

// ---- Common dialogs --------------------------------------------------------------------------

void ScriptedHost::AnswerOpenFile(std::string path, int filterIndex) {
  fileAnswers_.push_back({false, [path](const ui::FileDialog&) { return path; }, filterIndex});
}

void ScriptedHost::AnswerSaveFile(std::string path, int filterIndex) {
  fileAnswers_.push_back({true, [path](const ui::FileDialog&) { return path; }, filterIndex});
}

void ScriptedHost::AnswerOpenFile(std::function<std::string(const ui::FileDialog&)> script) {
  // The script sees the dialog as const and cannot set its filter; the 0 leaves the filter as it
  // was.
  fileAnswers_.push_back({false, std::move(script), 0});
}

void ScriptedHost::AnswerSaveFile(std::function<std::string(const ui::FileDialog&)> script) {
  fileAnswers_.push_back({true, std::move(script), 0});
}

std::optional<std::string> ScriptedHost::FileDialogAnswer(bool save, ui::FileDialog& dialog) {
  // Copied before the answer is applied, so the record does not show the filter index written
  // below.
  fileDialogs_.push_back({save, dialog});
  const char* kind = save ? "save" : "open";
  // An answer for the other kind of dialog stays in the queue, so one wrong call can make the
  // following ones fail too.
  if (fileAnswers_.empty() || fileAnswers_.front().save != save) {
    ADD_FAILURE() << "unexpected " << kind << " dialog \"" << dialog.title << "\" (filter \"" << dialog.filter << "\")";
    return std::nullopt;
  }
  FileAnswer answer = std::move(fileAnswers_.front());
  fileAnswers_.pop_front();
  std::string path = answer.script(dialog);
  // Cancel returns before the filter index is touched, leaving the dialog unchanged.
  if (path.empty()) return std::nullopt;
  if (answer.filterIndex > 0) dialog.filterIndex = answer.filterIndex;
  return path;
}

std::optional<std::string> ScriptedHost::ShowOpenFile(ui::FileDialog& dialog) { return FileDialogAnswer(false, dialog); }
std::optional<std::string> ScriptedHost::ShowSaveFile(ui::FileDialog& dialog) { return FileDialogAnswer(true, dialog); }

void ScriptedHost::AnswerColor(std::optional<int32_t> color) { colorAnswers_.push_back(color); }
void ScriptedHost::AnswerFont(std::optional<ui::FontSpec> font) { fontAnswers_.push_back(std::move(font)); }
void ScriptedHost::AnswerPrinter(std::optional<ui::PrinterChoice> printer) { printerAnswers_.push_back(std::move(printer)); }
void ScriptedHost::AnswerBrowseFolder(std::string folder) { folderAnswers_.push_back(std::move(folder)); }

namespace {

// A queued nullopt is a scripted Cancel and passes quietly; an empty queue returns the same
// nullopt but fails the test.
template <typename T>
std::optional<T> Next(std::deque<std::optional<T>>& queue, const char* what) {
  if (queue.empty()) {
    ADD_FAILURE() << "unexpected " << what;
    return std::nullopt;
  }
  auto answer = std::move(queue.front());
  queue.pop_front();
  return answer;
}

}  // namespace

std::optional<int32_t> ScriptedHost::ShowColorDialog(int32_t initial) { return Next(colorAnswers_, "colour dialog"); }

std::optional<ui::FontSpec> ScriptedHost::ShowFontDialog(const ui::FontSpec& initial, bool screenAndPrinter) {
  return Next(fontAnswers_, "font dialog");
}

std::optional<ui::PrinterChoice> ScriptedHost::ShowPrinterDialog(bool setupOnly) {
  return Next(printerAnswers_, "printer dialog");
}

std::string ScriptedHost::BrowseFolder(std::string_view title) {
  if (folderAnswers_.empty()) {
    ADD_FAILURE() << "unexpected folder dialog \"" << title << "\"";
    return {};
  }
  std::string answer = std::move(folderAnswers_.front());
  folderAnswers_.pop_front();
  return answer;
}

bool ScriptedHost::ShellOpen(std::string_view target, std::string_view verb, std::string_view directory) {
  // Recorded even when the result is set to false; verb and directory are not kept.
  shellOpened_.emplace_back(target);
  return shellOpenResult_;
}

void ScriptedHost::Print(const print::Document& document, std::string_view printerName, int copies) {
  if (printFails_) throw vb::Error(482);
  printed_.push_back({std::string(printerName), copies, document.Pages()});
}

// ---- Clock and timers ------------------------------------------------------------------------

void ScriptedHost::SetNow(const vb::DateTime& now) {
  start_ = now;
  nowMs_ = 0;
  // Due times count on the same counter, so they restart with it. Without this, a 1000 ms timer
  // due at 6000 when the clock stood at 5000 would wait 6000 ms, not 1000.
  for (auto& [id, t] : timers_) t.due = t.interval;
}

vb::DateTime ScriptedHost::Now() {
  using namespace std::chrono;
  const sys_days day = year{start_.year} / month{static_cast<unsigned>(start_.month)} /
                       std::chrono::day{static_cast<unsigned>(start_.day)};
  const auto startTime = sys_time<milliseconds>(day) + hours{start_.hour} + minutes{start_.minute} +
                         seconds{start_.second} + milliseconds{start_.millisecond};
  // Adding in chrono carries over days and months: 2024-02-28 23:59:59.500 plus 1000 ms gives
  // 2024-02-29 00:00:00.500.
  const auto now = startTime + milliseconds{nowMs_};
  // floor rounds down even before 1970, so the time of day left over is not negative.
  const sys_days nowDay = floor<days>(now);
  const year_month_day ymd{nowDay};
  const hh_mm_ss<milliseconds> hms{now - nowDay};
  vb::DateTime d;
  d.year = static_cast<int>(ymd.year());
  d.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  d.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  d.hour = static_cast<int>(hms.hours().count());
  d.minute = static_cast<int>(hms.minutes().count());
  d.second = static_cast<int>(hms.seconds().count());
  d.millisecond = static_cast<int>(hms.subseconds().count());
  return d;
}

int ScriptedHost::StartTimer(int intervalMs, std::function<void()> tick) {
  // Ids start at 1 and are not reused; AdvanceTime relies on 0 meaning that no timer was found.
  const int id = nextTimerId_++;
  timers_[id] = {intervalMs, nowMs_ + intervalMs, std::move(tick)};
  return id;
}

void ScriptedHost::AdvanceTime(long long ms) {
  const long long target = nowMs_ + ms;
  // The timers are searched afresh on each turn, since a tick may start or stop some. Intervals of
  // 300 and 500 over 1000 ms fire at 300, 500, 600, 900 and 1000.
  for (;;) {
    int id = 0;
    long long due = LLONG_MAX;
    for (const auto& [k, t] : timers_) {
      // With equal due times the strict comparison keeps the lower id, the timer started first.
      if (t.due < due) {
        due = t.due;
        id = k;
      }
    }
    if (id == 0 || due > target) break;
    // The clock is set before the tick runs, so Now() inside a handler gives the tick's own time,
    // not the target.
    nowMs_ = std::max(nowMs_, due);
    TimerEntry& entry = timers_[id];
    // As on the desktop, the next tick falls one interval after this one was delivered; ticks
    // missed while a handler ran are not made up.
    entry.due = nowMs_ + entry.interval;
    // The next due time is already stored, so an AdvanceTime called inside the tick does not
    // deliver this one again.
    auto tick = entry.tick;  // the tick may stop its own timer
    tick();
  }
  // A handler may have advanced the clock past the target. If a tick at 900 advances by 500 within
  // a call for 1000, the clock stays at 1400 and does not go back.
  nowMs_ = std::max(nowMs_, target);
}

// ---- Text metrics ----------------------------------------------------------------------------

double ScriptedHost::TextWidth(const ui::FontSpec& font, std::string_view text) {
  // The width is that of the widest line; a CR LF pair merely adds an empty line. "定额A" at 9
  // points is 180 + 180 + 90 = 450 twips.
  double widest = 0, line = 0;
  for (char32_t c : text::ToU32(text)) {
    if (c == U'\r' || c == U'\n') {
      widest = std::max(widest, line);
      line = 0;
      continue;
    }
    line += IsWide(c) ? Em(font) : Em(font) / 2;
  }
  // The last line has no break after it, so it is compared here.
  return std::max(widest, line);
}

// The height of a single line: 216 twips at 9 points.
double ScriptedHost::TextHeight(const ui::FontSpec& font) { return Em(font) * 1.2; }

}  // namespace test

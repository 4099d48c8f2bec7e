#pragma once
// A host for the targets that run whole windows: nobody is there, so every message box, modal
// form, dialog and pop-up menu gets the answer of its close box, except the file dialogs, which
// answer the path the target queued. Time stands still until the target advances it; text is
// measured with fixed metrics (a wide character 1 em, another ½ em) so pagination has figures.
#include <climits>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/Str.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"

namespace fuzz {

class FuzzHost : public ui::Host {
 public:
  // The next open (or save) dialog answers this path.
  void AnswerOpenFile(std::string path) { openAnswers_.push_back(std::move(path)); }
  void AnswerSaveFile(std::string path) { saveAnswers_.push_back(std::move(path)); }
  void SetClipboard(std::string text) { clipboard_ = std::move(text); }
  // The ticks that fall due within ms, in order.
  void AdvanceTime(long long ms) {
    const long long target = nowMs_ + ms;
    for (;;) {
      int id = 0;
      long long due = LLONG_MAX;
      for (const auto& [k, t] : timers_)
        if (t.due < due) {
          due = t.due;
          id = k;
        }
      if (id == 0 || due > target) break;
      nowMs_ = std::max(nowMs_, due);
      Timer& timer = timers_[id];
      timer.due = nowMs_ + timer.interval;
      auto tick = timer.tick;  // the tick may stop its own timer
      tick();
    }
    nowMs_ = std::max(nowMs_, target);
  }
  bool Ended() const { return ended_; }

  void RunModal(ui::Form& form) override { form.Hide(); }
  void ShowModeless(ui::Form&, ui::Form*) override {}
  void HideForm(ui::Form&) override {}
  void FormUnloaded(ui::Form&) override {}
  void BringToFront(ui::Form&) override {}
  void SetTopMost(ui::Form&, int, int, int, int) override {}
  ui::MenuItem* PopupMenu(ui::Form&, ui::MenuItem&, std::optional<std::pair<float, float>>) override {
    return nullptr;
  }
  void EndProgram() override { ended_ = true; }
  std::string BrowseFolder(std::string_view) override { return {}; }
  void ClipboardClear() override { clipboard_.clear(); }
  void ClipboardSetText(std::string_view text) override { clipboard_ = std::string(text); }
  std::string ClipboardGetText() override { return clipboard_; }
  ui::PixelPoint CursorPos() override { return {}; }
  ui::ScreenExtent ScreenSize() override { return {19200, 14400}; }
  bool ShellOpen(std::string_view, std::string_view, std::string_view) override { return false; }
  void ToggleInputMethod() override {}
  vb::DateTime Now() override {
    vb::DateTime d;
    d.year = 2026;
    d.month = 12;
    d.day = 16;
    d.hour = 12;
    const long long seconds = nowMs_ / 1000;
    d.minute = static_cast<int>(seconds / 60 % 60);
    d.second = static_cast<int>(seconds % 60);
    return d;
  }
  int StartTimer(int intervalMs, std::function<void()> tick) override {
    const int id = nextTimer_++;
    timers_[id] = {intervalMs, nowMs_ + intervalMs, std::move(tick)};
    return id;
  }
  void StopTimer(int id) override { timers_.erase(id); }
  double TextWidth(const ui::FontSpec& font, std::string_view text) override {
    double widest = 0, line = 0;
    for (char32_t c : text::ToU32(text)) {
      if (c == U'\r' || c == U'\n') {
        widest = std::max(widest, line);
        line = 0;
        continue;
      }
      line += (c >= 0x2E80 ? 1.0 : 0.5) * font.size * 20.0;
    }
    return std::max(widest, line);
  }
  double TextHeight(const ui::FontSpec& font) override { return font.size * 24.0; }
  void Print(const print::Document&, std::string_view, int) override {}

 protected:
  // The close box: Cancel where there is one, OK when it is alone, else No.
  int ShowMessage(std::string_view, int buttons, int, std::string_view, int) override {
    switch (buttons) {
      case ui::kOkOnly: return ui::kAnswerOk;
      case ui::kYesNo: return ui::kAnswerNo;
      default: return ui::kAnswerCancel;
    }
  }
  std::string ShowInputBox(std::string_view, std::string_view, std::string_view) override { return {}; }
  std::optional<std::string> ShowOpenFile(ui::FileDialog&) override { return Next(openAnswers_); }
  std::optional<std::string> ShowSaveFile(ui::FileDialog&) override { return Next(saveAnswers_); }
  std::optional<int32_t> ShowColorDialog(int32_t) override { return std::nullopt; }
  std::optional<ui::FontSpec> ShowFontDialog(const ui::FontSpec&, bool) override { return std::nullopt; }
  std::optional<ui::PrinterChoice> ShowPrinterDialog(bool) override { return std::nullopt; }

 private:
  struct Timer {
    int interval = 0;
    long long due = 0;
    std::function<void()> tick;
  };
  static std::optional<std::string> Next(std::deque<std::string>& answers) {
    if (answers.empty()) return std::nullopt;
    std::string path = std::move(answers.front());
    answers.pop_front();
    return path;
  }

  std::deque<std::string> openAnswers_, saveAnswers_;
  std::string clipboard_;
  std::map<int, Timer> timers_;
  int nextTimer_ = 1;
  long long nowMs_ = 0;
  bool ended_ = false;
};

}  // namespace fuzz

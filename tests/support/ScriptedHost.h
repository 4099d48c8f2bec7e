#pragma once
// The host the tests run windows under. Everything a person would answer is scripted in advance
// and consumed in order; everything the program asks or shows is recorded exactly.
//
//   ScriptedHost host;
//   ui::Application app(host, folder);
//   host.AnswerMsgBox(ui::kAnswerYes);                        // the next message box says Yes
//   host.OnModal<frmabc>("frmabc", [](frmabc& f) { f.Text1.SetText("2"); f.Command1.UserClick(); });
//   ...
//   EXPECT_EQ(host.Prompts().back().text, "已保存为定额模块，可以随时调用。");
//
// A prompt, modal form, dialog or pop-up menu that nothing was scripted for fails the test with
// what it showed, and gets the answer of its close box. Answers left unused when the host is
// destroyed fail the test too.
//
// Time is virtual: AdvanceTime(ms) fires the timer ticks that fall due, in order. It may be called
// from inside a scripted answer or modal callback, so ticks arrive while a message box or dialog
// is "open", as they do on the desktop.
//
// Text metrics are fixed: a CJK (wide) character is 1 em, any other ½ em, a line 1.2 em, where
// em = font size in points × 20 twips.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/print/Page.h"
#include "platform/ui/Form.h"
#include "platform/ui/Host.h"
#include "platform/ui/MenuItem.h"

namespace test {

class ScriptedHost : public ui::Host {
 public:
  struct Prompt {
    std::string text;
    int buttons = 0;
    int icon = 0;
    std::string title;
    int defaultButton = 1;
  };
  struct InputPrompt {
    std::string prompt, title, defaultText;
  };
  struct FileDialogCall {
    bool save = false;
    ui::FileDialog dialog;  // as the program filled it in
  };
  struct TopMostCall {
    std::string form;
    int x = 0, y = 0, width = 0, height = 0;
  };

  ScriptedHost();
  ~ScriptedHost() override;

  // ---- Message boxes and input boxes --------------------------------------------------------
  void AnswerMsgBox(int answer);
  // The answer must come to a prompt with exactly this text.
  void AnswerMsgBox(std::string expectedText, int answer);
  // A callable answer (it may advance time first, or check the prompt).
  void AnswerMsgBox(std::function<int(const Prompt&)> script);
  // A message a fixture's data makes every run show (a standing condition, such as a price left
  // at the program's default): answered whenever a prompt has exactly this text, as often as it
  // comes, before the answers above; counted by AllowedShown(), not listed in Prompts().
  void AllowMsgBox(std::string text, int answer);
  int AllowedShown() const { return allowedShown_; }
  const std::vector<Prompt>& Prompts() const { return prompts_; }
  // The texts of the prompts so far, in order.
  std::vector<std::string> PromptTexts() const;
  void ClearPrompts() { prompts_.clear(); }

  // "" answers Cancel.
  void AnswerInputBox(std::string text);
  void AnswerInputBox(std::function<std::string(const InputPrompt&)> script);
  const std::vector<InputPrompt>& InputPrompts() const { return inputPrompts_; }

  // ---- Windows ----------------------------------------------------------------------------
  // The next modal form must be the one named; the callback runs while it is shown and must hide
  // or unload it, as pressing 确定 or 取消 does.
  void OnModal(std::string formName, std::function<void(ui::Form&)> callback);
  template <typename T>
  void OnModal(std::string formName, std::function<void(T&)> callback) {
    OnModal(std::move(formName), [callback](ui::Form& form) {
      if (auto* typed = dynamic_cast<T*>(&form)) callback(*typed);
      else ADD_FAILURE_AT(__FILE__, __LINE__) << "modal form " << form.Name() << " is not of the expected class";
    });
  }
  // Names of the forms shown modally / modelessly, in order.
  const std::vector<std::string>& ModalForms() const { return modalForms_; }
  const std::vector<std::string>& ModelessForms() const { return modelessForms_; }
  const std::vector<TopMostCall>& TopMostCalls() const { return topMost_; }
  bool ProgramEnded() const { return ended_; }

  // ---- Pop-up menus -----------------------------------------------------------------------
  // The item to choose in the next pop-up menu: its name, "name(index)" for a member of a menu
  // array, or its caption; "" dismisses the menu.
  void ChoosePopupItem(std::string item);
  void ChoosePopupItem(std::function<ui::MenuItem*(ui::MenuItem& menu)> script);
  // Names of the menus popped up, in order.
  const std::vector<std::string>& PopupMenus() const { return popups_; }

  // ---- Common dialogs ---------------------------------------------------------------------
  // "" answers Cancel; filterIndex 0 keeps the dialog's own.
  void AnswerOpenFile(std::string path, int filterIndex = 0);
  void AnswerSaveFile(std::string path, int filterIndex = 0);
  // A callable answer (it may advance time while the dialog is open); it returns the path.
  void AnswerOpenFile(std::function<std::string(const ui::FileDialog&)> script);
  void AnswerSaveFile(std::function<std::string(const ui::FileDialog&)> script);
  const std::vector<FileDialogCall>& FileDialogs() const { return fileDialogs_; }
  // nullopt answers Cancel.
  void AnswerColor(std::optional<int32_t> color);
  void AnswerFont(std::optional<ui::FontSpec> font);
  void AnswerPrinter(std::optional<ui::PrinterChoice> printer);
  void AnswerBrowseFolder(std::string folder);  // "" answers Cancel

  // ---- Clipboard, screen, shell ------------------------------------------------------------
  const std::string& Clipboard() const { return clipboard_; }
  void SetClipboard(std::string text) { clipboard_ = std::move(text); }
  void SetScreenSize(double width, double height) { screen_ = {width, height}; }
  void SetCursorPos(int x, int y) { cursor_ = {x, y}; }
  // Targets handed to ShellOpen, in order; SetShellOpenResult decides what it returns.
  const std::vector<std::string>& ShellOpened() const { return shellOpened_; }
  void SetShellOpenResult(bool ok) { shellOpenResult_ = ok; }
  int InputMethodToggles() const { return imeToggles_; }

  // ---- Printing ---------------------------------------------------------------------------
  // Each Print call with the pages the document had at that moment.
  struct PrintCall {
    std::string printer;
    int copies = 1;
    std::vector<print::Page> pages;
  };
  const std::vector<PrintCall>& Printed() const { return printed_; }
  // While set, Print raises error 482 as a failing printer does (nothing is recorded).
  void SetPrintFails(bool fails) { printFails_ = fails; }

  // ---- Clock ------------------------------------------------------------------------------
  void SetNow(const vb::DateTime& now);
  // Moves the clock on, firing every tick that falls due on the way.
  void AdvanceTime(long long ms);
  long long ElapsedMs() const { return nowMs_; }
  int RunningTimers() const { return static_cast<int>(timers_.size()); }

  // ---- ui::Host ---------------------------------------------------------------------------
  void RunModal(ui::Form& form) override;
  void ShowModeless(ui::Form& form, ui::Form* owner) override;
  void HideForm(ui::Form& form) override {}
  void FormUnloaded(ui::Form& form) override {}
  void BringToFront(ui::Form& form) override {}
  void SetTopMost(ui::Form& form, int x, int y, int width, int height) override;
  ui::MenuItem* PopupMenu(ui::Form& form, ui::MenuItem& menu,
                          std::optional<std::pair<float, float>> at) override;
  void EndProgram() override { ended_ = true; }
  std::string BrowseFolder(std::string_view title) override;
  void ClipboardClear() override { clipboard_.clear(); }
  void ClipboardSetText(std::string_view text) override { clipboard_ = std::string(text); }
  std::string ClipboardGetText() override { return clipboard_; }
  ui::PixelPoint CursorPos() override { return cursor_; }
  ui::ScreenExtent ScreenSize() override { return screen_; }
  bool ShellOpen(std::string_view target, std::string_view verb, std::string_view directory) override;
  void Print(const print::Document& document, std::string_view printerName, int copies) override;
  void ToggleInputMethod() override { ++imeToggles_; }
  vb::DateTime Now() override;
  int StartTimer(int intervalMs, std::function<void()> tick) override;
  void StopTimer(int id) override { timers_.erase(id); }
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
  struct FileAnswer {
    bool save;
    std::function<std::string(const ui::FileDialog&)> script;
    int filterIndex;
  };
  struct TimerEntry {
    int interval;
    long long due;
    std::function<void()> tick;
  };
  std::optional<std::string> FileDialogAnswer(bool save, ui::FileDialog& dialog);

  std::deque<std::function<int(const Prompt&)>> msgBoxAnswers_;
  std::map<std::string, int> allowedMsgBoxes_;
  int allowedShown_ = 0;
  std::vector<Prompt> prompts_;
  std::deque<std::function<std::string(const InputPrompt&)>> inputAnswers_;
  std::vector<InputPrompt> inputPrompts_;
  std::deque<std::pair<std::string, std::function<void(ui::Form&)>>> modalScripts_;
  std::vector<std::string> modalForms_, modelessForms_;
  std::vector<TopMostCall> topMost_;
  std::deque<std::function<ui::MenuItem*(ui::MenuItem&)>> popupAnswers_;
  std::vector<std::string> popups_;
  std::deque<FileAnswer> fileAnswers_;
  std::vector<FileDialogCall> fileDialogs_;
  std::deque<std::optional<int32_t>> colorAnswers_;
  std::deque<std::optional<ui::FontSpec>> fontAnswers_;
  std::deque<std::optional<ui::PrinterChoice>> printerAnswers_;
  std::deque<std::string> folderAnswers_;
  std::string clipboard_;
  ui::ScreenExtent screen_{15360, 11520};  // 1024 × 768 pixels
  ui::PixelPoint cursor_;
  std::vector<std::string> shellOpened_;
  bool shellOpenResult_ = true;
  std::vector<PrintCall> printed_;
  bool printFails_ = false;
  int imeToggles_ = 0;
  bool ended_ = false;

  vb::DateTime start_{2024, 3, 15, 9, 30, 0, 0};
  long long nowMs_ = 0;
  std::map<int, TimerEntry> timers_;
  int nextTimerId_ = 1;
};

}  // namespace test

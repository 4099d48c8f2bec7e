#pragma once
// A text box. Change runs synchronously whenever the text changes: set by code (Text, SelText)
// or typed by a person; a handler that sets the text again runs Change again until it is stable.
// Setting the text it already holds fires nothing. Locked boxes take no typing.
//
// A person's keys edit as the legacy box did: Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z and Ctrl+A (from the
// typed character, so a KeyPress handler can refuse them), Shift+Del, Ctrl+Ins and Shift+Ins; a
// one-line box pastes the first line of the clipboard.
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/EditBuffer.h"
#include "platform/ui/EditKeys.h"

namespace ui {

class TextBox : public Control {
 public:
  explicit TextBox(std::string name = {}, int index = -1) : Control(std::move(name), index) {}

  const std::string& Text() const { return edit_.Text(); }
  void SetText(std::string_view text);
  // Selection in characters; SelText replaces the selection (or inserts at the caret).
  long SelStart() const { return edit_.SelStart(); }
  void SetSelStart(long start) { edit_.SetSelStart(start); Notify(kAspectFocus); }
  long SelLength() const { return edit_.SelLength(); }
  void SetSelLength(long length) { edit_.SetSelLength(length); Notify(kAspectFocus); }
  std::string SelText() const { return edit_.SelText(); }
  void SetSelText(std::string_view text);

  bool Locked() const { return locked_; }
  // Set as it stands, it tells nobody (the look applied again repaints the box).
  void SetLocked(bool b) {
    if (b == locked_) return;
    locked_ = b;
    Notify(kAspectLook);
  }
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool b) { multiLine_ = b; Notify(kAspectLook); }
  // 0 none, 1 horizontal, 2 vertical, 3 both.
  int ScrollBars() const { return scrollBars_; }
  void SetScrollBars(int s) { scrollBars_ = s; Notify(kAspectLook); }
  const std::string& PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(std::string c) { passwordChar_ = std::move(c); Notify(kAspectLook); }
  int Alignment() const { return alignment_; }
  void SetAlignment(int a) { alignment_ = a; Notify(kAspectLook); }
  // 0: no limit; typing stops at MaxLength characters.
  long MaxLength() const { return maxLength_; }
  void SetMaxLength(long n) { maxLength_ = n; }

  Event<> Change;

  // The clipboard, undo and delete keys are the box's own: no menu shortcut or key preview of
  // the form takes them. Enter stays the form's (its 确定), in a box of several lines too: the
  // calculator's and the formula windows' boxes take Enter as 确定.
  bool OwnsKey(int keyCode, int shift) const override;

 protected:
  void DefaultKeyDown(int& keyCode, int shift) override;
  void DefaultKeyPress(int& keyAscii) override;

 private:
  void Changed(bool changed);
  void Command(EditCommand command);

  EditBuffer edit_;
  bool locked_ = false;
  bool multiLine_ = false;
  int scrollBars_ = 0;
  std::string passwordChar_;
  int alignment_ = 0;
  long maxLength_ = 0;
};

}  // namespace ui

#pragma once
// The editable text of a text box or combo box with its selection, in characters (0-based
// positions, as SelStart counts them). Shared by TextBox and ComboBox.
#include <optional>
#include <string>
#include <string_view>

namespace ui {

class EditBuffer {
 public:
  const std::string& Text() const { return text_; }
  // Replaces the whole text; the caret goes to the start. True when the text changed.
  bool SetText(std::string_view text);

  long SelStart() const { return selStart_; }
  long SelLength() const { return selLength_; }
  // Clamped to the text, as the legacy boxes did; a negative value raises error 380.
  void SetSelStart(long start);
  void SetSelLength(long length);
  std::string SelText() const;
  // Replaces the selection (inserts at the caret) and puts the caret after the new text.
  // True when the text changed.
  bool ReplaceSelection(std::string_view with);
  // The keys: Backspace removes the selection or the character before the caret, Delete the
  // selection or the character after it.
  bool Backspace();
  bool DeleteForward();
  void SelectAll();

  // One step of undo, as the legacy boxes kept it: the state before the last edit a person made
  // (a run of typed characters counts as one edit); undoing again redoes. Text set by code
  // forgets it.
  void RememberForUndo(bool typing);
  bool Undo();
  void ForgetUndo();

 private:
  long Length() const;

  std::string text_;
  long selStart_ = 0;
  long selLength_ = 0;
  struct State {
    std::string text;
    long selStart = 0, selLength = 0;
  };
  std::optional<State> undo_;
  bool typing_ = false;  // the last person edit typed a character
};

}  // namespace ui

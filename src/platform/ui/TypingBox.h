#pragma once
// A one-line text box in a window whose Enter closes it (its key preview runs 关闭 or 确定 on
// Enter), that keeps the Enter ending a person's typing: once the person has changed the text
// (typing, deleting, pasting, cutting, undoing) since the box got the focus or took its last
// Enter, that Enter only ends the edit and goes nowhere else; the next Enter is the window's, as
// in a grid whose open cell editor takes the first Enter. Text set by code starts no edit.
#include <string>

#include "platform/ui/TextBox.h"

namespace ui {

class TypingBox : public TextBox {
 public:
  using TextBox::TextBox;

  // The person has changed the text since the box got the focus or took its last Enter.
  bool BeingEdited() const { return beingEdited_; }

  bool OwnsKey(int keyCode, int shift) const override;

 protected:
  void DefaultKeyDown(int& keyCode, int shift) override;
  void DefaultKeyPress(int& keyAscii) override;
  void FocusLeaving() override;

 private:
  bool beingEdited_ = false;
};

}  // namespace ui

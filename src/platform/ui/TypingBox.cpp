#include "platform/ui/TypingBox.h"

#include "platform/ui/Keys.h"

namespace ui {

bool TypingBox::OwnsKey(int keyCode, int shift) const {
  if (keyCode == kKeyReturn && beingEdited_ && !MultiLine() && !(shift & (kCtrlMask | kAltMask))) return true;
  return TextBox::OwnsKey(keyCode, shift);
}

void TypingBox::DefaultKeyDown(int& keyCode, int shift) {
  const std::string before = Text();
  TextBox::DefaultKeyDown(keyCode, shift);
  if (Text() != before) beingEdited_ = true;
}

void TypingBox::DefaultKeyPress(int& keyAscii) {
  if (keyAscii == kKeyReturn && !MultiLine()) {
    beingEdited_ = false;  // the edit ends here
    TextBox::DefaultKeyPress(keyAscii);
    return;
  }
  const std::string before = Text();
  TextBox::DefaultKeyPress(keyAscii);
  if (Text() != before) beingEdited_ = true;
}

void TypingBox::FocusLeaving() {
  beingEdited_ = false;
  TextBox::FocusLeaving();
}

}  // namespace ui

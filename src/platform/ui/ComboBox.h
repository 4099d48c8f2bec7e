#pragma once
// A combo box: a drop-down combo (typed text or a list entry) or a drop-down list (entries only).
//
// Events from code: setting Text runs Change when the text changes and never Click; setting
// ListIndex runs Click when the index changes (the text follows, without Change). AddItem,
// RemoveItem and Clear fire nothing. A person choosing an entry runs Click (also the entry that
// was current); typing into a drop-down combo runs Change for each change; the arrow keys step
// the current entry with Click.
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/EditBuffer.h"
#include "platform/ui/EditKeys.h"
#include "platform/ui/ListItems.h"

namespace ui {

enum ComboStyle : int { kDropDownCombo = 0, kSimpleCombo = 1, kDropDownList = 2 };

class ComboBox : public Control {
 public:
  explicit ComboBox(std::string name = {}, int index = -1) : Control(std::move(name), index) {}

  int Style() const { return style_; }
  void SetStyle(int s) { style_ = s; Notify(kAspectLook); }

  const std::string& Text() const { return edit_.Text(); }
  // The entry equal to the text (ignoring ASCII case) becomes the current one, or none.
  void SetText(std::string_view text);
  long SelStart() const { return edit_.SelStart(); }
  void SetSelStart(long s) { edit_.SetSelStart(s); Notify(kAspectText); }
  long SelLength() const { return edit_.SelLength(); }
  void SetSelLength(long n) { edit_.SetSelLength(n); Notify(kAspectText); }
  std::string SelText() const { return edit_.SelText(); }
  bool Locked() const { return locked_; }
  void SetLocked(bool b) { locked_ = b; Notify(kAspectLook); }

  std::string List(int i) const { return items_.Item(i); }
  void SetList(int i, std::string text) { items_.SetItem(i, std::move(text)); Notify(kAspectContent); }
  int ListCount() const { return items_.Count(); }
  int ListIndex() const { return items_.Index(); }
  void SetListIndex(int i);
  void AddItem(std::string text, int at = -1);
  // The entries appended in order as one change (a long list filled while its window is shown is
  // then redrawn once, not once an entry); NewIndex is the last one's.
  void AddItems(std::vector<std::string> texts);
  void RemoveItem(int i);
  void Clear();
  int NewIndex() const { return newIndex_; }
  const std::vector<std::string>& Items() const { return items_.Items(); }

  // An entry listed but not to be chosen (shown greyed): a person cannot choose it, by the list
  // or by the keys; code still can. Entries are enabled when added.
  bool ItemEnabled(int i) const;
  void SetItemEnabled(int i, bool enabled);

  // Person input: the entry chosen from the drop-down list.
  void UserSelect(int i);

  Event<> Change;

  // The text of a drop-down combo edits as a text box does, with the same keys of its own.
  bool OwnsKey(int keyCode, int shift) const override;

 protected:
  void DefaultKeyDown(int& keyCode, int shift) override;
  void DefaultKeyPress(int& keyAscii) override;

 private:
  bool Editable() const { return style_ != kDropDownList && !locked_; }
  void Edited(bool changed);
  void Command(EditCommand command);

  int style_ = kDropDownCombo;
  bool locked_ = false;
  EditBuffer edit_;
  ListItems items_;
  std::vector<bool> itemEnabled_;  // one per entry
  int newIndex_ = -1;
};

}  // namespace ui

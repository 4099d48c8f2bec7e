#pragma once
// A list box, standard or with a check box per entry.
//
// Events from code: setting ListIndex runs Click when the index changes; setting Selected(i) runs
// Click when it changes the entry's state (in the check-box style the tick, in the standard style
// the current entry). AddItem, RemoveItem, Clear and TopIndex fire nothing. A person's click on
// an entry makes it current and runs Click; a click on an entry's box (or Space) toggles the tick
// and runs Click; the arrow, Home and End keys move the current entry with Click.
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/ListItems.h"

namespace ui {

enum ListBoxStyle : int { kListStandard = 0, kListCheckbox = 1 };

class ListBox : public Control {
 public:
  explicit ListBox(std::string name = {}, int index = -1) : Control(std::move(name), index) {}

  int Style() const { return style_; }
  void SetStyle(int s) { style_ = s; Notify(kAspectLook); }

  std::string List(int i) const { return items_.Item(i); }
  void SetList(int i, std::string text) { items_.SetItem(i, std::move(text)); Notify(kAspectContent); }
  int ListCount() const { return items_.Count(); }
  int ListIndex() const { return items_.Index(); }
  void SetListIndex(int i);
  // The current entry's text ("" when none).
  std::string Text() const { return items_.Item(items_.Index()); }
  // An index outside the entries raises 381.
  bool Selected(int i) const;
  void SetSelected(int i, bool selected);
  void AddItem(std::string text, int at = -1);
  // The entries appended in order as one change (unticked); NewIndex is the last one's.
  void AddItems(std::vector<std::string> texts);
  void RemoveItem(int i);
  void Clear();
  int NewIndex() const { return newIndex_; }
  int TopIndex() const { return topIndex_; }
  void SetTopIndex(int i);
  const std::vector<std::string>& Items() const { return items_.Items(); }

  // Person input.
  void UserClickItem(int i);
  void UserCheckItem(int i);

 protected:
  void DefaultKeyDown(int& keyCode, int shift) override;
  void DefaultKeyPress(int& keyAscii) override;

 private:
  void CheckIndex(int i) const;

  int style_ = kListStandard;
  ListItems items_;
  std::vector<bool> checked_;
  int newIndex_ = -1;
  int topIndex_ = 0;
};

}  // namespace ui

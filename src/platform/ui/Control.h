#pragma once
// The members every control has. Lengths are twips (1 cm = 567, 15 twips a pixel); colours are
// &H00BBGGRR, negative values &H80000000 + index are system colours resolved by the host.
//
// Two channels stay apart: the program-visible events below follow the legacy rules exactly
// (most property changes made by code fire nothing), while the observer is a host-only notice
// that lets a renderer follow the model. Models never show anything themselves.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/Event.h"
#include "platform/ui/EventScope.h"

namespace ui {

class Control;
class Form;

struct FontSpec {
  std::string name = "宋体";
  double size = 9;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// What changed, for a renderer; kinds may add their own aspects above kAspectUser.
enum ControlAspect : int {
  kAspectGeometry = 1,
  kAspectVisible,
  kAspectEnabled,
  kAspectText,
  kAspectLook,
  kAspectContent,
  kAspectFocus,
  kAspectUser = 100,
};

class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void ControlChanged(Control& control, int aspect) = 0;
  // The control is being destroyed (its kind's members are already gone): drop it.
  virtual void ControlDestroyed(Control& control) {}
  // Told to a form's observer: a control joined the form (a control-array member loaded late).
  virtual void ControlAdded(Control& control) {}
};

class Control {
 public:
  // index >= 0 for a member of a control array (events then carry the index).
  explicit Control(std::string name = {}, int index = -1) : name_(std::move(name)), index_(index) {}
  // Leaves its form's list of controls (and the focus) when destroyed before the form.
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  int Index() const { return index_; }
  void SetIndex(int i) { index_ = i; }

  float Left() const { return left_; }
  float Top() const { return top_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  void SetLeft(float v) { Move(v, top_, width_, height_); }
  void SetTop(float v) { Move(left_, v, width_, height_); }
  void SetWidth(float v) { Move(left_, top_, v, height_); }
  void SetHeight(float v) { Move(left_, top_, width_, v); }
  virtual void Move(float left, float top, float width, float height) {
    left_ = left; top_ = top; width_ = width; height_ = height;
    Notify(kAspectGeometry);
    Resized();
  }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v) { if (v != visible_) { visible_ = v; Notify(kAspectVisible); } }
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool v) { if (v != enabled_) { enabled_ = v; Notify(kAspectEnabled); } }

  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(std::string s) { toolTip_ = std::move(s); Notify(kAspectLook); }
  const FontSpec& Font() const { return font_; }
  void SetFont(FontSpec f) { font_ = std::move(f); Notify(kAspectLook); }
  int32_t ForeColor() const { return foreColor_; }
  void SetForeColor(int32_t c) { foreColor_ = c; Notify(kAspectLook); }
  int32_t BackColor() const { return backColor_; }
  void SetBackColor(int32_t c) { backColor_ = c; Notify(kAspectLook); }
  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int i) { tabIndex_ = i; }
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int p) { mousePointer_ = p; Notify(kAspectLook); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }

  // The container: the form, a frame, a picture box, a tab page or a cool-bar band.
  Control* Container() const { return container_; }
  void SetContainer(Control* c) { container_ = c; }
  Form* ParentForm() const { return form_; }
  void SetParentForm(Form* f) { form_ = f; }

  // Focus and z-order are the form's business; a kind may refine them. SetFocus on a hidden or
  // disabled control raises error 5; otherwise the form moves the focus (LostFocus of the control
  // that had it, then GotFocus).
  virtual void SetFocus();
  virtual void ZOrder(int position = 0) { Notify(kAspectGeometry); }
  // Whether the control can hold the focus at all (labels, frames, lines, images, timers and
  // menus cannot).
  virtual bool CanFocus() const { return true; }

  // Person input: what a person's action does, for tests and the Qt host alike.
  // UserClick: the focus moves here (when the control can take it), MouseDown, MouseUp, Click.
  // Kinds that change state on a click (check box, option button) do so before Click.
  virtual void UserClick();
  // A double-click: the click sequence, then DblClick, then MouseUp.
  virtual void UserDblClick();
  void UserMouseDown(int button, int shift, float x, float y);
  void UserMouseMove(int button, int shift, float x, float y);
  void UserMouseUp(int button, int shift, float x, float y);
  // A key pressed and released while this control has the focus (the focus moves here first).
  // Unless the control owns the key (OwnsKey), the form dispatches menu shortcuts first and
  // previews the key when KeyPreview is on; then
  // KeyDown, KeyPress (for keys that type a character: Enter 13, Esc 27, Backspace 8, Tab 9,
  // Space, letters and digits, Ctrl+letter 1..26) and KeyUp run, each followed by the kind's
  // default behaviour unless a handler set the code to 0. A kind with an editor of its own (the
  // grid's cell editor) takes the key there instead while the editor is open (see KeysToEditor).
  virtual void UserKey(int keyCode, int shift = 0);
  // Text typed or committed by an input method: one KeyPress per character (its code point),
  // previewed by the form, then the kind's default behaviour (a text box inserts it). An open
  // grid editor takes each character unpreviewed, with KeyDownEdit for the input-method key.
  virtual void UserType(std::string_view text);
  // Whether the control uses this key itself now (a text box's clipboard keys, an open cell
  // editor's): then the key goes to the control alone, past the form's menu shortcuts and its
  // key preview.
  virtual bool OwnsKey(int keyCode, int shift) const { return false; }

  void SetObserver(ControlObserver* o) { observer_ = o; }
  ControlObserver* Observer() const { return observer_; }

  // Events every control has. Mouse positions are twips within the control.
  Event<> Click;
  Event<> DblClick;
  Event<> GotFocus;
  Event<> LostFocus;
  Event<int /*button*/, int /*shift*/, float /*x*/, float /*y*/> MouseDown;
  Event<int, int, float, float> MouseMove;
  Event<int, int, float, float> MouseUp;
  Event<int& /*keyCode*/, int /*shift*/> KeyDown;
  Event<int& /*keyAscii*/> KeyPress;
  Event<int& /*keyCode*/, int /*shift*/> KeyUp;

 protected:
  void Notify(int aspect) {
    AspectChanged(aspect);
    if (observer_) observer_->ControlChanged(*this, aspect);
  }
  virtual void Resized() {}
  // What a person's click does after MouseDown and MouseUp: raise Click (a check box first
  // toggles, an option button first selects itself).
  virtual void PersonClicked();
  // Every Notify passes here first (a label re-measures itself when its font changes).
  virtual void AspectChanged(int aspect) {}

  // What the control itself does with a key after its handlers (a list box moves its selection
  // on the arrow keys, a text box inserts a typed character). Set the code to 0 to stop the key.
  virtual void DefaultKeyDown(int& keyCode, int shift) {}
  virtual void DefaultKeyPress(int& keyAscii) {}

  // How each part of a key stroke reaches the control once the menu shortcuts and the form's
  // preview have had it (also on no form). By default: the control's KeyDown / KeyPress / KeyUp,
  // KeyDown and KeyPress followed by DefaultKeyDown / DefaultKeyPress unless a handler set the
  // code to 0. A kind with an editor of its own sends the key to the editor instead.
  virtual void DeliverKeyDown(int& keyCode, int shift);
  virtual void DeliverKeyPress(int& keyAscii);
  virtual void DeliverKeyUp(int& keyCode, int shift);
  // True while the key being pressed belongs to an editor of the control's own rather than to
  // its key events; the form's KeyPreview does not see such keys.
  virtual bool KeysToEditor() const { return false; }
  // The focus is about to move from this control to another control of its form; the control
  // still has it. Runs before LostFocus (a grid commits its open edit here).
  virtual void FocusLeaving() {}

  // A key stroke by the route UserKey takes, typing keyAscii (0 for none) rather than the
  // character KeyAsciiFor gives: a kind that knows which character a key typed passes it here.
  void UserKeyStroke(int keyCode, int shift, int keyAscii);

  // The form added this control (it now has a form and a container) / the form is unloading.
  virtual void Attached() {}
  virtual void Detached() {}

  // Raises an event inside an event scope, so that a handler that unloads this control's form
  // does not destroy it under the caller's feet (the form goes when the outermost event returns).
  template <typename... Args, typename... Passed>
  void RaiseEvent(const Event<Args...>& event, Passed&&... args) {
    EventScope scope(*this);
    event(std::forward<Passed>(args)...);
  }

 private:
  friend class Form;

  std::string name_;
  int index_;
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::string toolTip_;
  FontSpec font_;
  int32_t foreColor_ = static_cast<int32_t>(0x80000008);  // system window text
  int32_t backColor_ = static_cast<int32_t>(0x8000000F);  // system button face
  int tabIndex_ = 0;
  int mousePointer_ = 0;
  std::string tag_;
  Control* container_ = nullptr;
  Form* form_ = nullptr;
  ControlObserver* observer_ = nullptr;
};

}  // namespace ui

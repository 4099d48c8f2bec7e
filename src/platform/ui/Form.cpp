#include "platform/ui/Form.h"

#include <algorithm>

#include "platform/text/Str.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MenuItem.h"
#include "platform/vb/Error.h"

namespace ui {

namespace {

// Clears a flag when the block ends, however it ends.
struct FlagGuard {
  bool& flag;
  explicit FlagGuard(bool& f) : flag(f) { flag = true; }
  ~FlagGuard() { flag = false; }
};

}  // namespace

Form::Form(Application& app, std::string name) : Control(std::move(name)), app_(app) {
  Control::SetVisible(false);
}

Form::~Form() {
  // Destroyed while loaded (the program object going away): leave without events, since the
  // windows around may be going too.
  if (state_ == State::kLoaded) {
    state_ = State::kUnloaded;
    app_.FormDestroyed(*this);
    app_.GetHost().FormUnloaded(*this);
  }
  for (Control* c : controls_) c->form_ = nullptr;
}

void Form::SetWindowState(int s) {
  if (s == windowState_) return;
  const int old = windowState_;
  windowState_ = s;
  Notify(kAspectLook);
  if (s == kWindowMaximized) {
    if (old == kWindowNormal) {
      normalLeft_ = Left(); normalTop_ = Top(); normalWidth_ = Width(); normalHeight_ = Height();
    }
    const ScreenExtent screen = GetHost().ScreenSize();
    Move(0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height));
  } else if (s == kWindowNormal && old == kWindowMaximized) {
    Move(normalLeft_, normalTop_, normalWidth_, normalHeight_);
  }
  // Minimising and restoring from the task bar keep the model's size, but the window still
  // learns of it.
  if (IsLoaded() && (s == kWindowMinimized || old == kWindowMinimized)) RaiseEvent(Resize);
}

void Form::LoadForm() {
  if (state_ != State::kNew) return;
  EventScope scope(&app_);
  state_ = State::kLoaded;
  lastWidth_ = Width();
  lastHeight_ = Height();
  // A form maximised while it was built was designed at its normal size.
  const bool maximised = windowState_ == kWindowMaximized;
  designWidth_ = maximised ? normalWidth_ : Width();
  designHeight_ = maximised ? normalHeight_ : Height();
  app_.FormLoaded(*this);
  RaiseEvent(Load);
}

void Form::Show(bool modal, Form* owner) {
  EventScope scope(&app_);
  LoadForm();
  if (!IsLoaded()) return;
  if (Visible()) {
    if (modal) vb::Raise(400, "Form already displayed; can't show modally");
    GetHost().BringToFront(*this);
    app_.ActivateForm(*this);
    return;
  }
  owner_ = owner;
  modal_ = modal;
  Control::SetVisible(true);
  if (!modal) GetHost().ShowModeless(*this, owner);
  if (!shownOnce_) {
    shownOnce_ = true;
    RaiseEvent(Resize);
  }
  if (IsLoaded() && Visible()) app_.ActivateForm(*this);
  if (modal && IsLoaded() && Visible()) {
    // Marks the modal loop on the application for as long as it runs.
    struct LoopGuard {
      Application& app;
      explicit LoopGuard(Application& a) : app(a) { app.EnterLoop(); }
      ~LoopGuard() { app.LeaveLoop(); }
    } loop(app_);
    Host::ModalScope counted(GetHost());
    GetHost().RunModal(*this);
  }
  if (modal) modal_ = false;
}

void Form::Hide() {
  if (!Visible()) return;
  EventScope scope(&app_);
  Control::SetVisible(false);
  GetHost().HideForm(*this);
  app_.ActivateNext(*this);
}

bool Form::Unload(int mode) {
  if (state_ == State::kUnloaded) return true;
  if (unloading_) return false;  // Unload from inside its own QueryUnload/Unload
  EventScope scope(&app_);
  if (state_ == State::kNew) {  // never loaded: nothing to ask
    Disappear();
    return true;
  }
  {
    FlagGuard guard(unloading_);
    int cancel = 0;
    RaiseEvent(QueryUnload, cancel, mode);
    if (cancel != 0 || !IsLoaded()) return !IsLoaded();
    std::vector<Form*> owned;
    for (Form* f : app_.Forms())
      if (f != this && f->owner_ == this) owned.push_back(f);
    for (Form* f : owned)
      if (app_.IsLoaded(*f) && !f->Unload(kUnloadOwner)) return false;
    cancel = 0;
    RaiseEvent(UnloadEvent, cancel);
    if (cancel != 0 || !IsLoaded()) return !IsLoaded();
  }
  Disappear();
  return true;
}

void Form::Disappear() {
  EventScope scope(&app_);
  const bool wasLoaded = state_ == State::kLoaded;
  state_ = State::kUnloaded;
  Control::SetVisible(false);
  for (Control* c : std::vector<Control*>(controls_)) c->Detached();
  if (wasLoaded) {
    GetHost().FormUnloaded(*this);
    app_.FormGone(*this);
  }
  if (release_) {
    auto release = std::move(release_);
    release_ = nullptr;
    app_.Bury(release());  // destroyed when the scope above (at least) has closed
  }
}

void Form::SetVisible(bool v) {
  if (v) Show(false, owner_);
  else Hide();
}

void Form::SetFocus() { UserActivate(); }

void Form::SetTopMost(int x, int y, int width, int height) {
  const float tpp = Application::kTwipsPerPixel;
  GetHost().SetTopMost(*this, x, y, width, height);
  Move(x * tpp, y * tpp, width * tpp, height * tpp);
}

void Form::PopupMenu(MenuItem& menu) { ShowPopup(menu, std::nullopt); }

void Form::PopupMenu(MenuItem& menu, float x, float y) { ShowPopup(menu, std::make_pair(x, y)); }

void Form::ShowPopup(MenuItem& menu, std::optional<std::pair<float, float>> at) {
  EventScope scope(&app_);
  MenuItem* chosen = nullptr;
  {
    Host::ModalScope counted(GetHost());
    chosen = GetHost().PopupMenu(*this, menu, at);
  }
  // The item runs after the menu has closed, before PopupMenu returns.
  if (chosen) chosen->UserClick();
}

void Form::Add(Control& control, Control* container) {
  control.container_ = container ? container : this;
  if (control.form_ == this) return;
  if (control.form_) control.form_->Remove(control);
  control.form_ = this;
  controls_.push_back(&control);
  control.Attached();
  if (ControlObserver* o = Observer()) o->ControlAdded(control);
}

void Form::AddMenu(MenuItem& menu) {
  if (std::find(menus_.begin(), menus_.end(), &menu) == menus_.end()) menus_.push_back(&menu);
  AttachMenu(menu, this);
}

void Form::AttachMenu(MenuItem& item, Control* container) {
  Add(item, container);
  for (MenuItem* child : item.Items()) AttachMenu(*child, &item);
}

void Form::Remove(Control& control) {
  if (control.form_ != this) return;
  ControlGone(control);
  control.Detached();
  control.form_ = nullptr;
}

void Form::ControlGone(Control& control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
  menus_.erase(std::remove(menus_.begin(), menus_.end(), &control), menus_.end());
  if (active_ == &control) active_ = nullptr;
}

void Form::FocusControl(Control& control) {
  if (active_ == &control || !control.CanFocus()) return;
  EventScope scope(&app_);
  if (Control* leaving = active_) {
    // The control that has the focus finishes first (a grid commits its edit and AfterEdit runs
    // while it still has the focus, as when a person clicks elsewhere).
    leaving->FocusLeaving();
    if (HasUnloaded()) return;
    if (active_ != leaving && active_ != nullptr) return;  // a handler moved the focus itself
  }
  Control* old = active_;  // null when the handler destroyed the control that had it
  active_ = &control;
  control.Notify(kAspectFocus);
  if (old) {
    old->RaiseEvent(old->LostFocus);
    if (active_ != &control) return;  // a LostFocus handler moved the focus elsewhere
  }
  control.RaiseEvent(control.GotFocus);
}

void Form::UserClose() {
  EventScope scope(&app_);
  Unload(kUnloadCloseBox);
}

void Form::UserActivate() {
  EventScope scope(&app_);
  if (IsLoaded() && Visible()) app_.ActivateForm(*this);
}

void Form::UserResize(float width, float height) {
  EventScope scope(&app_);
  Move(Left(), Top(), width, height);
}

void Form::Resized() {
  if (Width() == lastWidth_ && Height() == lastHeight_) return;
  lastWidth_ = Width();
  lastHeight_ = Height();
  if (IsLoaded()) RaiseEvent(Resize);
}

void Form::UserKey(int keyCode, int shift) {
  DispatchKey(active_ ? *active_ : static_cast<Control&>(*this), keyCode, shift,
              KeyAsciiFor(keyCode, shift));
}

void Form::UserType(std::string_view text) {
  EventScope scope(&app_);
  Control& target = active_ ? *active_ : static_cast<Control&>(*this);
  for (char32_t c : text::ToU32(text)) {
    if (!StillReaches(target)) return;
    DispatchKeyPress(target, static_cast<int>(c));
  }
}

bool Form::DispatchShortcut(int keyCode, int shift) {
  if (keyCode == 0) return false;
  MenuItem* found = nullptr;
  std::function<void(MenuItem&)> visit = [&](MenuItem& item) {
    const Shortcut sc = item.GetShortcut();
    if (!found && sc.keyCode == keyCode && sc.shift == shift && item.Items().empty() &&
        item.IsChoosable())
      found = &item;
    for (MenuItem* child : item.Items()) visit(*child);
  };
  for (MenuItem* m : menus_) visit(*m);
  if (!found) return false;
  found->RaiseEvent(found->Click);
  return true;
}

bool Form::Previews(const Control& target) const {
  return keyPreview_ && &target != this && !target.KeysToEditor();
}

bool Form::StillReaches(const Control& target) const {
  if (HasUnloaded()) return false;
  return &target == this || std::find(controls_.begin(), controls_.end(), &target) != controls_.end();
}

// Whether the form previews a key is asked again at each part of the stroke: the key that opens a
// grid's editor (KeyPress) is previewed up to there, and its release is then the editor's. The
// character goes where the key went down; the release goes where the focus is when it comes up
// (a handler may have moved it), as the keyboard delivers them.
//
// Keys for a control's own editor skip the preview. The legacy cell editor was a window of the
// grid's own whose keys arrived as the grid's edit events, not as the key events a form previews;
// and windows that preview Enter as OK and Esc as close would otherwise end before the text
// typed into a cell reached it. Menu shortcuts work everywhere, the editor included, but for the
// keys a focused field uses itself (OwnsKey): Ctrl+V in a box pastes into the box and nowhere
// else.
void Form::DispatchKey(Control& target, int keyCode, int shift, int keyAscii) {
  EventScope scope(&app_);
  const bool own = &target != this && target.OwnsKey(keyCode, shift);
  if (!own && DispatchShortcut(keyCode, shift)) return;

  int code = keyCode;
  if (!own && Previews(target)) RaiseEvent(KeyDown, code, shift);
  if (code != 0 && StillReaches(target)) target.DeliverKeyDown(code, shift);
  if (!StillReaches(target)) return;

  if (keyAscii != 0) DispatchKeyPress(target, keyAscii, !own);
  if (!StillReaches(target)) return;

  Control& released = active_ ? *active_ : static_cast<Control&>(*this);
  code = keyCode;
  if (!(own && &released == &target) && Previews(released)) RaiseEvent(KeyUp, code, shift);
  if (code != 0 && StillReaches(released)) released.DeliverKeyUp(code, shift);
}

void Form::DispatchKeyPress(Control& target, int keyAscii, bool preview) {
  if (!StillReaches(target)) return;
  EventScope scope(&app_);
  int ascii = keyAscii;
  if (preview && Previews(target)) RaiseEvent(KeyPress, ascii);
  if (ascii == 0 || !StillReaches(target)) return;
  target.DeliverKeyPress(ascii);
}

}  // namespace ui

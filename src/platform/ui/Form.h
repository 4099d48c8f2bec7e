#pragma once
// A window. A program's window is a class derived from Form with its controls as members; the
// constructor adds them (Add), sets captions and geometry in twips, and wires the handlers:
//
//   class frmabc : public ui::Form {
//    public:
//     explicit frmabc(Program& p) : Form(p.App, "frmabc") {
//       Add(Command1); Command1.SetCaption("确定");
//       Command1.Click.Connect([this] { Command1_Click(); });
//     }
//     ui::CommandButton Command1{"Command1"};
//     void Command1_Click() { Unload(); }
//   };
//
// Lifetime: a form is loaded once (LoadForm, or on first touch through its FormSlot) and runs Load
// then; Show/Hide keep it loaded; Unload runs QueryUnload(cancel, mode), unloads the forms it owns,
// runs Unload(cancel) and then the form is gone for good: it stays in memory only until the
// outermost running event returns, and its FormSlot builds a fresh instance at the next touch.
//
// Events: Load, Activate, Deactivate (another form of the program became active), Resize (first
// show and every change of size or window state), QueryUnload, UnloadEvent, and Control's Click,
// DblClick, keys and mouse.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Control.h"

namespace ui {

class MenuItem;
template <typename T> class ControlArray;

enum FormBorderStyle : int {
  kBorderNone = 0,
  kBorderFixedSingle = 1,
  kBorderSizable = 2,
  kBorderFixedDialog = 3,
  kBorderFixedToolWindow = 4,
  kBorderSizableToolWindow = 5,
};
enum StartUpPositionKind : int {
  kStartManual = 0,
  kStartCenterOwner = 1,
  kStartCenterScreen = 2,
  kStartWindowsDefault = 3,
};
enum WindowStateKind : int { kWindowNormal = 0, kWindowMinimized = 1, kWindowMaximized = 2 };

class Form : public Control {
 public:
  Form(Application& app, std::string name);
  ~Form() override;

  Application& App() const { return app_; }
  Host& GetHost() const { return app_.GetHost(); }

  // ---- Look (the host renders these) ---------------------------------------------------
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c) { caption_ = std::move(c); Notify(kAspectText); }
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int s) { borderStyle_ = s; Notify(kAspectLook); }
  bool ControlBox() const { return controlBox_; }
  void SetControlBox(bool b) { controlBox_ = b; Notify(kAspectLook); }
  bool MinButton() const { return minButton_; }
  void SetMinButton(bool b) { minButton_ = b; Notify(kAspectLook); }
  bool MaxButton() const { return maxButton_; }
  void SetMaxButton(bool b) { maxButton_ = b; Notify(kAspectLook); }
  bool ShowInTaskbar() const { return showInTaskbar_; }
  void SetShowInTaskbar(bool b) { showInTaskbar_ = b; Notify(kAspectLook); }
  int StartUpPosition() const { return startUpPosition_; }
  void SetStartUpPosition(int p) { startUpPosition_ = p; }
  // Maximising takes the screen's size (and Restore the size before); each change fires Resize.
  int WindowState() const { return windowState_; }
  void SetWindowState(int s);
  // The form's KeyDown/KeyPress/KeyUp run before the focused control's. Keys that go to a
  // control's own editor (a grid's open cell editor) are not previewed; menu shortcuts still
  // come first.
  bool KeyPreview() const { return keyPreview_; }
  // The size the form was designed with: its size when it loaded, before its Load handler moved
  // it. The desktop host keeps a window at least this large.
  float DesignWidth() const { return designWidth_; }
  float DesignHeight() const { return designHeight_; }
  void SetKeyPreview(bool b) { keyPreview_ = b; }

  // ---- Lifetime -------------------------------------------------------------------------
  // Loaded and not yet unloaded.
  bool IsLoaded() const { return state_ == State::kLoaded; }
  // Unloaded (or ended) for good: the instance only waits for its running events to return.
  bool HasUnloaded() const { return state_ == State::kUnloaded; }
  // Loads the form when it never was: Load runs. Does nothing once it has unloaded.
  void LoadForm();
  // Shows the form (loading it first when needed). Modal: returns when the form is hidden or
  // unloaded, running the host's message loop meanwhile; modal shows nest. Showing a visible
  // form modelessly brings it to the front; modally, it is error 400. An unloaded form shows
  // nothing.
  void Show(bool modal = false, Form* owner = nullptr);
  void Hide();
  // True when the form is unloaded now (or was already); false when a handler cancelled.
  bool Unload(int mode = kUnloadCode);
  bool IsModal() const { return modal_; }
  Form* Owner() const { return owner_; }
  void SetVisible(bool v) override;  // Visible = true shows modelessly, false hides
  void SetFocus() override;          // activates the form

  // A top-most tool window at the given screen pixels (the form's geometry follows).
  void SetTopMost(int x, int y, int width, int height);
  // Shows a pop-up menu at the mouse, or at (x, y) twips within the form, and waits; the chosen
  // item's Click runs before PopupMenu returns.
  void PopupMenu(MenuItem& menu);
  void PopupMenu(MenuItem& menu, float x, float y);

  // ---- Controls -------------------------------------------------------------------------
  // Adds a member control; container: a frame, picture box, tab control or band (the form when
  // null). Option buttons group per container.
  void Add(Control& control, Control* container = nullptr);
  template <typename T>
  void Add(ControlArray<T>& array, Control* container = nullptr);
  // A menu of the menu bar (or a pop-up-only menu: make it invisible), with its items.
  void AddMenu(MenuItem& menu);
  void Remove(Control& control);
  const std::vector<Control*>& Controls() const { return controls_; }
  const std::vector<MenuItem*>& Menus() const { return menus_; }
  // The control with the focus, or nullptr.
  Control* ActiveControl() const { return active_; }

  // ---- Person input ---------------------------------------------------------------------
  void UserClose();  // the close box: Unload with kUnloadCloseBox
  void UserActivate();
  void UserResize(float width, float height);
  // To the focused control (the form itself when none has the focus).
  void UserKey(int keyCode, int shift = 0) override;
  void UserType(std::string_view text) override;
  bool CanFocus() const override { return false; }

  // ---- Events ---------------------------------------------------------------------------
  Event<> Load;
  Event<> Activate;
  Event<> Deactivate;
  Event<> Resize;
  Event<int& /*cancel*/, int /*unloadMode*/> QueryUnload;
  Event<int& /*cancel*/> UnloadEvent;

 protected:
  void Resized() override;

 private:
  friend class Control;
  friend class MenuItem;
  friend class Application;
  template <typename T> friend class FormSlot;
  enum class State { kNew, kLoaded, kUnloaded };

  void SetRelease(std::function<std::unique_ptr<Form>()> release) { release_ = std::move(release); }
  void AttachMenu(MenuItem& item, Control* container);
  void FocusControl(Control& control);
  void ControlGone(Control& control);
  void DispatchKey(Control& target, int keyCode, int shift, int keyAscii);
  // preview false: the key is the target's own and the form's KeyPress does not see it.
  void DispatchKeyPress(Control& target, int keyAscii, bool preview = true);
  // The form previews the keys of this target now.
  bool Previews(const Control& target) const;
  // The target can still take the rest of a key: the form is loaded and the control still its own.
  bool StillReaches(const Control& target) const;
  bool DispatchShortcut(int keyCode, int shift);
  void ShowPopup(MenuItem& menu, std::optional<std::pair<float, float>> at);
  // Unloaded without events (End, or after Unload's events).
  void Disappear();

  Application& app_;
  State state_ = State::kNew;
  std::string caption_;
  int borderStyle_ = kBorderSizable;
  bool controlBox_ = true, minButton_ = true, maxButton_ = true, showInTaskbar_ = true;
  int startUpPosition_ = kStartWindowsDefault;
  int windowState_ = kWindowNormal;
  bool keyPreview_ = false;

  bool modal_ = false;
  bool shownOnce_ = false;
  bool unloading_ = false;
  Form* owner_ = nullptr;
  float lastWidth_ = 0, lastHeight_ = 0;
  float designWidth_ = 0, designHeight_ = 0;
  float normalLeft_ = 0, normalTop_ = 0, normalWidth_ = 0, normalHeight_ = 0;

  std::vector<Control*> controls_;
  std::vector<MenuItem*> menus_;
  Control* active_ = nullptr;
  std::function<std::unique_ptr<Form>()> release_;
};

}  // namespace ui

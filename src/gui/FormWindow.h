#pragma once
// The top-level window of one form: its caption, border style and outer geometry follow the
// model, its controls are child widgets placed at the model's twips (15 a pixel) in the client
// area under the menu bar. The close box, resizing, activation and keys go to the form's person
// input; whether the window then goes is the model's decision (the host is told).
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <QMargins>
#include <QPointer>
#include <QWidget>

#include "platform/ui/Form.h"

class QMenuBar;

namespace gui {

// The part of the screen windows may take: the primary screen without the desktop's panels, or
// the running GuiApplication's stand-in for them.
QRect ScreenFreeArea();

class ControlBinding;
class MenuBar;
class QtHost;

class FormWindow : public QWidget, public ui::ControlObserver {
  Q_OBJECT

 public:
  FormWindow(QtHost& host, ui::Form& form);
  ~FormWindow() override;

  ui::Form& GetForm() const { return *form_; }
  QtHost& Host() const { return host_; }
  // The client area: the controls' coordinate space.
  QWidget* Canvas() const { return canvas_; }
  QMenuBar* MenuBarWidget() const;

  // The binding of a control of this form (nullptr for the form itself or an unknown control).
  ControlBinding* BindingOf(const ui::Control* control) const;
  // The widget of a control, for tests and for placing pop-ups.
  QWidget* WidgetOf(const ui::Control& control) const;
  // The widget a control's children go into.
  QWidget* ContainerWidget(const ui::Control* container) const;
  // Shows or hides the widgets inside a container again (a tab control changed its page).
  void RefreshChildrenOf(const ui::Control& container);
  // Builds widgets for every control the form has and reads everything from the model.
  void SyncAll();
  // The form unloads: every binding and the menu bar stop following the model at once; their
  // widgets go with the window, which the host deletes once the event that unloaded it has
  // returned (the click or key that closes a window still runs in one of its widgets).
  void Detach();
  bool Detached() const { return detached_; }

  // ---- A window kept for its form's next instance ------------------------------------------
  // Made once and shown again for each new instance of its form (the print preview is opened for
  // every report chosen): making its widgets costs more than showing them again.
  //
  // Whether every control's binding can be kept for another instance (its kind holds nothing of
  // its control's but what the next instance sets again).
  bool Keepable() const;
  // The form unloads and the window is kept, hidden: Detach, and every binding lets go of its
  // control's content. The controls' names, indexes and kinds are noted while they are there.
  void Park();
  // The window parked takes `next`, a new instance of the same form, when it has the same
  // controls (names, indexes, kinds, in the same order) and every binding suits its new control;
  // then it is as a window just made for `next`: synced with it, and its first show still to come.
  // False leaves it parked.
  bool Adopt(ui::Form& next);

  // The frame the desktop draws round the window (title bar and borders), known once the window
  // is on show; none before that, and none where no window manager draws one. The model's outer
  // size is the window's inside: every control a form places within its size is on show whatever
  // frame the desktop adds, and the model's left and top are those of the frame.
  QMargins Decoration() const;
  // Places and sizes the window from the model.
  void ApplyGeometry();
  // Applies the start-up position rule before the first show, and keeps a window in normal
  // state wholly on the screen (moved, and shrunk where it is larger than the screen).
  void PlaceForFirstShow(FormWindow* owner);
  // A maximised window takes the screen's free area itself, also where no window manager
  // maximises it (a placement stored by the program may lie partly off the screen).
  void FillScreenArea();
  // At the first show: a window whose controls reach past its inside (or past the frame or tab
  // they stand on) is made larger until they fit, as far as the screen allows; the size reached
  // (never less than the form's design size) is its least size from then on.
  void FitContent();
  // Moves the window back wholly onto the screen's free area once the desktop's frame is known.
  void KeepOnScreen();
  // The least inside size a person may give the window (sizable windows; none when maximised).
  QSize LeastSize() const;
  // The controls on show (by the model, whatever tab page is current) that do not lie wholly
  // inside what they stand on, as "name: how far" texts; empty when every control fits.
  std::vector<std::string> ControlsOutside() const;
  // Tells the model where the window really is and how large (the window manager may differ
  // from what the model asked for).
  void ReportGeometry();

  // A binding whose control was destroyed: deleted once the event that destroyed it returns.
  void BindingGone(ControlBinding& binding);

  void ControlChanged(ui::Control& control, int aspect) override;
  void ControlDestroyed(ui::Control& control) override;
  void ControlAdded(ui::Control& control) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab and Shift+Tab from any control of the window: the next control in reading order.
  bool focusNextPrevChild(bool next) override;

 private:
  void Bind(ui::Control& control);
  void ParentAll();
  void ApplyLook();
  void ApplyTabOrder();
  // How far (pixels) the controls on show reach past what they stand on, right and down.
  QSize Overflow(std::vector<std::string>* names = nullptr) const;
  // The inside of the screen's free area for this window (less its frame).
  QRect FreeArea() const;

  QtHost& host_;
  ui::Form* form_;
  bool detached_ = false;
  bool applying_ = false;
  // The least size reached by FitContent (pixels, inside), or empty before the first show.
  QSize leastSize_;
  // The desktop's frame as last seen: it becomes known only after the window is on show, and the
  // window is kept on the screen again then.
  QMargins knownDecoration_;
  void FrameMaybeKnown();
  QWidget* canvas_ = nullptr;
  std::unique_ptr<MenuBar> menuBar_;
  std::map<const ui::Control*, std::unique_ptr<ControlBinding>> bindings_;
  // While parked: the old form's controls in its order, each with its binding (none for a kind
  // that shows nothing).
  struct Parked {
    std::string name;
    int index;
    std::type_index kind;
    std::unique_ptr<ControlBinding> binding;
  };
  std::vector<Parked> parked_;
  // Bindings whose control went, each batch deleted by the event loop back at the level it was
  // handed over at (a zero timer would also fire in a loop nested inside the event).
  std::vector<QPointer<QObject>> gone_;
};

}  // namespace gui

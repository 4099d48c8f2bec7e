#pragma once
// One control of a form shown as a Qt widget. The binding follows the model through the host-only
// notice (ui::ControlObserver) and hands a person's actions to the model's person input, so that
// every event runs exactly as under the scripted host. It owns its widget; the model owns itself.
#include <memory>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "platform/ui/Control.h"

namespace gui {

class FormWindow;

class ControlBinding : public ui::ControlObserver {
 public:
  ControlBinding(FormWindow& window, ui::Control& control);
  ~ControlBinding() override;
  ControlBinding(const ControlBinding&) = delete;
  ControlBinding& operator=(const ControlBinding&) = delete;

  ui::Control& GetControl() const { return *control_; }
  bool Alive() const { return alive_; }
  QWidget* Widget() const { return widget_; }
  // Where the controls this one contains are placed (a frame, picture box or tab control).
  virtual QWidget* ChildArea() const { return widget_; }
  // Whether a contained control is on show (a tab control shows only its current page's).
  virtual bool ShowsChild(const ui::Control& child) const { return true; }
  // Where a contained control stands when the container lays it out itself (a cool bar's band
  // children); nullopt: at the child's own geometry.
  virtual std::optional<QRect> ChildRect(const ui::Control& child) const { return std::nullopt; }

  // The form unloads: stop following the control and handing it a person's actions; the widget
  // stays until the window goes.
  virtual void Detach();
  // Reads everything from the model again.
  virtual void ApplyAll();

  // A window kept for the next instance of its form (see FormWindow::Adopt): whether the widget,
  // as it was made, can show `next`, the control of the same kind, name and index on the new
  // instance. Only kinds that keep no reference of their own to their control say yes. The old
  // control may be gone: only the widget and `next` may be looked at.
  virtual bool Suits(const ui::Control& next) const { return Keepable(); }
  // Whether the kind can be kept for another instance at all.
  virtual bool Keepable() const { return false; }
  // Follows `next` from now on (Suits said yes; the binding is detached from the old control,
  // which may be gone already).
  void Retarget(ui::Control& next);
  // The form unloaded and the window is kept hidden for the next instance: what the widget holds
  // of the old control's content goes (nothing may refer to a model that is gone).
  virtual void Park() {}
  // Recomputes whether the widget is on show (model, container, form).
  void ApplyVisibility();

  void ControlChanged(ui::Control& control, int aspect) override;
  void ControlDestroyed(ui::Control& control) override;

 protected:
  // Takes ownership of the widget; call once from the kind's constructor.
  void SetWidget(QWidget* widget);
  FormWindow& Window() const { return window_; }
  // One aspect changed; the base handles geometry, visibility, enabled state, font, colours and
  // tooltip.
  virtual void Apply(int aspect);
  virtual void ApplyGeometry();
  virtual void ApplyLook();
  void ApplyCursor();
  // Raw mouse events go to the model (MouseDown/Move/Up, and Click/DblClick on release) for kinds
  // that have no click behaviour of their own in Qt.
  void ForwardMouse(bool clicks);
  // Key strokes and input-method text go to the model (Tab stays with Qt's focus chain), and the
  // focus a person gives the widget becomes the form's active control.
  void ForwardKeys(QWidget* target = nullptr);

 private:
  class MouseForwarder;
  class KeyForwarder;

  // What a kind forgets of the old control when it follows a new one (caches of its content).
  virtual void Retargeted() {}

  FormWindow& window_;
  ui::Control* control_;
  bool alive_ = true;
  QPointer<QWidget> widget_;
  MouseForwarder* forwarder_ = nullptr;
};

}  // namespace gui

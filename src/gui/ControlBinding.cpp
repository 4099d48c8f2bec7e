#include "gui/ControlBinding.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include "gui/Colors.h"
#include "gui/FormWindow.h"
#include "gui/Fonts.h"
#include "gui/KeyInput.h"
#include "gui/Twips.h"
#include "platform/ui/EventScope.h"

namespace gui {

class ControlBinding::MouseForwarder : public QObject {
 public:
  MouseForwarder(ControlBinding& binding, bool clicks) : QObject(binding.Widget()), binding_(binding), clicks_(clicks) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!binding_.Alive()) return false;
    ui::Control& c = binding_.GetControl();
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        c.UserMouseDown(ToVbButton(e->button()), ToVbShift(e->modifiers()), ToTwips(e->position().x()),
                        ToTwips(e->position().y()));
        return true;
      }
      case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        c.UserMouseMove(ButtonsMask(e->buttons()), ToVbShift(e->modifiers()), ToTwips(e->position().x()),
                        ToTwips(e->position().y()));
        return true;
      }
      case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        const int button = ToVbButton(e->button());
        const bool inside = binding_.Widget() && binding_.Widget()->rect().contains(e->position().toPoint());
        c.UserMouseUp(button, ToVbShift(e->modifiers()), ToTwips(e->position().x()), ToTwips(e->position().y()));
        // A left click that ends on the control is a Click.
        if (clicks_ && button == 1 && inside && binding_.Alive() && c.Visible() && c.Enabled()) {
          ui::EventScope scope(c);
          c.Click();
        }
        return true;
      }
      case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (clicks_ && e->button() == Qt::LeftButton && c.Visible() && c.Enabled()) {
          ui::EventScope scope(c);
          c.DblClick();
        }
        return true;
      }
      default:
        return false;
    }
    (void)watched;
  }

 private:
  static int ButtonsMask(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
  }
  ControlBinding& binding_;
  bool clicks_;
};

class ControlBinding::KeyForwarder : public QObject {
 public:
  KeyForwarder(ControlBinding& binding, QObject* parent) : QObject(parent), binding_(binding) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!binding_.Alive()) return false;
    ui::Control& c = binding_.GetControl();
    switch (event->type()) {
      case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(event);
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return false;
        DeliverKey(c, *e);
        return true;
      }
      case QEvent::KeyRelease:
        return static_cast<QKeyEvent*>(event)->key() != Qt::Key_Tab;
      case QEvent::InputMethod: {
        auto* e = static_cast<QInputMethodEvent*>(event);
        if (!e->commitString().isEmpty()) c.UserType(ToStd(e->commitString()));
        return true;
      }
      case QEvent::FocusIn: {
        ui::Form* form = c.ParentForm();
        if (form && form->ActiveControl() != &c && c.Visible() && c.Enabled() && c.CanFocus()) {
          try {
            c.SetFocus();
          } catch (...) {
            // A control that cannot take the focus now simply keeps the old one in the model.
          }
        }
        return false;
      }
      default:
        return false;
    }
    (void)watched;
  }

 private:
  ControlBinding& binding_;
};

void ControlBinding::ForwardKeys(QWidget* target) {
  QWidget* w = target ? target : widget_.data();
  if (!w) return;
  w->setAttribute(Qt::WA_InputMethodEnabled, true);
  w->installEventFilter(new KeyForwarder(*this, w));
}

ControlBinding::ControlBinding(FormWindow& window, ui::Control& control) : window_(window), control_(&control) {
  control_->SetObserver(this);
}

ControlBinding::~ControlBinding() {
  Detach();
  delete widget_.data();
}

void ControlBinding::Detach() {
  if (alive_ && control_->Observer() == this) control_->SetObserver(nullptr);
  alive_ = false;
}

void ControlBinding::Retarget(ui::Control& next) {
  control_ = &next;
  alive_ = true;
  control_->SetObserver(this);
  Retargeted();
}

void ControlBinding::SetWidget(QWidget* widget) {
  widget_ = widget;
  widget_->setObjectName(ToQString(control_->Name()) +
                         (control_->Index() >= 0 ? QStringLiteral("(%1)").arg(control_->Index()) : QString()));
}

void ControlBinding::ForwardMouse(bool clicks) {
  if (!widget_ || forwarder_) return;
  forwarder_ = new MouseForwarder(*this, clicks);
  widget_->setMouseTracking(true);
  widget_->installEventFilter(forwarder_);
}

void ControlBinding::ControlChanged(ui::Control& control, int aspect) {
  if (!alive_ || !widget_) return;
  Apply(aspect);
}

void ControlBinding::ControlDestroyed(ui::Control& control) {
  alive_ = false;
  if (widget_) widget_->hide();
  window_.BindingGone(*this);
}

void ControlBinding::ApplyAll() {
  if (!alive_ || !widget_) return;
  ApplyGeometry();
  ApplyLook();
  widget_->setEnabled(control_->Enabled());
  ApplyVisibility();
}

void ControlBinding::ApplyVisibility() {
  if (!alive_ || !widget_) return;
  bool shown = control_->Visible();
  if (ControlBinding* container = window_.BindingOf(control_->Container()))
    shown = shown && container->ShowsChild(*control_);
  widget_->setVisible(shown);
}

void ControlBinding::Apply(int aspect) {
  switch (aspect) {
    case ui::kAspectGeometry: ApplyGeometry(); break;
    case ui::kAspectVisible: ApplyVisibility(); break;
    case ui::kAspectEnabled: widget_->setEnabled(control_->Enabled()); break;
    case ui::kAspectLook: ApplyLook(); break;
    case ui::kAspectFocus:
      // Only the model's own focus moves Qt's: a box that is being left also reports its caret
      // (the selection it drops), and that must not pull the focus back from the next control.
      if (const ui::Form* form = control_->ParentForm(); form && form->ActiveControl() != control_) break;
      // Also while the window is not the active one (no window manager has activated it yet, or
      // a key is still being handled): Qt keeps the focus child for the window, and the keys that
      // follow go where the program put the focus.
      if (QWidget* focus = QApplication::focusWidget(); focus && (widget_->hasFocus() || widget_->isAncestorOf(focus)))
        break;  // it, or one of its own parts (a grid's cell editor), has the focus already
      if (widget_->focusPolicy() != Qt::NoFocus) widget_->setFocus(Qt::OtherFocusReason);
      break;
    default: break;
  }
}

void ControlBinding::ApplyGeometry() {
  if (ControlBinding* container = window_.BindingOf(control_->Container()))
    if (auto rect = container->ChildRect(*control_)) {
      widget_->setGeometry(*rect);
      return;
    }
  widget_->setGeometry(PixelRect(control_->Left(), control_->Top(), control_->Width(), control_->Height()));
}

void ControlBinding::ApplyLook() {
  widget_->setFont(ToQFont(control_->Font()));
  widget_->setToolTip(ToQString(control_->ToolTipText()));
  QPalette palette = widget_->palette();
  const QColor back = ToQColor(control_->BackColor());
  const QColor fore = ToQColor(control_->ForeColor());
  palette.setColor(QPalette::Window, back);
  palette.setColor(QPalette::Button, back);
  // The text colour of an enabled control; a disabled one keeps the desktop's grey, so that a
  // button that does nothing does not look as if it did.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      palette.setColor(group, role, fore);
  widget_->setPalette(palette);
  ApplyCursor();
}

void ControlBinding::ApplyCursor() {
  switch (control_->MousePointer()) {
    case 0: widget_->unsetCursor(); break;
    case 2: widget_->setCursor(Qt::CrossCursor); break;
    case 3: widget_->setCursor(Qt::IBeamCursor); break;
    case 5: case 15: widget_->setCursor(Qt::SizeAllCursor); break;
    case 6: widget_->setCursor(Qt::SizeBDiagCursor); break;
    case 7: widget_->setCursor(Qt::SizeVerCursor); break;
    case 8: widget_->setCursor(Qt::SizeFDiagCursor); break;
    case 9: widget_->setCursor(Qt::SizeHorCursor); break;
    case 10: widget_->setCursor(Qt::UpArrowCursor); break;
    case 11: widget_->setCursor(Qt::WaitCursor); break;
    case 12: widget_->setCursor(Qt::ForbiddenCursor); break;
    case 13: widget_->setCursor(Qt::BusyCursor); break;
    case 99:  // the windows' own resize cursor: by the bar's shape
      widget_->setCursor(control_->Width() >= control_->Height() ? Qt::SizeVerCursor : Qt::SizeHorCursor);
      break;
    default: widget_->setCursor(Qt::ArrowCursor); break;
  }
}

}  // namespace gui

#include "gui/FormWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QLayout>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "gui/Bindings.h"
#include "gui/Colors.h"
#include "gui/ControlBinding.h"
#include "gui/Fonts.h"
#include "gui/GuiApplication.h"
#include "gui/KeyInput.h"
#include "gui/KeyboardNavigation.h"
#include "gui/MenuBar.h"
#include "gui/QtHost.h"
#include "gui/Twips.h"

namespace gui {

FormWindow::FormWindow(QtHost& host, ui::Form& form) : QWidget(nullptr), host_(host), form_(&form) {
  setObjectName(ToQString(form.Name()));
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  menuBar_ = std::make_unique<MenuBar>(*this);
  layout->setMenuBar(menuBar_->Widget());
  canvas_ = new QWidget(this);
  canvas_->setObjectName(QStringLiteral("canvas"));
  canvas_->setAutoFillBackground(true);
  layout->addWidget(canvas_, 1);
  form_->SetObserver(this);
  SyncAll();
  InstallTabPageKeys(*this);
}

namespace {

// What must outlive the event running now; deleteLater deletes it once control is back in the
// event loop it was handed over in, never inside a loop nested in that event.
class Remains : public QObject {
 public:
  std::vector<std::unique_ptr<ControlBinding>> bindings;
};

}  // namespace

FormWindow::~FormWindow() {
  Detach();
  parked_.clear();
  // Before the widgets go with the window: the bindings own theirs.
  for (QPointer<QObject>& remains : gone_) delete remains.data();
  gone_.clear();
  bindings_.clear();
  menuBar_.reset();
}

QMenuBar* FormWindow::MenuBarWidget() const { return menuBar_ ? menuBar_->Widget() : nullptr; }

void FormWindow::Detach() {
  if (detached_) return;
  detached_ = true;
  if (form_->Observer() == this) form_->SetObserver(nullptr);
  // Deleting a widget here would pull it from under the click, key or menu that unloads the form.
  if (menuBar_) menuBar_->Detach();
  for (auto& [control, binding] : bindings_) binding->Detach();
}

bool FormWindow::Keepable() const {
  if (detached_) return false;
  for (const auto& [control, binding] : bindings_)
    if (!binding->Keepable()) return false;
  return true;
}

void FormWindow::Park() {
  Detach();
  parked_.clear();
  for (ui::Control* c : form_->Controls()) {
    auto it = bindings_.find(c);
    std::unique_ptr<ControlBinding> binding;
    if (it != bindings_.end()) {
      binding = std::move(it->second);
      bindings_.erase(it);
    }
    parked_.push_back({c->Name(), c->Index(), std::type_index(typeid(*c)), std::move(binding)});
  }
  // A binding of no control the form still lists (it went meanwhile) goes with the window.
  for (auto& [control, binding] : bindings_)
    parked_.push_back({{}, -2, std::type_index(typeid(void)), std::move(binding)});
  bindings_.clear();
  for (Parked& p : parked_)
    if (p.binding) p.binding->Park();
}

bool FormWindow::Adopt(ui::Form& next) {
  if (!detached_ || next.Name() != objectName().toStdString()) return false;
  const std::vector<ui::Control*>& controls = next.Controls();
  if (controls.size() != parked_.size()) return false;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ui::Control& c = *controls[i];
    const Parked& p = parked_[i];
    if (p.name != c.Name() || p.index != c.Index() || p.kind != std::type_index(typeid(c))) return false;
    if (p.binding && !p.binding->Suits(c)) return false;
  }
  // As a window just made: normal, not modal, its least size and the desktop's frame unknown,
  // its first show (placement, fit, first focus) to come. Still detached, so that the state
  // change does not reach the new form.
  setWindowModality(Qt::NonModal);
  setWindowState(Qt::WindowNoState);
  setProperty("shownOnce", false);
  leastSize_ = {};
  knownDecoration_ = {};
  form_ = &next;
  detached_ = false;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!parked_[i].binding) continue;
    parked_[i].binding->Retarget(*controls[i]);
    bindings_.emplace(controls[i], std::move(parked_[i].binding));
  }
  parked_.clear();
  form_->SetObserver(this);
  if (menuBar_) menuBar_->Attach();
  SyncAll();
  return true;
}

ControlBinding* FormWindow::BindingOf(const ui::Control* control) const {
  if (!control) return nullptr;
  auto it = bindings_.find(control);
  return it == bindings_.end() ? nullptr : it->second.get();
}

QWidget* FormWindow::WidgetOf(const ui::Control& control) const {
  ControlBinding* b = BindingOf(&control);
  return b ? b->Widget() : nullptr;
}

QWidget* FormWindow::ContainerWidget(const ui::Control* container) const {
  if (ControlBinding* b = BindingOf(container))
    if (QWidget* area = b->ChildArea()) return area;
  return canvas_;
}

void FormWindow::RefreshChildrenOf(const ui::Control& container) {
  for (auto& [control, binding] : bindings_)
    if (control->Container() == &container) binding->ApplyVisibility();
}

void FormWindow::Bind(ui::Control& control) {
  if (bindings_.count(&control)) return;
  if (auto binding = MakeBinding(*this, control)) bindings_.emplace(&control, std::move(binding));
}

void FormWindow::SyncAll() {
  if (detached_) return;
  for (ui::Control* c : form_->Controls()) Bind(*c);
  ParentAll();
  for (auto& [control, binding] : bindings_) binding->ApplyAll();
  if (menuBar_) menuBar_->Rebuild();
  ApplyLook();
  ApplyTabOrder();
  setWindowTitle(ToQString(form_->Caption()));
}

void FormWindow::ParentAll() {
  // Containers may be added after what they contain: parent in a second pass.
  for (auto& [control, binding] : bindings_) {
    QWidget* w = binding->Widget();
    if (!w) continue;
    QWidget* parent = ContainerWidget(control->Container() == form_ ? nullptr : control->Container());
    if (parent == w) parent = canvas_;
    if (w->parentWidget() != parent) w->setParent(parent);
  }
  // Later controls stack above earlier ones, as the form's z-order has them.
  for (ui::Control* c : form_->Controls())
    if (ControlBinding* b = BindingOf(c))
      if (b->Widget()) b->Widget()->raise();
}

void FormWindow::ApplyTabOrder() {
  // Controls of one tab index in the form's order, not the bindings' (by address): an order that
  // changed from run to run broke the focus ring of a window now and then, and the next focus move
  // (hiding a container with the focus on it) never ended.
  std::vector<ControlBinding*> order;
  for (ui::Control* c : form_->Controls())
    if (ControlBinding* b = BindingOf(c); b && b->Widget() && b->Widget()->focusPolicy() != Qt::NoFocus)
      order.push_back(b);
  std::stable_sort(order.begin(), order.end(), [](ControlBinding* a, ControlBinding* b) {
    return a->GetControl().TabIndex() < b->GetControl().TabIndex();
  });
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1]->Widget(), order[i]->Widget());
}

void FormWindow::BindingGone(ControlBinding& binding) {
  auto it = bindings_.find(&binding.GetControl());
  if (it == bindings_.end() || it->second.get() != &binding) return;
  auto* remains = new Remains;
  remains->bindings.push_back(std::move(it->second));
  bindings_.erase(it);
  gone_.erase(std::remove_if(gone_.begin(), gone_.end(), [](const QPointer<QObject>& p) { return p.isNull(); }),
              gone_.end());
  gone_.emplace_back(remains);
  remains->deleteLater();
}

QMargins FormWindow::Decoration() const {
  if (!testAttribute(Qt::WA_WState_Created) || !isVisible()) return {};
  const QRect f = frameGeometry(), g = geometry();
  return QMargins(std::max(0, g.left() - f.left()), std::max(0, g.top() - f.top()), std::max(0, f.right() - g.right()),
                  std::max(0, f.bottom() - g.bottom()));
}

namespace {

bool Sizable(const ui::Form& form) {
  return form.BorderStyle() == ui::kBorderSizable || form.BorderStyle() == ui::kBorderSizableToolWindow;
}

QRect ScreenArea() { return ScreenFreeArea(); }

// The frame moved, and shrunk where it is larger, so that all of it lies within the area.
QRect FittedInto(QRect frame, const QRect& area) {
  if (area.isEmpty()) return frame;
  frame.setWidth(std::min(frame.width(), area.width()));
  frame.setHeight(std::min(frame.height(), area.height()));
  if (frame.right() > area.right()) frame.moveRight(area.right());
  if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom());
  if (frame.left() < area.left()) frame.moveLeft(area.left());
  if (frame.top() < area.top()) frame.moveTop(area.top());
  return frame;
}

// Shown by the model: the control and every container it stands in are visible (whatever page
// of a tab control is current).
bool ShownByModel(const ui::Control& control) {
  if (!control.Visible()) return false;
  for (const ui::Control* c = control.Container(); c && c != control.ParentForm(); c = c->Container())
    if (!c->Visible()) return false;
  return true;
}

}  // namespace

QRect ScreenFreeArea() {
  if (const auto* app = dynamic_cast<const GuiApplication*>(QCoreApplication::instance()))
    if (!app->StandInFreeArea().isEmpty()) return app->StandInFreeArea();
  if (QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry();
  return {};
}

QRect FormWindow::FreeArea() const { return ScreenArea().marginsRemoved(Decoration()); }

QSize FormWindow::LeastSize() const {
  if (form_->WindowState() != ui::kWindowNormal) return {0, 0};
  QSize least(ToPixels(form_->DesignWidth()), ToPixels(form_->DesignHeight()));
  least = least.expandedTo(leastSize_);
  const QRect area = FreeArea();
  return area.isEmpty() ? least : least.boundedTo(area.size());
}

void FormWindow::ApplyGeometry() {
  if (detached_) return;
  const bool wasApplying = applying_;
  applying_ = true;
  const QRect outer = PixelRect(form_->Left(), form_->Top(), form_->Width(), form_->Height());
  QSize size(std::max(1, outer.width()), std::max(1, outer.height()));
  const bool maximised = form_->WindowState() == ui::kWindowMaximized;
  if (isVisible() && (isMaximized() || isMinimized())) {
    // The desktop places a maximised or minimised window: moving it to the model's rectangle
    // would leave it maximised at its old corner, partly off the screen.
    setMinimumSize(0, 0);
    applying_ = wasApplying;
    return;
  }
  if (!Sizable(*form_) && !maximised) {
    setFixedSize(size);
  } else {
    // A person may enlarge the window, but not make it smaller than it was designed (its
    // controls would be cut).
    setMinimumSize(maximised ? QSize(0, 0) : LeastSize());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    size = size.expandedTo(minimumSize());
  }
  if (!maximised) move(outer.topLeft());
  resize(size);
  applying_ = wasApplying;
  // A size below the least one is the window's, not the program's: the model learns it.
  if (!applying_ && size != outer.size()) ReportGeometry();
}

void FormWindow::PlaceForFirstShow(FormWindow* owner) {
  const QRect area = FreeArea();
  const int pos = form_->StartUpPosition();
  if (form_->WindowState() != ui::kWindowNormal) return;
  QRect frame = PixelRect(form_->Left(), form_->Top(), form_->Width(), form_->Height());
  if (pos == ui::kStartCenterOwner && owner) {
    frame.moveCenter(owner->geometry().center());
  } else if (pos == ui::kStartCenterScreen || pos == ui::kStartCenterOwner) {
    frame.moveCenter(area.center());
  }
  // Whatever was stored or designed, the window opens wholly on the screen: a placement saved on
  // a larger screen, or one that reaches past the edge, would hide its last rows and buttons.
  const QRect fitted = FittedInto(frame, area);
  if (fitted == PixelRect(form_->Left(), form_->Top(), form_->Width(), form_->Height())) return;
  const bool resized = fitted.size() != frame.size();
  form_->Move(ToTwips(fitted.left()), ToTwips(fitted.top()), resized ? ToTwips(fitted.width()) : form_->Width(),
             resized ? ToTwips(fitted.height()) : form_->Height());
}

void FormWindow::FillScreenArea() {
  const QRect area = FreeArea();
  if (area.isEmpty()) return;
  setGeometry(area);
}

QSize FormWindow::Overflow(std::vector<std::string>* names) const {
  if (QLayout* l = layout()) l->activate();
  int dx = 0, dy = 0;
  for (const auto& [control, binding] : bindings_) {
    QWidget* w = binding->Widget();
    QWidget* parent = w ? w->parentWidget() : nullptr;
    if (!parent || !ShownByModel(*control)) continue;
    const QRect r = w->geometry();
    if (r.width() <= 0 || r.height() <= 0) continue;
    if (r.right() < 0 || r.bottom() < 0) continue;  // put out of the way on purpose
    // Where the controls stand: the client under the menu bar, or the container's own area.
    const QRect area = parent == canvas_ ? QRect(QPoint(0, 0), canvas_->size()) : parent->rect();
    // A pixel of rounding from twips is no cut.
    const int ox = r.right() - area.right() - 1, oy = r.bottom() - area.bottom() - 1;
    if (ox <= 0 && oy <= 0) continue;
    dx = std::max(dx, ox);
    dy = std::max(dy, oy);
    if (names)
      names->push_back(control->Name() + (control->Index() >= 0 ? "(" + std::to_string(control->Index()) + ")" : "") +
                       ": " + std::to_string(std::max(ox, 0)) + " right, " + std::to_string(std::max(oy, 0)) + " down");
  }
  return {dx, dy};
}

std::vector<std::string> FormWindow::ControlsOutside() const {
  std::vector<std::string> names;
  Overflow(&names);
  std::sort(names.begin(), names.end());
  return names;
}

void FormWindow::FitContent() {
  if (detached_ || form_->WindowState() != ui::kWindowNormal) return;
  const QRect area = FreeArea();
  const QSize start = size();
  QSize over = Overflow();
  // Each round grows the window by what is cut; a direction in which the cut does not shrink
  // (the control stands on a frame that keeps its size) is given up and its growth taken back.
  bool growX = over.width() > 0, growY = over.height() > 0;
  for (int round = 0; round < 4 && (growX || growY) && !detached_; ++round) {
    const QSize before = size();
    QSize target(before.width() + (growX ? over.width() : 0), before.height() + (growY ? over.height() : 0));
    if (!area.isEmpty()) target = target.boundedTo(area.size());
    if (target == before) break;
    form_->UserResize(ToTwips(target.width()), ToTwips(target.height()));
    if (detached_) return;
    const QSize now = Overflow();
    QSize keep = size();
    if (growX && now.width() >= over.width()) {
      keep.setWidth(before.width());
      growX = false;
    }
    if (growY && now.height() >= over.height()) {
      keep.setHeight(before.height());
      growY = false;
    }
    if (keep != size()) form_->UserResize(ToTwips(keep.width()), ToTwips(keep.height()));
    if (detached_) return;
    over = Overflow();
    growX = growX && over.width() > 0;
    growY = growY && over.height() > 0;
  }
  // The design size, grown by what its controls needed.
  const QSize grown = (size() - start).expandedTo(QSize(0, 0));
  leastSize_ = leastSize_.expandedTo(QSize(ToPixels(form_->DesignWidth()), ToPixels(form_->DesignHeight())) + grown);
  ApplyGeometry();
  KeepOnScreen();
}

void FormWindow::KeepOnScreen() {
  if (detached_ || form_->WindowState() != ui::kWindowNormal) return;
  const QRect area = ScreenArea();
  if (area.isEmpty()) return;
  const QMargins d = Decoration();
  const QRect frame(pos(), size().grownBy(d));
  const QRect fitted = FittedInto(frame, area);
  if (fitted == frame) return;
  const QSize inside = fitted.size().shrunkBy(d);
  form_->Move(ToTwips(fitted.left()), ToTwips(fitted.top()), ToTwips(inside.width()), ToTwips(inside.height()));
}

void FormWindow::ApplyLook() {
  Qt::WindowFlags flags = Qt::Window;
  const int style = form_->BorderStyle();
  if (style == ui::kBorderNone) flags |= Qt::FramelessWindowHint;
  else if (style == ui::kBorderFixedToolWindow || style == ui::kBorderSizableToolWindow) flags = Qt::Tool;
  if (style != ui::kBorderNone) {
    flags |= Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (form_->ControlBox()) {
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      // Tool windows and fixed dialogs have neither box; a window of fixed size cannot be
      // maximised, so it has no maximise box.
      const bool boxes = style != ui::kBorderFixedDialog && !(flags & Qt::Tool);
      if (boxes && form_->MinButton()) flags |= Qt::WindowMinimizeButtonHint;
      if (boxes && form_->MaxButton() && Sizable(*form_)) flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  // "Top-most" is a tool window of the program: above the program's own windows, not above every
  // other program on the desktop (项目添加 stood over the calculator program and the browser).
  if (host_.IsTopMost(*form_)) flags |= Qt::Tool;
  if (!form_->ShowInTaskbar() && style != ui::kBorderNone && !(flags & Qt::Tool)) flags |= Qt::Dialog;
  if (windowFlags() != flags) {
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible) show();
  }
  QPalette p = canvas_->palette();
  p.setColor(QPalette::Window, ToQColor(form_->BackColor()));
  canvas_->setPalette(p);
  setFont(ToQFont(form_->Font()));
  ApplyGeometry();
  if (!isVisible()) return;
  // A state the program sets itself; one the person gave the window is the model's already.
  const int state = form_->WindowState();
  if (state == ui::kWindowMinimized && !isMinimized()) showMinimized();
  else if (state == ui::kWindowMaximized && !isMaximized()) {
    FillScreenArea();
    showMaximized();
  } else if (state == ui::kWindowNormal && (isMaximized() || isMinimized())) {
    showNormal();
    ApplyGeometry();
  }
}

void FormWindow::ControlChanged(ui::Control& control, int aspect) {
  if (detached_) return;
  switch (aspect) {
    case ui::kAspectText: setWindowTitle(ToQString(form_->Caption())); break;
    case ui::kAspectGeometry: ApplyGeometry(); break;
    case ui::kAspectLook: ApplyLook(); break;
    default: break;
  }
}

void FormWindow::ControlDestroyed(ui::Control& control) { Detach(); }

void FormWindow::ControlAdded(ui::Control& control) {
  if (detached_) return;
  // Menu items are drawn by the menu bar; everything else gets its widget now.
  Bind(control);
  ParentAll();
  if (ControlBinding* b = BindingOf(&control)) b->ApplyAll();
  menuBar_->ScheduleRebuild();
}

void FormWindow::ReportGeometry() {
  if (applying_ || detached_ || !isVisible()) return;
  const QRect expected = PixelRect(form_->Left(), form_->Top(), form_->Width(), form_->Height());
  const QRect outer(pos(), size());
  if (outer == expected) return;  // our own placement coming back
  applying_ = true;
  if (outer.size() != expected.size()) {
    form_->UserResize(ToTwips(outer.width()), ToTwips(outer.height()));
    if (!detached_ && !isMaximized() && !isMinimized()) host_.RememberSize(*form_, outer.size());
  }
  if (!detached_ && outer.topLeft() != expected.topLeft())
    form_->Move(ToTwips(outer.left()), ToTwips(outer.top()), form_->Width(), form_->Height());
  applying_ = false;
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ReportGeometry();
  FrameMaybeKnown();
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  ReportGeometry();
  FrameMaybeKnown();
}

void FormWindow::FrameMaybeKnown() {
  const QMargins d = Decoration();
  if (d == knownDecoration_ || applying_ || detached_) return;
  knownDecoration_ = d;
  KeepOnScreen();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The model decides: QueryUnload may cancel, and an unload tells the host.
  event->ignore();
  if (!detached_) form_->UserClose();
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (detached_) return;
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) form_->UserActivate();
  if (event->type() == QEvent::WindowStateChange) {
    // Maximised, minimised or restored by the person: the model keeps the size to restore and
    // learns the new state; restored, the window takes the size it had before.
    const int state = isMinimized() ? ui::kWindowMinimized : isMaximized() ? ui::kWindowMaximized : ui::kWindowNormal;
    if (state == form_->WindowState()) return;
    const bool wasApplying = applying_;
    applying_ = true;
    form_->SetWindowState(state);
    applying_ = wasApplying;
    if (detached_) return;
    if (state == ui::kWindowNormal) ApplyGeometry();
    else ReportGeometry();
  }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (detached_) return;
  DeliverKey(*form_, *event);
}

bool FormWindow::focusNextPrevChild(bool next) {
  return FocusNextInReadingOrder(*this, next) || QWidget::focusNextPrevChild(next);
}

}  // namespace gui

#include "gui/KeyboardNavigation.h"

#include <algorithm>

#include <QApplication>
#include <QPointer>
#include <QShortcut>
#include <QTabBar>
#include <QWidget>

#include "gui/FormWindow.h"
#include "platform/ui/Form.h"
#include "platform/ui/TabControl.h"

namespace gui {

namespace {

const ui::Control* ContainerOf(const ui::Control& control, const ui::Form& form) {
  const ui::Control* container = control.Container();
  return container == &form ? nullptr : container;
}

// Top to bottom, then left to right within a line: a control whose top lies above the middle of
// the line's first control stands on that line (a label beside its box, a button column beside
// a grid).
void SortReading(std::vector<ui::Control*>& controls) {
  std::stable_sort(controls.begin(), controls.end(),
                   [](const ui::Control* a, const ui::Control* b) { return a->Top() < b->Top(); });
  std::size_t start = 0;
  while (start < controls.size()) {
    const ui::Control& first = *controls[start];
    const float below = first.Top() + first.Height() / 2;
    std::size_t end = start + 1;
    while (end < controls.size() && controls[end]->Top() < below) ++end;
    std::stable_sort(controls.begin() + static_cast<std::ptrdiff_t>(start), controls.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const ui::Control* a, const ui::Control* b) { return a->Left() < b->Left(); });
    start = end;
  }
}

void AddInReadingOrder(const ui::Form& form, const ui::Control* container, std::vector<ui::Control*>& out) {
  std::vector<ui::Control*> own;
  for (ui::Control* c : form.Controls())
    if (ContainerOf(*c, form) == container && c != container) own.push_back(c);
  SortReading(own);
  for (ui::Control* c : own) {
    out.push_back(c);
    AddInReadingOrder(form, c, out);
  }
}

// The widget that takes the focus for a control's widget: a tab control's strip, or the end of
// its focus proxies (a grid's table).
QWidget* FocusTarget(QWidget* widget) {
  if (widget && !(widget->focusPolicy() & Qt::TabFocus))
    if (auto* strip = widget->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) return strip;
  while (widget && widget->focusProxy()) widget = widget->focusProxy();
  return widget;
}

struct Stop {
  ui::Control* control;
  QWidget* widget;  // the control's own widget
  QWidget* target;  // what takes the focus for it
};

// The controls Tab reaches now, in reading order.
std::vector<Stop> TabStops(FormWindow& window) {
  std::vector<Stop> stops;
  for (ui::Control* c : ReadingOrder(window.GetForm())) {
    if (!c->Visible() || !c->Enabled() || !c->CanFocus()) continue;
    QWidget* widget = window.WidgetOf(*c);
    QWidget* target = FocusTarget(widget);
    if (!widget || !target || !widget->isVisibleTo(&window) || !widget->isEnabled()) continue;
    if (!(target->focusPolicy() & Qt::TabFocus)) continue;
    stops.push_back({c, widget, target});
  }
  return stops;
}

// The stop that holds the focus: the innermost one whose widget is or holds the focus widget.
int CurrentStop(const std::vector<Stop>& stops, const QWidget* focus) {
  int current = -1;
  if (!focus) return current;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    const Stop& s = stops[i];
    if (s.widget == focus || s.target == focus || s.widget->isAncestorOf(focus)) current = static_cast<int>(i);
  }
  return current;
}

QWidget* FocusOf(FormWindow& window) {
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus->window() == &window) return focus;
  return window.focusWidget();
}

}  // namespace

std::vector<ui::Control*> ReadingOrder(const ui::Form& form) {
  std::vector<ui::Control*> order;
  order.reserve(form.Controls().size());
  AddInReadingOrder(form, nullptr, order);
  return order;
}

bool FocusNextInReadingOrder(FormWindow& window, bool next) {
  if (window.Detached()) return false;
  const std::vector<Stop> stops = TabStops(window);
  if (stops.empty()) return false;
  const int count = static_cast<int>(stops.size());
  const int current = CurrentStop(stops, FocusOf(window));
  int to = current < 0 ? (next ? 0 : count - 1) : (current + (next ? 1 : count - 1)) % count;
  stops[static_cast<std::size_t>(to)].target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

bool TurnTabPage(FormWindow& window, bool next) {
  if (window.Detached()) return false;
  ui::TabControl* tabs = nullptr;
  QWidget* tabsWidget = nullptr;
  const QWidget* focus = FocusOf(window);
  // The innermost tab control round the focus, else the first on show.
  for (ui::Control* c : ReadingOrder(window.GetForm())) {
    auto* t = dynamic_cast<ui::TabControl*>(c);
    QWidget* w = t ? window.WidgetOf(*t) : nullptr;
    if (!w || !t->Visible() || !t->Enabled() || !w->isVisibleTo(&window)) continue;
    const bool holdsFocus = focus && (w == focus || w->isAncestorOf(focus));
    if (holdsFocus || !tabs) {
      tabs = t;
      tabsWidget = w;
    }
  }
  if (!tabs || tabs->Tabs() < 2) return tabs != nullptr;
  const int count = tabs->Tabs();
  for (int step = 1; step < count; ++step) {
    const int page = ((tabs->Tab() + (next ? step : -step)) % count + count) % count;
    if (!tabs->TabVisible(page) || !tabs->TabEnabled(page)) continue;
    QPointer<QWidget> alive(tabsWidget);
    tabs->UserSelectTab(page);
    if (!alive || window.Detached()) break;
    // The keys go on to the page's first control (F4 then drops its list, typing goes into it);
    // a page with none leaves them on the strip.
    QWidget* to = FocusTarget(alive);
    for (const Stop& s : TabStops(window))
      if (s.widget != alive && alive->isAncestorOf(s.widget)) {
        to = s.target;
        break;
      }
    to->setFocus(Qt::TabFocusReason);
    break;
  }
  return true;
}

void GiveFirstFocus(FormWindow& window) {
  if (window.Detached()) return;
  const ui::Form& form = window.GetForm();
  if (const ui::Control* active = form.ActiveControl()) {
    QWidget* w = window.WidgetOf(*active);
    if (w && w->isVisibleTo(&window)) return;
  }
  for (const Stop& s : TabStops(window)) {
    if (dynamic_cast<ui::TabControl*>(s.control)) continue;
    s.target->setFocus(Qt::OtherFocusReason);
    return;
  }
}

void InstallTabPageKeys(FormWindow& window) {
  QPointer<FormWindow> w(&window);
  auto add = [&](QKeySequence keys, bool next) {
    auto* shortcut = new QShortcut(keys, &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, [w, next] {
      if (w) TurnTabPage(*w, next);
    });
  };
  add(QKeySequence(Qt::CTRL | Qt::Key_Tab), true);
  add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), false);
  // Some keyboards give Shift+Tab as Tab with Shift.
  add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), false);
}

}  // namespace gui

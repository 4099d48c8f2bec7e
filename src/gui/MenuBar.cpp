#include "gui/MenuBar.h"

#include <functional>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>

#include "gui/Fonts.h"
#include "gui/FormWindow.h"
#include "platform/ui/Keys.h"

namespace gui {

QString ShortcutText(ui::Shortcut s) {
  if (s.keyCode == 0) return {};
  QString text;
  if (s.shift & ui::kCtrlMask) text += QStringLiteral("Ctrl+");
  if (s.shift & ui::kShiftMask) text += QStringLiteral("Shift+");
  if (s.shift & ui::kAltMask) text += QStringLiteral("Alt+");
  const int k = s.keyCode;
  if (k >= ui::kKeyF1 && k <= ui::kKeyF12) text += QStringLiteral("F%1").arg(k - ui::kKeyF1 + 1);
  else if ((k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9')) text += QChar(k);
  else if (k == ui::kKeyDelete) text += QStringLiteral("Del");
  else if (k == ui::kKeyInsert) text += QStringLiteral("Ins");
  else if (k == ui::kKeyBack) text += QStringLiteral("Backspace");
  else text += QString::number(k);
  return text;
}

namespace {

QString ActionText(const ui::MenuItem& item) {
  QString text = ToQString(item.Caption());
  const QString keys = ShortcutText(item.GetShortcut());
  if (!keys.isEmpty()) text += QLatin1Char('\t') + keys;
  return text;
}

}  // namespace

void FillMenu(QMenu& target, ui::MenuItem& menu, std::map<QAction*, ui::MenuItem*>& chosen) {
  for (ui::MenuItem* item : menu.Items()) {
    if (!item->Visible()) continue;
    if (item->IsSeparator()) {
      target.addSeparator();
      continue;
    }
    if (!item->Items().empty()) {
      QMenu* sub = target.addMenu(ToQString(item->Caption()));
      sub->setEnabled(item->Enabled());
      FillMenu(*sub, *item, chosen);
      continue;
    }
    QAction* action = target.addAction(ActionText(*item));
    action->setCheckable(item->Checked());
    action->setChecked(item->Checked());
    action->setEnabled(item->Enabled());
    chosen[action] = item;
  }
}

// Keeps one action (or sub-menu) in step with its item.
class MenuBar::ItemBinding : public ui::ControlObserver {
 public:
  ItemBinding(MenuBar& bar, ui::MenuItem& item, QAction* action) : bar_(bar), item_(item), action_(action) {
    item_.SetObserver(this);
    Apply();
  }
  // Connects the action to the item's person click, for as long as the item lives.
  void ConnectClick(FormWindow& window) {
    std::shared_ptr<bool> alive = alive_;
    ui::MenuItem* model = &item_;
    QObject::connect(action_, &QAction::triggered, action_, [alive, model, &window] {
      if (*alive && !window.Detached()) model->UserClick();
    });
  }
  ~ItemBinding() override { Detach(); }
  void Detach() {
    if (*alive_ && item_.Observer() == this) item_.SetObserver(nullptr);
    *alive_ = false;
  }
  void ControlChanged(ui::Control&, int aspect) override {
    if (aspect == ui::kAspectVisible) bar_.ScheduleRebuild();
    Apply();
  }
  void ControlDestroyed(ui::Control&) override {
    *alive_ = false;
    action_ = nullptr;
    bar_.ScheduleRebuild();
  }

 private:
  void Apply() {
    if (!*alive_ || !action_) return;
    if (item_.IsSeparator()) return;
    if (!item_.Items().empty() && action_->menu()) action_->setText(ToQString(item_.Caption()));
    else action_->setText(ActionText(item_));
    action_->setCheckable(item_.Checked() || action_->isCheckable());
    action_->setChecked(item_.Checked());
    action_->setEnabled(item_.Enabled());
  }

  MenuBar& bar_;
  ui::MenuItem& item_;
  QAction* action_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

namespace {

// A lone Alt (pressed and let go with nothing between) on any widget of the bar's window.
class LoneAltWatch : public QObject {
 public:
  // done(whether the bar had the keys when Alt went down).
  LoneAltWatch(QWidget& bar, std::function<void(bool)> done) : QObject(&bar), bar_(bar), done_(std::move(done)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool alt = key->key() == Qt::Key_Alt && !key->isAutoRepeat();
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!alt) armed_ = false;
        else if (widget && widget->window() == bar_.window() && (key->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier) {
          armed_ = true;
          onBar_ = bar_.hasFocus();
        }
        break;
      }
      case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (armed_ && key->key() == Qt::Key_Alt) {
          armed_ = false;
          // Once the key's own events are through: an Alt release reaching the menu just
          // opened would close it again.
          QTimer::singleShot(0, this, [this, onBar = onBar_] { done_(onBar); });
        }
        break;
      }
      case QEvent::MouseButtonPress:
      case QEvent::Wheel:
        armed_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QWidget& bar_;
  std::function<void(bool)> done_;
  bool armed_ = false;
  bool onBar_ = false;
};

// Esc on the bar itself (no menu open): once the bar has done with it, the keys go back to where
// they were before F10 or Alt.
class EscapeWatch : public QObject {
 public:
  EscapeWatch(QWidget& bar, std::function<void()> back) : QObject(&bar), back_(std::move(back)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        !QApplication::activePopupWidget())
      QTimer::singleShot(0, this, back_);
    (void)watched;
    return false;
  }

 private:
  std::function<void()> back_;
};

}  // namespace

MenuBar::MenuBar(FormWindow& window) : window_(window), bar_(new QMenuBar(&window)) {
  bar_->setNativeMenuBar(false);
  // F10 and a lone Alt put the keyboard on the menu bar.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar_);
  f10->setContext(Qt::WindowShortcut);
  QObject::connect(f10, &QShortcut::activated, bar_, [this] { FocusBar(); });
  // The style may already answer a lone Alt itself: then the bar has the keys, and it is left so.
  new LoneAltWatch(*bar_, [this](bool wasOnBar) {
    if (wasOnBar) {
      if (bar_->hasFocus() && returnTo_) returnTo_->setFocus(Qt::MenuBarFocusReason);
    } else if (!bar_->hasFocus()) {
      FocusBar();
    }
  });
  bar_->installEventFilter(new EscapeWatch(*bar_, [this] {
    if (bar_->hasFocus() && returnTo_) returnTo_->setFocus(Qt::MenuBarFocusReason);
  }));
}

void MenuBar::FocusBar() {
  if (!bar_->isVisible()) return;
  if (bar_->hasFocus()) {
    // Again: back to where the keys were.
    if (returnTo_) returnTo_->setFocus(Qt::MenuBarFocusReason);
    return;
  }
  for (QAction* action : bar_->actions()) {
    if (!action->isVisible() || !action->isEnabled() || action->isSeparator()) continue;
    returnTo_ = QApplication::focusWidget();
    bar_->setFocus(Qt::MenuBarFocusReason);
    bar_->setActiveAction(action);
    return;
  }
}

MenuBar::~MenuBar() {
  items_.clear();
  delete bar_;  // also drops a rebuild still scheduled on it
}

void MenuBar::Detach() {
  detached_ = true;
  for (auto& item : items_) item->Detach();
}

void MenuBar::ScheduleRebuild() {
  if (scheduled_ || detached_) return;
  scheduled_ = true;
  QTimer::singleShot(0, bar_, [this] {
    scheduled_ = false;
    Rebuild();
  });
}

void MenuBar::AddItems(QMenu& target, ui::MenuItem& menu) {
  for (ui::MenuItem* item : menu.Items()) {
    if (!item->Visible()) {
      // Still followed, so that showing it rebuilds the bar.
      items_.push_back(std::make_unique<ItemBinding>(*this, *item, nullptr));
      continue;
    }
    if (item->IsSeparator()) {
      items_.push_back(std::make_unique<ItemBinding>(*this, *item, target.addSeparator()));
      continue;
    }
    if (!item->Items().empty()) {
      QMenu* sub = target.addMenu(ToQString(item->Caption()));
      items_.push_back(std::make_unique<ItemBinding>(*this, *item, sub->menuAction()));
      AddItems(*sub, *item);
      continue;
    }
    items_.push_back(std::make_unique<ItemBinding>(*this, *item, target.addAction(QString())));
    items_.back()->ConnectClick(window_);
  }
}

void MenuBar::Rebuild() {
  if (detached_) return;
  items_.clear();
  // The old menus go once the event running now has returned: it may be one of their own keys.
  for (QMenu* old : bar_->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
    if (old->isVisible()) QObject::connect(old, &QMenu::aboutToHide, old, &QObject::deleteLater);
    else old->deleteLater();
  }
  bar_->clear();
  bool any = false;
  for (ui::MenuItem* top : window_.GetForm().Menus()) {
    if (!top->Visible()) {
      items_.push_back(std::make_unique<ItemBinding>(*this, *top, nullptr));
      continue;
    }
    any = true;
    if (top->Items().empty()) {
      items_.push_back(std::make_unique<ItemBinding>(*this, *top, bar_->addAction(ToQString(top->Caption()))));
      items_.back()->ConnectClick(window_);
      continue;
    }
    QMenu* menu = bar_->addMenu(ToQString(top->Caption()));
    items_.push_back(std::make_unique<ItemBinding>(*this, *top, menu->menuAction()));
    AddItems(*menu, *top);
    // Opening a menu of the bar is its Click, as the form's code expects (it updates its items).
    ui::MenuItem* model = top;
    FormWindow* window = &window_;
    QObject::connect(menu, &QMenu::aboutToShow, menu, [model, window] {
      if (!window->Detached()) model->UserClick();
    });
  }
  bar_->setVisible(any);
}

}  // namespace gui

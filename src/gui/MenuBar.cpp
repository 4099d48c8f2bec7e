#include "gui/MenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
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

MenuBar::MenuBar(FormWindow& window) : window_(window), bar_(new QMenuBar(&window)) { bar_->setNativeMenuBar(false); }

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
  for (const QPointer<QMenu>& old : menus_) {
    if (!old) continue;
    if (old->isVisible()) QObject::connect(old, &QMenu::aboutToHide, old, &QObject::deleteLater);
    else old->deleteLater();
  }
  menus_.clear();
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
    menus_.emplace_back(menu);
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

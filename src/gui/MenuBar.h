#pragma once
// The menu bar of a form: a QMenuBar over the form's visible top-level menus, each item a QAction
// that follows its model item (caption, check mark, enabled, visible, shortcut text) and runs the
// item's person click when chosen. Shortcut keys themselves reach the model through the form's
// key dispatch, so the shortcut is only shown here, never registered with Qt.
#include <map>
#include <memory>
#include <vector>

#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/ui/MenuItem.h"

class QAction;
class QMenuBar;

namespace gui {

class FormWindow;

QString ShortcutText(ui::Shortcut shortcut);
// Adds the visible items below `menu` to `target`; `chosen` maps every action to its item.
void FillMenu(QMenu& target, ui::MenuItem& menu, std::map<QAction*, ui::MenuItem*>& chosen);

class MenuBar {
 public:
  explicit MenuBar(FormWindow& window);
  ~MenuBar();
  QMenuBar* Widget() const { return bar_; }
  void Rebuild();
  void ScheduleRebuild();
  // The keyboard on the bar, its first menu open (F10, a lone Alt); the same key again gives it
  // back.
  void FocusBar();
  // The form unloads: the items stop following the model and run nothing more; the widgets
  // stay until the window goes (a menu's own key or click may be what unloaded the form).
  void Detach();
  // The window is kept for a new instance of its form: the bar follows that form's menus (the
  // window's SyncAll rebuilds it).
  void Attach() { detached_ = false; }

 private:
  class ItemBinding;
  void AddItems(QMenu& target, ui::MenuItem& menu);

  FormWindow& window_;
  QMenuBar* bar_;
  std::vector<std::unique_ptr<ItemBinding>> items_;
  std::vector<QPointer<QMenu>> menus_;  // the bar's menus as built last
  bool scheduled_ = false;
  QPointer<QWidget> returnTo_;
  bool detached_ = false;
};

}  // namespace gui

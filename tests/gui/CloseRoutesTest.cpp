// A window closed from inside an event of one of its own widgets: the menu item chosen by key or
// mouse, a tool-bar button, a command button, a status panel, the mouse on a picture and the
// close box. The widget whose event unloads the form (and the form object itself, which goes when
// the outermost event returns) used to be deleted while that event still ran in it: heap
// corruption in QMenu::keyPressEvent, QAbstractButton::clicked running on in a freed button. The
// window and its widgets now go only once the event has returned.
#include <functional>

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "GuiTest.h"
#include "gui/FormWindow.h"
#include "gui/QtHost.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormSlot.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Toolbar.h"

namespace {

class frmclose : public ui::Form {
 public:
  explicit frmclose(ui::Application& app) : Form(app, "frmclose") {
    SetCaption("关闭");
    Move(0, 0, 7200, 5400);
    AddMenu(MenuFile);
    MenuFile.Add(tuichu);
    tuichu.Click.Connect([this] { Unload(); });
    Add(Toolbar1);
    Toolbar1.Move(0, 0, 7200, 420);
    Toolbar1.Add(-1, "tuichu", "退出");
    Toolbar1.ButtonClick.Connect([this](ui::ToolbarButton&) { Unload(); });
    Add(Command1);
    Command1.SetCaption("退出");
    Command1.Move(120, 600, 1200, 405);
    Command1.Click.Connect([this] { Unload(); });
    Add(Picture1);
    Picture1.Move(1500, 600, 3000, 2000);
    Picture1.MouseDown.Connect([this](int, int, float, float) { Unload(); });
    Picture1.DblClick.Connect([this] { Unload(); });
    Add(StatusBar1);
    StatusBar1.Move(0, 4900, 7200, 375);
    StatusBar1.Add(-1, "p1", "状态");
    StatusBar1.PanelClick.Connect([this](ui::StatusPanel&) { Unload(); });
    StatusBar1.PanelDblClick.Connect([this](ui::StatusPanel&) { Unload(); });
    KeyDown.Connect([this](int& key, int) {
      if (key == ui::kKeyEscape) Unload();
    });
    SetKeyPreview(true);
  }

  ui::MenuItem MenuFile{"MenuFile", "文件(&F)"};
  ui::MenuItem tuichu{"tuichu", "退出(&X)"};
  ui::Toolbar Toolbar1{"Toolbar1"};
  ui::CommandButton Command1{"Command1"};
  ui::PictureBox Picture1{"Picture1"};
  ui::StatusBar StatusBar1{"StatusBar1"};
};

class CloseRoutesTest : public ::testing::Test {
 protected:
  CloseRoutesTest() {
    test::GuiApp();
    host.SetQuitWhenLastWindowGoes(false);
  }

  gui::FormWindow& Shown() {
    slot->Show();
    gui::FormWindow* window = host.WindowOf(*slot);
    EXPECT_NE(window, nullptr);
    test::Pump(30);
    return *window;
  }

  gui::QtHost host;
  ui::Application app{host, "/tmp"};
  ui::FormSlot<frmclose> slot{[this] { return std::make_unique<frmclose>(app); }};
};

// One route: the widget it acts on (found once the window is on show) and the person's action.
struct Route {
  const char* name;
  std::function<QWidget*(gui::FormWindow&, frmclose&)> target;
  std::function<void(QWidget&)> act;
};

QWidget* MenuOf(gui::FormWindow& window) {
  QMenuBar* bar = window.MenuBarWidget();
  if (!bar || bar->actions().isEmpty()) return nullptr;
  QMenu* menu = bar->actions().first()->menu();
  if (!menu) return nullptr;
  bar->setActiveAction(bar->actions().first());  // opens it, as a click on its title does
  test::PumpUntil([&] { return menu->isVisible(); }, 1000);
  return menu;
}

QWidget* ToolButtonOf(gui::FormWindow& window, frmclose& form) {
  QWidget* bar = window.WidgetOf(form.Toolbar1);
  auto buttons = bar ? bar->findChildren<QToolButton*>() : QList<QToolButton*>();
  return buttons.isEmpty() ? nullptr : buttons.first();
}

QWidget* PanelOf(gui::FormWindow& window, frmclose& form) {
  QWidget* bar = window.WidgetOf(form.StatusBar1);
  auto panels = bar ? bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly) : QList<QWidget*>();
  return panels.isEmpty() ? nullptr : panels.first();
}

QWidget* WidgetOfControl(gui::FormWindow& window, const ui::Control& control) { return window.WidgetOf(control); }

void Key(QWidget& w, Qt::Key key) { QTest::keyClick(&w, key); }

TEST_F(CloseRoutesTest, EveryRouteThatUnloadsTheWindowLeavesItsWidgetsUntilTheEventHasReturned) {
  const Route routes[] = {
      {"menu item by its access key", [](auto& w, auto&) { return MenuOf(w); }, [](QWidget& m) { Key(m, Qt::Key_X); }},
      {"menu item by Enter",
       [](auto& w, auto&) { return MenuOf(w); },
       [](QWidget& m) {
         QTest::keyClick(&m, Qt::Key_Down);
         QTest::keyClick(&m, Qt::Key_Return);
       }},
      {"menu item by the mouse",
       [](auto& w, auto&) { return MenuOf(w); },
       [](QWidget& m) {
         auto& menu = static_cast<QMenu&>(m);
         QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(menu.actions().first()).center());
       }},
      {"tool-bar button", ToolButtonOf, [](QWidget& b) { QTest::mouseClick(&b, Qt::LeftButton); }},
      {"command button by the mouse", [](auto& w, auto& f) { return WidgetOfControl(w, f.Command1); },
       [](QWidget& b) { QTest::mouseClick(&b, Qt::LeftButton); }},
      {"command button by Space",
       [](auto& w, auto& f) { return WidgetOfControl(w, f.Command1); },
       [](QWidget& b) {
         b.setFocus();
         QTest::keyClick(&b, Qt::Key_Space);
       }},
      {"Esc", [](auto& w, auto& f) { return WidgetOfControl(w, f.Command1); }, [](QWidget& b) { Key(b, Qt::Key_Escape); }},
      {"left press on a picture", [](auto& w, auto& f) { return WidgetOfControl(w, f.Picture1); },
       [](QWidget& p) { QTest::mousePress(&p, Qt::LeftButton); }},
      {"right press on a picture", [](auto& w, auto& f) { return WidgetOfControl(w, f.Picture1); },
       [](QWidget& p) { QTest::mousePress(&p, Qt::RightButton); }},
      {"middle press on a picture", [](auto& w, auto& f) { return WidgetOfControl(w, f.Picture1); },
       [](QWidget& p) { QTest::mousePress(&p, Qt::MiddleButton); }},
      {"click on a status panel", PanelOf, [](QWidget& p) { QTest::mouseClick(&p, Qt::LeftButton); }},
      {"double click on a status panel", PanelOf, [](QWidget& p) { QTest::mouseDClick(&p, Qt::LeftButton); }},
      {"close box", [](auto& w, auto&) -> QWidget* { return &w; }, [](QWidget& w) { w.close(); }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    gui::FormWindow& shown = Shown();
    QPointer<gui::FormWindow> window(&shown);
    QPointer<QWidget> target = route.target(shown, *slot);
    ASSERT_FALSE(target.isNull());
    route.act(*target);
    EXPECT_FALSE(slot.IsLoaded());
    // The event has returned, the loop has not run yet: the widget it ran in is still there.
    EXPECT_FALSE(target.isNull());
    EXPECT_FALSE(window.isNull());
    if (window) EXPECT_FALSE(window->isVisible());
    // What the program's own event loop does once the event has returned (a test's pump runs
    // no loop that deletes).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(target.isNull());
  }
}

}  // namespace

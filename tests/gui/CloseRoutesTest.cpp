// A window closed from inside an event of one of its own widgets: the menu item chosen by key or
// mouse, a tool-bar button, a command button, a status panel, the mouse on a picture, a list and
// a tree (the widgets that filter their mouse events), and the close box. The widget whose event unloads the form (and the form object itself, which goes when
// the outermost event returns) used to be deleted while that event still ran in it: heap
// corruption in QMenu::keyPressEvent, QAbstractButton::clicked running on in a freed button. The
// window and its widgets now go only once the event has returned.
#include <functional>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "GuiTest.h"
#include "ProgramGrabFixture.h"
#include "corpnorm/CorpNorm.h"
#include "corpnorm/frmcorpnorm.h"
#include "gui/FormWindow.h"
#include "gui/PreviewWidget.h"
#include "gui/QtHost.h"
#include "hydcalc/HydCalc.h"
#include "hydcalc/frmMain.h"
#include "platform/sys/SettingsStore.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormSlot.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/TreeView.h"
#include "project/ProjectCommands.h"
#include "reports/preview/PreviewWindows.h"
#include "reports/window/ReportWindows.h"
#include "platform/text/PathText.h"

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
    Add(List1);
    List1.Move(4700, 600, 2000, 1000);
    List1.AddItem("土方开挖");
    Add(TreeView1);
    TreeView1.Move(4700, 1700, 2000, 1000);
    TreeView1.Nodes().Add("A", "建筑工程");
    List1.Click.Connect([this] { Unload(); });
    TreeView1.MouseDown.Connect([this](int button, int, float, float) {
      if (button == 2) Unload();
    });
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
  ui::ListBox List1{"List1"};
  ui::TreeView TreeView1{"TreeView1"};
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

// Where a scrolling control takes the mouse: its viewport.
QWidget* ViewportOf(gui::FormWindow& window, const ui::Control& control) {
  auto* area = qobject_cast<QAbstractScrollArea*>(window.WidgetOf(control));
  return area ? area->viewport() : window.WidgetOf(control);
}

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
      {"left press on a list entry", [](auto& w, auto& f) { return ViewportOf(w, f.List1); },
       [](QWidget& v) { QTest::mousePress(&v, Qt::LeftButton, {}, QPoint(10, 8)); }},
      {"right press on a tree", [](auto& w, auto& f) { return ViewportOf(w, f.TreeView1); },
       [](QWidget& v) { QTest::mousePress(&v, Qt::RightButton, {}, QPoint(30, 8)); }},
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

// ---- The programs' own windows ------------------------------------------------------------

// Answers every message box with 否 where it has one (do not save), else with its escape button.
class NoAnswerer {
 public:
  NoAnswerer() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible()) continue;
        QAbstractButton* answer = box->escapeButton();
        for (QAbstractButton* b : box->buttons())
          if (box->buttonRole(b) == QMessageBox::NoRole) answer = b;
        if (answer) answer->click();
      }
    });
    timer_.start(20);
  }

 private:
  QTimer timer_;
};

// Opens the bar's menu titled `menu` and chooses `item` in it with the keys: Down onto it, Enter.
// False when the menu or the item is not there.
bool ChooseByKeys(gui::FormWindow& window, const QString& menu, const QString& item) {
  QMenuBar* bar = window.MenuBarWidget();
  if (!bar) return false;
  for (QAction* top : bar->actions()) {
    if (top->text() != menu || !top->menu()) continue;
    QPointer<QMenu> popup = top->menu();
    bar->setActiveAction(top);
    if (!test::PumpUntil([&] { return popup && popup->isVisible(); }, 1000)) return false;
    for (QAction* a : popup->actions()) {
      if (!a->text().startsWith(item)) continue;
      popup->setActiveAction(a);
      QTest::keyClick(popup.data(), Qt::Key_Return);
      return true;
    }
  }
  return false;
}

class ProgramCloseRoutesTest : public test::ProgramGrabFixture {
 protected:
  // Runs the deletes a program's event loop runs once the event has returned.
  static void Settle() {
    test::Pump(20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  NoAnswerer answers;
};

// Every mouse button on the preview's page (the right one pops up its menu, closed by Esc or
// used to close the preview), each on a fresh preview of the calculated sample. First of its
// suite: a program that ends quits the event loops of the test process for good.
TEST_F(ProgramCloseRoutesTest, ThePreviewPageTakesEveryMouseButton) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(RunToMainWindow(program));
  hyd::frmzhuct& main = *program.frmzhuct;
  main.wjlbm(1).SetCaption(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / u8"示例概算.qpj"));
  hyd::wjlbm_Click(main, 1);
  ASSERT_TRUE(program.Commands.Run("Gcxmjs"));
  hyd::frmdywj& report = program.Module<hyd::ReportWindows>().frmdywj.Get();
  report.Show();
  test::Pump(30);
  ASSERT_TRUE(report.Command3.Enabled());
  auto& slot = program.Module<hyd::PreviewWindows>().frmdyyl;

  struct Press {
    const char* name;
    std::function<void(QWidget& page)> act;
    bool closes;  // the preview is gone afterwards
  };
  // The pop-up menu the right button opens: left with Esc, or its last item (关闭预览) chosen.
  auto popupAnswer = [](bool closePreview) {
    test::WhenShown("QMenu", [closePreview](QWidget& w) {
      auto& menu = static_cast<QMenu&>(w);
      if (!closePreview) return QTest::keyClick(&menu, Qt::Key_Escape);
      QAction* last = nullptr;
      for (QAction* a : menu.actions())
        if (!a->isSeparator() && a->isVisible()) last = a;
      menu.setActiveAction(last);
      QTest::keyClick(&menu, Qt::Key_Return);
    });
  };
  const Press presses[] = {
      {"left", [](QWidget& p) { QTest::mouseClick(&p, Qt::LeftButton, {}, QPoint(40, 40)); }, false},
      {"middle", [](QWidget& p) { QTest::mouseClick(&p, Qt::MiddleButton, {}, QPoint(40, 40)); }, false},
      {"double", [](QWidget& p) { QTest::mouseDClick(&p, Qt::LeftButton, {}, QPoint(40, 40)); }, false},
      {"right, menu left", [&](QWidget& p) {
         popupAnswer(false);
         QTest::mouseClick(&p, Qt::RightButton, {}, QPoint(40, 40));
       }, false},
      {"right, 关闭预览", [&](QWidget& p) {
         popupAnswer(true);
         QTest::mouseClick(&p, Qt::RightButton, {}, QPoint(40, 40));
       }, true},
  };
  for (const Press& press : presses) {
    SCOPED_TRACE(press.name);
    bool pressed = false, closed = false;
    std::function<void()> look = [&] {
      gui::FormWindow* window = slot.IsLoaded() ? host.WindowOf(*slot) : nullptr;
      auto* widget = window ? qobject_cast<gui::PreviewWidget*>(window->WidgetOf(slot->vp)) : nullptr;
      if (!widget || !widget->isVisible()) return void(QTimer::singleShot(50, look));
      press.act(*widget->widget());
      pressed = true;
      closed = !slot.IsLoaded();
      if (slot.IsLoaded()) slot->Unload();
    };
    QTimer::singleShot(50, look);
    report.Command3.UserClick();  // 预览, modal
    EXPECT_TRUE(pressed);
    EXPECT_EQ(closed, press.closes);
    Settle();
  }
  report.Unload();
  main.Unload();
}

TEST_F(ProgramCloseRoutesTest, TheEstimatorClosesByItsMenuFromTheKeyboardWithTheSampleOpen) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(RunToMainWindow(program));
  hyd::frmzhuct& main = *program.frmzhuct;
  main.wjlbm(1).SetCaption(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / u8"示例概算.qpj"));
  hyd::wjlbm_Click(main, 1);
  test::Pump(50);
  QPointer<gui::FormWindow> window = host.WindowOf(main);
  ASSERT_FALSE(window.isNull());
  ASSERT_TRUE(ChooseByKeys(*window, "文件", "退出"));
  Settle();
  EXPECT_FALSE(program.frmzhuct.IsLoaded());
  EXPECT_TRUE(window.isNull());
}

TEST_F(ProgramCloseRoutesTest, TheLibraryEditorClosesByItsToolBarButtonAndByItsMenuFromTheKeyboard) {
  for (const bool byMenu : {false, true}) {
    SCOPED_TRACE(byMenu ? "文件 > 退出" : "退出 button");
    corp::CorpNorm program(host, ProgramFolder().Path());
    program.Run();
    test::Pump(50);
    ASSERT_TRUE(program.MainWindow.IsLoaded());
    corp::frmcorpnorm& main = *program.MainWindow;
    QPointer<gui::FormWindow> window = host.WindowOf(main);
    ASSERT_FALSE(window.isNull());
    if (byMenu) {
      ASSERT_TRUE(ChooseByKeys(*window, "文件(&F)", "退出"));
    } else {
      QToolButton* exit = nullptr;
      for (QToolButton* b : window->WidgetOf(main.Toolbar1)->findChildren<QToolButton*>())
        if (b->isVisible() && b->text() == "退出") exit = b;
      ASSERT_NE(exit, nullptr);
      QTest::mouseClick(exit, Qt::LeftButton);
    }
    Settle();
    EXPECT_FALSE(program.MainWindow.IsLoaded());
    EXPECT_TRUE(window.isNull());
  }
}

TEST_F(ProgramCloseRoutesTest, TheCalculatorClosesByItsMenuFromTheKeyboard) {
  const auto store = std::filesystem::path(ProgramFolder().Path()) / "settings.ini";
  hydcalc::HydCalc program(host, ProgramFolder().Path(), sys::SettingsStore(store));
  program.Main->Show();
  test::Pump(50);
  QPointer<gui::FormWindow> window = host.WindowOf(*program.Main);
  ASSERT_FALSE(window.isNull());
  ASSERT_TRUE(ChooseByKeys(*window, "文件(&F)", "退出"));
  Settle();
  EXPECT_FALSE(program.Main.IsLoaded());
  EXPECT_TRUE(window.isNull());
}

}  // namespace

// hydbudget's own windows on the desktop host, keys pressed on their real widgets: a key the
// focused box or cell editor uses stays there (Ctrl+V in the 替换 box used to paste into the
// worksheet as well; Enter in 工程属性 used to close it and drop the cell being typed), a cell with a
// list shows its button when current, and the function tree answers the arrows.
#include <filesystem>
#include <functional>
#include <set>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
#include "corpnorm/CorpNorm.h"
#include "corpnorm/frmcorpnorm.h"
#include "gui/GridView.h"
#include "hydcalc/HydCalc.h"
#include "hydcalc/frmMain.h"
#include "platform/sys/SettingsStore.h"
#include "mainwindow/frmzhuct.h"
#include "project/ProjectCommands.h"
#include "pricing/frmysdj.h"
#include "pricing/supplementary/frmbcde.h"
#include "properties/frmfljs.h"
#include "properties/frmgczy.h"
#include "worksheet/dialogs/frmjsq.h"
#include "shared/WorksheetColumns.h"

namespace {

namespace col = hyd::worksheet_columns;

class WindowKeysTest : public test::ProgramGrabFixture {
 protected:
  // 工程属性 opened on a new estimate, shown and settled, handed to `script`; the script closes it.
  void WithProjectProperties(hyd::HydBudget& program,
                             const std::function<void(hyd::frmgczy&, gui::FormWindow&)>& script) {
    ASSERT_NE(StartOnNewEstimate(program), nullptr);
    bool looked = false;
    QTimer::singleShot(0, [&] {
      hyd::frmgczy* w = test::WaitUntilShown<hyd::frmgczy>(program, host);
      if (!w) {
        ADD_FAILURE() << "工程属性 did not show";
        return;
      }
      test::Pump(100);
      script(*w, *host.WindowOf(*w));
      looked = true;
    });
    program.Commands.Run("frmgczy");
    ASSERT_TRUE(test::PumpUntil([&] { return looked && !test::LoadedForm<hyd::frmgczy>(program); }));
  }

  // Tab from the control that has the focus goes round every control a person can reach by it,
  // once each, and comes back to it.
  void ExpectTabGoesRound(ui::Form& form) {
    gui::FormWindow* window = host.WindowOf(form);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    test::Pump(20);
    // What Tab should reach: the controls on show that take the focus by the keyboard.
    std::set<std::string> reachable;
    for (ui::Control* c : form.Controls()) {
      QWidget* w = window->WidgetOf(*c);
      QWidget* target = w;
      if (w && !(w->focusPolicy() & Qt::TabFocus))
        if (auto* strip = w->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) target = strip;
      while (target && target->focusProxy()) target = target->focusProxy();
      if (w && c->Visible() && c->Enabled() && c->CanFocus() && w->isVisibleTo(window) && w->isEnabled() &&
          (target->focusPolicy() & Qt::TabFocus))
        reachable.insert(NameOf(*c));
    }
    ASSERT_NE(form.ActiveControl(), nullptr);
    const ui::Control* first = form.ActiveControl();
    std::set<std::string> seen;
    std::size_t presses = 0;
    do {
      const ui::Control* at = form.ActiveControl();
      ASSERT_NE(at, nullptr);
      EXPECT_TRUE(seen.insert(NameOf(*at)).second) << "twice: " << NameOf(*at);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } while (form.ActiveControl() != first && ++presses <= reachable.size());
    EXPECT_EQ(form.ActiveControl(), first) << "Tab did not come round";
    EXPECT_EQ(seen, reachable);
  }
  static std::string NameOf(const ui::Control& c) {
    return c.Index() < 0 ? c.Name() : c.Name() + "(" + std::to_string(c.Index()) + ")";
  }

  // The program on a new estimate, with the main window shown.
  gui::FormWindow* StartOnNewEstimate(hyd::HydBudget& program) {
    if (!RunToMainWindow(program)) return nullptr;
    program.ModPubVar.ProjectState.NewProjectType = 1;
    hyd::Xjzjxm(program.frmzhuct.Get());
    test::Pump(100);
    return host.WindowOf(*program.frmzhuct);
  }
};

TEST_F(WindowKeysTest, TheReplaceBoxKeepsItsPasteAndUndoFromTheWorksheet) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  gui::FormWindow* main = StartOnNewEstimate(program);
  ASSERT_NE(main, nullptr);
  hyd::frmzhuct& w = *program.frmzhuct;
  grid::Grid& sheet = w.VSFlexGrid1;
  int row = 0;
  for (int r = 1; r < sheet.Rows() && row == 0; ++r)
    if (sheet.TextMatrix(r, col::Name).find("基本预备费") != std::string::npos) row = r;
  ASSERT_GT(row, 0);
  sheet.Select(row, col::Name);
  program.ModPubVar.ProjectState.CurrentRow = static_cast<int16_t>(row);
  const std::string name = sheet.TextMatrix(row, col::Name);

  // The 数据窗 tab with its search and replace frames, as its double-click shows them.
  w.SSTab1.UserSelectTab(3);
  w.SSTab1.UserDblClick();
  test::Pump(50);
  auto* box = qobject_cast<QLineEdit*>(main->WidgetOf(w.Text2));
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isVisible());
  box->setFocus();
  test::Pump(20);

  QApplication::clipboard()->setText(QStringLiteral("XYZ"));
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(w.Text2.Text(), "XYZ");
  EXPECT_EQ(box->text(), QStringLiteral("XYZ"));
  EXPECT_EQ(sheet.TextMatrix(row, col::Name), name);
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(w.Text2.Text(), "");
  EXPECT_EQ(sheet.TextMatrix(row, col::Name), name);
  // Selected and cut, the text goes to the clipboard and the worksheet row stays.
  w.Text2.SetText("ABC");
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(w.Text2.Text(), "");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ABC"));
  EXPECT_EQ(sheet.TextMatrix(row, col::Name), name);
  test::SaveGrab(*main, "keys-replace-box");
}

TEST_F(WindowKeysTest, EnterInTheProjectPropertiesCommitsTheCellFirstAndAListCellShowsItsButton) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  WithProjectProperties(program, [&](hyd::frmgczy& form, gui::FormWindow& window) {
    hyd::frmgczy* w = &form;
    auto* view = qobject_cast<gui::GridView*>(window.WidgetOf(w->VSFlexGrid1));
    if (!view) {
      ADD_FAILURE() << "no grid";
      w->Unload();
      return;
    }
    // 编制范围 (row 1) typed into, then Enter: the cell takes the text and the window stays.
    w->VSFlexGrid1.Select(1, 1);
    view->Table()->setFocus();
    QTest::keyClick(view->Table(), Qt::Key_F2);
    QTest::keyClick(view->Editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(view->Editor(), "ABC");
    QTest::keyClick(view->Editor(), Qt::Key_Return);
    EXPECT_TRUE(w->IsLoaded());
    EXPECT_FALSE(w->VSFlexGrid1.IsEditing());
    EXPECT_EQ(w->VSFlexGrid1.TextMatrix(1, 1), "ABC");

    // 其他设置: 工程类别 (row 0) has a list, its button shows without F2; 工程阶段 below has one too.
    w->SSTab1.UserSelectTab(1);
    test::Pump(50);
    auto* other = qobject_cast<gui::GridView*>(window.WidgetOf(w->VSFlexGrid2));
    if (other) {
      other->Table()->setFocus();
      QTest::keyClick(other->Table(), Qt::Key_Down);
      QTest::keyClick(other->Table(), Qt::Key_Up);
      test::Pump(20);
      QToolButton* button = nullptr;
      for (QToolButton* b : other->findChildren<QToolButton*>())
        if (b->isVisible()) button = b;
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(other->CellRect(0, 1).contains(button->geometry().center()));
      test::SaveGrab(window, "keys-properties-list-button");
    } else {
      ADD_FAILURE() << "no grid on 其他设置";
    }
    // The next Enter, with no cell being edited, is the window's 确定.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  EXPECT_EQ(program.ModPubVar.ProjectRecords.ProjectProperties.CompileScope, "ABC");
}

TEST_F(WindowKeysTest, TheFunctionTreeAnswersTheKeys) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  gui::FormWindow* main = StartOnNewEstimate(program);
  ASSERT_NE(main, nullptr);
  hyd::frmzhuct& w = *program.frmzhuct;
  w.SSTab1.UserSelectTab(2);
  test::Pump(50);
  auto* tree = qobject_cast<QTreeWidget*>(main->WidgetOf(w.TreeView3));
  ASSERT_NE(tree, nullptr);
  ASSERT_TRUE(tree->isVisible());
  ASSERT_FALSE(w.TreeView3.Nodes().Roots().empty());
  ui::Node& group = *w.TreeView3.Nodes().Roots().front();  // a group: the keys below run no entry
  tree->setFocus();
  QTest::keyClick(tree, Qt::Key_Home);
  ASSERT_EQ(w.TreeView3.SelectedItem(), &group);
  const bool open = group.Expanded();  // what the group's click made of it
  QTest::keyClick(tree, open ? Qt::Key_Left : Qt::Key_Right);
  EXPECT_EQ(group.Expanded(), !open);
  QTest::keyClick(tree, open ? Qt::Key_Right : Qt::Key_Left);
  EXPECT_EQ(group.Expanded(), open);
  EXPECT_EQ(w.TreeView3.SelectedItem(), &group);
  test::Pump(20);
  ASSERT_NE(tree->currentItem(), nullptr);
  EXPECT_EQ(tree->currentItem()->text(0), QString::fromStdString(group.Text()));
  test::SaveGrab(*main, "keys-function-tree");
}

// 工程属性 by the keyboard alone: it opens with the focus in its grid (the first Ctrl+V pastes into
// the current cell), Tab reaches the 说明 box, the buttons and the tab strip and comes back,
// Ctrl+Tab and Ctrl+Shift+Tab turn the pages.
TEST_F(WindowKeysTest, TheProjectPropertiesByTheKeyboard) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  WithProjectProperties(program, [&](hyd::frmgczy& form, gui::FormWindow& window) {
    hyd::frmgczy* w = &form;
    auto name = [&] { return w->ActiveControl() ? w->ActiveControl()->Name() : std::string(); };
    EXPECT_EQ(name(), "VSFlexGrid1");
    auto* view = qobject_cast<gui::GridView*>(window.WidgetOf(w->VSFlexGrid1));
    EXPECT_TRUE(view && view->Table()->hasFocus());
    QApplication::clipboard()->setText(QStringLiteral("引水工程"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->VSFlexGrid1.EditText(), "引水工程");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the cell's, not 确定
    EXPECT_EQ(w->VSFlexGrid1.TextMatrix(0, 1), "引水工程");
    EXPECT_TRUE(w->IsLoaded());

    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen.push_back(name());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Text1", "Command1", "Command2", "SSTab1", "VSFlexGrid1"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w->SSTab1.Tab(), 1);
    EXPECT_TRUE(w->Command3.Visible());  // 工程类别 comes with 其他设置
    EXPECT_EQ(name(), "VSFlexGrid2");  // the page's first control takes the keys at once
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->SSTab1.Tab(), 0);
    EXPECT_EQ(name(), "VSFlexGrid1");
    // Shift+Tab as some keyboards give it: Tab with Shift.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w->SSTab1.Tab(), 0);
    // 可行估算 is disabled for an estimate: Ctrl+Tab goes round the two others.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w->SSTab1.Tab(), 0);
    test::SaveGrab(window, "keys-properties-tab-order");
    w->Unload();
  });
}

// F10 and a lone Alt put the keyboard on the main window's menu bar; Esc gives it back.
TEST_F(WindowKeysTest, F10AndALoneAltReachTheMenuBar) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  gui::FormWindow* main = StartOnNewEstimate(program);
  ASSERT_NE(main, nullptr);
  hyd::frmzhuct& w = *program.frmzhuct;
  auto* view = qobject_cast<gui::GridView*>(main->WidgetOf(w.VSFlexGrid1));
  ASSERT_NE(view, nullptr);
  QMenuBar* bar = main->MenuBarWidget();
  ASSERT_NE(bar, nullptr);
  const std::function<void()> presses[] = {
      [&] { QTest::keyClick(view->Table(), Qt::Key_F10); },
      [&] {
        QTest::keyPress(view->Table(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(view->Table(), Qt::Key_Alt, Qt::NoModifier);
      },
  };
  for (const auto& press : presses) {
    main->activateWindow();
    view->Table()->setFocus();
    test::Pump(10);

    press();
    test::Pump(10);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction(), bar->actions().front());
    // The first menu marked, or open as some desktops have it: Esc closes it and leaves the bar,
    // the next Esc gives the keys back to the worksheet.
    if (QWidget* menu = QApplication::activePopupWidget()) {
      QTest::keyClick(menu, Qt::Key_Escape);
      test::Pump(10);
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    EXPECT_EQ(QApplication::focusWidget(), bar);
    QTest::keyClick(bar, Qt::Key_Escape);
    test::Pump(10);
    EXPECT_TRUE(view->Table()->hasFocus());
  }
}

// A window closed by Esc gives the keys back to the window it stood over: the next F10 is the
// menu bar's (the closed window's focus was left behind, and F10 went nowhere while the arrows
// still moved the worksheet).
TEST_F(WindowKeysTest, F10AfterAWindowClosedByEscReachesTheMenuBar) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  gui::FormWindow* main = StartOnNewEstimate(program);
  ASSERT_NE(main, nullptr);
  QMenuBar* bar = main->MenuBarWidget();
  ASSERT_NE(bar, nullptr);
  for (const char* command : {"frmjsq", "ysdjh"}) {
    SCOPED_TRACE(command);
    main->activateWindow();
    test::Pump(10);
    bool closed = false;
    QTimer::singleShot(0, [&] {
      ASSERT_TRUE(test::PumpUntil([&] {
        QWidget* w = QApplication::activeWindow();
        return w && w != main && w->isVisible();
      }));
      test::Pump(30);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow(),
                      Qt::Key_Escape);
      closed = true;
    });
    program.Commands.Run(command);
    ASSERT_TRUE(test::PumpUntil([&] { return closed; }));
    test::Pump(30);
    EXPECT_EQ(QApplication::activeWindow(), main);
    QWidget* keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->window(), main);
    QTest::keyClick(keys, Qt::Key_F10);
    test::Pump(10);
    EXPECT_NE(bar->activeAction(), nullptr);
    if (QWidget* menu = QApplication::activePopupWidget()) QTest::keyClick(menu, Qt::Key_Escape);
    if (bar->hasFocus()) QTest::keyClick(bar, Qt::Key_Escape);
    test::Pump(10);
  }
}

// Tab from the first control goes round every control a person can reach by it, once each, and
// comes back: no grid, box or list keeps Tab to itself, in the windows of daily work.
TEST_F(WindowKeysTest, TabGoesRoundEveryControlOfTheWindowsOfDailyWork) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_NE(StartOnNewEstimate(program), nullptr);
  QTimer answers;  // a window's Load may say something: the test looks at its keys
  QObject::connect(&answers, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->done(QMessageBox::Ok);
  });
  answers.start(20);
  auto check = [&](ui::Form& form) {
    SCOPED_TRACE(form.Name());
    form.Show();
    test::Pump(100);
    ExpectTabGoesRound(form);
    form.Unload();
    test::Pump(20);
  };
  hyd::frmfljs fees(program);
  check(fees);
  hyd::frmysdj prices(program);
  check(prices);
  hyd::frmbcde supplementary(program);
  check(supplementary);
  hyd::frmjsq calculator(program);
  check(calculator);
  hyd::frmgczy properties(program);
  check(properties);
}

// The library editor's and the calculator's main windows, as they open.
TEST_F(WindowKeysTest, TabGoesRoundTheOtherProgramsMainWindows) {
  {
    corp::CorpNorm program(host, ProgramFolder().Path());
    program.Run();
    test::Pump(100);
    SCOPED_TRACE("frmcorpnorm");
    ExpectTabGoesRound(*program.MainWindow);
    program.MainWindow->Unload();
    test::Pump(20);
  }
  const auto store = std::filesystem::path(ProgramFolder().Path()) / "settings.ini";
  hydcalc::HydCalc program(host, ProgramFolder().Path(), sys::SettingsStore(store));
  program.Main->Show();
  test::Pump(100);
  SCOPED_TRACE("hydcalc frmMain");
  ExpectTabGoesRound(*program.Main);
}

}  // namespace

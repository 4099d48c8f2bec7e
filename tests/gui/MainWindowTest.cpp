// hydbudget itself on the desktop host: the start-up window, then the main window with its panes,
// rendered and grabbed as pictures in the build tree.
#include <functional>
#include <memory>

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTabBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "GuiTest.h"
#include "gui/FormWindow.h"
#include "gui/GridView.h"
#include "gui/Icons.h"
#include "gui/QtHost.h"
#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "support/ProgramFolderFixture.h"

namespace {

bool Showing(gui::QtHost& host, ui::Form& form) {
  gui::FormWindow* w = host.WindowOf(form);
  return w && w->isVisible();
}

class MainWindowTest : public test::ProgramFolderFixture {
 protected:
  MainWindowTest() { test::GuiApp(); host.SetQuitWhenLastWindowGoes(false); }

  // hydbudget started as the desktop starts it, up to its main window on the screen; `commands`
  // may change the command table before the start.
  gui::FormWindow* StartMainWindow(const std::function<void(hyd::CommandTable&)>& commands = {}) {
    program = std::make_unique<hyd::HydBudget>(host, ProgramFolder().Path());
    program->Services.RegisterFileType = [](std::string_view) {};
    if (commands) commands(program->Commands);
    program->Run();
    if (!test::PumpUntil([&] { return program->frmzhuct.IsLoaded() && Showing(host, *program->frmzhuct); }))
      return nullptr;
    test::PumpUntil([&] { return !program->frmqdct.IsLoaded(); });
    test::Pump(100);
    return host.WindowOf(*program->frmzhuct);
  }
  QToolButton* ButtonWithTip(QWidget& window, const QString& tip) {
    for (QToolButton* b : window.findChildren<QToolButton*>())
      if (b->toolTip() == tip) return b;
    return nullptr;
  }

  gui::QtHost host;
  std::unique_ptr<hyd::HydBudget> program;
};

TEST_F(MainWindowTest, TheStartUpWindowAndTheMainWindowRender) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  program.Services.RegisterFileType = [](std::string_view) {};  // nothing outside the test's folder
  program.Run();
  ASSERT_TRUE(program.frmqdct.IsLoaded());
  ASSERT_TRUE(Showing(host, *program.frmqdct));
  const QImage splash = host.WindowOf(*program.frmqdct)->grab().toImage();
  EXPECT_FALSE(test::LooksBlank(splash));
  splash.save(QString::fromStdString(test::GrabPath("startup-window").string()), "PNG");

  // The start-up window's first tick opens the main window and unloads itself.
  ASSERT_TRUE(test::PumpUntil([&] { return program.frmzhuct.IsLoaded() && Showing(host, *program.frmzhuct); }));
  ASSERT_TRUE(test::PumpUntil([&] { return !program.frmqdct.IsLoaded(); }));
  test::Pump(100);
  gui::FormWindow* main = host.WindowOf(*program.frmzhuct);
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(main->findChildren<QTableView*>().isEmpty());  // the worksheet and the side grids
  EXPECT_FALSE(main->findChildren<QTreeWidget*>().isEmpty());  // the task pane's trees
  QWidget* worksheet = main->WidgetOf(program.frmzhuct->VSFlexGrid1);
  QWidget* taskPane = main->WidgetOf(program.frmzhuct->SSTab1);
  ASSERT_TRUE(worksheet && taskPane);
  EXPECT_TRUE(worksheet->isVisible());
  EXPECT_TRUE(taskPane->isVisible());
  EXPECT_LT(worksheet->geometry().right(), taskPane->geometry().left());  // the task pane on the right
  const QImage image = main->grab().toImage();
  EXPECT_FALSE(test::LooksBlank(image));
  const auto path = test::GrabPath("main-window");
  ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
  EXPECT_GT(std::filesystem::file_size(path), 5000u);
}

// The tool bars show the pictures of the desktop's icon theme by the standard names of their
// functions (they used to be letters on coloured squares); a name the theme lacks falls back to
// the letter tile.
TEST_F(MainWindowTest, ToolBarButtonsShowTheIconThemesPictures) {
  gui::FormWindow* main = StartMainWindow();
  ASSERT_NE(main, nullptr);
  const QIcon tile = gui::PictureIcon(QStringLiteral("no-such-picture-in-any-theme"), QStringLiteral("新建"));
  EXPECT_FALSE(tile.isNull());
  EXPECT_TRUE(tile.name().isEmpty());
  if (!QIcon::hasThemeIcon(QStringLiteral("document-new"))) GTEST_SKIP() << "no freedesktop icon theme installed";
  const std::pair<const char*, const char*> buttons[] = {
      {"新建", "document-new"},    {"打开", "document-open"},          {"保存", "document-save"},
      {"打印", "document-print"},  {"预览", "document-print-preview"}, {"剪切", "edit-cut"},
      {"复制", "edit-copy"},       {"粘贴", "edit-paste"},             {"撤消行", "edit-undo"},
      {"恢复行", "edit-redo"},     {"计算器", "accessories-calculator"}, {"工程属性", "document-properties"},
  };
  for (const auto& [tip, name] : buttons) {
    QToolButton* button = ButtonWithTip(*main, QString::fromUtf8(tip));
    ASSERT_NE(button, nullptr) << tip;
    EXPECT_EQ(button->icon().name(), QString::fromLatin1(name)) << tip;
  }
  main->grab().toImage().save(QString::fromStdString(test::GrabPath("main-window-icons").string()), "PNG");
}

// Typed as a person types, one key after another to whatever has the focus: "=" on a 数量 cell
// opens the formula box and the rest of the formula goes into it (it used to be lost), and Enter
// in the box gives the focus back to the worksheet (the next keys used to land in the search box
// of the 数据窗 tab).
TEST_F(MainWindowTest, AFormulaTypedIntoAQuantityCellGoesIntoTheFormulaBoxAndEnterReturnsToTheWorksheet) {
  gui::FormWindow* main = StartMainWindow();
  ASSERT_NE(main, nullptr);
  main->activateWindow();
  test::Pump(50);
  hyd::frmzhuct& w = *program->frmzhuct;
  auto* sheet = qobject_cast<gui::GridView*>(main->WidgetOf(w.VSFlexGrid1));
  ASSERT_NE(sheet, nullptr);
  // The first worksheet row below the standard rows, a plain row of the new project.
  const int row = w.VSFlexGrid1.Rows() - 1;
  w.VSFlexGrid1.Select(row, 6);
  w.VSFlexGrid1.SetFocus();
  sheet->Table()->setFocus();
  test::Pump(50);
  const auto type = [](const QString& keys) {
    for (const QChar ch : keys) {
      QWidget* target = QApplication::focusWidget();
      ASSERT_NE(target, nullptr) << static_cast<int>(ch.unicode());
      if (ch == QLatin1Char('\r')) QTest::keyClick(target, Qt::Key_Return);
      else QTest::keyClick(target, ch.toLatin1());
      test::Pump(5);
    }
  };
  type(QStringLiteral("=120*25+500"));
  QWidget* box = main->WidgetOf(w.Text5);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  std::string typed = w.Text5.Text();
  if (typed.starts_with("=")) typed.erase(0, 1);  // the key that opened the box may come with it
  EXPECT_EQ(typed, "120*25+500");
  EXPECT_EQ(QApplication::focusWidget(), box);
  main->grab().toImage().save(QString::fromStdString(test::GrabPath("main-window-formula-box").string()), "PNG");
  type(QStringLiteral("\r"));
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(row, 20).substr(0, 12), "120*25+500: ");
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == sheet->Table() || (focus && sheet->isAncestorOf(focus)))
      << (focus ? focus->objectName().toStdString() : std::string("none"));
}

// 属性 (project properties), whose window is not there, is greyed on the screen after a row move as
// the model has it: a disabled button keeps the desktop's grey text (the controls' text colour
// used to be set for the disabled state too, so they looked live).
TEST_F(MainWindowTest, ButtonsOfMissingCommandsLookGreyed) {
  // The program without its supplementary library editor: every other command runs as built.
  gui::FormWindow* main = StartMainWindow([](hyd::CommandTable& commands) {
    auto built = std::make_shared<hyd::CommandTable>(std::move(commands));
    commands = hyd::CommandTable();
    for (const std::string& name : built->Names())
      if (name != "frmbcde") commands.Register(name, [built, name] { built->Run(name); });
  });
  ASSERT_NE(main, nullptr);
  hyd::frmzhuct& w = *program->frmzhuct;
  w.VSFlexGrid1.Select(2, 2);
  w.Bg1yd();
  test::Pump(100);
  ASSERT_FALSE(program->Commands.Has("frmbcde"));
  QToolButton* supplementary = ButtonWithTip(*main, QStringLiteral("补充定额"));
  QToolButton* calculate = ButtonWithTip(*main, QStringLiteral("工程计算"));
  ASSERT_TRUE(supplementary && calculate);
  EXPECT_FALSE(supplementary->isEnabled());
  EXPECT_TRUE(calculate->isEnabled());
  EXPECT_NE(supplementary->palette().color(QPalette::Disabled, QPalette::ButtonText),
            calculate->palette().color(QPalette::Active, QPalette::ButtonText));
  main->grab().toImage().save(QString::fromStdString(test::GrabPath("main-window-greyed-buttons").string()), "PNG");
}

}  // namespace

namespace {

// Panel 6 of the status bar in the 相关 state shows its text and its picture side by side (the
// picture used to replace the text, and a picture that did not load left the panel blank).
TEST_F(MainWindowTest, TheQuantityLinkPanelShowsItsTextAndPicture) {
  gui::FormWindow* window = StartMainWindow();
  ASSERT_NE(window, nullptr);
  hyd::frmzhuct& main = *program->frmzhuct;
  QWidget* bar = window->WidgetOf(main.StatusBar1);
  ASSERT_NE(bar, nullptr);
  auto panelSaying = [&](const QString& text) -> QLabel* {
    for (QLabel* l : bar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
      if (l->isVisible() && l->text() == text) return l;
    return nullptr;
  };
  main.SetQuantityLinked(true);
  test::Pump(20);
  QLabel* linked = panelSaying("相关");
  ASSERT_NE(linked, nullptr);
  const QImage shot = test::SaveGrab(*linked, "status-panel-linked");
  // The same text without the picture looks otherwise.
  main.StatusBar1.Panels()("stazt6").SetPicture("");
  test::Pump(20);
  ASSERT_EQ(panelSaying("相关"), linked);
  EXPECT_NE(linked->grab().toImage(), shot);
  main.SetQuantityLinked(false);
  test::Pump(20);
  EXPECT_NE(panelSaying("不相关"), nullptr);
  EXPECT_EQ(panelSaying("相关"), nullptr);
}

}  // namespace

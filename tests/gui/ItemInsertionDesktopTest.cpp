// 项目添加 on the desktop host, opened with F6 through the real main window: it opens wholly on
// the screen with the keyboard (it used to slide off the right edge at the first tick, the keys
// going to the worksheet), Esc pressed in it hides it, and its frame has a close box only.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
#include "insertion/ItemPickerCommands.h"
#include "insertion/frmxmtj.h"

namespace {

class ItemInsertionDesktopTest : public test::ProgramGrabFixture {};

TEST_F(ItemInsertionDesktopTest, F6OpensItWhollyOnTheScreenWithTheKeysAndEscHidesIt) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(RunToMainWindow(program));
  gui::FormWindow* main = host.WindowOf(*program.frmzhuct);
  ASSERT_NE(main, nullptr);
  main->activateWindow();
  test::Pump(50);
  QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : main;
  QTest::keyClick(keys, Qt::Key_F6);
  hyd::frmxmtj& w = hyd::ItemInsertionWindow(program);
  gui::FormWindow* window = host.WindowOf(w);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(test::PumpUntil([&] { return window->isVisible(); }));
  test::Pump(600);  // several ticks of the docking timer, the mouse elsewhere
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(area.contains(window->frameGeometry())) << window->frameGeometry().x() << "," << window->frameGeometry().y()
                                                       << " " << window->frameGeometry().width() << "x"
                                                       << window->frameGeometry().height();
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  // A tool window of the program, kept above its own windows only.
  EXPECT_TRUE(flags & Qt::Tool);
  EXPECT_FALSE(flags & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(QApplication::activeWindow(), window);
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->window(), window);
  QTest::keyClick(focus, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(program.frmzhuct->menutjxmj.Checked());
}

}  // namespace

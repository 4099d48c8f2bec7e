// The calculator window: start-up and the kept placement, layout, commands, keys and clipboard.
#include <filesystem>

#include "CalcFixture.h"
#include "hydcalc/CalculatorWindowSettings.h"

namespace hydcalc {
namespace {

// Runs the calculator on the scripted host and checks what a user would see: cell texts, window
// sizes, prompts, clipboard and stored settings. Tests that need settings or a changed data folder
// prepare them before StartWindow, since start-up reads both. Answers to message boxes, menus and
// file dialogs are likewise queued before the action that raises them, because the action runs to
// its end within the one call.
class CalculatorWindowTest : public CalcFixture {
 protected:
  // Reads through a store of its own, sharing just the file path with the program, so it sees what
  // was written out. "none" marks a key that was never saved.
  std::string Stored(const char* key) {
    return sys::SettingsStore(SettingsFile()).GetSetting(kProgramTitle, "Settings", key, "none");
  }
};

TEST_F(CalculatorWindowTest, FirstRunOpensMaximisedWithTheDefaultPlacement) {
  StartWindow();
  EXPECT_EQ(window->Caption(), kProgramTitle);
  EXPECT_EQ(window->WindowState(), ui::kWindowMaximized);
  EXPECT_EQ(window->Left(), 1000);
  EXPECT_EQ(window->Top(), 1000);
  EXPECT_EQ(window->Width(), 6500);
  EXPECT_EQ(window->Height(), 6500);
  EXPECT_EQ(window->SSTab1.TabCaption(2), "文件3");
  EXPECT_EQ(window->sbStatusBar.Panels()(1).Text(), "状态");
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(CalculatorWindowTest, PlacementIsKeptAcrossRuns) {
  StartWindow();
  // A first run opens maximised, so the window is made normal before it is moved.
  window->SetWindowState(ui::kWindowNormal);
  window->Move(300, 450, 9000, 7200);
  window->UserClose();
  EXPECT_TRUE(host.ProgramEnded());
  EXPECT_EQ(Stored("MainLeft"), "300");
  EXPECT_EQ(Stored("MainHeight"), "7200");

  // The first program is still held by the fixture, and window still points into it; the second
  // run is therefore examined through w.
  auto again = Start();
  frmMain& w = *again->Main;
  EXPECT_EQ(w.Left(), 300);
  EXPECT_EQ(w.Top(), 450);
  EXPECT_EQ(w.Width(), 9000);
  EXPECT_EQ(w.Height(), 7200);
}

TEST_F(CalculatorWindowTest, ClosingMinimisedKeepsTheStoredPlacement) {
  // The values are left, top, width and height. The temporary store is gone at the end of this
  // statement, before the program opens the same file.
  SavePlacement(*std::make_unique<sys::SettingsStore>(SettingsFile()), kProgramTitle, {10, 20, 7000, 8000});
  StartWindow();
  window->SetWindowState(ui::kWindowMinimized);
  window->UserClose();
  EXPECT_EQ(Stored("MainLeft"), "10");
  EXPECT_EQ(Stored("MainWidth"), "7000");
}

// A damaged stored value takes its default and the start goes on: the sheets are set up and the
// resource list is loaded, and nothing is said. The other values keep what was stored.
TEST_F(CalculatorWindowTest, ABadStoredPlacementValueTakesItsDefault) {
  // The cases are plain text, an empty value, a number with a tail, which must not be read as 12,
  // and a number out of range.
  for (const char* bad : {"abc", "", "12px", "1e39"}) {  // 1e39 lies beyond a single
    SCOPED_TRACE(bad);
    {
      sys::SettingsStore store(SettingsFile());
      SavePlacement(store, kProgramTitle, {300, 450, 9000, 7200});
      // Overwrites just the top, 450, after a full valid placement was saved. Top then comes out
      // as the default 1000 while the other three keep their stored values.
      store.SaveSetting(kProgramTitle, "Settings", "MainTop", bad);
    }
    // The host outlives the loop's programs, so prompts from an earlier round would otherwise be
    // counted here.
    host.ClearPrompts();
    StartWindow();
    EXPECT_TRUE(host.Prompts().empty());
    EXPECT_EQ(window->Left(), 300);
    EXPECT_EQ(window->Top(), 1000);
    EXPECT_EQ(window->Width(), 9000);
    EXPECT_EQ(window->Height(), 7200);
    EXPECT_EQ(Cell(36, 1), "直接工程费小计");
    Type(1, 4, "20001");
    EXPECT_EQ(Cell(5, 0), "1");
    EXPECT_EQ(Cell(5, 1), "人工");  // the resource list is loaded
  }
}

TEST_F(CalculatorWindowTest, MissingResourceListStillSetsUpTheSheets) {
  // Must come before StartWindow, as the list is loaded during start-up. The entry below still
  // puts "1" in row 5, but the name beside it stays empty, so the names come from this file.
  std::filesystem::remove(ProgramFolder().File("sjwjb\\dhsjz\\dhmc.dpp"));
  host.AnswerMsgBox(kStartFailureText, ui::kAnswerOk);
  StartWindow();
  EXPECT_EQ(Cell(36, 1), "直接工程费小计");
  Type(1, 4, "20001");
  EXPECT_EQ(Cell(5, 0), "1");
  EXPECT_EQ(Cell(5, 1), "");
}

TEST_F(CalculatorWindowTest, ResizeFollowsTheWindowWithinLimits) {
  StartWindow();
  window->SetWindowState(ui::kWindowNormal);
  window->UserResize(9000, 8000);
  // The tab is 120 narrower and 1500 lower than the window: 9000 gives 8880 and 8000 gives 6500.
  // The sheet takes off a further 200 and 560, giving 8680 and 5940.
  EXPECT_EQ(window->SSTab1.Width(), 8880);
  EXPECT_EQ(window->SSTab1.Height(), 6500);
  EXPECT_EQ(Sheet(2).Width(), 8680);
  EXPECT_EQ(Sheet(2).Height(), 5940);
  // The same subtraction would give -20 and -100 here, so the layout keeps its previous size.
  window->UserResize(100, 1400);
  EXPECT_EQ(window->SSTab1.Width(), 8880);
  EXPECT_EQ(window->SSTab1.Height(), 6500);
}

TEST_F(CalculatorWindowTest, EnterMovesDownExceptOnTheLastRow) {
  StartWindow();
  Type(5, 4, "2");
  EXPECT_EQ(Sheet().Row(), 6);
  // Row 44 is the unit price row, the last one, so the selection has nowhere further to go.
  Type(44, 4, "x");
  EXPECT_EQ(Sheet().Row(), 44);
}

// A price is changed by clicking its cell again and typing: the typing replaces it ("0.16" and
// then 900.3 used to give "0.16900.3"), and a text that is no number is refused with a message.
TEST_F(CalculatorWindowTest, ARetypedPriceReplacesItsValueAndTextThatIsNoNumberIsRefused) {
  StartWindow();
  Type(5, 0, "20");
  Type(5, 3, "0.16");
  ASSERT_EQ(Cell(5, 3), "0.16");
  Type(5, 3, "900.3");  // the cell is current: the click opens its editor
  EXPECT_EQ(Cell(5, 3), "900.3");
  const std::size_t before = host.Prompts().size();
  host.AnswerMsgBox(ui::kAnswerOk);
  Type(5, 3, "abc");
  // Exactly one message is expected. It calls row 5 item 1, since the resource rows begin there,
  // and the refused entry leaves 900.3 in place.
  ASSERT_EQ(host.Prompts().size(), before + 1);
  EXPECT_EQ(host.Prompts().back().text, "第1项工料机的单价必须是数字，请重新输入。");
  EXPECT_EQ(Cell(5, 3), "900.3");
}

TEST_F(CalculatorWindowTest, ClipboardCommandsDoNotRecompute) {
  StartWindow();
  Type(5, 0, "20");
  Type(5, 3, "2");
  Type(5, 4, "3");
  ASSERT_EQ(Cell(36, 5), "6");
  // Enter after the last entry moved the selection down to row 6, so the price cell has to be
  // selected again before copying.
  ASSERT_TRUE(Sheet().UserClick(5, 3));
  window->mnuEditCopy.UserClick();
  EXPECT_EQ(host.Clipboard(), "2");
  host.SetClipboard("10");
  window->mnuEditPaste.UserClick();
  EXPECT_EQ(Cell(5, 3), "10");
  // The amount was 2 x 3 = 6. A recompute after pasting 10 would make it 30, so the unchanged 6
  // here and in row 36 shows that none ran.
  EXPECT_EQ(Cell(5, 5), "6");
  EXPECT_EQ(Cell(36, 5), "6");
  window->mnuEditCut.UserClick();
  EXPECT_EQ(Cell(5, 3), "");
  EXPECT_EQ(host.Clipboard(), "10");

  // Labels are copied but neither cut nor pasted over.
  ASSERT_TRUE(Sheet().UserClick(36, 1));
  window->mnuEditCut.UserClick();
  EXPECT_EQ(host.Clipboard(), "直接工程费小计");
  EXPECT_EQ(Cell(36, 1), "直接工程费小计");
  host.SetClipboard("x");
  window->mnuEditPaste.UserClick();
  EXPECT_EQ(Cell(36, 1), "直接工程费小计");
}

TEST_F(CalculatorWindowTest, RightClickPopsUpTheEditMenuOnTheCellUnderTheMouse) {
  StartWindow();
  Sheet().SetTextMatrix(7, 1, "乳化炸药");
  // The menu opens inside the right click, so the choice is set up first. The copied text shows
  // that the clicked cell had become current before the command ran.
  host.ChoosePopupItem("mnuEditCopy");
  ASSERT_TRUE(Sheet().UserClick(7, 1, grid::kRightButton));
  EXPECT_EQ(host.PopupMenus().back(), "mnuEdit");
  EXPECT_EQ(Sheet().Row(), 7);
  EXPECT_EQ(host.Clipboard(), "乳化炸药");
}

TEST_F(CalculatorWindowTest, ToolBarFormatsTheCurrentCell) {
  StartWindow();
  ASSERT_TRUE(Sheet().UserClick(6, 1));
  window->tbToolBar.UserClickButton(window->tbToolBar.Buttons()("粗体"));
  EXPECT_TRUE(Sheet().Cell(grid::CellFontBold, 6, 1));
  // The same button switches bold off again, so the state is read from the cell after both clicks.
  window->tbToolBar.UserClickButton(window->tbToolBar.Buttons()("粗体"));
  EXPECT_FALSE(Sheet().Cell(grid::CellFontBold, 6, 1));
  window->tbToolBar.UserClickButton(window->tbToolBar.Buttons()("右对齐"));
  EXPECT_EQ(Sheet().Cell(grid::CellAlignment, 6, 1), grid::kAlignRightCenter);
  host.AnswerMsgBox("添加 '新建' 按钮代码。", ui::kAnswerOk);
  window->tbToolBar.UserClickButton(window->tbToolBar.Buttons()("新建"));
}

TEST_F(CalculatorWindowTest, MenuCommands) {
  StartWindow();
  host.AnswerMsgBox("添加 'mnuFileSave_Click' 代码。", ui::kAnswerOk);
  window->mnuFileSave.UserClick();
  host.AnswerMsgBox("版本 1.0.0", ui::kAnswerOk);
  window->mnuHelpAbout.UserClick();
  host.AnswerMsgBox(kNoHelpText, ui::kAnswerOk);
  window->UserKey(ui::kKeyF1);
  EXPECT_EQ(host.Prompts().back().title, kProgramTitle);

  host.AnswerOpenFile("/tmp/anything.txt");
  window->mnuFileOpen.UserClick();
  EXPECT_EQ(host.FileDialogs().back().dialog.title, "打开");

  // The toolbar and the menu's check mark must change together.
  window->mnuViewToolbar.UserClick();
  EXPECT_FALSE(window->tbToolBar.Visible());
  EXPECT_FALSE(window->mnuViewToolbar.Checked());
  window->mnuViewToolbar.UserClick();
  EXPECT_TRUE(window->tbToolBar.Visible());

  // Kept for last, because it ends the program.
  window->mnuFileExit.UserClick();
  EXPECT_TRUE(host.ProgramEnded());
}

}  // namespace
}  // namespace hydcalc

// Keys to a grid on a window that previews them: menu shortcuts first, then the window's preview,
// then the grid; while the cell editor is open the key is the editor's alone, whichever way it was
// sent (to the grid, to the window, or to the grid as a plain control).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GridWindow.h"

namespace {

using gridtest::frmcalc;
using gridtest::GridWindow;
using gridtest::Lines;

TEST(GridEditorKeysOnForm, KeysInTheOpenEditorAreTheEditorsAlone) {
  struct Case {
    const char* name;
    std::function<void(frmcalc&)> press;
    Lines expected;
    bool editingAfter;
    std::string cellAfter;
    int rowAfter, colAfter;
  };
  const auto key = [](int code) { return [code](frmcalc& f) { f.VSFlexGrid1.UserKeyDown(code); }; };
  const Case cases[] = {
      {"Enter commits", key(ui::kKeyReturn), {"KeyDownEdit 1,1 13", "AfterEdit 1,1 12"}, false, "12", 1, 1},
      {"Esc closes without AfterEdit", key(ui::kKeyEscape), {"KeyDownEdit 1,1 27"}, false, "12", 1, 1},
      {"Tab commits and moves right", key(ui::kKeyTab),
       {"KeyDownEdit 1,1 9", "AfterEdit 1,1 12", "BeforeRowColChange 1,1>1,2", "AfterRowColChange 1,1>1,2"},
       false, "12", 1, 2},
      {"Down commits and moves down", key(ui::kKeyDown),
       {"KeyDownEdit 1,1 40", "AfterEdit 1,1 12", "BeforeRowColChange 1,1>2,1", "AfterRowColChange 1,1>2,1"},
       false, "12", 2, 1},
      {"Left moves the caret inside the text", key(ui::kKeyLeft), {"KeyDownEdit 1,1 37"}, true, "12", 1, 1},
      {"Backspace edits", key(ui::kKeyBack), {"KeyDownEdit 1,1 8", "ChangeEdit 1"}, true, "12", 1, 1},
      {"Space types", key(ui::kKeySpace), {"KeyDownEdit 1,1 32", "ChangeEdit 12 "}, true, "12", 1, 1},
      {"a digit types", [](frmcalc& f) { f.VSFlexGrid1.UserKeyPress(U'3'); },
       {"KeyDownEdit 1,1 51", "ChangeEdit 123"}, true, "12", 1, 1},
      {"input-method text comes with the process key", [](frmcalc& f) { f.VSFlexGrid1.UserTypeText("水"); },
       {"KeyDownEdit 1,1 229", "ChangeEdit 12水"}, true, "12", 1, 1},
      {"Enter sent to the window", [](frmcalc& f) { f.UserKey(ui::kKeyReturn); },
       {"KeyDownEdit 1,1 13", "AfterEdit 1,1 12"}, false, "12", 1, 1},
      {"text sent to the window", [](frmcalc& f) { f.UserType("水"); },
       {"KeyDownEdit 1,1 229", "ChangeEdit 12水"}, true, "12", 1, 1},
      {"Enter sent to the grid as a plain control",
       [](frmcalc& f) { static_cast<ui::Control&>(f.VSFlexGrid1).UserKey(ui::kKeyReturn); },
       {"KeyDownEdit 1,1 13", "AfterEdit 1,1 12"}, false, "12", 1, 1},
      {"Enter posted by the program", [](frmcalc& f) { f.App().PostKey(ui::kKeyReturn); },
       {"KeyDownEdit 1,1 13", "AfterEdit 1,1 12"}, false, "12", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridWindow w;
    w.Grid().UserKeyDown(ui::kKeyF2);  // the editor on (1, 1) holding "12"
    ASSERT_TRUE(w.Grid().IsEditing());
    w.Form().log.Take();
    c.press(w.Form());
    ASSERT_TRUE(w.prog.calc.IsLoaded());
    EXPECT_EQ(w.Form().log.Take(), c.expected);
    EXPECT_EQ(w.Grid().IsEditing(), c.editingAfter);
    EXPECT_EQ(w.Grid().TextMatrix(1, 1), c.cellAfter);
    EXPECT_EQ(w.Grid().Row(), c.rowAfter);
    EXPECT_EQ(w.Grid().Col(), c.colAfter);
  }
}

TEST(GridEditorKeysOnForm, KeyDownEditCanCancelOrChangeTheKey) {
  GridWindow w;
  grid::Grid& g = w.Grid();
  g.KeyDownEdit.Connect([&w](int r, int c, int& keyCode, int) {
    w.Form().log.Add("KeyDownEdit " + gridtest::GridEventLog::Cell(r, c) + " " + std::to_string(keyCode));
    if (keyCode == 'X') keyCode = 0;                             // refused
    else if (keyCode == ui::kKeyReturn) keyCode = ui::kKeyDown;  // Enter goes to the next row
  });
  g.UserKeyDown(ui::kKeyF2);
  w.Form().log.Take();
  g.UserKeyPress(U'x');
  g.UserKeyDown(ui::kKeyReturn);
  EXPECT_EQ(w.Form().log.Take(),
            (Lines{"KeyDownEdit 1,1 88", "KeyDownEdit 1,1 13", "AfterEdit 1,1 12",
                   "BeforeRowColChange 1,1>2,1", "AfterRowColChange 1,1>2,1"}));
  EXPECT_TRUE(w.prog.calc.IsLoaded());  // Enter's character reached neither the window nor the grid
}

// Up to the key that opens the editor everything is the grid's, previewed by the window; from the
// editor's opening on, the key's release is the editor's too.
TEST(GridEditorKeysOnForm, TheKeyThatOpensTheEditorIsPreviewedUpToItsKeyPress) {
  GridWindow w;
  w.Grid().UserKeyDown(ui::kKeyDown);
  EXPECT_EQ(w.Form().log.Take(),
            (Lines{"form KeyDown 40", "KeyDown 40", "BeforeRowColChange 1,1>2,1",
                   "AfterRowColChange 1,1>2,1", "form KeyUp 40", "KeyUp 40"}));
  w.Grid().UserKeyPress(U'5');
  EXPECT_EQ(w.Form().log.Take(),
            (Lines{"form KeyDown 53", "KeyDown 53", "form KeyPress 53", "KeyPress 53",
                   "BeforeEdit 2,1", "StartEdit 2,1", "ChangeEdit 5"}));
  w.Grid().UserKeyDown(ui::kKeyF2 + 1);  // F3: a key with nothing to do in the editor
  EXPECT_EQ(w.Form().log.Take(), (Lines{"KeyDownEdit 2,1 114"}));
}

// The dialog binds Enter to 确定 and Esc to closing in its preview: in a cell editor the first
// Enter commits the cell, and only the next one reaches the window, whose 确定 reads the cell.
TEST(GridEditorKeysOnForm, EnterCommitsTheCellBeforeAWindowThatPreviewsEnterSeesIt) {
  GridWindow w;
  frmcalc& f = w.Form();
  f.VSFlexGrid1.UserTypeText("7");
  f.VSFlexGrid1.UserCommit();
  ASSERT_TRUE(w.prog.calc.IsLoaded());
  EXPECT_FALSE(f.VSFlexGrid1.UserCommit());  // the window has gone
  EXPECT_EQ(w.prog.destroyed, 1);
  EXPECT_EQ(w.prog.okRead, "7");
  EXPECT_EQ(w.prog.lastLog,
            (Lines{"form KeyDown 55", "KeyDown 55", "form KeyPress 55", "KeyPress 55",
                   "BeforeEdit 1,1", "StartEdit 1,1", "ChangeEdit 7",  // the editor has the release
                   "KeyDownEdit 1,1 13", "AfterEdit 1,1 7",
                   "form KeyDown 13", "KeyDown 13", "form KeyPress 13", "确定"}));
}

TEST(GridEditorKeysOnForm, EscClosesTheEditorFirstAndTheWindowAfter) {
  GridWindow w;
  grid::Grid& g = w.Grid();
  g.UserTypeText("7");
  w.Form().log.Take();
  EXPECT_TRUE(g.UserEscape());
  EXPECT_EQ(w.Form().log.Take(), (Lines{"KeyDownEdit 1,1 27"}));
  EXPECT_EQ(g.TextMatrix(1, 1), "12");
  EXPECT_FALSE(g.UserEscape());
  EXPECT_EQ(w.prog.destroyed, 1);
  EXPECT_EQ(w.prog.lastLog, (Lines{"form KeyDown 27", "KeyDown 27", "form KeyPress 27"}));
}

TEST(GridEditorKeysOnForm, MenuShortcutsComeFirstAndLeaveTheEditorOpen) {
  GridWindow w;
  grid::Grid& g = w.Grid();
  g.UserKeyDown(ui::kKeyF5);
  EXPECT_EQ(w.Form().log.Take(), (Lines{"mnuCalc Click"}));
  g.UserTypeText("7");
  w.Form().log.Take();
  g.UserKeyDown(ui::kKeyF5);
  EXPECT_EQ(w.Form().log.Take(), (Lines{"mnuCalc Click"}));
  EXPECT_TRUE(g.IsEditing());
  EXPECT_EQ(g.EditText(), "7");
}

// A handler that takes the focus away in the middle of a key (the worksheet's formula box, shown
// when "=" is typed first in the editor): the edit is committed as the focus leaves, and the key
// comes up on the control that now has the focus.
TEST(GridEditorKeysOnForm, AKeyWhoseHandlerMovesTheFocusComesUpWhereTheFocusWent) {
  GridWindow w;
  frmcalc& f = w.Form();
  f.VSFlexGrid1.ChangeEdit.Connect([&f] {
    f.log.Add("ChangeEdit " + f.VSFlexGrid1.EditText());
    if (f.VSFlexGrid1.EditText().rfind("=", 0) == 0) f.Text1.SetFocus();
  });
  f.VSFlexGrid1.UserKeyPress(U'=');
  EXPECT_EQ(f.log.Take(),
            (Lines{"form KeyDown 187", "KeyDown 187", "form KeyPress 61", "KeyPress 61",
                   "BeforeEdit 1,1", "StartEdit 1,1", "ChangeEdit =", "AfterEdit 1,1 =", "LostFocus",
                   "Text1 GotFocus", "form KeyUp 187", "Text1 KeyUp 187"}));
  EXPECT_EQ(f.ActiveControl(), &f.Text1);
  EXPECT_FALSE(f.VSFlexGrid1.IsEditing());
}

// The cell editor's own keys: the clipboard, undo and select-all work in the editor, and the
// window's menu items on the same keys (the worksheet's row paste, 删除) do not run meanwhile.
TEST(GridEditorKeysOnForm, TheEditorsClipboardKeysAreItsOwn) {
  struct Case {
    const char* name;
    Lines keys;  // after F2 on (1, 1) holding "12": "A" Ctrl+A, "C" Ctrl+C, ...
    std::string editText;
    std::string clipboard;
  };
  const Case cases[] = {
      {"Ctrl+V pastes at the caret", {"V"}, "12粘贴", "粘贴\r\n第二行"},
      {"Shift+Ins pastes", {"Ins"}, "12粘贴", "粘贴\r\n第二行"},
      {"Ctrl+A then Ctrl+V replaces the text", {"A", "V"}, "粘贴", "粘贴\r\n第二行"},
      {"Ctrl+A then Ctrl+C copies it", {"A", "C"}, "12", "12"},
      {"Ctrl+C without a selection copies nothing", {"C"}, "12", "粘贴\r\n第二行"},
      {"Ctrl+A then Ctrl+X cuts it", {"A", "X"}, "", "12"},
      {"Ctrl+A then Shift+Del cuts it, no 删除", {"A", "Del"}, "", "12"},
      {"Ctrl+Z takes back the paste", {"V", "Z"}, "12", "粘贴\r\n第二行"},
      {"Ctrl+Z twice redoes it", {"V", "Z", "Z"}, "12粘贴", "粘贴\r\n第二行"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridWindow w;
    grid::Grid& g = w.Grid();
    w.host.SetClipboard("粘贴\r\n第二行");
    g.UserKeyDown(ui::kKeyF2);
    w.Form().log.Take();
    for (const std::string& k : c.keys) {
      if (k == "Ins") g.UserKeyDown(ui::kKeyInsert, ui::kShiftMask);
      else if (k == "Del") g.UserKeyDown(ui::kKeyDelete, ui::kShiftMask);
      else g.UserKeyDown(k[0], ui::kCtrlMask);
    }
    EXPECT_TRUE(g.IsEditing());
    EXPECT_EQ(g.EditText(), c.editText);
    EXPECT_EQ(w.host.Clipboard(), c.clipboard);
    for (const std::string& line : w.Form().log.Take()) EXPECT_EQ(line.find("mnu"), std::string::npos) << line;
    g.UserCommit();
    EXPECT_EQ(g.TextMatrix(1, 1), c.editText);
  }
}

// Without an open editor the window's shortcut comes first (the worksheet pastes rows); where no
// menu item takes Ctrl+V, it pastes into the cell as if the text were typed.
TEST(GridEditorKeysOnForm, CtrlVOnACellIsTheMenusOrOpensTheEditorWithTheText) {
  GridWindow w;
  grid::Grid& g = w.Grid();
  w.host.SetClipboard("某水库工程");
  g.UserKeyDown('V', ui::kCtrlMask);
  EXPECT_EQ(w.Form().log.Take(), (Lines{"mnuPaste Click"}));
  EXPECT_FALSE(g.IsEditing());

  w.Form().mnuPaste.SetEnabled(false);
  g.UserKeyDown('V', ui::kCtrlMask);
  EXPECT_EQ(w.Form().log.Take(), (Lines{"form KeyDown 86", "KeyDown 86", "BeforeEdit 1,1", "StartEdit 1,1",
                                         "ChangeEdit 某水库工程"}));
  EXPECT_TRUE(g.IsEditing());
  g.UserCommit();
  EXPECT_EQ(g.TextMatrix(1, 1), "某水库工程");

  g.SetComboList("甲|乙");  // a pick list takes no pasted text
  g.UserKeyDown('V', ui::kCtrlMask);
  EXPECT_FALSE(g.IsEditing());
  EXPECT_EQ(g.TextMatrix(1, 1), "某水库工程");
}

// A chosen entry stays in the open editor as typed text does: Enter then commits the cell, and
// only the next Enter is the window's 确定.
TEST(GridEditorKeysOnForm, EnterAfterAPickCommitsTheCellAndTheWindowStays) {
  GridWindow w;
  grid::Grid& g = w.Grid();
  g.SetComboList("|1728, 柴油发电机|1729, 柴油发电机");
  EXPECT_TRUE(g.ShowsDropDownButton());
  g.UserDropDown();
  g.UserPickCombo(1);
  EXPECT_TRUE(g.IsEditing());
  EXPECT_FALSE(g.ShowsDropDownButton());  // the open editor has its own
  EXPECT_EQ(w.Form().log.Take(), (Lines{"BeforeEdit 1,1", "StartEdit 1,1", "ChangeEdit 1729, 柴油发电机"}));
  g.UserCommit();
  EXPECT_TRUE(w.prog.calc.IsLoaded());
  EXPECT_EQ(w.Form().log.Take(), (Lines{"KeyDownEdit 1,1 13", "AfterEdit 1,1 1729, 柴油发电机"}));
  g.UserCommit();
  EXPECT_FALSE(w.prog.calc.IsLoaded());
  EXPECT_EQ(w.prog.okRead, "1729, 柴油发电机");
}

TEST(GridEditorKeysOnForm, TheDropDownButtonShowsOnACurrentCellWithAListOfAnEditableGrid) {
  GridWindow w;
  grid::Grid& g = w.Grid();
  EXPECT_FALSE(g.ShowsDropDownButton());  // no list
  g.SetComboList(1, 2, "一类工程|二类工程");
  EXPECT_FALSE(g.ShowsDropDownButton());  // the list is another cell's
  g.SetCol(2);
  EXPECT_TRUE(g.ShowsDropDownButton());
  g.SetComboList(1, 2, "...");
  EXPECT_FALSE(g.ShowsDropDownButton());  // an ellipsis is a button of its own kind
  g.SetComboList(1, 2, "一类工程");
  g.SetEditable(grid::kEditNone);
  EXPECT_FALSE(g.ShowsDropDownButton());  // nothing may be chosen in a read-only grid
  g.SetRow(0);
  g.SetEditable(grid::kEditKeyboard);
  EXPECT_FALSE(g.ShowsDropDownButton());  // a fixed cell
}

}  // namespace

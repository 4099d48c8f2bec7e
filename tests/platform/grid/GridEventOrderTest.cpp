// The order of the grid's events for a person's clicks, keys and edits, and for code.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "GridEventLog.h"
#include "platform/grid/Grid.h"
#include "platform/vb/Error.h"

namespace {

using gridtest::GridEventLog;
using Lines = std::vector<std::string>;

class GridEventOrder : public ::testing::Test {
 protected:
  GridEventOrder() {
    g.SetRows(6);
    g.SetCols(4);
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 4; ++c) g.SetTextMatrix(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
    g.SetEditable(grid::kEditKeyboardMouse);
  }
  grid::Grid g{"VSFlexGrid1"};
  GridEventLog log{g};
};

TEST_F(GridEventOrder, KeyboardEditStartsChangesCommitsThenMoves) {
  ASSERT_EQ(g.Row(), 1);
  ASSERT_EQ(g.Col(), 1);
  g.UserTypeText("ab");
  EXPECT_TRUE(g.IsEditing());
  EXPECT_EQ(g.TextMatrix(1, 1), "r1c1");  // not written before the commit
  g.UserKeyDown(ui::kKeyDown);
  EXPECT_EQ(log.Take(), (Lines{"KeyDown 65", "KeyPress 97", "BeforeEdit 1,1", "StartEdit 1,1",
                               "ChangeEdit a", "KeyDownEdit 1,1 66", "ChangeEdit ab",
                               "KeyDownEdit 1,1 40", "AfterEdit 1,1 ab",
                               "BeforeRowColChange 1,1>2,1", "AfterRowColChange 1,1>2,1"}));
  EXPECT_FALSE(g.IsEditing());
  EXPECT_EQ(g.TextMatrix(1, 1), "ab");
  EXPECT_EQ(g.Row(), 2);
}

TEST_F(GridEventOrder, EnterCommitsWithoutMovingAndAfterEditSeesTheClosedEditor) {
  bool editingInAfterEdit = true;
  g.AfterEdit.Connect([&](int r, int c) {
    log.Add("AfterEdit " + g.TextMatrix(r, c));
    editingInAfterEdit = g.IsEditing();
  });
  g.UserTypeText("7");
  g.UserCommit();
  EXPECT_EQ(log.Take(), (Lines{"KeyDown 55", "KeyPress 55", "BeforeEdit 1,1", "StartEdit 1,1",
                               "ChangeEdit 7", "KeyDownEdit 1,1 13", "AfterEdit 7"}));
  EXPECT_FALSE(editingInAfterEdit);
  EXPECT_EQ(g.Row(), 1);
}

TEST_F(GridEventOrder, KeysThatOpenTheEditorKeepTheText) {
  g.UserKeyDown(ui::kKeyF2);
  EXPECT_EQ(log.Take(), (Lines{"KeyDown 113", "BeforeEdit 1,1", "StartEdit 1,1"}));
  EXPECT_EQ(g.EditText(), "r1c1");
  g.UserCommit();  // unchanged text: AfterEdit all the same
  EXPECT_EQ(log.Take(), (Lines{"KeyDownEdit 1,1 13", "AfterEdit 1,1 r1c1"}));

  g.UserKeyDown(ui::kKeyReturn);
  EXPECT_EQ(log.Take(), (Lines{"KeyDown 13", "KeyPress 13", "BeforeEdit 1,1", "StartEdit 1,1"}));
  g.UserEscape();
  g.UserKeyDown(ui::kKeySpace);
  EXPECT_EQ(log.Take(), (Lines{"KeyDownEdit 1,1 27", "KeyDown 32", "KeyPress 32",
                               "BeforeEdit 1,1", "StartEdit 1,1"}));
  EXPECT_EQ(g.EditText(), "r1c1");
}

TEST_F(GridEventOrder, EscapeClosesWithoutAfterEdit) {
  g.UserTypeText("zz");
  log.Take();
  g.UserEscape();
  EXPECT_EQ(log.Take(), (Lines{"KeyDownEdit 1,1 27"}));
  EXPECT_FALSE(g.IsEditing());
  EXPECT_EQ(g.TextMatrix(1, 1), "r1c1");
}

TEST_F(GridEventOrder, EditorKeysEditAtTheCaret) {
  g.UserKeyDown(ui::kKeyF2);  // "r1c1", caret at the end
  g.UserKeyDown(ui::kKeyBack);
  g.UserKeyDown(ui::kKeyHome);
  g.UserTypeText("水");
  g.UserKeyDown(ui::kKeyDelete);
  log.Take();
  EXPECT_EQ(g.EditText(), "水1c");
  g.UserKeyDown(ui::kKeyLeft);   // caret moves inside the text: no commit
  EXPECT_TRUE(g.IsEditing());
  g.UserKeyDown(ui::kKeyLeft);   // at the start: commits and moves left
  EXPECT_EQ(log.Take(), (Lines{"KeyDownEdit 1,1 37", "KeyDownEdit 1,1 37", "AfterEdit 1,1 水1c"}));
  EXPECT_EQ(g.Col(), 1);  // column 0 is fixed: nowhere to go
}

TEST_F(GridEventOrder, KeyPressCanSwallowOrReplaceTheKey) {
  g.KeyPress.Connect([&](int& keyAscii) {
    log.Add("KeyPress " + GridEventLog::N(keyAscii));
    if (keyAscii == 'x') keyAscii = 0;
    if (keyAscii == '=') keyAscii = '5';
  });
  g.UserKeyPress(U'x');
  EXPECT_EQ(log.Take(), (Lines{"KeyDown 88", "KeyPress 120"}));
  EXPECT_FALSE(g.IsEditing());
  g.UserKeyPress(U'=');
  EXPECT_EQ(log.Take(), (Lines{"KeyDown 187", "KeyPress 61", "BeforeEdit 1,1", "StartEdit 1,1",
                               "ChangeEdit 5"}));
}

TEST_F(GridEventOrder, ArrowsMoveAndSkipHiddenRowsAndColumns) {
  g.SetRowHeight(2, 0);
  g.SetColWidth(2, 0);
  g.UserKeyDown(ui::kKeyDown);
  g.UserKeyDown(ui::kKeyRight);
  g.UserKeyDown(ui::kKeyUp);
  EXPECT_EQ(log.Take(), (Lines{"KeyDown 40", "BeforeRowColChange 1,1>3,1", "AfterRowColChange 1,1>3,1",
                               "KeyDown 39", "BeforeRowColChange 3,1>3,3", "AfterRowColChange 3,1>3,3",
                               "KeyDown 38", "BeforeRowColChange 3,3>1,3", "AfterRowColChange 3,3>1,3"}));
  g.KeyDown.Connect([&](int& k, int) { k = 0; });  // the handler takes the key away
  g.UserKeyDown(ui::kKeyDown);
  EXPECT_EQ(g.Row(), 1);
}

TEST_F(GridEventOrder, ClickMovesBeforeMouseUpAndClick) {
  int rowInClick = -1;
  g.Click.Connect([&] {
    log.Add("Click");
    rowInClick = g.Row();
  });
  g.UserClick(3, 2);
  EXPECT_EQ(log.Take(), (Lines{"MouseDown 1", "BeforeRowColChange 1,1>3,2",
                               "AfterRowColChange 1,1>3,2", "MouseUp 1", "Click"}));
  EXPECT_EQ(rowInClick, 3);
  EXPECT_EQ(g.MouseRow(), 3);
  EXPECT_EQ(g.MouseCol(), 2);
  EXPECT_FALSE(g.IsEditing());  // the cell was not current before the click
}

TEST_F(GridEventOrder, ClickOnTheCurrentCellOpensTheEditorOnlyWithMouseEditing) {
  g.UserClick(1, 1);
  EXPECT_EQ(log.Take(), (Lines{"MouseDown 1", "MouseUp 1", "Click", "BeforeEdit 1,1", "StartEdit 1,1"}));
  g.UserEscape();
  g.SetEditable(grid::kEditKeyboard);
  log.Take();
  g.UserClick(1, 1);
  EXPECT_EQ(log.Take(), (Lines{"MouseDown 1", "MouseUp 1", "Click"}));
}

// A value is retyped by clicking its cell again and typing: the editor a click opens holds the
// text selected, so the typing replaces it ("1.2" then "1.3" used to give "1.21.3").
TEST_F(GridEventOrder, TypingIntoTheEditorAClickOpenedReplacesTheValue) {
  struct Case {
    const char* name;
    std::function<void(grid::Grid&)> keys;
    std::string cell;
  };
  const Case cases[] = {
      {"typing replaces", [](grid::Grid& e) { e.UserTypeText("1.3"); }, "1.3"},
      {"Backspace empties", [](grid::Grid& e) { e.UserKeyDown(ui::kKeyBack); }, ""},
      {"Delete empties", [](grid::Grid& e) { e.UserKeyDown(ui::kKeyDelete); }, ""},
      {"Home ends the selection before the text",
       [](grid::Grid& e) { e.UserKeyDown(ui::kKeyHome); e.UserTypeText("9"); }, "91.2"},
      {"End ends it after the text", [](grid::Grid& e) { e.UserKeyDown(ui::kKeyEnd); e.UserTypeText("9"); }, "1.29"},
      {"Left stays in the editor", [](grid::Grid& e) { e.UserKeyDown(ui::kKeyLeft); e.UserTypeText("9"); }, "91.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.SetTextMatrix(1, 1, "1.2");
    g.UserClick(1, 1);
    ASSERT_TRUE(g.IsEditing());
    EXPECT_TRUE(g.EditTextSelected());
    c.keys(g);
    g.UserKeyDown(ui::kKeyReturn);
    EXPECT_EQ(g.TextMatrix(1, 1), c.cell);
  }
  g.SetTextMatrix(1, 1, "1.2");
  g.UserKeyDown(ui::kKeyF2);  // F2 edits the value: the caret after it
  EXPECT_FALSE(g.EditTextSelected());
  g.UserTypeText("5");
  g.UserKeyDown(ui::kKeyReturn);
  EXPECT_EQ(g.TextMatrix(1, 1), "1.25");
}

TEST_F(GridEventOrder, DoubleClickIsTheClickThenDblClickThenMouseUpThenTheEditor) {
  g.UserDoubleClick(4, 3);
  EXPECT_EQ(log.Take(), (Lines{"MouseDown 1", "BeforeRowColChange 1,1>4,3",
                               "AfterRowColChange 1,1>4,3", "MouseUp 1", "Click", "DblClick",
                               "MouseUp 1", "BeforeEdit 4,3", "StartEdit 4,3"}));
  EXPECT_TRUE(g.IsEditing());
}

TEST_F(GridEventOrder, ClickElsewhereCommitsTheEditFirst) {
  g.UserTypeText("q");
  log.Take();
  g.UserClick(3, 2);
  EXPECT_EQ(log.Take(), (Lines{"AfterEdit 1,1 q", "MouseDown 1", "BeforeRowColChange 1,1>3,2",
                               "AfterRowColChange 1,1>3,2", "MouseUp 1", "Click"}));
}

TEST_F(GridEventOrder, RightClickMovesNothingAndFiresNoClick) {
  g.UserClick(4, 2, grid::kRightButton);
  EXPECT_EQ(log.Take(), (Lines{"MouseDown 2", "MouseUp 2"}));
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.MouseRow(), 4);
  EXPECT_EQ(g.MouseCol(), 2);
  g.UserClick(0, 2);  // a fixed cell: Click, but the current cell stays
  EXPECT_EQ(log.Take(), (Lines{"MouseDown 1", "MouseUp 1", "Click"}));
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.MouseRow(), 0);
}

TEST_F(GridEventOrder, CodeSettingRowOrColFiresOnlyTheRowColEvents) {
  g.SetRow(3);
  EXPECT_EQ(log.Take(), (Lines{"BeforeRowColChange 1,1>3,1", "AfterRowColChange 1,1>3,1"}));
  g.SetRow(3);
  g.Select(3, 1);
  EXPECT_TRUE(log.Take().empty());
  g.SetRow(2);
  g.SetCol(2);
  EXPECT_EQ(log.Take(), (Lines{"BeforeRowColChange 3,1>2,1", "AfterRowColChange 3,1>2,1",
                               "BeforeRowColChange 2,1>2,2", "AfterRowColChange 2,1>2,2"}));
  g.Select(4, 3, 5, 1);
  EXPECT_EQ(log.Take(), (Lines{"BeforeRowColChange 2,2>4,3", "AfterRowColChange 2,2>4,3"}));
  int r1, c1, r2, c2;
  g.GetSelection(r1, c1, r2, c2);
  EXPECT_EQ((std::vector<int>{r1, c1, r2, c2}), (std::vector<int>{4, 1, 5, 3}));
}

TEST_F(GridEventOrder, CodeSettingRowWhileEditingCommitsFirst) {
  // The pattern of an editor-key handler that sends Enter to the next row.
  g.KeyDownEdit.Connect([&](int r, int c, int& k, int) {
    log.Add("KeyDownEdit " + GridEventLog::N(k));
    if (k == ui::kKeyReturn) g.SetRow(r + 1);
  });
  g.UserTypeText("5");
  log.Take();
  g.UserCommit();
  EXPECT_EQ(log.Take(), (Lines{"KeyDownEdit 13", "AfterEdit 1,1 5", "BeforeRowColChange 1,1>2,1",
                               "AfterRowColChange 1,1>2,1"}));
  EXPECT_FALSE(g.IsEditing());
}

TEST_F(GridEventOrder, ProgrammaticChangesFireNothingAndClampTheCurrentCell) {
  g.Select(5, 3);
  log.Take();
  g.SetTextMatrix(2, 2, "x");
  g.SetCell(grid::CellBackColor, 1, 1, 5, 3, 0xF8F3E0);
  g.SetCell(grid::CellChecked, 2, 2, true);
  g.AddItem("a\tb", 2);
  g.RemoveItem(2);
  g.Sort(grid::kSortGenericAscending, 1, 5, 1, 1);
  g.SetComboList("a|b");
  g.SetEditable(grid::kEditKeyboard);
  g.SetTopRow(3);
  g.Clear();
  g.SetRows(3);
  g.SetCols(2);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(g.Row(), 2);
  EXPECT_EQ(g.Col(), 1);
}

TEST_F(GridEventOrder, CancelInBeforeRowColChangeKeepsTheCell) {
  g.BeforeRowColChange.Connect([&](int, int, int r, int c, bool& cancel) {
    log.Add("BeforeRowColChange");
    cancel = r == 3;
  });
  g.UserClick(3, 2);
  EXPECT_EQ(log.Take(), (Lines{"MouseDown 1", "BeforeRowColChange", "MouseUp 1", "Click"}));
  EXPECT_EQ(g.Row(), 1);
  g.SetRow(3);
  EXPECT_EQ(g.Row(), 1);
  g.SetRow(4);
  EXPECT_EQ(g.Row(), 4);
}

TEST_F(GridEventOrder, CancelInBeforeEditOrStartEditOpensNoEditor) {
  g.BeforeEdit.Connect([&](int, int c, bool& cancel) {
    log.Add("BeforeEdit");
    cancel = c == 1;
  });
  g.StartEdit.Connect([&](int, int c, bool& cancel) {
    log.Add("StartEdit");
    cancel = c == 2;
  });
  g.UserKeyPress(U'9');
  EXPECT_EQ(log.Take(), (Lines{"KeyDown 57", "KeyPress 57", "BeforeEdit"}));
  g.SetCol(2);
  log.Take();
  g.UserKeyPress(U'9');
  EXPECT_EQ(log.Take(), (Lines{"KeyDown 57", "KeyPress 57", "BeforeEdit", "StartEdit"}));
  EXPECT_FALSE(g.IsEditing());
  EXPECT_EQ(g.TextMatrix(1, 2), "r1c2");
}

TEST_F(GridEventOrder, CheckBoxTogglesBeforeClickWithoutEditEvents) {
  g.SetCell(grid::CellChecked, 2, 2, grid::kUnchecked);
  int stateInClick = -1;
  g.Click.Connect([&] {
    log.Add("Click");
    stateInClick = g.Cell(grid::CellChecked, 2, 2);
  });
  g.UserClick(2, 2);
  EXPECT_EQ(stateInClick, grid::kChecked);
  g.UserClick(2, 2);  // now current: toggles back, still no editor
  EXPECT_EQ(stateInClick, grid::kUnchecked);
  EXPECT_EQ(log.Take(), (Lines{"MouseDown 1", "BeforeRowColChange 1,1>2,2", "AfterRowColChange 1,1>2,2",
                               "MouseUp 1", "Click", "MouseDown 1", "MouseUp 1", "Click"}));
  g.UserKeyDown(ui::kKeySpace);
  EXPECT_EQ(g.Cell(grid::CellChecked, 2, 2), grid::kChecked);
  EXPECT_FALSE(g.IsEditing());

  g.SetEditable(grid::kEditNone);  // a read-only grid never flips
  g.UserClick(2, 2);
  EXPECT_EQ(g.Cell(grid::CellChecked, 2, 2), grid::kChecked);
}

// A pick is typing of the entry: the editor stays open until Enter (or a move) commits it.
TEST_F(GridEventOrder, ComboPickChangesTheTextAndEnterCommits) {
  g.SetComboList("甲|-|乙|丙");
  g.UserPickCombo(2);
  EXPECT_EQ(log.Take(), (Lines{"BeforeEdit 1,1", "StartEdit 1,1", "ChangeEdit 乙"}));
  EXPECT_TRUE(g.IsEditing());
  g.UserCommit();
  EXPECT_EQ(log.Take(), (Lines{"KeyDownEdit 1,1 13", "AfterEdit 1,1 乙"}));
  g.UserPickCombo(1);  // the separator cannot be picked
  EXPECT_TRUE(log.Take().empty());
  EXPECT_THROW(g.UserPickCombo(4), vb::Error);

  g.SetComboList(2, 1, "x|y");  // a cell's own list wins over the grid's
  g.SetRow(2);
  g.UserKeyDown(ui::kKeyF2);
  log.Take();
  g.UserTypeText("y");  // a pick list takes a key as the entry starting with it
  EXPECT_EQ(log.Take(), (Lines{"KeyDownEdit 2,1 89", "ChangeEdit y"}));
  g.UserTypeText("q");
  EXPECT_EQ(g.EditText(), "y");
  g.UserPickCombo(0);
  g.UserCommit();
  EXPECT_EQ(g.TextMatrix(2, 1), "x");
}

TEST_F(GridEventOrder, EllipsisButtonRaisesCellButtonClick) {
  g.SetComboList("...");
  g.UserClickCellButton();
  EXPECT_EQ(log.Take(), (Lines{"CellButtonClick 1,1"}));
  g.SetComboList("");
  g.UserClickCellButton();
  EXPECT_TRUE(log.Take().empty());
}

TEST_F(GridEventOrder, DraggedRowMovesUnlessTheHandlerSendsItBack) {
  g.SetExplorerBar(grid::kExplorerBarMoveRows);
  g.UserDragRow(4, 2);
  EXPECT_EQ(log.Take(), (Lines{"MouseDown 1", "BeforeMoveRow 4>2", "MouseUp 1"}));
  EXPECT_EQ(g.TextMatrix(2, 0), "r4c0");
  EXPECT_EQ(g.TextMatrix(3, 0), "r2c0");

  g.BeforeMoveRow.Connect([&](int row, int& position) { position = row; });
  g.UserDragRow(5, 1);
  EXPECT_EQ(g.TextMatrix(5, 0), "r5c0");
}

// ---- A handler that destroys the grid's form ---------------------------------------------------

struct DestroyCase {
  const char* name;
  void (*arm)(grid::Grid&, std::unique_ptr<grid::Grid>&);
  bool (*gesture)(grid::Grid&);
};

void Destroy(std::unique_ptr<grid::Grid>& holder) { holder.reset(); }

const DestroyCase kDestroyCases[] = {
    {"MouseDown",
     [](grid::Grid& g, std::unique_ptr<grid::Grid>& h) {
       g.MouseDown.Connect([&h](int, int, float, float) { Destroy(h); });
     },
     [](grid::Grid& e) { return e.UserClick(3, 2); }},
    {"BeforeRowColChange",
     [](grid::Grid& g, std::unique_ptr<grid::Grid>& h) {
       g.BeforeRowColChange.Connect([&h](int, int, int, int, bool&) { Destroy(h); });
     },
     [](grid::Grid& e) { return e.UserClick(3, 2); }},
    {"Click",
     [](grid::Grid& g, std::unique_ptr<grid::Grid>& h) { g.Click.Connect([&h] { Destroy(h); }); },
     [](grid::Grid& e) { return e.UserDoubleClick(1, 1); }},
    {"AfterEdit",
     [](grid::Grid& g, std::unique_ptr<grid::Grid>& h) {
       g.AfterEdit.Connect([&h](int, int) { Destroy(h); });
     },
     [](grid::Grid& e) { return e.UserTypeText("1") && e.UserKeyDown(ui::kKeyDown); }},
    {"KeyDownEdit",
     [](grid::Grid& g, std::unique_ptr<grid::Grid>& h) {
       g.KeyDownEdit.Connect([&h](int, int, int&, int) { Destroy(h); });
     },
     [](grid::Grid& e) { return e.UserTypeText("12"); }},
    {"ChangeEdit",
     [](grid::Grid& g, std::unique_ptr<grid::Grid>& h) { g.ChangeEdit.Connect([&h] { Destroy(h); }); },
     [](grid::Grid& e) { return e.UserPickCombo(0); }},
    {"BeforeMoveRow",
     [](grid::Grid& g, std::unique_ptr<grid::Grid>& h) {
       g.BeforeMoveRow.Connect([&h](int, int&) { Destroy(h); });
     },
     [](grid::Grid& e) { return e.UserDragRow(3, 1); }},
};

TEST(GridDestruction, AHandlerMayDeleteTheGridInsideAnyGesture) {
  for (const DestroyCase& tc : kDestroyCases) {
    SCOPED_TRACE(tc.name);
    auto holder = std::make_unique<grid::Grid>();
    grid::Grid& g = *holder;
    g.SetEditable(grid::kEditKeyboardMouse);
    g.SetComboList("a|b");
    g.SetExplorerBar(grid::kExplorerBarMoveRows);
    tc.arm(g, holder);
    EXPECT_FALSE(tc.gesture(g));
    EXPECT_EQ(holder, nullptr);
  }
}

TEST(GridDestruction, MarkedForDestructionEndsTheGestureAndWaitsForTheOutermostEvent) {
  grid::Grid g;
  GridEventLog log{g};
  bool inEventSeen = false;
  g.MouseDown.Connect([&](int, int, float, float) {
    log.Add("MouseDown");
    inEventSeen = g.InEvent();
    g.MarkForDestruction();  // what a form does when a handler unloads it
  });
  EXPECT_FALSE(g.UserClick(3, 2));
  EXPECT_EQ(log.Take(), (Lines{"MouseDown"}));
  EXPECT_TRUE(inEventSeen);
  EXPECT_FALSE(g.InEvent());  // now the form may delete it
  EXPECT_FALSE(g.UserKeyDown(ui::kKeyDown));
  EXPECT_TRUE(log.Take().empty());
}

TEST(GridDestruction, AnExceptionFromAHandlerLeavesTheDepthBalanced) {
  grid::Grid g;
  g.Click.Connect([] { throw vb::Error(13); });
  EXPECT_THROW(g.UserClick(2, 2), vb::Error);
  EXPECT_FALSE(g.InEvent());
  EXPECT_EQ(g.Row(), 2);
}

}  // namespace

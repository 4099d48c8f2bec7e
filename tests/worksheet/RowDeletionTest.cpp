// Deleting, dragging, undoing and redoing worksheet rows: the standard rows each project kind
// spares, the ten-entry history and the command states that follow it.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "WorksheetFixture.h"
#include "support/InputBoxAnswers.h"

namespace test {
namespace {

class RowDeletion : public WorksheetFixture {
 protected:
  // Rows 1..n with RowIds 100 + row and names "r<row>".
  void UserRows(int n) {
    for (int row = 1; row <= n; ++row)
      Fill(row, {{col::RowId, Id(100 + row)}, {col::Name, Name(row)}, {col::Serial, Id(row)}});
  }
  const char* Id(int id) { return keep(std::to_string(id)); }
  const char* Name(int row) { return keep("r" + std::to_string(row)); }
  const char* keep(std::string text) { return texts_.emplace_back(std::move(text)).c_str(); }
  bool UndoEnabled() { return Main().Toolbar1.Buttons()("撤消").Enabled(); }
  bool RedoEnabled() { return Main().Toolbar1.Buttons()("恢复").Enabled(); }
  const hyd::worksheet::RowHistory& History() { return Window().History; }

 private:
  std::deque<std::string> texts_;
};

TEST_F(RowDeletion, ProtectedRowsPerKindStayAndOthersGo) {
  struct Case {
    int kind, subKind;
    const char* id;
    bool deleted;
  } cases[] = {
      {1, 0, "82", false}, {1, 0, "99", false}, {1, 0, "1", false}, {1, 0, "", true},   {1, 0, "100", true},
      {3, 0, "16", false}, {3, 0, "9", false},  {3, 0, "20", true}, {3, 0, "24", true}, {3, 88, "9", true},
  };
  for (const Case& c : cases) {
    UseKind(c.kind, c.subKind);
    Fill(3, {{col::RowId, c.id}, {col::Name, "x"}});
    Sheet().Select(3, col::Name);
    const int rows = Sheet().Rows();
    EXPECT_EQ(Main().shchh(), c.deleted) << c.kind << "/" << c.subKind << "/" << c.id;
    EXPECT_EQ(Sheet().Rows(), rows - (c.deleted ? 1 : 0));
    EXPECT_EQ(State().ProjectModified, c.deleted ? 1 : 0);
    EXPECT_EQ(UndoEnabled(), c.deleted);
  }
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(RowDeletion, FreeTableKeepsItsLastRow) {
  UseKind(3, 88, 1);
  Sheet().Select(1, col::Name);
  EXPECT_FALSE(Main().shchh());
  EXPECT_EQ(Sheet().Rows(), 2);
}

TEST_F(RowDeletion, UndoPutsRowsBackInOrderWithTheirTexts) {
  UserRows(10);
  Fill(7, {{col::QuantityFormula, "[103,6]*2: 2位"}, {col::Remark, "a|b"}});
  Sheet().Select(7, col::Name);
  ASSERT_TRUE(Main().shchh());
  Sheet().Select(2, col::Name);
  ASSERT_TRUE(Main().shchh());
  EXPECT_EQ(Cell(2, col::Name), "r3");
  Main().Subchex();
  EXPECT_EQ(Cell(2, col::Name), "r2");
  EXPECT_EQ(Cell(2, col::RowId), "102");
  Main().Subchex();
  EXPECT_EQ(Cell(7, col::Name), "r7");
  EXPECT_EQ(Cell(7, col::RowId), "107");
  EXPECT_EQ(Cell(7, col::QuantityFormula), "[103,6]*2: 2位");
  EXPECT_EQ(Cell(7, col::Remark), "a|b");  // a "|" inside a cell does not shift the cells after it
  EXPECT_EQ(Cell(8, col::Serial), "8");
  EXPECT_FALSE(UndoEnabled());
  EXPECT_TRUE(RedoEnabled());
  EXPECT_EQ(History().RedoList.Count(), 2);
}

TEST_F(RowDeletion, StatusBarCountsTheRowsAfterEachStep) {
  // An estimate of 40 rows shows " row/last" once past 32 rows. Row 8 deleted: 39 rows, row 8
  // current; undo makes row 7 current and puts row 8 back: 40; redo: 39 again; a row inserted
  // below row 8 and one above it (which becomes the current row 8): 40, 41.
  UseKind(1, 0, 40);
  UserRows(40);
  auto panel = [&] { return Main().StatusBar1.Panels()("stazt4").Text(); };
  Sheet().Select(8, col::Name);
  ASSERT_TRUE(Main().shchh());
  EXPECT_EQ(panel(), " 8/39");
  Main().Subchex();
  EXPECT_EQ(panel(), " 7/40");
  Main().Subhuif();
  EXPECT_EQ(panel(), " 8/39");
  ASSERT_TRUE(Main().Chrh());
  EXPECT_EQ(panel(), " 8/40");
  ASSERT_TRUE(Main().Gljcrqh());
  EXPECT_EQ(panel(), " " + std::to_string(Sheet().Row()) + "/41");
}

TEST_F(RowDeletion, UndoAfterUndoKeepsEverySerialAtItsRow) {
  UserRows(10);
  // Every row's Serial is its index but the restored row's, which keeps the Serial it was
  // deleted with.
  auto serialsAreIndexesBut = [&](int restored) {
    for (int row = 1; row < Sheet().Rows(); ++row)
      if (row != restored && Cell(row, col::Serial) != std::to_string(row)) return false;
    return true;
  };
  // The deletions leave the rows below them with stale Serials.
  for (int row : {3, 8, 5, 2}) {
    Sheet().Select(row, col::Name);
    ASSERT_TRUE(Main().shchh());
  }
  Main().Subchex();
  EXPECT_TRUE(serialsAreIndexesBut(2));
  Main().Subchex();
  EXPECT_TRUE(serialsAreIndexesBut(5));
  EXPECT_EQ(Cell(5, col::Serial), "6");  // it stood at 5 with the Serial of row 6 when it went
  // A Serial changed between two undos, above both places, is put right too.
  Fill(1, {{col::Serial, "x"}});
  Main().Subchex();
  EXPECT_TRUE(serialsAreIndexesBut(8));
  Main().Subchex();
  EXPECT_TRUE(serialsAreIndexesBut(3));
  for (int row = 1; row <= 10; ++row) EXPECT_EQ(Cell(row, col::Name), Name(row));
}

// The serial numbers an undo leaves are written only when they are next read: a session of
// deletions, undos in the middle, above and below, redos, texts written into 序号 and a block
// insert leaves every cell as the same session gives when each step's texts are read at once.
TEST_F(RowDeletion, SerialsReadLateAreThoseReadAfterEachStep) {
  auto everyText = [&] {
    std::vector<std::string> texts;
    for (int row = 0; row < Sheet().Rows(); ++row)
      for (int c = 0; c < Sheet().Cols(); ++c) texts.push_back(Cell(row, c));
    return texts;
  };
  auto session = [&](bool readEachStep) {
    UseKind(1, 0, 14);
    UserRows(14);
    Fill(12, {{col::Serial, "x"}});
    auto step = [&](auto&& command) {
      command();
      if (readEachStep) everyText();
    };
    auto deleteAt = [&](int row) {
      Sheet().Select(row, col::Name);
      EXPECT_TRUE(Main().shchh());
    };
    for (int row : {3, 9, 5, 2, 2, 8}) step([&] { deleteAt(row); });
    for (int i = 0; i < 4; ++i) step([&] { Main().Subchex(); });
    step([&] { Fill(7, {{col::Serial, "own"}}); });  // below the next row put back
    step([&] { Fill(1, {{col::Serial, "top"}}); });  // above every row put back
    step([&] { Main().Subchex(); });
    step([&] { Main().Subhuif(); });
    step([&] { Main().Subhuif(); });
    step([&] { Main().Subchex(); });
    step([&] { Fill(4, {{col::Serial, "last"}}); });
    step([&] {
      Sheet().Select(3, col::Name, 5, col::Name);
      Main().Subhkfuz();
      Sheet().Select(8, col::Name);
      Main().Subhknt();  // the pasted rows bring the Serials they were copied with
    });
    step([&] { deleteAt(6); });
    step([&] { Main().Subchex(); });
    return std::pair(everyText(), History().RedoList.Count());
  };
  const auto eager = session(true);
  const auto late = session(false);
  EXPECT_EQ(late.second, eager.second);
  ASSERT_EQ(late.first.size(), eager.first.size());
  for (size_t i = 0; i < late.first.size(); ++i)
    EXPECT_EQ(late.first[i], eager.first[i]) << "row " << i / Sheet().Cols() << ", column " << i % Sheet().Cols();
}

TEST_F(RowDeletion, ElevenDeletionsKeepTheLastTen) {
  UseKind(1, 0, 12);
  UserRows(12);
  Sheet().Select(1, col::Name);
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(Main().shchh());
  ASSERT_EQ(History().UndoList.Count(), 10);
  EXPECT_EQ(History().UndoList.Slot(1).Cells[col::Name], "r2");  // r1 dropped
  EXPECT_EQ(History().UndoList.Newest().Cells[col::Name], "r11");
}

TEST_F(RowDeletion, ADeletionEmptiesRedoOnlyWhenNothingIsLeftToUndo) {
  UserRows(6);
  Sheet().Select(1, col::Name);
  Main().shchh();
  Main().shchh();
  Main().Subchex();
  ASSERT_EQ(History().RedoList.Count(), 1);
  Sheet().Select(4, col::Name);
  Main().shchh();  // the undo list still holds one entry
  EXPECT_EQ(History().RedoList.Count(), 1);
  Main().Subchex();
  Main().Subchex();
  ASSERT_TRUE(History().UndoList.Empty());
  Sheet().Select(4, col::Name);
  Main().shchh();
  EXPECT_TRUE(History().RedoList.Empty());
  EXPECT_FALSE(RedoEnabled());
}

TEST_F(RowDeletion, RedoRemovesOnlyTheRowItsRecordDescribes) {
  UserRows(6);
  Sheet().Select(3, col::Name);
  Main().shchh();
  Main().Subchex();
  Main().Subhuif();
  EXPECT_EQ(Cell(3, col::Name), "r4");
  EXPECT_FALSE(RedoEnabled());
  EXPECT_TRUE(UndoEnabled());

  // The restored row moved down by one: redo still removes that row, not the one at its index.
  Main().Subchex();
  Sheet().SetRowPosition(3, 5);
  Main().Subhuif();
  EXPECT_EQ(Cell(3, col::Name), "r4");
  for (int row = 1; row < Sheet().Rows(); ++row) EXPECT_NE(Cell(row, col::Name), "r3");
  EXPECT_EQ(Sheet().Rows(), 11 - 1);
}

// A row put back with the stale Serial it was deleted with is renumbered by a later undo above it;
// its redo still finds it.
TEST_F(RowDeletion, ARowRenumberedSinceItWasPutBackIsRedone) {
  UserRows(8);
  auto deleteAt = [&](int row) {
    Sheet().Select(row, col::Name);
    ASSERT_TRUE(Main().shchh());
  };
  deleteAt(3);  // the rows below keep their Serials: r6 now stands at 5 with "6"
  deleteAt(5);
  Main().Subchex();
  EXPECT_EQ(Cell(5, col::Name), "r6");
  EXPECT_EQ(Cell(5, col::Serial), "6");
  deleteAt(3);  // r4
  Main().Subchex();
  EXPECT_EQ(Cell(5, col::Serial), "5");  // r6, renumbered
  Main().Subhuif();
  Main().Subhuif();
  EXPECT_TRUE(host.Prompts().empty());
  for (int row = 1; row < Sheet().Rows(); ++row) {
    EXPECT_NE(Cell(row, col::Name), "r4");
    EXPECT_NE(Cell(row, col::Name), "r6");
  }
  EXPECT_EQ(Sheet().Rows(), 11 - 3);
  EXPECT_FALSE(RedoEnabled());
}

TEST_F(RowDeletion, RedoDropsARecordWhoseRowIsGone) {
  UserRows(4);
  Sheet().Select(2, col::Name);
  Main().shchh();
  Main().Subchex();
  Sheet().SetTextMatrix(2, col::Name, "changed");
  Sheet().SetTextMatrix(2, col::RowId, "999");
  host.AnswerMsgBox("在恢复时出错，请再试试。", ui::kAnswerOk);
  Main().Subhuif();
  EXPECT_EQ(Cell(2, col::Name), "changed");
  EXPECT_FALSE(RedoEnabled());
}

TEST_F(RowDeletion, UndoNeverWritesOverTheRowBelowAStandardRow) {
  Fill(1, {{col::RowId, "50"}, {col::Name, "standard"}});
  Fill(2, {{col::RowId, "120"}, {col::Name, "user"}});
  Fill(3, {{col::RowId, "121"}, {col::Name, "next"}});
  Sheet().Select(2, col::Name);
  ASSERT_TRUE(Main().shchh());
  Main().Subchex();  // inserting below RowId 50 is refused in an estimate; the row comes back anyway
  EXPECT_EQ(Cell(1, col::Name), "standard");
  EXPECT_EQ(Cell(2, col::Name), "user");
  EXPECT_EQ(Cell(3, col::Name), "next");
}

TEST_F(RowDeletion, AnInsertionEmptiesTheHistory) {
  UserRows(5);
  Sheet().Select(2, col::Name);
  Main().shchh();
  Main().shchh();
  Main().Subchex();
  Sheet().Select(1, col::Name);
  ASSERT_TRUE(Main().Chrh());
  EXPECT_TRUE(History().UndoList.Empty());
  EXPECT_TRUE(History().RedoList.Empty());
  EXPECT_FALSE(UndoEnabled());
  EXPECT_FALSE(RedoEnabled());
}

TEST_F(RowDeletion, SeveralRowsByTheAnswerOfTheInputBox) {
  struct Case {
    const char* answer;
    int deleted;
  } cases[] = {{"3", 3}, {"", 0}, {"abc", 0}, {"20", 7}};
  for (const Case& c : cases) {
    UseKind(1, 0, 10);
    UserRows(10);
    Fill(9, {{col::RowId, "60"}});  // a standard row ends the run
    Sheet().Select(2, col::Name);
    AnswerRowCountBox(host, c.answer);
    Main().cdshdh();
    EXPECT_EQ(Sheet().Rows(), 11 - c.deleted) << c.answer;
    EXPECT_EQ(Cell(1, col::Name), "r1");
  }
}

TEST_F(RowDeletion, SeveralRowsAtTheEndGoOnUpward) {
  UseKind(1, 0, 6);
  UserRows(6);
  Sheet().Select(5, col::Name);
  AnswerRowCountBox(host, "3");
  Main().cdshdh();
  ASSERT_EQ(Sheet().Rows(), 4);
  EXPECT_EQ(Cell(3, col::Name), "r3");
  // Undo brings them back in their order.
  for (int i = 0; i < 3; ++i) Main().Subchex();
  for (int row = 1; row <= 6; ++row) EXPECT_EQ(Cell(row, col::Name), Name(row));
}

// An item whose rows would fall under the item above is deleted only after 是; quota rows, an item
// without rows of its own and an item deleted with all its rows go as before, without a question.
TEST_F(RowDeletion, AnItemWithRowsUnderItAsksFirst) {
  const std::string question = "所选行中有项目节，删除后其下的行将归入上一项目节。是否删除？";
  const auto layout = [&] {
    UseKind(1, 0, 6);
    Fill(1, {{col::Level, "2"}, {col::Name, "A"}});
    Fill(2, {{col::QuotaNumber, "10001"}, {col::Name, "a1"}});
    Fill(3, {{col::Level, "2"}, {col::Name, "B"}});
    Fill(4, {{col::Level, "3"}, {col::Name, "B1"}});
    Fill(5, {{col::Level, "3"}, {col::Name, "B2"}});
    Fill(6, {{col::QuotaNumber, "10002"}, {col::Name, "b2"}});
    host.ClearPrompts();
  };
  struct Case {
    int row;
    bool asked;
  };
  for (const Case c : {Case{1, true}, Case{2, false}, Case{3, true}, Case{4, false}, Case{5, true}, Case{6, false}}) {
    for (int answer : {ui::kAnswerNo, ui::kAnswerYes}) {
      layout();
      if (c.asked) host.AnswerMsgBox(question, answer);
      Sheet().Select(c.row, col::Name);
      const bool goes = !c.asked || answer == ui::kAnswerYes;
      EXPECT_EQ(Main().shchh(), goes) << c.row;
      EXPECT_EQ(Sheet().Rows(), goes ? 6 : 7) << c.row;
      EXPECT_EQ(host.Prompts().size(), c.asked ? 1u : 0u) << c.row;
      if (!c.asked) break;
    }
  }
  // A and its quota row together strand nothing.
  layout();
  Sheet().Select(1, col::Name);
  AnswerRowCountBox(host, "2");
  Main().cdshdh();
  EXPECT_EQ(Cell(1, col::Name), "B");
  EXPECT_TRUE(host.Prompts().empty());
  // The tool bar's block asks once for all its rows: B and B1 leave B2's rows to A.
  layout();
  host.AnswerMsgBox(question, ui::kAnswerYes);
  Sheet().Select(3, col::Name, 4, col::Name);
  Main().DeleteSelectedRows();
  EXPECT_EQ(Cell(3, col::Name), "B2");
  EXPECT_EQ(host.Prompts().size(), 1u);
}

// An item priced by a setting of its own (unit price × quantity, an other fee) or holding an amount
// takes that amount out of the total when it goes: asked first, even with nothing under it. Undo
// brings it back with its cells' note and look, which the project file keeps with the row.
TEST_F(RowDeletion, APricedItemAsksAndUndoBringsItBackWhole) {
  const auto question = [](const std::string& name, const std::string& amount) {
    return "所选行中有计价的项目“" + name + "”" + (amount.empty() ? "" : "（金额" + amount + "）") +
           "，删除后其金额不再计入造价。是否删除？";
  };
  struct Case {
    const char* kind;
    const char* amount;
  } cases[] = {{"DJ", "450000"}, {"8", ""}, {"", "1200.5"}};
  for (const Case& c : cases) {
    for (int answer : {ui::kAnswerNo, ui::kAnswerYes}) {
      UseKind(1, 0, 3);
      Fill(1, {{col::RowId, "100"}, {col::Level, "1"}, {col::Name, "其他施工临时工程"}, {col::RowKind, c.kind},
               {col::BuildInstallCost, c.amount}});
      Fill(2, {{col::RowId, "101"}, {col::Level, "1"}, {col::Name, "下一项"}});
      Sheet().SetCell(grid::CellBackColor, 1, 0, 8438015);
      Sheet().SetCell(grid::CellData, 1, col::Name, std::optional<std::string>("按合同价"));
      host.ClearPrompts();
      host.AnswerMsgBox(question("其他施工临时工程", c.amount), answer);
      Sheet().Select(1, col::Name);
      EXPECT_EQ(Main().shchh(), answer == ui::kAnswerYes) << c.kind;
      EXPECT_EQ(host.Prompts().size(), 1u);
      EXPECT_EQ(Cell(1, col::Name), answer == ui::kAnswerYes ? "下一项" : "其他施工临时工程");
    }
    Main().Subchex();
    EXPECT_EQ(Cell(1, col::Name), "其他施工临时工程");
    EXPECT_EQ(Cell(1, col::RowKind), c.kind);
    EXPECT_EQ(Sheet().Cell(grid::CellBackColor, 1, 0), 8438015);
    EXPECT_EQ(Sheet().Cell(grid::CellData, 1, col::Name), std::optional<std::string>("按合同价"));
  }
  // An item without an amount goes as before, without a word.
  UseKind(1, 0, 3);
  Fill(1, {{col::RowId, "100"}, {col::Level, "1"}, {col::Name, "空项"}});
  host.ClearPrompts();
  Sheet().Select(1, col::Name);
  EXPECT_TRUE(Main().shchh());
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(RowDeletion, TreeStateDeletesTheNodesRowOrNothing) {
  UserRows(4);
  Main().TreeView4.SetVisible(true);
  ui::Node& root = Main().TreeView4.Nodes().Add("jdjsxm", "建设项目");
  ui::Node& node = Main().TreeView4.Nodes().Add(root, ui::kTvwChild, "103_", "r3");
  Main().TreeView4.SetSelectedItem(&node);
  Sheet().Select(1, col::Name);
  EXPECT_TRUE(Main().shchh());
  EXPECT_EQ(Cell(3, col::Name), "r4");
  EXPECT_EQ(Main().TreeView4.Nodes().Find("103_"), nullptr);
  EXPECT_EQ(Main().Pub().ProjectRecords.ProjectProperties.AllowInsertInTreeView, 0);

  // A node left over from a row that has gone names no row: nothing is deleted.
  ui::Node& stale = Main().TreeView4.Nodes().Add("jdjsxm", ui::kTvwChild, "777_", "gone");
  Main().TreeView4.SetSelectedItem(&stale);
  const int rows = Sheet().Rows();
  EXPECT_FALSE(Main().shchh());
  EXPECT_EQ(Sheet().Rows(), rows);
}

TEST_F(RowDeletion, MultiRowDragMovesTheSelectedBlock) {
  UserRows(10);
  Main().cdtddoh_Click();
  Sheet().Select(5, col::Name);
  for (int row = 1; row < Sheet().Rows(); ++row) Sheet().SetIsSelected(row, false);
  for (int row : {5, 6, 9}) Sheet().SetIsSelected(row, true);
  int position = 3;
  Main().VSFlexGrid1_BeforeMoveRow(5, position);
  EXPECT_EQ(position, 5);
  const char* expected[] = {"r1", "r2", "r5", "r6", "r9", "r3", "r4", "r7", "r8", "r10"};
  for (int row = 1; row <= 10; ++row) EXPECT_EQ(Cell(row, col::Name), expected[row - 1]) << row;
  EXPECT_EQ(State().ProjectModified, 1);
}

TEST_F(RowDeletion, DragSparesStandardRowsAndTheirPlaces) {
  UserRows(10);
  Fill(2, {{col::RowId, "32"}});
  Main().cdtddoh_Click();
  struct Case {
    int current;
    std::vector<int> selected;
    int target;
  } cases[] = {{2, {5}, 8}, {5, {2, 5}, 8}, {5, {5, 6}, 2}};
  for (const Case& c : cases) {
    Sheet().Select(c.current, col::Name);
    for (int row = 1; row < Sheet().Rows(); ++row) Sheet().SetIsSelected(row, false);
    for (int row : c.selected) Sheet().SetIsSelected(row, true);
    int position = c.target;
    Main().VSFlexGrid1_BeforeMoveRow(c.selected.front(), position);
    EXPECT_EQ(position, c.selected.front());
    for (int row = 1; row <= 10; ++row) EXPECT_EQ(Cell(row, col::Name), Name(row));
  }
  // Outside multi-row mode the grid's own move of one row is guarded the same way.
  Main().cdqxtd_Click();
  Sheet().Select(5, col::Name);
  int position = 2;
  Main().VSFlexGrid1_BeforeMoveRow(5, position);
  EXPECT_EQ(position, 5);
  position = 7;
  Main().VSFlexGrid1_BeforeMoveRow(5, position);
  EXPECT_EQ(position, 7);
}

}  // namespace
}  // namespace test

// The row primitives: where a row may be inserted, the RowId it gets, and that a refusal is told
// to the caller.
#include <algorithm>
#include <random>
#include <vector>

#include "WorksheetFixture.h"
#include "worksheet/RowInsertion.h"
#include "worksheet/WorksheetCells.h"

namespace test {
namespace {

class RowInsertion : public WorksheetFixture {};

TEST_F(RowInsertion, BelowAUserRowTakesTheNextIdentifier) {
  Fill(1, {{col::RowId, "5"}});
  Fill(2, {{col::RowId, "130"}, {col::Name, "a"}});
  Fill(3, {{col::RowId, "120"}, {col::Name, "b"}});
  Sheet().Select(2, col::Name);
  const int rowsBefore = Sheet().Rows();
  ASSERT_TRUE(Main().Chrh());
  EXPECT_EQ(Sheet().Rows(), rowsBefore + 1);
  EXPECT_EQ(Cell(3, col::RowId), "131");
  EXPECT_EQ(Cell(3, col::Name), "");
  EXPECT_EQ(Cell(4, col::Name), "b");
  EXPECT_EQ(Cell(4, col::Serial), "4");
  EXPECT_EQ(State().ProjectModified, 0);  // the callers decide
  EXPECT_FALSE(Main().Toolbar1.Buttons()(32).Enabled());
}

TEST_F(RowInsertion, ReservedRowsRefuseSilently) {
  struct Case {
    int kind, subKind;
    const char* id;
    bool below, above;
  } cases[] = {
      {1, 0, "12", false, false}, {1, 0, "30", false, true}, {1, 0, "82", true, false}, {1, 0, "120", true, true},
      {3, 0, "9", false, false},  {3, 0, "8", false, true},  {3, 88, "9", true, false}, {3, 0, "20", true, true},
  };
  for (const Case& c : cases) {
    UseKind(c.kind, c.subKind);
    Fill(2, {{col::RowId, c.id}});
    Sheet().Select(2, col::Name);
    const int rows = Sheet().Rows();
    EXPECT_EQ(Main().Chrh(), c.below) << c.kind << "/" << c.id;
    EXPECT_EQ(Sheet().Rows(), rows + (c.below ? 1 : 0));
    Sheet().Select(2, col::Name);
    EXPECT_EQ(Main().Gljcrqh(), c.above) << c.kind << "/" << c.id;
  }
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(RowInsertion, InThePlaceOfARowMarksTheProjectModified) {
  Fill(2, {{col::RowId, "90"}, {col::Name, "a"}});
  Sheet().Select(2, col::Name);
  ASSERT_TRUE(Main().Gljcrqh());
  EXPECT_EQ(Cell(2, col::RowId), "91");
  EXPECT_EQ(Cell(3, col::Name), "a");
  EXPECT_EQ(State().ProjectModified, 1);
}

TEST_F(RowInsertion, OutlineTreeShownRefusesWithAMessage) {
  Fill(2, {{col::RowId, "120"}});
  Main().TreeView4.SetVisible(true);
  Sheet().Select(2, col::Name);
  host.AnswerMsgBox("请转换到表格状态下插入行。", ui::kAnswerOk);
  EXPECT_FALSE(Main().Chrh());
}

// The RowId of a row put in follows every change of the rows since the last insertion: rows written,
// deleted, put back by undo and sorted, each insertion against reading every row's RowId.
TEST_F(RowInsertion, EachInsertionTakesTheNextIdentifierOfTheRowsAsTheyStand) {
  for (int row = 1; row <= 6; ++row) Fill(row, {{col::RowId, std::to_string(100 + row).c_str()}, {col::Name, "r"}});
  auto insertBelow = [&](int row) {
    double largest = 80;
    for (int r = 1; r < Sheet().Rows(); ++r) largest = std::max(largest, hyd::worksheet::CellNumber(Sheet(), r, col::RowId));
    Sheet().Select(row, col::Name);
    ASSERT_TRUE(Main().Chrh());
    EXPECT_EQ(Cell(row + 1, col::RowId), hyd::worksheet::DecimalText(largest + 1)) << "below " << row;
  };
  auto deleteRow = [&](int row) {
    Sheet().Select(row, col::Name);
    ASSERT_TRUE(Main().shchh());
  };
  insertBelow(2);
  Fill(4, {{col::RowId, "500"}});  // a RowId written by hand counts
  insertBelow(1);
  deleteRow(2);  // the row of the largest RowId goes
  insertBelow(3);
  deleteRow(4);
  deleteRow(5);  // the hand-written 500 goes too
  insertBelow(1);
  Main().Subchex();  // and comes back
  insertBelow(1);
  Sheet().Sort(grid::kSortGenericAscending, 1, Sheet().Rows() - 1, col::Name, col::Name);
  insertBelow(5);
  EXPECT_TRUE(host.Prompts().empty());
}

TEST(NextRowId, NeverBelowEightyOne) {
  grid::Grid sheet;
  sheet.SetCols(31);
  sheet.SetRows(4);
  EXPECT_EQ(hyd::worksheet::NextRowId(sheet), 81);
  sheet.SetTextMatrix(2, col::RowId, "40");
  EXPECT_EQ(hyd::worksheet::NextRowId(sheet), 81);
  sheet.SetTextMatrix(3, col::RowId, "150");
  EXPECT_EQ(hyd::worksheet::NextRowId(sheet), 151);
}

// A RowId is read as Val reads it, whether plain digits or not.
TEST(NextRowId, ReadsEveryRowIdAsValDoes) {
  struct Case {
    const char* id;
    double next;
  } cases[] = {
      {"00150", 151},  {" 150", 151}, {"150 ", 151},  {"1e3", 1001},      {"150.5", 151.5},
      {"+150", 151},   {"-150", 81},  {"15x0", 81},   {"abc", 81},        {"１５０", 81},
      {"123456789012345", 123456789012346}, {"1234567890123456", 1234567890123457},
  };
  for (const Case& c : cases) {
    grid::Grid sheet;
    sheet.SetCols(31);
    sheet.SetRows(3);
    sheet.SetTextMatrix(1, col::RowId, "100");
    sheet.SetTextMatrix(2, col::RowId, c.id);
    EXPECT_EQ(hyd::worksheet::NextRowId(sheet), std::max(101.0, c.next)) << c.id;
  }
}

// The drag's rows in one step against the moves it made before, one row at a time to the last
// row and back, on random selections, targets and dragged rows, near the end of the grid as well.
TEST(DragOrder, PutsTheRowsWhereTheMovesOneAtATimeDid) {
  std::mt19937 random(74);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int round = 0; round < 3000; ++round) {
    const int last = pick(2, 40);
    std::vector<int> selected;
    const int chance = pick(1, 6);
    for (int r = 1; r <= last; ++r)
      if (pick(0, chance) == 0) selected.push_back(r);
    if (selected.empty()) selected.push_back(pick(1, last));
    const int target = pick(1, last), row = pick(1, last);

    std::vector<int> moved(static_cast<size_t>(last + 1));
    for (int r = 0; r <= last; ++r) moved[static_cast<size_t>(r)] = r;
    auto isSelected = [&](int original) { return std::binary_search(selected.begin(), selected.end(), original); };
    auto rowPosition = [&](int r, int i) {
      auto at = [&](int k) { return moved.begin() + k; };
      if (r < i) std::rotate(at(r), at(r + 1), at(i + 1));
      else if (r > i) std::rotate(at(i), at(r), at(r + 1));
    };
    const int n = static_cast<int>(selected.size());
    int p = target;
    for (int i = 0; i < n; ++i) {
      int s = 0;
      while (!isSelected(moved[static_cast<size_t>(s)])) ++s;  // the first selected row, top down
      rowPosition(s, last);
      if (s < p) --p;
    }
    if (row < p) ++p;
    p = std::min(p, last);
    for (int i = 0; i < n; ++i) rowPosition(last, p);

    const hyd::worksheet::RowOrder order = hyd::worksheet::DragOrder(selected, row, target, last);
    std::vector<int> got(static_cast<size_t>(last + 1));
    for (int r = 0; r <= last; ++r) got[static_cast<size_t>(r)] = r;
    for (size_t k = 0; k < order.from.size(); ++k) got[static_cast<size_t>(order.first) + k] = order.from[k];
    ASSERT_EQ(got, moved) << "round " << round << ", " << n << " rows selected from " << selected.front()
                          << ", target " << target << ", row " << row << ", last " << last;
  }
}

}  // namespace
}  // namespace test

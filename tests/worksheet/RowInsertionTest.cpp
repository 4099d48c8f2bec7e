// The row primitives: where a row may be inserted, the RowId it gets, and that a refusal is told
// to the caller.
#include <algorithm>

#include "WorksheetFixture.h"
#include "worksheet/RowInsertion.h"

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

}  // namespace
}  // namespace test

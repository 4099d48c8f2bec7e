// The 视图 commands that hide and show rows, in the table form (row heights) and the outline form
// (collapsed nodes), run from their menu entries. No cell and no project flag may change.
#include "WorksheetFixture.h"

namespace test {
namespace {

class RowVisibility : public WorksheetFixture {
 protected:
  // 1 level-1 item, 2 quota, 3 level-2 item, 4 quota, 5 level-1 item, 6 quota, 7 to 10 blank.
  void SetUp() override {
    WorksheetFixture::SetUp();
    Main().Pub().DisplaySettings.RowHeight = 280;
    UseKind(1);
    Fill(1, {{col::RowId, "81"}, {col::Level, "1"}, {col::Name, "土方工程"}});
    Fill(2, {{col::RowId, "82"}, {col::QuotaNumber, "10001"}});
    Fill(3, {{col::RowId, "83"}, {col::Level, "2"}});
    Fill(4, {{col::RowId, "84"}, {col::QuotaNumber, "10002"}});
    Fill(5, {{col::RowId, "85"}, {col::Level, "1"}});
    Fill(6, {{col::RowId, "86"}, {col::QuotaNumber, "10003"}});
    for (int r = 1; r < Sheet().Rows(); ++r) Sheet().SetRowHeight(r, 280);
    if (Main().Menuxsjdxs.Checked()) Main().Menuxsjdxs.UserClick();
  }
  void Run(ui::MenuItem& item, int currentRow = -1) {
    if (currentRow > 0) Sheet().Select(currentRow, col::Name);
    ASSERT_TRUE(item.Enabled()) << item.Name();
    item.UserClick();
  }
  // The rows drawn, as a string of 1 (shown) and 0 (hidden) for rows 1 to 7.
  std::string Shown() {
    std::string out;
    for (int r = 1; r <= 7; ++r) out += Sheet().IsRowShown(r) ? '1' : '0';
    return out;
  }
};

TEST_F(RowVisibility, RowsUnderAnItemInTheTableForm) {
  Run(Main().cdych, 1);
  EXPECT_EQ(Shown(), "1000111");  // deeper levels and quota rows up to the next level-1 item
  Run(Main().cdych, 2);           // a quota row: nothing
  EXPECT_EQ(Shown(), "1000111");
  Sheet().SetRowHeight(5, 0);
  Run(Main().cdych, 1);  // the row below is hidden: shown again, the stopping row too
  EXPECT_EQ(Shown(), "1111111");
  EXPECT_EQ(Sheet().RowHeight(3), 280);
  Run(Main().cdych, Sheet().Rows() - 1);  // the last row: nothing
  EXPECT_EQ(Shown(), "1111111");
  EXPECT_EQ(State().ProjectModified, 0);
}

TEST_F(RowVisibility, ShowRowsShowsOnlyTheHiddenRunBelow) {
  for (int r : {3, 4, 6}) Sheet().SetRowHeight(r, 0);
  Run(Main().cdxsh, 1);  // row 2 is shown: nothing
  EXPECT_EQ(Shown(), "1100101");
  Run(Main().cdxsh, 2);
  EXPECT_EQ(Shown(), "1111101");
}

TEST_F(RowVisibility, LevelsAndQuotaRowsHiddenAndShownAgainExactly) {
  ui::MenuItem& level2 = Main().Cdycgjxm(2);
  ASSERT_TRUE(level2.Checked());
  Run(level2);
  EXPECT_EQ(Shown(), "1101111");  // the level-2 item alone; its quota row stays
  EXPECT_EQ(level2.Caption(), "显示2级项目");
  EXPECT_FALSE(level2.Checked());
  Run(level2);
  EXPECT_EQ(Shown(), "1111111");
  EXPECT_EQ(Sheet().RowHeight(3), 300);  // the level command shows at 300 twips
  EXPECT_EQ(level2.Caption(), "隐藏2级项目");

  Run(Main().cdycxm);
  EXPECT_EQ(Shown(), "1010101");
  EXPECT_EQ(Main().cdycxm.Caption(), "显示定额");
  Run(Main().Cdycgjxm(1));
  EXPECT_EQ(Shown(), "0010001");
  Run(Main().cdqbxs);
  EXPECT_EQ(Shown(), "1111111");
  EXPECT_EQ(Sheet().RowHeight(2), 280);
  EXPECT_EQ(Main().cdycxm.Caption(), "隐藏定额");
  EXPECT_TRUE(Main().Cdycgjxm(1).Checked());
  EXPECT_EQ(Cell(1, col::Name), "土方工程");
  EXPECT_EQ(State().ProjectModified, 0);
}

TEST_F(RowVisibility, OutlineFormCollapsesNodes) {
  Main().Menuxsjdxs.UserClick();
  ASSERT_TRUE(Main().Menuxsjdxs.Checked());
  Sheet().SetRowHeight(7, 0);  // hidden by height: 全部显示 leaves it hidden in this form
  Run(Main().Cdycgjxm(1));
  EXPECT_EQ(Shown(), "1000100");
  Run(Main().cdqbxs);
  EXPECT_EQ(Shown(), "1111110");
  Run(Main().cdych, 3);  // the level-2 node collapses: its quota row goes
  EXPECT_EQ(Shown(), "1110110");
  Run(Main().cdxsh, 3);
  EXPECT_EQ(Shown(), "1111110");
  Run(Main().cdycxm);  // the rows above quota rows (1, 3, 5) collapse
  EXPECT_EQ(Shown(), "1000100");
}

}  // namespace
}  // namespace test

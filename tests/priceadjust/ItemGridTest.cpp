// 总价调整's item grid (tab 定额调整) and the unit-price analysis of tab 其他信息, on the bill of
// PriceAdjustFixture.h with a unit price × quantity item and an insurance row added; figures by
// hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Str.h"
#include "priceadjust/PriceAdjustFixture.h"

namespace {

namespace col = hyd::worksheet_columns;
namespace ic = hyd::item_col;

class ItemGridTest : public test::PriceAdjustFixture {
 protected:
  // Chapter 二 (RowId 21) gets the item 210, 2 × 500 priced as unit price × quantity; chapter 五
  // (24) the all-risk insurance 300 at 3 ‰ of the priced rows.
  void SetUp() override {
    NewBill();
    Insert(21, 210, {{col::Level, "2"}, {col::Name, "设备"}, {col::RowKind, "DJ"}, {col::Quantity, "2"},
                     {col::LibraryTag, "500"}, {col::QuotaQuantity, "1.2"}});
    Insert(24, 300, {{col::Level, "2"}, {col::Name, "工程保险"}, {col::RowKind, "8001"}, {col::Quantity, "3"}});
  }
  std::vector<std::string> Column(hyd::frmzjtz& w, int c) {
    std::vector<std::string> texts;
    for (int r = 1; r < w.VSFlexGrid1.Rows(); ++r) texts.push_back(w.VSFlexGrid1.TextMatrix(r, c));
    return texts;
  }
};

using Texts = std::vector<std::string>;

// With labour 1.1 and material 0.95 on item 200 (the quota row has no material):
//   labour 1618.4 × 1.1 = 1780.24, machine 1105.888, B 2886.128; measures 2 % 57.72256, direct
//   2943.85056, indirect 235.5080448, profit 222.555102336, tax 116.005257413; total
//   3517.918964549 → 3517.92, unit price 3517.92 / 200 = 17.5896 → 17.59; the grid's amount
//   200 × 17.59 = 3518.
//   Item 210: 2 × 500 = 1000. Insurance: 3 × (3517.92 + 1000) / 1000 = 13.55376 → 13.55.
//   Chapters: 一 3518, 二 1000, 五 13.55, 三 and 四 keep their own (none); total 4531.55.
TEST_F(ItemGridTest, ListsTheItemsWithTheirAmountsCoefficientsAndSubtotals) {
  Sheet().SetTextMatrix(RowOf(200), col::QuotaQuantity, "3322,1.1,.95,1");
  OpenAdjustment([this](hyd::frmzjtz& w) {
    EXPECT_EQ(Column(w, ic::RowId), (Texts{"20", "200", "21", "210", "22", "23", "24", "300", ""}));
    EXPECT_EQ(Column(w, ic::Name), (Texts{"建筑工程", "土方开挖", "机电设备及安装工程", "设备", "金属结构设备及安装工程",
                                          "施工临时工程", "其他费用", "工程保险", "第一至五部分清单合计"}));
    EXPECT_EQ(Column(w, ic::Quantity), (Texts{"", "200", "", "2", "", "", "", "3", ""}));
    EXPECT_EQ(Column(w, ic::UnitPrice), (Texts{"", "17.59", "", "500", "", "", "", "", ""}));
    EXPECT_EQ(Column(w, ic::Amount), (Texts{"3518", "3518", "1000", "1000", "", "", "13.55", "13.55", "4531.55"}));
    EXPECT_EQ(Column(w, ic::Labour), (Texts{"", "1.1", "", "1.2", "", "", "", "", ""}));
    EXPECT_EQ(Column(w, ic::Material), (Texts{"", "0.95", "", "1.2", "", "", "", "", ""}));
    EXPECT_EQ(Column(w, ic::Machine), (Texts{"", "1", "", "1.2", "", "", "", "", ""}));
    EXPECT_EQ(Column(w, ic::Mark), (Texts{"", "", "", "DJ", "", "", "", "8001", ""}));
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(w.VSFlexGrid1.Rows() - 1, ic::Unit), "元");
    const hyd::DisplaySettings& d = Pub().DisplaySettings;
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(2, ic::Number), d.LevelNamePrefix[2] + "1");
    // Each row takes the colour of its worksheet name.
    EXPECT_EQ(w.VSFlexGrid1.Cell(grid::CellForeColor, 1, ic::Amount),
              Sheet().Cell(grid::CellForeColor, RowOf(20), col::Name));
    EXPECT_EQ(w.VSFlexGrid1.OutlineBar(), grid::kOutlineBarComplete);
    EXPECT_EQ(w.VSFlexGrid1.RowOutlineLevel(2), 2);
    EXPECT_EQ(w.VSFlexGrid1.ColWidth(ic::RowId), 0);
    w.UserKey(ui::kKeyEscape);
  });
}

TEST_F(ItemGridTest, TabsShowTheirOwnControlsAndTheCaptionWarnsOnTheCoefficientTab) {
  OpenAdjustment([](hyd::frmzjtz& w) {
    EXPECT_TRUE(w.Command1.Visible());
    EXPECT_FALSE(w.Command4.Visible());
    EXPECT_FALSE(w.Label6.Visible());
    EXPECT_FALSE(w.Frame4.Visible());
    w.SSTab1.UserSelectTab(1);
    EXPECT_EQ(w.Caption(), "总价调整  系数不能为0或1");
    EXPECT_TRUE(w.Command4.Visible());
    EXPECT_TRUE(w.Command7.Visible());
    EXPECT_TRUE(w.Label6.Visible());
    EXPECT_FALSE(w.Command1.Visible());
    w.SSTab1.UserSelectTab(2);
    EXPECT_EQ(w.Caption(), "总价调整");
    EXPECT_TRUE(w.Frame4.Visible());
    EXPECT_TRUE(w.Command6.Visible());
    EXPECT_TRUE(w.Label6.Visible());
    EXPECT_FALSE(w.Command4.Visible());
    w.UserKey(ui::kKeyEscape);
  });
}

TEST_F(ItemGridTest, TheGridsAndButtonsFollowTheWindowsSize) {
  OpenAdjustment([](hyd::frmzjtz& w) {
    const float gridWidth = w.VSFlexGrid1.Width(), okLeft = w.Command3.Left(), okTop = w.Command3.Top();
    w.UserResize(w.Width() + 1500, w.Height() + 600);
    EXPECT_EQ(w.VSFlexGrid1.Width(), gridWidth + 1500);
    EXPECT_EQ(w.Command3.Left(), okLeft + 1500);
    EXPECT_EQ(w.Command3.Top(), okTop + 600);
    // Too small a window leaves the sizes that would come out negative as they were.
    w.UserResize(300, 300);
    EXPECT_EQ(w.VSFlexGrid1.Width(), gridWidth + 1500);
    EXPECT_GT(w.Command3.Left(), 0);
    w.UserKey(ui::kKeyEscape);
  });
}

// The analysis of item 200 with labour 1.1 (worked above): the quota row 201 and its unit price.
TEST_F(ItemGridTest, AnalysisOfAnItemBeforeAndAfterItsCoefficients) {
  OpenAdjustment([this](hyd::frmzjtz& w) {
    grid::Grid& g = w.VSFlexGrid1;
    const int item = ItemRowOf(w, 200);
    w.SSTab1.UserSelectTab(1);
    TypeCell(g, item, ic::Labour, "1.1");
    EXPECT_EQ(g.TextMatrix(item, ic::NewUnitPrice), "17.59");
    EXPECT_EQ(g.TextMatrix(item, ic::NewAmount), "3518");
    ASSERT_TRUE(g.UserClick(item, ic::Name));
    EXPECT_EQ(w.Label12.Caption(), "定额乘系数：[工=1.1] [料=1] [机=1]");
    const grid::Grid& a = w.VSFlexGrid2;
    ASSERT_EQ(a.Rows(), 3);  // the header, the quota row and one empty row
    const Texts row{"1",     "挖掘机挖土", "10042",   "m3",      "200",    "2886.13", "1780.24",
                    "0",     "1105.89",    "2886.13", "57.72",   "0",      "2943.85", "2943.85",
                    "235.51", "0",         "222.56",  "116.01",  "3517.92", "17.59"};
    for (int c = 0; c < 20; ++c) EXPECT_EQ(a.TextMatrix(1, c), row[static_cast<std::size_t>(c)]) << c;
    // 其他信息 shows the item; another quantity typed into 数量 divides the same sum.
    w.SSTab1.UserSelectTab(2);
    EXPECT_EQ(w.Text6(0).Text(), "2" + text::Trim(Pub().DisplaySettings.LevelNamePrefix[2] + "1"));
    EXPECT_EQ(w.Text6(1).Text(), "土方开挖");
    EXPECT_EQ(w.Text6(3).Text(), "200");
    EXPECT_EQ(w.Text6(4).Text(), "16.6");
    EXPECT_EQ(w.Text6(6).Text(), "17.59");
    w.Text6(3).SetText("100");
    w.Command6.UserClick();
    EXPECT_EQ(w.Text6(6).Text(), "35.18");  // 3517.92 / 100
    // 恢复本项单价: the coefficients go, the unscaled price 3320.65 / 200 = 16.60325 → 16.6 and
    // 200 × 16.6 = 3320 become the item's own; the new price stays as it was.
    w.SSTab1.UserSelectTab(1);
    ASSERT_TRUE(g.UserClick(item, ic::Name));
    w.zthfbx.UserClick();
    EXPECT_EQ(g.TextMatrix(item, ic::Labour), "");
    EXPECT_EQ(g.TextMatrix(item, ic::UnitPrice), "16.6");
    EXPECT_EQ(g.TextMatrix(item, ic::Amount), "3320");
    EXPECT_EQ(g.TextMatrix(item, ic::NewUnitPrice), "17.59");
    w.UserKey(ui::kKeyEscape);
  });
  // Esc wrote nothing into the worksheet.
  EXPECT_EQ(Cell(200, col::QuotaQuantity), "");
}

TEST_F(ItemGridTest, AnItemWithoutQuotaRowsOrQuantityAnalysesToNothing) {
  OpenAdjustment([](hyd::frmzjtz& w) {
    grid::Grid& g = w.VSFlexGrid1;
    w.SSTab1.UserSelectTab(1);
    // The chapter 一's next worksheet row is the item 200, not a quota row.
    ASSERT_TRUE(g.UserClick(ItemRowOf(w, 20), ic::Name));
    g.SetTextMatrix(ItemRowOf(w, 20), ic::NewUnitPrice, "9");
    w.ztfxdj.UserClick();
    EXPECT_EQ(w.VSFlexGrid2.Rows(), 2);
    EXPECT_EQ(w.AnalysedUnitPrice(), 0);
    EXPECT_EQ(w.Text6(6).Text(), "0");
    EXPECT_EQ(g.TextMatrix(ItemRowOf(w, 20), ic::NewUnitPrice), "");
    // 分析全部单价 walks every row down to the total row and stays there.
    w.menuqbfx.UserClick();
    EXPECT_EQ(g.Row(), g.Rows() - 1);
    EXPECT_EQ(g.TextMatrix(ItemRowOf(w, 200), ic::NewUnitPrice), "16.6");
    EXPECT_EQ(g.TextMatrix(ItemRowOf(w, 200), ic::NewAmount), "3320");
    EXPECT_EQ(g.TextMatrix(g.Rows() - 1, ic::NewUnitPrice), "");
    w.UserKey(ui::kKeyEscape);
  });
}

// A target unit price: 19.92 on the unscaled 16.6 is the ratio 1.2 for all three; the analysis
// then gives 3320.651204692 × 1.2 = 3984.78144563 → 3984.78, 3984.78 / 200 = 19.9239 → 19.92.
TEST_F(ItemGridTest, CoefficientsTypedOrDerivedAreWrittenByOk) {
  OpenAdjustment([this](hyd::frmzjtz& w) {
    grid::Grid& g = w.VSFlexGrid1;
    const int item = ItemRowOf(w, 200);
    w.SSTab1.UserSelectTab(1);
    TypeCell(g, item, ic::NewUnitPrice, "19.92");
    EXPECT_EQ(g.TextMatrix(item, ic::Labour), "1.2");
    EXPECT_EQ(g.TextMatrix(item, ic::Material), "1.2");
    EXPECT_EQ(g.TextMatrix(item, ic::Machine), "1.2");
    EXPECT_EQ(g.TextMatrix(item, ic::NewUnitPrice), "19.92");
    EXPECT_EQ(g.TextMatrix(item, ic::NewAmount), "3984");
    // 1 and 0 mean no coefficient; a negative one is refused.
    TypeCell(g, item, ic::Material, "1");
    EXPECT_EQ(g.TextMatrix(item, ic::Material), "");
    host.AnswerMsgBox("调整系数不能为负数，请重新输入。", ui::kAnswerOk);
    TypeCell(g, item, ic::Machine, "-0.5");
    EXPECT_EQ(g.TextMatrix(item, ic::Machine), "");
    // The insurance row loses nothing: it has no coefficients to write.
    w.UserKey(ui::kKeyReturn);
  });
  EXPECT_EQ(host.ModalForms(), std::vector<std::string>{"frmzjtz"});
  EXPECT_EQ(Cell(200, col::QuotaQuantity), "3322,1.2,0,0");
  EXPECT_EQ(Cell(210, col::QuotaQuantity), "3322,1.2,1.2,1.2");  // the plain form rewritten
  EXPECT_EQ(Cell(300, col::QuotaQuantity), "");
  EXPECT_EQ(Cell(201, col::QuotaQuantity), "100");  // quota rows keep their quota quantity
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

TEST_F(ItemGridTest, ChapterCoefficientsReachTheSectionsWithAmounts) {
  Sheet().SetTextMatrix(RowOf(20), col::Fixed, "100");
  Sheet().SetTextMatrix(RowOf(21), col::Fixed, "200");
  Sheet().SetTextMatrix(RowOf(24), col::Fixed, "500");
  OpenAdjustment([this](hyd::frmzjtz& w) {
    grid::Grid& g = w.VSFlexGrid1;
    w.SSTab1.UserSelectTab(1);
    g.SetTextMatrix(ItemRowOf(w, 20), ic::Labour, "1.1");
    g.SetTextMatrix(ItemRowOf(w, 21), ic::Machine, "0.9");
    g.SetTextMatrix(ItemRowOf(w, 24), ic::Labour, "1.3");
    // 系数与章相同 on chapter 二 alone.
    ASSERT_TRUE(g.UserClick(ItemRowOf(w, 21), ic::Name));
    EXPECT_TRUE(w.ztxstz.Enabled());
    w.ztxstz.UserClick();
    EXPECT_EQ(g.TextMatrix(ItemRowOf(w, 210), ic::Machine), "0.9");
    EXPECT_EQ(g.TextMatrix(ItemRowOf(w, 210), ic::Labour), "1.2");  // the chapter has none
    EXPECT_EQ(g.TextMatrix(ItemRowOf(w, 200), ic::Labour), "");
    ASSERT_TRUE(g.UserClick(ItemRowOf(w, 200), ic::Name));
    EXPECT_FALSE(w.ztxstz.Enabled());
    // 节同章: every chapter; the insurance row is passed over.
    w.Command5.UserClick();
    EXPECT_EQ(g.TextMatrix(ItemRowOf(w, 200), ic::Labour), "1.1");
    EXPECT_EQ(g.TextMatrix(ItemRowOf(w, 300), ic::Labour), "");
    // 恢复 asks first; No keeps everything, Yes clears every coefficient.
    host.AnswerMsgBox("删除所有的定额（工料机）乘系数，确定吗?", ui::kAnswerNo);
    w.Command4.UserClick();
    EXPECT_EQ(g.TextMatrix(ItemRowOf(w, 200), ic::Labour), "1.1");
    host.AnswerMsgBox("删除所有的定额（工料机）乘系数，确定吗?", ui::kAnswerYes);
    w.Command4.UserClick();
    for (int r = 1; r < g.Rows(); ++r)
      for (int c : {ic::Labour, ic::Material, ic::Machine, ic::NewUnitPrice, ic::NewAmount})
        EXPECT_EQ(g.TextMatrix(r, c), "") << r << "/" << c;
    w.UserKey(ui::kKeyEscape);
  });
}

TEST_F(ItemGridTest, TheSelectionSumCountsTextAsNothing) {
  OpenAdjustment([](hyd::frmzjtz& w) {
    grid::Grid& g = w.VSFlexGrid1;
    w.SSTab1.UserSelectTab(1);
    const int total = g.Rows() - 1;
    // Unscaled, item 200 is 200 × 16.6 = 3320 and the insurance 3 × (3320.65 + 1000) / 1000 =
    // 12.96195 → 12.96; the total 3320 + 1000 + 12.96 = 4332.96. The block of the last two rows
    // holds names, "元", the insurance's quantity 3 and the two amounts: 3 + 12.96 + 4332.96.
    g.Select(total - 1, ic::Name, total, ic::Amount);
    ASSERT_TRUE(g.UserMouseUp(total, ic::Amount));
    EXPECT_EQ(w.Label6.Caption(), "求和=4348.92");
    w.UserKey(ui::kKeyEscape);
  });
}

}  // namespace

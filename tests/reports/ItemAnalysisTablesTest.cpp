// The item unit-price analyses 附14, 附15 (four layouts) and 附16 built in the report window: the
// sample bill against golden files (worked out by hand in each file's notes), and small worksheets
// written by the tests for the rules the sample does not reach.
#include <gtest/gtest.h>

#include "LayoutPageModel.h"
#include "reports/TableFixture.h"
#include "reports/preview/PreviewWindows.h"
#include "platform/text/PathText.h"

namespace {

class ItemAnalysisTablesTest : public test::TableFixture {
 protected:
  void OpenBill() {
    host.AnswerOpenFile(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / u8"示例清单.qpj"));
    hyd::Subdkwj(Main());
    Calculate();
  }
  hyd::frmdywj& Layout(hyd::frmdywj& w, const std::string& variant) {
    w.Combo1.SetText(variant);
    w.Combo1_Click();
    return w;
  }
};

TEST_F(ItemAnalysisTablesTest, SampleBillSheets) {
  OpenBill();
  ExpectGolden(Choose("附14  单价分析表（01）"), "item_41");
  hyd::frmdywj& w = Choose("附15  单价分析表（02）");
  ExpectGolden(w, "item_42_0");
  ExpectGolden(Layout(w, "1   变体单价分析表"), "item_42_1");
  ExpectGolden(Layout(w, "2   变体单价分析表"), "item_42_2");
  ExpectGolden(Layout(w, "3   变体单价分析表"), "item_42_1");
  ExpectGolden(Choose("附16  单价分析表（03）"), "item_43");
  EXPECT_TRUE(host.Prompts().empty());
}

// The first page of each sheet as the preview draws it from the report window.
TEST_F(ItemAnalysisTablesTest, SampleBillPages) {
  host.SetNow({2026, 5, 1, 9, 5, 7});
  OpenBill();
  const struct {
    const char* title;
    const char* variant;
    const char* golden;
  } cases[] = {{"附14  单价分析表（01）", nullptr, "41"},
               {"附15  单价分析表（02）", "0   默认单价分析表", "42-0"},
               {"附15  单价分析表（02）", "1   变体单价分析表", "42-1"},
               {"附16  单价分析表（03）", nullptr, "43"}};
  auto& previews = Program().Module<hyd::PreviewWindows>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    hyd::frmdywj& w = Choose(c.title);
    if (c.variant) Layout(w, c.variant);
    hyd::frmdyyl& preview = previews.frmdyyl.Get();
    test::ExpectPageGolden(test::DescribePage(preview.vp.Doc(), 3), c.golden);
    preview.Unload();
  }
  EXPECT_TRUE(host.Prompts().empty());
}

}  // namespace

namespace {

namespace col = hyd::worksheet_columns;

constexpr const char* k14 = "附14  单价分析表（01）";
constexpr const char* k15 = "附15  单价分析表（02）";
constexpr const char* k16 = "附16  单价分析表（03）";

// The sample's item with its first quota row (RowId 201, 12.5 units of 100 m3) made to consume
// installation labour 3 only, steel plate 13, the composite 4001, the machines 1001 and 1003 (the
// latter negative) and the concrete transport 505; the other two quota rows carry no amount and
// are passed over. Prices set here: 3 at 92, 13 limit 4000 under a budget of 4350, 4001 at 46, 1001
// at 1260.7, 1003 at 910.3, 505 at 14.5. Per m3 of the item (2010 m3):
//   3: 10 × 12.5 × 0.85 (installation labour factor) = 106.25, 0.05286 → 0.053
//   13: 2 × 12.5 = 25, 0.01244 → 0.012; 4001: 12.5, 0.00622 → 0.006
//   1001: 0.5 × 12.5 = 6.25, 0.00311 → 0.003; 1003: −0.2 × 12.5 = −2.5, −0.00124 → −0.001
//   505: 3 × 12.5 = 37.5, 0.01866 → 0.019
class ItemRulesTest : public ItemAnalysisTablesTest {
 protected:
  void SetUp() override {
    ItemAnalysisTablesTest::SetUp();
    OpenBill();
    auto& res = Pub().ResourceTables;
    const struct {
      int code;
      double budget, limit;
    } prices[] = {{3, 92, 0}, {13, 4350, 4000}, {4001, 46, 0}, {1001, 1260.7, 0}, {1003, 910.3, 0}, {505, 14.5, 0}};
    for (const auto& p : prices) {
      res.ResourceBudgetPrice[p.code] = p.budget;
      res.ResourceLimitPrice[p.code] = p.limit;
    }
    Sheet().SetTextMatrix(RowOf(201), col::QuotaComposition, "10001,3,10,13,2,4001,1,1001,0.5,1003,-0.2,505,3");
    for (int id : {202, 203}) Sheet().SetTextMatrix(RowOf(id), col::BuildInstallCost, "0");
  }
  static int RowNamed(hyd::frmdywj& w, const std::string& text, int column = 1) {
    const grid::Grid& g = w.VSFlexGrid1;
    for (int r = 1; r < g.Rows(); ++r)
      if (g.TextMatrix(r, column).find(text) != std::string::npos) return r;
    return 0;
  }
};

// Where each layout lists and prices the resources: 505 after the machines, the limit price of
// steel plate only where the layout takes it, a negative machine without price and amount where
// the layout hides it, and labour from code 3 alone without the labour group's amount where
// that amount needs code 1.
TEST_F(ItemRulesTest, ResourceLinesByLayout) {
  const struct {
    const char* title;
    const char* variant;
    int priceCol, quantityCol;
    const char* steelPrice;
    const char* negativeQuantity;
    bool negativeHidesPrice;
    const char* labourGroup;  // the group row's name; its amount (column 5)
    const char* labourGroupAmount;
  } cases[] = {
      {k14, nullptr, 4, 2, "4350", "-0.001", false, "人工费", ""},
      // Two places: −0.00124 reads 0 and is emptied.
      {k15, "0   默认单价分析表", 3, 4, "4000", "", true, "人工", "4.86"},
      {k15, "1   变体单价分析表", 3, 4, "4000", "-0.001", true, "人工", "4.86"},
      {k15, "2   变体单价分析表", 3, 4, "4350", "", true, nullptr, nullptr},
      {k16, nullptr, 4, 2, "4000", "-0.001", false, "人工费", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.title) + (c.variant ? c.variant : ""));
    hyd::frmdywj& w = Choose(c.title);
    if (c.variant) Layout(w, c.variant);
    const grid::Grid& g = w.VSFlexGrid1;
    const int steel = RowNamed(w, "钢板"), plank = RowNamed(w, "沥青杉板"), digger = RowNamed(w, "液压 1m3"),
              small = RowNamed(w, "液压 0.6m3"), transport = RowNamed(w, "混凝土运输");
    ASSERT_TRUE(steel && plank && digger && small && transport);
    EXPECT_LT(steel, plank);
    EXPECT_LT(digger, small);
    // 505 follows the machines, but where one list runs by code.
    if (c.labourGroup) EXPECT_LT(small, transport);
    else EXPECT_LT(transport, digger);
    EXPECT_EQ(g.TextMatrix(steel, c.priceCol), c.steelPrice);
    // 0.01244 of a tonne at the price shown: at 4000 49.75, at 4350 54.10 (from the unrounded quantity).
    EXPECT_EQ(g.TextMatrix(steel, 5), std::string(c.steelPrice) == "4000" ? "49.75" : "54.1");
    EXPECT_EQ(g.TextMatrix(small, c.quantityCol), c.negativeQuantity);
    EXPECT_EQ(g.TextMatrix(small, c.priceCol).empty(), c.negativeHidesPrice);
    if (c.labourGroup) {
      const int group = RowNamed(w, c.labourGroup);
      ASSERT_GT(group, 1);
      // 106.25 工日 × 92 / 2010 = 4.8632 → 4.86, the costing's own labour sum.
      EXPECT_EQ(g.TextMatrix(group, 5), c.labourGroupAmount);
      EXPECT_NE(RowNamed(w, "安装人工"), 0);
    }
  }
  EXPECT_TRUE(host.Prompts().empty());
}

// The item's column 18 scales its resources, and the build gives the factors back as they were,
// so that a costing after the report does not price with the item's factors.
TEST_F(ItemRulesTest, SectionFactorsScaleAndAreGivenBack) {
  const struct {
    const char* coefficients;
    const char* labour;   // 106.25 × labour factor / 2010
    const char* steel;    // 25 × material factor / 2010
    const char* digger;   // 6.25 × machine factor / 2010
  } cases[] = {
      {"3322,1.1,0,1.2", "0.058", "0.012", "0.004"},  // 116.875 → 0.05815; 25 → 0.01244; 7.5 → 0.00373
      {"1.05", "0.056", "0.013", "0.003"},            // 111.5625 → 0.0555; 26.25 → 0.01306; 6.5625 → 0.00326
      {"1", "0.053", "0.012", "0.003"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coefficients);
    Sheet().SetTextMatrix(RowOf(200), col::QuotaQuantity, c.coefficients);
    hyd::frmdywj& w = Choose(k14);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(RowNamed(w, "安装人工"), 2), c.labour);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(RowNamed(w, "钢板"), 2), c.steel);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(RowNamed(w, "液压 1m3"), 2), c.digger);
    const auto& f = Pub().ProjectRecords.PriceAdjustment;
    EXPECT_EQ(f.LabourFactor, 1);
    EXPECT_EQ(f.MaterialFactor, 1);
    EXPECT_EQ(f.MachineFactor, 1);
  }
}

// An item whose quantity reads 0: no unit price, and every figure is the item's whole amount.
TEST_F(ItemRulesTest, ZeroQuantityShowsWholeAmounts) {
  Sheet().SetTextMatrix(RowOf(200), col::Quantity, "0");
  const struct {
    const char* title;
    int unitPriceCol, quantityCol;
  } cases[] = {{k14, 4, 2}, {k15, 3, 4}, {k16, 4, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    hyd::frmdywj& w = Choose(c.title);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, c.unitPriceCol), "");
    // 安装人工 106.25 工日 for the whole item (divided by 1), 106.25 × 92 = 9775.
    const int labour = RowNamed(w, "安装人工");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(labour, c.quantityCol), c.title == std::string(k15) ? "106.25" : "106.25");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(labour, 5), "9775");
  }
}

// Measures at half a percent on the quota row: with 计算直接间接费费率 ticked the measures row shows
// its base and ".5 %" (no 0 before the point in the rate cells); unticked, its amount alone.
TEST_F(ItemRulesTest, MeasuresRateFollowsTheCheckBox) {
  Sheet().SetTextMatrix(RowOf(201), col::MeasuresRate, "0.5");
  const struct {
    const char* title;
    const char* variant;
    const char* name;
    int baseCol, rateCol;
  } cases[] = {{k14, nullptr, "措 施 费", 2, 4},
               {k15, "0   默认单价分析表", "措施费", 3, 4},
               {k15, "1   变体单价分析表", "措 施 费", 3, 4},
               {k15, "2   变体单价分析表", "措 施 费", 4, 3},
               {k16, nullptr, "措 施 费", 4, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.title) + (c.variant ? c.variant : ""));
    hyd::frmdywj& w = Choose(c.title);
    if (c.variant) Layout(w, c.variant);
    for (int ticked : {1, 0}) {
      w.Check11.SetValue(ticked);
      const int r = RowNamed(w, c.name);
      ASSERT_GT(r, 1);
      EXPECT_EQ(w.VSFlexGrid1.TextMatrix(r, c.rateCol), ticked ? ".5 %" : "");
      EXPECT_EQ(w.VSFlexGrid1.TextMatrix(r, c.baseCol).empty(), !ticked);
      EXPECT_FALSE(w.VSFlexGrid1.TextMatrix(r, 5).empty());
    }
  }
}

// 130 materials over two quota rows (a row's composition holds at most 99 pairs) do not fit the
// 120 rows a sheet starts with: the grid grows, every line and the whole ladder stay. 附14: lines
// end at row 5 + 1 + 130 + 3 + 2 (group rows) = 141, then an empty row and its 9 fee rows (1.2 措施费
// to 8 建筑安装工程费), so 151 rows; 附15 by default: the labour head and line (rows 2, 3), an empty
// row, the material head (5), 130 lines (6 to 135), an empty row, the machine head (137) and 3 lines
// leave row 141 free for its 12 fee rows (四 费用 to 五 建筑安装工程费), so 153 rows; 附16: 5 + 134 =
// 139, then its 11 fee rows (1 直接工程费小计 to 合计), so 150 rows.
TEST_F(ItemRulesTest, LongItemGrowsTheGrid) {
  std::string first = "10001,3,10", second = "10003";
  for (int k = 100; k < 190; ++k) first += "," + std::to_string(k) + ",1";
  for (int k = 190; k < 230; ++k) second += "," + std::to_string(k) + ",1";
  second += ",1001,0.5,1003,-0.2,505,3";
  Sheet().SetTextMatrix(RowOf(201), col::QuotaComposition, first);
  Sheet().SetTextMatrix(RowOf(202), col::QuotaComposition, second);
  Sheet().SetTextMatrix(RowOf(202), col::BuildInstallCost, "1");
  const struct {
    const char* title;
    int rows;
    const char* last;
  } cases[] = {{k14, 151, "建筑安装工程费"}, {k15, 153, "建筑安装工程费"}, {k16, 150, "合    计"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    hyd::frmdywj& w = Choose(c.title);
    EXPECT_EQ(w.VSFlexGrid1.Rows(), c.rows);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(c.rows - 1, 1), c.last);
  }
  EXPECT_TRUE(host.Prompts().empty());
}

// A text typed into the item box that names no item: sheet 1; 附14 and 附16 show the captions and
// a ladder without figures (nothing of the item built before), 附15 the captions alone.
TEST_F(ItemRulesTest, TypedTextNamingNoItem) {
  const struct {
    const char* title;
    int rows;
  } cases[] = {{k14, 34}, {k15, 120}, {k16, 34}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    hyd::frmdywj& w = Choose(c.title);
    w.Combo9.SetText("9    无此项    /1");
    const grid::Grid& g = w.VSFlexGrid1;
    EXPECT_EQ(g.Rows(), c.rows);
    EXPECT_EQ(w.Report().CurrentSheetNo, 1);
    EXPECT_EQ(g.TextMatrix(1, 1), "");
    for (int r = 1; r < g.Rows(); ++r) EXPECT_EQ(g.TextMatrix(r, 5), "") << r;
  }
  EXPECT_TRUE(host.Prompts().empty());
}

// The item box lists items right above a quota row, not "DJ" rows nor quota rows; a row with
// quota number 10000 continues an item's run without being priced.
TEST_F(ItemRulesTest, ListsPricedItemsAndTheirQuotaNumbers) {
  Insert(201, 304, {{col::QuotaNumber, "10000"}, {col::BuildInstallCost, "5"}, {col::Quantity, "1"}});
  Sheet().SetTextMatrix(RowOf(202), col::BuildInstallCost, "100");
  Insert(203, 300, {{col::ItemNumber, "2"}, {col::Name, "单价项"}, {col::RowKind, "DJ"}});
  Insert(300, 301, {{col::QuotaNumber, "10001"}, {col::BuildInstallCost, "10"}});
  Insert(301, 302, {{col::Level, "2"}, {col::ItemNumber, " 3"}, {col::Name, "混凝土"}, {col::Quantity, "1"}});
  Insert(302, 303, {{col::QuotaNumber, "10002"}, {col::BuildInstallCost, "0"}, {col::QuotaQuantity, "100"}});
  hyd::frmdywj& w = Choose(k15);
  ASSERT_EQ(w.Combo9.ListCount(), 2);
  EXPECT_EQ(w.Combo9.List(0), "1    土方开挖    /200");
  EXPECT_EQ(w.Combo9.List(1), "3    混凝土    /302");
  EXPECT_EQ(w.Label3.Caption(), "共 2 页");
  EXPECT_EQ(w.Label4.Caption(), "10001+10003");
  w.Combo9.SetText(w.Combo9.List(1));
  EXPECT_EQ(w.Label1.Caption(), "第 2页  共 2页");
  EXPECT_EQ(w.Label4.Caption(), "");  // its one quota row carries no amount
}

// A bill without priced items: an empty list, one sheet, and 附15's grid of 30 rows.
TEST_F(ItemAnalysisTablesTest, NoPricedItem) {
  NewProject(3);
  hyd::frmdywj& w = Choose(k15);
  EXPECT_EQ(w.Combo9.ListCount(), 0);
  EXPECT_EQ(w.Combo9.Text(), "");
  EXPECT_EQ(w.Label3.Caption(), "共 1 页");
  EXPECT_EQ(w.VSFlexGrid1.Rows(), 30);
  EXPECT_TRUE(host.Prompts().empty());
}

// A layout text that is none of the four: the captions and the item row alone; an empty one: the
// default layout.
TEST_F(ItemRulesTest, LayoutTextChoosesTheLayout) {
  hyd::frmdywj& w = Choose(k15);
  Layout(w, "9   自定义");
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 1), "土方开挖");
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(2, 1), "");
  EXPECT_EQ(w.VSFlexGrid1.Rows(), 120);
  Layout(w, "");
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(2, 1), "人工");
}

}  // namespace

namespace {

// A quota row whose costing fails (a resource code beyond the tables) ends the sheet with the
// sheet's message after the costing's own, instead of a sheet that looks complete without it.
TEST_F(ItemRulesTest, FailedCostingEndsTheSheet) {
  Sheet().SetTextMatrix(RowOf(201), col::QuotaComposition, "10001,7000,1");
  host.ClearPrompts();
  host.AnswerMsgBox(ui::kAnswerOk);
  host.AnswerMsgBox(ui::kAnswerOk);
  hyd::frmdywj& w = Choose(k14);
  // Once each: the first sheet is built once.
  ASSERT_EQ(host.Prompts().size(), 2u);
  EXPECT_EQ(host.Prompts().front().title, "问题提示");
  EXPECT_EQ(host.Prompts().back().text, "在写入数据时出错，请再试试。");
  EXPECT_EQ(host.Prompts().back().title, "信息提示");
  EXPECT_EQ(ItemRulesTest::RowNamed(w, "建筑安装工程费"), 0);
}

// The item's remark stands in row 1 of 附15 and 附16 as written, also when it begins with a
// fraction; a plain fraction there is still written with its 0.
TEST_F(ItemRulesTest, RemarkKeepsItsWords) {
  for (const char* title : {k15, k16}) {
    SCOPED_TRACE(title);
    Sheet().SetTextMatrix(RowOf(200), col::Remark, ".5米厚");
    EXPECT_EQ(Choose(title).VSFlexGrid1.TextMatrix(1, 6), ".5米厚");
    Sheet().SetTextMatrix(RowOf(200), col::Remark, ".5");
    EXPECT_EQ(Choose(title).VSFlexGrid1.TextMatrix(1, 6), "0.5");
  }
}

}  // namespace

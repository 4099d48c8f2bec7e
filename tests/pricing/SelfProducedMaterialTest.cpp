// Self-produced materials on the material price calculator: a yard price worked out from a
// budget quota, carried into the build-up sheet and the price window, stored and shown again.
#include <gtest/gtest.h>

#include "MaterialCalculatorFixture.h"

namespace {

using namespace hyd::matcalc;

class SelfProducedMaterialTest : public test::MaterialCalculatorFixture {
 protected:
  void SetUp() override {
    MaterialCalculatorFixture::SetUp();
    // A library with the quarrying chapter under its own heading: 80001 takes 20 labour days,
    // 30 kg of explosive and a bracketed 110 m3 of rubble per 100 m3; 80002 takes clay, which
    // has no price; 80011 has no line in the data file.
    WriteFile("sjwjb\\dhsjz\\debhmc.dpp", {"10000,建筑工程", "一、土方工程", "土1,人工挖运土方",
                                           "10001,人工挖一般土方 Ⅰ～Ⅱ类土,100,m3", "", "50000,砂石料工程",
                                           "八、砂石料采集及加工", "八1,碎石开采", "80001,人工开采碎石,100,m3",
                                           "80002,黏土开采,100,m3", "八2,砂料", "80011,人工筛洗砂,100,m3"});
    WriteFile("sjwjb\\dhsjz\\desjwj.dpp", {"10001,1,18.6,999,8", "80001,1,20,20,30,121,(110),-1",
                                           "80002,1,10,126,105,-1"});
    NewProjectUsing({1, 20, 32, 121, 126});
    hyd::ResourceTables& t = Tables();
    t.ResourceBudgetPrice[1] = 85;
    t.ResourceBudgetPrice[20] = 8;  // above its limit price of 7.2
    t.OverLimitDifference[20] = 0.8;
    t.ResourceBudgetPrice[32] = 68;
    t.ResourceBudgetPrice[121] = 72;
    t.ResourceBudgetPrice[126] = 0;
  }

  // The self-produced tab with crushed stone (32) on row 2 and the section 八1 listed.
  static void StoneOnSelfProducedTab(Calculator& c) {
    c.SSTab1.UserSelectTab(1);
    Pick(c, 32);
    ClickSection(c, "八1,碎石开采");
    c.VSFlexGrid2.UserClick(2, sp::Name);
  }

  static void ClickSection(Calculator& c, const std::string& text) {
    for (int i = 1; i <= c.TreeView1.Nodes().Count(); ++i)
      if (c.TreeView1.Nodes()(i).Text() == text) return c.TreeView1.UserClickNode(c.TreeView1.Nodes()(i));
    ADD_FAILURE() << "no section " << text;
  }

  static void ChooseQuota(Calculator& c, int item) {
    c.List1.UserClickItem(item);
    c.List1.UserDblClick();
  }

  // The cell of row 2 under the pair of the resource header, at offset 0 (consumption) or 1 (amount).
  static std::string PairCell(const grid::Grid& g, const std::string& header, int offset) {
    for (int col = sp::FirstPair; col < g.Cols(); col += 2)
      if (g.TextMatrix(0, col) == header) return g.TextMatrix(2, col + offset);
    ADD_FAILURE() << "no pair " << header;
    return {};
  }
};

// Quota 80001 for crushed stone, site fee 10 %:
//   labour 20 / 100 × 0.85 = 0.17 days, × 85 = 14.45;
//   explosive 30 / 100 = 0.3 kg at its limit price 7.2 (its budget price 8 is above it) = 2.16,
//     and 0.3 × 0.8 = 0.24 into 补差;
//   rubble (110) / 100 shows (1.10000) and is not priced;
//   site fee 14.45 × 10 / 100 = 1.445; yard price 14.45 + 2.16 + 1.445 = 18.055 (补差 is paid
//   apart: 另补差价 is on).
// 采用 puts 18.055 in as the stone's ex-works price; with its coefficients (gross weight 1.45,
// loss 1.5 %, fee 3.3 %) and no freight: loss 18.055 × 0.015 = 0.270825 → 0.271, fee
// 18.325825 × 0.033 = 0.604752225 → 0.605, budget price 18.930577225 → 18.931.
TEST_F(SelfProducedMaterialTest, YardPriceFromAQuotaReachesThePriceWindow) {
  WithCalculator(
      [this](Calculator& c) {
        // The tree hangs the sections under their headings and opens the heading 50000.
        ASSERT_NE(c.TreeView1.SelectedItem(), nullptr);
        EXPECT_EQ(c.TreeView1.SelectedItem()->Text(), "50000,砂石料工程");
        EXPECT_TRUE(c.TreeView1.SelectedItem()->Expanded());
        EXPECT_EQ(c.TreeView1.SelectedItem()->Children(), 3);

        Pick(c, 32);  // on the build-up sheet first
        StoneOnSelfProducedTab(c);
        EXPECT_EQ(c.List1.Items(), (std::vector<std::string>{"80001,人工开采碎石,100,m3", "80002,黏土开采,100,m3"}));
        c.Text1.SetText("10");
        ChooseQuota(c, 0);
        const grid::Grid& s = c.VSFlexGrid2;
        EXPECT_EQ(s.TextMatrix(2, sp::Quota), "80001");
        EXPECT_EQ(s.TextMatrix(2, sp::Quantity), "1");
        // The pairs stand in the order of their codes.
        EXPECT_EQ(s.TextMatrix(0, 10), "1,人工");
        EXPECT_EQ(s.TextMatrix(0, 12), "20,乳化炸药");
        EXPECT_EQ(s.TextMatrix(0, 14), "121,块石");
        EXPECT_EQ(PairCell(s, "1,人工", 0), "0.17");
        EXPECT_EQ(PairCell(s, "1,人工", 1), "14.45");
        EXPECT_EQ(PairCell(s, "20,乳化炸药", 0), "0.3");
        EXPECT_EQ(PairCell(s, "20,乳化炸药", 1), "2.16");
        EXPECT_EQ(PairCell(s, "121,块石", 0), "(1.10000)");
        EXPECT_EQ(PairCell(s, "121,块石", 1), "");
        EXPECT_EQ(s.TextMatrix(2, sp::SiteFee), "1.445");
        EXPECT_EQ(s.TextMatrix(2, sp::Difference), "0.24");
        EXPECT_EQ(s.TextMatrix(2, sp::Yard), "18.055");

        Yes("将自采材料计算结果输入到材料单价中，确定吗？");
        c.Command4.UserClick();
        const grid::Grid& b = c.VSFlexGrid1;
        EXPECT_EQ(b.TextMatrix(2, bu::Price), "18.055");
        EXPECT_EQ(b.TextMatrix(2, bu::Loss), "0.271");
        EXPECT_EQ(b.TextMatrix(2, bu::Store), "0.605");
        EXPECT_EQ(b.TextMatrix(2, bu::Budget), "18.931");
        EXPECT_EQ(Tables().ExtraPriceDifference[32], 0.24);

        c.SSTab1.UserSelectTab(0);
        Yes("将材料单价计算结果输入到预算单价中，确定吗？");
        c.Command4.UserClick();
        c.Command2.UserClick();
      },
      [](hyd::frmysdj& w) {
        const int row = RowOfCode(w.VSFlexGrid1, hyd::pricing::g1::Code, 32);
        EXPECT_EQ(w.VSFlexGrid1.TextMatrix(row, hyd::pricing::g1::Budget), "18.931");
        EXPECT_EQ(w.VSFlexGrid1.TextMatrix(row, hyd::pricing::g1::Extra), "0.24");
      });
  EXPECT_EQ(Tables().SelfProducedRows[1], "1,80001,1,碎石,32,m3,18.055,1.445,,0.24, 1,0.17, 20,0.3, 121,(1.10000)");
  EXPECT_EQ(Tables().SelfProducedRows[2], "");
  EXPECT_EQ(Tables().SelfProducedSiteFeeRate, 10);
  // The quota's resources are in use now: the next calculation collects them.
  EXPECT_EQ(Pub().ProjectState.ProjectCalculated, 0);

  // Opened again, the sheet is rebuilt from the stored row; the amounts are worked out afresh.
  WithCalculator([](Calculator& c) {
    const grid::Grid& s = c.VSFlexGrid2;
    EXPECT_EQ(c.Text1.Text(), "10");
    ASSERT_EQ(s.Rows(), 4);
    EXPECT_EQ(s.TextMatrix(2, sp::Yard), "18.055");
    EXPECT_EQ(s.TextMatrix(2, sp::Plateau), "");  // the stored 0 is shown empty
    EXPECT_EQ(PairCell(s, "20,乳化炸药", 1), "2.16");
    c.UserKey(ui::kKeyEscape);
  });
}

// Two rows of one material (quantities 1 and 0.3) add up into its ex-works price; a quantity of
// 10 or more is taken as 1.
TEST_F(SelfProducedMaterialTest, RowsOfOneMaterialAddUp) {
  WithCalculator([this](Calculator& c) {
    Pick(c, 32);
    StoneOnSelfProducedTab(c);
    ChooseQuota(c, 0);
    Pick(c, 32);
    grid::Grid& s = c.VSFlexGrid2;
    c.VSFlexGrid2.UserClick(3, sp::Name);
    ChooseQuota(c, 0);
    // Without a site fee: 14.45 + 2.16 = 16.61 a row; the second row at 0.3 gives 4.983.
    Type(s, 3, sp::Quantity, "0.3");
    EXPECT_EQ(s.TextMatrix(3, sp::Yard), "4.983");
    Type(s, 2, sp::Quantity, "12");
    EXPECT_EQ(s.TextMatrix(2, sp::Quantity), "1");
    EXPECT_EQ(s.TextMatrix(2, sp::Yard), "16.61");
    // 16.61 + 4.983 = 21.593.
    Yes("将自采材料计算结果输入到材料单价中，确定吗？");
    c.Command4.UserClick();
    EXPECT_EQ(c.VSFlexGrid1.TextMatrix(2, bu::Price), "21.593");
    // 补差 is each row's 0.24, summed as the rows show it (the quantity does not scale it): 0.48.
    EXPECT_DOUBLE_EQ(Tables().ExtraPriceDifference[32], 0.48);
    c.UserKey(ui::kKeyEscape);
  });
}

// A quota resource without a price sends the user to 用到项: the window stores its sheets and
// closes by itself, after the double-click has been handled.
TEST_F(SelfProducedMaterialTest, MissingPriceStoresAndCloses) {
  bool closed = false;
  WithCalculator([&](Calculator& c) {
    StoneOnSelfProducedTab(c);
    host.AnswerMsgBox(
        "需要新的人工、材料或机械单价。\r\n请点击预算单价中“用到项”按钮；\r\n填入新增的单价后，再进行自采材料的计算。",
        ui::kAnswerOk);
    ChooseQuota(c, 1);
    closed = !c.IsLoaded();
  });
  EXPECT_TRUE(closed);
  // Labour 10 / 100 × 0.85 = 0.085 × 85 = 7.225; clay without a price adds nothing.
  EXPECT_EQ(Tables().SelfProducedRows[1], "1,80002,1,碎石,32,m3,7.225,,,, 1,0.085, 126,1.05");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

// A new quota replaces the old one's consumptions even when the data file has no line for it.
TEST_F(SelfProducedMaterialTest, QuotaWithoutDataClearsTheOldConsumptions) {
  WithCalculator([](Calculator& c) {
    StoneOnSelfProducedTab(c);
    ChooseQuota(c, 0);
    ClickSection(c, "八2,砂料");
    ASSERT_EQ(c.List1.ListCount(), 1);
    c.VSFlexGrid2.UserClick(2, sp::Name);
    ChooseQuota(c, 0);  // the only row: its quota is replaced
    const grid::Grid& s = c.VSFlexGrid2;
    EXPECT_EQ(s.TextMatrix(2, sp::Quota), "80011");
    EXPECT_EQ(PairCell(s, "1,人工", 0), "");
    EXPECT_EQ(PairCell(s, "20,乳化炸药", 0), "");
    EXPECT_EQ(s.TextMatrix(2, sp::Yard), "0");
    c.UserKey(ui::kKeyEscape);
  });
}

// A stored pair whose code no longer names a resource is shown under its code alone and stored
// again by 确定, with the pairs after it.
TEST_F(SelfProducedMaterialTest, PairOfAnUnknownCodeSurvivesConfirm) {
  Tables().SelfProducedRows[1] = "1,80001,1,碎石,32,m3,0,,,, 1,0.17, 777,2, 20,0.3";
  WithCalculator([](Calculator& c) {
    const grid::Grid& s = c.VSFlexGrid2;
    EXPECT_EQ(PairCell(s, "777,", 0), "2");
    EXPECT_EQ(PairCell(s, "20,乳化炸药", 0), "0.3");
    c.Command2.UserClick();
  });
  // 0.17 × 85 = 14.45 and 0.3 × 7.2 = 2.16 give the yard price 16.61; the unknown code is priced at 0.
  EXPECT_EQ(Tables().SelfProducedRows[1], "1,80001,1,碎石,32,m3,16.61,,,0.24, 1,0.17, 777,2, 20,0.3");
}

// 另补差价 decides where the difference goes: paid apart (the yard price leaves it out and it
// becomes the material's extra difference) or inside the yard price (no extra difference).
// Quota 80001 without a site fee: 14.45 + 2.16 = 16.61, difference 0.24.
TEST_F(SelfProducedMaterialTest, ExtraDifferenceApartOrInsideTheYardPrice) {
  const struct {
    int16_t apart;
    const char* tip;
    const char* yard;
    double extra;
  } cases[] = {
      {1, "点击列表框添加材料,定额可修改,最多396行(料场单价不包括补差)", "16.61", 0.24},
      {0, "点击列表框添加材料,定额可修改,最多396行(料场单价包括补差)", "16.85", 0},  // 16.61 + 0.24
  };
  for (const auto& k : cases) {
    Tables().SelfProducedExtraDifference = k.apart;
    Tables().ExtraPriceDifference[32] = 5;
    WithCalculator([&](Calculator& c) {
      EXPECT_EQ(c.VSFlexGrid2.ToolTipText(), k.tip);
      Pick(c, 32);
      StoneOnSelfProducedTab(c);
      ChooseQuota(c, 0);
      EXPECT_EQ(c.VSFlexGrid2.TextMatrix(2, sp::Yard), k.yard);
      Yes("将自采材料计算结果输入到材料单价中，确定吗？");
      c.Command4.UserClick();
      EXPECT_EQ(c.VSFlexGrid1.TextMatrix(2, bu::Price), k.yard);
      EXPECT_DOUBLE_EQ(Tables().ExtraPriceDifference[32], k.extra);
      c.UserKey(ui::kKeyEscape);
    });
  }
}

// Two caption rows, 393 materials and the blank row: the sheet takes no more.
TEST_F(SelfProducedMaterialTest, AtMost393Materials) {
  WithCalculator([this](Calculator& c) {
    c.SSTab1.UserSelectTab(1);
    c.VSFlexGrid2.SetRows(395);
    Pick(c, 32);
    EXPECT_EQ(c.VSFlexGrid2.Rows(), 396);
    host.AnswerMsgBox("需计算的自采材料数量超过软件的设定，请删除部分后再试试。", ui::kAnswerOk);
    Pick(c, 32);
    EXPECT_EQ(c.VSFlexGrid2.Rows(), 396);
    c.UserKey(ui::kKeyEscape);
  });
}

}  // namespace

// The material price calculator in the started program: a budget price built up from two routes
// and two sources, adopted into the price window and used by the calculation; the picker and
// its defaults; what 确定 stores and Esc drops.
#include <gtest/gtest.h>

#include "MaterialCalculatorFixture.h"

namespace {

namespace col = hyd::worksheet_columns;
using namespace hyd::matcalc;
using hyd::pricing::g1::Budget;

class MaterialCalculatorTest : public test::MaterialCalculatorFixture {
 protected:
  // The sample's quota 10001 also takes 0.2 t of steel (material 14) per 100 m3.
  void SampleQuotaWithSteel() {
    std::vector<std::string> lines = ReadFile("sjwjb\\dhsjz\\desjwj.dpp");
    for (std::string& line : lines)
      if (line.starts_with("10001,")) line = "10001,1,18.6,14,0.2,999,8";
    WriteFile("sjwjb\\dhsjz\\desjwj.dpp", lines);
  }
};

// Steel (14) in the sample, priced on the calculator from two routes and two sources.
//
// Routes (the transport sheet's worked example): weights 0.5 and 0.5, rates 0.5 and 0.6, distances
// 10 and 10, increase blank and 10 %, fees 2 and 4, one handling each, other costs 1 and blank:
//   D = 10, R = (0.5 × 5 + 0.5 × 6.6) / 10 = 0.58, N = 1, F = (2 × 0.5 + 4 × 0.5) / 1 = 3, O = 0.5.
// Sources 100 and 120 at weights 0.5 and 0.5: ex-works price 110.
// The coefficient file gives steel a gross-weight coefficient of 1, a purchase and storage fee rate
// of 2.2 % and no loss rate. The build-up row then reads:
//   freight (0.58 × 10 + 3 × 1 + 0.5) × 1 = 9.3, price plus freight 119.3, loss 0,
//   fee 119.3 × 0.022 = 2.6246 → 2.625, budget price 121.9246 → 121.925.
// F5 after 采用 and the price window's 确定: row 201 (quota 10001, 12.5 units) costs
//   labour 18.6 × 85 × 0.85 × 12.5 = 16798.125, steel 0.2 × 12.5 × 121.925 = 304.8125,
//   other material 8 × 12.5 = 100: direct 17202.9375; profit 7 % 1204.205625;
//   tax 3.41 % of 18407.143125 = 627.683580563; total 19034.826705563 × 1.05 = 19986.568… → 19986.57.
TEST_F(MaterialCalculatorTest, TwoRoutesAndTwoSourcesBuildThePriceThatF5Uses) {
  SampleQuotaWithSteel();
  // Steel has no price yet: the first calculation goes on at zero.
  host.AnswerMsgBox("共有1种材料或砼未输入预算单价，将按零值计算。\r\n  材料或砼：14 钢筋\r\n\r\n按是继续计算、否则输入单价后计算。", ui::kAnswerYes);
  // and ends by naming the row priced without its steel.
  host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) {
    EXPECT_NE(p.text.find("定额10001：预算单价为零（14 钢筋）"), std::string::npos) << p.text;
    return ui::kAnswerOk;
  });
  OpenSample();
  host.ClearPrompts();
  WithCalculator(
      [this](Calculator& c) {
        Pick(c, 14);
        grid::Grid& b = c.VSFlexGrid1;
        ASSERT_EQ(b.TextMatrix(2, bu::Code), "14");
        EXPECT_EQ(b.TextMatrix(2, bu::Name), "钢筋");
        EXPECT_EQ(b.TextMatrix(2, bu::Handling), "3.5");
        EXPECT_EQ(b.TextMatrix(2, bu::Gross), "1");
        EXPECT_EQ(b.TextMatrix(2, bu::StoreRate), "2.2");
        EXPECT_EQ(b.TextMatrix(2, bu::LossRate), "");
        b.UserClick(2, bu::Name);

        c.SSTab1.UserSelectTab(2);
        grid::Grid& routes = c.VSFlexGrid3;
        EXPECT_EQ(routes.TextMatrix(1, 0), "14");
        Type(routes, 1, 1, "钢厂-火车站");
        TypeCells(routes, 1, {{2, "汽车"}, {3, "0.5"}, {4, "10"}, {5, "2"}, {6, "1"}, {7, "1"}, {9, "0.5"}});
        ASSERT_EQ(routes.Rows(), 3);  // a typed last row gets a blank one below it
        TypeCells(routes, 2, {{1, "火车站-工地"}, {2, "汽车"}, {3, "0.6"}, {4, "10"}, {5, "4"}, {6, "1"}, {8, "10"}, {9, "0.5"}});
        Yes("要采用代号为14的运输费用，确定吗？");
        c.Command6.UserClick();
        EXPECT_EQ(b.TextMatrix(2, bu::Rate), "0.58");
        EXPECT_EQ(b.TextMatrix(2, bu::Distance), "10");
        EXPECT_EQ(b.TextMatrix(2, bu::Handling), "3");
        EXPECT_EQ(b.TextMatrix(2, bu::Handlings), "1");
        EXPECT_EQ(b.TextMatrix(2, bu::Other), "0.5");

        c.SSTab1.UserSelectTab(3);
        grid::Grid& sources = c.VSFlexGrid4;
        TypeCells(sources, 1, {{1, "甲钢厂"}, {2, "100"}, {3, "0.5"}});
        TypeCells(sources, 2, {{1, "乙钢厂"}, {2, "120"}, {3, "0.5"}});
        Yes("要采用代号为14的材料原价，确定吗？");
        c.Command9.UserClick();
        EXPECT_EQ(b.TextMatrix(2, bu::Price), "110");
        EXPECT_EQ(b.TextMatrix(2, bu::Freight), "9.3");
        EXPECT_EQ(b.TextMatrix(2, bu::PriceFreight), "119.3");
        EXPECT_EQ(b.TextMatrix(2, bu::Loss), "");
        EXPECT_EQ(b.TextMatrix(2, bu::Store), "2.625");
        EXPECT_EQ(b.TextMatrix(2, bu::Budget), "121.925");

        c.SSTab1.UserSelectTab(0);
        Yes("将材料单价计算结果输入到预算单价中，确定吗？");
        c.Command4.UserClick();
        EXPECT_EQ(Tables().ResourceBudgetPrice[14], 121.925);
        c.Command2.UserClick();
        EXPECT_FALSE(c.IsLoaded());
      },
      [](hyd::frmysdj& w) {
        EXPECT_EQ(w.VSFlexGrid1.TextMatrix(RowOfCode(w.VSFlexGrid1, hyd::pricing::g1::Code, 14), Budget), "121.925");
        w.Command3.UserClick();
      });
  EXPECT_EQ(host.PromptTexts(), (std::vector<std::string>{"要采用代号为14的运输费用，确定吗？", "要采用代号为14的材料原价，确定吗？",
                                                         "将材料单价计算结果输入到预算单价中，确定吗？"}));
  // What 确定 stored: the row, and both sheets under steel's code.
  EXPECT_TRUE(Tables().MaterialPriceBuildUp[14].starts_with("1┊钢筋┊14┊t┊110┊"));
  EXPECT_TRUE(Tables().MaterialPriceBuildUp[14].ends_with("┊121.925┊"));
  EXPECT_EQ(Tables().TransportCostRows[14],
            "14,钢厂-火车站,汽车,0.5,10,2,1,1,,0.5,火车站-工地,汽车,0.6,10,4,1,,10,0.5");
  EXPECT_EQ(Tables().OriginalPriceRows[14], "14,甲钢厂,100,0.5,乙钢厂,120,0.5");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);

  Calculate();
  EXPECT_EQ(Sheet().TextMatrix(RowOfId(201), col::BuildInstallCost), "19986.57");
}

}  // namespace

namespace {

class MaterialPickerTest : public test::MaterialCalculatorFixture {
 protected:
  void SetUp() override {
    MaterialCalculatorFixture::SetUp();
    // Steel's first line has no gross-weight coefficient; the second line is never read.
    WriteFile("sjwjb\\dhsjz\\ysclbzsh.dpp", {"10,1,3.3,0.5", "14,,2.2,0.3", "14,1,9,9", "32,1.45,3.3,0"});
    NewProjectUsing({1, 3, 4, 10, 14, 32, 999});
  }
  static std::vector<std::string> Codes(const grid::Grid& g) {
    std::vector<std::string> codes;
    for (int r = bu::FirstRow; r < g.Rows(); ++r) codes.push_back(g.TextMatrix(r, 0) + ":" + g.TextMatrix(r, bu::Code));
    return codes;
  }
};

TEST_F(MaterialPickerTest, OffersMaterialsAddsThemInCodeOrderWithTheirDefaults) {
  WithCalculator([this](Calculator& c) {
    // Labour below code 4 and a material counted in 元 are not offered.
    for (int i = 0; i < c.Combo1.ListCount(); ++i) {
      EXPECT_FALSE(c.Combo1.List(i).starts_with("3,")) << c.Combo1.List(i);
      EXPECT_FALSE(c.Combo1.List(i).starts_with("999,")) << c.Combo1.List(i);
    }
    EXPECT_EQ(c.Combo1.List(0), "4,  船员");
    Pick(c, 32);
    Pick(c, 10);
    Pick(c, 14);
    grid::Grid& b = c.VSFlexGrid1;
    EXPECT_EQ(Codes(b), (std::vector<std::string>{"1:10", "2:14", "3:32", ":"}));
    EXPECT_EQ(b.TextMatrix(3, bu::Gross), "");
    EXPECT_EQ(b.TextMatrix(3, bu::StoreRate), "2.2");
    EXPECT_EQ(b.TextMatrix(3, bu::LossRate), "0.3");
    EXPECT_EQ(b.TextMatrix(4, bu::LossRate), "");  // 0 in the file gives no default

    host.AnswerMsgBox("该材料的代号已经存在，不能再添加。", ui::kAnswerOk);
    Pick(c, 14);
    EXPECT_EQ(Codes(b), (std::vector<std::string>{"1:10", "2:14", "3:32", ":"}));

    // Typed with a group comma: the row is worked out with 1200 at once. Cement: gross weight 1,
    // distance 1, rate 1200, 3.5 a handling but no handlings: freight 1200.
    Type(b, 2, bu::Distance, "1");
    Type(b, 2, bu::Rate, "1,200");
    EXPECT_EQ(b.TextMatrix(2, bu::Rate), "1200");
    EXPECT_EQ(b.TextMatrix(2, bu::Freight), "1200");

    // 删除 on the blank last row removes nothing; on steel's row it renumbers the rest.
    b.UserClick(5, bu::Price);
    Yes("删除本行数据后将不能回复,确定吗?");
    c.Command1.UserClick();
    EXPECT_EQ(b.Rows(), 6);
    b.UserClick(3, bu::Price);
    Yes("删除本行数据后将不能回复,确定吗?");
    c.Command1.UserClick();
    EXPECT_EQ(Codes(b), (std::vector<std::string>{"1:10", "2:32", ":"}));
    c.UserKey(ui::kKeyEscape);
  });
}

class MaterialRecordsTest : public test::MaterialCalculatorFixture {
 protected:
  void SetUp() override {
    MaterialCalculatorFixture::SetUp();
    NewProjectUsing({1, 10, 14});
  }
};

// Esc drops the edits; 确定 stores the sheet.
TEST_F(MaterialRecordsTest, EscDropsAndConfirmStores) {
  hyd::ResourceTables& t = Tables();
  t.MaterialPriceBuildUp[10] = "1┊水泥 32.5┊10┊t┊300┊┊┊1┊┊┊3.5┊┊┊┊300┊┊┊┊┊┊300┊";
  const std::string stored = t.MaterialPriceBuildUp[10];
  WithCalculator([](Calculator& c) {
    ASSERT_EQ(c.VSFlexGrid1.TextMatrix(2, bu::Code), "10");
    Type(c.VSFlexGrid1, 2, bu::Price, "310");
    c.UserKey(ui::kKeyEscape);
    EXPECT_FALSE(c.IsLoaded());
  });
  EXPECT_EQ(t.MaterialPriceBuildUp[10], stored);

  Pub().ProjectState.ProjectModified = 0;
  WithCalculator([](Calculator& c) {
    Type(c.VSFlexGrid1, 2, bu::Price, "310");
    c.Command2.UserClick();
  });
  // 310 plus no freight: every amount is the price itself.
  EXPECT_EQ(t.MaterialPriceBuildUp[10], "1┊水泥 32.5┊10┊t┊310┊┊┊1┊┊┊3.5┊┊┊┊310┊┊┊┊┊┊310┊");
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

// A record that cannot be stored (a code beyond the materials' range, as a damaged project
// might hold) stops 确定 before anything is emptied: the records stay, the window stays open.
TEST_F(MaterialRecordsTest, FailedConfirmKeepsTheRecords) {
  hyd::ResourceTables& t = Tables();
  t.MaterialPriceBuildUp[10] = "1┊水泥 32.5┊10┊t┊300┊┊┊┊┊┊┊┊┊┊┊┊┊┊┊┊300┊";
  t.MaterialPriceBuildUp[14] = "2┊钢筋┊2000┊t┊3600┊┊┊┊┊┊┊┊┊┊┊┊┊┊┊┊3600┊";
  t.SelfProducedRows[1] = "1,,,碎石,32,m3,0,,,";
  const std::string cement = t.MaterialPriceBuildUp[10];
  WithCalculator([this](Calculator& c) {
    host.AnswerMsgBox("在保存材料单价计算结果时出错，请再试试。", ui::kAnswerOk);
    c.Command2.UserClick();
    EXPECT_TRUE(c.IsLoaded());
    c.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(t.MaterialPriceBuildUp[10], cement);
  EXPECT_FALSE(t.MaterialPriceBuildUp[14].empty());
  EXPECT_EQ(t.SelfProducedRows[1], "1,,,碎石,32,m3,0,,,");
}

}  // namespace

namespace {

// The button column of the routes and sources tabs at the window's own size and when taller.
// At 8130 × 5955 the tab is 5955 − 940 = 5015 high, the grids 5015 / 2 = 2507.5, the scheme list
// starts at 480 + 2507.5 + 60 = 3047.5 and ends at 5015 − 40 = 4975. 采用运价 is at 3047.5 + 375 =
// 3422.5; 960 below it would put 保存方案 at 4757.5, whose foot 5132.5 is past the tab's 5015, so
// the two lower buttons rise to end with the list: 保存方案 at 4975 − 375 = 4600, 查找方案 at 4225.
// At 8130 × 7000 the tab is 6060 high, the list 480 + 3030 + 60 = 3570 to 6020: the column keeps
// its spacing, 查找方案 at 3570 + 375 + 960 = 4905 and 保存方案 at 5280.
TEST_F(MaterialRecordsTest, SchemeButtonsStayOnTheirTab) {
  const struct {
    float height;
    float find, save;
  } cases[] = {{5955, 4225, 4600}, {7000, 4905, 5280}};
  for (const auto& k : cases) {
    WithCalculator([&k](Calculator& c) {
      c.UserResize(8130, k.height);
      for (const auto& [find, save] : {std::pair{&c.Command5, &c.Command8}, std::pair{&c.Command10, &c.Command11}}) {
        EXPECT_FLOAT_EQ(find->Top(), k.find) << k.height;
        EXPECT_FLOAT_EQ(save->Top(), k.save) << k.height;
        EXPECT_LE(save->Top() + save->Height(), c.SSTab1.Height()) << k.height;
      }
      // The hint sits between 采用运价 and 查找方案.
      EXPECT_GE(c.Label2.Top(), c.Command6.Top() + c.Command6.Height()) << k.height;
      EXPECT_LE(c.Label2.Top() + c.Label2.Height(), c.Command5.Top()) << k.height;
      c.UserKey(ui::kKeyEscape);
    });
  }
}

}  // namespace

namespace {

// 采用运价 and 采用原价 before any material was clicked: refused with the information icon, the
// build-up sheet untouched.
TEST_F(MaterialRecordsTest, AdoptingWithoutAMaterialIsRefused) {
  Tables().MaterialPriceBuildUp[10] = "1┊水泥 32.5┊10┊t┊300┊┊┊1┊┊┊3.5┊┊┊┊300┊┊┊┊┊┊300┊";
  WithCalculator([this](Calculator& c) {
    for (const auto& [tab, button] : {std::pair{2, &c.Command6}, std::pair{3, &c.Command9}}) {
      host.ClearPrompts();
      c.SSTab1.UserSelectTab(tab);
      host.AnswerMsgBox("请在下拉列表框中选择材料后再试试。", ui::kAnswerOk);
      button->UserClick();
      ASSERT_EQ(host.Prompts().size(), 1u) << tab;
      EXPECT_EQ(host.Prompts()[0].title, "问题提示");
      EXPECT_EQ(host.Prompts()[0].icon, ui::kInformation);
      EXPECT_EQ(c.VSFlexGrid1.TextMatrix(2, bu::Price), "300");
      EXPECT_EQ(c.VSFlexGrid1.TextMatrix(2, bu::Handling), "3.5");
    }
    c.UserKey(ui::kKeyEscape);
  });
}

}  // namespace

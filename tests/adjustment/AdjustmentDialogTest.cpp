// The quota adjustment dialog in the started program on the shipped budget library: an adjustment
// applied with 确定 and priced by F5, reopened with its controls restored, cleared with 清空调整,
// and 取消 or a refused combination leaving the row as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "adjustment/frmdetz.h"
#include "adjustment/AdjustmentDialogFixture.h"
#include "mainwindow/ProgramFixture.h"
#include "quotapanels/QuotaPanelState.h"
#include "shared/WorksheetColumns.h"
#include "support/NewProject.h"
#include "support/NumberEntryCases.h"

namespace {

using test::AdjustmentDialogTest;
namespace col = hyd::worksheet_columns;
namespace rc = hyd::adjustment::result_col;
using Cells = test::Cells;

TEST_F(AdjustmentDialogTest, AppliedAdjustmentIsPricedReopenedAndCleared) {
  Adjust([&](hyd::frmdetz& w) {
    EXPECT_EQ(w.Caption(), "定额调整  10042蛙式打夯机夯实  [100m3]");
    EXPECT_EQ(w.Text1.Text(), "10042");
    ASSERT_EQ(w.VSFlexGrid5.Rows(), 3);
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(1, rc::Quota), "11.2");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(2, rc::Quota), "2.8");
    // Labour × 1.1 and the machine typed as 3 shifts.
    w.Text9.SetText("1.1");
    w.VSFlexGrid5.SetTextMatrix(ResultRow(w, 1023), rc::Typed, "3");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Cell(col::RowKind), "2");
  // 11.2 × 1.1 = 12.32; the typed 3 stands.
  EXPECT_EQ(Cell(col::QuotaComposition), "1,12.32,1023,3,-1");
  EXPECT_EQ(Cell(col::QuotaSubstitution).substr(0, 8), "1.1,0,0,");
  EXPECT_NE(Cell(col::QuotaSubstitution).find(",19994,1023,3"), std::string::npos);
  EXPECT_NE(Cell(col::AdjustmentNote).find("工×1.1"), std::string::npos);
  EXPECT_EQ(Cell(col::QuotaCombination), "");
  EXPECT_EQ(Cell(col::FeeSwitches), "");
  EXPECT_EQ(Pub().ProjectState.ProjectCalculated, 0);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);

  RunF5();
  // labour 12.32 × 0.85 × 85 × 2 = 1780.24; machine 3 × 197.48 × 2 = 1184.88; B = 2965.12;
  // measures 2 % 59.3024, site 1 % 29.6512, direct 3054.0736; indirect 8 % 244.325888;
  // profit 7 % of 3298.399488 = 230.88796416; tax 3.41 % of 3529.28745216 = 120.348702119;
  // total 3649.636154279 → 3649.64.
  EXPECT_EQ(Amount(), "3649.64");

  // Reopened: every control as the adjustment left it.
  Adjust([&](hyd::frmdetz& w) {
    EXPECT_EQ(w.OpenedWithoutAdjustment, 0);
    EXPECT_EQ(w.Text9.Text(), "1.1");
    EXPECT_EQ(w.Text10.Text(), "");
    const int machine = ResultRow(w, 1023);
    ASSERT_GT(machine, 0);
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(machine, rc::Typed), "3");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(machine, rc::Quota), "2.8");
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(ResultRow(w, 1), rc::Result), "12.32");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(machine, 4), "3");
    for (int k = 0; k < 7; ++k) EXPECT_EQ(w.Check4[k].Value(), 1) << k;
    EXPECT_EQ(w.Text14[0].Text(), "2");
    EXPECT_EQ(w.Combo5.Text(), "1");
    host.AnswerMsgBox("要清空所有的调整数据，确定吗？", ui::kAnswerOk);
    w.Command15.UserClick();
  });
  for (int c : {col::RowKind, col::AdjustmentNote, col::QuotaSubstitution, col::QuotaCombination,
                col::QuotaComposition, col::PriceOverrides, col::FeeSwitches})
    EXPECT_EQ(Cell(c), "") << c;
  EXPECT_EQ(Pub().ProjectState.ProjectCalculated, 0);
  RunF5();
  // The library composition again: 3353.21 as the estimate tests work it out.
  EXPECT_EQ(Amount(), "3353.21");
}

TEST_F(AdjustmentDialogTest, CombinedWithAnAuxiliaryQuota) {
  Adjust([&](hyd::frmdetz& w) {
    // 10001 is "10001,1,18.6,999,8": times 2, labour 11.2 + 37.2 = 48.4 and 其他材料费 16.
    w.Text2.SetText("10001");
    w.Text3.SetText("2");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Cell(col::RowKind), "4");
  EXPECT_EQ(Cell(col::QuotaCombination), "10001,2,,,,");
  EXPECT_EQ(Cell(col::QuotaComposition), "1,48.4,999,16,1023,2.8,-1");
  RunF5();
  // labour 48.4 × 0.85 × 85 × 2 = 6993.8; material 16 × 1 × 2 = 32; machine 2.8 × 197.48 × 2 =
  // 1105.888; B = 8131.688; measures 162.63376, site 81.31688, direct 8375.63864; indirect
  // 670.0510912; profit 7 % of 9045.6897312 = 633.198281184; tax 3.41 % of 9678.888012384 =
  // 330.050081222; total 10008.938093606 → 10008.94.
  EXPECT_EQ(Amount(), "10008.94");
  Adjust([&](hyd::frmdetz& w) {
    EXPECT_EQ(w.Text2.Text(), "10001");
    EXPECT_EQ(w.Text3.Text(), "2");
    w.Command2.UserClick();
  });
}

TEST_F(AdjustmentDialogTest, CancelAndRefusalsLeaveTheRow) {
  const Cells before = AdjustmentCells();
  const int16_t modified = Pub().ProjectState.ProjectModified;
  Adjust([&](hyd::frmdetz& w) {
    w.Text9.SetText("2");
    w.Check1.SetValue(1);
    w.SSTab1.SetTab(5);
    w.Command2.UserClick();
  });
  EXPECT_EQ(AdjustmentCells(), before);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, modified);
  EXPECT_EQ(Pub().ProjectState.AdjustDialogTab, 5);

  // A four-digit auxiliary quota is refused; 确定 stores nothing and the dialog stays open.
  Adjust([&](hyd::frmdetz& w) {
    host.AnswerMsgBox("不能进行定额组合，辅助定额号1应该大于10000", ui::kAnswerOk);
    w.Text2.SetText("1234");
    w.Command1.UserClick();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    // An auxiliary quota the library lacks is refused as well.
    host.AnswerMsgBox("没有此定额号99999的编号，请检查后重新输入！", ui::kAnswerOk);
    w.Text2.SetText("99999");
    w.Command1.UserClick();
    EXPECT_TRUE(w.IsLoaded());
    w.Command2.UserClick();
  });
  EXPECT_EQ(AdjustmentCells(), before);
}

// The coefficients and measures under the one number rule: each refused entry is told with the
// box's name, 确定 stores nothing and the dialog stays open. An auxiliary quota's coefficient may
// deduct; the others take no negative figure.
TEST_F(AdjustmentDialogTest, CoefficientsAreNumbersTheCalculationCarries) {
  const Cells before = AdjustmentCells();
  Adjust([&](hyd::frmdetz& w) {
    const struct {
      ui::TextBox& box;
      const char* field;
      bool takesSign;
    } boxes[] = {{w.Text9, "人工系数", false}, {w.Text11, "机械系数", false}, {w.Text15, "埋石量", false},
                 {w.Text3, "第1个组合定额的系数", true}};
    for (const auto& b : boxes) {
      const std::string held = b.box.Text();
      for (const auto& e : test::NumberEntryCases()) {
        const test::Reason reason = b.takesSign ? e.any : e.notNegative;
        if (reason == test::Reason::kTaken) continue;
        b.box.SetText(e.typed);
        host.AnswerMsgBox(test::Refusal(reason, b.field), ui::kAnswerOk);
        w.Command1.UserClick();
        EXPECT_TRUE(w.IsLoaded()) << b.field << " " << e.typed;
      }
      b.box.SetText(held);
    }
    w.Command2.UserClick();
  });
  EXPECT_EQ(AdjustmentCells(), before);
}

TEST_F(AdjustmentDialogTest, MixReplacedThroughItsLists) {
  // 40001 lists the concrete placeholder 269 at 103 (m3 per 100 m3 of work).
  const int r = RowOf(101);
  Sheet().SetTextMatrix(r, col::QuotaNumber, "40001");
  Sheet().SetTextMatrix(r, col::QuotaComposition, "");
  Sheet().Select(r, col::Name);
  long chosen = 0;
  Adjust([&](hyd::frmdetz& w) {
    // A budget quota with a mix opens on 砼配合比.
    EXPECT_EQ(w.SSTab1.Tab(), 2);
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, 0), "269");
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, 5), "103");
    ASSERT_GT(w.Combo2.ListCount(), 0);
    EXPECT_EQ(w.Combo2.Text().substr(0, 5), "269, ");
    ASSERT_GT(w.Combo3.ListCount(), 0);
    w.Combo3.SetListIndex(0);
    chosen = static_cast<long>(std::stol(w.Combo3.Text()));
    EXPECT_GE(chosen, 550);
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, 3), std::to_string(chosen));
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, 5), "103");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Cell(col::RowKind), "2");
  const std::string group = "19998,269,103," + std::to_string(chosen) + ",103";
  EXPECT_EQ(Cell(col::QuotaCombination), "0,0,0,0,0,0,0,0,0,0,0," + group);
  // The placeholder hands its 103 to the chosen mix.
  EXPECT_NE(Cell(col::QuotaComposition).find("269,0,"), std::string::npos) << Cell(col::QuotaComposition);
  EXPECT_NE(Cell(col::QuotaComposition).find("," + std::to_string(chosen) + ",103,"), std::string::npos)
      << Cell(col::QuotaComposition);
  // Reopened, the mix row and the lists show the choice; 恢复 puts the placeholder back.
  Adjust([&](hyd::frmdetz& w) {
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, 3), std::to_string(chosen));
    EXPECT_EQ(w.Combo3.Text().substr(0, std::to_string(chosen).size()), std::to_string(chosen));
    w.Command8.UserClick();
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, 3), "269");
    w.Command2.UserClick();
  });
}

// An unadjusted quota with its library mix, confirmed with 确定, stores no combination: column 22
// stays empty, and the row is the library's (kind 0).
TEST_F(AdjustmentDialogTest, AnUnadjustedMixQuotaStoresNoCombination) {
  const int r = RowOf(101);
  Sheet().SetTextMatrix(r, col::QuotaNumber, "40001");
  Sheet().SetTextMatrix(r, col::QuotaComposition, "");
  Adjust([&](hyd::frmdetz& w) {
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, 0), "269");
    w.Command1.UserClick();
  });
  for (int c : {col::QuotaCombination, col::RowKind, col::QuotaSubstitution, col::QuotaComposition})
    EXPECT_EQ(Cell(c), "") << c;
}

// The placeholder an auxiliary quota brings is replaceable as the quota's own. 40010 holds concrete
// 269 at 103.5 ("40010,1,165,269,103.5,502,65,505,103.5,508,103.5,999,45,1102,12"); 40011 × 0.5
// brings fine-aggregate concrete 273 at 102 × 0.5 = 51 ("40011,1,52,273,102,502,20,505,102,508,
// 102,999,10,1102,3"). Combined: labour 165 + 26 = 191, 502 65 + 10 = 75, 505 and 508 103.5 + 51 =
// 154.5, 999 45 + 5 = 50, 1102 12 + 1.5 = 13.5. It is offered as soon as the auxiliary quota is
// entered. Left unchosen, 273 stays in the composition, the combination stores no replacement for
// it, and F5 lists it beside 269; chosen, it hands its 51 to the mix.
TEST_F(AdjustmentDialogTest, AnAuxiliaryQuotasPlaceholderIsReplaceable) {
  const int r = RowOf(101);
  Sheet().SetTextMatrix(r, col::QuotaNumber, "40010");
  Sheet().SetTextMatrix(r, col::QuotaComposition, "");
  Adjust([&](hyd::frmdetz& w) {
    ASSERT_EQ(w.Combo2.ListCount(), 1);
    w.Text2.SetText("40011");
    EXPECT_EQ(w.Combo2.ListCount(), 1);  // no coefficient yet: the quota brings nothing
    w.Text3.SetText("0.5");
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(2, 0), "273");
    ASSERT_EQ(w.Combo2.ListCount(), 2);
    w.Command12.UserClick();
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(2, 0), "273");
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(2, 2), "51");
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(2, 3), "273");
    ASSERT_EQ(w.Combo2.ListCount(), 2);
    EXPECT_EQ(w.Combo2.List(1), "273,  细石混凝土");
    // Pressed again, nothing doubles.
    w.Command12.UserClick();
    EXPECT_EQ(w.Combo2.ListCount(), 2);
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(3, 0), "");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Cell(col::QuotaCombination), "40011,0.5,,,,");
  EXPECT_EQ(Cell(col::QuotaComposition), "1,191,269,103.5,273,51,502,75,505,154.5,508,154.5,999,50,1102,13.5,-1");

  hyd::ResourceTables& res = Pub().ResourceTables;
  for (const auto& [code, price] : {std::pair{502, 0.65}, {505, 14.5}, {508, 16.4}}) res.ResourceBudgetPrice[code] = price;
  // The two placeholders need a mix, not a price: no price question, the end of the run lists them.
  test::ScriptedHost::Prompt end;
  host.AnswerMsgBox([&end](const test::ScriptedHost::Prompt& p) {
    end = p;
    return ui::kAnswerOk;
  });
  RunF5();
  const std::string listed = "  第" + std::to_string(r) + "行  定额40010：未选混凝土配合比（269 混凝土、273 细石混凝土）";
  EXPECT_NE(Pub().ProjectCostTotals.CalculationReport.find(listed), std::string::npos);
  EXPECT_NE(end.text.find(listed), std::string::npos);

  long chosen = 0;
  Adjust([&](hyd::frmdetz& w) {
    // Reopened, both placeholders are listed from the stored combination.
    ASSERT_EQ(w.Combo2.ListCount(), 2);
    w.Combo2.SetListIndex(1);
    ASSERT_GT(w.Combo3.ListCount(), 0);
    w.Combo3.SetListIndex(0);
    chosen = static_cast<long>(std::stol(w.Combo3.Text()));
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(2, 3), std::to_string(chosen));
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, 3), "269");
    w.Command1.UserClick();
  });
  const std::string composition = Cell(col::QuotaComposition);
  EXPECT_NE(composition.find(",269,103.5,"), std::string::npos) << composition;
  EXPECT_EQ(composition.find(",273,"), std::string::npos) << composition;
  EXPECT_NE(composition.find("," + std::to_string(chosen) + ",51,"), std::string::npos) << composition;
}

// The name's grade mark follows the chosen replacement only: 21717 砂浆锚杆 has mortar 274 at 0.45,
// chosen as 930 M5水泥砂浆; the auxiliary 40003 × 2 brings concrete 269 at 103 × 2 = 206, held for
// itself, larger but no replacement. The name gets " ~M5", as without the auxiliary.
TEST_F(AdjustmentDialogTest, TheGradeMarkFollowsTheChosenReplacementOnly) {
  for (const bool auxiliary : {false, true}) {
    const int r = RowOf(101);
    Sheet().SetTextMatrix(r, col::QuotaNumber, "21717");
    Sheet().SetTextMatrix(r, col::Name, "砂浆锚杆 风钻钻孔 Φ22 锚杆长3m");
    Sheet().SetTextMatrix(r, col::QuotaComposition, "");
    Sheet().SetTextMatrix(r, col::QuotaCombination, "");
    Sheet().SetTextMatrix(r, col::RowKind, "");
    Sheet().Select(r, col::Name);
    Adjust([&](hyd::frmdetz& w) {
      if (auxiliary) {
        w.Text2.SetText("40003");
        w.Text3.SetText("2");
      }
      int mortar = -1;
      for (int i = 0; i < w.Combo2.ListCount(); ++i)
        if (w.Combo2.List(i).starts_with("274")) mortar = i;
      ASSERT_GE(mortar, 0);
      w.Combo2.SetListIndex(mortar);
      int m5 = -1;
      for (int i = 0; i < w.Combo3.ListCount(); ++i)
        if (w.Combo3.List(i).starts_with("930")) m5 = i;
      ASSERT_GE(m5, 0);
      w.Combo3.SetListIndex(m5);
      w.Command12.UserClick();
      w.Command1.UserClick();
    });
    EXPECT_TRUE(Cell(col::Name).ends_with("砂浆锚杆 风钻钻孔 Φ22 锚杆长3m ~M5")) << auxiliary << " " << Cell(col::Name);
  }
}

// The fee class typed into 费率号: one the table does not have (40) is refused with the class
// message when the box is left, and the rate boxes keep the row's rates (class 1: 2, 1, 8); the
// build-up goes on with those, not with rates of 0. A class it has (3) shows its rates.
TEST_F(AdjustmentDialogTest, ATypedFeeClassIsCheckedWhenTheBoxIsLeft) {
  hyd::FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
  fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(3)] = 4;
  fees.FeeRateTable[hyd::FeeRateSet::SiteRateIndex(3)] = 2;
  fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(3)] = 9;
  // The row's rates as the calculation leaves them for class 1.
  const int r = RowOf(101);
  Sheet().SetTextMatrix(r, col::MeasuresRate, "2");
  Sheet().SetTextMatrix(r, col::SiteFundsRate, "1");
  Sheet().SetTextMatrix(r, col::IndirectRate, "8");
  Adjust([&](hyd::frmdetz& w) {
    w.SSTab1.SetTab(6);
    ASSERT_EQ(w.Text14[0].Text(), "2");
    w.Combo5.SetFocus();
    w.Combo5.SetText("");
    w.Combo5.UserType("40");
    host.AnswerMsgBox("在选择费率号时出错，请再试试。", ui::kAnswerOk);
    w.Check4[6].SetFocus();
    EXPECT_EQ(host.Prompts().back().title, "信息提示");
    const std::vector<std::string> classOne = {"2", "1", "8"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.Text14[i].Text(), classOne[i]) << i;
    // A switch turned off and on again with that class keeps its box as it was (emptied by off).
    w.Check4[0].SetValue(0);
    w.Check4[0].SetValue(1);
    EXPECT_EQ(w.Text14[0].Text(), "");
    w.Combo5.SetFocus();
    w.Combo5.SetText("");
    w.Combo5.UserType("3");
    w.Check4[6].SetFocus();
    const std::vector<std::string> classThree = {"4", "2", "9"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.Text14[i].Text(), classThree[i]) << i;
    w.Command2.UserClick();
  });
}

TEST_F(AdjustmentDialogTest, SwitchesOfTheDialog) {
  Adjust([&](hyd::frmdetz& w) {
    // 涌潮 and 非涌潮 exclude each other; the tunnel switches unlock their boxes with defaults.
    w.Check1.SetValue(1);
    w.Check2.SetValue(1);
    EXPECT_EQ(w.Check1.Value(), 0);
    w.Check3.SetValue(1);
    EXPECT_EQ(w.Text12.Text(), "700");
    EXPECT_FALSE(w.Text12.Locked());
    w.Check3.SetValue(0);
    EXPECT_EQ(w.Text12.Text(), "");
    EXPECT_TRUE(w.Text12.Locked());
    // The quota coefficient copies into the three others.
    w.Text8.SetText("1.2");
    EXPECT_EQ(w.Text11.Text(), "1.2");
    // 清除费率 leaves the stage coefficient.
    w.Command22.UserClick();
    EXPECT_EQ(w.Check4[0].Value(), 0);
    EXPECT_EQ(w.Text14[0].Text(), "");
    EXPECT_EQ(w.Check4[6].Value(), 1);
    // A quantity typed on 工料机调整 stands in 数量调整 of the result grid.
    w.SSTab1.SetTab(1);
    ASSERT_TRUE(w.VSFlexGrid1.UserClick(2, 4));
    ASSERT_TRUE(w.VSFlexGrid1.UserTypeText("3.5"));
    ASSERT_TRUE(w.VSFlexGrid1.UserCommit());
    EXPECT_EQ(w.VSFlexGrid5.TextMatrix(ResultRow(w, 1023), rc::Typed), "3.5");
    // The selection sum of the quota column: 11.2 + 2.8.
    w.VSFlexGrid1.Select(1, 3, 2, 3);
    w.VSFlexGrid1.UserMouseUp(2, 3);
    EXPECT_EQ(w.Label24.Caption(), "求和=14");
    // The estimate sheet shows the quota as it stands when its tab is chosen, and 综合计算 prices
    // it again: a 10042 budget quota has 1023 2.8 shifts.
    w.SSTab1.SetTab(7);
    EXPECT_EQ(w.VSFlexGrid7.TextMatrix(2, 0), "1023");
    EXPECT_NE(w.Text22.Text().find("M、调整后单价"), std::string::npos);
    EXPECT_TRUE(w.Command7.Visible());
    w.Command7.UserClick();
    EXPECT_NE(w.Text22.Text().find("M、调整后单价"), std::string::npos);
    EXPECT_EQ(w.VSFlexGrid7.TextMatrix(2, 0), "1023");
    w.Command2.UserClick();
  });
}

TEST_F(AdjustmentDialogTest, TypedQuantitiesAndExpressions) {
  struct Case {
    const char* typed;
    const char* quantityGrid;  // 数量调整 on 工料机调整: always a number
    const char* resultGrid;    // 数量调整 on 调整结果: a value, else the text as typed
  };
  const Case cases[] = {
      {"=2*3.5", "7", "7"},
      // 2 / 3 = 0.66666…, four decimals half up.
      {"＝2/3", "0.6667", "0.6667"},
      {"=0.3/2", "0.15", "0.15"},
      {".5", "0.5", ".5"},
      {"abc", "0", "abc"},
      // An expression of value 0 and one that fails count as no value.
      {"=1-1", "0", "=1-1"},
      {"=1/0", "0", "=1/0"},
  };
  Adjust([&](hyd::frmdetz& w) {
    const int machine = ResultRow(w, 1023);
    ASSERT_GT(machine, 0);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      w.SSTab1.SetTab(1);
      ASSERT_TRUE(w.VSFlexGrid1.UserClick(machine, 4));
      ASSERT_TRUE(w.VSFlexGrid1.UserTypeText(c.typed));
      ASSERT_TRUE(w.VSFlexGrid1.UserCommit());
      EXPECT_EQ(w.VSFlexGrid1.TextMatrix(machine, 4), c.quantityGrid);
      EXPECT_EQ(w.VSFlexGrid5.TextMatrix(machine, rc::Typed), c.quantityGrid);
      w.SSTab1.SetTab(5);
      ASSERT_TRUE(w.VSFlexGrid5.UserClick(machine, rc::Typed));
      ASSERT_TRUE(w.VSFlexGrid5.UserTypeText(c.typed));
      ASSERT_TRUE(w.VSFlexGrid5.UserCommit());
      EXPECT_EQ(w.VSFlexGrid5.TextMatrix(machine, rc::Typed), c.resultGrid);
      EXPECT_EQ(w.VSFlexGrid1.TextMatrix(machine, 4), c.resultGrid);
    }
    // Only 数量调整 of the result grid takes typing.
    ASSERT_TRUE(w.VSFlexGrid5.UserClick(machine, rc::Name));
    w.VSFlexGrid5.UserTypeText("x");
    EXPECT_NE(w.VSFlexGrid5.TextMatrix(machine, rc::Name), "x");
    // The typed expression is priced as its value: 2 × 3.5 = 7 shifts of 1023.
    ASSERT_TRUE(w.VSFlexGrid5.UserClick(machine, rc::Typed));
    ASSERT_TRUE(w.VSFlexGrid5.UserTypeText("=2*3.5"));
    ASSERT_TRUE(w.VSFlexGrid5.UserCommit());
    w.Command1.UserClick();
  });
  EXPECT_EQ(Cell(col::QuotaComposition), "1,11.2,1023,7,-1");
}

TEST_F(AdjustmentDialogTest, MixtureProportionsTab) {
  Adjust([&](hyd::frmdetz& w) {
    // Nothing fills the proportions at opening, so their tab is not offered.
    EXPECT_FALSE(w.SSTab1.TabVisible(3));
    ASSERT_EQ(w.VSFlexGrid3.Rows(), 11);
    EXPECT_EQ(w.VSFlexGrid3.TextMatrix(0, 3), "调整比例%");
    w.VSFlexGrid3.SetTextMatrix(1, 0, "31");
    w.VSFlexGrid3.SetTextMatrix(1, 2, "35");
    w.VSFlexGrid3.SetTextMatrix(1, 3, "40");
    // Only the adjusted proportion of a coded line takes typing.
    const struct {
      int row, col;
      bool editable;
    } cells[] = {{1, 3, true}, {1, 2, false}, {2, 3, false}};
    for (const auto& c : cells) {
      w.VSFlexGrid3.Select(c.row, c.col);
      EXPECT_EQ(w.VSFlexGrid3.Editable() != grid::kEditNone, c.editable) << c.row << "," << c.col;
    }
    // 恢复 puts the quota's proportions back.
    w.Command10.UserClick();
    EXPECT_EQ(w.VSFlexGrid3.TextMatrix(1, 3), "35");
    w.Command2.UserClick();
  });
}

TEST_F(AdjustmentDialogTest, FindFillsTheCombinedQuotas) {
  // ysdezh.dpp combines 10001 with the haul quotas 10007 (50 m) and 10008 (each further 10 m),
  // and 10004 with 10007 alone.
  const int r = RowOf(101);
  Sheet().SetTextMatrix(r, col::QuotaNumber, "10001");
  Sheet().SetTextMatrix(r, col::QuotaComposition, "");
  Sheet().Select(r, col::Name);
  Adjust([&](hyd::frmdetz& w) {
    w.SSTab1.SetTab(0);
    w.Command14.UserClick();
    EXPECT_EQ(w.Text2.Text(), "10007");
    EXPECT_EQ(w.Text4.Text(), "10008");
    EXPECT_EQ(w.Text6.Text(), "");
    EXPECT_EQ(w.Label12.Caption(), "[100m3]  胶轮车运土 运距50m");
    EXPECT_EQ(w.Label13.Caption(), "[100m3]  胶轮车运土 每增运10m");
    EXPECT_EQ(w.Label14.Caption(), "");
    // With a first auxiliary quota in place 查找 does nothing; 清空组合 makes it work again.
    w.Label12.SetCaption("");
    w.Command14.UserClick();
    EXPECT_EQ(w.Label12.Caption(), "");
    host.AnswerMsgBox("真的清空除主定额外的所有数据，确定吗？", ui::kAnswerYes);
    w.Command9.UserClick();
    EXPECT_EQ(w.Text4.Text(), "");
    w.Command14.UserClick();
    EXPECT_EQ(w.Label12.Caption(), "[100m3]  胶轮车运土 运距50m");
    // An 80 m haul: 50 m once and 3 × 10 m.
    w.Text3.SetText("1");
    w.Text5.SetText("3");
    w.Command1.UserClick();
  });
  // labour 18.6 + 16.2 + 3 × 2.4 = 42; 999 stays 8; 1056 8.5 + 3 × 1.3 = 12.4.
  EXPECT_EQ(Cell(col::QuotaComposition), "1,42,999,8,1056,12.4,-1");

  // A line with one combined quota fills the first box and leaves the others.
  Sheet().SetTextMatrix(r, col::QuotaNumber, "10004");
  for (int c : {col::RowKind, col::QuotaComposition, col::QuotaCombination, col::QuotaSubstitution})
    Sheet().SetTextMatrix(r, c, "");
  Sheet().Select(r, col::Name);
  Adjust([&](hyd::frmdetz& w) {
    w.SSTab1.SetTab(0);
    w.Text4.SetText("10042");
    w.Command14.UserClick();
    EXPECT_EQ(w.Text2.Text(), "10007");
    EXPECT_EQ(w.Text4.Text(), "10042");
    EXPECT_EQ(w.Label13.Caption(), "[100m3]  蛙式打夯机夯实回填土");
    w.Command2.UserClick();
  });

  // Without the combination table.
  std::filesystem::remove(std::filesystem::path(ProgramFolder().Path()) / "sjwjb" / "dhsjz" / "ysdezh.dpp");
  Adjust([&](hyd::frmdetz& w) {
    host.AnswerMsgBox("在查找组合定额号和名称时出错，请检查后再试试。", ui::kAnswerOk);
    w.Command14.UserClick();
    EXPECT_EQ(w.Text2.Text(), "");
    w.Command2.UserClick();
  });
}

TEST_F(AdjustmentDialogTest, PricesAndEstimateSheetEditTheProjectsResources) {
  hyd::ResourceTables& tables = Pub().ResourceTables;
  tables.ResourceLimitPrice[1] = 100;
  tables.OverLimitDifference[1] = 0;
  auto editable = [](grid::Grid& g, int r, int c) {
    g.Select(r, c);
    return g.Editable() != grid::kEditNone;
  };
  auto type = [](grid::Grid& g, int r, int c, const std::string& text) {
    ASSERT_TRUE(g.UserClick(r, c));
    ASSERT_TRUE(g.UserTypeText(text));
    ASSERT_TRUE(g.UserCommit());
  };
  Adjust([&](hyd::frmdetz& w) {
    const int labour = ResultRow(w, 1), machine = ResultRow(w, 1023);
    ASSERT_GT(labour, 0);
    ASSERT_GT(machine, 0);
    w.SSTab1.SetTab(4);
    // A machine's prices come from its shift composition; the code column is no entry.
    const struct {
      int row, col;
      bool editable;
    } cells[] = {{labour, 1, true},   {labour, 3, true},    {labour, 4, true},   {labour, 0, false},
                 {machine, 1, true},  {machine, 3, false},  {machine, 4, false}, {machine, 5, true}};
    for (const auto& c : cells) EXPECT_EQ(editable(w.VSFlexGrid4, c.row, c.col), c.editable) << c.row << "," << c.col;
    Pub().ProjectState.ProjectModified = 0;
    type(w.VSFlexGrid4, labour, 1, "普工");
    EXPECT_EQ(tables.ResourceName[1], "普工");
    EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
    // A budget price of 120 over the limit price of 100.
    type(w.VSFlexGrid4, labour, 4, "120");
    EXPECT_EQ(tables.ResourceBudgetPrice[1], 120);
    EXPECT_EQ(tables.OverLimitDifference[1], 20);

    w.SSTab1.SetTab(7);
    w.Command7.UserClick();
    ASSERT_EQ(w.VSFlexGrid7.TextMatrix(1, 0), "1");
    ASSERT_EQ(w.VSFlexGrid7.TextMatrix(2, 0), "1023");
    // A machine's quantity and amount stay the build-up's.
    EXPECT_TRUE(editable(w.VSFlexGrid7, 2, 1));
    EXPECT_FALSE(editable(w.VSFlexGrid7, 2, 4));
    EXPECT_FALSE(editable(w.VSFlexGrid7, 1, 0));
    EXPECT_TRUE(editable(w.VSFlexGrid7, 1, 4));
    // Lowered below the limit price, the labour has no over-limit difference left.
    type(w.VSFlexGrid7, 1, 3, "90");
    EXPECT_EQ(tables.ResourceBudgetPrice[1], 90);
    EXPECT_EQ(tables.OverLimitDifference[1], 0);
    type(w.VSFlexGrid7, 1, 2, "工时");
    EXPECT_EQ(tables.ResourceUnit[1], "工时");
    // The next build-up prices the labour at 90.
    w.Command7.UserClick();
    EXPECT_EQ(w.VSFlexGrid7.TextMatrix(1, 3), "90");
    w.Command2.UserClick();
  });
  // 取消 keeps the tables' edits.
  EXPECT_EQ(tables.ResourceName[1], "普工");
  EXPECT_EQ(tables.ResourceBudgetPrice[1], 90);
}

TEST_F(AdjustmentDialogTest, DoubleClicksOpenTheCompositionWindow) {
  // The composition window stands in here: it records the code and names a new mix.
  std::vector<long> opened;
  hyd::ResourceTables& tables = Pub().ResourceTables;
  Program().Commands.Register("frmphbzc", [&] {
    const long code = Program().Module<hyd::QuotaPanelState>().CompositionCode;
    opened.push_back(code);
    if (code == 922) tables.ResourceName[922] = "C20自拌混凝土";
  });
  // 40001: labour, the concrete placeholder 269, water 502, 505, 508, 999 and the vibrator 1101.
  const int r = RowOf(101);
  Sheet().SetTextMatrix(r, col::QuotaNumber, "40001");
  Sheet().SetTextMatrix(r, col::QuotaComposition, "");
  Sheet().Select(r, col::Name);
  Adjust([&](hyd::frmdetz& w) {
    // Mixes and machines open it, labour, materials and the placeholder do not.
    const struct {
      grid::Grid* grid;
      long code;
      bool opens;
    } lines[] = {{&w.VSFlexGrid1, 1101, true}, {&w.VSFlexGrid1, 502, false}, {&w.VSFlexGrid4, 1101, true},
                 {&w.VSFlexGrid4, 269, false}, {&w.VSFlexGrid5, 1101, true}, {&w.VSFlexGrid5, 1, false}};
    for (const auto& line : lines) {
      SCOPED_TRACE(line.grid->Name() + " " + std::to_string(line.code));
      const int row = ResultRow(w, line.code);
      ASSERT_GT(row, 0);
      opened.clear();
      w.SSTab1.SetTab(line.grid == &w.VSFlexGrid1 ? 1 : line.grid == &w.VSFlexGrid4 ? 4 : 5);
      ASSERT_TRUE(line.grid->UserDoubleClick(row, 0));
      EXPECT_EQ(opened, line.opens ? std::vector<long>{line.code} : std::vector<long>{});
    }
    // The free slot 922 as the replacement of 269, then given its name in the composition window.
    w.SSTab1.SetTab(2);
    const int slot = [&] {
      for (int i = 0; i < w.Combo3.ListCount(); ++i)
        if (w.Combo3.List(i) == "922,  ") return i;
      return -1;
    }();
    ASSERT_GE(slot, 0);
    w.Combo3.SetListIndex(slot);
    ASSERT_EQ(w.VSFlexGrid2.TextMatrix(1, 3), "922");
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, 4), "");
    opened.clear();
    ASSERT_TRUE(w.VSFlexGrid2.UserDoubleClick(1, 5));
    ASSERT_TRUE(w.VSFlexGrid2.UserDoubleClick(1, 0));
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(w.VSFlexGrid2.UserDoubleClick(1, 4));
    EXPECT_EQ(opened, std::vector<long>{922});
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, 4), "C20自拌混凝土");
    EXPECT_EQ(w.Combo3.Text(), "922,  C20自拌混凝土");
    // The other free slots stay offered as bare codes.
    bool next = false;
    for (int i = 0; i < w.Combo3.ListCount(); ++i) next = next || w.Combo3.List(i) == "923,  ";
    EXPECT_TRUE(next);
    w.Command2.UserClick();
  });
}

TEST_F(AdjustmentDialogTest, SupplementaryQuotaOpensWithTheRowsOwnConsumptions) {
  // The library now says "90001,1,18.5,399,820,999,20,-1"; the row took labour 20 and water 5.
  const int r = RowOf(101);
  for (const auto& [c, t] : Cells{{col::QuotaNumber, "90001"}, {col::LibraryTag, "补充"},
                                  {col::QuotaComposition, "90001,1,20,399,820,502,5,999,20,-1"}})
    Sheet().SetTextMatrix(r, c, t);
  Sheet().Select(r, col::Name);
  Adjust([&](hyd::frmdetz& w) {
    const struct {
      long code;
      const char* quota;
      const char* typed;
      const char* result;
    } lines[] = {{1, "18.5", "20", "20"}, {399, "820", "", "820"}, {502, "", "5", "5"}, {999, "20", "", "20"}};
    ASSERT_EQ(w.VSFlexGrid5.Rows(), 5);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(lines[i].code);
      EXPECT_EQ(w.VSFlexGrid5.TextMatrix(i + 1, rc::Code), std::to_string(lines[i].code));
      EXPECT_EQ(w.VSFlexGrid5.TextMatrix(i + 1, rc::Quota), lines[i].quota);
      EXPECT_EQ(w.VSFlexGrid5.TextMatrix(i + 1, rc::Typed), lines[i].typed);
      EXPECT_EQ(w.VSFlexGrid5.TextMatrix(i + 1, rc::Result), lines[i].result);
      EXPECT_EQ(w.VSFlexGrid1.TextMatrix(i + 1, 4), lines[i].typed);
    }
    w.Command1.UserClick();
  });
  EXPECT_EQ(Cell(col::QuotaComposition), "1,20,399,820,502,5,999,20,-1");
}

}  // namespace

namespace {

namespace adj = hyd::adjustment;

// The record the dialog computes with: the library's line for the number, else the row's own.
class AdjustmentRecordTest : public test::ProgramFixture {
 protected:
  void SetUp() override { Start(); }
  adj::AdjustmentQuotaRecord Fetch(const adj::RowQuotaRecordSource& row, double number) {
    return adj::FetchQuotaRecordForAdjustment(Program().Data, row, number);
  }
};

TEST_F(AdjustmentRecordTest, LibraryFirstThenTheRowsOwnRecord) {
  struct Case {
    const char* name;
    adj::RowQuotaRecordSource row;
    double number;
    bool found;
    std::vector<std::string> firstFields;
    std::string message;
  };
  const Case cases[] = {
      // The library line wins over the row's adjusted record.
      {"in the library", {"预算", 2, 10042, "1,5,-1", 7}, 10042, true, {"10042", "1", "11.2"}, ""},
      // Gone from the library: an adjusted row's record gets its quota number in front.
      {"adjusted fallback", {"预算", 4, 99999, "1,5,-1", 7}, 99999, true, {"99999", "1", "5"}, ""},
      {"plain fallback", {"预算", 0, 99999, "99999,2,1.5,-1", 7}, 99999, true, {"99999", "2", "1.5"}, ""},
      // An auxiliary number the library lacks still finds the row's own quota.
      {"auxiliary missing", {"预算", 0, 10042, "10042,1,3,-1", 7}, 99998, true, {"10042", "1", "3"}, ""},
      {"nothing stored", {"预算", 0, 99999, "|", 7}, 99999, false, {}, "没有该定额号，请补充定额后再试试。"},
      {"empty tag", {"", 0, 10042, "", 7}, 10042, false, {}, "没有本定额库，请检查定额库 7"},
      {"unknown tag", {"外省", 0, 10042, "", 12}, 10042, false, {}, "没有本定额库外省，请检查定额库 12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const adj::AdjustmentQuotaRecord record = Fetch(c.row, c.number);
    EXPECT_EQ(record.found, c.found);
    for (std::size_t i = 0; i < c.firstFields.size(); ++i) {
      ASSERT_LT(i, record.fields.size());
      EXPECT_EQ(record.fields[i], c.firstFields[i]);
    }
    if (c.message.empty()) EXPECT_TRUE(record.messages.empty());
    else {
      ASSERT_EQ(record.messages.size(), 1u);
      EXPECT_EQ(record.messages[0].text, c.message);
    }
  }
}

TEST_F(AdjustmentRecordTest, MissingDataFileFallsBackAfterItsMessage) {
  std::filesystem::remove(std::filesystem::path(ProgramFolder().Path()) / "sjwjb" / "qydesj" / "qydesj.dpp");
  const adj::AdjustmentQuotaRecord record = Fetch({"企业", 4, 50001, "1,2,-1", 3}, 50001);
  ASSERT_EQ(record.messages.size(), 1u);
  EXPECT_TRUE(record.messages[0].exclamation);
  EXPECT_NE(record.messages[0].text.find("  不存在，请重新安装本软件。"), std::string::npos);
  EXPECT_TRUE(record.found);
  ASSERT_GE(record.fields.size(), 3u);
  EXPECT_EQ(record.fields[0], "50001");
}

}  // namespace

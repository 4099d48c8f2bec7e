// The budget unit-price window in the started program: what it lists, how an edited price and
// 确定 reach the calculation, the zero-price question, and where the window is reached from.
#include <gtest/gtest.h>

#include "PriceWindowFixture.h"
#include "platform/ui/Host.h"

namespace {

namespace col = hyd::worksheet_columns;
using namespace hyd::pricing;

class PriceWindowTest : public test::PriceWindowFixture {};

// The sample estimate's labour price raised in the window, committed, then F5.
//
// The sample's three quota rows (desjwj.dpp "10001,1,18.6,999,8", "10002,1,28.3,999,10",
// "10003,1,42.5,999,12"; quota quantity 100 m3, so 1250, 300 and 460 m3 are 12.5, 3 and 4.6
// units; labour factor 0.85; no fee rates; profit 7 %, tax 3.41 % of direct cost + profit; the
// stage coefficient 1.05 on the row total). With labour 1 at 90 instead of 85:
//   201 (10001): labour 18.6 × 90 × 0.85 × 12.5 = 17786.25, material 8 × 1 × 12.5 = 100,
//       direct 17886.25, profit 1252.0375, tax 0.0341 × 19138.2875 = 652.61560375,
//       × 1.05 = 20780.448… → 20780.45 (was 19632.43); unit price 20780.45 / 1250 → 16.62.
//   203 (10002): 28.3 × 90 × 0.85 × 3 = 6494.85 + 30 → 7580.644… → 7580.64 (was 7161.43).
//   202 (10003): 42.5 × 90 × 0.85 × 4.6 = 14955.75 + 55.2 → 17439.892… → 17439.89 (was 16474.57).
//   The item row 200 sums them: 20780.45 + 7580.64 + 17439.89 = 45800.98 (was 43268.43).
TEST_F(PriceWindowTest, SampleLabourPriceCommittedReachesTheCalculation) {
  OpenSample();
  EXPECT_EQ(Sheet().TextMatrix(RowOfId(201), col::BuildInstallCost), "19632.43");
  EXPECT_EQ(Sheet().TextMatrix(RowOfId(200), col::BuildInstallCost), "43268.43");

  WithPriceWindow([this](hyd::frmysdj& w) {
    grid::Grid& g = w.VSFlexGrid1;
    const int labour = RowOfCode(g, g1::Code, 1);
    ASSERT_GT(labour, 0);
    EXPECT_EQ(g.TextMatrix(labour, g1::Name), "人工");
    EXPECT_EQ(g.TextMatrix(labour, g1::Budget), "85");
    EXPECT_GT(RowOfCode(g, g1::Code, 999), 0);
    Type(g, labour, g1::Budget, "90");
    EXPECT_EQ(g.TextMatrix(labour, g1::Budget), "90");
    // Above its limit price of 85: dark red; the tables have it before 确定.
    EXPECT_EQ(g.Cell(grid::CellForeColor, labour, g1::Budget), kAboveLimitColor);
    EXPECT_EQ(Tables().ResourceBudgetPrice[1], 90);
    w.Command3.UserClick();
  });
  EXPECT_TRUE(host.Prompts().empty()) << host.PromptTexts().front();
  EXPECT_EQ(Tables().ResourceBudgetPrice[1], 90);
  // Above its limit price of 85 by 5; the calculation charges labour at its budget price.
  EXPECT_EQ(Tables().OverLimitDifference[1], 5);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);

  Calculate();
  EXPECT_EQ(Sheet().TextMatrix(RowOfId(201), col::BuildInstallCost), "20780.45");
  EXPECT_EQ(Sheet().TextMatrix(RowOfId(201), col::UnitPrice), "16.62");
  EXPECT_EQ(Sheet().TextMatrix(RowOfId(203), col::BuildInstallCost), "7580.64");
  EXPECT_EQ(Sheet().TextMatrix(RowOfId(202), col::BuildInstallCost), "17439.89");
  EXPECT_EQ(Sheet().TextMatrix(RowOfId(200), col::BuildInstallCost), "45800.98");
}

// A zero price asks first; Cancel keeps the project's price set as it was and shows the row.
TEST_F(PriceWindowTest, ZeroPriceQuestionCancelChangesNothing) {
  OpenSample();
  const std::string mainBefore = Tables().MainMaterialCodes;
  const double factorBefore = Tables().FixedCostFactor;
  host.AnswerMsgBox("共有1个材料、0个机械、0个砼单价为零，是否保持这样？\r\n  材料：999 其他材料费", ui::kAnswerCancel);
  WithPriceWindow([&](hyd::frmysdj& w) {
    grid::Grid& g = w.VSFlexGrid1;
    const int other = RowOfCode(g, g1::Code, 999);
    g.SetTextMatrix(other, g1::Budget, "");
    // A main-material mark and a factor the commit would write.
    const int labour = RowOfCode(g, g1::Code, 1);
    g.SetCell(grid::CellChecked, labour, g1::Main, grid::kUnchecked);
    w.Text1.SetText("2");
    w.Command3.UserClick();
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(g.Row(), other);
    EXPECT_TRUE(g.Cell(grid::CellFontBold, other, g1::Name));
    w.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(Tables().MainMaterialCodes, mainBefore);
  EXPECT_EQ(Tables().FixedCostFactor, factorBefore);
  EXPECT_EQ(Tables().ResourceBudgetPrice[999], 1);
}

// A code outside the tables stops the commit with its message; nothing of it is applied.
TEST_F(PriceWindowTest, BadCodeFailsWithoutHalfApplying) {
  OpenSample();
  host.AnswerMsgBox("在保存工料机预算单价时出错，请再试试。", ui::kAnswerOk);
  WithPriceWindow([&](hyd::frmysdj& w) {
    grid::Grid& g = w.VSFlexGrid1;
    g.SetTextMatrix(RowOfCode(g, g1::Code, 1), g1::Budget, "95");
    const int spare = g.Rows() - 1;
    g.SetTextMatrix(spare, g1::Code, "7000");
    w.Command3.UserClick();
    EXPECT_TRUE(w.IsLoaded());
    w.Unload();
  });
  EXPECT_EQ(Tables().ResourceBudgetPrice[1], 85);
}

// Enter anywhere commits, Esc closes without committing.
TEST_F(PriceWindowTest, EnterCommitsEscCloses) {
  OpenSample();
  WithPriceWindow([](hyd::frmysdj& w) {
    w.VSFlexGrid1.SetTextMatrix(1, g1::Budget, "88");  // not through an edit: only 确定 takes it
    w.Text2.SetFocus();
    w.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(Tables().ResourceBudgetPrice[1], 85);
  WithPriceWindow([](hyd::frmysdj& w) {
    w.VSFlexGrid1.SetTextMatrix(1, g1::Budget, "88");
    w.UserKey(ui::kKeyReturn);
  });
  EXPECT_EQ(Tables().ResourceBudgetPrice[1], 88);
}

// A price typed into the grid goes into the tables at once; Esc then asks before it closes, No
// keeps the window and the price, Yes gives back the prices the window opened with (85 for
// labour, the sample's).
TEST_F(PriceWindowTest, EscAsksBeforeGivingUpPricesTypedSinceTheWindowOpened) {
  OpenSample();
  host.AnswerMsgBox("输入的内容还没有保存，是否放弃？", ui::kAnswerNo);
  host.AnswerMsgBox("输入的内容还没有保存，是否放弃？", ui::kAnswerYes);
  WithPriceWindow([&](hyd::frmysdj& w) {
    grid::Grid& g = w.VSFlexGrid1;
    Type(g, RowOfCode(g, g1::Code, 1), g1::Budget, "99");
    ASSERT_EQ(Tables().ResourceBudgetPrice[1], 99);
    w.UserKey(ui::kKeyEscape);
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_EQ(Tables().ResourceBudgetPrice[1], 99);
    w.UserKey(ui::kKeyEscape);
    EXPECT_FALSE(w.IsLoaded());
    if (w.IsLoaded()) w.Unload();
  });
  EXPECT_EQ(Tables().ResourceBudgetPrice[1], 85);
  EXPECT_EQ(host.Prompts().size(), 2u);
}

// The window's set-up: boxes from the tables, the coefficient pair of the first tab, captions.
TEST_F(PriceWindowTest, LoadShowsFactorsAndCaptions) {
  OpenSample();
  Tables().FixedCostFactor = 0.5;
  WithPriceWindow([](hyd::frmysdj& w) {
    EXPECT_EQ(w.Caption(), "预算单价");
    EXPECT_EQ(w.Text1.Text(), ".5");
    EXPECT_FALSE(w.Text1.Visible());
    EXPECT_TRUE(w.Text2.Visible());
    EXPECT_EQ(w.Text2.Text(), "");
    EXPECT_EQ(w.Check3.Value(), ui::kChecked);
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, 9), "定额");
    EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, 10), "金额");
    EXPECT_EQ(w.VSFlexGrid4.TextMatrix(0, g4::Price), "预算价");
    // Every grid keeps one spare row after what it lists.
    const grid::Grid& g = w.VSFlexGrid1;
    EXPECT_TRUE(g.TextMatrix(g.Rows() - 1, g1::Code).empty());
    EXPECT_FALSE(g.TextMatrix(g.Rows() - 2, g1::Code).empty());
    w.Unload();
  });
}

// The tab switch: which buttons each tab shows, and the machine tab repricing the shifts.
TEST_F(PriceWindowTest, TabSwitchShowsItsControls) {
  OpenSample();
  WithPriceWindow([](hyd::frmysdj& w) {
    struct Case {
      int tab;
      bool factor, coefficient, firstTabButtons, fileButtons;
    };
    const Case cases[] = {{1, true, false, false, false}, {2, false, false, false, false},
                          {3, false, false, false, true}, {0, false, true, true, false}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.tab);
      w.SSTab1.UserSelectTab(c.tab);
      EXPECT_EQ(w.Text1.Visible(), c.factor);
      EXPECT_EQ(w.Command4.Visible(), c.factor);
      EXPECT_EQ(w.Text2.Visible(), c.coefficient);
      EXPECT_EQ(w.Command9.Visible(), c.firstTabButtons);
      EXPECT_EQ(w.Check4.Visible(), c.firstTabButtons);
      EXPECT_EQ(w.Command7.Visible(), c.fileButtons);
      EXPECT_EQ(w.Check1.Visible(), c.fileButtons);
      // 计算配比 under 计算台班 stays hidden, so that 计算台班 is the one the first tab offers there;
      // 养路车船 has a place of its own on the first tab.
      EXPECT_EQ(w.Command14.Visible(), c.firstTabButtons);
      EXPECT_FALSE(w.Command15.Visible());
    }
    w.Unload();
  });
}

// The calculation's question about missing prices: No opens the window.
TEST_F(PriceWindowTest, CalculationNoAnswerOpensTheWindow) {
  OpenSample();
  Tables().ResourceBudgetPrice[999] = 0;
  Tables().ResourceUnit[999] = "项";  // not priced at 1 by the collection
  host.AnswerMsgBox([](const test::ScriptedHost::Prompt&) { return ui::kAnswerNo; });
  // Still without a price when the window closes: the run ends by saying which rows lack it.
  host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) {
    EXPECT_EQ(p.text.rfind("计算完成，但有3行定额计价不全", 0), 0u) << p.text;
    return ui::kAnswerOk;
  });
  bool opened = false;
  host.OnModal<hyd::frmysdj>("frmysdj", [&](hyd::frmysdj& w) {
    opened = true;
    w.Unload();
  });
  Calculate();
  EXPECT_TRUE(opened);
}

}  // namespace

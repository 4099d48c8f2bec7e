// The combination adjustment that every tab click runs: chosen mixing and transport quotas into
// their columns, the merge, the mix replacement, the kept alternative, the coefficient items, and
// a chosen quota the library lacks.
#include <gtest/gtest.h>

#include "quotapanels/SynthesiserFixture.h"

namespace {

using test::SynthesiserFixture;
namespace sc = hyd::synth_col;
namespace col = hyd::worksheet_columns;

// 40402 机动翻斗车运混凝土 运距100m: "40402,1,42,269,(100),999,2,1055,7.8".
constexpr const char* kTransport = "40402";

class SynthesiserAdjustmentTest : public SynthesiserFixture {
 protected:
  void SetUp() override {
    SynthesiserFixture::SetUp();
    Main().Program().ModPubVar.ResourceTables.ResourceBudgetPrice[1055] = 238.5;
    Sheet().Select(1, col::Name);
    State().CurrentRow = 1;
  }
};

TEST_F(SynthesiserAdjustmentTest, CombinedTransportQuota) {
  Open(kFoundation, kFoundationAdjustable, [](hyd::frmdezntz& w) {
    w.Check1.SetValue(ui::kChecked);
    w.Combo3(1).SetText(ItemOf(w.Combo3(1), kTransport));
    ShowData(w);
    const grid::Grid& g = w.VSFlexGrid1;
    EXPECT_EQ(g.TextMatrix(0, sc::FirstCombination + 1), "40402");
    EXPECT_EQ(g.TextMatrix(0, sc::FirstCombination), "组合1");
    EXPECT_EQ(At(w, "1", sc::FirstCombination + 1), "42");
    EXPECT_EQ(At(w, "269", sc::FirstCombination + 1), "(100.000)");
    // Labour: 75.2 + 42, which changes the quota's own figure.
    EXPECT_EQ(At(w, "1", sc::Result), "117.2");
    EXPECT_EQ(At(w, "1", sc::Change), "117.2");
    EXPECT_EQ(At(w, "999", sc::Result), "37");
    // The machine the transport brings is new to the quota: added, green, sorted in by code.
    const int added = GridRow(w, "1055");
    ASSERT_GT(added, 0);
    EXPECT_EQ(g.TextMatrix(added, sc::Name), "机动翻斗车 1t");
    EXPECT_EQ(g.TextMatrix(added, sc::Price), "238.5");
    EXPECT_EQ(g.TextMatrix(added, sc::QuotaAmount), "");
    EXPECT_EQ(g.TextMatrix(added, sc::Result), "7.8");
    EXPECT_EQ(g.Cell(grid::CellBackColor, added, 1), 0xC0FFC0);
    EXPECT_EQ(g.Cell(grid::CellBackColor, added, sc::Count - 1), 0xC0FFC0);
    EXPECT_EQ(g.Cell(grid::CellBackColor, GridRow(w, "1"), 1), 0);
    EXPECT_LT(GridRow(w, "1055"), GridRow(w, "1101"));
    // The quota's own transport is replaced.
    EXPECT_EQ(At(w, "505", sc::Change), "0");
    EXPECT_EQ(At(w, "505", sc::Result), "0");

    // Taking the choice back gives the quota's own figures back; a typed change stays.
    w.VSFlexGrid1.SetTextMatrix(GridRow(w, "502"), sc::Change, "30");
    w.Combo3(1).SetText("");
    ShowData(w);
    EXPECT_EQ(At(w, "1", sc::Result), "75.2");
    EXPECT_EQ(At(w, "1", sc::Change), "");
    EXPECT_EQ(At(w, "505", sc::Result), "103");
    EXPECT_EQ(At(w, "502", sc::Result), "30");
    EXPECT_EQ(At(w, "1055", sc::Result), "0");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(0, sc::FirstCombination + 1), "组合2");
    w.Command3.UserClick();
  });
}

TEST_F(SynthesiserAdjustmentTest, SeparateTransportQuotaAndNotCountedMixing) {
  Open(kFoundation, kFoundationAdjustable, [](hyd::frmdezntz& w) {
    w.Combo3(1).SetText(ItemOf(w.Combo3(1), kTransport));
    w.Combo3(0).SetText(ItemOf(w.Combo3(0), "10000"));
    ShowData(w);
    EXPECT_EQ(At(w, "1", sc::FirstCombination + 1), "42");
    EXPECT_EQ(At(w, "1", sc::Result), "75.2");
    EXPECT_EQ(At(w, "1", sc::Change), "");
    EXPECT_EQ(At(w, "1055", sc::Result), "0");
    // The not-counted mixing brings no column but replaces the quota's own mixing.
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(0, sc::FirstCombination), "组合1");
    EXPECT_EQ(At(w, "508", sc::Change), "0");
    EXPECT_EQ(At(w, "508", sc::Result), "0");
    w.Command3.UserClick();
  });
}

TEST_F(SynthesiserAdjustmentTest, ReplacementMixTakesTheQuotasMixQuantity) {
  Open(kFoundation, kFoundationAdjustable, [](hyd::frmdezntz& w) {
    w.Combo2.SetText(ItemOf(w.Combo2, "733"));
    ShowData(w);
    EXPECT_EQ(w.QuotaMixConsumption, 103);
    EXPECT_EQ(At(w, "269", sc::Result), "0");
    // Appended last, until the next run sorts it in.
    const int mix = GridRow(w, "733");
    EXPECT_EQ(mix, w.VSFlexGrid1.Rows() - 1);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(mix, sc::Name), "C25混凝土 碎石二级配");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(mix, sc::Result), "103");
    ShowData(w);
    EXPECT_LT(GridRow(w, "733"), GridRow(w, "999"));
    EXPECT_EQ(At(w, "733", sc::Result), "103");
    w.Command3.UserClick();
  });
}

TEST_F(SynthesiserAdjustmentTest, OnlyTheChosenAlternativeKeepsItsConsumption) {
  Open("20011,平洞石方开挖,100,m3", "", [](hyd::frmdezntz& w) {
    w.Combo7.SetText(ItemOf(w.Combo7, "85"));
    ShowData(w);
    EXPECT_EQ(At(w, "84", sc::Change), "0");
    EXPECT_EQ(At(w, "84", sc::Result), "0");
    // A bracketed consumption of the kept one (either bracket) becomes its figure.
    w.VSFlexGrid1.SetTextMatrix(GridRow(w, "84"), sc::QuotaAmount, "（1.1）");
    w.Combo7.SetText(ItemOf(w.Combo7, "84"));
    ShowData(w);
    EXPECT_EQ(At(w, "84", sc::Change), "1.1");
    EXPECT_EQ(At(w, "84", sc::Result), "1.1");
    w.Command3.UserClick();
  });
}

struct CoefficientCase {
  const char* item;
  const char* labour;   // result of 1 人工, 75.2 in the quota
  const char* water;    // result of 502 水, 32
  const char* vibrator; // result of 1101 振捣器, 7.8
};

class CoefficientItemTest : public SynthesiserAdjustmentTest,
                            public ::testing::WithParamInterface<CoefficientCase> {};

TEST_P(CoefficientItemTest, TickedItemScalesItsClasses) {
  const CoefficientCase c = GetParam();
  Open(kFoundation, std::string("40001,") + c.item, [&c](hyd::frmdezntz& w) {
    w.List1.UserCheckItem(0);
    ShowData(w);
    EXPECT_EQ(At(w, "1", sc::Result), c.labour);
    EXPECT_EQ(At(w, "502", sc::Result), c.water);
    EXPECT_EQ(At(w, "1101", sc::Result), c.vibrator);
    // A placeholder is a material too; the quota's own mixing column stays as it is.
    w.Command3.UserClick();
  });
}

INSTANTIATE_TEST_SUITE_P(
    Items, CoefficientItemTest,
    ::testing::Values(CoefficientCase{"人工×1.2机械*1.1", "90.24", "32", "8.58"},
                      CoefficientCase{"材料×1.5", "75.2", "48", "7.8"},
                      CoefficientCase{"定额×1.1人工×1", "75.2", "35.2", "8.58"},
                      // The number is cut to four characters: 1.125 reads 1.12.
                      CoefficientCase{"人工×1.125", "84.224", "32", "7.8"},
                      // All three 0 means no scaling; labour alone 0 zeroes the labour.
                      CoefficientCase{"定额×0", "75.2", "32", "7.8"},
                      CoefficientCase{"人工×0", "0", "32", "7.8"}));

TEST(CoefficientItemSplit, KeysAndNumbers) {
  using hyd::frmdezntz;
  std::vector<std::string> f = frmdezntz::Subfjcxs("人工×1.2 机械*1.125");
  EXPECT_EQ(f[0], "人工");
  EXPECT_EQ(f[1], "1.2");
  EXPECT_EQ(f[2], "机械");
  EXPECT_EQ(f[3], "1.12");
  EXPECT_EQ(f[4], "");
  // A sign at the start ends the split; one at the end is no pair.
  EXPECT_EQ(frmdezntz::Subfjcxs("×2人工×1.2")[0], "");
  EXPECT_EQ(frmdezntz::Subfjcxs("人工×")[0], "");
}

TEST_F(SynthesiserAdjustmentTest, ChosenQuotaTheLibraryLacksIsRefused) {
  host.AnswerMsgBox("没有该定额号，请确定有定额后再试试。", ui::kAnswerOk);
  host.AnswerMsgBox("没有此定额号40399的编号，请检查后重新输入！", ui::kAnswerOk);
  host.AnswerMsgBox("没有该定额号，请确定有定额后再试试。", ui::kAnswerOk);
  host.AnswerMsgBox("没有此定额号40399的编号，请检查后重新输入！", ui::kAnswerOk);
  Open(kFoundation, kFoundationAdjustable, [this](hyd::frmdezntz& w) {
    w.Combo3(0).SetText("40399");
    w.List1.AddItem("人工×2");
    ShowData(w);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(0, sc::FirstCombination), "40399");
    // 确定 names the quota again and writes nothing; the window stays open.
    w.Command2.UserClick();
    EXPECT_FALSE(w.HasUnloaded());
    EXPECT_EQ(Sheet().TextMatrix(2, col::QuotaNumber), "");
    EXPECT_EQ(State().ProjectModified, 0);
    w.Command3.UserClick();
  });
  EXPECT_EQ(host.Prompts().back().title, host.DefaultTitle());
  EXPECT_EQ(host.Prompts().back().icon, ui::kInformation);
}

}  // namespace

// Table 12, the unit estimate sheets, for the sample estimate in each of its formats, and on
// worksheets a test writes itself for the item list, the headings text and the row budget.
//
// How the sample's golden files were checked (the worksheet after F5 and the shipped quota
// library desjwj.dpp): the three quota rows 10001, 10002 and 10003 have different numbers, so three
// entries, in worksheet order. Sheet 1 is quota 10001 ("10001,1,18.6,999,8"), quantity 1250 over
// the 100 of column 18: 12.5 quota units. Labour code 1: 18.6 × 0.85 (the building labour factor)
// = 15.81 工日 a unit at the sample's 85 (its limit price is 85, so the budget price stands):
// 15.81 × 85 = 1343.85. 其他材料费 999: 8 a unit at 1 = 8. Direct works cost 16898.125 / 12.5 =
// 1351.85; no fee rates in the sample, so measures and indirect fee empty; profit 1182.86875 /
// 12.5 = 94.6295 → 94.63 at 7 %, on 1351.85; tax 616.5619 / 12.5 = 49.32 at 3.41 %, on
// (16898.125 + 1182.86875) / 12.5 = 1446.48; stage coefficient 1.05: base (16898.125 + 1182.86875 +
// 616.5619) / 12.5 = 1495.80, 0.05 of it 74.79; total 19632.43 / 12.5 = 1570.59; unit price
// 1570.59 / 100 (cell 100m3) = 15.71, as table 03 shows it. Headings: the item row is the
// level-2 row 1 of the sample, "目 1". Grouped formats: the same figures under 一 直接费 (= direct
// works cost, no measures fee), (一), 1 人工费 1343.85, 2 材料费 8, 3 机械使用费 empty; format 2 puts
// the code before the name and keeps the notes column.
#include <gtest/gtest.h>

#include <string>

#include "reports/TableFixture.h"

namespace {

namespace col = hyd::worksheet_columns;

constexpr const char* kTitle = "12表  单位估价表";

class UnitEstimateTable12Test : public test::TableFixture {
 protected:
  hyd::frmdywj& ChooseFormat(hyd::frmdywj& w, const std::string& format) {
    w.Combo1.SetText(format);
    w.Combo1_Click();
    return w;
  }
};

TEST_F(UnitEstimateTable12Test, SampleSheetsInEachFormat) {
  OpenSample();
  hyd::frmdywj& w = Choose(kTitle);
  EXPECT_TRUE(host.Prompts().empty());
  ASSERT_EQ(w.Combo9.ListCount(), 3);
  EXPECT_EQ(w.Combo1.Text(), "1   变体估价表");  // a newly chosen table 12 shows format 1
  EXPECT_EQ(w.Label3.Caption(), "共 3 页");
  const struct {
    const char* format;
    const char* golden;
  } cases[] = {{"0   默认估价表", "sample_12_0"},
               {"1   变体估价表", "sample_12_1"},
               {"2   变体估价表", "sample_12_2"},
               {"3   变体估价表", "sample_12_3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    ExpectGolden(ChooseFormat(w, c.format), c.golden);
    EXPECT_TRUE(host.Prompts().empty());
  }
}

// The item box names the third entry: its sheet, sheet number 3 of 3.
TEST_F(UnitEstimateTable12Test, ItemBoxChoosesTheSheet) {
  OpenSample();
  hyd::frmdywj& w = Choose(kTitle);
  ChooseFormat(w, "0   默认估价表");
  w.Combo9.SetText(w.Combo9.List(2));
  w.Combo9_Change();
  EXPECT_EQ(w.Report().CurrentSheetNo, 3);
  EXPECT_EQ(w.Label1.Caption(), "第 3页  共 3页");
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 1), w.Combo9.List(2).substr(0, 5));
  // A text that is no entry: the captions alone, and sheet 1.
  w.Combo9.SetText("99999    无此项    /1");
  w.Combo9_Change();
  EXPECT_EQ(w.Report().CurrentSheetNo, 1);
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 1), "");
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(0, 0), "工  料  名  称");
  EXPECT_TRUE(host.Prompts().empty());
}

// Quota 10001 made to consume 40 materials besides its labour: 41 lines (rows 2 to 42) no longer fit
// above the eleven ladder rows of a 32-row sheet (21 at most), so the sheet takes 62 rows, the
// ladder in its last eleven ("直接工程费小计" at 62 − 11 = 51); 60 materials (61 lines, to row 62,
// beyond 51) take 63 + 1 + 11 = 75 rows, the ladder from 64. In the grouped layout 41 lines with
// the head and group rows end at row 47, within the 62 − 10 = 52 left above its ten ladder rows, so
// 62 rows, "措 施 费" at 52. The materials carry no difference: no price-difference lines.
// An adjusted row shows "[H]" after its number, and a row combined with auxiliary quotas names them
// with their coefficients as entered (".5" with its zero), so that the sheet is not taken for the
// library quota alone.
TEST_F(UnitEstimateTable12Test, AnAdjustedRowNamesTheQuotasItWasCombinedWith) {
  OpenSample();
  const int row = RowOf(201);
  Sheet().SetTextMatrix(row, col::QuotaComposition, "1,18.6,999,8,-1");
  const struct {
    const char* kind;
    const char* combination;
    const char* shown;
  } cases[] = {{"2", "", "10001[H]"},
               {"4", "10002,1.5,,,,", "10001[H]+10002×1.5"},
               {"4", "10002,1.5,10003,.5,,,0,0,0,0,0,19998,269,1.03,612,1.03", "10001[H]+10002×1.5+10003×0.5"}};
  for (const auto& c : cases) {
    Sheet().SetTextMatrix(row, col::RowKind, c.kind);
    Sheet().SetTextMatrix(row, col::QuotaCombination, c.combination);
    hyd::frmdywj& w = Choose(kTitle);
    ChooseFormat(w, "0   默认估价表");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 1), c.shown);
  }
}

TEST_F(UnitEstimateTable12Test, SheetLongerThanAPage) {
  OpenSample();
  const struct {
    int materials;
    const char* format;
    int rows;
    int firstLadderRow;
    const char* firstLadder;
  } cases[] = {{40, "0   默认估价表", 62, 51, "直接工程费小计"},
               {60, "0   默认估价表", 75, 64, "直接工程费小计"},
               {40, "1   变体估价表", 62, 52, "措 施 费"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.materials);
    std::string composition = "10001,1,18.6";
    for (int k = 0; k < c.materials; ++k) composition += "," + std::to_string(100 + k) + ",1";
    Sheet().SetTextMatrix(RowOf(201), col::QuotaComposition, composition);
    hyd::frmdywj& w = Choose(kTitle);
    ChooseFormat(w, c.format);
    const grid::Grid& g = w.VSFlexGrid1;
    EXPECT_EQ(g.Rows(), c.rows);
    const int nameCol = std::string(c.format)[0] == '0' ? 0 : 1;
    EXPECT_EQ(g.TextMatrix(c.firstLadderRow, nameCol), c.firstLadder);
    EXPECT_EQ(g.TextMatrix(c.rows - 1, nameCol), "单    价");
    EXPECT_TRUE(host.Prompts().empty());
  }
}

// The price-difference lines under 材料补差 (显示补差数据 ticked) are what that line adds up: a labour
// difference is no part of it (the costing charges none for labour), and a code the composition
// names twice is one line. Sheet 1 is quota 10001, 12.5 units of 100 m3 (15.81 工日 of labour and 8
// of 其他材料费 999 a unit). The block has exactly the rows of its lines, 税金 right below them, and
// the count the page layout reads is their number.
TEST_F(UnitEstimateTable12Test, PriceDifferenceLinesAreTheOnesItAddsUp) {
  const struct {
    const char* what;
    const char* composition;  // of quota 10001; empty: the library's
    const char* format;
    int nameCol;
    const char* line;    // the one line: name, unit, quantity, difference, amount
    const char* amount;  // 材料补差
  } cases[] = {
      // Labour given 5 and 999 0.2: one line, 8 × 0.2 = 1.6.
      {"labour and material", "", "0   默认估价表", 0, "其他材料费|元|8|0.2|1.6", "1.6"},
      {"labour and material, grouped", "", "1   变体估价表", 1, "其他材料费|元|8|0.2|1.6", "1.6"},
      // 999 named twice, 8 and 2: one line of 10, 10 × 0.2 = 2, and no empty row after it.
      {"a code twice", "10001,1,18.6,999,8,999,2", "0   默认估价表", 0, "其他材料费|元|10|0.2|2", "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenSample();
    if (*c.composition) Sheet().SetTextMatrix(RowOf(201), col::QuotaComposition, c.composition);
    Pub().ResourceTables.ExtraPriceDifference[1] = 5;
    Pub().ResourceTables.ExtraPriceDifference[999] = 0.2;
    hyd::frmdywj& w = Choose(kTitle);
    w.Check9.SetValue(ui::kChecked);
    ChooseFormat(w, c.format);
    const grid::Grid& g = w.VSFlexGrid1;
    int at = 0;
    for (int r = 2; r < g.Rows(); ++r)
      if (g.TextMatrix(r, c.nameCol) == "材料补差") at = r;
    ASSERT_GT(at, 0);
    EXPECT_EQ(g.TextMatrix(at, c.nameCol + 4), c.amount);
    std::string line;
    for (int k = 0; k < 5; ++k) line += (k ? "|" : "") + g.TextMatrix(at + 1, c.nameCol + k);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(g.TextMatrix(at + 2, c.nameCol), "税    金");
    EXPECT_EQ(Pub().RowCostResult.PriceDifferenceLineCount, 1);
    EXPECT_TRUE(host.Prompts().empty());
  }
}

// A quota quantity of 0 is costed as 100 units (the costing says so once a build): the sheet shows
// the figures per 100 m3, as for the sample's own 100: 1250 / 100 = 12.5 units, labour 15.81 × 85 =
// 1343.85, direct works 16898.125 / 12.5 = 1351.85, 合计 19632.43 / 12.5 = 1570.59, and the unit price
// 1570.59 / 100 = 15.71, not the whole row's cost.
TEST_F(UnitEstimateTable12Test, QuotaQuantityZeroIsCountedAsHundred) {
  OpenSample();
  hyd::frmdywj& w = Choose(kTitle);
  Sheet().SetTextMatrix(RowOf(201), col::QuotaQuantity, "0");
  host.ClearPrompts();
  host.AnswerMsgBox(ui::kAnswerOk);
  ChooseFormat(w, "0   默认估价表");
  EXPECT_EQ(host.Prompts().size(), 1u);
  const grid::Grid& g = w.VSFlexGrid1;
  auto amountOf = [&](const std::string& name) {
    for (int r = 2; r < g.Rows(); ++r)
      if (g.TextMatrix(r, 0) == name) return g.TextMatrix(r, 4).str();
    return std::string("<none>");
  };
  EXPECT_EQ(amountOf("1)人工"), "1343.85");
  EXPECT_EQ(amountOf("直接工程费小计"), "1351.85");
  EXPECT_EQ(amountOf("合    计"), "1570.59");
  EXPECT_EQ(amountOf("单    价"), "15.71");
}

}  // namespace

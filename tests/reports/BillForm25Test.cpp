// 附05, the worksheet in the shape of table 01, over small worksheets of new projects: the rows
// each layout lists, its figures worked by hand, its number display and the quota-free form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Str.h"
#include "reports/TableFixture.h"

namespace {

namespace col = hyd::worksheet_columns;

class BillForm25Test : public test::TableFixture {
 protected:
  hyd::frmdywj& Form(int variant) {
    hyd::frmdywj& w = Choose("附05  工程量清单（01表格式）");
    if (variant > 0) w.Combo1.UserSelect(variant);
    EXPECT_TRUE(host.Prompts().empty());
    return w;
  }
  // Row r of the report grid, cells joined by "|".
  static std::string Line(const hyd::frmdywj& w, int r) {
    std::string out;
    for (int c = 0; c < w.VSFlexGrid1.Cols(); ++c) out += (c ? "|" : "") + w.VSFlexGrid1.TextMatrix(r, c);
    return out;
  }
  // Writes rows one below the other under the row with RowId `under`, from RowId 500 on.
  void Rows(int under, const std::vector<Cells>& rows) {
    int below = under;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      Insert(below, 500 + static_cast<int>(k), rows[k]);
      below = 500 + static_cast<int>(k);
    }
  }
};

// Layout 0 lists every row of an estimate; of a bill the part heads and the bill total (RowId 8),
// none of the closing rows 9 to 16; of a free table every row but its last.
TEST_F(BillForm25Test, ListedRowsByKind) {
  const struct {
    int kind, subKind;
    int tail;  // worksheet rows not listed
    const char* first;
  } cases[] = {{1, 0, 0, "项"}, {3, 0, 8, "章"}, {3, 88, 1, "章"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind * 100 + c.subKind);
    NewProject(c.kind, c.subKind);
    const int R = Sheet().Rows();
    hyd::frmdywj& w = Form(0);
    EXPECT_EQ(w.Text7.Text(), "工 程 量 清 单 报 表");
    EXPECT_EQ(w.Combo6.Text(), "8");
    EXPECT_EQ(w.VSFlexGrid1.Rows(), R - c.tail);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(0, 0), c.first);
    if (c.kind == 3 && c.subKind == 0)
      EXPECT_EQ(w.VSFlexGrid1.TextMatrix(R - 9, 4), text::Trim(Sheet().TextMatrix(RowOf(8), col::Name)));
  }
}

// Item numbers by level, quota numbers from 10000, amounts to whole yuan shared out from the top,
// each its amount rounded down or up. By hand (the part holds 0, its rest −12.5): 0 over 甲 12.5 and
// −12.5 is 12 − 13, the yuan to the first half: 甲 13; 13 over 乙 12.49999 (12.50 to the cent) and
// its rest 0.00001: 乙 13; so 丙 (12.4999, 12.50) 13; 13 over 戊 (no quota row: 9999) −2.6 and the
// rest 15.0999: −3 + 15, the yuan to the larger fraction (.4): 戊 −2; the quota row 丁 −2.3 cannot
// make its item's 15 and prints −2 on its own.
TEST_F(BillForm25Test, DefaultLayoutCellsAndRounding) {
  NewProject(1);
  Rows(82, {
      {{col::Level, "1"}, {col::ItemNumber, " 一 "}, {col::Name, " 甲 "}, {col::BuildInstallCost, "12.5"}},
      {{col::Level, "2"}, {col::ItemNumber, "1"}, {col::Name, "乙"}, {col::BuildInstallCost, "12.49999"}},
      {{col::Level, "4"}, {col::ItemNumber, "(1)"}, {col::Name, "丙"}, {col::BuildInstallCost, "12.4999"}},
      {{col::QuotaNumber, "10001"}, {col::QuotaQuantity, "100"}, {col::Name, "丁"}, {col::Unit, "m3"}, {col::Quantity, ".25"}, {col::UnitPrice, "1.5"},
       {col::BuildInstallCost, "-2.3"}},
      {{col::QuotaNumber, "9999"}, {col::QuotaQuantity, "100"}, {col::Name, "戊"}, {col::Quantity, "0"}, {col::BuildInstallCost, "-2.6"}},
  });
  hyd::frmdywj& w = Form(0);
  const char* expected[] = {
      "一||||甲||||13",         "|1|||乙||||13",         "||(1)||丙||||13",
      "|||10001|丁|m3|0.25|1.5|-2", "||||戊||||-2",
  };
  for (int k = 0; k < 5; ++k) EXPECT_EQ(Line(w, RowOf(500 + k)), expected[k]) << k;
}

// With 格式化数据 quantities and prices take two decimals, amounts thousands separators, zeros
// nothing.
TEST_F(BillForm25Test, FormattedNumbers) {
  NewProject(1);
  Rows(82, {{{col::Level, "2"}, {col::Name, "甲"}, {col::Quantity, "3"}, {col::UnitPrice, "0"}, {col::BuildInstallCost, "1234567"}},
            {{col::Level, "2"}, {col::Name, "乙"}, {col::Quantity, "1.5"}, {col::BuildInstallCost, "0"}}});
  Open().Check19.SetValue(1);
  hyd::frmdywj& w = Form(0);
  EXPECT_EQ(Line(w, RowOf(500)), "||||甲||3.00||1,234,567");
  EXPECT_EQ(Line(w, RowOf(501)), "||||乙||1.50||");
}

// Ticking 不显示工程定额 drops the quota lines and every line with neither number nor name; a
// line with a name and no number stays.
TEST_F(BillForm25Test, QuotaFreeForm) {
  NewProject(1);
  Sheet().SetRows(1);
  Sheet().SetRows(7);
  const std::vector<Cells> rows = {
      {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "甲"}},
      {{col::QuotaNumber, "10001"}, {col::QuotaQuantity, "100"}, {col::Name, "定额一"}},
      {{col::QuotaNumber, "10002"}, {col::QuotaQuantity, "100"}, {col::Name, "定额二"}},
      {{col::Name, "无号"}},
      {{col::Unit, "m3"}, {col::BuildInstallCost, "5"}},
      {{col::Level, "2"}, {col::ItemNumber, "1"}, {col::Name, "乙"}},
  };
  for (std::size_t k = 0; k < rows.size(); ++k)
    for (const auto& [c, t] : rows[k]) Sheet().SetTextMatrix(static_cast<int>(k) + 1, c, t);
  hyd::frmdywj& w = Form(0);
  ASSERT_EQ(w.VSFlexGrid1.Rows(), 7);
  w.Check5.UserClick();
  ASSERT_EQ(w.VSFlexGrid1.Rows(), 4);
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 4), "甲");
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(2, 4), "无号");
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(3, 1), "1");
  // Clearing the tick gives the whole table back.
  w.Check5.UserClick();
  EXPECT_EQ(w.VSFlexGrid1.Rows(), 7);
}

// Layout 1 by hand: item 甲 10 m3 of 1234.5 → 123.45 a unit, its quota 25 × 40 = 1000 → 2.5 and
// 100 a unit of the item; item 乙 3 m3 of 100 → 33.33, its quota 1 → 0.333 and 5 → 1.67; item 丙
// of quantity 0 divides by 1. 丁 has only a sub-item under it and gives no line. Labels start
// again at 1) under each item; with 显示定额编号 the quota numbers, H after an adjusted one.
TEST_F(BillForm25Test, UnitPriceAnalysisLayout) {
  NewProject(1);
  Rows(82, {
      {{col::Level, "2"}, {col::ItemNumber, "1"}, {col::Name, "甲"}, {col::Unit, "m3"}, {col::Quantity, "10"},
       {col::BuildInstallCost, "1234.5"}},
      {{col::QuotaNumber, "20101"}, {col::QuotaQuantity, "100"}, {col::Name, "q1"}, {col::Quantity, "25"}, {col::UnitPrice, "40"}, {col::BuildInstallCost, "1000"}},
      {{col::QuotaNumber, "20102"}, {col::QuotaQuantity, "100"}, {col::RowKind, "2"}, {col::Name, "q2"}, {col::Quantity, "5"}, {col::BuildInstallCost, "234.5"}},
      {{col::Level, "2"}, {col::ItemNumber, "2"}, {col::Name, "乙"}, {col::Quantity, "3"}, {col::BuildInstallCost, "100"}},
      {{col::QuotaNumber, "20103"}, {col::QuotaQuantity, "100"}, {col::Name, "q3"}, {col::Quantity, "1"}, {col::BuildInstallCost, "5"}},
      {{col::Level, "2"}, {col::ItemNumber, "3"}, {col::Name, "丙"}, {col::BuildInstallCost, "50"}},
      {{col::QuotaNumber, "20104"}, {col::QuotaQuantity, "100"}, {col::Name, "q4"}, {col::Quantity, "2"}, {col::BuildInstallCost, "50"}},
      {{col::Level, "2"}, {col::ItemNumber, "4"}, {col::Name, "丁"}},
      {{col::Level, "3"}, {col::ItemNumber, "(1)"}, {col::Name, "戊"}},
  });
  hyd::frmdywj& w = Form(1);
  EXPECT_EQ(w.Text7.Text(), "单 价 分 析 表");
  EXPECT_EQ(w.Combo6.Text(), "9");
  EXPECT_EQ(w.Check5.Caption(), "显示定额编号");
  const std::vector<std::string> lines = {
      "|||1|甲|m3|||123.45", "|||1)|q1||2.5|40|100", "|||2)|q2||0.5||23.45",
      "|||2|乙||||33.33",    "|||1)|q3||0.333||1.67",
      "|||3|丙||||50",       "|||1)|q4||2||50",
  };
  ASSERT_EQ(w.VSFlexGrid1.Rows(), static_cast<int>(lines.size()) + 1);
  for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(Line(w, static_cast<int>(k) + 1), lines[k]) << k;

  w.Check5.UserClick();
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(2, 3), "20101");
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(3, 3), "20102H");
  w.Check5.UserClick();

  w.Check19.SetValue(1);
  w.Combo1.UserSelect(1);
  EXPECT_EQ(Line(w, 2), "|||1)|q1||2.500|40.00|100.00");

  // Choosing the report again opens it on layout 0, whose tick is 不显示工程定额 again.
  hyd::frmdywj& again = Form(0);
  EXPECT_EQ(again.Combo1.Text(), "0   默认格式");
  EXPECT_EQ(again.Check5.Caption(), "不显示工程定额");
}

// Layout 2: the title and amount caption by stage (a stage the table does not know takes the
// budget's), each row's share of the last row: 1234.56 of 10000 → 12.35 %; a total of 0 is read
// as 1, so 5 yuan shows 500.
TEST_F(BillForm25Test, SummaryLayoutByStageAndShares) {
  const struct {
    int kind;
    const char* stage;
    const char* title;
    const char* caption;
  } stages[] = {
      {1, "概算项目", "总     概     算     表", "概  算\r\n金  额\r\n（元）"},
      {1, "预算项目", "总     预     算     表", "预  算\r\n金  额\r\n（元）"},
      {1, "可行性研究估算", "总 可 行 性 研 究 估 算 表", ""},
      {1, "工程量清单", "总     预     算     表", "预  算\r\n金  额\r\n（元）"},
      {3, "概算项目", "总     预     算     表", "预  算\r\n金  额\r\n（元）"},
  };
  for (const auto& c : stages) {
    SCOPED_TRACE(c.stage + std::to_string(c.kind));
    NewProject(c.kind);
    Pub().ProjectRecords.ProjectProperties.ProjectStage = c.stage;
    hyd::frmdywj& w = Form(2);
    EXPECT_EQ(w.Text7.Text(), c.title);
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(0, 4), c.caption);
  }

  NewProject(1);
  Rows(82, {{{col::Level, "2"}, {col::ItemNumber, "1"}, {col::Name, "甲"}, {col::Quantity, "3"}, {col::UnitPrice, "411.52"},
             {col::BuildInstallCost, "1234.56"}},
            {{col::QuotaNumber, "10001"}, {col::QuotaQuantity, "100"}, {col::Name, "q"}, {col::BuildInstallCost, "1234.56"}}});
  const std::string prefix = Pub().DisplaySettings.LevelNamePrefix[2];
  Sheet().SetTextMatrix(Sheet().Rows() - 1, col::BuildInstallCost, "10000");
  hyd::frmdywj& w = Form(2);
  int line = 0;
  for (int r = 1; r < w.VSFlexGrid1.Rows(); ++r)
    if (w.VSFlexGrid1.TextMatrix(r, 1) == prefix + "甲") line = r;
  ASSERT_GT(line, 0);
  EXPECT_EQ(Line(w, line), prefix + "1|" + prefix + "甲||3|1235|411.52|12.35||");
  EXPECT_NE(Line(w, line + 1).find("|q|"), 0u);  // quota rows are not listed
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(w.VSFlexGrid1.Rows() - 1, 6), "100");

  Sheet().SetTextMatrix(Sheet().Rows() - 1, col::BuildInstallCost, "");
  Sheet().SetTextMatrix(RowOf(500), col::BuildInstallCost, "5");
  w.Combo1.UserSelect(2);
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(line, 6), "500");

  w.Check19.SetValue(1);
  Sheet().SetTextMatrix(RowOf(500), col::BuildInstallCost, "1234");
  w.Combo1.UserSelect(2);
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(line, 3), "3.00");
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(line, 4), "1234.00");
}

}  // namespace

// Tables that print whole yuan: every printed total is the sum of the printed figures above it,
// and one total prints as one figure on every table, also where the halves carry.
//
// The estimate, worked by hand (amounts as the calculation leaves them, every one a half):
//   第一部分 (82):  A (level 1) = 10.5 + 20.5 = 31   printed 11 + 21 = 32
//                   B (level 1) = 40.5               printed 41
//                   part = 71.5                      printed 32 + 41 = 73
//   第五部分 (86):  C (level 1) = 50.5               printed 51, part 51
//   一至五部分合计 (7)   = 122      printed 73 + 51 = 124
//   基本预备费 (9) 12.5 → 13, 价差预备费 (10) 5.5 → 6, 预备费 (8) = 13 + 6 = 19
//   建设期还贷利息 (11) 0.5 → 1
//   静态总投资 (13)      = 7 + 9 + 12 = 134.5   printed 124 + 13 = 137 (rounded alone: 135)
//   工程部分投资合计 (14) = 10 + 11 + 13 = 140.5 printed 6 + 1 + 137 = 144 (rounded alone: 141)
//   静态总投资 (28) = 13 + 25 = 137, 工程总投资 (29) = 14 + 26 = 144
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "reports/TableFixture.h"

namespace {

namespace col = hyd::worksheet_columns;

class WholeYuanTotalsTest : public test::TableFixture {
 protected:
  static Cells Item(const std::string& level, const std::string& name, const std::string& amount) {
    return {{col::Level, level}, {col::Name, name}, {col::BuildInstallCost, amount}};
  }
  void Amount(int id, const std::string& amount) { Sheet().SetTextMatrix(RowOf(id), col::BuildInstallCost, amount); }

  void MakeEstimate() {
    NewProject(1);
    Insert(82, 200, Item("1", "甲项", "31"));
    Insert(200, 201, Item("2", "甲一", "10.5"));
    Insert(201, 202, Item("2", "甲二", "20.5"));
    Insert(202, 203, Item("1", "乙项", "40.5"));
    Insert(86, 210, Item("1", "丙项", "50.5"));
    for (const auto& [id, a] : {std::pair{82, "71.5"}, {86, "50.5"}, {7, "122"}, {8, "18"}, {9, "12.5"}, {10, "5.5"},
                                {11, "0.5"}, {13, "134.5"}, {14, "140.5"}, {28, "134.5"}, {29, "140.5"}})
      Amount(id, a);
  }

  // The figure of the report row whose column `c` holds `name` (trimmed, level prefix and all).
  static double FigureOf(const grid::Grid& g, const std::string& name, int c, int nameCol = 1) {
    for (int r = 1; r < g.Rows(); ++r)
      if (text::Trim(g.TextMatrix(r, nameCol)).ends_with(name)) return vb::Val(g.TextMatrix(r, c));
    ADD_FAILURE() << "no row " << name;
    return -1;
  }
};

TEST_F(WholeYuanTotalsTest, EstimateSummaryTablesAddTheirPrintedFigures) {
  MakeEstimate();
  const struct {
    const char* name;
    double figure;
  } kRows[] = {
      {"第一部分  建筑工程", 73},  {"第五部分  独立费用", 51}, {"一至五部分合计（2+3+4+5+6）", 124},
      {"基本预备费", 13},          {"价差预备费", 6},          {"预备费（9+10）", 19},
      {"建设期还贷利息", 1},       {"静态总投资（7+9+12）", 137}, {"工程部分投资合计（10+11+13）", 144},
      {"工程总投资（14+26）", 144},
  };
  // 01表 lists the items too, 01-1表 the standard rows alone: the same figures on both.
  for (const char* title : {"01表  总概（预）算表", "01-1表  汇总概（估）算表"}) {
    SCOPED_TRACE(title);
    const grid::Grid& g = Choose(title).VSFlexGrid1;
    for (const auto& row : kRows) EXPECT_EQ(FigureOf(g, row.name, 5), row.figure) << row.name;
  }
  // 附05 in its layouts of every row (0) and of the summary (2).
  for (const auto& [layout, nameCol, figureCol] : {std::tuple{0, 4, 8}, {2, 1, 4}}) {
    SCOPED_TRACE(layout);
    hyd::frmdywj& w = Choose("附05  工程量清单（01表格式）");
    w.Combo1.UserSelect(layout);
    for (const auto& row : kRows) EXPECT_EQ(FigureOf(w.VSFlexGrid1, row.name, figureCol, nameCol), row.figure) << row.name;
    EXPECT_EQ(FigureOf(w.VSFlexGrid1, "甲项", figureCol, nameCol), 32);
  }
  const grid::Grid& g = Choose("01表  总概（预）算表").VSFlexGrid1;
  for (const auto& [name, figure] : {std::pair{"甲项", 32.0}, {"甲一", 11.0}, {"甲二", 21.0}, {"乙项", 41.0}, {"丙项", 51.0}})
    EXPECT_EQ(FigureOf(g, name, 5), figure) << name;

  // 05表 lists part one's items: the upper item as the sum of the two printed under it.
  const grid::Grid& t05 = Choose("05表  建筑工程概算表").VSFlexGrid1;
  EXPECT_EQ(FigureOf(t05, "甲一", 5), 11);
  EXPECT_EQ(FigureOf(t05, "甲二", 5), 21);
  EXPECT_EQ(FigureOf(t05, "甲项", 5), 32);
  // 09表 part five's item as 01表 prints it.
  EXPECT_EQ(FigureOf(Choose("09表  独立费用概算表").VSFlexGrid1, "丙项", 3), 51);
}

// An item's quota rows add up to the item: 丁项 38.60 holds a unit-price row of its own, 7.40
// (printed 7), and three quota rows of 10.5 + 10.5 + 10.2 = 31.2, whose rest 38.60 − 7.40 rounds
// to 31: shared out, 11 + 10 + 10 (rounded alone they would print 11 + 11 + 10 = 32 under 31).
// 丁项 7 + 31 = 38, and so its part and 一至五部分合计 on 附05's list of every row, 01表 and 01-1表
// alike. The unit-price row's own quota row is its make-up: it prints the row's 7.
TEST_F(WholeYuanTotalsTest, QuotaRowsAddUpToTheirItem) {
  NewProject(1);
  Insert(82, 300, Item("1", "丁项", "38.6"));
  for (const auto& [id, a] : {std::pair{301, "10.5"}, {302, "10.5"}, {303, "10.2"}}) {
    const int r = Insert(id - 1, id, Item("", "丁项定额", a));
    Sheet().SetTextMatrix(r, col::QuotaNumber, std::to_string(10000 + id));
    Sheet().SetTextMatrix(r, col::QuotaQuantity, "100");
  }
  Insert(303, 304, Item("0", "单价项", "7.4"));
  const int r = Insert(304, 305, Item("", "单价项定额", "7.4"));
  Sheet().SetTextMatrix(r, col::QuotaNumber, "10305");
  Sheet().SetTextMatrix(r, col::QuotaQuantity, "100");
  for (const auto& [id, a] : {std::pair{82, "38.6"}, {7, "38.6"}, {13, "38.6"}, {14, "38.6"}}) Amount(id, a);
  hyd::frmdywj& w = Choose("附05  工程量清单（01表格式）");
  w.Combo1.UserSelect(0);
  const grid::Grid& g = w.VSFlexGrid1;
  for (const auto& [id, figure] : {std::pair{301, 11.0}, {302, 10.0}, {303, 10.0}, {300, 38.0}, {304, 7.0}, {305, 7.0},
                                   {82, 38.0}, {7, 38.0}, {13, 38.0}})
    EXPECT_EQ(vb::Val(g.TextMatrix(RowOf(id), 8)), figure) << id;
  for (const char* title : {"01表  总概（预）算表", "01-1表  汇总概（估）算表"}) {
    SCOPED_TRACE(title);
    const grid::Grid& t = Choose(title).VSFlexGrid1;
    EXPECT_EQ(FigureOf(t, "第一部分  建筑工程", 5), 38);
    EXPECT_EQ(FigureOf(t, "一至五部分合计（2+3+4+5+6）", 5), 38);
  }
  EXPECT_EQ(FigureOf(Choose("01表  总概（预）算表").VSFlexGrid1, "丁项", 5), 38);
}

// The day work of a bill: 10.5 + 20.5 + 30.5 = 61.5 on the worksheet, printed 11 + 21 + 31 = 63
// (rounded alone: 62) on 附10, and 63 is the day work that 附02 carries into the tender price.
TEST_F(WholeYuanTotalsTest, DayWorkTotalIsItsPrintedLines) {
  NewProject(3);
  for (const auto& [id, a] : {std::pair{11, "61.5"}, {12, "10.5"}, {13, "20.5"}, {14, "30.5"}, {16, "61.5"}})
    Amount(id, a);
  hyd::frmdywj& w = Choose("附10  计日工汇总表");
  const grid::Grid& g = w.VSFlexGrid1;
  EXPECT_EQ(g.TextMatrix(2, 1), "11");
  EXPECT_EQ(g.TextMatrix(3, 1), "21");
  EXPECT_EQ(g.TextMatrix(4, 1), "31");
  EXPECT_EQ(g.TextMatrix(5, 1), "63");

  Choose("附02  工程项目总价表");
  w.Combo1.UserSelect(3);
  const int last = g.Rows() - 1;
  EXPECT_EQ(vb::Val(g.TextMatrix(last - 2, 2)), 63);
  EXPECT_EQ(vb::Val(g.TextMatrix(last, 2)), vb::Val(g.TextMatrix(last - 5, 2)) + 63 + vb::Val(g.TextMatrix(last - 1, 2)));

  // With 保留2位小数 the cents stay: 61.5.
  w.Check12.SetValue(ui::kChecked);
  Choose("附10  计日工汇总表");
  EXPECT_EQ(vb::Val(g.TextMatrix(5, 1)), 61.5);
}

}  // namespace

// Tables that print whole yuan: every printed total is the sum of the printed figures above it,
// one total prints as one figure on every table, and every figure is its amount rounded down or up
// (adding items rounded alone would leave a total of many halves yuan away from its amount).
//
// The estimate, worked by hand (amounts as the calculation leaves them, every one a half), each
// total's whole yuan shared out over what it adds: each share its amount rounded down, the yuan
// left over one each to the largest fractions, the first of equal ones.
//   工程总投资 (29) 140.5 → 141 over 14 (140.5) and 26 (0): 140 + 0, the yuan left to 14: 141, 0
//   工程部分投资合计 (14) 141 over 10 (5.5), 11 (0.5), 13 (134.5): 5 + 0 + 134, two left: 6, 1, 134
//   静态总投资 (13) 134 over 7 (122), 9 (12.5), 12 (0): 122 + 12 + 0, none left
//   一至五部分合计 (7) 122 over 82 (71.5), 86 (50.5): 71 + 50, one left to 82: 72, 50
//   第一部分 (82) 72 over A (31), B (40.5): 31 + 40, one left to B: 31, 41
//   A (level 1) 31 over 甲一 10.5, 甲二 20.5: 10 + 20, one left to 甲一: 11, 20
//   第五部分 (86) 50 over C (50.5): 50
//   预备费 (8) = 9 + 10 = 12 + 6 = 18; 静态总投资 (28) = 13 + 25 = 134
// (Adding up rounded items instead printed 静态总投资 137 and 工程部分投资合计 144, 2.5 and 3.5 yuan over.)
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "reports/TableFixture.h"
#include "reports/tables/TableFrame.h"
#include "reports/tables/WholeYuanTotals.h"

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
      {"第一部分  建筑工程", 72},  {"第五部分  独立费用", 50}, {"一至五部分合计（2+3+4+5+6）", 122},
      {"基本预备费", 12},          {"价差预备费", 6},          {"预备费（9+10）", 18},
      {"建设期还贷利息", 1},       {"静态总投资（7+9+12）", 134}, {"工程部分投资合计（10+11+13）", 141},
      {"工程总投资（14+26）", 141},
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
    EXPECT_EQ(FigureOf(w.VSFlexGrid1, "甲项", figureCol, nameCol), 31);
  }
  const grid::Grid& g = Choose("01表  总概（预）算表").VSFlexGrid1;
  for (const auto& [name, figure] : {std::pair{"甲项", 31.0}, {"甲一", 11.0}, {"甲二", 20.0}, {"乙项", 41.0}, {"丙项", 50.0}})
    EXPECT_EQ(FigureOf(g, name, 5), figure) << name;

  // 05表 lists part one's items: the upper item as the sum of the two printed under it.
  const grid::Grid& t05 = Choose("05表  建筑工程概算表").VSFlexGrid1;
  EXPECT_EQ(FigureOf(t05, "甲一", 5), 11);
  EXPECT_EQ(FigureOf(t05, "甲二", 5), 20);
  EXPECT_EQ(FigureOf(t05, "甲项", 5), 31);
  // 09表 part five's item as 01表 prints it.
  EXPECT_EQ(FigureOf(Choose("09表  独立费用概算表").VSFlexGrid1, "丙项", 3), 50);
}

// An item's quota rows add up to the item: 丁项 38.60 (printed 39) holds a unit-price row of its
// own, 7.40, and three quota rows of 10.5 + 10.5 + 10.2 = 31.2, the rest of its amount. 39 shared
// over 7.40 and 31.20: 7 + 31, the yuan left to the larger fraction (.4): 8 and 31; 31 over the
// quota rows: 10 + 10 + 10, the yuan left to the first .5: 11 + 10 + 10 (rounded alone they would
// print 11 + 11 + 10 = 32 under 31). The part and 一至五部分合计 print 39 on 附05's list of every
// row, 01表 and 01-1表 alike. The unit-price row's own quota row is its make-up: it prints the
// row's 8.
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
  for (const auto& [id, figure] : {std::pair{301, 11.0}, {302, 10.0}, {303, 10.0}, {300, 39.0}, {304, 8.0}, {305, 8.0},
                                   {82, 39.0}, {7, 39.0}, {13, 39.0}})
    EXPECT_EQ(vb::Val(g.TextMatrix(RowOf(id), 8)), figure) << id;
  for (const char* title : {"01表  总概（预）算表", "01-1表  汇总概（估）算表"}) {
    SCOPED_TRACE(title);
    const grid::Grid& t = Choose(title).VSFlexGrid1;
    EXPECT_EQ(FigureOf(t, "第一部分  建筑工程", 5), 39);
    EXPECT_EQ(FigureOf(t, "一至五部分合计（2+3+4+5+6）", 5), 39);
  }
  EXPECT_EQ(FigureOf(Choose("01表  总概（预）算表").VSFlexGrid1, "丁项", 5), 39);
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

namespace {

using hyd::tables::SharedOutWholeYuan;

// The sharing's worst cases, each worked by hand: floors first, the yuan left over one each to the
// largest fractions (the first of equal ones).
TEST(SharedOutWholeYuanTest, WorstCases) {
  using V = std::vector<double>;
  const struct {
    const char* what;
    double target;
    V xs, shares;
  } kCases[] = {
      {"one row takes the whole", 3, {2.5}, {3}},
      {"one row rounded down", 2, {2.5}, {2}},
      {"zeros keep nothing", 0, {0, 0, 0}, {0, 0, 0}},
      {"zeros beside a half", 6, {0, 5.5, 0}, {0, 6, 0}},
      // -0.3: floor -1, fraction .7 each; -0.6 rounds (halves up) to -1: one yuan to the first.
      {"all negative", -1, {-0.3, -0.3}, {0, -1}},
      // -2.5 + -2.5 = -5: floors -3 -3, one yuan left to the first.
      {"negative halves", -5, {-2.5, -2.5}, {-2, -3}},
      // 3.6 − 3.6 = 0: floors 3 and −4, the yuan to the larger fraction (.6).
      {"a deduction under an item", 0, {3.6, -3.6}, {4, -4}},
      // 0.005 reads as 0.01 and rounds to 0; 0.495 + 0.005 = 0.50 rounds to 1, to the larger fraction.
      {"half a cent", 0, {0.005}, {0}},
      {"half a cent beside .495", 1, {0.495, 0.005}, {1, 0}},
      // 2.4999999 reads as 2.50 and so ties with 1.5: the first gets the yuan.
      {"a half held short", 4, {2.4999999, 1.5}, {3, 1}},
      {"out of reach", 5, {1.2, 1.2}, {}},
      {"below the floors", 1, {1.2, 1.2}, {}},
  };
  for (const auto& c : kCases) EXPECT_EQ(SharedOutWholeYuan(c.target, c.xs), c.shares) << c.what;
}

// Generated estimates of the worst kind (nested items of halves, deductions, zero and one-row
// items, half cents) as the worksheet holds them: every figure the summary tables print is its
// amount rounded down or up, every item and part the sum of the figures under it, every quota run
// the sum its item leaves for it, and the standard totals the sums of their rows.
TEST(EstimateWholeYuanFiguresTest, GeneratedEstimatesAddUpAndStayWithinAYuan) {
  namespace col = hyd::worksheet_columns;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // An amount in cents: halves, .49/.51, half cents, zeros and negatives.
    auto amount = [&]() -> double {
      const double fractions[] = {0.5, 0.49, 0.51, 0.005, 0.995, 0, pick(100) / 100.0};
      const double whole = pick(6) == 0 ? 0 : pick(3000);
      const double x = whole + fractions[pick(7)];
      return pick(5) == 0 ? -x : x;
    };
    struct Row {
      double id, level, quota, amount;
    };
    std::vector<Row> rows(1);
    std::map<int, std::vector<int>> children;  // by row: its items, rows without a level, quota rows
    std::vector<int> parts;
    int nextId = 200;
    // An item of `level` under row `parent`; its amount the sum of what it holds.
    auto item = [&](auto& self, int parent, double level, int depth) -> double {
      const int r = static_cast<int>(rows.size());
      rows.push_back({static_cast<double>(nextId++), level, 0, 0});
      children[parent].push_back(r);
      double sum = 0;
      for (int q = 0, n = pick(4); q < n; ++q) {  // its own quota rows (none, one or more)
        const double a = amount();
        children[r].push_back(static_cast<int>(rows.size()));
        rows.push_back({static_cast<double>(nextId++), 99, 10001.0 + q, a});
        sum += a;
      }
      if (pick(4) == 0) {  // a row without a level
        const double a = amount();
        children[r].push_back(static_cast<int>(rows.size()));
        rows.push_back({static_cast<double>(nextId++), 0, 0, a});
        sum += a;
      }
      for (int k = 0, n = depth < 3 ? pick(3) : 0; k < n; ++k) sum += self(self, r, level + 1, depth + 1);
      rows[static_cast<std::size_t>(r)].amount = std::round(sum * 100) / 100;
      return rows[static_cast<std::size_t>(r)].amount;
    };
    auto standard = [&](double id, double a) {
      rows.push_back({id, 0, 0, a});
      return static_cast<int>(rows.size()) - 1;
    };
    double partsSum = 0;
    for (double id = 82; id <= 86; ++id) {
      const int head = standard(id, 0);
      parts.push_back(head);
      double sum = 0;
      for (int k = 0, n = pick(4); k < n; ++k) sum += item(item, head, 1, 1);
      rows[static_cast<std::size_t>(head)].amount = std::round(sum * 100) / 100;
      partsSum += rows[static_cast<std::size_t>(head)].amount;
    }
    const double a7 = std::round(partsSum * 100) / 100, a9 = amount(), a10 = amount(), a11 = amount();
    const double a13 = a7 + a9, a14 = a10 + a11 + a13;
    const int r7 = standard(7, a7), r8 = standard(8, a9 + a10), r9 = standard(9, a9), r10 = standard(10, a10);
    const int r11 = standard(11, a11), r13 = standard(13, a13), r14 = standard(14, a14);

    grid::Grid ws;
    ws.SetCols(hyd::kWorksheetColumnCount);
    ws.SetRows(static_cast<int>(rows.size()));
    for (std::size_t r = 1; r < rows.size(); ++r) {
      const int i = static_cast<int>(r);
      ws.SetTextMatrix(i, col::RowId, hyd::tables::Plain(rows[r].id));
      ws.SetTextMatrix(i, col::Level, hyd::tables::Plain(rows[r].level));
      if (rows[r].quota > 0) ws.SetTextMatrix(i, col::QuotaNumber, hyd::tables::Plain(rows[r].quota));
      ws.SetTextMatrix(i, col::BuildInstallCost, hyd::tables::Plain(std::round(rows[r].amount * 1000) / 1000));
    }
    const std::vector<double> f = hyd::tables::EstimateWholeYuanFigures(ws);
    ASSERT_EQ(f.size(), rows.size());
    for (std::size_t r = 1; r < rows.size(); ++r) {
      if (r == static_cast<std::size_t>(r8)) continue;  // the sum of two shared figures
      EXPECT_LT(std::fabs(f[r] - rows[r].amount), 1) << "row " << r << " amount " << rows[r].amount;
    }
    for (const auto& [r, held] : children) {
      if (r == 0) continue;
      double sum = 0;
      for (int c : held) sum += f[static_cast<std::size_t>(c)];
      EXPECT_EQ(f[static_cast<std::size_t>(r)], sum) << "row " << r;
    }
    double printedParts = 0;
    for (int p : parts) {
      double sum = 0;
      for (int c : children[p]) sum += f[static_cast<std::size_t>(c)];
      EXPECT_EQ(f[static_cast<std::size_t>(p)], sum) << "part row " << p;
      printedParts += f[static_cast<std::size_t>(p)];
    }
    EXPECT_EQ(f[static_cast<std::size_t>(r7)], printedParts);
    EXPECT_EQ(f[static_cast<std::size_t>(r8)], f[static_cast<std::size_t>(r9)] + f[static_cast<std::size_t>(r10)]);
    EXPECT_EQ(f[static_cast<std::size_t>(r13)], f[static_cast<std::size_t>(r7)] + f[static_cast<std::size_t>(r9)]);
    EXPECT_EQ(f[static_cast<std::size_t>(r14)],
              f[static_cast<std::size_t>(r10)] + f[static_cast<std::size_t>(r11)] + f[static_cast<std::size_t>(r13)]);
  }
}

// The figures are kept with the worksheet's text version: every table built from the same texts
// shares them, and a text written, a row removed or another worksheet gives them anew, as
// worked out afresh.
TEST(EstimateWholeYuanFiguresTest, KeptFiguresFollowEveryChangeOfTheWorksheet) {
  namespace col = hyd::worksheet_columns;
  // 第一部分 (RowId 82) holding one item of level 1 with two quota rows.
  const auto make = [](grid::Grid& ws, const char* first, const char* second, const char* item) {
    ws.SetCols(hyd::kWorksheetColumnCount);
    ws.SetRows(5);
    const char* const ids[] = {"", "82", "200", "201", "202"};
    const char* const levels[] = {"", "0", "1", "99", "99"};
    const char* const quotas[] = {"", "", "", "10001", "10002"};
    const char* const amounts[] = {"", item, item, first, second};
    for (int r = 1; r < 5; ++r) {
      ws.SetTextMatrix(r, col::RowId, ids[r]);
      ws.SetTextMatrix(r, col::Level, levels[r]);
      ws.SetTextMatrix(r, col::QuotaNumber, quotas[r]);
      ws.SetTextMatrix(r, col::BuildInstallCost, amounts[r]);
    }
  };
  grid::Grid ws, other;
  make(ws, "10.5", "10.5", "21");
  make(other, "7.6", "7.6", "15.2");
  using hyd::tables::EstimateWholeYuanFigures;
  using hyd::tables::EstimateWholeYuanFiguresAfresh;
  // 21 over 10.5 and 10.5: 10 + 10, the yuan left to the first of equal fractions: 11, 10.
  EXPECT_EQ(EstimateWholeYuanFigures(ws), (std::vector<double>{0, 21, 21, 11, 10}));
  // 15 over 7.6 and 7.6: 7 + 7, the yuan left to the first: 8, 7.
  EXPECT_EQ(EstimateWholeYuanFigures(other), (std::vector<double>{0, 15, 15, 8, 7}));
  EXPECT_EQ(EstimateWholeYuanFigures(ws), EstimateWholeYuanFiguresAfresh(ws));
  // 23 (22.9 rounded) over 12.4 and 10.5: 12 + 10, the yuan left to the larger fraction: 12, 11.
  ws.SetTextMatrix(3, col::BuildInstallCost, "12.4");
  ws.SetTextMatrix(2, col::BuildInstallCost, "22.9");
  ws.SetTextMatrix(1, col::BuildInstallCost, "22.9");
  EXPECT_EQ(EstimateWholeYuanFigures(ws), (std::vector<double>{0, 23, 23, 12, 11}));
  // The first quota row removed: the item's 23 all the second's (10.5 rounded up by the yuan left).
  ws.RemoveItem(3);
  EXPECT_EQ(EstimateWholeYuanFigures(ws), EstimateWholeYuanFiguresAfresh(ws));
  EXPECT_EQ(EstimateWholeYuanFigures(ws).size(), 4u);
  EXPECT_EQ(EstimateWholeYuanFigures(other), EstimateWholeYuanFiguresAfresh(other));
}

}  // namespace

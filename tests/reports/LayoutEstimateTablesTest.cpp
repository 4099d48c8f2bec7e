// The page layouts of the estimate tables on report grids of the builders' shapes: which rows a
// sheet prints, the header formats by paper, the grid-line choice, and table 03's rounding of
// amounts, long names and rates.
#include <array>
#include <cmath>
#include <map>
#include <random>

#include "LayoutPageModel.h"
#include "PreviewFixture.h"
#include "platform/vb/Numbers.h"
#include "reports/layouts/CostTable03Layout.h"
#include "reports/tables/EstimateTables.h"
#include "reports/tables/TableFrame.h"
#include "reports/tables/WholeYuanTotals.h"

namespace {

using print::TableSetting;

class LayoutEstimateTablesTest : public test::PreviewFixture {
 protected:
  void A3() {
    report.options.paperA4 = false;
    report.options.paperA3 = true;
  }
};

TEST_F(LayoutEstimateTablesTest, SummaryTablesPrintThirtyRowsASheetUnderTheirOwnHeader) {
  const struct {
    int report, cols;
    const char* header2;
    double headerSize;  // on A4, body size 9
  } cases[] = {
      {1, 6, "工程或费用名称", 9}, {5, 6, "项  目  名  称", 8}, {8, 6, "项  目  名  称", 9},
      {9, 4, "项  目  名  称", 9}, {10, 6, "项  目  名  称", 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    report.report = c.report;
    report.Fill(46, c.cols);
    report.sheet = 2;
    report.options.bodyFontSize = "9";
    Preview();
    const print::Table& t = Table();
    ASSERT_EQ(t.Rows(), 31);
    ASSERT_EQ(t.Cols(), c.cols);
    EXPECT_EQ(t.At(1, 2).text, c.header2);  // the layout's own captions, not the grid's
    EXPECT_EQ(t.At(1, 1).font.size, c.headerSize);
    EXPECT_EQ(Cell(2, 1), "31,0");
    EXPECT_EQ(Cell(16, c.cols), "45," + std::to_string(c.cols - 1));
    EXPECT_EQ(Cell(17, 1), "");
    EXPECT_EQ(Doc().Orientation(), print::kPortrait);
    EXPECT_TRUE(host.Prompts().empty());
    Preview().Unload();
  }
}

TEST_F(LayoutEstimateTablesTest, Table05OnA3TakesTheBodySizeAndScalesWidths) {
  report.report = 5;
  report.options.bodyFontSize = "9";
  A3();
  Preview();
  EXPECT_EQ(Table().At(1, 1).font.size, 9);
  EXPECT_DOUBLE_EQ(*Table().ColWidth(2), 4000 * 1.4142);
  EXPECT_DOUBLE_EQ(*Table().RowHeight(31), 420 * 1.4142);
}

TEST_F(LayoutEstimateTablesTest, Table03RoundsAmountsToWholeYuan) {
  const struct {
    const char* cell;
    const char* printed;
  } cases[] = {
      {"123.49", "123"}, {"123.50", "124"}, {"0.30", ""},  {"-0.30", ""},       {"-0.70", "-1"},
      {"-2.50", "-2"},   {"", ""},          {"0.00", "0.00"}, {"合计", "合计"}, {"1234567.5", "1234568"},
  };
  for (const auto& c : cases) EXPECT_EQ(hyd::CostTable03Layout::WholeYuan(c.cell), c.printed) << c.cell;
  EXPECT_EQ(hyd::CostTable03Layout::RateText(7), "7");
  EXPECT_EQ(hyd::CostTable03Layout::RateText(3.41), "3.41");
  EXPECT_EQ(hyd::CostTable03Layout::RateText(0.5), ".5");
}

// A row's totals print as the sums of the printed figures they add, and its 合计 as its own figure
// rounded, the yuan of each total shared out over what it adds (largest fractions first, the
// leftmost of equal ones). By hand: 合计 66 → 66 over 直接费 63 and six fees of 0.5: 63 + 6 × 0 =
// 63, three yuan left go to the first three fees (1, 1, 1, then 0, 0, 0). 直接费 63 over
// 直接工程费 61.5 and 措施费 1.5: 61 + 1 = 62, one left to 直接工程费 (the leftmost half): 62 and 1.
// 直接工程费 62 over 10.5, 20.5, 30.5: 60, two left: 11, 21, 30. Rounded cell by cell the row would
// print 11 + 21 + 31 = 63 under 直接工程费 62, and 71 for 66.00 once summed. A row that holds only
// its total (a part head) keeps it rounded.
TEST_F(LayoutEstimateTablesTest, Table03RowTotalsAddThePrintedFigures) {
  using V = std::vector<std::string>;
  EXPECT_EQ(hyd::CostTable03Layout::PrintedAmounts(
                V{"10.5", "20.5", "30.5", "61.5", "1.5", "", "63", "0.5", "0.5", "0.5", "0.5", "0.5", "0.5", "66"}),
            (V{"11", "21", "30", "62", "1", "", "63", "1", "1", "1", "", "", "", "66"}));
  EXPECT_EQ(hyd::CostTable03Layout::PrintedAmounts(V{"", "", "", "", "", "", "", "", "", "", "", "", "", "43268.43"}),
            (V{"", "", "", "", "", "", "", "", "", "", "", "", "", "43268"}));
  // The sample's first quota row: 19632.43 prints 19632 (each part rounded alone they add to
  // 19633): 16898.13 + 1182.87 + 616.56 + 934.88 = 16898 + 1182 + 616 + 934 = 19630 rounded down,
  // the two yuan left to .88 and .87.
  EXPECT_EQ(hyd::CostTable03Layout::PrintedAmounts(V{"16798.13", "100", "", "16898.13", "", "", "16898.13", "", "",
                                                     "1182.87", "", "616.56", "934.88", "19632.43"}),
            (V{"16798", "100", "", "16898", "", "", "16898", "", "", "1183", "", "616", "935", "19632"}));
  // A 合计 that is not the sum of its parts (edited): the parts' sum, rounded, is what prints.
  EXPECT_EQ(hyd::CostTable03Layout::PrintedAmounts(V{"10.4", "", "", "10.4", "", "", "10.4", "", "", "", "", "", "", "99"}),
            (V{"10", "", "", "10", "", "", "10", "", "", "", "", "", "", "10"}));
}

// Table 03 down the page: each group head prints the sums of the printed figures of its rows, the
// rows of their own figures rounded as above, the total row the sums of the rows in no group, and
// every row still adds across. The grid's sums column (19) tells the groups.
class Table03SumsTest : public ::testing::Test {
 protected:
  // Offsets from grid column 4 of the figures the hand-worked table fills.
  static constexpr int kLabour = 0, kMaterial = 1, kDirectWorks = 3, kDirect = 6, kProfit = 9, kTotal = 13;

  Table03SumsTest() { g.SetCols(hyd::tables::kCostTable03Columns); }
  void Row(int r, const std::string& code, const std::map<int, std::string>& amounts) {
    if (g.Rows() <= r) g.SetRows(r + 1);
    g.SetTextMatrix(r, hyd::tables::kCostTable03SumsColumn, code);
    for (const auto& [offset, text] : amounts) g.SetTextMatrix(r, 4 + offset, text);
  }
  // The printed figures of a row at the offsets, "" for none.
  std::vector<std::string> Printed(int r, std::initializer_list<int> offsets) const {
    std::vector<std::string> out;
    for (int o : offsets) out.push_back(printed[static_cast<std::size_t>(r)][static_cast<std::size_t>(o)]);
    return out;
  }

  grid::Grid g;
  std::vector<std::vector<std::string>> printed;
};

// By hand (人工 | 材料 | 直接工程费 | 直接费 | 利润 | 合计):
//   甲 (1):        quota rows 10.5, 20.5, 30.5 in every column, given the 合计 11, 21, 30 (甲's
//                  61.50 rounded, 62, shared out over them, as an estimate's summary tables print
//                  them): 甲 62 in every column (each quota row rounded alone: 11 + 21 + 31 = 63).
//   乙 (1):        quota row C 30.5 | 0.4 | 30.9 | 30.9 | 0.5 | 31.4 given nothing (as in a bill):
//                  合计 31.4 → 31 over 30.9 and 0.5 gives 31 and 0, 直接工程费 31 over 30.5 and 0.4
//                  gives 31 and 0: 31 | | 31 | 31 | | 31;
//     乙一 (2):    A 10.5 | 0.4 | 10.9 | 10.9 | 0.5 | 11.4 → 11 | | 11 | 11 | | 11,
//                  B 20.5 | 0.4 | 20.9 | 20.9 | 0.5 | 21.4 → 21 | | 21 | 21 | | 21:
//                  乙一 32 | | 32 | 32 | | 32 (its own 31 | 0.8 | 31.8 | 31.8 | 1 | 32.8);
//                  乙 = C + 乙一 = 63 | | 63 | 63 | | 63 (its own 61.5 | 1.2 | 62.7 | 62.7 | 1.5 | 64.2).
//   a unit-price row of level 1, 合计 7.5 alone: 8.
//   the total row: 甲 + 乙 = 125 | | 125 | 125 | |, its 合计 133.20 holds the unit-price row's 7.50
//   beside its parts' 125.70, so it is the sum down: 62 + 63 + 8 = 133.
//   第一部分, a standard row: the figure it is given, 126.
TEST_F(Table03SumsTest, HeadsAreTheSumsOfThePrintedRowsBelow) {
  auto all = [](const std::string& x) {
    return std::map<int, std::string>{{kLabour, x}, {kDirectWorks, x}, {kDirect, x}, {kTotal, x}};
  };
  auto row = [](const char* l, const char* m, const char* d, const char* p, const char* t) {
    return std::map<int, std::string>{{kLabour, l},  {kMaterial, m}, {kDirectWorks, d},
                                      {kDirect, d},  {kProfit, p},   {kTotal, t}};
  };
  Row(1, "-0.5=126", {{kTotal, "124.1"}});
  Row(2, "1", all("61.5"));
  Row(3, "=11", all("10.5"));
  Row(4, "=21", all("20.5"));
  Row(5, "=30", all("30.5"));
  Row(6, "1", row("61.5", "1.2", "62.7", "1.5", "64.2"));
  Row(7, "", row("30.5", "0.4", "30.9", "0.5", "31.4"));
  Row(8, "2", row("31", "0.8", "31.8", "1", "32.8"));
  Row(9, "", row("10.5", "0.4", "10.9", "0.5", "11.4"));
  Row(10, "", row("20.5", "0.4", "20.9", "0.5", "21.4"));
  Row(11, "0.5", {{kTotal, "7.5"}});
  Row(12, "-1", row("123", "1.2", "124.2", "1.5", "133.2"));
  printed = hyd::CostTable03Layout::PrintedTable(g);
  using V = std::vector<std::string>;
  const auto cols = {kLabour, kMaterial, kDirectWorks, kDirect, kProfit, kTotal};
  const struct {
    int row;
    V figures;
  } cases[] = {
      {1, {"", "", "", "", "", "126"}},         {2, {"62", "", "62", "62", "", "62"}},
      {3, {"11", "", "11", "11", "", "11"}},    {5, {"30", "", "30", "30", "", "30"}},
      {6, {"63", "", "63", "63", "", "63"}},    {7, {"31", "", "31", "31", "", "31"}},
      {8, {"32", "", "32", "32", "", "32"}},    {9, {"11", "", "11", "11", "", "11"}},
      {10, {"21", "", "21", "21", "", "21"}},   {11, {"", "", "", "", "", "8"}},
      {12, {"125", "", "125", "125", "", "133"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Printed(c.row, cols), c.figures) << "row " << c.row;

  // A head edited in the report window to what its rows do not add up to keeps its own figure.
  g.SetTextMatrix(2, 4 + kLabour, "70.4");
  printed = hyd::CostTable03Layout::PrintedTable(g);
  EXPECT_EQ(Printed(2, {kLabour, kDirectWorks}), (V{"70", "62"}));
  // A quota row given a 合计 its parts cannot make (the worksheet's amount not this row's) prints
  // its own: 30.5 → 31.
  g.SetTextMatrix(5, hyd::tables::kCostTable03SumsColumn, "=40");
  printed = hyd::CostTable03Layout::PrintedTable(g);
  EXPECT_EQ(Printed(5, {kLabour, kTotal}), (V{"31", "31"}));
  // With the quota rows gone (不显示工程定额 empties them) a head whose rows are gone keeps its own
  // figures rounded, and adds up across: 乙一 31 | 1 | 32 | 32 | 1 | 33; 乙 lost C, which 乙一
  // does not make up: its own, 62 | 1 | 63 | 63 | 2 | 65.
  for (int r : {3, 4, 5, 7, 9, 10})
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
  printed = hyd::CostTable03Layout::PrintedTable(g);
  EXPECT_EQ(Printed(8, cols), (V{"31", "1", "32", "32", "1", "33"}));
  EXPECT_EQ(Printed(6, cols), (V{"62", "1", "63", "63", "2", "65"}));
}

// Generated tables whose halves carry: items of level 1 with quota rows and items of level 2,
// unit-price rows between them, a total row; every figure of a quota row its own rounded down or
// up, its 合计 its own rounded; every head's and the total's figure in each column the sum of the
// printed figures of its rows; every row that adds up across in the grid adds up across printed.
TEST_F(Table03SumsTest, GeneratedTablesAddUpDownAndAcross) {
  using Cents = std::array<long long, 14>;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    g.SetRows(1);
    struct Node {
      int row;
      std::vector<int> members;
    };
    std::vector<Node> heads;
    std::vector<int> top;
    std::map<int, double> given;  // the 合计 given to quota rows
    auto text = [](long long c) { return c == 0 ? std::string() : hyd::tables::Plain(static_cast<double>(c) / 100); };
    auto write = [&](int r, const std::string& code, const Cents& c) {
      std::map<int, std::string> m;
      for (int i = 0; i < 14; ++i) m[i] = text(c[static_cast<std::size_t>(i)]);
      Row(r, code, m);
    };
    // A quota row: some of the lowest figures, each with a fraction that rounds up or down (.5, .49,
    // .51, .4 or any), the totals their sums.
    auto quota = [&] {
      Cents c{};
      for (int i : {0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 12}) {
        if (pick(10) < 4) continue;
        const long long fractions[] = {50, 49, 51, 40, pick(100)};
        c[static_cast<std::size_t>(i)] = 100LL * pick(i == 0 ? 50000 : 500) + fractions[pick(5)];
      }
      c[3] = c[0] + c[1] + c[2];
      c[6] = c[3] + c[4] + c[5];
      c[13] = c[6];
      for (int i = 7; i <= 12; ++i) c[13] += c[static_cast<std::size_t>(i)];
      return c;
    };
    int r = 0;
    auto add = [&](Cents& sum, const Cents& c) {
      for (std::size_t i = 0; i < 14; ++i) sum[i] += c[i];
    };
    // Rows are written once their sums are known.
    std::vector<std::pair<std::string, Cents>> texts(1);
    auto place = [&](const std::string& code, const Cents& c) {
      texts.emplace_back(code, c);
      return ++r;
    };
    Cents grand{};
    for (int item = 0, items = 2 + pick(4); item < items; ++item) {
      if (pick(4) == 0) {  // a unit-price row of level 1: 合计 alone
        Cents c{};
        c[13] = 100LL * pick(1000) + 50;
        top.push_back(place("0.5", c));
        grand[13] += c[13];
        continue;
      }
      const int head = place("1", {});
      heads.push_back({head, {}});
      const std::size_t h = heads.size() - 1;
      top.push_back(head);
      Cents sum{};
      std::vector<int> quotas;
      for (int q = 0, n = pick(3); q < n; ++q) {
        const Cents c = quota();
        quotas.push_back(place("", c));
        heads[h].members.push_back(quotas.back());
        add(sum, c);
      }
      // In every other table the item's quota rows are given their shares of its rounded 合计, as
      // an estimate's are.
      if (seed % 2 == 0 && !quotas.empty()) {
        std::vector<double> amounts;
        for (int q : quotas) amounts.push_back(static_cast<double>(texts[static_cast<std::size_t>(q)].second[13]) / 100);
        const double rounded = std::floor(static_cast<double>(sum[13]) / 100 + 0.5);
        const std::vector<double> shares = hyd::tables::SharedOutWholeYuan(rounded, amounts);
        ASSERT_EQ(shares.size(), quotas.size());
        for (std::size_t k = 0; k < quotas.size(); ++k) {
          texts[static_cast<std::size_t>(quotas[k])].first = "=" + hyd::tables::Plain(shares[k]);
          given[quotas[k]] = shares[k];
        }
      }
      for (int s = 0, n = pick(3); s < n; ++s) {
        const int sub = place("2", {});
        heads[h].members.push_back(sub);
        heads.push_back({sub, {}});
        const std::size_t k = heads.size() - 1;
        Cents subSum{};
        for (int q = 0, m = 1 + pick(3); q < m; ++q) {
          const Cents c = quota();
          heads[k].members.push_back(place("", c));
          add(subSum, c);
        }
        texts[static_cast<std::size_t>(sub)].second = subSum;
        add(sum, subSum);
      }
      texts[static_cast<std::size_t>(head)].second = sum;
      add(grand, sum);
    }
    const int total = place("-1", grand);
    heads.push_back({total, top});
    for (int k = 1; k <= r; ++k) write(k, texts[static_cast<std::size_t>(k)].first, texts[static_cast<std::size_t>(k)].second);
    printed = hyd::CostTable03Layout::PrintedTable(g);

    auto p = [&](int row, int i) { return vb::Val(printed[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)]); };
    auto exact = [&](int row, int i) {
      return static_cast<double>(texts[static_cast<std::size_t>(row)].second[static_cast<std::size_t>(i)]) / 100;
    };
    for (const Node& n : heads)
      for (int i = 0; i < 14; ++i) {
        if (exact(n.row, i) == 0) continue;
        double sum = 0;
        for (int m : n.members) sum += p(m, i);
        EXPECT_EQ(p(n.row, i), sum) << "row " << n.row << " offset " << i;
      }
    for (int k = 1; k <= r; ++k) {
      const std::string& code = texts[static_cast<std::size_t>(k)].first;
      if (code.empty() || code[0] == '=') {
        EXPECT_EQ(p(k, 13), given.count(k) ? given[k] : std::floor(exact(k, 13) + 0.5)) << "row " << k;
        for (int i = 0; i < 14; ++i) EXPECT_LT(std::fabs(p(k, i) - exact(k, i)), 1) << "row " << k << " offset " << i;
      }
      const Cents& c = texts[static_cast<std::size_t>(k)].second;
      // A unit-price row's 合计 stands beside no parts, and the total row's holds theirs too.
      if (c[13] != c[6] + c[7] + c[8] + c[9] + c[10] + c[11] + c[12]) continue;
      if (c[3] != 0) {
        EXPECT_EQ(p(k, 3), p(k, 0) + p(k, 1) + p(k, 2)) << "row " << k;
      }
      if (c[6] != 0) {
        EXPECT_EQ(p(k, 6), p(k, 3) + p(k, 4) + p(k, 5)) << "row " << k;
      }
      if (c[13] != 0) {
        double sum = 0;
        for (int i = 6; i <= 12; ++i) sum += p(k, i);
        EXPECT_EQ(p(k, 13), sum) << "row " << k;
      }
    }
  }
}

// The page prints the table's figures as worked out for the whole grid: a head on sheet 2 sums
// quota rows of sheet 1 and 2 alike.
TEST_F(LayoutEstimateTablesTest, Table03PagePrintsTheSumsOfTheWholeTable) {
  report.report = 3;
  report.Fill(51, hyd::tables::kCostTable03Columns);
  for (int r = 1; r < 51; ++r) {
    for (int c = 4; c <= 17; ++c) report.grid.SetTextMatrix(r, c, "");
    report.grid.SetTextMatrix(r, hyd::tables::kCostTable03SumsColumn, r == 33 ? "1" : r < 33 ? "0.5" : "");
    if (r > 33) report.grid.SetTextMatrix(r, 4, "0.5");  // 17 quota rows of 0.50 labour each
  }
  report.grid.SetTextMatrix(33, 4, "8.5");
  report.sheet = 2;
  Preview();
  EXPECT_EQ(Cell(6, 5), "17");  // 17 × 1, against 9 for its own 8.50
  EXPECT_EQ(Cell(7, 5), "1");
}

// A sheet prints the same figures whichever sheets were drawn before it, and the figures follow
// the grid once its texts change. Three sheets: heads of level 1 on rows 1, 40 and 70 over quota
// rows of 0.50 labour (2-39, 41-69, 71-72), each printing 1: the heads 38, 29 and 2, against 19,
// 15 and 1 for their own 19.00, 14.50 and 1.00; rows of their own below (73-89, no labour) and a
// total row at 90 over all: 38 + 29 + 2 = 69, against 35 for its own 34.50.
TEST_F(LayoutEstimateTablesTest, Table03SheetsPrintTheSameFiguresInAnyOrder) {
  report.report = 3;
  report.Fill(91, hyd::tables::kCostTable03Columns);
  for (int r = 1; r < 91; ++r) {
    for (int c = 4; c <= 17; ++c) report.grid.SetTextMatrix(r, c, "");
    const bool head = r == 1 || r == 40 || r == 70;
    report.grid.SetTextMatrix(r, hyd::tables::kCostTable03SumsColumn, head ? "1" : r == 90 ? "-1" : r > 72 ? "0.5" : "");
    if (!head && r < 73) report.grid.SetTextMatrix(r, 4, "0.5");
  }
  report.grid.SetTextMatrix(1, 4, "19");
  report.grid.SetTextMatrix(40, 4, "14.5");
  report.grid.SetTextMatrix(70, 4, "1");
  report.grid.SetTextMatrix(90, 4, "34.5");
  // By sheet, the labour printed on its rows (table row 6 is the sheet's first).
  const std::map<int, std::map<int, std::string>> expected = {
      {1, {{6, "38"}, {7, "1"}}}, {2, {{6 + 40 - 33, "29"}, {6 + 39 - 33, "1"}}}, {3, {{6 + 70 - 65, "2"}, {6 + 90 - 65, "69"}}}};
  for (const std::vector<int>& order : {std::vector<int>{1, 2, 3}, std::vector<int>{3, 2, 1}, std::vector<int>{2, 3, 1}}) {
    for (int sheet : order) {
      report.sheet = sheet;
      Preview().DrawSheet();
      for (const auto& [row, text] : expected.at(sheet)) EXPECT_EQ(Cell(row, 5), text) << "sheet " << sheet << " row " << row;
    }
    Preview().Unload();
  }
  // A quota row changed after its sheets were drawn: 37 of 0.50 and one of 3.50 → 37 + 4 = 41,
  // the total 41 + 29 + 2 = 72.
  report.sheet = 3;
  Preview().DrawSheet();
  report.grid.SetTextMatrix(2, 4, "3.5");
  report.grid.SetTextMatrix(1, 4, "22");
  report.grid.SetTextMatrix(90, 4, "37.5");
  report.sheet = 1;
  Preview().DrawSheet();
  EXPECT_EQ(Cell(6, 5), "41");
  report.sheet = 3;
  Preview().DrawSheet();
  EXPECT_EQ(Cell(6 + 90 - 65, 5), "72");
}

class LayoutTable03Test : public LayoutEstimateTablesTest {
 protected:
  LayoutTable03Test() {
    report.report = 3;
    report.Fill(51, 20);
    report.options.bodyFontSize = "9";
    report.options.profitRate = 7;
    report.options.taxRate = 3.41;
    report.options.newFeeRate = 2;
    report.options.stageCoefficient = 1.05;
  }
};

TEST_F(LayoutTable03Test, SecondSheetPrintsRows33OnWithAmountsRoundedAndNoBuilderColumn) {
  report.sheet = 2;
  report.grid.SetTextMatrix(33, 3, "12.345");   // quantity: as it stands
  report.grid.SetTextMatrix(33, 4, "1500.5");   // labour: whole yuan
  report.grid.SetTextMatrix(33, 17, "2918.5");   // total: the sum of the printed figures it adds
  report.grid.SetTextMatrix(33, 18, "88.76");   // unit price: as it stands
  Preview();
  const print::Table& t = Table();
  ASSERT_EQ(t.Rows(), 37);
  ASSERT_EQ(t.Cols(), 19);
  EXPECT_EQ(Cell(6, 1), "33,0");
  EXPECT_EQ(Cell(6, 4), "12.345");
  EXPECT_EQ(Cell(6, 5), "1501");
  // The other cells read "33,c", printed 33: 直接工程费 1501 + 33 + 33 = 1567, 直接费 1567 + 33 +
  // 33 = 1633, 建安工程费 1633 + 6 × 33 = 1831.
  EXPECT_EQ(Cell(6, 8), "1567");
  EXPECT_EQ(Cell(6, 11), "1633");
  EXPECT_EQ(Cell(6, 18), "1831");
  EXPECT_EQ(Cell(6, 19), "88.76");
  EXPECT_EQ(Cell(7, 6), "34");  // "34,5" read as 34
  EXPECT_EQ(Cell(23, 1), "50,0");
  EXPECT_EQ(Cell(24, 1), "");
  EXPECT_EQ(Doc().Orientation(), print::kLandscape);
  EXPECT_EQ(Preview().Text1.Text(), "2");
  // Every step of the ladder has its column, its rate in the caption where it has one.
  EXPECT_EQ(t.At(2, 10).text, "现场\r\n经费");
  EXPECT_EQ(t.At(1, 13).text, "施工技术\r\n装备费\r\n2%");
  EXPECT_EQ(t.At(1, 14).text, "利润\r\n\r\n7%");
  EXPECT_EQ(t.At(1, 16).text, "税金\r\n\r\n3.41%");
  EXPECT_EQ(t.At(1, 17).text, "定额阶段\r\n系数\r\n1.05");
  EXPECT_EQ(t.At(5, 19).text, "19");
  EXPECT_EQ(t.At(1, 1).font.size, 7.5);
  EXPECT_EQ(t.At(6, 1).font.size, 9);
  EXPECT_FALSE(t.ColWidth(9).has_value());  // the control's default
  for (int r = 6; r <= 37; ++r) ASSERT_EQ(t.At(r, 19).text.find(",19"), std::string::npos) << r;
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(LayoutTable03Test, LongNamesAreCutOrPrintedSmall) {
  const std::string eighteen(18, 'a'), latin30(30, 'b');
  std::string chinese25;
  for (int i = 0; i < 25; ++i) chinese25 += "土";
  report.grid.SetTextMatrix(1, 1, eighteen);
  report.grid.SetTextMatrix(2, 1, chinese25);
  report.grid.SetTextMatrix(3, 1, latin30);
  report.grid.SetTextMatrix(4, 1, "a" + chinese25);  // 36 bytes end inside a character
  const struct {
    bool trim, a3;
    std::string name2, name4;
    double size2;
  } cases[] = {
      {true, false, chinese25.substr(0, 18 * 3), "a" + chinese25.substr(0, 17 * 3), 9},
      {false, false, chinese25, "a" + chinese25, 6},
      {false, true, chinese25, "a" + chinese25, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.trim) + std::to_string(c.a3));
    report.options.trimLongNames = c.trim;
    report.options.paperA4 = !c.a3;
    report.options.paperA3 = c.a3;
    Preview();
    const print::Table& t = Table();
    EXPECT_EQ(t.At(6, 2).text, eighteen);
    EXPECT_EQ(t.At(6, 2).font.size, 9);
    EXPECT_EQ(t.At(7, 2).text, c.name2);
    EXPECT_EQ(t.At(7, 2).font.size, c.size2);
    EXPECT_EQ(t.At(8, 2).text, latin30);  // longer than 18 characters, within 36 bytes
    EXPECT_EQ(t.At(9, 2).text, c.name4);
    if (c.a3) {
      EXPECT_EQ(t.At(1, 1).font.size, 9);  // the header keeps the body size on A3
      EXPECT_DOUBLE_EQ(*t.ColWidth(2), 2250 * 1.4142);
      EXPECT_DOUBLE_EQ(*t.RowHeight(37), 253 * 1.4142);
    }
    Preview().Unload();
  }
}

TEST_F(LayoutTable03Test, EmptyGridOrSheetsOutsideItShowTheHeaderAndEmptyRows) {
  for (int sheet : {-1, 1, 9}) {
    SCOPED_TRACE(sheet);
    report.sheet = sheet;
    if (sheet == 1) report.Fill(1, 20);
    Preview();
    EXPECT_EQ(Table().Rows(), 37);
    EXPECT_EQ(Cell(5, 1), "1");
    EXPECT_EQ(Cell(6, 1), "");
    Preview().Unload();
  }
}

// Two blocks of six report columns side by side, with an empty gap column between them.
TEST_F(LayoutEstimateTablesTest, Table07PrintsTwoResourcesALineThirtyLinesASheet) {
  report.report = 7;
  report.Fill(46, 12);
  report.options.bodyFontSize = "9";
  for (int sheet : {2, -1}) {
    SCOPED_TRACE(sheet);
    report.sheet = sheet;
    Preview();
    const print::Table& t = Table();
    ASSERT_EQ(t.Rows(), 31);
    ASSERT_EQ(t.Cols(), 13);
    const int first = sheet == 2 ? 31 : 1;
    EXPECT_EQ(Cell(2, 1), std::to_string(first) + ",0");
    EXPECT_EQ(Cell(2, 6), std::to_string(first) + ",5");
    EXPECT_EQ(Cell(2, 7), "");
    EXPECT_EQ(Cell(2, 8), std::to_string(first) + ",6");
    EXPECT_EQ(Cell(2, 13), std::to_string(first) + ",11");
    EXPECT_EQ(Cell(16, 13), std::to_string(first + 14) + ",11");
    EXPECT_EQ(Cell(17, 1), sheet == 2 ? "" : "16,0");
    for (int c : {2, 6, 9, 13}) EXPECT_EQ(t.At(2, c).align, print::kAlignLeft) << c;
    for (int c : {5, 12}) EXPECT_EQ(t.At(31, c).align, print::kAlignRight) << c;
    EXPECT_EQ(t.At(13, 13).valign, print::kVAlignCenter);  // as many rows as columns
    EXPECT_EQ(t.At(14, 1).valign, print::kVAlignTop);
    EXPECT_EQ(Preview().Text1.Text(), std::to_string(sheet));
    EXPECT_EQ(Doc().Orientation(), print::kLandscape);
    Preview().Unload();
  }
}

TEST_F(LayoutEstimateTablesTest, Table07OnA3ScalesAllButTheGapAndKeepsTheBodySize) {
  report.report = 7;
  report.Fill(46, 12);
  report.options.bodyFontSize = "10";
  const struct {
    bool a3;
    double scale, headerSize;
  } cases[] = {{false, 1, 8}, {true, 1.4142, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a3);
    report.options.paperA4 = !c.a3;
    report.options.paperA3 = c.a3;
    Preview();
    const print::Table& t = Table();
    EXPECT_DOUBLE_EQ(*t.ColWidth(2), 2720 * c.scale);
    EXPECT_DOUBLE_EQ(*t.ColWidth(5), 1254 * c.scale);
    EXPECT_DOUBLE_EQ(*t.ColWidth(13), 1800 * c.scale);
    EXPECT_DOUBLE_EQ(*t.ColWidth(7), 18);
    EXPECT_DOUBLE_EQ(*t.RowHeight(1), 380 * c.scale);
    EXPECT_DOUBLE_EQ(*t.RowHeight(2), 300 * c.scale);
    EXPECT_DOUBLE_EQ(*t.RowHeight(31), 300 * c.scale);
    EXPECT_EQ(t.At(1, 1).font.size, c.headerSize);
    EXPECT_EQ(t.At(1, 13).font.size, c.headerSize);
    Preview().Unload();
  }
}

TEST_F(LayoutEstimateTablesTest, GridLineChoiceClearsTheBordersBelowEachTablesFirstKeptRow) {
  const struct {
    int report, rows, cols, firstCleared;
  } cases[] = {{1, 46, 6, 3}, {3, 40, 17, 7}, {4, 30, 14, 7}, {6, 40, 8, 3}, {7, 46, 12, 3},
               {2, 41, 15, 4}, {11, 42, 25, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    report.report = c.report;
    report.Fill(c.rows, c.cols);
    report.options.tableFormIndex = 10;
    Preview();
    const print::Table& t = Table();
    EXPECT_FALSE(t.At(c.firstCleared - 1, 1).noBorder);
    EXPECT_TRUE(t.At(c.firstCleared, 1).noBorder);
    EXPECT_TRUE(t.At(t.Rows(), t.Cols()).noBorder);
    Preview().Unload();
  }
}

TEST_F(LayoutEstimateTablesTest, Table04IsOnePageOfAtMost29ClassesWhateverTheSheet) {
  report.report = 4;
  report.Fill(35, 14);  // more lines than the table has rows
  report.sheet = 3;
  Preview();
  const print::Table& t = Table();
  ASSERT_EQ(t.Rows(), 34);
  EXPECT_EQ(Cell(6, 1), "1,0");
  EXPECT_EQ(Cell(34, 14), "29,13");
  EXPECT_EQ(t.At(2, 3).rowSpan, 4);
  EXPECT_EQ(t.At(2, 3).text, "施  工\r\n\r\n环  境\r\n\r\n保护费");
  EXPECT_EQ(t.At(1, 3).colSpan, 8);
  EXPECT_DOUBLE_EQ(*t.RowHeight(1), 300);
  EXPECT_DOUBLE_EQ(*t.RowHeight(2), 275);
  EXPECT_EQ(t.At(6, 2).align, print::kAlignLeft);
  EXPECT_EQ(t.At(6, 3).align, print::kAlignRight);
  EXPECT_EQ(t.At(5, 3).align, print::kAlignCenter);
  EXPECT_EQ(Doc().Orientation(), print::kLandscape);
  EXPECT_TRUE(host.Prompts().empty());
  // Any sheet draws the same page; the sheet box is not the layout's.
  report.sheet = 1;
  Preview().DrawSheet();
  EXPECT_EQ(Cell(6, 1), "1,0");
}

TEST_F(LayoutEstimateTablesTest, Table06PrintsTwentyNineLinesASheetUnderTwoHeaderRows) {
  report.report = 6;
  report.Fill(41, 8);
  report.sheet = 2;
  Preview();
  const print::Table& t = Table();
  ASSERT_EQ(t.Rows(), 31);
  EXPECT_EQ(Cell(3, 1), "30,0");
  EXPECT_EQ(Cell(13, 8), "40,7");
  EXPECT_EQ(Cell(14, 1), "");
  EXPECT_EQ(t.At(1, 5).colSpan, 2);
  EXPECT_EQ(t.At(2, 6).text, "安  装");
  EXPECT_EQ(t.At(1, 1).rowSpan, 2);
  EXPECT_EQ(t.At(8, 1).valign, print::kVAlignCenter);
  EXPECT_EQ(t.At(9, 1).valign, print::kVAlignTop);
}

}  // namespace

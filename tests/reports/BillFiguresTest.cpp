// One amount for one bill item on every tender table, and every printed total the sum of the
// printed lines above it, on the sample bill made to charge every step of the cost ladder.
//
// By hand, after F5: the item 500101002001 土方开挖 (RowId 200), 2010 m3 over three quota rows
// whose costs add up to more than 2010 × its unit price (its rounded unit price is 20.50, or 21.53
// with every fee charged: the figure the test reads back from the worksheet, p). A bill's item is
// its quantity × that printed price, 2010 × p, everywhere; its quota rows' own sum is another
// figure, which no table prints as the item's amount. The "DJ" row 单价项目 (RowId 210) of 3 at
// 12.345 prints 12.35 (two decimals) and 3 × 12.35 = 37.05. The all-risks row (RowId 211) under
// 五 at 3 ‰ of the priced items 2010 × p + 37.05, to the cent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "calc/CalcCells.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "reports/TableFixture.h"
#include "reports/tables/BillFigures.h"

namespace {

namespace col = hyd::worksheet_columns;

class BillFiguresTest : public test::TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    OpenChargingEveryStep("示例清单.qpj");
    Sheet().SetTextMatrix(RowOf(200), col::ItemNumber, "500101002001");
    // The "DJ" row right after the item's quota rows.
    int below = RowOf(200);
    while (vb::Val(Sheet().TextMatrix(below + 1, col::QuotaNumber)) >= 10000) ++below;
    Sheet().AddItem("", below + 1);
    for (const auto& [c, t] : Cells{{col::RowId, "210"}, {col::Level, "2"}, {col::ItemNumber, "500101003001"},
                                    {col::Name, "单价项目"}, {col::Unit, "m3"}, {col::RowKind, "DJ"},
                                    {col::Quantity, "3"}, {col::LibraryTag, "12.345"}})
      Sheet().SetTextMatrix(below + 1, c, t);
    Insert(24, 211, {{col::Level, "2"}, {col::ItemNumber, "500801001"}, {col::Name, "按合同条款规定，提供建筑工程一切险"},
                     {col::RowKind, "8001"}, {col::Quantity, "3"}});
    Calculate();
    price = vb::Val(Sheet().TextMatrix(RowOf(200), col::UnitPrice));
    ASSERT_GT(price, 0);
    ASSERT_EQ(Sheet().TextMatrix(RowOf(210), col::UnitPrice), "12.35");
  }
  static double Yuan(double x) { return std::floor(x + 0.50001); }
  static double Cents(double x) { return std::floor(x * 100 + 0.50001) / 100; }
  double Amount(int id) { return vb::Val(Sheet().TextMatrix(RowOf(id), col::BuildInstallCost)); }
  // The report row whose column `c` reads `text`; 0 when none.
  static int RowWith(const grid::Grid& g, int c, const std::string& text) {
    for (int r = 1; r < g.Rows(); ++r)
      if (text::Trim(g.TextMatrix(r, c)) == text) return r;
    return 0;
  }
  static double At(const grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }

  double price = 0;
};

// The worksheet itself: the item and the "DJ" row at quantity × printed price, the premium on
// them, and each closing row the sum of the figures above it.
TEST_F(BillFiguresTest, TheWorksheetHoldsQuantityTimesPrintedPrice) {
  EXPECT_DOUBLE_EQ(Amount(200), Cents(2010 * price));
  EXPECT_DOUBLE_EQ(Amount(210), 37.05);
  const double items = Cents(2010 * price) + 37.05;
  EXPECT_NEAR(Pub().ProjectCostTotals.BillItemsTotal, items, 1e-6);
  EXPECT_DOUBLE_EQ(Amount(211), Cents(items * 3 / 1000));
  EXPECT_NEAR(Amount(8), Amount(20) + Amount(21) + Amount(22) + Amount(23) + Amount(24), 1e-6);
  EXPECT_NEAR(Amount(16), Amount(8) + Amount(11) + Amount(15), 1e-6);
}

// Every table that prints the item prints 2010 × p (whole yuan or cents as the table does), and
// every total adds the lines above it once, exactly.
TEST_F(BillFiguresTest, EveryTenderTablePrintsTheItemOnceAndAddsUp) {
  const double item = Cents(2010 * price), dj = 37.05;
  const double premium = Cents((item + dj) * 3 / 1000);

  // 附01: the item, the "DJ" row, the premium; each chapter the sum of its lines; 附02 the same
  // parts; one tender price.
  hyd::frmdywj& w = Choose("附01  工程量清单");
  const grid::Grid& g = w.VSFlexGrid1;
  EXPECT_EQ(At(g, RowWith(g, 0, "500101002001"), 5), Yuan(item));
  EXPECT_EQ(At(g, RowWith(g, 0, "500101003001"), 5), Yuan(dj));
  EXPECT_EQ(At(g, RowWith(g, 0, "500801001"), 5), Yuan(premium));
  double chapters = 0;
  for (int r = 1; r < g.Rows(); ++r) {
    if (At(g, r, 7) < 1000) continue;
    double lines = 0;
    for (int j = r + 1; j < g.Rows() && At(g, j, 7) < 1000; ++j) lines += At(g, j, 5);
    if (r + 1 < g.Rows() && At(g, r + 1, 7) < 1000) EXPECT_EQ(At(g, r, 5), lines) << g.TextMatrix(r, 1);
    chapters += At(g, r, 5);
  }
  EXPECT_EQ(chapters, Yuan(item) + Yuan(dj) + Yuan(premium));
  const std::string tender = w.BillTenderText;

  Choose("附02  工程项目总价表");
  double parts = 0;
  for (int r = 1; r < 24; ++r) parts += At(g, r, 2);
  EXPECT_EQ(At(g, 24, 2), parts);
  EXPECT_EQ(parts, chapters);
  w.Combo1.UserSelect(3);
  const int last = g.Rows() - 1;
  EXPECT_EQ(At(g, last, 2), At(g, last - 5, 2) + At(g, last - 2, 2) + At(g, last - 1, 2));
  EXPECT_EQ(g.TextMatrix(last, 2), tender);

  // 附06: the item line at 2010 × p, its 合计 the sum of the printed item lines (the item numbers
  // read above 10000, the quota rows are not added again).
  Choose("附06  单价分析表（03表格式）");
  const int a06 = RowWith(g, 0, "500101002001");
  ASSERT_GT(a06, 0);
  EXPECT_EQ(At(g, a06, 11), Yuan(item));
  EXPECT_EQ(g.TextMatrix(a06, 12), Sheet().TextMatrix(RowOf(200), col::UnitPrice));
  const int total = RowWith(g, 1, "合计");
  ASSERT_GT(total, 0);
  for (int c = 4; c <= 11; ++c) {
    if (c == 8) continue;  // a rate
    double sum = 0;
    for (int r = 1; r < total; ++r)
      if (!g.TextMatrix(r, 0).empty() && vb::Val(g.TextMatrix(r, 0)) >= 10000 && g.TextMatrix(r, 13) != "18")
        sum += At(g, r, c);
    EXPECT_EQ(At(g, total, c), sum) << "column " << c;
  }
  // The item line adds up across: direct works + combined fee = 合计.
  EXPECT_EQ(At(g, a06, 7) + At(g, a06, 9), At(g, a06, 11));

  // 附07, 附08, 附14, 附15 and 附16 name the item in row 1.
  const struct {
    const char* title;
    int amount;
  } sheets[] = {{"附07  单价分析表（03表分项）", 10},
                {"附08  单价分析表（08表合计）", 5},
                {"附14  单价分析表（01）", 5},
                {"附15  单价分析表（02）", 5},
                {"附16  单价分析表（03）", 5}};
  for (const auto& s : sheets) {
    SCOPED_TRACE(s.title);
    Choose(s.title);
    ASSERT_EQ(text::Trim(g.TextMatrix(1, 0)), "500101002001");
    const double printed = At(g, 1, s.amount);
    EXPECT_TRUE(printed == Yuan(item) || printed == item) << printed;
  }
}

// The ladder's last figure of the item's sheet of an item analysis (附14, 附15, 附16): the row
// named `last`, column 5; and the rate of its profit row (column `rateCol`).
struct LadderEnd {
  double figure = 0;
  std::string profitRate;
};

// 附03's unit price (单价, the ladder's last row) of the block showing the quota row `quotaRow`.
double SubitemUnitPrice(hyd::frmdywj& w, const grid::Grid& ws, int quotaRow) {
  const std::string entry = ws.TextMatrix(quotaRow, col::QuotaNumber) + " " + text::Trim(ws.TextMatrix(quotaRow, col::Name)) +
                            "  /" + ws.TextMatrix(quotaRow, col::RowId);
  w.Combo3.SetText(entry);
  const grid::Grid& g = w.VSFlexGrid1;
  for (int c : {4, 7})
    if (g.TextMatrix(2, c).starts_with(ws.TextMatrix(quotaRow, col::QuotaNumber)) && g.TextMatrix(3, c) == text::Trim(ws.TextMatrix(quotaRow, col::Name)))
      return vb::Val(g.TextMatrix(g.Rows() - 1, c + 2));
  ADD_FAILURE() << "no block of " << entry;
  return 0;
}

// Unit prices edited in 附01's grid reach every analysis of the item built in the same window: 20
// a m3 makes 2010 × 20 = 40200 on 附01, 附06, 附07, 附08, 附14 and 附16, and 附12's shares add up
// to 20. The item sheets (附14, 附15, 附16) end their ladder at 20 with every cost scaled by 20 / p
// and the rates as before; 附03 prices the item's quota rows × 20 / p.
TEST_F(BillFiguresTest, AnEditedUnitPriceReachesTheAnalyses) {
  hyd::frmdywj& w = Choose("附01  工程量清单");
  const grid::Grid& g = w.VSFlexGrid1;
  const struct {
    const char* title;
    const char* last;
    int rateCol;
  } ladders[] = {{"附14  单价分析表（01）", "建筑安装工程费", 4},
                 {"附15  单价分析表（02）", "建筑安装工程费", 4},
                 {"附16  单价分析表（03）", "合    计", 2}};
  auto ladderEnd = [&](const char* title, const char* last, int rateCol) {
    Choose(title);
    LadderEnd end;
    const int r = RowWith(g, 1, text::Trim(last));
    const int profit = RowWith(g, 1, "利    润") ? RowWith(g, 1, "利    润") : RowWith(g, 1, "利润");
    EXPECT_GT(r, 0);
    EXPECT_GT(profit, 0);
    if (r > 0) end.figure = At(g, r, 5);
    if (profit > 0) end.profitRate = g.TextMatrix(profit, rateCol);
    return end;
  };
  std::vector<LadderEnd> before;
  for (const auto& l : ladders) before.push_back(ladderEnd(l.title, l.last, l.rateCol));
  for (const LadderEnd& e : before) EXPECT_EQ(e.figure, price);
  // 附08's ladder is for the item's whole quantity.
  const LadderEnd a08Before = ladderEnd("附08  单价分析表（08表合计）", "建筑安装工程费", 3);
  const int quotaRow = RowOf(200) + 1;
  Choose("附03  分项工程预算表（分项）");
  const double subitemBefore = SubitemUnitPrice(w, Sheet(), quotaRow);
  ASSERT_GT(subitemBefore, 0);

  Choose("附01  工程量清单");
  w.VSFlexGrid1.SetTextMatrix(RowWith(g, 0, "500101002001"), 4, "20");
  w.VSFlexGrid1_AfterEdit();
  EXPECT_EQ(At(g, RowWith(g, 0, "500101002001"), 5), 40200);

  Choose("附06  单价分析表（03表格式）");
  const int a06 = RowWith(g, 0, "500101002001");
  EXPECT_EQ(g.TextMatrix(a06, 12), "20");
  EXPECT_EQ(At(g, a06, 11), 40200);

  const struct {
    const char* title;
    int price, amount;
  } sheets[] = {{"附07  单价分析表（03表分项）", 11, 10},
                {"附08  单价分析表（08表合计）", 4, 5},
                {"附14  单价分析表（01）", 4, 5},
                {"附16  单价分析表（03）", 4, 5}};
  for (const auto& s : sheets) {
    SCOPED_TRACE(s.title);
    Choose(s.title);
    EXPECT_EQ(At(g, 1, s.price), 20);
    EXPECT_EQ(At(g, 1, s.amount), 40200);
  }

  Choose("附12  工程项目单价构成分析表");
  const int name = RowWith(g, 1, "土方开挖");
  ASSERT_GT(name, 0);
  EXPECT_EQ(g.TextMatrix(name + 1, 1), "20元/m3");
  double shares = 0;
  for (int c = 2; c <= 6; ++c) shares += At(g, name + 1, c);
  EXPECT_NEAR(shares, 20, 1e-9);

  for (std::size_t i = 0; i < std::size(ladders); ++i) {
    SCOPED_TRACE(ladders[i].title);
    const LadderEnd after = ladderEnd(ladders[i].title, ladders[i].last, ladders[i].rateCol);
    EXPECT_EQ(after.figure, 20);
    EXPECT_EQ(after.profitRate, before[i].profitRate);
  }
  const LadderEnd a08 = ladderEnd("附08  单价分析表（08表合计）", "建筑安装工程费", 3);
  EXPECT_EQ(a08.figure, 40200);
  EXPECT_EQ(a08.profitRate, a08Before.profitRate);
  // 附14's lines still add up: 直接工程费 is labour + materials + machines, each scaled alike.
  Choose("附14  单价分析表（01）");
  const double works = At(g, RowWith(g, 1, "直接工程费"), 5);
  EXPECT_NEAR(works, At(g, RowWith(g, 1, "人工费"), 5) + At(g, RowWith(g, 1, "材料费"), 5) + At(g, RowWith(g, 1, "机械使用费"), 5),
              0.021);
  // 附03: the quota row's unit price × 20 / p, to the cent either way.
  Choose("附03  分项工程预算表（分项）");
  const double s = 20 / price;
  EXPECT_NEAR(SubitemUnitPrice(w, Sheet(), quotaRow), subitemBefore * s, 0.005 + 0.005 * s);

  // The worksheet keeps its own price.
  EXPECT_DOUBLE_EQ(vb::Val(Sheet().TextMatrix(RowOf(200), col::UnitPrice)), price);
}

// The parts read each row once; the plain walk below (the base over every row first, the list
// total found on its own, then the parts, every cell read where it is asked for) must give the
// same parts to the last bit, on bills of random rows: items of levels 1 to 3 with and without
// quota rows, "DJ" rows, premiums (8001) and liability rows (8002), blank and zero figures, the
// list total (RowId 8) anywhere or missing, free tables, prices edited or not.
hyd::tables::BillParts PlainBillParts(const grid::Grid& ws, bool freeTable, bool cents, const hyd::tables::UnitPriceEdits& edits) {
  using namespace hyd::tables;
  const auto val = [&](int r, int c) { return vb::Val(ws.TextMatrix(r, c)); };
  const auto kind = [&](int j) { return text::Trim(ws.TextMatrix(j, col::RowKind)); };
  const int R = ws.Rows();
  double base = 0;
  for (int j = 1; j + 1 < R; ++j)
    if ((val(j, col::Level) >= 1 && val(j + 1, col::QuotaNumber) >= 10000) || kind(j) == "DJ")
      base += PricedItemAmount(ws, j, edits, true);
  int n = freeTable ? R - 2 : R - 4;
  if (!freeTable)
    for (int j = 1; j < R; ++j)
      if (val(j, col::RowId) == 8) {
        n = std::min(n, j - 1);
        break;
      }
  BillParts out;
  int head = 0;
  double s = 0;
  for (int j = 1; j <= n; ++j) {
    const double level = val(j, col::Level);
    if (level == 1) head = j;
    if (level > 1) {
      if ((j + 1 < R && val(j + 1, col::QuotaNumber) >= 10000) || kind(j) == "DJ") s += PricedItemAmount(ws, j, edits, cents);
      else if (vb::Val(kind(j)) == 8001) s += InsuranceAmount(base, val(j, col::Quantity), cents);
      else if (vb::Val(kind(j)) == 8002) s += TenderAmount(val(j, col::BuildInstallCost), cents);
    }
    if (j == n || (j + 1 < R && val(j + 1, col::Level) == 1)) {
      const int h = head > 0 ? head : 1;
      const double own = val(h, col::BuildInstallCost);
      if (s == 0 && own != 0) s = TenderAmount(own, cents);
      out.parts.push_back({h, s});
      out.total += s;
      s = 0;
    }
  }
  return out;
}

TEST(BillPartsOneReading, TheSamePartsAsThePlainWalk) {
  std::mt19937 random(20261220);
  const auto pick = [&](std::initializer_list<const char*> texts) {
    return std::string(texts.begin()[random() % texts.size()]);
  };
  const auto amount = [&] { return pick({"", "0", "12.5", "1234.56", "0.004", "-3.2", "99.995", "7"}); };
  for (int bill = 0; bill < 300; ++bill) {
    grid::Grid ws;
    ws.SetCols(hyd::kWorksheetColumnCount);
    ws.SetRows(1 + static_cast<int>(random() % 40));
    hyd::tables::UnitPriceEdits edits;
    for (int r = 1; r < ws.Rows(); ++r) {
      const bool quota = random() % 3 == 0;
      ws.SetTextMatrix(r, col::QuotaNumber, quota ? pick({"10001", "20035", "10000"}) : pick({"", "0", "9999"}));
      ws.SetTextMatrix(r, col::Level, quota ? pick({"99", ""}) : pick({"1", "2", "3", "0", "", " 2 "}));
      ws.SetTextMatrix(r, col::RowKind, pick({"", "", "DJ", " DJ ", "8001", "8002", "8001,3", "x"}));
      ws.SetTextMatrix(r, col::RowId, random() % 15 == 0 ? "8" : std::to_string(100 + r));
      ws.SetTextMatrix(r, col::Quantity, pick({"", "0", "3", "2.5", "1000", "0.333"}));
      ws.SetTextMatrix(r, col::UnitPrice, amount());
      ws.SetTextMatrix(r, col::BuildInstallCost, amount());
      if (random() % 10 == 0) edits[r] = 4.56;
    }
    for (const bool freeTable : {false, true})
      for (const bool cents : {false, true}) {
        SCOPED_TRACE(testing::Message() << "bill " << bill << (freeTable ? " free" : "") << (cents ? " cents" : ""));
        const hyd::tables::BillParts fast = hyd::tables::BillPartsOf(ws, freeTable, cents, edits);
        const hyd::tables::BillParts plain = PlainBillParts(ws, freeTable, cents, edits);
        ASSERT_EQ(fast.parts.size(), plain.parts.size());
        for (std::size_t k = 0; k < fast.parts.size(); ++k) {
          EXPECT_EQ(fast.parts[k].headRow, plain.parts[k].headRow) << k;
          EXPECT_EQ(fast.parts[k].amount, plain.parts[k].amount) << k;
        }
        EXPECT_EQ(fast.total, plain.total);
      }
  }
}

}  // namespace

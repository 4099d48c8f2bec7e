// The pricing sheet through the window, on the shipped budget library: quota 20001 (一般石方开挖,
// 100m3) lists labour 1, explosive 20, fuse 21, drill bits 24, detonators 79, drill steel 178,
// other materials 999 (元) and the hand drill 1074, eight pairs without a closing -1.
#include <fstream>

#include "CalcFixture.h"

namespace hydcalc {
namespace {

using Strings = std::vector<std::string>;

class PricingSheetTest : public CalcFixture {
 protected:
  void SetUp() override { StartWindow(); }
};

TEST_F(PricingSheetTest, FreshSheetHasItsLabelsAndDefaultRates) {
  grid::Grid& g = Sheet();
  EXPECT_EQ(g.Rows(), 45);
  EXPECT_EQ(g.Cols(), 6);
  EXPECT_EQ(g.FixedCols(), 0);
  EXPECT_EQ(g.FrozenRows(), 5);
  EXPECT_EQ(Cell(1, 0), "定  额  编  号");
  EXPECT_EQ(Cell(1, 2), "定  额  编  号");
  EXPECT_EQ(Cell(1, 4), " ");
  EXPECT_EQ(Cell(4, 0), "代号");
  EXPECT_EQ(Cell(4, 5), "合价");
  EXPECT_EQ(Cell(36, 1), "直接工程费小计");
  EXPECT_EQ(Cell(44, 1), "单    价");
  const Strings rates = {Cell(37, 3), Cell(39, 3), Cell(40, 3), Cell(41, 3), Cell(42, 3), Cell(43, 3)};
  EXPECT_EQ(rates, (Strings{"5", "11.5", "5.0", "1", "3.41", "1.00"}));
  EXPECT_EQ(g.ColWidth(0), 900);
  EXPECT_EQ(g.ColWidth(5), 1200);
  for (int i = 1; i < 3; ++i) EXPECT_EQ(Sheet(i).TextMatrix(36, 1), "直接工程费小计");
}

TEST_F(PricingSheetTest, QuotaLookupFillsResourcesNameAndUnit) {
  Type(1, 4, "20001");
  EXPECT_EQ(Cell(0, 3), "一般石方开挖 风钻钻孔 岩石级别Ⅴ～Ⅷ");
  EXPECT_EQ(Cell(0, 5), Cell(0, 3));
  EXPECT_EQ(Cell(3, 4), "100m3");
  const Strings codes = {Cell(5, 0), Cell(6, 0), Cell(7, 0), Cell(8, 0), Cell(9, 0), Cell(10, 0), Cell(11, 0), Cell(12, 0)};
  EXPECT_EQ(codes, (Strings{"1", "20", "21", "24", "79", "178", "999", "1074"}));
  EXPECT_EQ(Cell(13, 0), "");
  EXPECT_EQ(Cell(5, 1), "人工");
  EXPECT_EQ(Cell(6, 1), "乳化炸药");
  EXPECT_EQ(Cell(6, 2), "kg");
  EXPECT_EQ(Cell(5, 4), "32.4");
  // Labour comes at 26, resources counted in 元 at 1; the rest wait for a typed price.
  EXPECT_EQ(Cell(5, 3), "26");
  EXPECT_EQ(Cell(11, 3), "1");
  EXPECT_EQ(Cell(6, 3), "");
  // The rows that come priced show their amounts at once: the amounts add up to the direct
  // works cost that already counts them.
  EXPECT_EQ(Cell(5, 5), "842.4");  // 26 × 32.4
  EXPECT_EQ(Cell(11, 5), "18");    // 1 × 18
  EXPECT_EQ(Cell(6, 5), "");
  EXPECT_EQ(Cell(36, 5), "860.4");  // 842.4 + 18
}

TEST_F(PricingSheetTest, TypedPricesPriceTheQuotaToTheCent) {
  Type(1, 4, "20001");
  const struct { int row; const char* price; const char* amount; } prices[] = {
      {6, "7.2", "273.6"}, {7, "0.85", "57.8"}, {8, "38", "79.8"},
      {9, "0.9", "28.8"},  {10, "9.6", "17.28"}, {12, "213.17", "682.14"},  // 682.144
  };
  for (const auto& p : prices) {
    Type(p.row, 3, p.price);
    EXPECT_EQ(Cell(p.row, 5), p.amount) << "row " << p.row;
  }
  // A = 1999.824; M = 5 %; I = 11.5 % of B; P = 5 % of B + I; T = 3.41 % of B + I + P; U per 100 m3.
  EXPECT_EQ(Ladder(), (Strings{"1999.82", "99.99", "2099.82", "241.48", "117.06", "", "83.83", "", "25.42"}));

  // A price difference of 1 × 100 and the stage coefficient 1.05.
  Type(41, 4, "100");
  Type(43, 3, "1.05");
  EXPECT_EQ(Ladder(), (Strings{"1999.82", "99.99", "2099.82", "241.48", "117.06", "100", "87.24", "132.28", "27.78"}));
}

TEST_F(PricingSheetTest, DefaultRatesOnAThousand) {
  // 1000 yuan of other materials (unit 元, price 1) on a quota of 100 units.
  Type(5, 0, "999");
  Type(5, 3, "1");
  Type(5, 4, "1000");
  Type(3, 4, "100");
  EXPECT_EQ(Cell(3, 3), "100");
  EXPECT_EQ(Ladder(), (Strings{"1000", "50", "1050", "120.75", "58.54", "", "41.92", "", "12.71"}));

  // A coefficient of 0 or below, or none, prices with 1.
  for (const char* k : {"0", "-2"}) {
    Type(43, 3, k);
    EXPECT_EQ(Cell(44, 5), "12.71") << k;
    EXPECT_EQ(Cell(43, 5), "") << k;
  }
  Clear(43, 3);
  EXPECT_EQ(Cell(44, 5), "12.71");

  // A unit without a leading number divides by nothing.
  Type(3, 4, "m3");
  EXPECT_EQ(Cell(44, 5), "1271.21");
}

TEST_F(PricingSheetTest, RowAmountsAndWhatCountsIntoTheDirectCost) {
  Type(5, 0, "20");
  Type(5, 3, "12.5");
  Type(5, 4, "0.333");
  EXPECT_EQ(Cell(5, 5), "4.16");
  EXPECT_EQ(Cell(36, 5), "4.16");  // 4.1625
  Type(5, 4, "0");
  EXPECT_EQ(Cell(5, 5), "");
  EXPECT_EQ(Cell(36, 5), "");

  // A composite item shows its amount but is no labour, material or machine.
  Type(6, 0, "4001");
  EXPECT_EQ(Cell(6, 1), "沥青杉板");
  Type(6, 3, "46");
  Type(6, 4, "2");
  EXPECT_EQ(Cell(6, 5), "92");
  EXPECT_EQ(Cell(36, 5), "");

  // The spare row counts, and its amount cell is emptied by every recomputation.
  Type(35, 0, "20");
  Type(35, 3, "10");
  Type(35, 4, "1");
  EXPECT_EQ(Cell(35, 5), "");
  EXPECT_EQ(Cell(36, 5), "10");
}

TEST_F(PricingSheetTest, NumberTypedIntoAnyValueCellOfRowOneIsLookedUp) {
  Type(1, 3, "20001");
  EXPECT_EQ(Cell(1, 4), Cell(1, 3));
  EXPECT_EQ(Cell(5, 0), "1");
  Type(1, 5, "10001");
  EXPECT_EQ(Cell(1, 3), "10001");
  EXPECT_EQ(Cell(0, 3), "人工挖一般土方 Ⅰ～Ⅱ类土");
}

TEST_F(PricingSheetTest, UnknownQuotaEmptiesTheResourcesAndKeepsTheHead) {
  Type(1, 4, "20001");
  Type(6, 3, "7.2");
  Type(1, 4, "29999");
  for (int r = kFirstResourceRow; r <= kLastResourceRow; ++r)
    for (int c = 0; c < 6; ++c) EXPECT_EQ(Cell(r, c), "") << r << "," << c;
  EXPECT_EQ(Cell(0, 3), "一般石方开挖 风钻钻孔 岩石级别Ⅴ～Ⅷ");
  EXPECT_EQ(Cell(3, 3), "100m3");
  EXPECT_EQ(Cell(36, 5), "");
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(PricingSheetTest, ResourceCodeEntry) {
  Type(8, 3, "5");
  Type(8, 4, "2");
  Type(8, 0, "21");
  EXPECT_EQ(Cell(8, 1), "导火线");
  EXPECT_EQ(Cell(8, 2), "m");
  EXPECT_EQ(Cell(8, 3), "5");  // price and consumption stay

  // Code 0 empties the row silently.
  Type(8, 0, "0");
  EXPECT_EQ(Cell(8, 1), "");
  EXPECT_EQ(Cell(8, 3), "");
  EXPECT_TRUE(host.Prompts().empty());

  // A code the list does not hold.
  Type(9, 0, "21");
  host.AnswerMsgBox(kUnknownCodeText, ui::kAnswerOk);
  Type(9, 0, "7");
  EXPECT_EQ(Cell(9, 0), "");
  EXPECT_EQ(Cell(9, 1), "");
  EXPECT_EQ(host.Prompts().back().title, "信息提示");

  // Codes outside the list's range fail before anything is written.
  for (const char* code : {"7000", "-5"}) {
    host.AnswerMsgBox(kCodeFailureText, ui::kAnswerOk);
    Type(10, 0, code);
    EXPECT_EQ(Cell(10, 0), code);
  }
}

TEST_F(PricingSheetTest, LabelsCannotBeTypedOver) {
  for (auto [r, c] : {std::pair{36, 0}, {1, 1}, {4, 3}, {44, 1}}) {
    const std::string before = Cell(r, c);
    Type(r, c, "x");
    EXPECT_EQ(Cell(r, c), before) << r << "," << c;
  }
  EXPECT_EQ(Cell(36, 1), "直接工程费小计");
}

TEST_F(PricingSheetTest, LongResourceListsStopAtThirtyRows) {
  std::string line = "99990";
  for (int code = 10; code < 45; ++code) line += "," + std::to_string(code) + ",1";
  {
    std::ofstream data(ProgramFolder().File("sjwjb\\dhsjz\\desjwj.dpp"), std::ios::app | std::ios::binary);
    data << line << "\r\n";
  }
  Type(40, 3, "7");
  host.AnswerMsgBox(kTooManyResourcesText, ui::kAnswerOk);
  Type(1, 4, "99990");
  EXPECT_EQ(Cell(34, 0), "39");
  EXPECT_EQ(Cell(35, 0), "");
  EXPECT_EQ(Cell(36, 1), "直接工程费小计");
  EXPECT_EQ(Cell(40, 3), "7");
}

TEST_F(PricingSheetTest, SheetsAreIndependent) {
  window->SSTab1.UserSelectTab(1);
  Type(1, 4, "20001", 1);
  EXPECT_EQ(Cell(5, 0, 1), "1");
  EXPECT_EQ(Cell(5, 0, 0), "");
  EXPECT_EQ(Cell(36, 5, 0), "");
}

}  // namespace
}  // namespace hydcalc

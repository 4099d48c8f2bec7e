// The material price calculator's arithmetic and stored records, without the window: the
// build-up of a budget price, the weighted routes and sources, and the texts the project keeps.
#include <gtest/gtest.h>

#include "pricing/calculators/MaterialPriceRecords.h"

namespace {

using namespace hyd::matcalc;

struct BuildUpCase {
  const char* what;
  BuildUpInputs in;
  const char* freight;
  const char* priceFreight;
  const char* loss;
  const char* store;
  const char* budget;
};

// Each expected text is the arithmetic of the row, rounded to thousandths:
//   F = (R × D + H × N + O) × G, T = F + P, L = T × l / 100, S = (T + L) × s / 100, B = T + L + S − K.
const BuildUpCase kBuildUps[] = {
    // P 100, G 1, R 0.5, D 20, H 5, N 2, l 1, s 2.5: F = (10 + 10) × 1 = 20, T = 120, L = 1.2,
    // S = 121.2 × 0.025 = 3.03, B = 124.23.
    {"worked example", {100, 1, 0.5, 20, 5, 2, 0, 1, 2.5, 0}, "20", "120", "1.2", "3.03", "124.23"},
    // The same with a packaging value of 150: B = 124.23 − 150 = −25.77, not clamped.
    {"packaging above the price", {100, 1, 0.5, 20, 5, 2, 0, 1, 2.5, 150}, "20", "120", "1.2", "3.03", "-25.77"},
    // No ex-works price: T is the freight alone, 20; L = 0.2; S = 20.2 × 0.025 = 0.505; B = 20.705.
    {"freight only", {0, 1, 0.5, 20, 5, 2, 0, 1, 2.5, 0}, "20", "20", "0.2", "0.505", "20.705"},
    // P 3, G 1, s 3.3, nothing else: S = 3 × 0.033 = 0.099, B = 3.099. L is 0 and shown empty.
    {"zero cells shown empty", {3, 1, 0, 0, 0, 0, 0, 0, 3.3, 0}, "", "3", "", "0.099", "3.099"},
    // Every input empty: every result 0, every cell empty.
    {"all empty", {}, "", "", "", "", ""},
    // P 10, G 1.45, R 0.45, D 12.3, H 3.5, N 1: F = (5.535 + 3.5) × 1.45 = 13.10075 → 13.101,
    // T = 23.10075 → 23.101, s 3.3: S = 0.76232475 → 0.762, B = 23.86307475 → 23.863: the next
    // steps go on with the unrounded values.
    {"unrounded steps", {10, 1.45, 0.45, 12.3, 3.5, 1, 0, 0, 3.3, 0}, "13.101", "23.101", "", "0.762", "23.863"},
};

TEST(MaterialBuildUpTest, RowsWorkedOutByHand) {
  for (const BuildUpCase& c : kBuildUps) {
    const BuildUpResult r = BuildUp(c.in);
    EXPECT_EQ(ThousandthsText(r.freight), c.freight) << c.what;
    EXPECT_EQ(ThousandthsText(r.priceFreight), c.priceFreight) << c.what;
    EXPECT_EQ(ThousandthsText(r.loss), c.loss) << c.what;
    EXPECT_EQ(ThousandthsText(r.store), c.store) << c.what;
    EXPECT_EQ(ThousandthsText(r.budget), c.budget) << c.what;
  }
}

// Int(x × 1000 + 0.50001) / 1000 with Int the floor: a half of a thousandth goes up, so for a
// negative amount towards zero. 2.0625 and −2.0625 are exact in binary.
TEST(MaterialBuildUpTest, HalfThousandthsRoundUpwards) {
  EXPECT_EQ(ThousandthsText(2.0625), "2.063");
  EXPECT_EQ(ThousandthsText(-2.0625), "-2.062");
  // The adopted freight and price use 0.5 itself: exactly half goes up, anything less down.
  EXPECT_EQ(AdoptedText(0.0005), "0.001");
  EXPECT_EQ(AdoptedText(0.00049), "0");
}

// Cells of a route from column 1: places, tool, rate, distance, fee, handlings, other, increase, weight.
TEST(WeightedRoutesTest, TwoRoutesAndTwoSources) {
  // w 0.5 and 0.5, r 0.5 and 0.6, d 10 and 10, p blank and 10, f 2 and 4, n 1 and 1, o 1 and blank:
  // D = 5 + 5 = 10; A = 0.5 × 5 + 0.5 × (6 + 0.6) = 5.8, R = 0.58; N = 1; B = 2 × 0.5 + 4 × 0.5 = 3,
  // F = 3; O = 0.5.
  const FreightResult f = WeightedFreight({{"采石场-工地", "汽车", "0.5", "10", "2", "1", "1", "", "0.5"},
                                           {"码头-工地", "船舶", "0.6", "10", "4", "1", "", "10", "0.5"}});
  EXPECT_EQ(AdoptedText(f.rate), "0.58");
  EXPECT_EQ(AdoptedText(f.distance), "10");
  EXPECT_EQ(AdoptedText(f.handling), "3");
  EXPECT_EQ(AdoptedText(f.handlings), "1");
  EXPECT_EQ(AdoptedText(f.other), "0.5");
  // 100 × 0.5 + 120 × 0.5 = 110.
  EXPECT_EQ(AdoptedText(WeightedPrice({{"甲厂", "100", "0.5"}, {"乙厂", "120", "0.5"}})), "110");
}

TEST(WeightedRoutesTest, MissingWeightsDistancesOrHandlingsGiveZero) {
  // No weights: every sum is 0.
  const FreightResult none = WeightedFreight({{"甲", "汽车", "0.5", "10", "2", "1", "1", "", ""}});
  EXPECT_EQ(none.rate, 0);
  EXPECT_EQ(none.distance, 0);
  EXPECT_EQ(none.handling, 0);
  EXPECT_EQ(WeightedPrice({{"甲厂", "100", ""}}), 0);
  // Weighted, but no distance and no handlings: the rate and the fee per handling are 0 (no
  // division by zero), the other costs still count: 1 × 4 = 4.
  const FreightResult flat = WeightedFreight({{"甲", "汽车", "0.5", "", "2", "", "4", "", "1"}});
  EXPECT_EQ(flat.rate, 0);
  EXPECT_EQ(flat.handling, 0);
  EXPECT_EQ(flat.other, 4);
}

TEST(MaterialPriceRecordTest, BuildUpEntryAndItsCells) {
  std::vector<std::string> cells(bu::Cols);
  cells[bu::Serial] = "1";
  cells[bu::Name] = "钢筋";
  cells[bu::Code] = "14";
  cells[bu::Price] = "3500";
  const std::string entry = BuildUpEntry(cells);
  // The first row's entry begins with its serial number; an empty budget price leaves two "┊"
  // at the end.
  EXPECT_TRUE(entry.starts_with("1┊钢筋┊14┊┊3500┊"));
  EXPECT_TRUE(entry.ends_with("┊┊"));
  EXPECT_EQ(BuildUpCells(entry), cells);
  // Fields are trimmed; the budget price comes back as its number, and 0 as an empty cell.
  cells[bu::Budget] = "3644.080";
  EXPECT_EQ(BuildUpCells(BuildUpEntry(cells))[bu::Budget], "3644.08");
  cells[bu::Budget] = "0";
  EXPECT_EQ(BuildUpCells(BuildUpEntry(cells))[bu::Budget], "");
  // An entry that ends early leaves the later cells empty; its last field keeps the closing "┊",
  // which storing it again keeps.
  const std::vector<std::string> short_ = BuildUpCells("2┊ 水泥 32.5 ┊10┊t┊");
  EXPECT_EQ(short_[bu::Name], "水泥 32.5");
  EXPECT_EQ(short_[bu::Unit], "t┊");
  EXPECT_EQ(short_[bu::Price], "");
  EXPECT_EQ(short_[bu::Budget], "");
  const std::string again = BuildUpEntry(short_);
  EXPECT_TRUE(again.starts_with("2┊水泥 32.5┊10┊t┊┊┊")) << again;
  EXPECT_EQ(BuildUpCells(again)[bu::Unit], "t");
  // A short entry whose last field is empty ("┊" alone) reads that cell as empty.
  EXPECT_EQ(BuildUpCells("2┊水泥┊10┊┊")[bu::Unit], "");
}

TEST(MaterialPriceRecordTest, SelfProducedEntries) {
  const std::vector<std::string> ten = {"1", "10001", "1", "碎石", "32", "m3", "18.055", "1.445", "", "0.24"};
  // Pairs only for a quota numbered 10000 or more, each code with one blank before it.
  EXPECT_EQ(SelfProducedEntry(ten, {{1, "0.17"}, {102, "0.3"}}), "1,10001,1,碎石,32,m3,18.055,1.445,,0.24, 1,0.17, 102,0.3");
  std::vector<std::string> oldQuota = ten;
  oldQuota[sp::Quota] = "9001";
  EXPECT_EQ(SelfProducedEntry(oldQuota, {{1, "0.17"}}), "1,9001,1,碎石,32,m3,18.055,1.445,,0.24");

  // Read back: numbers as numbers, name and unit as they stand; a pair of a code that no longer
  // names a resource (777) is kept, the end mark ends the pairs.
  const SelfProducedRecord rec = ReadSelfProducedEntry("1,10001,1,碎石,32,m3,18.0550,1.445,,.24, 1,0.17, 777,2, 102,(1.10000),-1,5");
  EXPECT_EQ(rec.cells, (std::vector<std::string>{"1", "10001", "1", "碎石", "32", "m3", "18.055", "1.445", "0", "0.24"}));
  ASSERT_EQ(rec.pairs.size(), 3u);
  EXPECT_EQ(rec.pairs[0].code, 1);
  EXPECT_EQ(rec.pairs[0].consumption, "0.17");
  EXPECT_EQ(rec.pairs[1].code, 777);
  EXPECT_EQ(rec.pairs[2].consumption, "(1.10000)");
}

TEST(MaterialPriceRecordTest, TransportAndSourceEntries) {
  const std::vector<int> keys = {0, 1, 2, 8};
  const std::vector<std::string> route = {"甲-乙", "汽车", "0.5", "10", "2", "1", "1", "", "0.5"};
  const std::vector<std::string> blank(9);
  // A blank first row clears the record, whatever follows it.
  EXPECT_EQ(SheetEntry(32, {blank, route}, keys), "");
  // Two complete rows: the code and 18 fields; a blank row ends the record.
  const std::string two = SheetEntry(32, {route, route, blank, route}, keys);
  EXPECT_EQ(two, "32,甲-乙,汽车,0.5,10,2,1,1,,0.5,甲-乙,汽车,0.5,10,2,1,1,,0.5");
  const SheetRecord back = ReadSheetEntry(two, kTransportCells);
  EXPECT_EQ(back.code, 32);
  ASSERT_EQ(back.rows.size(), 2u);
  EXPECT_EQ(back.rows[1], route);

  // 30 routes: more than the 199 fields a record used to be read back with, all of them return.
  std::vector<std::vector<std::string>> many(30, route);
  many[29][0] = "最后一段";
  const SheetRecord all = ReadSheetEntry(SheetEntry(14, many, keys), kTransportCells);
  ASSERT_EQ(all.rows.size(), 30u);
  EXPECT_EQ(all.rows[29][0], "最后一段");

  // Sources: a row whose last cell (the weight) is empty still reads back empty there.
  const SheetRecord sources = ReadSheetEntry(SheetEntry(14, {{"甲厂", "100", ""}}, {0, 1, 2}), kSourceCells);
  EXPECT_EQ(sources.rows, (std::vector<std::vector<std::string>>{{"甲厂", "100", ""}}));
}

}  // namespace

// The collection of resources in use on the shipped libraries: marks, compositions taken from the
// library, rate cells by fee class, derived mix prices, labour defaults and its failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "calc/CalcCells.h"
#include "calc/ResourcesInUse.h"
#include "quota/EnterpriseResources.h"
#include "mainwindow/ProgramFixture.h"
#include "shared/WorksheetColumns.h"

namespace {

namespace col = hyd::worksheet_columns;

class ResourcesInUseTest : public test::ProgramFixture {
 protected:
  void SetUp() override {
    Start();
    grid::Grid& sheet = Main().VSFlexGrid1;
    sheet.SetRows(1);
    sheet.SetRows(5);
    hyd::ResourceTables& res = Pub().ResourceTables;
    for (long c = 1; c <= 6000; ++c) res.ResourceBudgetPrice[c] = res.ResourceLimitPrice[c];
    for (long c = 1; c <= 3; ++c) res.ResourceBudgetPrice[c] = 0;
    hyd::FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
    fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(3)] = 2.5;
    fees.FeeRateTable[hyd::FeeRateSet::SiteRateIndex(3)] = 1.5;
    fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(3)] = 9;
    Pub().ProjectState.ProjectCalculated = 0;
  }

  void Row(int r, std::vector<std::pair<int, std::string>> cells) {
    for (auto& [c, t] : cells) Main().VSFlexGrid1.SetTextMatrix(r, c, t);
  }

  hyd::calc::CollectionOutcome Collect() {
    hyd::calc::ResourceCollection in{Main().VSFlexGrid1, Pub(), Program().Data,
                                     [this](std::string_view p) { messages.emplace_back(p); }, {}};
    return hyd::calc::CollectResourcesInUse(in);
  }

  std::vector<std::string> messages;
};

TEST_F(ResourcesInUseTest, MarksCompositionsRatesAndDerivedPrices) {
  // An adjusted row using the mix 550; a library row whose composition comes from desjwj.dpp; a
  // row of a fee class the table does not have.
  Row(1, {{col::QuotaNumber, "10001"}, {col::RowKind, "2"}, {col::FeeClass, "3"}, {col::QuotaComposition, "550,1.03,-1"}});
  Row(2, {{col::QuotaNumber, "10002"}, {col::LibraryTag, "预算"}, {col::Name, "人工挖土"}});
  Row(3, {{col::QuotaNumber, "10003"}, {col::FeeClass, "40"}, {col::Name, "错类"}, {col::MeasuresRate, "7"},
          {col::QuotaComposition, "10003,1,42.5,999,12"}});
  hyd::ResourceTables& res = Pub().ResourceTables;
  res.ResourceBudgetPrice[10] = 360;  // cement 30 above its limit price 330
  const hyd::calc::CollectionOutcome out = Collect();
  ASSERT_TRUE(out.completed);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Pub().ProjectState.ProjectCalculated, 1);

  grid::Grid& sheet = Main().VSFlexGrid1;
  EXPECT_EQ(sheet.TextMatrix(1, col::MeasuresRate), "2.5");
  EXPECT_EQ(sheet.TextMatrix(1, col::SiteFundsRate), "1.5");
  EXPECT_EQ(sheet.TextMatrix(1, col::IndirectRate), "9");
  EXPECT_EQ(sheet.TextMatrix(2, col::QuotaComposition), "10002,1,28.3,999,10");
  EXPECT_EQ(sheet.TextMatrix(3, col::MeasuresRate), "7");
  ASSERT_EQ(out.problemRows.size(), 1u);
  EXPECT_EQ(out.problemRows[0], "错类  第3行（取费类别超出0至35）");

  for (long c : {550L, 10L, 31L, 33L, 502L, 1L, 999L}) EXPECT_EQ(res.ResourceInUse[c], c) << c;
  // hntpb.dpp "550,…,10,.212,31,.56,33,.82,502,.15,-1": cement at its limit 330 × .212 = 69.96,
  // 82 × .56 = 45.92, 60 × .82 = 49.2, .65 × .15 = .0975: 165.1775 → 165.18; the cement's excess
  // 30 × .212 = 6.36 is the mix's over-limit difference.
  EXPECT_DOUBLE_EQ(res.ResourceBudgetPrice[550], 165.18);
  EXPECT_DOUBLE_EQ(res.OverLimitDifference[550], 6.36);
  // Labour in use without a price: 26; 机上人工 and 安装人工, which no row uses, stay without one.
  EXPECT_EQ(res.ResourceBudgetPrice[1], 26);
  for (long c : {2L, 3L}) EXPECT_EQ(res.ResourceBudgetPrice[c], 0) << c;
  EXPECT_EQ(res.ResourceBudgetPrice[4], res.ResourceLimitPrice[4]);
}

// A rate cell is written exactly where it does not hold its class's text: rate texts of one to
// eleven characters, each cell holding its text, or a text one character off at any place, one
// short, one long, with a blank before it, or empty. A row whose three cells hold their texts is
// left unwritten.
TEST_F(ResourcesInUseTest, RateCellsAreWrittenWhereTheyDiffer) {
  hyd::FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
  // Class 3 as the fixture sets it ("2.5", "1.5", "9"); class 4 "12.25", "1234567.125", "0";
  // class 5 "1234", "12345678", "123456789" (the plain texts of these rates).
  const std::vector<std::pair<long, std::vector<double>>> classes = {
      {3, {2.5, 1.5, 9}}, {4, {12.25, 1234567.125, 0}}, {5, {1234, 12345678, 123456789}}};
  const int rateColumns[] = {col::MeasuresRate, col::SiteFundsRate, col::IndirectRate};
  // One row a variant: the cell of column `at` holds `cell`, the other two their texts.
  struct Case {
    long feeClass;
    int at;
    std::string cell;
    std::vector<std::string> texts;  // the class's three texts
  };
  std::vector<Case> cases;
  for (const auto& [k, rates] : classes) {
    fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(k)] = rates[0];
    fees.FeeRateTable[hyd::FeeRateSet::SiteRateIndex(k)] = rates[1];
    fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(k)] = rates[2];
    std::vector<std::string> texts;
    for (double x : rates) texts.push_back(hyd::calc::NumberText(x));
    for (int at = 0; at < 3; ++at) {
      const std::string& t = texts[static_cast<std::size_t>(at)];
      std::vector<std::string> variants = {t, t.substr(0, t.size() - 1), t + "0", " " + t, ""};
      for (std::size_t i = 0; i < t.size(); ++i) {
        std::string off = t;
        off[i] = off[i] == '7' ? '8' : '7';
        variants.push_back(off);
      }
      for (const std::string& v : variants) cases.push_back({k, at, v, texts});
    }
  }
  grid::Grid& sheet = Main().VSFlexGrid1;
  sheet.SetRows(static_cast<int>(cases.size()) + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const int r = static_cast<int>(i) + 1;
    Row(r, {{col::QuotaNumber, "10001"}, {col::FeeClass, std::to_string(c.feeClass)}, {col::QuotaComposition, "10001,1,2,999,1"}});
    for (int j = 0; j < 3; ++j)
      sheet.SetTextMatrix(r, rateColumns[j], j == c.at ? c.cell : c.texts[static_cast<std::size_t>(j)]);
  }
  const std::vector<uint64_t> stamps = sheet.RowStamps();
  ASSERT_TRUE(Collect().completed);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const int r = static_cast<int>(i) + 1;
    SCOPED_TRACE("class " + std::to_string(c.feeClass) + ", column " + std::to_string(rateColumns[c.at]) + " \"" +
                 c.cell + "\"");
    for (int j = 0; j < 3; ++j) EXPECT_EQ(sheet.TextMatrix(r, rateColumns[j]), c.texts[static_cast<std::size_t>(j)]);
    EXPECT_EQ(sheet.RowStamp(r) == stamps[static_cast<std::size_t>(r)], c.cell == c.texts[static_cast<std::size_t>(c.at)]);
  }
}

// A resource the enterprise list has and the project lacks comes in with the enterprise quota row
// that uses it, whether the collection keeps what it found in the rows or not; without such a
// row it stays out.
TEST_F(ResourcesInUseTest, EnterpriseRowsBringTheirResources) {
  WriteFile("sjwjb\\qydesj\\qydeglj.dpp", {"九九,企业定额工料机", "401,土工格室, m2 ,12.5,-1"});
  const hyd::ResourceTables before = Pub().ResourceTables;
  ASSERT_TRUE(hyd::EnterpriseQuotaBrings(before, 401));
  for (const bool enterpriseRow : {false, true})
    for (const bool kept : {false, true}) {
      SCOPED_TRACE(std::string(enterpriseRow ? "an enterprise row" : "no enterprise row") + (kept ? ", kept" : ""));
      Pub().ResourceTables = before;
      Pub().ProjectState.ProjectCalculated = 0;
      grid::Grid& sheet = Main().VSFlexGrid1;
      sheet.SetRows(1);
      sheet.SetRows(4);
      Row(1, {{col::QuotaNumber, "10001"}, {col::FeeClass, "3"}, {col::QuotaComposition, "10001,1,2,999,1"}});
      Row(2, {{col::QuotaNumber, "10002"}, {col::FeeClass, "3"}, {col::QuotaComposition, "10002,1,2,999,1"}});
      if (enterpriseRow)
        Row(3, {{col::QuotaNumber, "10001"}, {col::LibraryTag, "企业"}, {col::QuotaComposition, "10001,1,2,401,3"}});
      hyd::calc::CollectedRows rows;
      hyd::calc::ResourceCollection in{sheet, Pub(), Program().Data, [this](std::string_view p) { messages.emplace_back(p); }, {}};
      if (kept) in.collected = &rows;
      ASSERT_TRUE(hyd::calc::CollectResourcesInUse(in).completed);
      const hyd::ResourceTables& res = Pub().ResourceTables;
      EXPECT_EQ(res.ResourceName[401] == "土工格室", enterpriseRow);
      EXPECT_EQ(res.ResourceInUse[401] == 401, enterpriseRow);
    }
}

// The scan shows its progress at its first row, every 256 rows after it and at its last, then
// hides it; a grid of one row past a report (514 rows, 513 below the caption) and one ending on a
// report (258 rows) each show their last row once.
TEST_F(ResourcesInUseTest, TheScanShowsItsProgressEvery256Rows) {
  using Shown = std::vector<std::pair<int, int>>;
  for (const auto& [rows, expected] : std::vector<std::pair<int, Shown>>{
           {514, {{1, 513}, {257, 513}, {513, 513}, {0, 0}}},
           {258, {{1, 257}, {257, 257}, {0, 0}}},
           {2, {{1, 1}, {0, 0}}}}) {
    grid::Grid& sheet = Main().VSFlexGrid1;
    sheet.SetRows(1);
    sheet.SetRows(rows);
    Row(1, {{col::QuotaNumber, "10001"}, {col::FeeClass, "3"}, {col::QuotaComposition, "10001,1,2,999,1"}});
    Pub().ProjectState.ProjectCalculated = 0;
    Shown shown;
    hyd::calc::ResourceCollection in{sheet, Pub(), Program().Data, [this](std::string_view p) { messages.emplace_back(p); },
                                     [&shown](int r, int last) { shown.emplace_back(r, last); }};
    ASSERT_TRUE(hyd::calc::CollectResourcesInUse(in).completed);
    EXPECT_EQ(shown, expected) << rows << " rows";
  }
}

// The labour default by what the project does with each labour code: a price of 0 the user kept
// stays 0, a default left on labour no longer used goes, a typed price stays either way.
TEST_F(ResourcesInUseTest, LabourDefaultsFollowUseAndAKeptZero) {
  Row(1, {{col::QuotaNumber, "10001"}, {col::RowKind, "2"}, {col::QuotaComposition, "1,10,2,5,-1"}});
  hyd::ResourceTables& res = Pub().ResourceTables;
  const struct {
    long code;
    double before;
    bool keptZero;
    double after;
  } cases[] = {
      {1, 0, true, 0},    // in use, emptied on purpose
      {2, 0, false, 26},  // in use, never priced
      {3, 26, false, 0},  // not used, the default of an earlier run
  };
  for (const auto& c : cases) {
    res.ResourceBudgetPrice[c.code] = c.before;
    res.SetKeepsZeroPrice(c.code, c.keptZero);
  }
  ASSERT_TRUE(Collect().completed);
  for (const auto& c : cases) EXPECT_EQ(res.ResourceBudgetPrice[c.code], c.after) << c.code;
  res.ResourceBudgetPrice[3] = 92;
  Pub().ProjectState.ProjectCalculated = 0;
  ASSERT_TRUE(Collect().completed);
  EXPECT_EQ(res.ResourceBudgetPrice[3], 92);
}

TEST_F(ResourcesInUseTest, AMissingRoadFeeStandardEndsTheCollection) {
  std::filesystem::remove(ProgramFolder().File("sjwjb\\车船养路费\\浙江养路费标准.vfst"));
  Row(1, {{col::QuotaNumber, "10001"}, {col::QuotaComposition, "10001,1,18.6,999,8"}});
  Pub().ProjectRecords.ProjectProperties.RoadFeeStandard = "1,浙江省养路费标准";
  const hyd::calc::CollectionOutcome out = Collect();
  EXPECT_FALSE(out.completed);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "在筛选材料、机械代号及名称时出错\r\n\r\n请重新试试");
  EXPECT_EQ(Pub().ProjectState.ProjectCalculated, 0);
}

TEST_F(ResourcesInUseTest, ACodeBeyondTheTablesNamesItsRow) {
  Row(2, {{col::QuotaNumber, "10001"}, {col::QuotaComposition, "10001,7000,1"}});
  EXPECT_FALSE(Collect().completed);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "定额数据出错,定额号为\r\n10001\r\n第 2行请重新试试");
}

// Mix and machine prices are summed in the price tables, component by component. A quota row
// uses the mix 550 and the machine 1001, whose compositions the project keeps; labour 1 costs 85
// (its limit price, so no over-limit part). No road tax ("0,不计养路费").
//   machine "1001,10,1,2,7000,1": 10 × 1 (fixed cost factor) + 2 × 85 = 180, then the code 7000
//   lies beyond the tables and ends the collection: 180 stays, unrounded and without road tax.
//   machine "1001,10,1,2,1001,0.5": 180, then half a shift of itself at the 180 summed so far
//   (its limit 1260.7 lies above it) = 270, not half of its old price 500.
//   mix "550,C10,1,0.5,7000,1": 0.5 × 85 = 42.5, then 7000 ends the collection.
//   mix "550,C10,1,0.5,550,0.5": 42.5 + 0.5 × 42.5 = 63.75 (its old price counts no more).
struct PartialPriceCase {
  const char* what;
  long code;
  const char* composition;
  double price;
  bool completed;
};

const PartialPriceCase kPartialPriceCases[] = {
    {"MachineEndedByACodeBeyondTheTables", 1001, "1001,10,1,2,7000,1", 180, false},
    {"MachineNamingItself", 1001, "1001,10,1,2,1001,0.5", 270, true},
    {"MixEndedByACodeBeyondTheTables", 550, "550,C10,1,0.5,7000,1", 42.5, false},
    {"MixNamingItself", 550, "550,C10,1,0.5,550,0.5", 63.75, true},
};

class PartialPriceTest : public ResourcesInUseTest, public ::testing::WithParamInterface<PartialPriceCase> {};

TEST_P(PartialPriceTest, DerivedPricesAreSummedInTheTables) {
  const PartialPriceCase& c = GetParam();
  Row(1, {{col::QuotaNumber, "10001"}, {col::RowKind, "2"}, {col::QuotaComposition, "550,1,1001,1,-1"}});
  hyd::ResourceTables& res = Pub().ResourceTables;
  res.ResourceBudgetPrice[1] = 85;
  res.ResourceBudgetPrice[550] = 500;
  res.ResourceBudgetPrice[1001] = 500;
  res.MixComposition[hyd::ResourceTables::MixIndex(550)] = c.code == 550 ? c.composition : "";
  res.MachineComposition[hyd::ResourceTables::MachineIndex(1001)] = c.code == 1001 ? c.composition : "";
  Pub().ProjectRecords.ProjectProperties.RoadFeeStandard = "0,不计养路费";
  const hyd::calc::CollectionOutcome out = Collect();
  EXPECT_EQ(out.completed, c.completed) << c.what;
  EXPECT_DOUBLE_EQ(res.ResourceBudgetPrice[c.code], c.price) << c.what;
  if (!c.completed) {
    ASSERT_EQ(messages.size(), 1u) << c.what;
    EXPECT_EQ(messages[0], "在筛选材料、机械代号及名称时出错\r\n\r\n请重新试试") << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Compositions, PartialPriceTest, ::testing::ValuesIn(kPartialPriceCases),
                         [](const ::testing::TestParamInfo<PartialPriceCase>& info) { return std::string(info.param.what); });

}  // namespace

// A collection that takes what it found before in the rows not written since leaves exactly what a
// collection of every row leaves (the marks, the rates, the compositions read from the library,
// the rows reported, the derived prices, the failure), after each kind of edit in turn: the same
// rows collected in a grid of their own with nothing kept are the measure.
class KeptCollectionTest : public ResourcesInUseTest {
 protected:
  using Texts = std::vector<std::vector<std::string>>;
  struct Outcome {
    bool completed = false;
    std::vector<std::string> problemRows, messages;
    Texts texts;
    std::vector<double> inUse, budget, overLimit;
    bool operator==(const Outcome&) const = default;
  };

  static Texts TextsOf(const grid::Grid& sheet) {
    Texts texts(static_cast<std::size_t>(sheet.Rows()));
    for (int r = 0; r < sheet.Rows(); ++r)
      for (int c = 0; c < sheet.Cols(); ++c) texts[static_cast<std::size_t>(r)].emplace_back(sheet.TextMatrix(r, c));
    return texts;
  }

  Outcome CollectOn(grid::Grid& sheet, hyd::calc::CollectedRows* kept) {
    messages.clear();
    Pub().ProjectState.ProjectCalculated = 0;
    hyd::calc::ResourceCollection in{sheet, Pub(), Program().Data, [this](std::string_view p) { messages.emplace_back(p); }, {}};
    in.collected = kept;
    const hyd::calc::CollectionOutcome out = hyd::calc::CollectResourcesInUse(in);
    Outcome o{out.completed, out.problemRows, messages, TextsOf(sheet), {}, {}, {}};
    const hyd::ResourceTables& res = Pub().ResourceTables;
    for (long c = 0; c <= hyd::ResourceTables::kMaxCode; ++c) {
      o.inUse.push_back(res.ResourceInUse[c]);
      o.budget.push_back(res.ResourceBudgetPrice[c]);
      o.overLimit.push_back(res.OverLimitDifference[c]);
    }
    return o;
  }

  void Compare(const char* edit) {
    SCOPED_TRACE(edit);
    grid::Grid& sheet = Main().VSFlexGrid1;
    const hyd::ResourceTables before = Pub().ResourceTables;
    grid::Grid fresh;
    fresh.SetCols(sheet.Cols());
    fresh.SetRows(sheet.Rows());
    const Texts texts = TextsOf(sheet);
    for (int r = 0; r < sheet.Rows(); ++r)
      for (int c = 0; c < sheet.Cols(); ++c) fresh.SetTextMatrix(r, c, texts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    const Outcome fromKept = CollectOn(sheet, &kept);
    const hyd::ResourceTables after = Pub().ResourceTables;
    Pub().ResourceTables = before;
    EXPECT_TRUE(fromKept == CollectOn(fresh, nullptr));
    Pub().ResourceTables = after;  // the program's, as the kept collection left it
  }

  hyd::calc::CollectedRows kept;
};

TEST_F(KeptCollectionTest, EachKindOfEdit) {
  grid::Grid& sheet = Main().VSFlexGrid1;
  sheet.SetRows(9);
  Row(1, {{col::Level, "1"}, {col::Name, "土方"}});
  Row(2, {{col::QuotaNumber, "10001"}, {col::RowKind, "2"}, {col::FeeClass, "3"}, {col::QuotaComposition, "550,1.03,-1"}});
  Row(3, {{col::QuotaNumber, "10002"}, {col::FeeClass, "3"}, {col::LibraryTag, "预算"}, {col::Name, "人工挖土"}});
  Row(4, {{col::QuotaNumber, "10003"}, {col::FeeClass, "40"}, {col::Name, "错类"}, {col::QuotaComposition, "10003,1,42.5,999,12"}});
  Row(5, {{col::QuotaNumber, "10001"}, {col::FeeClass, "3"}, {col::QuotaComposition, "10001,1,18.6,31,2,999,8"}});
  Row(6, {{col::QuotaNumber, "10001"}, {col::FeeClass, "3"}, {col::QuotaComposition, "10001,1,18.6,31,2,999,8"}});
  Row(7, {{col::QuotaNumber, "10004"}, {col::RowKind, "-1"}, {col::QuotaComposition, "10004,1,5,33,1"}});
  // 1001 without a consumption is not marked.
  Row(8, {{col::QuotaNumber, "10005"}, {col::FeeClass, "3"}, {col::QuotaComposition, "10005,1,3,1001,0,1023,.5"}});
  Compare("every row, the first time");
  Compare("nothing written");
  sheet.SetTextMatrix(5, col::QuotaNumber, "10001");
  Compare("a quota number typed anew");
  sheet.SetTextMatrix(6, col::QuotaComposition, "10001,1,18.6,32,2");
  Compare("a composition changed");
  sheet.AddItem("", 3);
  Row(3, {{col::QuotaNumber, "10006"}, {col::FeeClass, "3"}, {col::QuotaComposition, "10006,1,2,91,1"}});
  Compare("a quota row inserted");
  sheet.RemoveItem(4);
  Compare("a row removed");
  sheet.SetRowPosition(7, 2);
  Compare("a row moved");
  sheet.SetTextMatrix(3, col::RowKind, "0");
  Compare("an adjusted row made a library row");
  sheet.SetTextMatrix(6, col::FeeClass, "40");
  Compare("a fee class the table does not have");
  Pub().ProjectRecords.FeeRateSet.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(3)] = 3;
  Compare("a rate of the fee table");
  {
    std::vector<std::string> pasted;
    for (int c = 0; c < sheet.Cols(); ++c) pasted.emplace_back(sheet.TextMatrix(5, c));
    pasted[col::QuotaComposition] = "10001,1,20,30,3,1010,.4";
    sheet.SetRowTexts(7, pasted);
  }
  Compare("a row pasted");
  sheet.SetTextMatrix(8, col::QuotaComposition, "");
  sheet.SetTextMatrix(8, col::LibraryTag, "预算");
  sheet.SetTextMatrix(8, col::QuotaNumber, "10002");
  Compare("a composition to be read from the library");
  sheet.SetTextMatrix(2, col::QuotaComposition, "10005,7000,1");
  sheet.SetTextMatrix(2, col::RowKind, "0");
  Compare("a code beyond the tables");
  Compare("nothing written after the failure");
  sheet.SetTextMatrix(2, col::QuotaComposition, "10005,1,3");
  Compare("the code mended");
}

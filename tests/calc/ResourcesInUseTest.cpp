// The collection of resources in use on the shipped libraries: marks, compositions taken from the
// library, rate cells by fee class, derived mix prices, labour defaults and its failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/ResourcesInUse.h"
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

// The machine-shift prices rebuilt from their compositions, on tables of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/text/TextFile.h"
#include "priceadjust/MachineShiftRefresh.h"
#include "quota/DataFolder.h"
#include "quota/LibraryFileCache.h"
#include "quota/ResourceTables.h"
#include "support/ProgramFolderFixture.h"

namespace {

using hyd::ResourceTables;

class MachineShiftRefreshTest : public test::ProgramFolderFixture {
 protected:
  void SetUp() override {
    // Labour 3.5, fuel 4001 at 10; the machines' codes defined as the tables define them.
    for (long code : {1L, 2L, 1001L, 1002L, 1003L, 1004L, 1005L, 2301L})
      res.ResourceCodes[code] = static_cast<int16_t>(code);
    res.ResourceBudgetPrice[2] = 3.5;
    res.ResourceBudgetPrice[500] = 10;
    Tables({"1001,100,2,2", "1002,50,2,4,500,1.5", "1003,80,,,2,9", "1004,80,0,5,2,9", "1005,20,7000,1"},
           {"1001,999,2,2", "2301,30,2,1"});
  }
  void Tables(const std::vector<std::string>& standard, const std::vector<std::string>& supplementary) {
    text::WriteLines(ProgramFolder().File("sjwjb\\dhsjz\\jxtb.dpp"), standard);
    text::WriteLines(ProgramFolder().File("sjwjb\\bchde\\bcdejx.dpp"), supplementary);
  }
  hyd::priceadjust::MachineRefreshOutcome Refresh() {
    const hyd::DataFolder data(ProgramFolder().Path(), cache);
    return hyd::priceadjust::RefreshMachineShiftPrices(res, data);
  }
  double& Price(long code) { return res.ResourceBudgetPrice[code]; }
  double& RoadTax(long code) { return res.MachineRoadTax[ResourceTables::MachineIndex(code)]; }
  std::string& Composition(long code) { return res.MachineComposition[ResourceTables::MachineIndex(code)]; }

  hyd::LibraryFileCache cache;
  ResourceTables res;
};

TEST_F(MachineShiftRefreshTest, PricesFromTheirCompositions) {
  for (long m : {1001L, 1002L, 1003L, 1004L, 2301L}) Price(m) = 1;
  RoadTax(1001) = 10;
  res.OverLimitDifference[1002] = 4;
  EXPECT_TRUE(Refresh().completed);
  // The supplementary table comes first: 999 + 2 × 3.5 + 10 of road tax = 1016.
  EXPECT_EQ(Price(1001), 1016);
  // 50 + 4 × 3.5 + 1.5 × 10 = 79; its components at their full prices leave no over-limit difference.
  EXPECT_EQ(Price(1002), 79);
  EXPECT_EQ(res.OverLimitDifference[1002], 0);
  // A first component field empty or 0 ends the pairs: the fixed cost alone.
  EXPECT_EQ(Price(1003), 80);
  EXPECT_EQ(Price(1004), 80);
  EXPECT_EQ(Price(2301), 33.5);  // 30 + 3.5, from the supplementary table only
}

// A component dearer than its limit price counts at the limit and its excess is the machine's
// difference, as the collection of resources in use prices the machine for F5.
TEST_F(MachineShiftRefreshTest, AComponentAboveItsLimitLeavesItsExcessAsTheDifference) {
  Price(1002) = 1;
  res.ResourceLimitPrice[2] = 3;      // labour 3.5 against 3: 4 × 0.5 over
  res.ResourceLimitPrice[500] = 12;   // electricity 10 under its limit
  res.ResourceLimitPrice[1002] = 70;  // the machine's own limit plays no part here
  EXPECT_TRUE(Refresh().completed);
  // 50 + 4 × 3 + 1.5 × 10 = 77; difference 4 × 0.5 = 2.
  EXPECT_EQ(Price(1002), 77);
  EXPECT_EQ(res.OverLimitDifference[1002], 2);
}

struct OwnCompositionCase {
  const char* name;
  std::string composition;
  double fixedCostFactor, roadTax, price;
};

TEST_F(MachineShiftRefreshTest, TheProjectsOwnCompositionWithoutOpeningATable) {
  const OwnCompositionCase cases[] = {
      // 100 × 1 + 2 × 3.5 + 10 = 117.
      {"fixed cost, one component, road tax", "1003,100,2,2", 1, 10, 117},
      // 10.01 × 1.25 = 12.5125, + 1 × 3.5 = 16.0125 → 16.01.
      {"factor of the fixed cost, to the cent", "1003,10.01,2,1", 1.25, 0, 16.01},
      // 0.004 + 0 rounds to 0: the old price stays.
      {"a price of 0 keeps the old one", "1003,.004", 1, 0, 7},
      // The line names another machine: the old price stays.
      {"a line of another code", "1004,100,2,2", 1, 0, 7},
  };
  // No table is there to open.
  std::filesystem::remove(ProgramFolder().File("sjwjb\\dhsjz\\jxtb.dpp"));
  for (const OwnCompositionCase& c : cases) {
    SCOPED_TRACE(c.name);
    Price(1003) = 7;
    Composition(1003) = c.composition;
    res.FixedCostFactor = c.fixedCostFactor;
    RoadTax(1003) = c.roadTax;
    EXPECT_TRUE(Refresh().completed);
    EXPECT_EQ(Price(1003), c.price);
  }
}

TEST_F(MachineShiftRefreshTest, UnpricedAndUnknownMachinesKeepTheirPrices) {
  // 1003 has a composition but no price: it is not a machine of the project.
  Price(1001) = 5;
  Composition(1003) = "1003,100";
  // 1500 is in neither table; 1001 before it was refreshed.
  res.ResourceCodes[1500] = 1500;
  Price(1500) = 42;
  EXPECT_TRUE(Refresh().completed);
  EXPECT_EQ(Price(1001), 1006);
  EXPECT_EQ(Price(1003), 0);
  EXPECT_EQ(Price(1500), 42);
}

TEST_F(MachineShiftRefreshTest, AFailureEndsTheRefreshAtItsMachine) {
  // 1005 names the component 7000, beyond the tables: 1001 before it keeps its new price, 2301
  // after it its old one.
  for (long m : {1001L, 1005L, 2301L}) Price(m) = 1;
  const hyd::priceadjust::MachineRefreshOutcome out = Refresh();
  EXPECT_FALSE(out.completed);
  EXPECT_EQ(out.failedCode, 1005);
  EXPECT_EQ(Price(1001), 1006);
  EXPECT_EQ(Price(1005), 1);
  EXPECT_EQ(Price(2301), 1);
}

// One machine table missing: each machine is priced from the table that has it, and one found in
// neither keeps its price. Both missing: nothing can be priced, the refresh fails at the first
// machine that needs a table.
TEST_F(MachineShiftRefreshTest, EachMachineFromTheTableThatHasIt) {
  struct Case {
    const char* name;
    std::vector<const char*> missing;
    double p1001, p1002, p2301;
    long failedCode;
  };
  const Case cases[] = {
      // 1001 from the shipped line "1001,100,2,2": 100 + 2 × 3.5 = 107; 1002 "1002,50,2,4,500,1.5":
      // 50 + 14 + 15 = 79; 2301 only in the supplementary table keeps 1.
      {"supplementary table missing", {"sjwjb\\bchde\\bcdejx.dpp"}, 107, 79, 1, 0},
      // 1001 from the supplementary "1001,999,2,2": 1006; 1002 only in the shipped table keeps 1;
      // 2301 "2301,30,2,1": 33.5.
      {"shipped table missing", {"sjwjb\\dhsjz\\jxtb.dpp"}, 1006, 1, 33.5, 0},
      {"both missing", {"sjwjb\\bchde\\bcdejx.dpp", "sjwjb\\dhsjz\\jxtb.dpp"}, 1, 1, 1, 1001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tables({"1001,100,2,2", "1002,50,2,4,500,1.5"}, {"1001,999,2,2", "2301,30,2,1"});
    for (const char* file : c.missing) std::filesystem::remove(ProgramFolder().File(file));
    cache.Clear();
    for (long m : {1001L, 1002L, 2301L}) Price(m) = 1;
    const hyd::priceadjust::MachineRefreshOutcome out = Refresh();
    EXPECT_EQ(out.completed, c.failedCode == 0);
    EXPECT_EQ(out.failedCode, c.failedCode);
    EXPECT_EQ(Price(1001), c.p1001);
    EXPECT_EQ(Price(1002), c.p1002);
    EXPECT_EQ(Price(2301), c.p2301);
  }
}

}  // namespace

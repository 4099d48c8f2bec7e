#include "quota/ResourceTables.h"
#include "quota/NamedCodes.h"

#include <gtest/gtest.h>

#include "platform/vb/Error.h"

namespace hyd {
namespace {

int ErrorNumberOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::Error& e) {
    return e.Number();
  }
  return 0;
}

TEST(ResourceTables, IndexesOutsideTheirRangesRaiseSubscriptErrors) {
  ResourceTables tables;
  EXPECT_EQ(ErrorNumberOf([&] { tables.ResourceName[6011] = "x"; }), vb::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { (void)tables.ResourceLimitPrice[-1]; }), vb::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { tables.MixComposition[ResourceTables::MixIndex(549)] = "x"; }),
            vb::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { tables.MachineComposition[ResourceTables::MachineIndex(2511)] = "x"; }),
            vb::kSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { tables.ResourceName[6010] = "x"; }), 0);
  EXPECT_FALSE(tables.IsDefined(6011));
  EXPECT_FALSE(tables.IsSupplementary(-3));
}

TEST(ResourceTables, MixAndMachineIndexes) {
  ResourceTables tables;
  EXPECT_EQ(ResourceTables::MixIndex(950), 401);
  EXPECT_EQ(ResourceTables::MixIndex(550), 1);
  EXPECT_EQ(ResourceTables::MachineIndex(2499), 1499);
  tables.MixComposition[ResourceTables::MixIndex(950)] = "950,M,-1";
  tables.MachineComposition[ResourceTables::MachineIndex(2499)] = "2499,1";
  EXPECT_EQ(tables.MixComposition[401], "950,M,-1");
}

TEST(ResourceTables, DefaultsOfTheSingleMembers) {
  const ResourceTables tables;
  EXPECT_EQ(tables.FixedCostFactor, 1);
  EXPECT_EQ(tables.ShipCrewLabourPrice, 26);
  EXPECT_EQ(tables.DiverLabourPrice, 26);
  EXPECT_EQ(tables.SelfProducedExtraDifference, 1);
  EXPECT_EQ(tables.SelfProducedSiteFeeRate, 0);
}

TEST(ResourceTables, LibraryValuesComeBackExceptForSupplementaryCodes) {
  ResourceTables tables;
  for (long code : {12L, 13L, 14L}) {
    tables.LibraryResourceName[code] = "库名" + std::to_string(code);
    tables.LibraryResourceUnit[code] = "t";
    tables.LibraryLimitPrice[code] = 100;
    tables.ResourceName[code] = "项目名";
    tables.ResourceUnit[code] = "kg";
    tables.ResourceLimitPrice[code] = 5;
  }
  tables.LibraryResourceName[13] = "  ";  // the library has no name for 13
  tables.ResourceSupplementMark[14] = -1;
  tables.RestoreLibraryValues();
  EXPECT_EQ(tables.ResourceName[12], "库名12");
  EXPECT_EQ(tables.ResourceUnit[12], "t");
  EXPECT_EQ(tables.ResourceLimitPrice[12], 100);
  EXPECT_EQ(tables.ResourceName[13], "项目名");
  EXPECT_EQ(tables.ResourceUnit[13], "t");
  EXPECT_EQ(tables.ResourceName[14], "项目名");
  EXPECT_EQ(tables.ResourceLimitPrice[14], 5);
}

}  // namespace
}  // namespace hyd

namespace hyd {
namespace {

// The first ten by code and name (a code without a name by its code alone), then the count.
TEST(NamedCodesText, TheFirstTenThenTheCount) {
  ResourceTables tables;
  tables.ResourceName[102] = " 中砂 ";
  tables.ResourceName[1001] = "推土机";
  EXPECT_EQ(NamedCodes({102, 103, 1001}, tables), "102 中砂、103、1001 推土机");
  std::vector<long> twelve;
  for (long c = 1; c <= 12; ++c) twelve.push_back(c);
  EXPECT_EQ(NamedCodes(twelve, tables), "1、2、3、4、5、6、7、8、9、10……共12种");
  EXPECT_EQ(NamedCodes({}, tables), "");
}

}  // namespace
}  // namespace hyd

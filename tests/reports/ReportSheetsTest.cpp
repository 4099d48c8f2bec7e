#include <gtest/gtest.h>

#include "reports/window/ReportSheets.h"

namespace {

using hyd::ReportSheetRule;

TEST(ReportSheets, SheetOfRowFollowsEachReportsRule) {
  const struct {
    int16_t report;
    int row;
    int16_t sheet;
  } cases[] = {
      {3, 32, 1}, {3, 33, 2}, {3, 65, 3},   // 32 rows a sheet from row 1
      {11, 32, 1}, {11, 33, 2},             // 31 rows from row 2
      {11, 1, 1},                           // a caption row above the data belongs to sheet 1
      {13, 28, 1}, {13, 29, 2},             // 27 rows from row 2
      {6, 30, 2}, {40, 31, 2}, {25, 32, 2},
  };
  for (const auto& c : cases) {
    const auto rule = hyd::SheetRuleOf(c.report);
    ASSERT_TRUE(rule) << c.report;
    EXPECT_EQ(hyd::SheetOfRow(*rule, c.row), c.sheet) << c.report << " row " << c.row;
  }
}

TEST(ReportSheets, SheetCountsAgreeWithTheBuildersFormula) {
  const ReportSheetRule rule{31, 1};
  EXPECT_EQ(hyd::SheetCountOf(rule, 64), 3);  // int(62 / 31) + 1
  EXPECT_EQ(hyd::SheetCountOf(rule, 63), 2);
  EXPECT_EQ(hyd::SheetCountOf(rule, 2), 1);
  EXPECT_EQ(hyd::SheetCountOf(rule, 1), 1);  // a header alone is still one sheet
  EXPECT_EQ(hyd::FirstRowOfSheet(rule, 2), 32);
  EXPECT_EQ(hyd::LastRowOfSheet(rule, 2, 64), 62);
  EXPECT_EQ(hyd::LastRowOfSheet(rule, 3, 64), 63);
}

// Sheet numbers go past 32,767 on a long project: table 03 of 1,050,030 rows is 32,814 sheets of 32.
TEST(ReportSheets, SheetNumbersOfAMillionRows) {
  const ReportSheetRule table03 = *hyd::SheetRuleOf(3);
  EXPECT_EQ(hyd::SheetOfRow(table03, 1050030), 32814);  // 1 + (1050030 - 1) / 32
  EXPECT_EQ(hyd::SheetCountOf(table03, 1050031), 32814);
  EXPECT_EQ(hyd::SheetCountOf(ReportSheetRule{31, 1}, 2000002), 64517);  // 1 + 2000000 / 31
  EXPECT_EQ(hyd::SheetOfPageColumn(40000000), 40000);  // a chapter row of sheet 40,000
  EXPECT_EQ(hyd::SheetIndicatorText(40000, 64517), "第 40000页  共 64517页");
}

TEST(ReportSheets, BillOfQuantitiesPagesByVariant) {
  EXPECT_TRUE(hyd::SheetRuleOf(21, "5   变体工程量清单(一页)"));
  EXPECT_TRUE(hyd::SheetRuleOf(21, "6   变体工程量清单(1页)"));
  EXPECT_FALSE(hyd::SheetRuleOf(21, "2   变体工程量清单"));
  EXPECT_TRUE(hyd::UsesPageColumn(21, "2   变体工程量清单"));
  EXPECT_EQ(hyd::SheetOfPageColumn(3), 3);
  EXPECT_EQ(hyd::SheetOfPageColumn(4000), 4);
  EXPECT_EQ(hyd::SheetOfPageColumn(0), 0);
  EXPECT_EQ(hyd::SheetOfPageColumn(2.5), 2);  // halves to even
}

TEST(ReportSheets, LabelsCarryALeadingBlankBeforeEachNumber) {
  EXPECT_EQ(hyd::SheetIndicatorText(2, 5), "第 2页  共 5页");
  EXPECT_EQ(hyd::SheetCountText(12), "共 12 页");
}

TEST(ReportSheets, NavigatorsOfTheItemReports) {
  EXPECT_EQ(hyd::NavigatorOf(12), hyd::ReportNavigator::kItemList9);
  EXPECT_EQ(hyd::NavigatorOf(23), hyd::ReportNavigator::kItemList3);
  EXPECT_EQ(hyd::NavigatorOf(27), hyd::ReportNavigator::kItemList8);
  EXPECT_EQ(hyd::NavigatorOf(21), hyd::ReportNavigator::kChapterSum);
  EXPECT_FALSE(hyd::IsItemByItem(21));
  EXPECT_TRUE(hyd::IsItemByItem(52));
}

}  // namespace

#include <gtest/gtest.h>

#include <vector>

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

// 02表 prints its grid columns 4 on nine at a time, one table a page, each with the grid's last two
// columns; every table is a sheet. Grids of 4 + items + 2 columns.
TEST(ReportSheets, WideTable02CountsATableAPage) {
  const ReportSheetRule rule = *hyd::SheetRuleOf(2);
  const struct {
    int items, rows;
    int tables, sheets;
  } counts[] = {
      {9, 34, 1, 2},     // nine items fit one table: sheets by rows alone
      {10, 34, 2, 4},    // a tenth item opens a second table on each block of rows
      {18, 33, 2, 2},    // two full tables, one block (32 lines)
      {19, 33, 3, 3},
      {250, 42, 28, 56},  // 27 tables of nine and one of seven, two blocks
      {0, 1, 1, 1},       // no item columns at all
  };
  for (const auto& c : counts) {
    SCOPED_TRACE(c.items);
    const int cols = 4 + c.items + 2;
    EXPECT_EQ(hyd::TablesOfBlock(rule, cols), c.tables);
    EXPECT_EQ(hyd::SheetCountOf(rule, c.rows, cols), c.sheets);
  }
  // Eleven items (17 columns), 40 lines: sheet s is table (s - 1) % 2 of block (s - 1) / 2 + 1.
  const struct {
    int sheet, block, table;
  } parts[] = {{1, 1, 0}, {2, 1, 1}, {3, 2, 0}, {4, 2, 1}, {0, 0, 0}, {-1, -1, 0}};
  for (const auto& p : parts) {
    SCOPED_TRACE(p.sheet);
    const hyd::SheetPart part = hyd::PartOfSheet(rule, p.sheet, 17);
    EXPECT_EQ(part.block, p.block);
    EXPECT_EQ(part.table, p.table);
  }
  const struct {
    int row, col, sheet;
  } cells[] = {{0, 0, 1},  {1, 3, 1},  {1, 4, 1},  {1, 12, 1}, {1, 13, 2},
               {1, 14, 2}, {1, 15, 1}, {1, 16, 1}, {33, 13, 4}, {33, 0, 3}};
  for (const auto& c : cells) EXPECT_EQ(hyd::SheetOfCell(rule, c.row, c.col, 17), c.sheet) << c.row << "," << c.col;
  // A grid of nine items keeps the one-table numbering whatever the column.
  EXPECT_EQ(hyd::SheetOfCell(rule, 33, 12, 15), 2);
  // Table columns 1 to 15 of each table of the 17-column grid (-1: an empty column).
  const struct {
    int table;
    std::vector<int> gridCols;
  } columns[] = {{0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16}},
                 {1, {0, 1, 2, 3, 13, 14, -1, -1, -1, -1, -1, -1, -1, 15, 16}}};
  for (const auto& c : columns) {
    std::vector<int> got;
    for (int t = 1; t <= 15; ++t) got.push_back(hyd::GridColumnOf(rule, t, c.table, 17));
    EXPECT_EQ(got, c.gridCols) << c.table;
  }
  EXPECT_EQ(hyd::GridColumnOf(rule, 16, 0, 17), -1);
  EXPECT_EQ(hyd::GridColumnOf(rule, 15, 0, 15), 14);  // one table: the grid's columns in order
  EXPECT_EQ(hyd::GridColumnOf(rule, 1, 1, 15), -1);
  // The other row-cut reports never spread.
  EXPECT_EQ(hyd::TablesOfBlock(*hyd::SheetRuleOf(3), 40), 1);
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

// The statistics lists of the data-information window on a small worksheet: amounts, shares,
// check boxes, the direct quota amounts of each item, quantities, ticked shares and the row a
// listed row names.
#include <gtest/gtest.h>

#include <string>

#include "calc/DataInformationLists.h"
#include "shared/WorksheetColumns.h"

namespace {

namespace col = hyd::worksheet_columns;
namespace sc = hyd::calc::stats_col;

// `sheet` plays the worksheet and `stats` receives the lists. Both keep row 0 for headings, so the
// first row added is row 1. The sheet gets 40 columns up front because the tests write cells by
// worksheet column constants.
class DataInformationListsTest : public ::testing::Test {
 protected:
  DataInformationListsTest() {
    sheet.SetCols(40);
    sheet.SetRows(1);
    hyd::calc::SetUpStatisticsGrid(stats);
  }
  // Appends a row and returns its number. An empty quota number is what makes a row an item in
  // these lists, even when it has no level either.
  int Add(int id, const std::string& level, const std::string& name, const std::string& quota,
          const std::string& amount, const std::string& quantity = {}) {
    const int r = sheet.Rows();
    sheet.SetRows(r + 1);
    sheet.SetTextMatrix(r, col::RowId, std::to_string(id));
    sheet.SetTextMatrix(r, col::Level, level);
    sheet.SetTextMatrix(r, col::Name, name);
    sheet.SetTextMatrix(r, col::QuotaNumber, quota);
    sheet.SetTextMatrix(r, col::BuildInstallCost, amount);
    sheet.SetTextMatrix(r, col::Quantity, quantity);
    return r;
  }
  // The check box sits in the name cell of a listed row.
  int Checked(int r) { return stats.Cell(grid::CellChecked, r, sc::Name); }

  grid::Grid sheet, stats;
};

// The row with id 29 holds the 1000 that the shares are taken of: 253.4 / 1000 = 0.253. It is
// listed as well, with share 1.
TEST_F(DataInformationListsTest, AllItemsWithTheirShareOfTheTotal) {
  Add(100, "1", "土方", "", "253.4");
  Add(101, "", "挖土", "10001", "253.4", "10");
  Add(102, "1", "小项", "", "12.5");
  Add(103, "1", "零头", "", "0.3");
  Add(104, "1", "空", "", "");
  Add(29, "", "总计", "", "1000");
  hyd::calc::ListItemCosts(sheet, 1, stats, false);
  ASSERT_EQ(stats.Rows(), 6);  // five items, no quota row
  EXPECT_EQ(stats.TextMatrix(0, sc::Amount), "金额");
  EXPECT_EQ(stats.TextMatrix(1, sc::Label), "  1  ");
  EXPECT_EQ(stats.TextMatrix(1, sc::Amount), "253");
  EXPECT_EQ(stats.TextMatrix(1, sc::Share), "0.253");
  EXPECT_EQ(stats.TextMatrix(1, sc::RowId), "100");
  EXPECT_EQ(Checked(1), grid::kUnchecked);
  // Amounts are shown as whole numbers with halves rounded up: 12.5 gives 13, not the 12 of
  // rounding to even.
  EXPECT_EQ(stats.TextMatrix(2, sc::Amount), "13");
  EXPECT_EQ(stats.TextMatrix(3, sc::Amount), "0");
  // An amount that rounds to 0 gets neither a check box nor a share. A missing amount, as in the
  // next row, stays empty instead of turning into 0.
  EXPECT_EQ(Checked(3), grid::kCheckNone);
  EXPECT_EQ(stats.TextMatrix(3, sc::Share), "");
  EXPECT_EQ(stats.TextMatrix(4, sc::Amount), "");
  EXPECT_EQ(stats.TextMatrix(5, sc::Share), "1");
  // A bill runs the label parts together.
  EXPECT_EQ(hyd::calc::RowLabel(sheet, 1, 3), "1");
}

// An item sums only the quota rows between itself and the next item row of whatever level. Item
// 100 therefore shows 100 and not 400, as the 300 belongs to sub-item 102.
TEST_F(DataInformationListsTest, DirectQuotaAmountsStopAtASubItem) {
  Add(100, "1", "一", "", "");
  Add(101, "", "q1", "10001", "100");
  Add(102, "2", "子项", "", "");
  Add(103, "", "q2", "10002", "300");
  Add(104, "1", "单价", "", "50");
  // Row 5 is id 104. With this row kind the item's own amount of 50 is listed, though it has no
  // quota rows.
  sheet.SetTextMatrix(5, col::RowKind, "DJ");
  Add(105, "", "", "", "");
  Add(106, "", "", "", "");  // the last two rows are never walked
  hyd::calc::ListItemQuotaCosts(sheet, 1, stats);
  EXPECT_EQ(stats.TextMatrix(1, sc::Amount), "100");
  EXPECT_EQ(stats.TextMatrix(2, sc::Amount), "300");
  EXPECT_EQ(stats.TextMatrix(3, sc::Amount), "50");
  EXPECT_EQ(stats.TextMatrix(4, sc::Amount), "");  // the empty row 105 is an item row too
  EXPECT_EQ(Checked(4), grid::kCheckNone);
  EXPECT_EQ(stats.TextMatrix(5, sc::Name), "合 计");
  // 100 + 300 + 50 = 450, which is also the base of the shares: 300 / 450 = 0.667.
  EXPECT_EQ(stats.TextMatrix(5, sc::Amount), "450");
  EXPECT_EQ(stats.TextMatrix(5, sc::Share), "1");
  EXPECT_EQ(stats.TextMatrix(2, sc::Share), "0.667");
}

// Takes one list through its whole use: built from quantities, ticked, shared out, and traced back
// to the worksheet.
TEST_F(DataInformationListsTest, QuantitiesTickedSharesAndSourceRows) {
  Add(100, "1", "一", "", "");
  const int quota = Add(101, "", "q1", "10001", "", "300");
  Add(102, "", "q2", "10002", "", "100");
  Add(103, "", "q3", "10003", "", "50");
  hyd::calc::ListQuantities(sheet, 1, stats);
  EXPECT_EQ(stats.TextMatrix(0, sc::Amount), "数量");
  ASSERT_EQ(stats.Rows(), 5);
  EXPECT_EQ(Checked(1), grid::kCheckNone);
  EXPECT_FALSE(hyd::calc::ShareOfTickedRows(stats));  // nothing ticked
  stats.SetCell(grid::CellChecked, 2, sc::Name, 2, sc::Name, grid::kChecked);
  stats.SetCell(grid::CellChecked, 3, sc::Name, 3, sc::Name, grid::kChecked);
  stats.SetCell(grid::CellChecked, 4, sc::Name, 4, sc::Name, grid::kChecked);  // the last row does not count
  EXPECT_TRUE(hyd::calc::ShareOfTickedRows(stats));
  // The base is the sum of the ticked rows without the last one: 300 / (300 + 100) = 0.75. Had the
  // 50 counted, this would be 0.667.
  EXPECT_EQ(stats.TextMatrix(2, sc::Share), "0.75");
  EXPECT_EQ(stats.TextMatrix(3, sc::Share), "0.25");
  EXPECT_EQ(stats.TextMatrix(1, sc::Share), "");
  EXPECT_EQ(hyd::calc::SourceRow(sheet, stats, 2), quota);
  // The heading row names no worksheet row and gives 0.
  EXPECT_EQ(hyd::calc::SourceRow(sheet, stats, 0), 0);
}

}  // namespace

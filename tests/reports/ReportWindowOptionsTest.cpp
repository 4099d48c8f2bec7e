/*
 * Checks the options that alter a report already chosen: hiding quota rows, variants of the bill
 * of quantities, portrait margins, and the second form of cover and foot. The tests feed grids
 * through RegisterTable, choose a title, switch a control and read the grid, the labels and the
 * report settings. Some options work on the grid as it stands and others run the builder again, so
 * what a cell holds after a switch depends on the option.
 */
#include <gtest/gtest.h>

#include "ReportWindowFixture.h"

namespace {

class ReportWindowOptions : public test::ReportWindowFixture {
 protected:
  void Choose(hyd::frmdywj& w, const std::string& title) {
    w.Combo11.SetText(title);
    w.Combo11_Click();
  }
  // Rows of `cols` cells: the given cells set, the others empty.
  static std::string Row(int cols, std::initializer_list<std::pair<int, const char*>> cells) {
    // Cells left out stay empty but still get their separator, so the builder counts `cols`
    // columns: Row(3, {{1, "x"}}) gives "|x|". `cols` must be at least 1 and the cell indexes
    // below it, as nothing checks them.
    std::vector<std::string> v(cols);
    for (const auto& [c, t] : cells) v[c] = t;
    std::string out = v[0];
    for (int c = 1; c < cols; ++c) out += "|" + v[c];
    return out;
  }
};

TEST_F(ReportWindowOptions, HidingQuotaRowsOfTable03KeepsItemsAndTheTotal) {
  // Seventeen columns, so that index 16, which holds the quota-row mark, exists. The mark "18"
  // tells the quota rows from the items. The grid has 1 + 3 × 3 + 1 = 11 rows.
  const int n = 17;
  std::vector<std::string> rows{Row(n, {{1, "名称"}})};
  for (const char* item : {"甲", "乙", "丙"}) {
    rows.push_back(Row(n, {{1, item}}));
    rows.push_back(Row(n, {{1, "定额1"}, {16, "18"}}));
    rows.push_back(Row(n, {{1, "定额2"}, {16, "18"}}));
  }
  rows.push_back(Row(n, {{1, "合  计"}}));
  RegisterTable(3, "建筑安装工程费计算表", rows);
  hyd::frmdywj& w = Open();
  ASSERT_TRUE(w.Check5.Visible());
  w.Check5.UserClick();
  // A reference to the window's own grid, so the checks after each click see its current rows.
  const grid::Grid& g = w.VSFlexGrid1;
  ASSERT_EQ(g.Rows(), 6);
  const char* names[] = {"名称", "甲", "乙", "丙", "", "合  计"};
  // With the six quota rows gone, column 16 numbers the rows that remain: the items 1 to 3, then
  // the total 4. The empty row before the total gets no number.
  const char* marks[] = {"", "1", "2", "3", "", "4"};
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(g.TextMatrix(r, 1), names[r]) << r;
    EXPECT_EQ(g.TextMatrix(r, 16), marks[r]) << r;
  }
  EXPECT_EQ(Report().SheetCount, 1);
  EXPECT_EQ(w.Label3.Caption(), "共 1 页");
  EXPECT_FALSE(w.Check7.Enabled());
  w.Check5.UserClick();  // the quota rows come back
  EXPECT_EQ(g.Rows(), static_cast<int>(rows.size()));
  EXPECT_TRUE(w.Check7.Enabled());
}

TEST_F(ReportWindowOptions, BillOfQuantitiesRecountsItsSheetsByVariant) {
  std::vector<std::string> rows{"h|||||||"};
  // Column 7 carries the sheet number: rows 1 to 30 get 1, rows 31 to 61 get 2, rows 62 and 63 get
  // 3.
  for (int i = 1; i < 64; ++i) rows.push_back("x|||||||" + std::to_string(i / 31 + 1));
  RegisterTable(3, "t", {"a"});
  RegisterTable(21, "工程量清单", rows);
  hyd::frmdywj& w = Open();
  Choose(w, "附01  工程量清单");
  ASSERT_EQ(w.Combo1.Text(), "0   默认工程量清单");
  w.Combo1.UserSelect(5);  // "5   变体工程量清单(一页)": 31 rows a sheet
  EXPECT_EQ(Report().SheetCount, 3);
  EXPECT_EQ(w.Label3.Caption(), "共 3 页");
  w.VSFlexGrid1.SetTextMatrix(63, 7, "4000");  // a chapter row on sheet 4
  // The count becomes 4, taken from the changed cell in the last row. A new build would have put 3
  // back there, so the variant change recounts the existing grid.
  w.Combo1.UserSelect(1);
  EXPECT_EQ(Report().SheetCount, 4);
  EXPECT_EQ(w.Label1.Caption(), "第 1页  共 4页");
  w.VSFlexGrid1.SetTextMatrix(63, 7, "");  // no sheet number: still one sheet
  w.Combo1.UserSelect(0);
  EXPECT_EQ(Report().SheetCount, 1);
}

TEST_F(ReportWindowOptions, PortraitMarginsForTable32) {
  RegisterTable(3, "t", {"a"});
  RegisterTable(32, "t", {"a"});
  hyd::frmdywj& w = Open();
  Choose(w, "附12  工程项目单价构成分析表");
  // The first click sets the portrait margins, the second brings back the earlier set.
  w.Check17.UserClick();
  EXPECT_EQ(w.Text3.Text(), "1100");
  EXPECT_EQ(w.Text4.Text(), "100");
  EXPECT_EQ(w.Text5.Text(), "1000");
  EXPECT_EQ(w.Text6.Text(), "740");
  w.Check17.UserClick();
  EXPECT_EQ(w.Text3.Text(), "900");
  EXPECT_EQ(w.Text4.Text(), "500");
  EXPECT_EQ(w.Text5.Text(), "790");
  EXPECT_EQ(w.Text6.Text(), "850");
}

TEST_F(ReportWindowOptions, BatchPrintsTheCoverInFormatTwoOnA4) {
  RegisterTable(3, "t", {"a"});
  RegisterTable(60, "封面", {"a"});
  std::vector<int16_t> printed;
  // The command stands in for printing and notes the report current at that moment. It holds a
  // reference to `printed`, so it must not run after the test body ends.
  Program().Commands.Register("frmdyyl.Print", [&] { printed.push_back(Report().CurrentReportNo); });
  hyd::frmdywj& w = Open();
  // A3 is picked on purpose, so that A4 at the end can only come from printing the cover.
  w.Option15.UserClick();
  const int cover = w.List2.ListCount() - 1;
  ASSERT_EQ(w.List2.List(cover), "附30  封面");
  w.List2.SetSelected(cover, true);
  w.Command12.UserClick();
  EXPECT_EQ(printed, std::vector<int16_t>{60});
  EXPECT_EQ(w.Check27.Value(), 1);
  EXPECT_TRUE(w.Option14.Value());
  EXPECT_FALSE(w.Option15.Enabled());
  EXPECT_EQ(Builds(60), 2);  // chosen, then rebuilt in format two
}

TEST_F(ReportWindowOptions, FootFormTwoOnlyForTheTenderTables) {
  RegisterTable(3, "t", {"a"});
  RegisterTable(22, "t", {"a"});
  hyd::frmdywj& w = Open();
  // Going through 0 makes the tick a real change whatever the box held, so the foot texts are
  // written again.
  w.Check14.SetValue(0);
  w.Check14.SetValue(1);
  EXPECT_EQ(w.Text9.Text(), "编制：");
  EXPECT_EQ(w.Text10.Text(), "复核：");
  Choose(w, "附02  工程项目总价表");
  w.Check14.SetValue(0);
  w.Check14.SetValue(1);
  // The project is an estimate: no bidder signs it, even on a tender table.
  EXPECT_EQ(w.Text9.Text(), "编制：");
  EXPECT_EQ(w.Text10.Text(), "复核：");
  // Only the project kind differs from the step before; the table stays 附02. The bidder's texts
  // need this kind as well as the tender table.
  Pub().ProjectState.ProjectKind = 3;
  w.Check14.SetValue(0);
  w.Check14.SetValue(1);
  EXPECT_EQ(w.Text9.Text(), "投标人：________________");
  EXPECT_EQ(w.Text10.Text(), "法定代表人(或委托代理人)：________________");
}

}  // namespace

// The bill's insurance and contingency window, opened by 其它费用设置 on its rows, and F5 pricing
// what it set, worked by hand.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "otherfees/OtherFeeFixture.h"

namespace {

namespace col = hyd::worksheet_columns;

// A new bill with one priced chapter-level row, 2 × 500 as unit price × quantity (the insured
// works and the bill total, 1000 yuan), and the two insurance rows below it.
class InsuranceTest : public test::OtherFeeFixture {
 protected:
  void SetUp() override {
    NewProject(3);
    Insert(24, 200, {{col::Level, "1"}, {col::Name, "设备"}, {col::RowKind, "DJ"}, {col::Quantity, "2"}, {col::LibraryTag, "500"}});
    Insert(200, 201, {{col::Name, "按合同条款规定提供建筑工程一切险"}, {col::RowKind, "8001"}});
    Insert(201, 202, {{col::Name, "按合同条款规定提供第三方责任险"}, {col::RowKind, "8002"}});
  }
  // 其它费用设置 on the row with the window answered by script.
  void Open(int id, std::function<void(hyd::frmbxf&)> script) {
    Sheet().Select(RowOf(id), col::Name);
    host.OnModal<hyd::frmbxf>("frmbxf", std::move(script));
    ASSERT_TRUE(Program().Commands.Run("cdqtfysz"));
  }
};

TEST_F(InsuranceTest, DefaultsRatesAndContingency) {
  Open(201, [](hyd::frmbxf& w) {
    // A new bill has no settings yet.
    EXPECT_EQ(w.Text1.Text(), "3");
    EXPECT_EQ(w.Text2.Text(), "1000000");
    EXPECT_EQ(w.Text3.Text(), "5");
    EXPECT_EQ(w.Text4.Text(), "");
    EXPECT_TRUE(w.Option1.Value());
    EXPECT_FALSE(w.Text5.Visible());
    w.Text1.SetText("4");
    // A grouping comma would split the contingency setting: the amount is kept as its number.
    w.Text4.SetText("20,000");
    w.Command1.UserClick();
  });
  EXPECT_EQ(host.ModalForms(), std::vector<std::string>{"frmbxf"});
  EXPECT_EQ(Cell(201, col::Quantity), "4");
  EXPECT_EQ(Cell(202, col::Quantity), "1000000×5");
  EXPECT_EQ(Cell(202, col::BuildInstallCost), "5000");  // 1000000 × 5 / 1000
  EXPECT_EQ(Cell(15, col::RowKind), "1,20000");
  EXPECT_EQ(Cell(15, col::AdjustmentNote), "已设置");
  EXPECT_EQ(Pub().ProjectRecords.ProjectProperties.InsuranceSettingsSet, 1);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
  // All-risk 4 ‰ of the 1000 yuan of priced rows = 4; liability 5000; contingency 20000.
  RunF5();
  EXPECT_EQ(Cell(201, col::BuildInstallCost), "4.00");
  EXPECT_EQ(Cell(202, col::BuildInstallCost), "5000.00");
  EXPECT_EQ(Cell(15, col::BuildInstallCost), "20000.00");

  // Reopened on the contingency row, the settings come back; a rate of line (10) replaces the amount.
  Open(15, [](hyd::frmbxf& w) {
    EXPECT_EQ(w.Text1.Text(), "4");
    EXPECT_EQ(w.Text2.Text(), "1000000");
    EXPECT_EQ(w.Text3.Text(), "5");
    EXPECT_EQ(w.Text4.Text(), "20000");
    w.Option2.UserClick();
    EXPECT_FALSE(w.Text4.Visible());
    w.Text5.SetText("10");
    w.UserKey(ui::kKeyReturn);
  });
  EXPECT_EQ(Cell(15, col::RowKind), "2,10");
  RunF5();
  // Line (10), five rows above the contingency row: the bill total 1000 less no provisional sums;
  // 10 % of it is 100.
  EXPECT_EQ(Sheet().TextMatrix(RowOf(15) - 5, col::RowId), "10");
  EXPECT_EQ(Cell(10, col::BuildInstallCost), "1000.00");
  EXPECT_EQ(Cell(15, col::BuildInstallCost), "100.00");
}

TEST_F(InsuranceTest, SmallPremiumEscapeAndClear) {
  Open(202, [](hyd::frmbxf& w) {
    w.Text2.SetText("100");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Cell(202, col::BuildInstallCost), ".5");  // 100 × 5 / 1000, without its 0
  // Esc writes nothing.
  Open(202, [](hyd::frmbxf& w) {
    w.Text3.SetText("9");
    w.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(Cell(202, col::Quantity), "100×5");
  // 清除 empties the settings; the next opening shows the defaults again.
  Open(201, [](hyd::frmbxf& w) { w.Command2.UserClick(); });
  for (const auto& [id, c] : std::vector<std::pair<int, int>>{
           {201, col::Quantity}, {202, col::Quantity}, {202, col::BuildInstallCost}, {15, col::RowKind},
           {15, col::AdjustmentNote}})
    EXPECT_EQ(Cell(id, c), "") << id << "/" << c;
  EXPECT_EQ(Pub().ProjectRecords.ProjectProperties.InsuranceSettingsSet, 0);
  Open(201, [](hyd::frmbxf& w) {
    EXPECT_EQ(w.Text2.Text(), "1000000");
    w.UserKey(ui::kKeyEscape);
  });
}

TEST_F(InsuranceTest, HandTypedLiabilityCellWithoutTimes) {
  Open(201, [](hyd::frmbxf& w) { w.Command1.UserClick(); });
  Sheet().SetTextMatrix(RowOf(202), col::Quantity, "5000");
  Open(201, [](hyd::frmbxf& w) {
    // The defaults of the first opening are gone: the settings exist, but the cell names no rate.
    EXPECT_EQ(w.Text2.Text(), "");
    EXPECT_EQ(w.Text3.Text(), "");
    w.UserKey(ui::kKeyEscape);
  });
}

}  // namespace

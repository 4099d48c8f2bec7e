// The data-information window in the started program: opened by 计算信息 with the calculation
// report, a list built from the worksheet, the selected-items command greyed out after 计算信息,
// and a click on a listed row taking the worksheet to that row.
#include <gtest/gtest.h>

#include "calc/DataInformationLists.h"
#include "calc/frmcdjsxx.h"
#include "mainwindow/ProgramFixture.h"
#include "shared/WorksheetColumns.h"

namespace {

namespace col = hyd::worksheet_columns;

class DataInformationWindowTest : public test::ProgramFixture {};

TEST_F(DataInformationWindowTest, ReportListsAndClick) {
  Start();
  grid::Grid& sheet = Main().VSFlexGrid1;
  sheet.SetRows(4);
  for (int r = 1; r < 4; ++r) {
    sheet.SetTextMatrix(r, col::RowId, std::to_string(200 + r));
    sheet.SetTextMatrix(r, col::Name, "行" + std::to_string(r));
    sheet.SetTextMatrix(r, col::Quantity, std::to_string(r * 10));
  }
  Pub().ProjectCostTotals.CalculationReport = " 一、有问题的行：";
  ASSERT_TRUE(Program().Commands.Run("frmcdjsxx"));
  hyd::frmcdjsxx* window = nullptr;
  for (ui::Form* form : Program().App.Forms())
    if (auto* f = dynamic_cast<hyd::frmcdjsxx*>(form)) window = f;
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Text1.Text(), " 一、有问题的行：");
  EXPECT_FALSE(window->menufxbl.Enabled());

  window->menusyxsl.UserClick();
  EXPECT_EQ(window->SSTab1.Tab(), 1);
  EXPECT_EQ(window->VSFlexGrid1.TextMatrix(3, hyd::calc::stats_col::Amount), "30");
  EXPECT_TRUE(window->menufxbl.Enabled());
  window->VSFlexGrid1.UserClick(2, 1);
  EXPECT_EQ(sheet.Row(), 2);
  EXPECT_EQ(sheet.Col(), col::Name);

  window->menujsxx.UserClick();
  EXPECT_EQ(window->SSTab1.Tab(), 0);
  EXPECT_FALSE(window->menufxbl.Enabled());
}

}  // namespace

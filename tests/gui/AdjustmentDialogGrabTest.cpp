// The quota adjustment dialog on the desktop host, opened on a budget quota row (as the worksheet's
// double-click does) of the sample libraries with a labour coefficient and one auxiliary quota,
// after 综合调整: grabbed on its tabs 工料机调整 and 调整结果, its estimate sheet after 综合计算, and
// 工料机调整 again with an added line and the pick list shown, to tests/gui-grabs/quota-adjustment-*.png
// to be looked at.
#include <QTimer>

#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
#include "adjustment/frmdetz.h"
#include "shared/WorksheetColumns.h"

namespace {

namespace col = hyd::worksheet_columns;

class AdjustmentDialogGrabTest : public test::ProgramGrabFixture {};

TEST_F(AdjustmentDialogGrabTest, CombinedQuotaOnItsTabs) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(RunToMainWindow(program));
  grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  sheet.SetRows(sheet.Rows() + 1);
  const int row = sheet.Rows() - 1;
  for (const auto& [c, text] : {std::pair<int, const char*>{col::Name, "蛙式打夯机夯实"}, {col::QuotaNumber, "10042"},
                                {col::LibraryTag, "预算"}, {col::RowId, "200"}, {col::QuotaQuantity, "100"},
                                {col::Unit, "m3"}, {col::FeeClass, "1"}})
    sheet.SetTextMatrix(row, c, text);
  sheet.Select(row, col::Name);

  bool grabbed = false;
  QTimer::singleShot(0, [&] {
    auto* w = test::WaitUntilShown<hyd::frmdetz>(program, host);
    if (!w) {
      ADD_FAILURE() << "the adjustment dialog did not show";
      return;
    }
    w->Text2.SetText("10001");
    w->Text3.SetText("2");
    w->Text9.SetText("1.1");
    w->Command12.UserClick();
    for (const auto& [tab, name] : {std::pair<int, const char*>{1, "quota-adjustment-resources"},
                                    {5, "quota-adjustment-result"}, {6, "quota-adjustment-fees"}}) {
      w->SSTab1.UserSelectTab(tab);
      test::Pump(100);
      test::SaveGrab(*host.WindowOf(*w), name);
    }
    // The estimate sheet of 综合计算: the resources and the build-up, a line for every step.
    w->SSTab1.UserSelectTab(7);
    w->Command7.UserClick();
    test::Pump(100);
    test::SaveGrab(*host.WindowOf(*w), "quota-adjustment-estimate");
    // A line added with its resource list, and the pick list over the quantity grid.
    w->SSTab1.UserSelectTab(1);
    w->Command5.UserClick();
    w->Command21.UserClick();
    w->ResourceMenu_Click(4);
    test::Pump(100);
    test::SaveGrab(*host.WindowOf(*w), "quota-adjustment-picklist");
    grabbed = true;
    w->Command2.UserClick();
  });
  program.Commands.Run("frmdetz");
  EXPECT_TRUE(grabbed);
}

}  // namespace

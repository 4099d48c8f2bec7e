// The quota library browser on the desktop host, opened by 添加定额 on an item row of the sample
// libraries: chapter 2, section 石3 with a quota's consumptions shown and two quotas chosen,
// grabbed to tests/gui-grabs/quota-browser.png to be looked at; then 确定 adds them. The
// quota-number picker on a budget quota row, grabbed to tests/gui-grabs/quota-picker.png.
#include <QTimer>

#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
#include "insertion/frmdehm.h"
#include "insertion/frmgcxm.h"
#include "shared/WorksheetColumns.h"

namespace {

namespace col = hyd::worksheet_columns;

class QuotaBrowserGrabTest : public test::ProgramGrabFixture {
 protected:
  // Starts the program until its main window is up, then appends one worksheet row with these
  // cells and makes it current; returns that row.
  int StartWithRow(hyd::HydBudget& program, std::initializer_list<std::pair<int, const char*>> cells) {
    EXPECT_TRUE(RunToMainWindow(program));
    grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
    sheet.SetRows(sheet.Rows() + 1);
    const int row = sheet.Rows() - 1;
    for (const auto& [c, text] : cells) sheet.SetTextMatrix(row, c, text);
    sheet.Select(row, col::Name);
    return row;
  }
};

int Entry(const ui::ListBox& list, const std::string& begins) {
  for (int i = 0; i < list.ListCount(); ++i)
    if (list.List(i).rfind(begins, 0) == 0) return i;
  return -1;
}

TEST_F(QuotaBrowserGrabTest, ChapterSectionConsumptionsAndChosenQuotas) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  // An item row below the standard rows of the new project.
  const int row = StartWithRow(program, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "锚杆支护"},
                                         {col::RowId, "200"}});
  grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  const int rowsBefore = sheet.Rows();

  bool grabbed = false;
  QTimer::singleShot(0, [&] {
    auto* w = test::WaitUntilShown<hyd::frmgcxm>(program, host);
    if (!w) {
      ADD_FAILURE() << "the browser did not show";
      return;
    }
    w->Combo2.UserSelect(1);
    w->List1.UserClickItem(Entry(w->List1, "石3"));
    for (const char* number : {"21717,", "21801,"}) {
      w->List2.UserClickItem(Entry(w->List2, number));
      w->List2.UserDblClick();
    }
    w->List2.UserClickItem(Entry(w->List2, "21718,"));
    test::Pump(100);
    test::SaveGrab(*host.WindowOf(*w), "quota-browser");
    grabbed = true;
    w->Command1.UserClick();
  });
  program.Commands.Run("cdtjxm");
  EXPECT_TRUE(grabbed);
  // A free table keeps an empty row below quotas added at its bottom.
  const hyd::ProjectState& project = program.ModPubVar.ProjectState;
  const bool freeTable = project.ProjectKind == 3 && project.ProjectSubKind == 88;
  EXPECT_EQ(sheet.Rows(), rowsBefore + 2 + (freeTable ? 1 : 0)) << project.ProjectKind << "/" << project.ProjectSubKind;
  EXPECT_EQ(sheet.TextMatrix(row + 1, col::QuotaNumber), "21717");
  EXPECT_EQ(sheet.TextMatrix(row + 2, col::QuotaNumber), "21801");
}

TEST_F(QuotaBrowserGrabTest, PickerOnABudgetQuotaRow) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  StartWithRow(program, {{col::Name, "  人工挖沟槽土方 Ⅲ类土 上口宽≤4m 深≤2m"},
                         {col::QuotaNumber, "10004"},
                         {col::LibraryTag, "预算"},
                         {col::RowId, "200"}});

  bool grabbed = false;
  QTimer::singleShot(0, [&] {
    auto* w = test::WaitUntilShown<hyd::frmdehm>(program, host);
    if (!w) {
      ADD_FAILURE() << "the picker did not show";
      return;
    }
    test::Pump(100);
    test::SaveGrab(*host.WindowOf(*w), "quota-picker");
    grabbed = true;
    EXPECT_EQ(w->List2.Text(), "10005,人工挖柱坑土方 Ⅲ类土 深≤2m,100,m3");
    w->Command2.UserClick();
  });
  program.Commands.Run("frmdehm");
  EXPECT_TRUE(grabbed);
}

}  // namespace

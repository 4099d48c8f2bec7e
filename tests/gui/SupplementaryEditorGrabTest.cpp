// The supplementary library editor on the desktop host, on the shipped library: its material,
// machine (with a supplementary machine's shift costs), quota (a quota shown with its composition
// and note), enterprise and code-query tabs, grabbed to tests/gui-grabs/supplementary-*.png to be
// looked at.
#include <QTimer>

#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
#include "platform/text/TextFile.h"
#include "pricing/supplementary/frmbcde.h"
#include "support/NewProject.h"

namespace {

class SupplementaryEditorGrabTest : public test::ProgramGrabFixture {};

TEST_F(SupplementaryEditorGrabTest, FiveTabs) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(RunToMainWindow(program));
  test::NewProjectRows(program.ModPubVar, program.frmzhuct->VSFlexGrid1, ProgramFolder().Path(), 1);
  text::WriteLines(ProgramFolder().File("sjwjb\\qydesj\\qydeglj.dpp"),
                   {"401,土工格室,m2,12.5,-1", "2302,履带吊 25t,台班,980,-1┊420,2,2,91,30"});

  bool grabbed = false;
  QTimer::singleShot(0, [&] {
    auto* w = test::WaitUntilShown<hyd::frmbcde>(program, host);
    if (!w) {
      ADD_FAILURE() << "the editor did not show";
      return;
    }
    gui::FormWindow* window = host.WindowOf(*w);
    auto grab = [&](const char* name) {
      test::Pump(100);
      test::SaveGrab(*window, name);
    };
    w->VSFlexGrid2.UserClick(2, 0);
    grab("supplementary-materials");
    w->SSTab1.UserSelectTab(1);
    w->VSFlexGrid4.UserClick(1, 0);
    grab("supplementary-machines");
    w->SSTab1.UserSelectTab(2);
    w->Command9.UserClick();
    w->VSFlexGrid6.UserClick(2, 0);
    grab("supplementary-quotas");
    w->SSTab1.UserSelectTab(3);
    w->Combo5.UserSelect(0);
    w->Command8.UserClick();
    grab("supplementary-enterprise");
    w->SSTab1.UserSelectTab(4);
    w->Command12.UserClick();
    grab("supplementary-codes");
    grabbed = true;
    w->Unload();
  });
  program.Commands.Run("frmbcde");
  EXPECT_TRUE(grabbed);
}

}  // namespace

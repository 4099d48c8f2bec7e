// The project-properties, fee-rate, fee-class and password windows on the desktop host, opened
// through the main window's commands on a new estimate and grabbed to
// tests/gui-grabs/properties-*.png, fee-rates.png, fee-class-list.png, fee-category-notes.png,
// fee-switches.png and password.png to be looked at.
#include <QTimer>

#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
#include "project/ProjectCommands.h"
#include "properties/frmfljs.h"
#include "properties/frmfxqf.h"
#include "properties/frmgclbhf.h"
#include "properties/frmgxflsz.h"
#include "properties/frmgczy.h"
#include "properties/frmszkl.h"

namespace {

class PropertiesGrabTest : public test::ProgramGrabFixture {
 protected:
  // Runs the command; from the event loop, once its window shows, `look` grabs it and closes it.
  template <class Window>
  void Look(hyd::HydBudget& program, const char* command, std::function<void(Window&, gui::FormWindow&)> look) {
    bool looked = false;
    QTimer::singleShot(0, [&] {
      Window* w = test::WaitUntilShown<Window>(program, host);
      if (!w) {
        ADD_FAILURE() << command << " did not show";
        return;
      }
      test::Pump(100);
      look(*w, *host.WindowOf(*w));
      looked = true;
      w->Unload();
    });
    program.Commands.Run(command);
    // A modeless window is looked at after the command returns.
    EXPECT_TRUE(test::PumpUntil([&] { return looked; })) << command;
  }
};

TEST_F(PropertiesGrabTest, TheWindowsAsTheUserSeesThem) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(RunToMainWindow(program));
  program.ModPubVar.ProjectState.NewProjectType = 1;
  hyd::Xjzjxm(program.frmzhuct.Get());

  Look<hyd::frmgczy>(program, "frmgczy", [](hyd::frmgczy& w, gui::FormWindow& window) {
    w.VSFlexGrid1.SetTextMatrix(0, 1, "某水库除险加固工程");
    w.VSFlexGrid1.SetTextMatrix(7, 1, "张三");
    test::Pump(50);
    test::SaveGrab(window, "properties-1");
    w.SSTab1.UserSelectTab(1);
    test::Pump(100);
    test::SaveGrab(window, "properties-2");
  });
  Look<hyd::frmfljs>(program, "frmfljs", [](hyd::frmfljs& w, gui::FormWindow& window) {
    w.Combo2.UserSelect(0);
    test::Pump(100);
    test::SaveGrab(window, "fee-rates");
  });
  Look<hyd::frmszkl>(program, "frmszkl", [](hyd::frmszkl& w, gui::FormWindow& window) {
    w.Text2.SetText("secret");
    test::Pump(50);
    test::SaveGrab(window, "password");
  });
  Look<hyd::frmfxqf>(program, "frmfxqf", [this, &program](hyd::frmfxqf& w, gui::FormWindow& window) {
    w.List1.SetListIndex(2);
    test::Pump(50);
    test::SaveGrab(window, "fee-class-list");
    w.List1.SetListIndex(w.List1.ListCount() - 1);
    hyd::frmgclbhf* notes = test::WaitUntilShown<hyd::frmgclbhf>(program, host);
    ASSERT_NE(notes, nullptr);
    test::Pump(100);
    test::SaveGrab(*host.WindowOf(*notes), "fee-category-notes");
    notes->Unload();
  });
  Look<hyd::frmgxflsz>(program, "frmgxflsz", [](hyd::frmgxflsz& w, gui::FormWindow& window) {
    w.Option2.SetValue(true);
    w.Check1(4).SetValue(ui::kUnchecked);
    test::Pump(50);
    test::SaveGrab(window, "fee-switches");
  });
}

}  // namespace

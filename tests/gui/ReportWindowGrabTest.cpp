// The report window of hydbudget on the desktop host over the calculated sample estimate and
// sample bill, each report of the catalogue chosen in turn and the window grabbed to
// tests/gui-grabs/report-window-<kind>-<n>.png, to be looked at.
#include <gtest/gtest.h>

#include "platform/text/PathText.h"
#include "ProgramGrabFixture.h"
#include "project/ProjectCommands.h"
#include "reports/window/ReportWindows.h"

namespace {

class ReportWindowGrabTest : public test::ProgramGrabFixture {};

TEST_F(ReportWindowGrabTest, EachReportChosen) {
  for (const auto& [sample, kind] : {std::pair{"示例概算.qpj", "estimate"}, std::pair{"示例清单.qpj", "bill"}}) {
    SCOPED_TRACE(kind);
    hyd::HydBudget program(host, ProgramFolder().Path());
    ASSERT_TRUE(RunToMainWindow(program));
    hyd::frmzhuct& main = *program.frmzhuct;
    main.wjlbm(1).SetCaption(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / text::PathOf(sample)));
    hyd::wjlbm_Click(main, 1);
    ASSERT_TRUE(program.Commands.Run("Gcxmjs"));
    ASSERT_EQ(program.ModPubVar.ProjectState.ProjectCalculated, 1);
    hyd::frmdywj& w = program.Module<hyd::ReportWindows>().frmdywj.Get();
    w.Show();
    ASSERT_TRUE(test::PumpUntil([&] { return host.WindowOf(w) && host.WindowOf(w)->isVisible(); }));
    for (int i = 0; i < w.Combo11.ListCount(); ++i) {
      if (!w.Combo11.ItemEnabled(i)) continue;
      w.Combo11.SetText(w.Combo11.List(i));
      w.Combo11_Click();
      test::Pump(50);
      test::SaveGrab(*host.WindowOf(w), std::string("report-window-") + kind + "-" + std::to_string(i));
    }
    w.Unload();
    main.Unload();
  }
}

}  // namespace

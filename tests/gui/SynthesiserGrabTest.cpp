// The concrete quota synthesiser on the desktop host, opened on the shipped 基础混凝土 quota with
// a replacement mix and a mixing quota chosen: its choices tab and its data tab after the
// combination adjustment, grabbed to tests/gui-grabs/synthesiser-*.png to be looked at.
#include <QTimer>

#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
#include "quotapanels/SynthesiserChoices.h"
#include "quotapanels/SynthesiserCommands.h"
#include "quotapanels/frmdezntz.h"

namespace {

class SynthesiserGrabTest : public test::ProgramGrabFixture {};

TEST_F(SynthesiserGrabTest, ChoicesAndSynthesisedData) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(RunToMainWindow(program));
  hyd::SynthesiserChoices& choices = program.Module<hyd::SynthesiserChoices>();
  choices.QuotaAdjustChoices[1] = "40001,基础混凝土,100,m3";
  choices.QuotaAdjustChoices[3] = "40001,1,269,502,505,508,1101";

  bool grabbed = false;
  // The window is modal: look at it from the event loop while it is shown.
  QTimer::singleShot(0, [&] {
    auto* w = test::WaitUntilShown<hyd::frmdezntz>(program, host);
    if (!w) {
      ADD_FAILURE() << "the synthesiser did not show";
      return;
    }
    w->Combo2.SetText("733,  C25混凝土 碎石二级配");
    w->Combo3(0).SetText(w->Combo3(0).List(1));
    w->Text5.SetText("100");
    test::Pump(100);
    gui::FormWindow* window = host.WindowOf(*w);
    test::SaveGrab(*window, "synthesiser-choices");
    w->SSTab1.UserSelectTab(2);
    test::Pump(100);
    test::SaveGrab(*window, "synthesiser-data");
    grabbed = true;
    w->Command3.UserClick();
  });
  hyd::OpenSynthesiser(program, nullptr);
  EXPECT_TRUE(grabbed);
}

}  // namespace

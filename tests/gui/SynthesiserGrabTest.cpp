// The concrete quota synthesiser on the desktop host, opened on the shipped 基础混凝土 quota with
// a replacement mix and a mixing quota chosen: its choices tab and its data tab after the
// combination adjustment, grabbed to tests/gui-grabs/synthesiser-*.png to be looked at.
#include <QTimer>

#include <gtest/gtest.h>

#include "GuiTest.h"
#include "gui/FormWindow.h"
#include "gui/QtHost.h"
#include "mainwindow/HydBudget.h"
#include "quotapanels/SynthesiserChoices.h"
#include "quotapanels/SynthesiserCommands.h"
#include "quotapanels/frmdezntz.h"
#include "support/ProgramFolderFixture.h"

namespace {

class SynthesiserGrabTest : public test::ProgramFolderFixture {
 protected:
  SynthesiserGrabTest() { test::GuiApp(); host.SetQuitWhenLastWindowGoes(false); }
  gui::QtHost host;
};

hyd::frmdezntz* OpenSynthesiser(hyd::HydBudget& program) {
  for (ui::Form* form : program.App.Forms())
    if (auto* w = dynamic_cast<hyd::frmdezntz*>(form); w && !w->HasUnloaded()) return w;
  return nullptr;
}

TEST_F(SynthesiserGrabTest, ChoicesAndSynthesisedData) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  program.Services.RegisterFileType = [](std::string_view) {};
  program.Run();
  ASSERT_TRUE(test::PumpUntil([&] { return program.frmzhuct.IsLoaded() && !program.frmqdct.IsLoaded(); }));
  hyd::SynthesiserChoices& choices = program.Module<hyd::SynthesiserChoices>();
  choices.QuotaAdjustChoices[1] = "40001,基础混凝土,100,m3";
  choices.QuotaAdjustChoices[3] = "40001,1,269,502,505,508,1101";

  bool grabbed = false;
  // The window is modal: look at it from the event loop while it is shown.
  QTimer::singleShot(0, [&] {
    hyd::frmdezntz* w = nullptr;
    if (!test::PumpUntil([&] {
          w = OpenSynthesiser(program);
          return w && host.WindowOf(*w) && host.WindowOf(*w)->isVisible();
        })) {
      ADD_FAILURE() << "the synthesiser did not show";
      if (w) w->Unload();
      return;
    }
    w->Combo2.SetText("733,  C25混凝土 碎石二级配");
    w->Combo3(0).SetText(w->Combo3(0).List(1));
    w->Text5.SetText("100");
    test::Pump(100);
    gui::FormWindow* window = host.WindowOf(*w);
    const QImage choicesShot = window->grab().toImage();
    EXPECT_FALSE(test::LooksBlank(choicesShot));
    choicesShot.save(QString::fromStdString(test::GrabPath("synthesiser-choices").string()), "PNG");
    w->SSTab1.UserSelectTab(2);
    test::Pump(100);
    const QImage dataShot = window->grab().toImage();
    EXPECT_FALSE(test::LooksBlank(dataShot));
    dataShot.save(QString::fromStdString(test::GrabPath("synthesiser-data").string()), "PNG");
    grabbed = true;
    w->Command3.UserClick();
  });
  hyd::OpenSynthesiser(program, nullptr);
  EXPECT_TRUE(grabbed);
}

}  // namespace

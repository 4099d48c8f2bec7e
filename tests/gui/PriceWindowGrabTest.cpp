// The budget unit-price window on the desktop host, for a new project that uses labour, cement,
// diesel, a machine and a mix: its labour-and-material, machine and mix tabs grabbed to
// tests/gui-grabs/price-window-*.png to be looked at.
#include <QTimer>

#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
#include "pricing/frmysdj.h"
#include "support/NewProject.h"

namespace {

class PriceWindowGrabTest : public test::ProgramGrabFixture {};

TEST_F(PriceWindowGrabTest, ThreeTabs) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(RunToMainWindow(program));
  hyd::ModPubVar& pub = program.ModPubVar;
  test::NewProjectRows(pub, program.frmzhuct->VSFlexGrid1, ProgramFolder().Path(), 1);
  for (long c : {1L, 11L, 91L, 1001L, 552L}) pub.ResourceTables.ResourceInUse[c] = static_cast<int16_t>(c);
  pub.ResourceTables.ResourceBudgetPrice[91] = 7.8;
  pub.ProjectState.ProjectCalculated = 1;

  bool grabbed = false;
  QTimer::singleShot(0, [&] {
    auto* w = test::WaitUntilShown<hyd::frmysdj>(program, host);
    if (!w) {
      ADD_FAILURE() << "the price window did not show";
      return;
    }
    gui::FormWindow* window = host.WindowOf(*w);
    const struct {
      int tab;
      const char* name;
    } tabs[] = {{0, "price-window-materials"}, {1, "price-window-machines"}, {2, "price-window-mixes"}};
    for (const auto& t : tabs) {
      w->SSTab1.UserSelectTab(t.tab);
      test::Pump(100);
      test::SaveGrab(*window, t.name);
    }
    grabbed = true;
    w->Unload();
  });
  program.Commands.Run("ysdjh");
  EXPECT_TRUE(grabbed);
}

}  // namespace

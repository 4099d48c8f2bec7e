// The budget unit-price window on the desktop host, for a new project that uses labour, cement,
// diesel, a machine and a mix: its labour-and-material, machine and mix tabs grabbed to
// tests/gui-grabs/price-window-*.png to be looked at.
#include <QTimer>

#include <gtest/gtest.h>

#include "GuiTest.h"
#include "gui/FormWindow.h"
#include "gui/QtHost.h"
#include "mainwindow/HydBudget.h"
#include "pricing/frmysdj.h"
#include "support/NewProject.h"
#include "support/ProgramFolderFixture.h"

namespace {

class PriceWindowGrabTest : public test::ProgramFolderFixture {
 protected:
  PriceWindowGrabTest() { test::GuiApp(); host.SetQuitWhenLastWindowGoes(false); }
  gui::QtHost host;
};

hyd::frmysdj* OpenPriceWindow(hyd::HydBudget& program) {
  for (ui::Form* form : program.App.Forms())
    if (auto* w = dynamic_cast<hyd::frmysdj*>(form); w && !w->HasUnloaded()) return w;
  return nullptr;
}

TEST_F(PriceWindowGrabTest, ThreeTabs) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  program.Services.RegisterFileType = [](std::string_view) {};
  program.Run();
  ASSERT_TRUE(test::PumpUntil([&] { return program.frmzhuct.IsLoaded() && !program.frmqdct.IsLoaded(); }));
  hyd::ModPubVar& pub = program.ModPubVar;
  test::NewProjectRows(pub, program.frmzhuct->VSFlexGrid1, ProgramFolder().Path(), 1);
  for (long c : {1L, 11L, 91L, 1001L, 552L}) pub.ResourceTables.ResourceInUse[c] = static_cast<int16_t>(c);
  pub.ResourceTables.ResourceBudgetPrice[91] = 7.8;
  pub.ProjectState.ProjectCalculated = 1;

  bool grabbed = false;
  QTimer::singleShot(0, [&] {
    hyd::frmysdj* w = nullptr;
    if (!test::PumpUntil([&] {
          w = OpenPriceWindow(program);
          return w && host.WindowOf(*w) && host.WindowOf(*w)->isVisible();
        })) {
      ADD_FAILURE() << "the price window did not show";
      if (w) w->Unload();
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
      const QImage shot = window->grab().toImage();
      EXPECT_FALSE(test::LooksBlank(shot)) << t.name;
      shot.save(QString::fromStdString(test::GrabPath(t.name).string()), "PNG");
    }
    grabbed = true;
    w->Unload();
  });
  program.Commands.Run("ysdjh");
  EXPECT_TRUE(grabbed);
}

}  // namespace

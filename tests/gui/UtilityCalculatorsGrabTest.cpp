// The unit-price calculators on the desktop host, each opened from the budget unit-price window
// of a new project that uses dump trucks, a generator and a mix: 风水电计算 with a generator
// chosen, 养路费及车船使用税 with a shipped standard shown, 砼机械组成 on a mix and 反查项目 as a
// table, grabbed to tests/gui-grabs/calculator-*.png to be looked at.
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "ProgramGrabFixture.h"
#include "pricing/calculators/frmfcxm.h"
#include "pricing/calculators/frmfsd.h"
#include "pricing/calculators/frmphbzc.h"
#include "pricing/calculators/frmylccsy.h"
#include "pricing/frmysdj.h"
#include "shared/WorksheetColumns.h"
#include "support/NewProject.h"

namespace {

class UtilityCalculatorsGrabTest : public test::ProgramGrabFixture {};

// Once `open` has shown a T, `work` sets it up; the window is grabbed under `name` and unloaded.
template <typename T>
void GrabWhenShown(gui::QtHost& host, hyd::HydBudget& program, const char* name, std::function<void(T&)> work) {
  QTimer::singleShot(0, [&host, &program, name, work] {
    T* w = test::WaitUntilShown<T>(program, host);
    if (!w) {
      ADD_FAILURE() << name << " did not show";
      return;
    }
    work(*w);
    test::Pump(100);
    test::SaveGrab(*host.WindowOf(*w), name);
    w->Unload();
  });
}

TEST_F(UtilityCalculatorsGrabTest, FourWindows) {
  namespace ws = hyd::worksheet_columns;
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(RunToMainWindow(program));
  hyd::ModPubVar& pub = program.ModPubVar;
  grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  test::NewProjectRows(pub, sheet, ProgramFolder().Path(), 1);
  for (long c : {2L, 11L, 91L, 500L, 1040L, 1111L, 1728L, 552L})
    pub.ResourceTables.ResourceInUse[c] = static_cast<int16_t>(c);
  pub.ResourceTables.ResourceBudgetPrice[2] = 85;
  pub.ResourceTables.ResourceBudgetPrice[91] = 7.1;
  pub.ProjectState.ProjectCalculated = 1;
  const int r = sheet.Rows();
  sheet.SetRows(r + 2);
  sheet.SetRowTexts(r, {"", "1", "1", "混凝土工程"});
  sheet.SetTextMatrix(r + 1, ws::Name, "C20混凝土 闸墩");
  sheet.SetTextMatrix(r + 1, ws::QuotaNumber, "40001");
  sheet.SetTextMatrix(r + 1, ws::Quantity, "120");
  sheet.SetTextMatrix(r + 1, ws::QuotaQuantity, "100");
  sheet.SetTextMatrix(r + 1, ws::QuotaComposition, "40001,1,12.4,11,32.5,502,12");

  bool done = false;
  QTimer::singleShot(0, [&] {
    auto* prices = test::WaitUntilShown<hyd::frmysdj>(program, host);
    if (!prices) {
      ADD_FAILURE() << "the price window did not show";
      return;
    }
    GrabWhenShown<hyd::frmfsd>(host, program, "calculator-utilities", [](hyd::frmfsd& w) {
      w.VSFlexGrid1.SetTextMatrix(7, 5, "1728, 200kW 柴油发电机");
      w.Subbg1bj();
      w.Subdjjs();
    });
    prices->Command16.UserClick();
    GrabWhenShown<hyd::frmylccsy>(host, program, "calculator-road-fees", [](hyd::frmylccsy& w) {
      w.SSTab1.UserSelectTab(1);
      w.Combo1.UserSelect(0);
    });
    prices->Command14.UserClick();
    prices->SSTab1.UserSelectTab(2);
    GrabWhenShown<hyd::frmphbzc>(host, program, "calculator-composition", [](hyd::frmphbzc&) {});
    prices->menuphbzc_Click();
    prices->SSTab1.UserSelectTab(0);
    pub.ProjectState.ReverseLookupCode = 11;
    GrabWhenShown<hyd::frmfcxm>(host, program, "calculator-reverse-lookup", [](hyd::frmfcxm& w) { w.SwitchView(); });
    program.Commands.Run("frmfcxm");
    done = true;
    prices->Unload();
  });
  program.Commands.Run("ysdjh");
  EXPECT_TRUE(done);
}

}  // namespace

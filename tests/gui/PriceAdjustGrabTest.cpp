// The total price adjustment window on the desktop host, opened by 工具 > 总价调整 on a small priced
// bill, grabbed on each of its tabs to tests/gui-grabs/price-adjust-*.png to be looked at.
#include <QTimer>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
#include "priceadjust/frmzjtz.h"
#include "shared/WorksheetColumns.h"
#include "support/NewProject.h"

namespace {

namespace col = hyd::worksheet_columns;

class PriceAdjustGrabTest : public test::ProgramGrabFixture {};

// No picture is compared: the test passes once the window has shown and the code has run through
// all three grabs.
TEST_F(PriceAdjustGrabTest, EachTab) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(RunToMainWindow(program));
  grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  test::NewProjectRows(program.ModPubVar, sheet, ProgramFolder().Path(), 3);
  hyd::ResourceTables& res = program.ModPubVar.ResourceTables;
  res.ResourceBudgetPrice[1] = res.ResourceBudgetPrice[2] = 85;
  res.ResourceBudgetPrice[500] = 0.86;
  hyd::FeeRateSet& fees = program.ModPubVar.ProjectRecords.FeeRateSet;
  // The quota row below carries this same text in its FeeClass column, two spaces included, so
  // change both together.
  fees.FeeClassNames[1] = "1  土方工程";
  fees.FeeClassLines[1] = "0.5,0.5,0.5,0.5,0,0,0,2,3,5,0,8";
  fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(1)] = 2;
  fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(1)] = 8;
  sheet.AddItem("", 2);
  for (const auto& [c, t] : std::initializer_list<std::pair<int, const char*>>{
           {col::RowId, "200"}, {col::Level, "2"}, {col::Name, "土方开挖"}, {col::Unit, "m3"}, {col::Quantity, "200"},
           {col::QuotaQuantity, "3322,1.1,0,0"}})
    sheet.SetTextMatrix(2, c, t);
  // Goes in directly beneath the item at row 2. The item row has a Level and no QuotaNumber, this
  // one a QuotaNumber and no Level.
  sheet.AddItem("", 3);
  for (const auto& [c, t] : std::initializer_list<std::pair<int, const char*>>{
           {col::RowId, "201"}, {col::QuotaNumber, "10042"}, {col::Name, "挖掘机挖土"}, {col::Quantity, "200"},
           {col::FeeClass, "1  土方工程"}, {col::LibraryTag, "预算"}, {col::QuotaQuantity, "100"}, {col::Unit, "m3"}})
    sheet.SetTextMatrix(3, c, t);

  bool grabbed = false;
  // Queued before the command runs, so it fires as soon as events are processed, even if the
  // command holds control in a modal loop until Esc.
  QTimer::singleShot(0, [&] {
    auto* w = test::WaitUntilShown<hyd::frmzjtz>(program, host);
    if (!w) {
      ADD_FAILURE() << "the window did not show";
      return;
    }
    auto grab = [&](const char* name) {
      // Lets pending layout and painting finish, or the picture could show the state before the
      // last click.
      test::Pump(100);
      test::SaveGrab(*host.WindowOf(*w), name);
    };
    w->Text1.SetText("1.1");
    w->Text2.SetText("0.9");
    w->Command1.UserClick();
    grab("price-adjust-factors");
    w->SSTab1.UserSelectTab(1);
    // This is the adjustment window's own grid, not the main sheet; the cell is selected before
    // the click so that it is current when the button's code runs.
    w->VSFlexGrid1.Select(2, hyd::item_col::Name);
    w->ztfxdj.UserClick();
    grab("price-adjust-items");
    w->SSTab1.UserSelectTab(2);
    grab("price-adjust-analysis");
    // Set before Esc, and w is not touched after the key, which may take the window away.
    grabbed = true;
    w->UserKey(ui::kKeyEscape);
  });
  program.Commands.Run("menuzjtz");
  // Covers a command that returns before the timer has fired; if the window did not show, the flag
  // stays false and this check fails as well.
  EXPECT_TRUE(test::PumpUntil([&] { return grabbed; }));
}

}  // namespace

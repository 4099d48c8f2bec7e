// The material price calculator on the desktop host, opened from the price window of a new
// project that uses cement, steel and crushed stone: its four tabs with a worked row on each,
// grabbed to tests/gui-grabs/material-calculator-*.png to be looked at.
#include <QTimer>

#include <gtest/gtest.h>

#include "ProgramGrabFixture.h"
#include "pricing/calculators/frmcldjjs.h"
#include "pricing/frmysdj.h"
#include "support/NewProject.h"

namespace {

// Drives two windows, one opened from the other, by queued callbacks: the outer one waits for the
// price window and clicks its button, and the inner one, queued before that click, waits for the
// calculator, fills it and grabs each tab. Both capture the test's locals by reference, so they
// must finish before the test body returns. The flag set near the end of the inner callback tells
// that the whole chain ran.
class MaterialCalculatorGrabTest : public test::ProgramGrabFixture {};

// Cells not listed keep their text, so a row can be filled with gaps between its columns.
void Fill(grid::Grid& g, int r, const std::vector<std::pair<int, const char*>>& cells) {
  for (const auto& [c, text] : cells) g.SetTextMatrix(r, c, text);
}

TEST_F(MaterialCalculatorGrabTest, FourTabs) {
  hyd::HydBudget program(host, ProgramFolder().Path());
  ASSERT_TRUE(RunToMainWindow(program));
  hyd::ModPubVar& pub = program.ModPubVar;
  test::NewProjectRows(pub, program.frmzhuct->VSFlexGrid1, ProgramFolder().Path(), 1);
  // Each of these slots is given its own index as value: slot 14 becomes 14.
  for (long c : {1L, 10L, 14L, 20L, 32L}) pub.ResourceTables.ResourceInUse[c] = static_cast<int16_t>(c);
  pub.ResourceTables.ResourceBudgetPrice[1] = 85;
  // Every resource of the quarrying quota 80001 has a price, so choosing it keeps the window open.
  for (const auto& [code, price] : {std::pair{20L, 7.2}, {23L, 6.5}, {84L, 1.6}, {999L, 1.0}})
    pub.ResourceTables.ResourceBudgetPrice[code] = price;
  pub.ProjectState.ProjectCalculated = 1;

  bool grabbed = false;
  // Queued before the command runs, because the expectation right after the command has no wait of
  // its own: the callback has to do its work while the command is still going.
  QTimer::singleShot(0, [&] {
    hyd::frmysdj* prices = test::WaitUntilShown<hyd::frmysdj>(program, host);
    if (!prices) {
      ADD_FAILURE() << "the price window did not show";
      return;
    }
    QTimer::singleShot(0, [&] {
      auto* w = test::WaitUntilShown<hyd::frmcldjjs>(program, host);
      if (!w) {
        ADD_FAILURE() << "the calculator did not show";
        return;
      }
      // The routes tab before any material is clicked: its label asks for one.
      w->SSTab1.UserSelectTab(2);
      test::Pump(100);
      test::SaveGrab(*host.WindowOf(*w), "material-calculator-routes-no-material");
      w->SSTab1.UserSelectTab(0);
      // The comma ends the code, so 10 cannot pick an entry that starts with 100.
      for (long code : {10L, 14L, 32L})
        for (int i = 0; i < w->Combo1.ListCount(); ++i)
          if (w->Combo1.List(i).starts_with(std::to_string(code) + ",")) w->Combo1.UserSelect(i);
      Fill(w->VSFlexGrid1, 3, {{4, "110"}, {5, "钢厂"}, {6, "汽车"}, {8, "0.58"}, {9, "10"}, {10, "3"}, {11, "1"}, {12, "0.5"}});
      w->Bg1yd();
      w->VSFlexGrid1.UserClick(3, 1);
      Fill(w->VSFlexGrid3, 1, {{1, "钢厂-火车站"}, {2, "汽车"}, {3, "0.5"}, {4, "10"}, {5, "2"}, {6, "1"}, {7, "1"}, {9, "0.5"}});
      w->VSFlexGrid3.AddItem("");
      Fill(w->VSFlexGrid3, 2, {{1, "火车站-工地"}, {2, "汽车"}, {3, "0.6"}, {4, "10"}, {5, "4"}, {6, "1"}, {8, "10"}, {9, "0.5"}});
      Fill(w->VSFlexGrid4, 1, {{1, "甲钢厂"}, {2, "100"}, {3, "0.5"}});
      w->VSFlexGrid4.AddItem("");
      Fill(w->VSFlexGrid4, 2, {{1, "乙钢厂"}, {2, "120"}, {3, "0.5"}});
      gui::FormWindow& window = *host.WindowOf(*w);
      const struct {
        int tab;
        const char* name;
      } tabs[] = {{0, "material-calculator-build-up"},
                  {1, "material-calculator-self-produced"},
                  {2, "material-calculator-routes"},
                  {3, "material-calculator-sources"}};
      for (const auto& t : tabs) {
        w->SSTab1.UserSelectTab(t.tab);
        // This tab is filled when the loop reaches it; the cells typed for the others were set
        // before the loop.
        if (t.tab == 1) {
          for (int i = 0; i < w->Combo1.ListCount(); ++i)
            if (w->Combo1.List(i).starts_with("32,")) w->Combo1.UserSelect(i);
          // Nodes are counted from 1 here, while the combo list above is counted from 0.
          for (int i = 1; i <= w->TreeView1.Nodes().Count(); ++i)
            if (w->TreeView1.Nodes()(i).Text().starts_with("砂1")) w->TreeView1.UserClickNode(w->TreeView1.Nodes()(i));
          w->Text1.SetText("10");
          w->VSFlexGrid2.UserClick(2, 3);
          w->List1.UserClickItem(0);
          w->List1.UserDblClick();
        }
        test::Pump(100);
        test::SaveGrab(window, t.name);
      }
      // The early returns above leave this false, so a window that never showed also fails the
      // final expectation.
      grabbed = true;
      w->Unload();
    });
    prices->Command9.UserClick();
    prices->Unload();
  });
  program.Commands.Run("ysdjh");
  EXPECT_TRUE(grabbed);
}

}  // namespace

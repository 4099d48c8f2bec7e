// The composition editors of the machine and mix grids hand the row to the composition window and
// take back what it leaves: a stand-in registered under the window's command name records what it
// is handed, and the window itself edits a mix row end to end.
#include <gtest/gtest.h>

#include "PriceWindowFixture.h"
#include "pricing/calculators/frmphbzc.h"
#include "quotapanels/QuotaPanelState.h"

namespace {

using namespace hyd::pricing;

class CompositionExchangeTest : public test::PriceWindowFixture {
 protected:
  // The stand-in: records what it was handed and writes `result` as the new composition.
  void CompositionWindowWrites(std::string result) {
    Program().Commands.Register("frmphbzc", [this, result] {
      const long code = Program().Module<hyd::QuotaPanelState>().CompositionCode;
      handed = code;
      hyd::ResourceTables& t = Tables();
      if (code >= 1000) {
        shown = t.MachineComposition[hyd::ResourceTables::MachineIndex(code)];
        t.MachineComposition[hyd::ResourceTables::MachineIndex(code)] = result;
      } else {
        shown = t.MixComposition[hyd::ResourceTables::MixIndex(code)];
        t.MixComposition[hyd::ResourceTables::MixIndex(code)] = result;
      }
    });
  }
  long handed = 0;
  std::string shown;
};

// Machine 1001 (jxtb.dpp "1001,520,2,2.7,91,72"), machine crews at 85, diesel at 7.1: handed over
// as "1001,520,2,2.7,91,72"; the window gives 500 and 3 labour days and no diesel back: the row
// is recomputed by the row rule, 500 + 3 × 85 = 755, the diesel cells empty.
TEST_F(CompositionExchangeTest, MachineCompositionEditedAndRecomputed) {
  NewProjectUsing({1001});
  Tables().ResourceBudgetPrice[2] = 85;
  Tables().ResourceBudgetPrice[91] = 7.1;
  CompositionWindowWrites("1001,500,2,3");
  WithPriceWindow([this](hyd::frmysdj& w) {
    grid::Grid& g = w.VSFlexGrid2;
    w.SSTab1.UserSelectTab(1);
    g.UserDoubleClick(2, g2::FixedCost);
    EXPECT_EQ(handed, 1001);
    EXPECT_EQ(shown, "1001,520,2,2.7,91,72");
    EXPECT_EQ(g.TextMatrix(2, g2::FixedCost), "500");
    EXPECT_EQ(g.TextMatrix(2, 9), "3");
    EXPECT_EQ(g.TextMatrix(2, 10), "255");
    EXPECT_EQ(g.TextMatrix(2, 13), "");
    EXPECT_EQ(g.TextMatrix(2, g2::Budget), "755");
    EXPECT_EQ(Tables().ResourceBudgetPrice[1001], 755);
    w.Unload();
  });
}

// Mix 552 (hntpb.dpp "552,C20混凝土 卵石二级配,10,.287,31,.49,33,.84,502,.15,-1"): handed over from
// its row; the window leaves one material: the row shows it, with no price until the mixes are
// priced again, and the material counts as in use.
TEST_F(CompositionExchangeTest, MixCompositionEditedAndShown) {
  NewProjectUsing({552});
  CompositionWindowWrites("552,C20改,12,.3,-1");
  WithPriceWindow([this](hyd::frmysdj& w) {
    grid::Grid& g = w.VSFlexGrid4;
    w.SSTab1.UserSelectTab(2);
    g.UserDoubleClick(1, g4::Name);
    EXPECT_EQ(handed, 552);
    EXPECT_EQ(shown, "552,C20混凝土 卵石二级配,10,.287,31,.49,33,.84,502,.15,-1");
    EXPECT_EQ(g.TextMatrix(1, g4::Name), "C20改");
    EXPECT_EQ(g.TextMatrix(1, g4::FirstPair), "12");
    EXPECT_EQ(g.TextMatrix(1, g4::FirstPair + 1), "0.3");
    EXPECT_EQ(g.TextMatrix(1, g4::FirstPair + 2), "");
    EXPECT_EQ(g.TextMatrix(1, g4::Price), "");
    EXPECT_EQ(Tables().ResourceInUse[12], 12);
    w.Unload();
  });
}

// The composition window itself, opened by a double-click on the mix row: the quantity of water
// typed there comes back into the row, the other materials as they were.
TEST_F(CompositionExchangeTest, CompositionWindowEditsTheMixRow) {
  NewProjectUsing({552});
  WithPriceWindow([this](hyd::frmysdj& w) {
    host.OnModal<hyd::frmphbzc>("frmphbzc", [](hyd::frmphbzc& c) {
      EXPECT_EQ(c.VSFlexGrid1.TextMatrix(4, 1), "502");
      Type(c.VSFlexGrid1, 4, 4, "0.17");
      c.Command1.UserClick();
    });
    grid::Grid& g = w.VSFlexGrid4;
    EXPECT_TRUE(w.menuphbzc.Enabled());
    w.SSTab1.UserSelectTab(2);
    g.UserDoubleClick(1, g4::Name);
    EXPECT_EQ(g.TextMatrix(1, g4::CodeCol(3)), "502");
    EXPECT_EQ(g.TextMatrix(1, g4::CodeCol(3) + 1), "0.17");
    EXPECT_EQ(g.TextMatrix(1, g4::CodeCol(0) + 1), "0.287");
    w.Unload();
  });
  EXPECT_EQ(Tables().MixComposition[hyd::ResourceTables::MixIndex(552)],
            "552,C20混凝土 卵石二级配,10,.287,31,.49,33,.84,502,.17,-1");
}

}  // namespace

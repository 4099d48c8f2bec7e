// 砼机械组成 opened by code: a mix and a machine shown from the library, edited and kept for the
// project; 恢复 from the library, and a library that has gone missing.
#include <gtest/gtest.h>

#include "PriceWindowFixture.h"
#include "pricing/calculators/frmphbzc.h"
#include "quotapanels/QuotaPanelState.h"

namespace {

class CompositionWindowTest : public test::PriceWindowFixture {
 protected:
  void Open(long code, std::function<void(hyd::frmphbzc&)> work) {
    Program().Module<hyd::QuotaPanelState>().CompositionCode = static_cast<int16_t>(code);
    host.OnModal<hyd::frmphbzc>("frmphbzc", [work](hyd::frmphbzc& w) { work(w); });
    ASSERT_TRUE(Program().Commands.Run("frmphbzc"));
  }
  std::string& Mix(long code) { return Tables().MixComposition[hyd::ResourceTables::MixIndex(code)]; }
  std::string& Machine(long code) { return Tables().MachineComposition[hyd::ResourceTables::MachineIndex(code)]; }
  // Chooses the list entry that begins with the code, as the user does.
  static void Choose(ui::ComboBox& combo, long code) {
    const std::vector<std::string>& items = combo.Items();
    const std::string lead = std::to_string(code) + ",";
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i].starts_with(lead)) return combo.UserSelect(static_cast<int>(i));
    ADD_FAILURE() << "no entry " << code;
  }
};

// hntpb.dpp: 552,C20混凝土 卵石二级配,10,.287,31,.49,33,.84,502,.15,-1
TEST_F(CompositionWindowTest, MixEditedSortedAndKeptWithItsNewName) {
  Pub().ProjectState.ProjectCalculated = 1;
  Tables().ResourceBudgetPrice[10] = 330;
  Open(552, [this](hyd::frmphbzc& w) {
    grid::Grid& g = w.VSFlexGrid1;
    EXPECT_EQ(w.Text1.Text(), "552");
    EXPECT_EQ(w.SSTab1.Tab(), 0);
    EXPECT_FALSE(w.SSTab1.TabEnabled(1));
    const char* shown[][3] = {{"10", "水泥 32.5", "0.287"}, {"31", "中砂", "0.49"}, {"33", "卵石", "0.84"},
                              {"502", "水", "0.15"}};
    for (int r = 1; r <= 4; ++r) {
      EXPECT_EQ(g.TextMatrix(r, 1), shown[r - 1][0]);
      EXPECT_EQ(g.TextMatrix(r, 2), shown[r - 1][1]);
      EXPECT_EQ(g.TextMatrix(r, 4), shown[r - 1][2]);
    }
    EXPECT_EQ(g.TextMatrix(1, 5), "330");  // the budget price of cement 32.5
    EXPECT_EQ(g.Rows(), 10);
    EXPECT_EQ(g.TextMatrix(9, 0), "9");
    // The code column offers cement, water, sand, stone and the admixtures in groups; 301, 95,
    // 340, 503 and 504 stand there named or not (the sample names none of them).
    g.UserClick(5, 1);
    EXPECT_EQ(g.ComboList().substr(0, g.ComboList().find("|=")), "|11, 水泥 42.5, t|12, 水泥 52.5, t|13, 钢板, t|301, , ");
    EXPECT_TRUE(g.ComboList().ends_with("|=================|95, , |340, , |=================|503, , |504, , "));
    // A second cement on the empty row 5, a new quantity of the first, the sand taken out.
    Type(g, 5, 1, "12");
    EXPECT_EQ(g.TextMatrix(5, 2), "水泥 52.5");
    Type(g, 5, 4, "0.01");
    Type(g, 1, 4, "0.3");
    Type(g, 2, 1, "x");
    EXPECT_EQ(g.TextMatrix(2, 1), "33");  // the emptied row went, the rest moved up
    EXPECT_EQ(g.Rows(), 10);
    w.Text2.SetText("C20，特制,混凝土");
    w.Command1.UserClick();
  });
  // Materials in ascending code order, quantities in the short form, -1 at the end; the commas
  // of the name taken out.
  EXPECT_EQ(Mix(552), "552,C20特制混凝土,10,.3,12,.01,33,.84,502,.15,-1");
  EXPECT_EQ(Tables().ResourceName[552], "C20特制混凝土");
  EXPECT_EQ(Pub().ProjectState.ProjectCalculated, 0);
  EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);
}

// jxtb.dpp: 1001,520,2,2.7,91,72. Machine oil (54) has no row of the window's own.
TEST_F(CompositionWindowTest, MachineKeepsAnInputItHasNoRowFor) {
  Machine(1001) = "1001,520,2,2.7,91,72,54,1.5";
  Open(1001, [this](hyd::frmphbzc& w) {
    grid::Grid& g = w.VSFlexGrid2;
    EXPECT_EQ(w.SSTab1.Tab(), 1);
    EXPECT_FALSE(w.SSTab1.TabEnabled(0));
    EXPECT_EQ(g.TextMatrix(1, 3), "520");
    EXPECT_EQ(g.TextMatrix(2, 3), "2.7");
    EXPECT_EQ(g.TextMatrix(4, 3), "72");  // diesel, the third of the eight inputs
    EXPECT_EQ(g.TextMatrix(4, 0), "91");
    Type(g, 4, 3, "70");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Machine(1001), "1001,520,2,2.7,91,70,54,1.5");
}

TEST_F(CompositionWindowTest, RestoreTakesTheLibraryLineAndKeepsTheOwnOneWhenTheLibraryIsGone) {
  Mix(552) = "552,C20,11,.3,-1";
  Open(552, [](hyd::frmphbzc& w) {
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 1), "11");
    w.Command2.UserClick();
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 1), "10");
    w.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(Mix(552), "552,C20混凝土 卵石二级配,10,.287,31,.49,33,.84,502,.15,-1");

  Mix(552) = "552,C20,11,.3,-1";
  std::filesystem::remove(ProgramFolder().File("sjwjb\\dhsjz\\hntpb.dpp"));
  Open(552, [](hyd::frmphbzc& w) {
    w.Command2.UserClick();
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 1), "11");
    w.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(Mix(552), "552,C20,11,.3,-1");
}

// 调整配合比 and 调整机械组成 take another mix's materials or another machine's quantities into
// the composition being edited; 确定 keeps them under the edited code, and the chosen library
// line stays in its own entry. The machine list skips a pair with a negative code instead of
// stopping there as the load does.
// hntpb.dpp: 553,C25混凝土 卵石二级配,11,.305,31,.47,33,.85,502,.15,-1
// jxtb.dpp: 1002,980,2,2.7,91,118
TEST_F(CompositionWindowTest, AnotherMixOrMachineTakenIntoTheEditedOne) {
  Open(552, [](hyd::frmphbzc& w) {
    w.Text2.SetText("C20自拌");
    Choose(w.Combo1, 553);
    const grid::Grid& g = w.VSFlexGrid1;
    EXPECT_EQ(g.TextMatrix(1, 1), "11");
    EXPECT_EQ(g.TextMatrix(1, 4), "0.305");
    EXPECT_EQ(g.TextMatrix(3, 4), "0.85");
    EXPECT_EQ(w.Text1.Text(), "552");
    EXPECT_EQ(w.Text2.Text(), "C20自拌");  // a name already there stays
    w.Command1.UserClick();
  });
  EXPECT_EQ(Mix(552), "552,C20自拌,11,.305,31,.47,33,.85,502,.15,-1");
  EXPECT_EQ(Mix(553), "553,C25混凝土 卵石二级配,11,.305,31,.47,33,.85,502,.15,-1");

  Machine(1002) = "1002,980,2,2.7,-1,5,91,118";
  Open(1001, [](hyd::frmphbzc& w) {
    Choose(w.Combo2, 1002);
    const grid::Grid& g = w.VSFlexGrid2;
    EXPECT_EQ(g.TextMatrix(1, 3), "980");
    EXPECT_EQ(g.TextMatrix(2, 3), "2.7");
    EXPECT_EQ(g.TextMatrix(4, 3), "118");  // diesel, after the skipped pair
    EXPECT_EQ(w.Text3.Text(), "1001");
    w.Command1.UserClick();
  });
  EXPECT_EQ(Machine(1001), "1001,980,2,2.7,91,118");
}

}  // namespace

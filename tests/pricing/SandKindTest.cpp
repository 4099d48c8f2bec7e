// 混凝土配比调整 on a mix row of the price window: sand kinds converted with the cement, stone and
// water that go with them, written back by 确定; a library mix too large for the row refused.
#include <gtest/gtest.h>

#include "PriceWindowFixture.h"
#include "pricing/calculators/frmhnttz.h"

namespace {

using namespace hyd::pricing;
constexpr int kCode = 1, kQuantity = 4;

class SandKindTest : public test::PriceWindowFixture {
 protected:
  void SetUp() override {
    PriceWindowFixture::SetUp();
    // The sample catalogue names no sand kinds of this family: the test gives them names.
    const std::pair<long, const char*> named[] = {{305, "碎石 5-20"}, {325, "粗砂"}, {326, "中砂 细度2.5"},
                                                  {327, "细砂"}, {331, "粗砂 一级"}};
    for (const auto& [code, name] : named) {
      Tables().ResourceName[code] = name;
      Tables().ResourceUnit[code] = "m3";
      Tables().ResourceCodes[code] = static_cast<int16_t>(code);
    }
    NewProjectUsing({552});
    Tables().MixComposition[hyd::ResourceTables::MixIndex(552)] = "552,C20,11,1,325,.5,305,.8,502,.15,-1";
  }
  // The mix adjustment opened from the price window's 砂种类调整 on mix 552.
  void Adjust(std::function<void(hyd::frmhnttz&)> work, std::function<void(grid::Grid&)> after) {
    WithPriceWindow([this, work, after](hyd::frmysdj& w) {
      w.SSTab1.UserSelectTab(2);
      grid::Grid& mixes = w.VSFlexGrid4;
      mixes.Select(RowOfCode(mixes, g4::Code, 552), g4::Code);
      host.OnModal<hyd::frmhnttz>("frmhnttz", [work](hyd::frmhnttz& a) { work(a); });
      w.menupbtz_Click();
      after(mixes);
      w.Unload();
    });
  }
  static std::vector<std::string> Column(const grid::Grid& g, int c) {
    std::vector<std::string> texts;
    for (int r = 1; r < g.Rows(); ++r) texts.push_back(g.TextMatrix(r, c));
    return texts;
  }
  static int IndexOf(const hyd::frmhnttz& a, const char* start) {
    for (int i = 0; i < a.Combo1.ListCount(); ++i)
      if (a.Combo1.List(i).rfind(start, 0) == 0) return i;
    ADD_FAILURE() << start;
    return 0;
  }
};

// Coarse 325 to medium 326: cement 1 × 1.07 = 1.07, sand 0.5 × 0.98 = 0.49, stone 0.8 × 0.98 =
// 0.784, water 0.15 × 1.07 = 0.1605 → 0.161. Back to 325: 1.07 / 1.07 = 1, 0.49 / 0.98 = 0.5,
// 0.784 / 0.98 = 0.8, 0.161 / 1.07 = 0.15047 → 0.15.
TEST_F(SandKindTest, CoarseToMediumAndBack) {
  Adjust(
      [](hyd::frmhnttz& a) {
        EXPECT_EQ(a.Text1.Text(), "552  C20混凝土 卵石二级配");
        const grid::Grid& g = a.VSFlexGrid1;
        EXPECT_EQ(Column(g, kCode), (std::vector<std::string>{"11", "325", "305", "502"}));
        a.Combo1.UserSelect(IndexOf(a, "326"));
        EXPECT_EQ(Column(g, kCode), (std::vector<std::string>{"11", "326", "305", "502"}));
        EXPECT_EQ(Column(g, kQuantity), (std::vector<std::string>{"1.07", "0.49", "0.784", "0.161"}));
        EXPECT_EQ(g.TextMatrix(2, 2), "中砂 细度2.5");
        // Medium to fine is no step of its own: nothing changes.
        a.Combo1.UserSelect(IndexOf(a, "327"));
        EXPECT_EQ(g.TextMatrix(2, kCode), "326");
        a.Combo1.UserSelect(IndexOf(a, "325"));
        EXPECT_EQ(Column(g, kQuantity), (std::vector<std::string>{"1", "0.5", "0.8", "0.15"}));
        a.Command2.UserClick();
      },
      [](grid::Grid& mixes) {
        const int r = RowOfCode(mixes, g4::Code, 552);
        const char* pairs[] = {"11", "1", "325", "0.5", "305", "0.8", "502", "0.15", ""};
        for (int k = 0; k < 9; ++k) EXPECT_EQ(mixes.TextMatrix(r, g4::FirstPair + k), pairs[k]) << k;
        EXPECT_EQ(mixes.TextMatrix(r, g4::Price), "");
      });
  EXPECT_EQ(Pub().ProjectState.ProjectCalculated, 0);
}

// Between coarse grades only the sand's code and name change.
TEST_F(SandKindTest, BetweenCoarseGradesQuantitiesStay) {
  Adjust(
      [](hyd::frmhnttz& a) {
        a.Combo1.UserSelect(IndexOf(a, "331"));
        EXPECT_EQ(Column(a.VSFlexGrid1, kCode), (std::vector<std::string>{"11", "331", "305", "502"}));
        EXPECT_EQ(Column(a.VSFlexGrid1, kQuantity), (std::vector<std::string>{"1", "0.5", "0.8", "0.15"}));
        a.UserKey(ui::kKeyEscape);
      },
      [](grid::Grid& mixes) { EXPECT_EQ(mixes.TextMatrix(RowOfCode(mixes, g4::Code, 552), g4::FirstPair + 2), "325"); });
}

// The row holds nine materials; a library line of ten once emptied the row and then failed half
// way: now it is refused before anything is written.
TEST_F(SandKindTest, MoreMaterialsThanTheRowHoldsAreRefused) {
  std::vector<std::string> lines = ReadFile("sjwjb\\dhsjz\\hntpb.dpp");
  for (std::string& line : lines)
    if (line.rfind("552,", 0) == 0) line = "552,C20,10,.1,11,.1,12,.1,31,.1,33,.1,40,.1,41,.1,42,.1,54,.1,502,.1,-1";
  WriteFile("sjwjb\\dhsjz\\hntpb.dpp", lines);
  host.AnswerMsgBox(ui::kAnswerOk);
  Adjust(
      [](hyd::frmhnttz& a) {
        a.Command1.UserClick();
        EXPECT_EQ(a.VSFlexGrid1.Rows(), 11);
        a.Command2.UserClick();
        EXPECT_TRUE(a.IsLoaded());
        a.UserKey(ui::kKeyEscape);
      },
      [](grid::Grid& mixes) { EXPECT_EQ(mixes.TextMatrix(RowOfCode(mixes, g4::Code, 552), g4::FirstPair), "11"); });
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0].title, "信息提示");
}

}  // namespace

// Mixes in the window: a mix converted between sand kinds from its pop-up menu, re-priced and its
// composition stored, and the refusals.
#include <gtest/gtest.h>

#include "PriceWindowFixture.h"
#include "pricing/MixPricing.h"

namespace {

using namespace hyd::pricing;

class MixConversionTest : public test::PriceWindowFixture {
 protected:
  // Mix 600 of cement 11 (0.3 t, budget 400 over its limit 350), sand (0.5 m3), stone 305
  // (0.8 m3 at 50) and water 502 (0.15 m3 at 0.65). Coarse sand 325 at 60, medium 326 at 70.
  void UseMix(const std::string& sand) {
    NewProjectUsing({600});
    hyd::ResourceTables& t = Tables();
    t.MixComposition[hyd::ResourceTables::MixIndex(600)] = "600,试验混凝土,11,.3," + sand + ",.5,305,.8,502,.15,-1";
    t.ResourceName[600] = "试验混凝土";
    const struct {
      long code;
      double budget, limit;
    } prices[] = {{11, 400, 350}, {325, 60, 0}, {326, 70, 0}, {327, 75, 0}, {305, 50, 0}, {502, 0.65, 0}};
    for (const auto& p : prices) {
      t.ResourceBudgetPrice[p.code] = p.budget;
      t.ResourceLimitPrice[p.code] = p.limit;
    }
  }

  static std::vector<std::string> Pairs(const grid::Grid& g) {
    std::vector<std::string> out;
    for (int c = g4::FirstPair; c <= g4::FirstPair + 7; ++c) out.push_back(g.TextMatrix(1, c));
    return out;
  }

  // The mix row's pop-up menu item, chosen after a right click on the row.
  void Choose(hyd::frmysdj& w, const std::string& item) {
    host.ChoosePopupItem(item);
    w.VSFlexGrid4.UserClick(1, g4::Name, grid::kRightButton);
  }
};

// Coarse to medium sand and back.
//   To medium: cement 0.3 × 1.07 = 0.321, sand 0.5 × 0.98 = 0.49 as 326, stone 0.8 × 0.98 =
//   0.784, water 0.15 × 1.07 = 0.1605 → 0.161 (three places, half up).
//   Price: cement at its limit 0.321 × 350 = 112.35 (difference 0.321 × 50 = 16.05), sand
//   0.49 × 70 = 34.3, stone 0.784 × 50 = 39.2, water 0.161 × 0.65 = 0.10465: 185.95465 → 185.95.
//   Back to coarse: 0.321 / 1.07 = 0.3, 0.49 / 0.98 = 0.5 as 325, 0.784 / 0.98 = 0.8,
//   0.161 / 1.07 = 0.15047 → 0.15; price 105 + 30 + 40 + 0.0975 = 175.0975 → 175.1, difference 15.
TEST_F(MixConversionTest, CoarseToMediumAndBack) {
  UseMix("325");
  WithPriceWindow([this](hyd::frmysdj& w) {
    grid::Grid& g = w.VSFlexGrid4;
    w.SSTab1.UserSelectTab(2);
    ASSERT_EQ(g.TextMatrix(1, g4::Code), "600");
    EXPECT_EQ(g.TextMatrix(1, g4::Price), "175.1");

    Choose(w, "menucgz");
    EXPECT_EQ(Pairs(g), (std::vector<std::string>{"11", "0.321", "326", "0.49", "305", "0.784", "502", "0.161"}));
    EXPECT_EQ(g.TextMatrix(1, g4::Price), "185.95");
    EXPECT_EQ(g.TextMatrix(1, g4::Difference), "16.05");
    EXPECT_EQ(Tables().MixComposition[hyd::ResourceTables::MixIndex(600)],
              "600,试验混凝土,11,.321,326,.49,305,.784,502,.161,-1");
    EXPECT_NEAR(Tables().ResourceBudgetPrice[600], 185.95465, 1e-9);
    EXPECT_EQ(Pub().ProjectState.ProjectCalculated, 0);
    EXPECT_EQ(Pub().ProjectState.ProjectModified, 1);

    Choose(w, "menuhycs");
    EXPECT_EQ(Pairs(g), (std::vector<std::string>{"11", "0.3", "325", "0.5", "305", "0.8", "502", "0.15"}));
    EXPECT_EQ(g.TextMatrix(1, g4::Price), "175.1");
    EXPECT_EQ(g.TextMatrix(1, g4::Difference), "15");
    w.Unload();
  });
  EXPECT_TRUE(host.Prompts().empty());
}

// The first sand code decides; medium or fine sand is refused by the two fineness conversions and
// undone by a grade conversion (Ⅱ: code 331, cement and water ÷ 1.07, sand and stone ÷ 0.98:
// 0.3 / 1.07 = 0.28037 → 0.28, 0.5 / 0.98 = 0.5102 → 0.51, 0.8 / 0.98 = 0.8163 → 0.816,
// 0.15 / 1.07 = 0.14019 → 0.14).
TEST_F(MixConversionTest, RefusalsAndGrades) {
  const struct {
    const char* sand;
    const char* item;
    const char* refusal;  // or null
    std::vector<std::string> pairs;
  } cases[] = {
      {"326", "menucgx", "本配合比采用中砂,换为粗砂再转换.", {"11", "0.3", "326", "0.5", "305", "0.8", "502", "0.15"}},
      {"327", "menucgz", "本配合比采用细砂,换为粗砂再转换.", {"11", "0.3", "327", "0.5", "305", "0.8", "502", "0.15"}},
      {"326", "menucsx(1)", nullptr, {"11", "0.28", "331", "0.51", "305", "0.816", "502", "0.14"}},
      {"325", "menucsx(2)", nullptr, {"11", "0.3", "332", "0.5", "305", "0.8", "502", "0.15"}},
      {"333", "menuhycs", nullptr, {"11", "0.3", "325", "0.5", "305", "0.8", "502", "0.15"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sand) + " " + c.item);
    UseMix(c.sand);
    if (c.refusal) host.AnswerMsgBox(c.refusal, ui::kAnswerOk);
    WithPriceWindow([&](hyd::frmysdj& w) {
      w.SSTab1.UserSelectTab(2);
      const grid::Grid& g = w.VSFlexGrid4;
      Choose(w, c.item);
      EXPECT_EQ(Pairs(g), c.pairs);
      w.Unload();
    });
  }
}

}  // namespace

// The calculators' numeric cells under the one rule: each entry of the table is refused with its
// own reason and the cell's name, and the cell keeps what it held; the material calculator's
// 确定 and the composition window's 确定 store nothing while an entry is refused.
#include <gtest/gtest.h>

#include "MaterialCalculatorFixture.h"
#include "pricing/calculators/frmfsd.h"
#include "pricing/calculators/frmphbzc.h"
#include "pricing/calculators/frmylccsy.h"
#include "quotapanels/QuotaPanelState.h"
#include "support/NumberEntryCases.h"

namespace {

using namespace hyd::matcalc;
using test::NumberEntryCases;
using test::Reason;
using test::Refusal;

class CalculatorEntryTest : public test::MaterialCalculatorFixture {
 protected:
  void SetUp() override {
    MaterialCalculatorFixture::SetUp();
    NewProjectUsing({1, 2, 10, 14, 91, 500, 1001, 1040, 1111});
  }
  // Every refused entry of the table typed into the cell.
  void RefusesEveryEntry(grid::Grid& g, int r, int c, const std::string& field, bool takesSign = false) {
    const std::string held = g.TextMatrix(r, c);
    for (const auto& e : NumberEntryCases()) {
      const Reason reason = takesSign ? e.any : e.notNegative;
      if (reason == Reason::kTaken) continue;
      host.AnswerMsgBox(Refusal(reason, field), ui::kAnswerOk);
      Type(g, r, c, e.typed);
      EXPECT_EQ(g.TextMatrix(r, c), held) << field << " " << e.typed;
    }
  }
};

TEST_F(CalculatorEntryTest, MaterialPriceBuildUp) {
  hyd::ResourceTables& t = Tables();
  t.MaterialPriceBuildUp[10] = "1┊水泥 32.5┊10┊t┊300┊┊┊1┊┊┊3.5┊┊┊┊300┊┊┊┊┊┊300┊";
  const std::string stored = t.MaterialPriceBuildUp[10];
  WithCalculator([this](Calculator& c) {
    RefusesEveryEntry(c.VSFlexGrid1, 2, bu::Price, "第1行的原价");
    RefusesEveryEntry(c.VSFlexGrid1, 2, bu::LossRate, "第1行的场外运输损耗费率");
    // A grouping comma is taken: 1,200 is the price 1200.
    Type(c.VSFlexGrid1, 2, bu::Price, "1,200");
    EXPECT_EQ(c.VSFlexGrid1.TextMatrix(2, bu::Price), "1200");
    c.Text1.SetText("1e300");
    host.AnswerMsgBox(Refusal(Reason::kTooLarge, "现场经费费率"), ui::kAnswerOk);
    c.Command2.UserClick();
    EXPECT_TRUE(c.IsLoaded());
    c.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(t.MaterialPriceBuildUp[10], stored);
}

TEST_F(CalculatorEntryTest, UtilityPrices) {
  host.OnModal<hyd::frmfsd>("frmfsd", [this](hyd::frmfsd& w) {
    RefusesEveryEntry(w.VSFlexGrid1, 2, hyd::utility_tables::kValue, "“基本电价”的数值");
    w.UserKey(ui::kKeyEscape);
  });
  ASSERT_TRUE(Program().Commands.Run("frmfsd"));
}

TEST_F(CalculatorEntryTest, RoadFees) {
  WithPriceWindow([this](hyd::frmysdj& w) {
    host.OnModal<hyd::frmylccsy>("frmylccsy", [this](hyd::frmylccsy& r) {
      ASSERT_EQ(r.VSFlexGrid1.TextMatrix(1, 1), "自卸汽车 5t");
      RefusesEveryEntry(r.VSFlexGrid1, 1, 7, "“自卸汽车 5t”的年工作月");
      r.UserKey(ui::kKeyEscape);
    });
    w.Command14.UserClick();
    w.Unload();
  });
}

// hntpb.dpp: 552,C20混凝土 卵石二级配,10,.287,31,.49,33,.84,502,.15,-1; the quantity of its first row
// refused at 确定 leaves the project's composition as it was.
TEST_F(CalculatorEntryTest, MixComposition) {
  // The first opening takes the library's composition into the project.
  Program().Module<hyd::QuotaPanelState>().CompositionCode = 552;
  host.OnModal<hyd::frmphbzc>("frmphbzc", [](hyd::frmphbzc& w) { w.UserKey(ui::kKeyEscape); });
  ASSERT_TRUE(Program().Commands.Run("frmphbzc"));
  const std::string before = Tables().MixComposition[hyd::ResourceTables::MixIndex(552)];
  ASSERT_EQ(before, "552,C20混凝土 卵石二级配,10,.287,31,.49,33,.84,502,.15,-1");
  for (const auto& e : NumberEntryCases()) {
    if (e.notNegative == Reason::kTaken) continue;
    Program().Module<hyd::QuotaPanelState>().CompositionCode = 552;
    host.OnModal<hyd::frmphbzc>("frmphbzc", [&](hyd::frmphbzc& w) {
      w.VSFlexGrid1.SetTextMatrix(1, 4, e.typed);
      host.AnswerMsgBox(Refusal(e.notNegative, "第1行的数量"), ui::kAnswerOk);
      w.Command1.UserClick();
      EXPECT_TRUE(w.IsLoaded());
      w.UserKey(ui::kKeyEscape);
    });
    ASSERT_TRUE(Program().Commands.Run("frmphbzc"));
    EXPECT_EQ(Tables().MixComposition[hyd::ResourceTables::MixIndex(552)], before) << e.typed;
  }
}

// The price window's machine inputs: refused at 确定, the tables keep their factor.
TEST_F(CalculatorEntryTest, MachineInputsOfThePriceWindow) {
  const double factor = Tables().FixedCostFactor;
  WithPriceWindow([this](hyd::frmysdj& w) {
    for (const auto& e : NumberEntryCases()) {
      if (e.notNegative == Reason::kTaken) continue;
      w.Text1.SetText(e.typed);
      host.AnswerMsgBox(Refusal(e.notNegative, "不变费用调整系数"), ui::kAnswerOk);
      w.Command3.UserClick();
      EXPECT_TRUE(w.IsLoaded());
    }
    w.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(Tables().FixedCostFactor, factor);
}

}  // namespace


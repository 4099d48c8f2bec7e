// 养路费及车船使用税 over the sample machines: the totals per shift worked from rates and tonnages,
// a shipped standard adopted and carried into the shift prices, 删除, the standard files saved,
// and the shipped standards the collection of the resources in use reads.
#include <gtest/gtest.h>

#include <filesystem>

#include "PriceWindowFixture.h"
#include "platform/text/TextFile.h"
#include "pricing/calculators/frmylccsy.h"
#include "platform/text/PathText.h"

namespace {

using namespace hyd::pricing;
constexpr int kTotal = 2, kRoadRate = 3, kTaxRate = 4, kRoadTons = 5, kTaxTons = 6, kMonths = 7, kShifts = 8;

class RoadFeeTest : public test::PriceWindowFixture {
 protected:
  void SetUp() override {
    PriceWindowFixture::SetUp();
    // The excavator 1001 pays no road fee (ysylccf.dpp does not list it); the dump truck 1040
    // and the crane 1111 do.
    NewProjectUsing({1001, 1040, 1111});
    Tables().ResourceBudgetPrice[2] = 85;
    Tables().ResourceBudgetPrice[91] = 7.1;
  }
  // The price window, and the road-fee window opened from its 养路车船 with `work` done in it.
  void WithRoadFees(std::function<void(hyd::frmylccsy&)> work, std::function<void(hyd::frmysdj&)> after = {}) {
    WithPriceWindow([this, work, after](hyd::frmysdj& w) {
      host.OnModal<hyd::frmylccsy>("frmylccsy", [work](hyd::frmylccsy& r) { work(r); });
      ASSERT_TRUE(w.Command14.Visible());
      w.Command14.UserClick();
      if (after) after(w);
      w.Unload();
    });
  }
  std::string& RoadTaxRow(long code) { return Tables().MachineRoadTaxRow[hyd::ResourceTables::MachineIndex(code)]; }
  static std::string MachineCell(hyd::frmysdj& w, long code, int col) {
    return w.VSFlexGrid2.TextMatrix(RowOfCode(w.VSFlexGrid2, g2::Code, code), col);
  }
};

TEST_F(RoadFeeTest, MachinesOfTheListWithTheirWorkingTime) {
  WithRoadFees([](hyd::frmylccsy& r) {
    const grid::Grid& g = r.VSFlexGrid1;
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(1, 0), "1040");
    EXPECT_EQ(g.TextMatrix(1, 1), "自卸汽车 5t");
    EXPECT_EQ(g.TextMatrix(2, 0), "1111");
    EXPECT_EQ(g.TextMatrix(1, kMonths), "10");
    EXPECT_EQ(g.TextMatrix(2, kShifts), "220");
    EXPECT_EQ(r.Combo1.ListCount(), 2);
    EXPECT_EQ(r.Combo1.List(0), "浙江养路费标准.vfst");
    EXPECT_FALSE(r.Combo1.Visible());
    r.UserKey(ui::kKeyEscape);
  });
}

// At opening the project's own rows stand over the list's working time field by field: a field of
// 0 leaves what the list gave, a negative one is shown. A row kept with full-width commas (as the
// calculation copies a standard's line) reads as one with ",".
TEST_F(RoadFeeTest, KeptRowsComeBackOverTheList) {
  // No standard chosen: 预算单价's collection leaves the rows as they are.
  Pub().ProjectRecords.ProjectProperties.RoadFeeStandard.clear();
  RoadTaxRow(1040) = "1040，15，0，0，0，0，1，8";
  RoadTaxRow(1111) = "1111,-2,0,0,0,0,0,0";
  WithRoadFees([](hyd::frmylccsy& r) {
    const grid::Grid& g = r.VSFlexGrid1;
    const struct {
      int row;
      const char *total, *roadRate, *months, *shifts;
    } cases[] = {{1, "15", "", "1", "8"}, {2, "-2", "", "10", "220"}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.row);
      EXPECT_EQ(g.TextMatrix(c.row, kTotal), c.total);
      EXPECT_EQ(g.TextMatrix(c.row, kRoadRate), c.roadRate);
      EXPECT_EQ(g.TextMatrix(c.row, kMonths), c.months);
      EXPECT_EQ(g.TextMatrix(c.row, kShifts), c.shifts);
    }
    r.UserKey(ui::kKeyEscape);
  });
}

// Total = (road fee rate × road-fee tons × months + tax tons × tax rate) / shifts, to the cent
// (half up): (20 × 5 × 12 + 5 × 60) / 250 = 6; 1 × 1 × 1 / 3 = 0.333 → 0.33; 1 / 8 = 0.125 → 0.13.
TEST_F(RoadFeeTest, TotalPerShiftFromRatesAndTonnages) {
  WithRoadFees([](hyd::frmylccsy& r) {
    grid::Grid& g = r.VSFlexGrid1;
    const struct {
      const char *roadRate, *taxRate, *roadTons, *taxTons, *months, *shifts, *total;
    } cases[] = {{"20", "60", "5", "5", "12", "250", "6"}, {"1", "0", "1", "0", "1", "3", "0.33"},
                 {"1", "0", "1", "0", "1", "8", "0.13"}};
    for (const auto& c : cases) {
      const std::pair<int, const char*> cells[] = {{kRoadRate, c.roadRate}, {kTaxRate, c.taxRate}, {kRoadTons, c.roadTons},
                                                   {kTaxTons, c.taxTons},   {kMonths, c.months},   {kShifts, c.shifts}};
      for (const auto& [col, text] : cells) Type(g, 1, col, text);
      EXPECT_EQ(g.TextMatrix(1, kTotal), c.total) << c.shifts;
    }
    // A total typed in directly stands alone: the rates and tonnages go, the working time stays.
    Type(g, 1, kTotal, "15");
    for (int col : {kRoadRate, kTaxRate, kRoadTons, kTaxTons}) EXPECT_EQ(g.TextMatrix(1, col), "");
    EXPECT_EQ(g.TextMatrix(1, kShifts), "8");
    r.Command1.UserClick();
  });
  EXPECT_EQ(RoadTaxRow(1040), "1040,15,0,0,0,0,1,8");
  EXPECT_EQ(RoadTaxRow(1111), "1111,0,0,0,0,0,10,220");
}

// 浙江养路费标准.vfst gives the 5 t dump truck (110 × 5 × 10 + 5 × 60) / 250 = 23.2 a shift. Its
// shift price, 150 fixed + 2.4 × 85 labour + 38 × 7.1 diesel = 623.8 (jxtb.dpp "1040,150,2,2.4,91,
// 38"), becomes 623.8 + 23.2 = 647 once the price window prices its shifts again.
TEST_F(RoadFeeTest, StandardAdoptedReachesTheShiftPrice) {
  host.AnswerMsgBox("如果采用本养路费方案后将是不可恢复的，您确认吗？", ui::kAnswerYes);
  WithRoadFees(
      [](hyd::frmylccsy& r) {
        r.SSTab1.UserSelectTab(1);
        EXPECT_EQ(r.Command2.Caption(), "另存养路");
        EXPECT_TRUE(r.Combo1.Visible());
        r.Combo1.UserSelect(0);
        const grid::Grid& s = r.VSFlexGrid2;
        ASSERT_EQ(s.Rows(), 14);  // twelve machines and the empty row
        EXPECT_EQ(s.TextMatrix(1, 1), "自卸汽车 5t");
        EXPECT_EQ(s.TextMatrix(1, kTotal), "23.2");
        r.Command3.UserClick();
        EXPECT_EQ(r.VSFlexGrid1.TextMatrix(1, kTotal), "23.2");
        EXPECT_EQ(r.VSFlexGrid1.TextMatrix(2, kTotal), "63.27");
        r.Command1.UserClick();
      },
      [](hyd::frmysdj& w) {
        EXPECT_EQ(MachineCell(w, 1040, g2::RoadTax), "23.2");
        EXPECT_EQ(MachineCell(w, 1040, g2::Budget), "647");
        EXPECT_EQ(MachineCell(w, 1001, g2::RoadTax), "");
        EXPECT_EQ(w.SSTab1.Tab(), 0);
      });
  EXPECT_EQ(RoadTaxRow(1040), "1040,23.2,110,60,5,5,10,250");
  EXPECT_EQ(Tables().ResourceBudgetPrice[1040], 647);
}

// 删除 once took the standard and the price window's fees away at once, so leaving with Esc
// kept them gone while the rows stayed: now both wait for 确定.
TEST_F(RoadFeeTest, DeletionWaitsForConfirmation) {
  auto& standard = Pub().ProjectRecords.ProjectProperties.RoadFeeStandard;
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm);
    standard = "1,浙江省养路费标准";
    Tables().MachineRoadTax[hyd::ResourceTables::MachineIndex(1040)] = 23.2;
    RoadTaxRow(1040) = "1040,23.2,110,60,5,5,10,250";
    host.AnswerMsgBox("确定要删除养路费费用及标准，确定吗?", ui::kAnswerYes);
    WithRoadFees(
        [confirm](hyd::frmylccsy& r) {
          r.Command4.UserClick();
          EXPECT_EQ(r.VSFlexGrid1.TextMatrix(1, kTotal), "");
          EXPECT_EQ(r.VSFlexGrid1.TextMatrix(1, kMonths), "10");
          if (confirm) r.Command1.UserClick();
          else r.UserKey(ui::kKeyEscape);
        },
        [confirm](hyd::frmysdj& w) { EXPECT_EQ(MachineCell(w, 1040, g2::RoadTax), confirm ? "" : "23.2"); });
    EXPECT_EQ(standard, confirm ? "0,不计养路费" : "1,浙江省养路费标准");
    EXPECT_EQ(RoadTaxRow(1040), confirm ? "1040,0,0,0,0,0,10,250" : "1040,23.2,110,60,5,5,10,250");
  }
}

TEST_F(RoadFeeTest, SavedStandardGetsItsExtensionAndAnExistingOneIsKeptOnNo) {
  const std::filesystem::path saved = ProgramFolder().File("sjwjb\\车船养路费\\我的标准.vfst");
  const std::string typed = text::Utf8Of(ProgramFolder().Folder() / "sjwjb" / u8"车船养路费" / u8"我的标准");
  host.AnswerSaveFile(typed);
  WithRoadFees([](hyd::frmylccsy& r) {
    Type(r.VSFlexGrid1, 1, kTotal, "0.35");
    r.Command2.UserClick();
    EXPECT_EQ(r.Combo1.List(r.Combo1.ListCount() - 1), "我的标准.vfst");
    r.UserKey(ui::kKeyEscape);
  });
  // A total of 0.35 with the other cells empty: ".35" and zeros, the working time from the list.
  EXPECT_EQ(text::ReadLines(saved), (std::vector<std::string>{"1040,.35,0,0,0,0,10,250", "1111,0,0,0,0,0,10,220"}));

  host.AnswerSaveFile(typed);
  host.AnswerMsgBox("该文件已经存在，覆盖它？", ui::kAnswerNo);
  WithRoadFees([](hyd::frmylccsy& r) {
    Type(r.VSFlexGrid1, 1, kTotal, "9");
    r.Command2.UserClick();
    r.UserKey(ui::kKeyEscape);
  });
  EXPECT_EQ(text::ReadLines(saved).front(), "1040,.35,0,0,0,0,10,250");
}

// The standard's name once went into the path as typed, so "..\" reached any file.
TEST_F(RoadFeeTest, OnlyListedStandardsAreRead) {
  WithRoadFees([](hyd::frmylccsy& r) {
    r.SSTab1.UserSelectTab(1);
    r.Combo1.SetText("..\\..\\sjwjb\\dhsjz\\ysylccf.dpp");
    r.Combo1.UserClick();
    EXPECT_EQ(r.VSFlexGrid2.Rows(), 2);
    EXPECT_EQ(r.VSFlexGrid2.TextMatrix(1, 0), "");
    r.UserKey(ui::kKeyEscape);
  });
}

// Standard 2 (浙江车船使用税标准.vfst): the 5 t dump truck's tax, 5 × 60 / 250 = 1.2 a shift.
TEST_F(RoadFeeTest, CollectionTakesTheProjectsStandard) {
  Pub().ProjectRecords.ProjectProperties.RoadFeeStandard = "2,浙江车船使用税标准";
  ASSERT_TRUE(Program().Commands.Run("Ysdjsx"));
  EXPECT_EQ(Tables().MachineRoadTax[hyd::ResourceTables::MachineIndex(1040)], 1.2);
  EXPECT_EQ(RoadTaxRow(1040), "1040,1.2,0,60,0,5,10,250");
  EXPECT_TRUE(host.Prompts().empty());
}

}  // namespace

// 总价调整's 计算 leaves the project as F5 on the scaled prices and rates leaves it, over-limit
// differences included, and 恢复 returns it exactly to what it was, also across a save and an
// open: the project compared cell by cell and price by price with its state before.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/vb/Numbers.h"
#include "priceadjust/PriceAdjustFixture.h"
#include "pricing/PriceGrids.h"
#include "pricing/frmysdj.h"
#include "project/ProjectCommands.h"

namespace {

namespace col = hyd::worksheet_columns;

// Everything 计算 and 恢复 may touch: the worksheet's cells, the resource tables' prices and
// differences, the fee classes' lines and rates, and the adjustment record.
struct ProjectState {
  std::vector<std::vector<std::string>> cells;
  std::vector<double> budget, limit, overLimit, extra;
  std::vector<int> inUse;
  std::vector<std::string> mixes, machines;
  std::vector<std::string> feeLines;
  std::vector<double> feeRates;
  double unitFactor = 0, feeFactor = 0;
  int pricesFlag = 0, feesFlag = 0;
  std::vector<double> savedPrices;
  std::vector<std::string> savedFees;
};

class PriceFactorRoundTripTest : public test::PriceAdjustFixture {
 protected:
  // The bill of PriceAdjustFixture.h with two more items, priced as the unit-price window sets
  // prices (a material dearer than its limit price carries the excess as its difference):
  //   300 钢筋制作与安装, 10 t, over quota row 301: 1.06 t of 钢筋 (14) a t; 钢筋 at 4200 against
  //       its limit 3720 (dhmc.dpp): difference 480.
  //   400 坝体混凝土, 100 m3, over quota row 401: 103 m3 of the mix 550 per 100 m3, whose
  //       composition (hntpb.dpp) is .212 t cement 10, .56 m3 sand 31, .82 m3 gravel 33 and
  //       .15 m3 water 502; cement at 400 (limit 330, difference 70), sand at 90 (limit 82,
  //       difference 8), gravel at 60 and water at .65, their limit prices.
  // The collection of F5 prices the mix from its components at their limits:
  //   .212 × 330 + .56 × 82 + .82 × 60 + .15 × .65 = 165.1775 → 165.18, difference
  //   .212 × 70 + .56 × 8 = 19.32.
  void PricedBill() {
    NewBill();
    Insert(201, 300, {{col::Level, "2"}, {col::ItemNumber, "2"}, {col::Name, "钢筋制作与安装"}, {col::Unit, "t"},
                      {col::Quantity, "10"}});
    Insert(300, 301, QuotaRow("40601", "钢筋制作与安装", "t", "10", "1", "14,1.06"));
    Insert(301, 400, {{col::Level, "2"}, {col::ItemNumber, "3"}, {col::Name, "坝体混凝土"}, {col::Unit, "m3"},
                      {col::Quantity, "100"}});
    Insert(400, 401, QuotaRow("40001", "基础混凝土", "m3", "100", "100", "550,103"));
    hyd::ResourceTables& res = Pub().ResourceTables;
    const struct { long code; double price; } prices[] = {{14, 4200}, {10, 400}, {31, 90}, {33, 60}, {502, 0.65}};
    for (const auto& p : prices) {
      res.ResourceBudgetPrice[p.code] = p.price;
      const double limit = res.ResourceLimitPrice[p.code];
      res.OverLimitDifference[p.code] = p.price > limit ? p.price - limit : 0;
    }
    ASSERT_EQ(res.OverLimitDifference[14], 480);
    F5AfterAnEdit();
    ASSERT_EQ(Price(550), 165.18);
    ASSERT_EQ(res.OverLimitDifference[550], 19.32);
  }

  // A quota row of class 1 whose composition was adjusted (pairs from its first field).
  static Cells QuotaRow(const char* number, const char* name, const char* unit, const char* quantity,
                        const char* quotaQuantity, const char* composition) {
    return {{col::QuotaNumber, number}, {col::Name, name},         {col::Unit, unit},
            {col::Quantity, quantity},  {col::FeeClass, "1  土方工程"}, {col::LibraryTag, "预算"},
            {col::RowKind, "1"},        {col::QuotaQuantity, quotaQuantity}, {col::QuotaComposition, composition},
            {col::MeasuresRate, "2"},   {col::IndirectRate, "8"}};
  }

  // F5 as after any change of the worksheet: the resources in use are collected afresh.
  void F5AfterAnEdit() {
    Pub().ProjectState.ProjectCalculated = 0;
    RunF5();
    ASSERT_EQ(Pub().ProjectState.ProjectCalculated, 1);
  }

  void Adjust(const char* unitFactor, const char* feeFactor) {
    OpenAdjustment([&](hyd::frmzjtz& w) {
      w.Text1.SetText(unitFactor);
      w.Text2.SetText(feeFactor);
      w.Command1.UserClick();
      w.UserKey(ui::kKeyEscape);
    });
  }
  void Restore() {
    OpenAdjustment([](hyd::frmzjtz& w) {
      w.Command2.UserClick();
      w.UserKey(ui::kKeyEscape);
    });
  }

  void SaveAndReopen(const std::string& name) {
    const std::string path = InFolder(name);
    host.AnswerSaveFile(path);
    ASSERT_EQ(hyd::SaveAs(Main()), hyd::SaveOutcome::kSaved);
    host.AnswerOpenFile(path);
    hyd::Subdkwj(Main());
    ASSERT_EQ(Pub().ProjectState.ProjectPath, path);
  }

  ProjectState Capture() {
    const hyd::ModPubVar& pub = Pub();
    const hyd::ResourceTables& res = pub.ResourceTables;
    const hyd::FeeRateSet& fees = pub.ProjectRecords.FeeRateSet;
    const hyd::PriceAdjustment& a = pub.ProjectRecords.PriceAdjustment;
    ProjectState s;
    for (int r = 0; r < Sheet().Rows(); ++r) {
      s.cells.emplace_back();
      for (int c = 0; c < Sheet().Cols(); ++c) s.cells.back().push_back(Sheet().TextMatrix(r, c));
    }
    for (long c = 0; c <= hyd::ResourceTables::kMaxCode; ++c) {
      s.budget.push_back(res.ResourceBudgetPrice[c]);
      s.limit.push_back(res.ResourceLimitPrice[c]);
      s.overLimit.push_back(res.OverLimitDifference[c]);
      s.extra.push_back(res.ExtraPriceDifference[c]);
      s.inUse.push_back(res.ResourceInUse[c]);
      s.savedPrices.push_back(a.AdjustedPrices[c]);
    }
    for (long m = 550; m <= 950; ++m) s.mixes.push_back(res.MixComposition[hyd::ResourceTables::MixIndex(m)]);
    for (long m = 1000; m <= 2500; ++m)
      s.machines.push_back(res.MachineComposition[hyd::ResourceTables::MachineIndex(m)]);
    for (long k = 0; k <= hyd::FeeRateSet::kMaxClass; ++k) {
      s.feeLines.push_back(fees.FeeClassLines[k]);
      s.savedFees.push_back(a.AdjustedFeeData[k]);
      for (long i : {hyd::FeeRateSet::MeasuresRateIndex(k), hyd::FeeRateSet::SiteRateIndex(k),
                     hyd::FeeRateSet::IndirectRateIndex(k)})
        s.feeRates.push_back(fees.FeeRateTable[i]);
    }
    s.unitFactor = a.PriceAdjustUnitFactor;
    s.feeFactor = a.PriceAdjustFeeFactor;
    s.pricesFlag = a.PricesAdjustedFlag;
    s.feesFlag = a.FeesAdjustedFlag;
    return s;
  }

  // Every difference between two states, named; empty when they are the same.
  static std::vector<std::string> Differences(const ProjectState& a, const ProjectState& b) {
    std::vector<std::string> out;
    auto note = [&out](const std::string& what, const auto& x, const auto& y) {
      std::ostringstream s;
      s << what << ": " << x << " / " << y;
      out.push_back(s.str());
    };
    if (a.cells.size() != b.cells.size()) note("rows", a.cells.size(), b.cells.size());
    for (std::size_t r = 0; r < a.cells.size() && r < b.cells.size(); ++r)
      for (std::size_t c = 0; c < a.cells[r].size(); ++c)
        if (a.cells[r][c] != b.cells[r][c])
          note("cell (" + std::to_string(r) + ", " + std::to_string(c) + ")", a.cells[r][c], b.cells[r][c]);
    auto list = [&note](const char* what, const auto& x, const auto& y, long first) {
      for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i] != y[i]) note(std::string(what) + " " + std::to_string(first + static_cast<long>(i)), x[i], y[i]);
    };
    list("budget", a.budget, b.budget, 0);
    list("limit", a.limit, b.limit, 0);
    list("over-limit difference", a.overLimit, b.overLimit, 0);
    list("extra difference", a.extra, b.extra, 0);
    list("in use", a.inUse, b.inUse, 0);
    list("mix", a.mixes, b.mixes, 550);
    list("machine", a.machines, b.machines, 1000);
    list("fee line", a.feeLines, b.feeLines, 0);
    list("fee rate", a.feeRates, b.feeRates, 0);
    list("saved price", a.savedPrices, b.savedPrices, 0);
    list("saved fee line", a.savedFees, b.savedFees, 0);
    if (a.unitFactor != b.unitFactor) note("unit factor", a.unitFactor, b.unitFactor);
    if (a.feeFactor != b.feeFactor) note("fee factor", a.feeFactor, b.feeFactor);
    if (a.pricesFlag != b.pricesFlag) note("prices flag", a.pricesFlag, b.pricesFlag);
    if (a.feesFlag != b.feesFlag) note("fees flag", a.feesFlag, b.feesFlag);
    return out;
  }

  // 预算单价, 钢筋's budget price typed over with `steel` (unless empty), 确定.
  void PriceWindow(const std::string& steel) {
    host.OnModal<hyd::frmysdj>("frmysdj", [steel](hyd::frmysdj& w) {
      grid::Grid& g = w.VSFlexGrid1;
      int row = -1;
      for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, hyd::pricing::g1::Code) == "14") row = r;
      ASSERT_GT(row, 0);
      if (!steel.empty()) {
        g.UserClick(row, hyd::pricing::g1::Budget);
        g.UserTypeText(steel);
        g.UserCommit();
      }
      w.Command3.UserClick();
    });
    ASSERT_TRUE(Program().Commands.Run("ysdjh"));
  }

  double Difference(long code) { return Pub().ResourceTables.OverLimitDifference[code]; }
  double Amount(int id, int c) { return vb::Val(Cell(id, c)); }
};

using Diffs = std::vector<std::string>;

// 计算 with 0.95 on prices and 1 on rates (r3 = half up to three places):
//   钢筋 r3(.95 × 4200) = 3990, and its difference with it: 3990 − 3720 = 270; on row 301
//       1.06 × 270 × 10 t = 2862 (it was 1.06 × 480 × 10 = 5088);
//   cement 380 (difference 50), sand r3(85.5) = 85.5 (3.5), gravel 57 and water
//       r3(.6175) = .618, both under their limits (none);
//   the mix from these as the collection builds it: .212 × 330 + .56 × 82 + .82 × 57 +
//       .15 × .618 = 162.7127 → 162.71, difference .212 × 50 + .56 × 3.5 = 12.56 (not
//       r3(.95 × 165.18) = 156.921 with the old 19.32); on row 401 103 × 12.56 = 1293.68.
//   electricity r3(.95 × .86) = .817; machine 1023 12 + 2 × 85 + 18 × .817 = 196.706 → 196.71.
TEST_F(PriceFactorRoundTripTest, ScaledPricesCarryTheDifferencesThatGoWithThem) {
  PricedBill();
  EXPECT_EQ(Amount(301, col::MaterialPriceDifference), 5088);
  EXPECT_EQ(Amount(401, col::MaterialPriceDifference), 1989.96);  // 103 × 19.32
  Adjust("0.95", "1");
  EXPECT_EQ(Price(14), 3990);
  EXPECT_EQ(Difference(14), 270);
  EXPECT_EQ(Price(10), 380);
  EXPECT_EQ(Difference(10), 50);
  EXPECT_EQ(Difference(33), 0);
  EXPECT_EQ(Price(502), 0.618);
  EXPECT_EQ(Price(550), 162.71);
  EXPECT_EQ(Difference(550), 12.56);
  EXPECT_EQ(Price(1023), 196.71);
  EXPECT_EQ(Amount(301, col::MaterialPriceDifference), 2862);
  EXPECT_EQ(Amount(401, col::MaterialPriceDifference), 1293.68);

  // F5 after any edit finds nothing to change.
  const ProjectState adjusted = Capture();
  F5AfterAnEdit();
  EXPECT_EQ(Differences(adjusted, Capture()), Diffs{});
}

// A machine whose component is dearer than its limit price: the refresh prices it as the
// collection does. Labour 2 at 90 against its limit 85, electricity .86 × .95 = .817:
//   1023: 12 + 2 × 85 + 18 × .817 = 196.706 → 196.71, difference 2 × 5 = 10 (the refresh at
//   the full prices would give 206.71 and no difference, and the next F5 other figures again).
TEST_F(PriceFactorRoundTripTest, AMachineIsRefreshedAsTheCalculationPricesIt) {
  PricedBill();
  Pub().ResourceTables.ResourceBudgetPrice[2] = 90;
  F5AfterAnEdit();
  EXPECT_EQ(Price(1023), 197.48);  // 12 + 2 × 85 + 18 × .86
  EXPECT_EQ(Difference(1023), 10);
  Adjust("0.95", "1");
  EXPECT_EQ(Price(1023), 196.71);
  EXPECT_EQ(Difference(1023), 10);
  const ProjectState adjusted = Capture();
  F5AfterAnEdit();
  EXPECT_EQ(Differences(adjusted, Capture()), Diffs{});
}

// 计算 → F5 → 恢复 → save → open → 恢复, and 计算 → save → open → 恢复: each time the project is
// what it was before 计算, cell by cell and price by price.
TEST_F(PriceFactorRoundTripTest, RestoreReturnsTheProjectExactlyToItsFormerState) {
  PricedBill();
  // The project as it is opened and calculated: saving and opening put the rows in their written
  // form (serial numbers, indented names) once and for all.
  SaveAndReopen("调价前.qpj");
  F5AfterAnEdit();
  const ProjectState before = Capture();

  Adjust("0.95", "0.9");
  ASSERT_EQ(Price(14), 3990);
  F5AfterAnEdit();
  Restore();
  EXPECT_EQ(Differences(before, Capture()), Diffs{});
  SaveAndReopen("恢复后.qpj");
  Restore();
  EXPECT_EQ(Differences(before, Capture()), Diffs{});

  Adjust("0.95", "0.9");
  SaveAndReopen("调价中.qpj");
  EXPECT_EQ(Price(14), 3990);
  EXPECT_EQ(Adjustment().PricesAdjustedFlag, 66);
  Restore();
  EXPECT_EQ(Differences(before, Capture()), Diffs{});
}

// A price typed in the unit-price window while an adjustment is in force: 恢复 puts back what
// was there before 计算, 4200 for 钢筋 and the differences of every material with it (the
// window's 确定 had given each material the difference of its scaled price).
TEST_F(PriceFactorRoundTripTest, RestoreAfterAPriceTypedDuringTheAdjustmentGivesTheFormerProject) {
  PricedBill();
  // The prices as the unit-price window's 确定 writes them.
  PriceWindow("");
  F5AfterAnEdit();
  const ProjectState before = Capture();
  Adjust("0.95", "1");
  PriceWindow("4000");
  ASSERT_EQ(Price(14), 4000);
  ASSERT_EQ(Difference(14), 280);
  ASSERT_EQ(Difference(10), 50);
  F5AfterAnEdit();
  Restore();
  EXPECT_EQ(Price(14), 4200);
  EXPECT_EQ(Differences(before, Capture()), Diffs{});
}

}  // namespace

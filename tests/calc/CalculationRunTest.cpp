// F5 on whole projects in the started main window, with the shipped sample libraries: an estimate
// and a bill of quantities worked by hand, and the run's questions, switches and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/Calculation.h"
#include "calc/InexactAmounts.h"
#include "calc/RowCosting.h"
#include "calc/UnpricedRows.h"
#include "mainwindow/ProgramFixture.h"
#include "shared/WorksheetColumns.h"
#include "support/NewProject.h"

namespace {

// A fee class chosen as 0: priced without fees, and not a row left without a class.
constexpr const char* kClassZero = "0  不计综合费率";

namespace col = hyd::worksheet_columns;
using Cells = std::map<int, std::string>;

class CalculationRunTest : public test::ProgramFixture {
 protected:
  // A new project of the kind (1 estimate, 3 bill) with its standard rows, the fee rates of class 1
  // (measures 2 %, site 1 %, indirect 8 %; profit 7 %, tax 3.41 %, no new fee, the defaults) and
  // the budget prices of labour, machine crews and electricity as the unit-price window would set
  // them (85, 85, 0.86).
  void NewProject(int kind) {
    hyd::frmzhuct& main = Start();
    hyd::ModPubVar& pub = Pub();
    test::NewProjectRows(pub, main.VSFlexGrid1, ProgramFolder().Path(), kind);
    test::SetClassOneRates(pub);
    hyd::ResourceTables& res = pub.ResourceTables;
    res.ResourceBudgetPrice[1] = 85;
    res.ResourceBudgetPrice[2] = 85;
    res.ResourceBudgetPrice[500] = 0.86;
  }

  grid::Grid& Sheet() { return Main().VSFlexGrid1; }

  // The next F5 starts afresh: no kept costing, no row numbers of the run before, nothing the
  // collection found.
  hyd::calc::CalculationState& ForgetWhatRunsKept() {
    hyd::calc::CalculationState& state = Program().Module<hyd::calc::CalculationState>();
    state.Collected.Clear();
    state.RowCosts = {};
    state.KeptRowNumbers.clear();
    state.KeptRowStamps.clear();
    state.UnpricedSection = {};
    state.KeptRowNumbersVersion = 0;
    return state;
  }

  int RowOf(int id) {
    for (int r = 1; r < Sheet().Rows(); ++r)
      if (Sheet().TextMatrix(r, col::RowId) == std::to_string(id)) return r;
    ADD_FAILURE() << "no row " << id;
    return 1;
  }

  // Inserts a row with RowId `id` right below the row with RowId `below`.
  void Insert(int below, int id, Cells cells) {
    const int r = RowOf(below) + 1;
    Sheet().AddItem("", r);
    Sheet().SetTextMatrix(r, col::RowId, std::to_string(id));
    for (auto& [c, t] : cells) Sheet().SetTextMatrix(r, c, t);
  }

  // `count` quota rows "止水1" … below the standard row 82, RowIds 101 on, each lacking the one
  // price of 4001 沥青杉板 (fee class 0, so that the one reason is the price).
  void InsertRowsLackingOnePrice(int count) {
    for (int k = 1; k <= count; ++k)
      Insert(k == 1 ? 82 : 100 + k - 1, 100 + k,
             {{col::QuotaNumber, "40020"}, {col::Name, "止水" + std::to_string(k)}, {col::RowKind, "2"},
              {col::QuotaComposition, "1,10,4001,2,-1"}, {col::QuotaQuantity, "100"}, {col::Quantity, "100"},
              {col::LibraryTag, "预算"}, {col::FeeClass, kClassZero}});
  }

  // A quota row of the budget library with its composition still to be read from the library.
  static Cells Quota(const std::string& number, const std::string& name, const std::string& quantity) {
    return {{col::QuotaNumber, number}, {col::Name, name}, {col::Quantity, quantity}, {col::FeeClass, "1"},
            {col::LibraryTag, "预算"}, {col::QuotaQuantity, "100"}, {col::Unit, "m3"}};
  }

  std::string Amount(int id) { return Sheet().TextMatrix(RowOf(id), col::BuildInstallCost); }
  std::string UnitPrice(int id) { return Sheet().TextMatrix(RowOf(id), col::UnitPrice); }
  std::string Panel(const char* key) { return Main().StatusBar1.Panels()(key).Text(); }

  void RunF5() { ASSERT_TRUE(Program().Commands.Run("Gcxmjs")); }

  // The first F5 after 打开 finds the figures of the run before in their cells (amounts, unit
  // prices, price differences, estimate amounts) and leaves those it gives again as they stand:
  // after each change it must end exactly as a run on the same worksheet with those cells emptied,
  // which writes every figure. Both run as after 打开: nothing kept, the resources in use collected
  // again. Compared: every cell, the report, the information box and the status.
  void ExpectHeldFiguresEndAsWritten(const std::vector<std::pair<const char*, std::function<void()>>>& changes) {
    const auto firstRun = [&] {
      hyd::calc::CalculationState& state = ForgetWhatRunsKept();
      Pub().ProjectState.ProjectCalculated = 0;
      RunF5();
      // The rows named for figures beyond their cents, which the run finds from what it knows of
      // the cells, are those the cells' texts name.
      EXPECT_EQ(state.InexactRowCount, hyd::calc::RowsWithInexactAmounts(Sheet()).size());
      std::vector<std::string> o;
      for (int r = 0; r < Sheet().Rows(); ++r)
        for (int c = 0; c < Sheet().Cols(); ++c) o.push_back(Sheet().TextMatrix(r, c));
      o.push_back(Pub().ProjectCostTotals.CalculationReport);
      o.push_back(Main().Text1.Text());
      o.push_back(Panel("stazt2"));
      return o;
    };
    RunF5();
    for (const auto& [change, make] : changes) {
      SCOPED_TRACE(change);
      make();
      std::vector<std::string> texts;
      for (int r = 0; r < Sheet().Rows(); ++r)
        for (int c = 0; c < Sheet().Cols(); ++c) texts.push_back(Sheet().TextMatrix(r, c));
      const std::vector<std::string> held = firstRun();
      for (int r = 0, i = 0; r < Sheet().Rows(); ++r)
        for (int c = 0; c < Sheet().Cols(); ++c, ++i) {
          const bool figure = r >= 1 && (c == col::BuildInstallCost || c == col::UnitPrice ||
                                         c == col::MaterialPriceDifference || c == col::EstimateAmount);
          Sheet().SetTextMatrix(r, c, figure ? std::string() : texts[static_cast<std::size_t>(i)]);
        }
      EXPECT_EQ(held, firstRun());
    }
  }

  // A new free table (a bill of kind 88) with its rows as the program builds them.
  grid::Grid& StartFreeTable() {
    hyd::frmzhuct& main = Start();
    Pub().ProjectState.ProjectKind = 3;
    Pub().ProjectState.ProjectSubKind = 88;
    const hyd::ProjectData data{main.VSFlexGrid1, Pub().ProjectState, Pub().DisplaySettings, Pub().ResourceTables,
                                Pub().ProjectRecords};
    hyd::BuildFreeTableRows(data);
    return Sheet();
  }
};

// The two quota rows of the sample estimate, by hand (quota quantity 100, fee class 1):
//   10001 人工挖一般土方, 1500 m3: "10001,1,18.6,999,8" from desjwj.dpp.
//     labour 18.6 × 0.85 × 85 = 1343.85 per 100 m3 → × 15 = 20157.75; material 999 (其他材料费, 元,
//     priced 1 by the collection) 8 × 15 = 120. B = 20277.75.
//     measures 2 % 405.555, site 1 % 202.7775, direct 20886.0825, indirect 8 % 1670.8866,
//     profit 7 % of 22556.9691 = 1578.987837, tax 3.41 % of 24135.956937 = 823.036131552,
//     total 24958.993068552 → 24958.99; unit price 24958.99 / 1500 = 16.6393 → 16.64.
//   10042, 200 m3: "10042,1,11.2,1023,2.8". Machine 1023 from jxtb.dpp "1023,12,2,2,500,18":
//     12 + 2 × 85 + 18 × 0.86 = 197.48 per shift.
//     labour 11.2 × 0.85 × 85 × 2 = 1618.4; machine 2.8 × 197.48 × 2 = 1105.888; B = 2724.288.
//     measures 54.48576, site 27.24288, direct 2806.01664, indirect 224.4813312, profit
//     212.134857984, tax 110.573779475, total 3353.206608659 → 3353.21; 3353.21 / 200 = 16.76605 → 16.77.
class EstimateRunTest : public CalculationRunTest {
 protected:
  void SetUp() override {
    NewProject(1);
    Insert(82, 100, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "土方工程"}});
    Insert(100, 101, Quota("10001", "人工挖一般土方", "1500"));
    Insert(101, 102, Quota("10042", "蛙式打夯机夯实", "200"));
    Insert(83, 103, {{col::Name, "设备"}, {col::RowKind, "DJ"}, {col::Quantity, "2"}, {col::LibraryTag, "500"}});
    Insert(86, 104, {{col::Name, "建设管理费"}, {col::RowKind, "8"}, {col::QuotaComposition, "1,2"}});
    Sheet().SetTextMatrix(RowOf(9), col::RowKind, "8");
    Sheet().SetTextMatrix(RowOf(9), col::QuotaComposition, "1,10");
    Sheet().SetTextMatrix(RowOf(10), col::RowKind, "8");
    Sheet().SetTextMatrix(RowOf(10), col::QuotaComposition, "1,5,2");
  }
};

TEST_F(EstimateRunTest, EverySummaryRowAsWorkedByHand) {
  RunF5();
  EXPECT_EQ(Pub().ProjectState.ProjectCalculated, 1);
  EXPECT_EQ(Amount(101), "24958.99");
  EXPECT_EQ(UnitPrice(101), "16.64");
  EXPECT_EQ(Amount(102), "3353.21");
  EXPECT_EQ(UnitPrice(102), "16.77");
  EXPECT_EQ(Sheet().TextMatrix(RowOf(101), col::Level), "");  // the run's level 99 is gone
  // The item: its two quota rows as formatted, 24958.99 + 3353.21.
  EXPECT_EQ(Amount(100), "28312.20");
  // The "DJ" row: 2 × 500.
  EXPECT_EQ(Amount(103), "1000.00");
  EXPECT_EQ(UnitPrice(103), "500.00");
  // Part heads: one the quota rows, two the "DJ" row, three and four nothing.
  EXPECT_EQ(Amount(82), "28312.20");
  EXPECT_EQ(Amount(83), "1000.00");
  EXPECT_EQ(Amount(84), "");
  EXPECT_EQ(Amount(85), "");
  // Part five: the other fee at 2 % of parts one to four, (28312.2 + 1000) × 2 / 100 = 586.244.
  EXPECT_EQ(Amount(104), "586.24");
  EXPECT_EQ(Amount(86), "586.24");
  // Row 7: 1000 + 28312.2 + 586.244 = 29898.444.
  EXPECT_EQ(Amount(7), "29898.44");
  // Row 9: 10 % of 29898.444 = 2989.8444; row 10: 29898.444 × (1.05² − 1) = 3064.59051.
  EXPECT_EQ(Amount(9), "2989.84");
  EXPECT_EQ(Amount(10), "3064.59");
  EXPECT_EQ(Amount(11), "");
  EXPECT_EQ(Amount(12), "");
  // Row 8 = 10 + 9 = 6054.43491; 13 = 9 + 7 + 12 = 32888.2884; 14 = 9 + 7 + 10 + 11 + 12 = 35952.87891.
  EXPECT_EQ(Amount(8), "6054.43");
  EXPECT_EQ(Amount(13), "32888.29");
  EXPECT_EQ(Amount(14), "35952.88");
  // Land and environment: nothing.
  for (int id : {96, 97, 98, 99, 20, 21, 22, 23, 24, 25, 26}) EXPECT_EQ(Amount(id), "") << id;
  // 28 = 25 + 13, 29 = 26 + 14.
  EXPECT_EQ(Amount(28), "32888.29");
  EXPECT_EQ(Amount(29), "35952.88");

  const hyd::ProjectCostTotals& t = Pub().ProjectCostTotals;
  EXPECT_NEAR(t.CostBase08, 28312.2 + 1000, 1e-9);
  EXPECT_NEAR(t.PartTotals[1], 28312.2, 1e-9);
  EXPECT_NEAR(t.PartTotals[6], 29898.444, 1e-9);
  EXPECT_NEAR(t.CostBase02, 20277.75 + 2724.288, 1e-9);
  EXPECT_EQ(Panel("stazt2"), "计算完成");
}

// Section three of the report, from the pricing pass:
//   直接工程费 23002.038 → 23002; 人工 21776.15 → 21776; 材料 120; 机械 1105.888 → 1106;
//   措施费 460.04076 → 460; 直接费 23692.09914 → 23692; 间接费 1895.3679312 → 1895;
//   利润 1791.122694984 → 1791; 补差 0; 税金 933.609911027 → 934; 建安费 28312.199677211 → 28312;
//   line 9: Int(230.02038 + 460.04076 + 1895.3679312 + 0 + 1791.122694984 + 0.5) = 4377;
//   line 10: Int((0 + 23002.038 + 933.609911) / 28312.199677 × 10000 + 0.5) / 100 = 84.54 %.
TEST_F(EstimateRunTest, CalculationReport) {
  RunF5();
  const std::string& report = Pub().ProjectCostTotals.CalculationReport;
  const std::string expectedStart = " 一、有问题的行：\r\n\r\n\r\n\r\n 二、各项（章）金额合计（元）：";
  EXPECT_EQ(report.substr(0, expectedStart.size()), expectedStart);
  EXPECT_NE(report.find("\r\n  一  土方工程＝28312.2"), std::string::npos);
  EXPECT_NE(report.find("\r\n    第一部分  建筑工程＝28312.2"), std::string::npos);
  const std::string statistics =
      "\r\n\r\n 三、各种费用统计（元）："
      "\r\n  1 、直接工程费（工料机费）＝23002"
      "\r\n  (1) 、预算人工费          ＝21776"
      "\r\n  (2) 、预算材料费          ＝120"
      "\r\n  (3) 、预算机械费          ＝1106"
      "\r\n  2 、措施费                ＝460"
      "\r\n  3 、直接费                ＝23692"
      "\r\n  4 、间接费                ＝1895"
      "\r\n  5 、利润                  ＝1791"
      "\r\n  6 、材料补差              ＝0"
      "\r\n  7 、综合税金              ＝934"
      "\r\n  8 、建筑安装工程费        ＝28312"
      "\r\n  9 、所有费率（不包括税金）＝4377"
      "\r\n  10、（工料机+税金）/建安费＝84.54%";
  ASSERT_GE(report.size(), statistics.size());
  EXPECT_EQ(report.substr(report.size() - statistics.size()), statistics);
  EXPECT_EQ(report.find("－－－"), std::string::npos);  // no bill check in an estimate
  // The information box adds the rows that look empty: a row with a name but neither level nor
  // quota number counts as one (the "DJ" row 103 and the fee row 104 here).
  const std::string& shown = Main().Text1.Text();
  EXPECT_EQ(shown.substr(0, report.size()), report);
  EXPECT_EQ(shown.substr(report.size()), "\r\n\r\n 四、请删除下列空行后再计算：\r\n  第" + std::to_string(RowOf(103)) +
                                             "行\r\n  第" + std::to_string(RowOf(104)) + "行");
}

TEST_F(EstimateRunTest, RunsAgainToTheSameFigures) {
  RunF5();
  RunF5();
  EXPECT_EQ(Amount(100), "28312.20");
  EXPECT_EQ(Amount(29), "35952.88");
}

// A run takes the costing of every quota row whose cells, section factors and project prices are
// as the last run priced them from that run; it must end exactly as a run that costs every row
// afresh (the kept costings dropped), from the same worksheet, after each kind of change.
TEST_F(EstimateRunTest, ARunFromTheKeptCostingsIsAFreshRun) {
  RunF5();
  const auto cells = [&] {
    std::vector<std::string> texts;
    for (int r = 0; r < Sheet().Rows(); ++r)
      for (int c = 0; c < Sheet().Cols(); ++c) texts.push_back(Sheet().TextMatrix(r, c));
    return texts;
  };
  const auto outcome = [&] {
    std::vector<std::string> o = cells();
    const hyd::ProjectCostTotals& t = Pub().ProjectCostTotals;
    for (double x : {t.TotalLabourCost, t.CostBase01, t.CostBase02, t.CostBase05, t.CostBase11, t.CostBase12,
                     Pub().RowCostResult.RowInstallTotal, Pub().RowRateVector[1], Pub().RowRateVector[3],
                     Pub().RowRateVector[7]})
      o.push_back(std::to_string(x));
    o.push_back(t.CalculationReport);
    o.push_back(Main().Text1.Text());
    o.push_back(Pub().EvaluatorResultText);
    o.push_back(std::to_string(Pub().ProjectState.FormulaContextRow));
    return o;
  };
  // `collects`: the edit makes F5 collect the resources in use again (the marks compared too).
  const auto compare = [&](const char* change, bool collects = false) {
    SCOPED_TRACE(change);
    const std::vector<std::string> before = cells();
    const hyd::ResourceTables tables = Pub().ResourceTables;
    const auto inUse = [&] {
      std::vector<int> marks;
      for (long c = 0; c <= hyd::ResourceTables::kMaxCode; ++c) marks.push_back(Pub().ResourceTables.ResourceInUse[c]);
      return marks;
    };
    if (collects) Pub().ProjectState.ProjectCalculated = 0;
    RunF5();
    const std::vector<std::string> fromKept = outcome();
    const std::vector<int> marksFromKept = inUse();
    for (int r = 0, i = 0; r < Sheet().Rows(); ++r)
      for (int c = 0; c < Sheet().Cols(); ++c) Sheet().SetTextMatrix(r, c, before[static_cast<std::size_t>(i++)]);
    if (collects) {
      Pub().ResourceTables = tables;
      Pub().ProjectState.ProjectCalculated = 0;
    }
    ForgetWhatRunsKept();
    RunF5();
    EXPECT_EQ(fromKept, outcome());
    EXPECT_EQ(marksFromKept, inUse());
  };
  compare("nothing");
  compare("nothing, twice");
  Sheet().SetTextMatrix(RowOf(101), col::Quantity, "1600");
  compare("a quantity");
  Sheet().SetTextMatrix(RowOf(100), col::QuotaQuantity, "3322,1.1,0,1.05");
  compare("the item's section factors");
  Sheet().SetTextMatrix(RowOf(102), col::FeeSwitches, "222,0,1,1,1,1,1");
  compare("a row's fee switches");
  Pub().ResourceTables.ResourceBudgetPrice[1] = 90;
  compare("the price of labour");
  // Settings that change what the figures' texts are, not the worksheet's texts.
  Pub().DisplaySettings.FeeAmountDecimals = 3;
  compare("the amounts' decimals");
  Pub().DisplaySettings.UnitPriceDecimals = 3;
  compare("the unit prices' decimals");
  Pub().DisplaySettings.FeeAmountDecimals = 2;
  Pub().DisplaySettings.UnitPriceDecimals = 2;
  compare("the decimals back");
  // A unit price × quantity row that also holds a quota: its formula gives it the quantity 1
  // after it was costed at 0, so the run after must not take that costing as the row's.
  Insert(102, 106, {{col::QuotaNumber, "10001"}, {col::Name, "单价定额"}, {col::RowKind, "DJ"}, {col::Quantity, "0"},
                    {col::FeeClass, "1"}, {col::QuotaComposition, "10001,1,10,999,8"},
                    {col::QuotaQuantity, "100"}, {col::QuotaCombination, "100/3"}});
  compare("a unit-price row with a quota whose formula sets its quantity");
  compare("nothing after it");
  Sheet().SetRowPosition(RowOf(106), RowOf(101));
  compare("a row moved");
  // Rows the last run kept, found again where rows were inserted, removed or moved above them.
  const auto addRow = [&](int at, int id) {
    Sheet().AddItem("", at);
    Sheet().SetTextMatrix(at, col::RowId, std::to_string(id));
    Sheet().SetTextMatrix(at, col::Name, "插入的行");
  };
  addRow(RowOf(100), 107);
  compare("a row inserted above the item");
  Sheet().RemoveItem(RowOf(107));
  compare("that row removed");
  Sheet().SetTextMatrix(RowOf(101), col::Quantity, "1650");
  addRow(RowOf(101), 108);
  compare("a quantity written and a row inserted above its row");
  Sheet().RemoveItem(RowOf(108));
  Sheet().SetTextMatrix(RowOf(102), col::Name, "改名的定额");
  compare("a row removed and a quota row renamed below it");
  // Out of its item: from under the item's section factors to under none.
  Sheet().SetRowPosition(RowOf(102), RowOf(100));
  compare("a quota row moved above its item");
  Sheet().SetRowPosition(RowOf(102), RowOf(101));
  Sheet().SetRowPosition(RowOf(106), RowOf(101));
  compare("the quota rows moved back and swapped");
  {
    const int at = RowOf(106);
    Sheet().RemoveItems(at, 1);
    Sheet().AddItem("", at);
    Sheet().SetTextMatrix(at, col::RowId, "109");
  }
  compare("a quota row removed and an empty row put in its place");
  // Edits after which F5 collects the resources in use again: each row it found before and whose
  // texts did not change since is taken as it was, the rest read again.
  compare("nothing, collected again", true);
  Sheet().SetTextMatrix(RowOf(101), col::QuotaNumber, "10001");
  compare("a quota number typed anew", true);
  Sheet().SetTextMatrix(RowOf(102), col::QuotaComposition, "");
  Sheet().SetTextMatrix(RowOf(102), col::QuotaNumber, "10001");
  compare("another quota, its composition read from the library", true);
  Insert(101, 110, Quota("10042", "蛙式打夯机夯实", "300"));
  compare("a quota row inserted", true);
  Sheet().SetRowPosition(RowOf(110), RowOf(100));
  compare("a quota row moved", true);
  Sheet().RemoveItem(RowOf(110));
  compare("a quota row removed", true);
  {
    std::vector<std::string> pasted;
    for (int c = 0; c < Sheet().Cols(); ++c) pasted.emplace_back(Sheet().TextMatrix(RowOf(101), c));
    pasted[col::RowId] = std::to_string(111);
    pasted[col::QuotaComposition] = "10001,1,10,999,2,1023,.5";
    const int at = RowOf(102) + 1;
    Sheet().AddItem("", at);
    Sheet().SetRowTexts(at, pasted);
  }
  compare("a quota row pasted", true);
  Sheet().SetTextMatrix(RowOf(111), col::FeeClass, "0");
  compare("a fee class", true);
  hyd::FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
  fees.FeeRateTable[hyd::FeeRateSet::SiteRateIndex(1)] = 1.5;
  compare("a rate of the fee table", true);
  Sheet().SetTextMatrix(RowOf(111), col::QuotaComposition, "10001,1,12,999,2,1023,.5");
  compare("a composition written without a collection");
  compare("then collected", true);
  // The collection run on its own (as 预算单价 opens it) after an edit: what it found is then of a
  // later moment than the last run's row numbers, and each follows the rows by a walk of its own.
  Sheet().SetTextMatrix(RowOf(101), col::Quantity, "1750");
  Pub().ProjectState.ProjectCalculated = 0;
  Program().Commands.Run("Ysdjsx");
  Sheet().SetTextMatrix(RowOf(102), col::QuotaNumber, "10001");
  compare("a quota number typed after a collection of its own", true);
  Sheet().SetRowPosition(RowOf(111), RowOf(100));
  Sheet().SetTextMatrix(RowOf(101), col::QuotaNumber, "10001");
  compare("a quota row moved and another's number typed anew", true);
  fees.ProfitRate = 8;
  compare("the profit rate");
  // The built-in chain as custom formulas, compiled (kept rows while their texts stay), then one
  // that is evaluated as text (a cell reference: nothing is kept).
  test::SetBuiltInChainAsFormulas(fees);
  compare("custom formulas");
  compare("nothing under custom formulas");
  Sheet().SetTextMatrix(RowOf(101), col::Quantity, "1700");
  compare("a quantity under custom formulas");
  fees.CustomFormulas[9] = "([gxfy7]+[gxfy6])*[sgxfl(5)]/100+[101,6]";
  compare("a formula naming a cell");
}

// A row whose costing fails is not kept: the run after, with nothing changed, costs it again
// (and says so again) rather than take the costing it had before it failed. -40000.4 is no
// 16-bit code.
TEST_F(EstimateRunTest, ARowWhoseCostingFailsIsNotTakenFromAnEarlierRun) {
  RunF5();
  ASSERT_EQ(Amount(101), "24958.99");
  Sheet().SetTextMatrix(RowOf(101), col::QuotaComposition, "10001,1,18.6,-40000.4,8");
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) {
      EXPECT_EQ(p.text.rfind("在计算以下定额号时出错", 0), 0u) << p.text;
      return ui::kAnswerOk;
    });
    host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) {
      EXPECT_EQ(p.text.rfind("计算完成，但有1行定额计价不全", 0), 0u) << p.text;
      return ui::kAnswerOk;
    });
    RunF5();
    EXPECT_EQ(Amount(101), "");
  }
}

// A quota row's amount and price difference stand as the last run wrote them when the run gives
// the same figures; a cell that holds the figure in any other form is written again. Row 101 by
// hand (above): 24958.99, and no price difference ("0.00").
TEST_F(EstimateRunTest, AnAmountCellIsWrittenAgainUnlessItHoldsTheFigureAsWritten) {
  RunF5();
  ASSERT_EQ(Amount(101), "24958.99");
  const int r = RowOf(101);
  for (const char* before : {"24958.99", "24958.990", "24958.9900", "024958.99", "24958.991", "", "abc", "-24958.99"}) {
    SCOPED_TRACE(before);
    Sheet().SetTextMatrix(r, col::BuildInstallCost, before);
    Sheet().SetTextMatrix(r, col::MaterialPriceDifference, before);
    RunF5();
    EXPECT_EQ(Amount(101), "24958.99");
    EXPECT_EQ(Sheet().TextMatrix(r, col::MaterialPriceDifference), "0.00");
    EXPECT_EQ(Amount(100), "28312.20");
  }
  // Three decimals: every amount written anew (24958.993068552 → 24958.993).
  Pub().DisplaySettings.FeeAmountDecimals = 3;
  RunF5();
  EXPECT_EQ(Amount(101), "24958.993");
  EXPECT_EQ(Sheet().TextMatrix(r, col::MaterialPriceDifference), "0.000");
}

TEST_F(EstimateRunTest, FiguresHeldInTheirCellsEndAsFiguresWritten) {
  const auto set = [this](int id, int c, const char* text) { return [=, this] { Sheet().SetTextMatrix(RowOf(id), c, text); }; };
  // An item over a "DJ" row, whose estimate amount is the sum of its rows'.
  Insert(83, 112, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "设备项"}, {col::Quantity, "1"}});
  Insert(112, 113, {{col::Level, "2"}, {col::Name, "设备二"}, {col::RowKind, "DJ"}, {col::Quantity, "3"}, {col::LibraryTag, "200"}});
  RunF5();
  EXPECT_EQ(Sheet().TextMatrix(RowOf(112), col::EstimateAmount), "600");  // the "DJ" row's 3 × 200
  ExpectHeldFiguresEndAsWritten({
      {"nothing", [] {}},
      {"the price of labour", [this] { Pub().ResourceTables.ResourceBudgetPrice[1] = 90; }},
      {"a quantity", set(101, col::Quantity, "1600")},
      {"a unit price × quantity row's price", set(103, col::LibraryTag, "512.5")},
      {"three decimals of amounts", [this] { Pub().DisplaySettings.FeeAmountDecimals = 3; }},
      {"three decimals of unit prices", [this] { Pub().DisplaySettings.UnitPriceDecimals = 3; }},
      {"the decimals back", [this] { Pub().DisplaySettings.FeeAmountDecimals = Pub().DisplaySettings.UnitPriceDecimals = 2; }},
      {"a quantity of 0", set(102, col::Quantity, "0")},
      {"a price the unit price rounds at its half", set(103, col::LibraryTag, "0.125")},
      // A unit price below the place the check reads by its digits: 1e-7 labour units a 100 m3 cost
      // 1e-7 × 0.85 × 85 / 100 = 7.2e-8 a m3, about 8.9e-8 with the fees; 10^6 m3 of it 0.09, whose
      // unit price 9e-8 is written "0.00".
      {"a unit price that rounds to nothing",
       [this] {
         Sheet().SetTextMatrix(RowOf(102), col::QuotaComposition, "10042,1,0.0000001");
         Sheet().SetTextMatrix(RowOf(102), col::Quantity, "1000000");
       }},
      // An amount beyond its cents, unit prices of 2 × 10^13 and of 5 × 10^12 (below, but near
      // enough for its text to be read), and a quota row whose unit price is beyond its cents but
      // not its amount: 1.2 × 10^13 labour units a 100 m3 cost 1.2e13 × 0.85 × 85 / 100 = 8.67e12 a
      // m3, with its fees about 1.07e13; 0.5 m3 of it about 5.4e12.
      {"figures beyond their cents",
       [this] {
         Sheet().SetTextMatrix(RowOf(101), col::Quantity, "9000000000000");
         Sheet().SetTextMatrix(RowOf(103), col::LibraryTag, "20000000000000");
         Insert(102, 114, Quota("10001", "昂贵的定额", "0.5"));
         Sheet().SetTextMatrix(RowOf(114), col::QuotaComposition, "10001,1,12000000000000");
         Sheet().SetTextMatrix(RowOf(113), col::LibraryTag, "5000000000000");
         for (int run = 0; run < 2; ++run)  // each run says so
           host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) {
             EXPECT_NE(p.text.find("行的金额超出计算精度"), std::string::npos) << p.text;
             return ui::kAnswerOk;
           });
       }},
  });
}

TEST_F(CalculationRunTest, FiguresHeldInTheirCellsEndAsFiguresWrittenInABill) {
  NewProject(3);
  Insert(20, 101, Quota("10001", "人工挖一般土方", "1500"));
  Insert(24, 102, {{col::Level, "2"}, {col::Name, "工程保险"}, {col::RowKind, "8001"}, {col::Quantity, "3"}});
  Sheet().SetTextMatrix(RowOf(15), col::RowKind, "2,5");
  ExpectHeldFiguresEndAsWritten({
      {"nothing", [] {}},
      {"the price of labour", [this] { Pub().ResourceTables.ResourceBudgetPrice[1] = 90; }},
      {"a quantity", [this] { Sheet().SetTextMatrix(RowOf(101), col::Quantity, "1234.5"); }},
      {"the insurance's rate", [this] { Sheet().SetTextMatrix(RowOf(102), col::Quantity, "4.5"); }},
      {"three decimals of amounts", [this] { Pub().DisplaySettings.FeeAmountDecimals = 3; }},
  });
}

TEST_F(EstimateRunTest, EmptyUserRowsGoToTheInformationBoxOnly) {
  Insert(102, 105, {});
  RunF5();
  const std::string& shown = Main().Text1.Text();
  EXPECT_NE(shown.find("\r\n\r\n 四、请删除下列空行后再计算：\r\n  第" + std::to_string(RowOf(105)) + "行\r\n"),
            std::string::npos);
  EXPECT_EQ(Pub().ProjectCostTotals.CalculationReport.find("四、"), std::string::npos);
}

TEST_F(EstimateRunTest, ZeroQuantityShowsTheCostOfOneUnit) {
  Sheet().SetTextMatrix(RowOf(101), col::Quantity, "0");
  RunF5();
  // 24958.993068552 for 1500 m3 is 16.6393287… for one.
  EXPECT_EQ(Amount(101), "");
  EXPECT_EQ(UnitPrice(101), "16.64");
  EXPECT_EQ(Amount(100), "3353.21");
}

TEST_F(EstimateRunTest, SectionCoefficientsOfTheItem) {
  // Labour × 1.1, material as it is, machine × 1.05 for the quota rows of the item.
  Sheet().SetTextMatrix(RowOf(100), col::QuotaQuantity, "3322,1.1,0,1.05");
  RunF5();
  // 10042: labour 1618.4 × 1.1 = 1780.24, machine 1105.888 × 1.05 = 1161.1824; B = 2941.4224;
  // × 1.03 = 3029.665072 direct; × 1.08 = 3272.03827776; × 1.07 = 3501.0809572032; + 3.41 % of
  // it = 3620.4678178 → 3620.47.
  EXPECT_EQ(Amount(102), "3620.47");
}

// Rows of one quota share its composition, and a pass sums it once for the rows of the same kind
// under the same section factors: each row must still be priced with its own item's factors and
// its own price overrides. 10042, 200 m3 as above: 3353.21 under item 100, 3620.47 under an item
// of labour × 1.1 and machine × 1.05 (worked in SectionCoefficientsOfTheItem), twice; under that
// item with labour overridden to 90: 11.2 × 0.85 × 90 × 2 × 1.1 = 1884.96 labour, machine
// 1105.888 × 1.05 = 1161.1824, B = 3046.1424; measures 60.922848, site 30.461424, direct
// 3137.526672, indirect 251.00213376, profit 7 % of 3388.52880576 = 237.1970164032, tax 3.41 % of
// 3625.7258221632 = 123.6372505358, total 3749.3630726990 → 3749.36.
TEST_F(EstimateRunTest, RowsOfOneCompositionKeepTheirOwnFactorsAndOverrides) {
  Insert(102, 105, {{col::Level, "1"}, {col::ItemNumber, "二"}, {col::Name, "夯实"}, {col::QuotaQuantity, "3322,1.1,0,1.05"}});
  Insert(105, 106, Quota("10042", "蛙式打夯机夯实", "200"));
  Cells overridden = Quota("10042", "蛙式打夯机夯实", "200");
  overridden[col::PriceOverrides] = "1,90";
  Insert(106, 107, overridden);
  Insert(107, 108, Quota("10042", "蛙式打夯机夯实", "200"));
  Insert(108, 109, {{col::Level, "1"}, {col::ItemNumber, "三"}, {col::Name, "夯实"}});
  Insert(109, 110, Quota("10042", "蛙式打夯机夯实", "200"));
  for (bool afresh : {true, false}) {
    SCOPED_TRACE(afresh ? "every row costed" : "from the kept costings");
    if (afresh) Program().Module<hyd::calc::CalculationState>().RowCosts = {};
    RunF5();
    EXPECT_EQ(Amount(102), "3353.21");
    EXPECT_EQ(Amount(106), "3620.47");
    EXPECT_EQ(Amount(107), "3749.36");
    EXPECT_EQ(Amount(108), "3620.47");
    EXPECT_EQ(Amount(110), "3353.21");
  }
}

TEST_F(EstimateRunTest, FeeSwitchesOfARow) {
  // Only the measures fee off: 10042 without its 54.48576.
  Sheet().SetTextMatrix(RowOf(102), col::FeeSwitches, "222,0,1,1,1,1,1");
  RunF5();
  // B 2724.288, site 27.24288, direct 2751.53088, indirect 220.1224704, base 2971.6533504,
  // profit 208.015734528, tax 3.41 % of 3179.669084928 = 108.426715796 → 3288.095800724 → 3288.10.
  EXPECT_EQ(Amount(102), "3288.10");
}

// What the preparation leaves of a row's figures of the run before, whether the row is read
// through its numbers (a quota row) or from its cells (the rest).
TEST_F(EstimateRunTest, ThePreparationEmptiesTheFiguresOfTheRunBefore) {
  // A "DJ" row adds the fees its substitution record names to its bare price, with or without a
  // quota number: no new fee, profit 7 %, tax 3.41 % also on the profit:
  // 200 × (1 + 0.07 + 0.0341 + 7 × 3.41 / 10000) = 200 × 1.106487 = 221.2974.
  const Cells dj{{col::Name, "设备三"}, {col::RowKind, "DJ"}, {col::Quantity, "2"}, {col::LibraryTag, "200"},
                 {col::QuotaSubstitution, "1,0,1,1,200"}};
  Cells quotaDj = dj;
  quotaDj[col::QuotaNumber] = "10001";
  quotaDj[col::QuotaQuantity] = "100";
  quotaDj[col::FeeClass] = "1";
  quotaDj[col::QuotaComposition] = "10001,1,18.6,999,8";
  Insert(102, 115, dj);
  Insert(115, 116, quotaDj);
  // Figures a quota row's cells held from before: nothing of this run writes a quota row's
  // estimate amount, so the preparation's emptying is what stands.
  Sheet().SetTextMatrix(RowOf(101), col::EstimateAmount, "999");
  RunF5();
  EXPECT_EQ(Sheet().TextMatrix(RowOf(101), col::EstimateAmount), "");
  for (const int id : {115, 116}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Sheet().TextMatrix(RowOf(id), col::LibraryTag), "221.2974");
  }
}

// However the last quota row was priced (costed now, or taken from the run before), the rates the
// run leaves are those its costing gives: a row whose fee switches turn its measures fee off
// after one that keeps it.
TEST_F(EstimateRunTest, TheRatesLeftAreTheLastQuotaRowsAsItsCostingGivesThem) {
  Sheet().SetTextMatrix(RowOf(102), col::FeeSwitches, "222,0,1,1,1,1,1");
  const auto expectLastRowsRates = [this] {
    hyd::PriceAdjustment factors;  // the item of both rows has no section factors
    const hyd::calc::RowCostingInputs in{Sheet(), Pub().ResourceTables, Pub().ProjectRecords.FeeRateSet,
                                         Pub().ProjectRecords.ProjectProperties, factors};
    const hyd::calc::RowCostOutcome last = hyd::calc::CostWorksheetRow(in, RowOf(102));
    ASSERT_EQ(Pub().RowRateVector.UBound(), 20);
    for (long i = 0; i <= 20; ++i) EXPECT_EQ(Pub().RowRateVector[i], last.rates[i]) << i;
    EXPECT_EQ(Pub().RowRateVector[1], 0);  // off
    EXPECT_EQ(Pub().RowRateVector[3], 8);  // the indirect rate of class 1
  };
  for (const char* run : {"the first", "from the kept costings", "afresh"}) {
    SCOPED_TRACE(run);
    if (std::string(run) == "afresh") ForgetWhatRunsKept();
    RunF5();
    expectLastRowsRates();
  }
}

// Electricity unpriced: the machine 1023 is priced without it, 12 + 2 × 85 = 182. Either answer
// goes on to a complete run (No collects again and opens the unit-price window, here closed with
// Esc and no price typed); the next run, with nothing edited, asks nothing.
class MissingPriceTest : public CalculationRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(MissingPriceTest, AskedOnceAndAnsweredEitherWay) {
  NewProject(1);
  Insert(82, 101, Quota("10042", "蛙式打夯机夯实", "200"));
  Pub().ResourceTables.ResourceBudgetPrice[500] = 0;
  host.AnswerMsgBox("共有1种材料或砼未输入预算单价，将按零值计算。\r\n  材料或砼：500 电\r\n\r\n按是继续计算、否则输入单价后计算。", GetParam());
  if (GetParam() == ui::kAnswerNo) host.OnModal("frmysdj", [](ui::Form& w) { w.UserKey(ui::kKeyEscape); });
  RunF5();
  EXPECT_EQ(Pub().ResourceTables.ResourceBudgetPrice[1023], 182);
  EXPECT_EQ(Panel("stazt2"), "计算完成");
  RunF5();
  EXPECT_EQ(Panel("stazt2"), "计算完成");
}

INSTANTIATE_TEST_SUITE_P(Answers, MissingPriceTest, ::testing::Values(ui::kAnswerYes, ui::kAnswerNo));

TEST_F(CalculationRunTest, CustomFormulaErrorIsReportedWithItsRow) {
  NewProject(1);
  Insert(82, 101, Quota("10001", "人工挖一般土方", "1500"));
  hyd::FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
  fees.CustomFormulaMode = 8;
  fees.CustomFormulas[3] = "[gxfy2]*[sgxfl(1)]/100";
  fees.CustomFormulas[7] = "[gxfy6]*/8";  // malformed
  fees.CustomFormulas[12] = "[gxfy6]+[gxfy7]";
  host.AnswerMsgBox("计算完成，但有1行未能按要求计算，详见“计算信息”。", ui::kAnswerOk);
  RunF5();
  // B 20277.75, measures 2 % 405.555, site 1 % 202.7775: direct 20886.0825; no indirect fee.
  EXPECT_EQ(Amount(101), "20886.08");
  const std::string& report = Pub().ProjectCostTotals.CalculationReport;
  EXPECT_NE(report.find(" 三）、未能按要求计算的行：\r\n  1、人工挖一般土方  第" + std::to_string(RowOf(101)) +
                        "行（自定义费用公式出错）"),
            std::string::npos);
  EXPECT_EQ(Panel("stazt2"), "计算完成");
}

// The sample bill, by hand:
//   the quota row 10001 of 1500 m3 under part head 20 as in the estimate: 24958.99.
//   an insurance row 8001 at 3 ‰ under part head 24: 24958.99 × 3 / 1000 = 74.87697.
//   row 8 = the level-1 rows 20 … 24 = 24958.99 + 74.87697 = 25033.86697; row 9 nothing;
//   row 10 = 8 − 9 = 25033.86697; row 11 = 12 + 13 + 14 = 0; row 15 method 2 at 5 % of row 10 =
//   1251.6933485; row 16 = 15 + 11 + 8 = 26285.5603185.
//   Bill items: part head 20 is the lowest item of the quota row, quantity 0: 24958.99.
//   Report: the printed total 24958.99 + Int(24958.99 × 3 / 10 + 0.50001) / 100 = 25033.87 →
//   25034; tender 25033.87 + 26285.5603185 − 25033.86697 = 26285.5633 → 26286; difference
//   25033.86697 − 25033.87 = −0.003 → 0.
TEST_F(CalculationRunTest, BillOfQuantitiesAsWorkedByHand) {
  NewProject(3);
  Insert(20, 101, Quota("10001", "人工挖一般土方", "1500"));
  Insert(24, 102, {{col::Level, "2"}, {col::Name, "工程保险"}, {col::RowKind, "8001"}, {col::Quantity, "3"}});
  Sheet().SetTextMatrix(RowOf(15), col::RowKind, "2,5");
  RunF5();
  EXPECT_EQ(Amount(101), "24958.99");
  EXPECT_EQ(Amount(102), "74.88");
  EXPECT_EQ(Amount(20), "24958.99");
  EXPECT_EQ(Amount(24), "74.88");
  EXPECT_EQ(Amount(8), "25033.87");
  EXPECT_EQ(Amount(10), "25033.87");
  EXPECT_EQ(Amount(11), "");
  EXPECT_EQ(Amount(15), "1251.69");
  EXPECT_EQ(Amount(16), "26285.56");
  const hyd::ProjectCostTotals& t = Pub().ProjectCostTotals;
  EXPECT_NEAR(t.BillItemsTotal, 24958.99, 1e-9);
  EXPECT_NEAR(t.CostBase08, 24958.99, 1e-9);
  const std::string check =
      "\r\n  －－－－－－－－－－－－－"
      "\r\n  [第100章至700章清单合计]＝25034"
      "\r\n  [投标价]                ＝26286"
      "\r\n  [工作表与报表相差]      ＝0";
  EXPECT_NE(t.CalculationReport.find(check), std::string::npos);
}

TEST_F(CalculationRunTest, AnIncompleteRunSaysSo) {
  // A bill whose standard rows stand out of their layout: row 16 finds no row eight above it.
  NewProject(3);
  grid::Grid& sheet = Sheet();
  sheet.RemoveItem(RowOf(8));
  sheet.RemoveItem(RowOf(9));
  sheet.RemoveItem(RowOf(10));
  sheet.RemoveItem(RowOf(20));
  sheet.RemoveItem(RowOf(21));
  sheet.RemoveItem(RowOf(22));
  host.AnswerMsgBox("计算未完成，请检查工作表后再试试。", ui::kAnswerOk);
  RunF5();
  EXPECT_EQ(Panel("stazt2"), "计算未完成");
  EXPECT_EQ(Main().Text1.Text().substr(0, std::string(" 计算未完成").size()), " 计算未完成");
  EXPECT_EQ(Pub().ProjectState.ProjectCalculated, 0);
  EXPECT_FALSE(Program().Module<hyd::calc::CalculationState>().LastRunComplete);
}

// A run that stops after the pricing, in the roll-up (a RowId beyond 32 bits): the quota row it
// priced keeps its amount and the level 99 it was marked with for the roll-up.
TEST_F(CalculationRunTest, ARunStoppedInTheRollUpLeavesTheQuotaRowsMarked) {
  NewProject(1);
  Insert(82, 101, Quota("10001", "人工挖一般土方", "1500"));
  Insert(101, 102, {{col::Name, "标识号过大"}});
  Sheet().SetTextMatrix(RowOf(102), col::RowId, "9999999999");
  host.AnswerMsgBox(ui::kAnswerOk);
  RunF5();
  EXPECT_EQ(Panel("stazt2"), "计算未完成");
  EXPECT_EQ(Main().Text1.Text(), " 计算未完成：标识号超出范围");
  EXPECT_EQ(Amount(101), "24958.99");
  EXPECT_EQ(Sheet().TextMatrix(RowOf(101), col::Level), "99");
}

// A figure of 14 digits before the point has lost its cents (15 significant digits): the run names
// every row that holds one, says so at its end and in the report, and the panel does not say the
// run went well. 10001 with labour at 1e12 a day: 18.6 × 0.85 × 1e12 per 100 m3 → × 0.15 for
// 15 m3 = 2.3715e12 of labour, about 2.9e12 with the fees: exact; at 150 m3 about 2.9e13: not.
TEST_F(CalculationRunTest, AmountsBeyondFifteenDigitsAreNamed) {
  NewProject(1);
  Pub().ResourceTables.ResourceBudgetPrice[1] = 1e12;
  Insert(82, 100, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "土方工程"}});
  Insert(100, 101, Quota("10001", "人工挖一般土方", "15"));
  RunF5();
  EXPECT_EQ(Panel("stazt2"), "计算完成");
  EXPECT_EQ(Pub().ProjectCostTotals.CalculationReport.find("金额超出精度"), std::string::npos);

  Sheet().SetTextMatrix(RowOf(101), col::Quantity, "150");
  Pub().ProjectState.ProjectCalculated = 0;
  std::string message;
  host.AnswerMsgBox([&](const test::ScriptedHost::Prompt& p) {
    message = p.text;
    return ui::kAnswerOk;
  });
  RunF5();
  EXPECT_TRUE(message.starts_with("计算完成，但有")) << message;
  const std::string quotaRow = "人工挖一般土方  第" + std::to_string(RowOf(101)) + "行  定额10001";
  const std::string itemRow = "土方工程  第" + std::to_string(RowOf(100)) + "行";
  EXPECT_NE(message.find("\r\n  " + quotaRow + "\r\n"), std::string::npos) << message;
  EXPECT_NE(message.find("\r\n  " + itemRow + "\r\n"), std::string::npos) << message;
  EXPECT_EQ(Panel("stazt2"), "计算完成，有金额超出精度");
  const std::string& report = Pub().ProjectCostTotals.CalculationReport;
  EXPECT_NE(report.find(" 四）、金额超出精度的行"), std::string::npos);
  EXPECT_NE(report.find(quotaRow), std::string::npos);
  const hyd::calc::CalculationState& state = Program().Module<hyd::calc::CalculationState>();
  EXPECT_TRUE(state.InexactNoticeDue);
  EXPECT_GE(state.InexactRowCount, 2u);
}

// Where the cents go: from 10,000,000,000,000 on, whatever the column or the form of the figure.
TEST(InexactAmounts, FromFourteenDigitsBeforeThePoint) {
  const std::pair<const char*, bool> cases[] = {
      {"9999999999999.99", false}, {"-9999999999999.99", false}, {"10000000000000", true}, {"-1E+13", true},
      {"1.0E+13", true},           {"", false},                  {"abc", false},           {"1e400", true},
      // Thirteen characters are below the first inexact amount however they read; from fourteen
      // on, Val decides (it leaves out the blanks).
      {"9999999999999", false},    {"99999999999999", true},     {"1 000000000000 0", true},
      // Bytes beyond ASCII are no digits: Val reads no figure there.
      {"一万亿", false},
  };
  for (const int column : {col::BuildInstallCost, col::UnitPrice, col::EstimateAmount}) {
    grid::Grid sheet;
    sheet.SetCols(col::EstimateAmount + 1);
    sheet.SetRows(static_cast<int>(std::size(cases)) + 1);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
      sheet.SetTextMatrix(i + 1, col::Name, "行" + std::to_string(i + 1));
      sheet.SetTextMatrix(i + 1, column, cases[i].first);
    }
    std::vector<int> inexact;
    for (const hyd::calc::InexactRow& r : hyd::calc::RowsWithInexactAmounts(sheet)) inexact.push_back(r.row);
    EXPECT_EQ(inexact, (std::vector<int>{3, 4, 5, 8, 10, 11})) << column;
  }
}

struct FailedCollectionCase {
  const char* name;
  Cells row;
  std::string roadFeeStandard;
  std::string message;  // what the collection says
};

TEST_F(CalculationRunTest, AFailedResourceCollectionEndsTheRunIncomplete) {
  const FailedCollectionCase cases[] = {
      // The standard "1" names a road-fee table the data folder no longer has.
      {"missing road-fee table", {{col::QuotaNumber, "10001"}, {col::QuotaComposition, "10001,1,18.6,999,8"}},
       "1,浙江省养路费标准", "在筛选材料、机械代号及名称时出错\r\n\r\n请重新试试"},
      {"code beyond the tables", {{col::QuotaNumber, "10001"}, {col::QuotaComposition, "10001,7000,1"}}, "",
       "定额数据出错,定额号为\r\n10001\r\n第 *行请重新试试"},
  };
  std::filesystem::remove(ProgramFolder().File("sjwjb\\车船养路费\\浙江养路费标准.vfst"));
  NewProject(1);
  Insert(8, 100, {});
  for (const FailedCollectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [column, text] : c.row) Sheet().SetTextMatrix(RowOf(100), column, text);
    Pub().ProjectRecords.ProjectProperties.RoadFeeStandard = c.roadFeeStandard.empty() ? "0,不计养路费" : c.roadFeeStandard;
    Pub().ProjectState.ProjectCalculated = 0;
    const std::string row = std::to_string(RowOf(100));
    std::string message = c.message;
    if (const auto star = message.find('*'); star != std::string::npos) message.replace(star, 1, row);
    host.ClearPrompts();
    host.AnswerMsgBox(message, ui::kAnswerOk);  // the collection's own message, and no other
    RunF5();
    EXPECT_EQ(host.Prompts().size(), 1u);
    EXPECT_EQ(Panel("stazt2"), "计算未完成");
    EXPECT_EQ(Main().Text1.Text(), " 计算未完成");
    EXPECT_EQ(Pub().ProjectState.ProjectCalculated, 0);
    EXPECT_FALSE(Program().Module<hyd::calc::CalculationState>().LastRunComplete);
  }
}

}  // namespace

namespace {

// The current-row refresh costs a quota row entered on its quota number.
TEST_F(EstimateRunTest, CurrentRowShowsTheUnitCostAnalysis) {
  RunF5();
  Sheet().Select(RowOf(101), col::QuotaNumber);
  const std::string& info = Main().Text1.Text();
  // 10001 per m3: labour 20157.75 / 1500 = 13.439 (13.4385); total 24958.993 / 1500 = 16.639.
  EXPECT_NE(info.find("\r\n\r\n ========单位费用分析=======\r\n 人工费       ＝13.439[元]"), std::string::npos);
  EXPECT_NE(info.find("\r\n ［建安单价］ ＝16.639[元]"), std::string::npos);
  Sheet().Select(RowOf(101), col::Quantity);
  EXPECT_EQ(Main().Text1.Text().find("单位费用分析"), std::string::npos);
}

}  // namespace

namespace {

// Items priced by their rounded unit price: each level-2 item of quantity 3 holds one quota row
// worth exactly 100 (an adjusted composition of 100 yuan of 其他材料费, no fees), so its unit
// price is 33.33 and its amount 33.33 × 3 = 99.99; their parent adds those rounded amounts.
class PricedItemsTest : public CalculationRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PricedItemsTest, ItemsByRoundedUnitPrice) {
  const bool byUnitPrice = GetParam();
  NewProject(1);
  Pub().DisplaySettings.PriceItemsByUnitPrice = byUnitPrice ? 1 : 0;
  Pub().ProjectRecords.FeeRateSet.ChargeUnclassedQuotas = 0;
  const Cells quota{{col::QuotaNumber, "10001"}, {col::Name, "材料"}, {col::RowKind, "2"}, {col::FeeClass, kClassZero},
                    {col::QuotaComposition, "999,100,-1"}, {col::QuotaQuantity, "1"}, {col::Quantity, "1"}};
  Insert(82, 100, {{col::Level, "1"}, {col::Name, "甲"}});
  Insert(100, 101, {{col::Level, "2"}, {col::Name, "乙"}, {col::Quantity, "3"}});
  Insert(101, 102, quota);
  Insert(102, 103, {{col::Level, "2"}, {col::Name, "丙"}, {col::Quantity, "3"}});
  Insert(103, 104, quota);
  RunF5();
  EXPECT_EQ(Amount(102), "100.00");
  EXPECT_EQ(UnitPrice(101), "33.33");
  EXPECT_EQ(Amount(101), byUnitPrice ? "99.99" : "100.00");
  EXPECT_EQ(Amount(100), byUnitPrice ? "199.98" : "200.00");
  EXPECT_EQ(Amount(82), "200.00");  // the part counts the priced rows themselves
}

INSTANTIATE_TEST_SUITE_P(Option, PricedItemsTest, ::testing::Bool());

// A bill prices its items by their printed unit price, with or without the option; each quota
// row is worth exactly 100 (no fees), so by hand:
//   乙 3 × 33.33 = 99.99 (not the 100 of its quota row); 丙 quantity 0, its quota row: 100.
//   丁 "DJ" with the formula "100/3" (33.333…), followed by a quota row: this run's price 33.33,
//   2 × 33.33 = 66.66 (not 2 × the last run's price); the quota row below it carries nothing.
//   The priced items 99.99 + 100 + 66.66 = 266.65; the all-risks row 3 ‰ of them 0.79995 → 0.80.
//   Chapter 一 (RowId 20) 99.99 + 100 + 66.66 + 0.80 = 267.45 = row 8 = row 10 = 投标价 (no day
//   work, no contingency), each the sum of the figures shown above it.
TEST_F(CalculationRunTest, BillItemsArePricedByTheirPrintedUnitPrice) {
  NewProject(3);
  Pub().ProjectRecords.FeeRateSet.ChargeUnclassedQuotas = 0;
  const Cells quota{{col::QuotaNumber, "10001"}, {col::Name, "材料"}, {col::RowKind, "2"}, {col::FeeClass, kClassZero},
                    {col::QuotaComposition, "999,100,-1"}, {col::QuotaQuantity, "1"}, {col::Quantity, "1"}};
  Insert(20, 101, {{col::Level, "2"}, {col::Name, "乙"}, {col::Quantity, "3"}});
  Insert(101, 102, quota);
  Insert(102, 103, {{col::Level, "2"}, {col::Name, "丙"}});
  Insert(103, 104, quota);
  Insert(104, 105, {{col::Level, "2"}, {col::Name, "丁"}, {col::RowKind, "DJ"}, {col::Quantity, "2"},
                    {col::LibraryTag, "50"}, {col::QuotaCombination, "100/3"}});
  Insert(105, 106, quota);
  Insert(106, 107, {{col::Level, "2"}, {col::Name, "工程保险"}, {col::RowKind, "8001"}, {col::Quantity, "3"}});
  Sheet().SetTextMatrix(RowOf(15), col::RowKind, "");
  RunF5();
  EXPECT_EQ(UnitPrice(101), "33.33");
  EXPECT_EQ(Amount(101), "99.99");
  EXPECT_EQ(Amount(103), "100.00");
  EXPECT_EQ(UnitPrice(105), "33.33");
  EXPECT_EQ(Amount(105), "66.66");
  EXPECT_EQ(Amount(106), "");
  EXPECT_EQ(Amount(107), "0.80");
  EXPECT_NEAR(Pub().ProjectCostTotals.BillItemsTotal, 266.65, 1e-9);
  for (int id : {20, 8, 10, 16}) EXPECT_EQ(Amount(id), "267.45") << id;
  // A second run gives the same figures: nothing waits for the run after.
  RunF5();
  EXPECT_EQ(Amount(105), "66.66");
  EXPECT_EQ(Amount(16), "267.45");
}

// A free table keeps one empty row after its last named row; trailing rows that still hold
// something of the user's stay.
TEST_F(CalculationRunTest, FreeTableEndsWithOneEmptyRow) {
  grid::Grid& sheet = StartFreeTable();
  for (int r = 1; r <= 5; ++r) sheet.SetTextMatrix(r, col::Name, "行" + std::to_string(r));
  sheet.SetTextMatrix(10, col::Quantity, "7");
  RunF5();
  ASSERT_EQ(sheet.Rows(), 8);
  EXPECT_EQ(sheet.TextMatrix(6, col::Name), "");
  EXPECT_EQ(sheet.TextMatrix(7, col::Quantity), "7");
  EXPECT_EQ(Panel("stazt2"), "计算完成");
}

}  // namespace

namespace {

// A unit price × quantity row priced by a formula on the cost bases: "[01]" is the sum of the
// quota rows' bases, 20277.75 for the row 10001 of 1500 m3, so "[01]*0.01" gives 202.7775 a unit;
// a formula that does not evaluate leaves the row without price and is reported.
TEST_F(CalculationRunTest, FormulaUnitPriceRows) {
  NewProject(1);
  Insert(82, 101, Quota("10001", "人工挖一般土方", "1500"));
  Insert(101, 102, {{col::Name, "按比例"}, {col::RowKind, "DJ"}, {col::Quantity, "2"}, {col::QuotaCombination, "[01]*0.01"}});
  Insert(102, 103, {{col::Name, "坏公式"}, {col::RowKind, "DJ"}, {col::Quantity, "2"}, {col::LibraryTag, "9"},
                    {col::QuotaCombination, "[01]*/2"}});
  host.AnswerMsgBox("计算完成，但有1行未能按要求计算，详见“计算信息”。", ui::kAnswerOk);
  RunF5();
  EXPECT_EQ(Sheet().TextMatrix(RowOf(102), col::LibraryTag), "202.7775");
  EXPECT_EQ(UnitPrice(102), "202.78");
  EXPECT_EQ(Amount(102), "405.56");
  EXPECT_EQ(Sheet().TextMatrix(RowOf(103), col::LibraryTag), "");
  EXPECT_EQ(Amount(103), "");
  EXPECT_NE(Pub().ProjectCostTotals.CalculationReport.find("坏公式  第" + std::to_string(RowOf(103)) + "行（公式出错）"),
            std::string::npos);
}

// A formula reads the worksheet as the run has it: a quota row stands at level 99 from its pricing
// until the final pass, and a formula of the roll-up that reads that cell ("[101,1]": row 101's
// column 1) gets 99. The level is empty again after the run.
TEST_F(CalculationRunTest, AFormulaReadsTheQuotaRowsLevelOfTheRun) {
  NewProject(1);
  Insert(82, 101, Quota("10001", "人工挖一般土方", "1500"));
  Insert(101, 102, {{col::Name, "读级别"}, {col::RowKind, "DJ"}, {col::Quantity, "2"}, {col::QuotaCombination, "[101,1]"}});
  RunF5();
  EXPECT_EQ(Sheet().TextMatrix(RowOf(102), col::LibraryTag), "99");
  EXPECT_EQ(UnitPrice(102), "99.00");
  EXPECT_EQ(Amount(102), "198.00");  // 2 × 99
  EXPECT_EQ(Sheet().TextMatrix(RowOf(101), col::Level), "");
  EXPECT_EQ(Amount(101), "24958.99");
}

// The same for a custom fee formula evaluated as text (a cell named): each quota row costed
// reads its own level as 99 and so does each row below it, though the level marks of the pass
// are otherwise written only when something reads the cells.
TEST_F(CalculationRunTest, ACustomFeeFormulaReadsTheQuotaRowsLevelOfTheRun) {
  NewProject(1);
  Insert(82, 101, Quota("10001", "人工挖一般土方", "1500"));
  Insert(101, 102, Quota("10001", "人工挖一般土方", "1500"));
  hyd::FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
  test::SetBuiltInChainAsFormulas(fees);
  fees.CustomFormulas[12] += "+[101,1]";
  RunF5();
  // The built-in chain's 24958.99 (above) and the 99 of row 101's level, the stage coefficient 1.
  EXPECT_EQ(Amount(101), "25057.99");
  EXPECT_EQ(Amount(102), "25057.99");
  EXPECT_EQ(Sheet().TextMatrix(RowOf(101), col::Level), "");
  EXPECT_EQ(Sheet().TextMatrix(RowOf(102), col::Level), "");
}

// A formula reads an item's amount as the run has it: the sum the roll-up gave it in this run,
// not the figure its cell held from the run before. Row 101 of 1500 m3 costs 24958.99 (by hand
// above), the item's sum and so the "DJ" row's price "[100,15]"; at 1600 m3 every cost grows by
// 16 / 15: 24958.993068552 × 16 / 15 = 26622.925939789 → 26622.93.
TEST_F(CalculationRunTest, AFormulaReadsAnItemsSumOfTheRun) {
  NewProject(1);
  Insert(82, 100, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "土方工程"}});
  Insert(100, 101, Quota("10001", "人工挖一般土方", "1500"));
  Insert(101, 102, {{col::Name, "读项目"}, {col::RowKind, "DJ"}, {col::Quantity, "1"}, {col::QuotaCombination, "[100,15]"}});
  RunF5();
  EXPECT_EQ(Sheet().TextMatrix(RowOf(102), col::LibraryTag), "24958.99");
  Sheet().SetTextMatrix(RowOf(101), col::Quantity, "1600");
  RunF5();
  EXPECT_EQ(Amount(101), "26622.93");
  EXPECT_EQ(Amount(100), "26622.93");
  EXPECT_EQ(Sheet().TextMatrix(RowOf(102), col::LibraryTag), "26622.93");
  // The first run after 打开 finds the last run's sum in the item's cell.
  ExpectHeldFiguresEndAsWritten({{"a quantity", [this] { Sheet().SetTextMatrix(RowOf(101), col::Quantity, "1700"); }}});
}

}  // namespace

namespace {

// Section one of the report: a row whose base is negative fails the 1.5-times check, a row that
// still holds the concrete placeholder 269 is listed as priced without its concrete.
TEST_F(CalculationRunTest, ProblemRowsOfTheReport) {
  NewProject(1);
  Insert(82, 101, {{col::QuotaNumber, "10001"}, {col::Name, " 负数 "}, {col::RowKind, "2"}, {col::FeeClass, kClassZero},
                   {col::QuotaComposition, "999,-100,-1"}, {col::QuotaQuantity, "100"}, {col::Quantity, "1"}});
  Insert(101, 102, {{col::QuotaNumber, "40001"}, {col::Name, "混凝土"}, {col::RowKind, "2"}, {col::FeeClass, kClassZero},
                    {col::QuotaComposition, "269,103,999,35,-1"}, {col::QuotaQuantity, "100"}, {col::Quantity, "1"}});
  // 269 is a mix to choose, not a price to type: no price question, and the end says so.
  host.AnswerMsgBox(ui::kAnswerOk);
  RunF5();
  const std::string expected = std::string(" 一、有问题的行：\r\n") + " 一）、基价与直接费相差1.5倍以上，请检查以下各行定额：" +
                               "\r\n  1、负数  第" + std::to_string(RowOf(101)) + "行\r\n" +
                               " 二）、计价不全的行（所列工料机按零计算，其费用未计入）：\r\n  1、混凝土  第" +
                               std::to_string(RowOf(102)) + "行  定额40001：未选混凝土配合比（269 混凝土）" +
                               "\r\n\r\n 二、各项（章）金额合计（元）：";
  const std::string& report = Pub().ProjectCostTotals.CalculationReport;
  EXPECT_EQ(report.substr(0, expected.size()), expected);
}

}  // namespace

namespace {

// Every way a quota row is priced without part of its cost, one row each in a new estimate under
// part head 82. The run completes, the report lists each row by name, row, quota number and what
// it lacks, and the end of the run says so. Labour 85 at the building factor 0.85; the adjusted
// rows have no fee class, which is listed too (no measures, site or indirect fee; a new project
// charges profit 7 % and tax 3.41 % on them). The amounts, by hand, are the rows without what
// they lack:
//   40002 底板混凝土, 1800 m3, fee class 1, as the library has it ("40002,1,88.4,269,103,502,40,
//     505,103,508,103,999,42,1101,9.2,1102,2.5"), every price given but the concrete's (269):
//     labour 88.4 × 0.85 × 85 = 6386.9; material 40 × 0.65 + 42 × 1 = 68 (269 at 0); 505 and 508
//     costed with the machines, 103 × 14.5 + 103 × 16.4 = 3182.7; machines 1101 at 6 + 12 × 0.86 =
//     16.32 and 1102 at 5 + 12 × 0.86 = 15.32, 9.2 × 16.32 + 2.5 × 15.32 = 188.444. For 1800 of 100:
//     114964.2 + 1224 + 60680.592 = 176868.792; measures 2 % 3537.37584, site 1 % 1768.68792,
//     direct 182174.85576, indirect 8 % 14573.9884608, profit 7 % 13772.419095456, tax 3.41 % of
//     210521.263316256 = 7178.775079084; total 217700.03839534 → 217700.04.
//   each adjusted row, 100 units of "1,10,…" per 100 (what it lacks costs 0): labour 722.5,
//     × 1.07 = 773.075, + 3.41 % = 799.4368575 → 799.44.
//   90004, a supplementary quota that has no line in bcdesj.dpp: nothing to price, no amount.
//   10001 人工, every resource priced: listed for its empty fee class alone.
TEST_F(CalculationRunTest, RowsPricedWithoutPartOfTheirCostAreListedAndTheEndSaysSo) {
  NewProject(1);
  hyd::ResourceTables& res = Pub().ResourceTables;
  res.ResourceBudgetPrice[502] = 0.65;
  res.ResourceBudgetPrice[505] = 14.5;
  res.ResourceBudgetPrice[508] = 16.4;
  const auto adjusted = [](const std::string& number, const std::string& name, const std::string& composition) {
    return Cells{{col::QuotaNumber, number},          {col::Name, name},           {col::RowKind, "2"},
                 {col::QuotaComposition, composition}, {col::QuotaQuantity, "100"}, {col::Quantity, "100"},
                 {col::LibraryTag, "预算"}};
  };
  Insert(82, 101, Quota("40002", "底板混凝土", "1800"));
  Insert(101, 102, adjusted("30001", "浆砌块石", "1,10,274,2,-1"));
  // The auxiliary quota 40011 brought its fine-aggregate concrete 273, never replaced.
  Insert(102, 103, adjusted("40010", "渠道衬砌混凝土", "1,10,273,51,-1"));
  Insert(103, 104, adjusted("40020", "止水", "1,10,4001,2,-1"));
  Insert(104, 105, {{col::QuotaNumber, "90004"}, {col::Name, "补充护坡"}, {col::Quantity, "10"},
                    {col::LibraryTag, "补充"}, {col::QuotaQuantity, "100"}});
  Insert(105, 106, adjusted("10001", "人工", "1,10,-1"));
  // The unpriced codes: the placeholders are no prices to type but mixes to choose.
  host.AnswerMsgBox("共有1种材料或砼未输入预算单价，将按零值计算。\r\n  材料或砼：4001 沥青杉板\r\n"
                    "  未选配合比（请在定额调整中选择配合比，不是输入单价）：269 混凝土、273 细石混凝土、274 砂浆"
                    "\r\n\r\n按是继续计算、否则输入单价后计算。",
                    ui::kAnswerYes);
  test::ScriptedHost::Prompt end;
  host.AnswerMsgBox([&end](const test::ScriptedHost::Prompt& p) {
    end = p;
    return ui::kAnswerOk;
  });
  RunF5();

  EXPECT_EQ(Amount(101), "217700.04");
  for (int id : {102, 103, 104, 106}) EXPECT_EQ(Amount(id), "799.44") << id;
  EXPECT_EQ(Amount(105), "");
  EXPECT_EQ(Panel("stazt2"), "计算完成");

  const std::string noClass = "未设费率号（按不计综合费率计算）";
  const auto line = [this](int id, const std::string& name, const std::string& number, const std::string& reason) {
    return name + "  第" + std::to_string(RowOf(id)) + "行  定额" + number + "：" + reason;
  };
  const std::vector<std::string> lines = {
      line(101, "底板混凝土", "40002", "未选混凝土配合比（269 混凝土）"),
      line(102, "浆砌块石", "30001", "未选砂浆配合比（274 砂浆）；" + noClass),
      line(103, "渠道衬砌混凝土", "40010", "未选混凝土配合比（273 细石混凝土）；" + noClass),
      line(104, "止水", "40020", "预算单价为零（4001 沥青杉板）；" + noClass),
      line(105, "补充护坡", "90004", "定额库中没有该定额的工料机数据；" + noClass),
      line(106, "人工", "10001", noClass),
  };
  std::string section = " 二）、计价不全的行（所列工料机按零计算，其费用未计入）：";
  std::string listed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    section += "\r\n  " + std::to_string(i + 1) + "、" + lines[i];
    listed += "\r\n  " + lines[i];
  }
  const std::string& report = Pub().ProjectCostTotals.CalculationReport;
  EXPECT_EQ(report.substr(0, report.find("\r\n\r\n 二、")), " 一、有问题的行：\r\n\r\n" + section);

  EXPECT_EQ(end.title, "问题提示");
  EXPECT_EQ(end.text, "计算完成，但有6行定额计价不全，所列工料机按零计算，其费用未计入造价：\r\n" + listed +
                          "\r\n\r\n请选择配合比、输入预算单价、设置费率号或检查定额后再计算。\r\n各行详见“计算信息”。");
  // The printed tables after this run will say so once.
  const hyd::calc::CalculationState& state = Main().Program().Module<hyd::calc::CalculationState>();
  EXPECT_TRUE(state.IncompleteNoticeDue);
  EXPECT_EQ(state.IncompleteRowCount, 6u);
  ASSERT_EQ(state.IncompleteRowLines.size(), 6u);
  EXPECT_EQ(state.IncompleteRowLines[0], "底板混凝土  第" + std::to_string(RowOf(101)) + "行  定额40002");

  // F5 again lists the same; a listed row renamed, then a row put above them all: the list names
  // each row as it is now, where it stands now.
  const auto sectionNow = [&](const std::string& name103) {
    const std::vector<std::string> now = {
        line(101, "底板混凝土", "40002", "未选混凝土配合比（269 混凝土）"),
        line(102, "浆砌块石", "30001", "未选砂浆配合比（274 砂浆）；" + noClass),
        line(103, name103, "40010", "未选混凝土配合比（273 细石混凝土）；" + noClass),
        line(104, "止水", "40020", "预算单价为零（4001 沥青杉板）；" + noClass),
        line(105, "补充护坡", "90004", "定额库中没有该定额的工料机数据；" + noClass),
        line(106, "人工", "10001", noClass),
    };
    std::string text = " 一、有问题的行：\r\n\r\n 二）、计价不全的行（所列工料机按零计算，其费用未计入）：";
    for (std::size_t i = 0; i < now.size(); ++i) text += "\r\n  " + std::to_string(i + 1) + "、" + now[i];
    return text;
  };
  const auto listedNow = [&] {
    host.AnswerMsgBox(ui::kAnswerOk);
    RunF5();
    return report.substr(0, report.find("\r\n\r\n 二、"));
  };
  EXPECT_EQ(listedNow(), sectionNow("渠道衬砌混凝土"));
  Sheet().SetTextMatrix(RowOf(103), col::Name, "渠道衬砌");
  EXPECT_EQ(listedNow(), sectionNow("渠道衬砌"));
  Insert(82, 107, {{col::Level, "1"}, {col::Name, "说明"}});
  EXPECT_EQ(listedNow(), sectionNow("渠道衬砌"));
  Sheet().RemoveItem(RowOf(107));
  Sheet().SetTextMatrix(RowOf(103), col::Name, "渠道衬砌混凝土");

  // 4001 priced at 46, the rows with placeholders and the quota without data gone, class 0 chosen
  // for the rest: the run ends as any other, with "计算完成" and no message. 止水 now costs labour 722.5 + 2 × 46 = 814.5,
  // × 1.07 = 871.515, + 3.41 % = 901.2336615 → 901.23. (A placeholder stays listed whatever its
  // price: it stands for a mix still to be chosen.)
  res.ResourceBudgetPrice[4001] = 46;
  for (int id : {101, 102, 103, 105}) Sheet().RemoveItem(RowOf(id));
  for (int id : {104, 106}) Sheet().SetTextMatrix(RowOf(id), col::FeeClass, kClassZero);
  RunF5();
  EXPECT_EQ(Amount(104), "901.23");
  EXPECT_EQ(Pub().ProjectCostTotals.CalculationReport.find(" 二）、"), std::string::npos);
  EXPECT_EQ(Panel("stazt2"), "计算完成");
  EXPECT_FALSE(state.IncompleteNoticeDue);
}

// 25 rows lacking the same price: the report lists every one, each with the one reason; the main
// window's box the first 20 and the count, so that a long project's list never floods it.
TEST_F(CalculationRunTest, TheBoxListsTheFirstIncompleteRowsAndTheReportAllOfThem) {
  NewProject(1);
  InsertRowsLackingOnePrice(25);
  host.AnswerMsgBox([](const test::ScriptedHost::Prompt&) { return ui::kAnswerYes; });  // 4001 has no price
  host.AnswerMsgBox(ui::kAnswerOk);                                                        // the end says so
  RunF5();
  const auto line = [this](int k) {
    return std::to_string(k) + "、止水" + std::to_string(k) + "  第" + std::to_string(RowOf(100 + k)) +
           "行  定额40020：预算单价为零（4001 沥青杉板）";
  };
  const std::string& report = Pub().ProjectCostTotals.CalculationReport;
  for (int k : {1, 20, 21, 25}) EXPECT_NE(report.find("\r\n  " + line(k) + "\r\n"), std::string::npos) << k;
  EXPECT_EQ(report.find("……共"), std::string::npos);
  const std::string& shown = Main().Text1.Text();
  EXPECT_NE(shown.find("\r\n  " + line(20) + "\r\n  ……共25行，各行详见“计算信息”\r\n"), std::string::npos);
  EXPECT_EQ(shown.find(line(21)), std::string::npos);
  // The rest of the report follows in the box as it is.
  EXPECT_EQ(shown.substr(shown.find("\r\n\r\n 二、")), report.substr(report.find("\r\n\r\n 二、")));
}

// The report's list of incomplete rows as the runs after the first keep it: it stands while its
// rows do (also after a row put in below them, which moves none), and is written again when a
// listed row's name is typed anew; each time as a run with nothing kept writes it.
TEST_F(CalculationRunTest, TheKeptListOfIncompleteRowsFollowsTheRows) {
  NewProject(1);
  InsertRowsLackingOnePrice(3);
  // `prompts`: the price question (a run that collects) and the end's message, answered.
  const auto run = [this](int prompts) {
    for (int i = 0; i < prompts; ++i)
      host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) { return p.buttons == ui::kYesNo ? ui::kAnswerYes : ui::kAnswerOk; });
    RunF5();
    return Pub().ProjectCostTotals.CalculationReport;
  };
  const auto afresh = [&] {
    ForgetWhatRunsKept();
    Pub().ProjectState.ProjectCalculated = 0;
    return run(2);
  };
  const std::string first = run(2);
  EXPECT_NE(first.find("\r\n  3、止水3  第" + std::to_string(RowOf(103)) + "行  定额40020：预算单价为零（4001 沥青杉板）"),
            std::string::npos);
  EXPECT_EQ(run(1), first);
  EXPECT_EQ(run(1), first);
  // The row put in is listed with the amounts after the list, which stays as it was.
  const auto list = [](const std::string& report) { return report.substr(0, report.find("\r\n\r\n 二、")); };
  Insert(103, 120, {{col::Name, "插入的行"}});
  const std::string inserted = run(1);
  EXPECT_EQ(list(inserted), list(first));
  EXPECT_EQ(run(1), inserted);
  EXPECT_EQ(afresh(), inserted);
  Sheet().SetTextMatrix(RowOf(102), col::Name, "止水二");
  const std::string renamed = run(1);
  EXPECT_NE(renamed.find("\r\n  2、止水二  第"), std::string::npos);
  EXPECT_EQ(run(1), renamed);
  EXPECT_EQ(afresh(), renamed);
}

// A quota typed under an item is priced with the fee class its number gives. 10024 "每增运1km"
// in a 二类工程 project is earth work, class 5, here at the rates of class 1 (measures 2 %, site
// 1 %, indirect 8 %). Its composition "10024,1043,.35": machine 1043 from jxtb.dpp
// "1043,480,2,2.4,91,80", 480 + 2.4 × 85 + 80 × 7.1 = 1252 a shift, 0.35 × 1252 = 438.2 per
// 100 m3, so for 100 m3: measures 8.764, site 4.382, direct 451.346, indirect 36.10768, profit 7 %
// of 487.45368 = 34.1217576, tax 3.41 % of 521.5754376 = 17.78572242216; 539.36116002216 →
// 539.36, unit price 5.39 (without a class it was 438.2 × 1.07 × 1.0341 = 484.86, 4.85).
TEST_F(CalculationRunTest, ATypedQuotaIsPricedWithTheClassOfItsNumber) {
  NewProject(1);
  hyd::ProjectRecords& records = Pub().ProjectRecords;
  records.ProjectProperties.ProjectCategory = "二类工程";
  hyd::FeeRateSet& fees = records.FeeRateSet;
  for (long i : {hyd::FeeRateSet::MeasuresRateIndex(1), hyd::FeeRateSet::SiteRateIndex(1), hyd::FeeRateSet::IndirectRateIndex(1)})
    fees.FeeRateTable[i + 4] = fees.FeeRateTable[i];
  Pub().ResourceTables.ResourceBudgetPrice[91] = 7.1;
  Insert(82, 100, {{col::Level, "1"}, {col::Name, "土方"}});
  Insert(100, 101, {});
  grid::Grid& g = Sheet();
  ASSERT_TRUE(g.UserClick(RowOf(101), col::QuotaNumber));
  ASSERT_TRUE(g.UserKeyDown(ui::kKeyF2));
  ASSERT_TRUE(g.UserChangeEditText("10024"));
  ASSERT_TRUE(g.UserCommit());
  ASSERT_TRUE(g.UserClick(RowOf(101), col::Quantity));
  ASSERT_TRUE(g.UserKeyDown(ui::kKeyF2));
  ASSERT_TRUE(g.UserChangeEditText("100"));
  ASSERT_TRUE(g.UserCommit());
  EXPECT_EQ(g.TextMatrix(RowOf(101), col::FeeClass), "5  二类土石方工程");
  RunF5();
  EXPECT_EQ(Amount(101), "539.36");
  EXPECT_EQ(UnitPrice(101), "5.39");
  EXPECT_EQ(Pub().ProjectCostTotals.CalculationReport.find(" 二）、"), std::string::npos);
}

// Fee classes in use whose rates were never set are named at the end of the run, in the report and
// for the printed tables: class 10 here. Class 1 has rates, class 5 was confirmed at 0 in 费率计算
// (its line of zeros is the choice), class 0 is priced without fees on purpose. Each row is labour
// 10 × 0.85 × 85 = 722.5; class 10 without rates gives 722.5 × 1.07 × 1.0341 = 799.4368575 → 799.44,
// which class 5's confirmed zeros give as well.
TEST_F(CalculationRunTest, FeeClassesInUseWithoutRatesAreNamed) {
  NewProject(1);
  hyd::FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
  fees.FeeRatesConfirmed = 1;
  fees.FeeClassLines[5] = "0,0,0,0,0,0,0,0,0,0,0,0";
  const auto labour = [](const std::string& feeClass) {
    return Cells{{col::QuotaNumber, "10001"},     {col::Name, "人工"},       {col::RowKind, "2"},
                 {col::QuotaComposition, "1,10,-1"}, {col::QuotaQuantity, "100"}, {col::Quantity, "100"},
                 {col::LibraryTag, "预算"},        {col::FeeClass, feeClass}};
  };
  Insert(82, 101, labour("1  一类土石方工程"));
  Insert(101, 102, labour("5  二类土石方工程"));
  Insert(102, 103, labour("10 三类土石方工程"));
  Insert(103, 104, labour("11 三类混凝土工程"));
  Insert(104, 105, labour(kClassZero));
  fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(11)] = 6;  // 11 has one rate: set
  test::ScriptedHost::Prompt end;
  host.AnswerMsgBox([&end](const test::ScriptedHost::Prompt& p) {
    end = p;
    return ui::kAnswerOk;
  });
  RunF5();
  EXPECT_EQ(Amount(102), "799.44");
  EXPECT_EQ(Amount(103), "799.44");
  EXPECT_EQ(Panel("stazt2"), "计算完成");
  const std::string line = "费率号10（三类土石方工程）未设费率";
  EXPECT_EQ(end.text, "计算完成，但有1个费率号未设费率，其定额行的措施费、间接费按零计算：\r\n  " + line +
                          "\r\n\r\n请在“费率计算”中选用费率标准或输入费率后再计算。");
  EXPECT_NE(Pub().ProjectCostTotals.CalculationReport.find(
                "\r\n 四）、未设费率的费率号（其定额行的措施费、间接费按零计算）：\r\n  1、" + line + "\r\n"),
            std::string::npos);
  const hyd::calc::CalculationState& state = Main().Program().Module<hyd::calc::CalculationState>();
  EXPECT_TRUE(state.IncompleteNoticeDue);
  EXPECT_EQ(state.UnsetFeeClassLines, std::vector<std::string>{line});

  // Rates for class 10 from a scheme: the run ends as any other.
  fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(10)] = 2;
  RunF5();
  EXPECT_FALSE(state.IncompleteNoticeDue);
  EXPECT_EQ(Pub().ProjectCostTotals.CalculationReport.find(" 四）、"), std::string::npos);

  // The classes are those of the rows as they stand, whether a row was taken from the run before
  // or read again: one row's class typed anew (12, without rates), then a run with nothing
  // written, then the class back.
  Sheet().SetTextMatrix(RowOf(103), col::FeeClass, "12 三类混凝土工程");
  for (const char* run : {"the class typed anew", "nothing written"}) {
    SCOPED_TRACE(run);
    host.AnswerMsgBox([&end](const test::ScriptedHost::Prompt& p) {
      end = p;
      return ui::kAnswerOk;
    });
    RunF5();
    EXPECT_EQ(state.UnsetFeeClassLines, std::vector<std::string>{"费率号12（三类基础处理工程）未设费率"});
  }
  Sheet().SetTextMatrix(RowOf(103), col::FeeClass, "11 三类混凝土工程");
  RunF5();
  EXPECT_TRUE(state.UnsetFeeClassLines.empty());
}

// Labour in use that has no price is priced at the program's default of 26: the end of the run
// names it with its limit price (85, the shipped 人工 and 机上人工), on its own or after what the
// run left out, and so does the calculation report; labour with a price is not named, and a run
// with nothing to say shows no message (the host fails on one it was not told to expect).
// 机上人工 is used through machine 1023 ("1023,12,2,2,500,18" in jxtb.dpp: 2 工日 a shift).
TEST_F(CalculationRunTest, LabourAtTheDefaultPriceIsNamed) {
  const std::string tail = "的预算单价是程序默认的26元，不是输入的单价；请在“预算单价”中输入，或点“参考价”。";
  const std::string labour = "人工（限价85元）", crew = "机上人工（限价85元）";
  struct Case {
    const char* what;
    double labourPrice, crewPrice;
    bool unclassed;  // the row has no fee class: the run lists it as incomplete
    std::string message, note;
  };
  const Case cases[] = {
      {"labour unpriced", 0, 85, false, "计算完成，但" + labour + tail, labour + tail},
      {"machine crew unpriced", 85, 0, false, "计算完成，但" + crew + tail, crew + tail},
      {"both unpriced", 0, 0, false, "计算完成，但" + labour + "、" + crew + tail, labour + "、" + crew + tail},
      {"both priced", 85, 90, false, "", ""},
      {"after the rows left out", 0, 85, true, "另：" + labour + tail, labour + tail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewProject(1);
    hyd::ResourceTables& res = Pub().ResourceTables;
    res.ResourceBudgetPrice[1] = c.labourPrice;
    res.ResourceBudgetPrice[2] = c.crewPrice;
    Insert(82, 101, {{col::QuotaNumber, "10001"}, {col::Name, "人工"}, {col::RowKind, "2"},
                     {col::QuotaComposition, "1,10,1023,2,-1"}, {col::QuotaQuantity, "100"}, {col::Quantity, "100"},
                     {col::LibraryTag, "预算"}, {col::FeeClass, c.unclassed ? "" : kClassZero}});
    std::vector<std::string> shown;
    if (!c.message.empty())
      host.AnswerMsgBox([&shown](const test::ScriptedHost::Prompt& p) {
        shown.push_back(p.text);
        return ui::kAnswerOk;
      });
    RunF5();
    const std::string& report = Pub().ProjectCostTotals.CalculationReport;
    if (c.message.empty()) {
      EXPECT_TRUE(shown.empty());
      EXPECT_EQ(report.find(" 注："), std::string::npos);
      continue;
    }
    ASSERT_EQ(shown.size(), 1u);
    if (c.unclassed) {
      EXPECT_EQ(shown[0].rfind("计算完成，但有1行定额计价不全", 0), 0u) << shown[0];
      EXPECT_NE(shown[0].find("\r\n\r\n" + c.message), std::string::npos) << shown[0];
    } else {
      EXPECT_EQ(shown[0], c.message);
    }
    EXPECT_NE(report.find(" 注：" + c.note), std::string::npos) << report;
    // The default is the price the run used.
    if (c.labourPrice == 0) {
      EXPECT_EQ(res.ResourceBudgetPrice[1], 26);
    }
  }
}

// The message lists the first ten rows, so that it stays on the screen, and counts them all; rows
// the run could not compute as asked are counted beside them.
// The rows' texts are the worksheet's, trimmed, read as the message is written.
TEST(UnpricedRowsMessageTest, ListsTenRowsAndCountsTheRest) {
  grid::Grid sheet;
  sheet.SetCols(hyd::kWorksheetColumnCount);
  sheet.SetRows(13);
  std::vector<hyd::calc::UnpricedRow> rows;
  for (int r = 1; r <= 12; ++r) {
    sheet.SetTextMatrix(r, col::Name, " 行" + std::to_string(r) + " ");
    sheet.SetTextMatrix(r, col::QuotaNumber, "10001 ");
    rows.push_back({r, r, "计算出错，未计入"});
  }
  const std::string text = hyd::calc::UnpricedRowsMessage(rows, sheet, 2);
  EXPECT_NE(text.find("有12行定额计价不全"), std::string::npos);
  EXPECT_NE(text.find("\r\n  行10  第10行  定额10001：计算出错，未计入\r\n  ……共12行\r\n"), std::string::npos);
  EXPECT_EQ(text.find("第11行"), std::string::npos);
  EXPECT_NE(text.find("\r\n另有2行未能按要求计算。"), std::string::npos);
  EXPECT_EQ(hyd::calc::UnpricedRowsMessage({}, sheet, 1), "计算完成，但有1行未能按要求计算，详见“计算信息”。");
  EXPECT_EQ(hyd::calc::UnpricedRowsMessage({}, sheet, 0), "");
  // Fee classes without rates follow whatever came before.
  EXPECT_EQ(hyd::calc::UnpricedRowsMessage({}, sheet, 1, {"费率号2（混凝土工程）未设费率"}),
            "计算完成，但有1行未能按要求计算，详见“计算信息”。\r\n\r\n另有1个费率号未设费率，其定额行的措施费、间接费按零计算："
            "\r\n  费率号2（混凝土工程）未设费率\r\n\r\n请在“费率计算”中选用费率标准或输入费率后再计算。");
}

}  // namespace

namespace {

// Quota rows whose costing fails, in a new estimate under part head 82. The rows are of class 0
// (不计综合费率): no measures, site or indirect fee, and a new project charges profit and tax on them.
// An adjusted composition "1,10,-1" per quota quantity 100: labour 10 × 0.85 × 85 = 722.5, so
// 7.225 for one unit; profit 7 % = 0.50575; tax 3.41 % of 7.73075 = 0.263618575; one unit costs
// 7.994368575 → 7.99.
class FailedCostingTest : public CalculationRunTest {
 protected:
  static Cells Adjusted(const std::string& number, const std::string& name, const std::string& composition,
                        const std::string& quantity) {
    return {{col::QuotaNumber, number},          {col::Name, name},           {col::RowKind, "2"},
            {col::QuotaComposition, composition}, {col::QuotaQuantity, "100"}, {col::Quantity, quantity},
            {col::FeeClass, kClassZero}};
  }
  // The costing's own message for the row with RowId `id`.
  void ExpectCostingMessage(int id, const std::string& name, const std::string& number) {
    host.AnswerMsgBox("在计算以下定额号时出错\r\n \r\n" + name + "    " + number + "    第 " + std::to_string(RowOf(id)) + " 行",
                      ui::kAnswerOk);
  }
  // The row listed as priced without its cost, and the end of the run saying so.
  std::string Unpriced(int id, const std::string& name, const std::string& number) {
    return " 二）、计价不全的行（所列工料机按零计算，其费用未计入）：\r\n  1、" + name + "  第" +
           std::to_string(RowOf(id)) + "行  定额" + number + "：计算出错，未计入";
  }
  void ExpectShortfallMessage() {
    host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) {
      EXPECT_EQ(p.text.rfind("计算完成，但有1行定额计价不全", 0), 0u) << p.text;
      return ui::kAnswerOk;
    });
  }
};

TEST_F(FailedCostingTest, AFailedRowShowsNoPriceOfTheRowBeforeIt) {
  NewProject(1);
  Insert(82, 101, Adjusted("10001", "人工", "1,10,-1", "0"));
  // -40000.4 is no 16-bit code: the costing fails at its first pair.
  Insert(101, 102, Adjusted("10002", "坏代号", "-40000.4,1,-1", "0"));
  ExpectCostingMessage(102, "坏代号", "10002");
  ExpectShortfallMessage();
  RunF5();
  EXPECT_EQ(UnitPrice(101), "7.99");
  EXPECT_EQ(Amount(101), "");
  EXPECT_EQ(UnitPrice(102), "");
  EXPECT_EQ(Amount(102), "");
  EXPECT_EQ(Sheet().TextMatrix(RowOf(102), col::MaterialPriceDifference), "");
  // The totals hold the 0.000000001 units of the first row alone.
  EXPECT_NEAR(Pub().ProjectCostTotals.CostBase01, 7.225e-9, 1e-20);
  EXPECT_NE(Pub().ProjectCostTotals.CalculationReport.find(Unpriced(102, "坏代号", "10002")), std::string::npos);
  EXPECT_EQ(Panel("stazt2"), "计算完成");
}

// A free table's empty rows below its last named row go at the end of the run: an unnamed quota
// row below them, priced without its cost, moves up, and the list still gives it as it was priced
// (row 10, its quota number), not the texts of whatever row then stands at 10, if any.
TEST_F(FailedCostingTest, AListedRowThatMovesUpKeepsItsTexts) {
  grid::Grid& sheet = StartFreeTable();
  ASSERT_GT(sheet.Rows(), 10);
  for (int r = 1; r <= 5; ++r) sheet.SetTextMatrix(r, col::Name, "行" + std::to_string(r));
  for (const auto& [c, text] : Adjusted("10002", "", "-40000.4,1,-1", "1")) sheet.SetTextMatrix(10, c, text);
  host.AnswerMsgBox("在计算以下定额号时出错\r\n \r\n    10002    第 10 行", ui::kAnswerOk);
  ExpectShortfallMessage();
  RunF5();
  const std::string& report = Pub().ProjectCostTotals.CalculationReport;
  EXPECT_NE(report.find("\r\n  1、  第10行  定额10002：计算出错，未计入"), std::string::npos) << report;
  EXPECT_EQ(sheet.TextMatrix(7, col::QuotaNumber), "10002");
  EXPECT_EQ(Panel("stazt2"), "计算完成");
}

TEST_F(FailedCostingTest, AnOverflowingRowIsLeftUnpricedAndTheRunCompletes) {
  NewProject(1);
  // 722.5 × 1E+308 is beyond a double.
  Insert(82, 101, Adjusted("10001", "超大", "1,10,-1", "1E+308"));
  ExpectCostingMessage(101, "超大", "10001");
  ExpectShortfallMessage();
  RunF5();
  EXPECT_EQ(Amount(101), "");
  EXPECT_EQ(UnitPrice(101), "");
  EXPECT_EQ(Amount(82), "");
  const hyd::ProjectCostTotals& t = Pub().ProjectCostTotals;
  for (double total : {t.TotalLabourCost, t.CostBase01, t.CostBase02, t.CostBase04, t.CostBase05, t.CostBase06,
                       t.CostBase07, t.CostBase11, t.CostBase12, t.TotalPriceDifference})
    EXPECT_EQ(total, 0);
  EXPECT_NE(t.CalculationReport.find(Unpriced(101, "超大", "10001")), std::string::npos);
  EXPECT_EQ(t.CalculationReport.find("基价与直接费"), std::string::npos);  // nor checked
  EXPECT_EQ(Panel("stazt2"), "计算完成");
}

}  // namespace

namespace {

// A run that fails part-way keeps what it priced before. The first row, "1,10,-1" for 100 units
// of quota quantity 100 and no fee class: labour 10 × 0.85 × 85 = 722.5; profit 7 % = 50.575;
// tax 3.41 % of 773.075 = 26.3618575; 799.4368575 → 799.44. The second row's quantity is beyond
// a double: its costing fails, and reading its quantity after the costing ends the run there.
TEST_F(FailedCostingTest, ARunEndingAtARowKeepsTheRowsPricedBeforeIt) {
  NewProject(1);
  Insert(82, 101, Adjusted("10001", "人工", "1,10,-1", "100"));
  Insert(101, 102, Adjusted("10002", "超界", "1,10,-1", "1e400"));
  ExpectCostingMessage(102, "超界", "10002");
  host.AnswerMsgBox("在计算工程建安费及单价时出错,项目名称为\r\n\r\n超界\r\n\r\n请重新筛选预算单价试试", ui::kAnswerOk);
  RunF5();
  EXPECT_EQ(Amount(101), "799.44");
  EXPECT_EQ(Amount(102), "");
  // Both rows were marked for the run's roll-up, which it did not reach: they keep level 99.
  EXPECT_EQ(Sheet().TextMatrix(RowOf(101), col::Level), "99");
  EXPECT_EQ(Sheet().TextMatrix(RowOf(102), col::Level), "99");
  const hyd::ProjectCostTotals& t = Pub().ProjectCostTotals;
  EXPECT_DOUBLE_EQ(t.CostBase01, 722.5);
  EXPECT_DOUBLE_EQ(t.CostBase11, 50.575);
  EXPECT_DOUBLE_EQ(t.CostBase12, 26.3618575);
  EXPECT_EQ(Panel("stazt2"), "计算未完成");
  EXPECT_EQ(Main().Text1.Text(), " 计算未完成");
  EXPECT_FALSE(Program().Module<hyd::calc::CalculationState>().LastRunComplete);
}

}  // namespace

namespace {

// The bill's summary rows are found by the number their RowId begins with, never rounded. A new
// bill with a "DJ" row of 2 × 1000 at level 2 under part head 20, and the day-work materials row
// 13 made a "DJ" row of 1 × 50; one standard row's RowId text is changed:
//   "11.4" for row 11: no row 11 any more. Row 8 = part head 20 = 2000; row 10 = 2000 − 0; the
//     "11.4" row stays empty; row 16 = row 15 (empty) + the "11.4" row (empty) + row 8 = 2000.
//   "10.6" for row 10: no row 10, and no row 11 either: it stays empty. Row 11 = 0 + 50 + 0 = 50;
//     row 16 = 0 + 50 + 2000 = 2050.
//   "16.5" for the last row 16: neither layout, so no summary row is filled.
struct BillRowIdCase {
  int id;
  const char* text;
  const char* row8;
  const char* changed;
  const char* row11;  // row 11, where it is not the changed row
  const char* last;  // row 16, where it is not the changed row
};

const BillRowIdCase kBillRowIdCases[] = {
    {11, "11.4", "2000.00", "", "", "2000.00"},
    {10, "10.6", "2000.00", "", "50.00", "2050.00"},
    {16, "16.5", "", "", "", ""},
};

class BillRowIdTest : public CalculationRunTest, public ::testing::WithParamInterface<BillRowIdCase> {};

TEST_P(BillRowIdTest, SummaryRowsByTheUnroundedRowId) {
  const BillRowIdCase& c = GetParam();
  NewProject(3);
  Insert(20, 101, {{col::Level, "2"}, {col::Name, "设备"}, {col::RowKind, "DJ"}, {col::Quantity, "2"},
                   {col::LibraryTag, "1000"}});
  const int day = RowOf(13);
  Sheet().SetTextMatrix(day, col::RowKind, "DJ");
  Sheet().SetTextMatrix(day, col::Quantity, "1");
  Sheet().SetTextMatrix(day, col::LibraryTag, "50");
  const int row8 = RowOf(8), row11 = RowOf(11), last = RowOf(16), changed = RowOf(c.id);
  Sheet().SetTextMatrix(changed, col::RowId, c.text);
  RunF5();
  auto amount = [this](int r) { return Sheet().TextMatrix(r, col::BuildInstallCost); };
  EXPECT_EQ(amount(row8), c.row8);
  EXPECT_EQ(amount(changed), c.changed);
  if (c.id != 11) {
    EXPECT_EQ(amount(row11), c.row11);
  }
  if (c.id != 16) {
    EXPECT_EQ(amount(last), c.last);
  }
  EXPECT_EQ(amount(day), "50.00");
  EXPECT_EQ(Panel("stazt2"), "计算完成");
}

// Named after the text: RowId11_4 for "11.4".
std::string BillRowIdCaseName(const ::testing::TestParamInfo<BillRowIdCase>& info) {
  std::string name = std::string("RowId") + info.param.text;
  for (char& ch : name)
    if (ch == '.') ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Texts, BillRowIdTest, ::testing::ValuesIn(kBillRowIdCases), BillRowIdCaseName);

}  // namespace

namespace {

// A quantity is read as a decimal number: "&H10" reads 0, so the row is one of quantity 0 and
// shows the price of one unit, 7.994368575 → 7.99 (see FailedCostingTest), not 16 units'
// 127.9098972 → 127.91.
// A run that stops leaves no unit price of the run before: the prices stand only once the run
// has written them again. 799.44 / 100 m3 = 7.9944 → "7.99" (the row of the test above).
TEST_F(FailedCostingTest, ARunThatStopsLeavesNoUnitPriceOfTheRunBefore) {
  NewProject(1);
  Insert(82, 101, Adjusted("10001", "人工", "1,10,-1", "100"));
  Insert(101, 102, Adjusted("10002", "超界", "1,10,-1", "100"));
  RunF5();
  ASSERT_EQ(UnitPrice(101), "7.99");
  ASSERT_EQ(UnitPrice(102), "7.99");
  Sheet().SetTextMatrix(RowOf(102), col::Quantity, "1e400");
  ExpectCostingMessage(102, "超界", "10002");
  host.AnswerMsgBox("在计算工程建安费及单价时出错,项目名称为\r\n\r\n超界\r\n\r\n请重新筛选预算单价试试", ui::kAnswerOk);
  RunF5();
  EXPECT_EQ(Panel("stazt2"), "计算未完成");
  EXPECT_EQ(Amount(101), "799.44");
  EXPECT_EQ(UnitPrice(101), "");
  EXPECT_EQ(UnitPrice(102), "");
}

TEST_F(FailedCostingTest, AQuantityHasNoHexadecimalForm) {
  NewProject(1);
  Insert(82, 101, Adjusted("10001", "人工", "1,10,-1", "&H10"));
  RunF5();
  EXPECT_EQ(Amount(101), "");
  EXPECT_EQ(UnitPrice(101), "7.99");
  EXPECT_EQ(Panel("stazt2"), "计算完成");
}

}  // namespace

namespace {

// The first F5 after 打开 collects the resources in use and reads every row's numbers as it
// collects, handing them to the row cache; it must end exactly as a run whose row cache reads
// every row itself. That one is had by letting the collection take what a collection of its own
// just before (预算单价) found: it then reads no row kept, so it hands nothing over. Generated rows
// of every kind (items, quotas from the library and with their own compositions, adjusted and
// negative kinds, "DJ" rows, enterprise and supplementary quotas, fee classes 0, 1, 1.5, 2
// without rates, 40 beyond the table and none), under the built-in fee chain and custom
// formulas, in an estimate and a bill.
struct HandedNumbersCase {
  const char* name;
  int kind;             // 1 estimate, 3 bill
  int anchor;           // the RowId the generated rows follow
  bool formulas;        // the built-in chain as custom formulas (mode 8)
  bool overflow;        // one quantity beyond a double: its costing fails, and the run stops
  int promptsEachRun;   // the end's messages, answered in both runs and compared
};

void PrintTo(const HandedNumbersCase& c, std::ostream* os) { *os << c.name; }

const HandedNumbersCase kHandedNumbersCases[] = {
    // The incomplete rows' end message.
    {"Estimate", 1, 82, false, false, 1},
    {"EstimateCustomFormulas", 1, 82, true, false, 1},
    {"Bill", 3, 20, false, false, 1},
    {"BillCustomFormulas", 3, 20, true, false, 1},
    // The failed costing's message and the run's end.
    {"EstimateWithAnOverflowingQuantity", 1, 82, false, true, 2},
};

class HandedNumbersTest : public CalculationRunTest, public ::testing::WithParamInterface<HandedNumbersCase> {
 protected:
  // Thirty rows of every kind below `anchor`, RowIds from 200.
  void Generate(int anchor, bool overflow) {
    const auto quota = [](const char* number, const char* feeClass, const char* composition) {
      return Cells{{col::QuotaNumber, number},     {col::Name, std::string("定额") + number},
                   {col::Quantity, "12.5"},        {col::FeeClass, feeClass},
                   {col::LibraryTag, "预算"},      {col::QuotaQuantity, "100"},
                   {col::QuotaComposition, composition}};
    };
    const auto with = [](Cells cells, int c, const char* text) {
      cells[c] = text;
      return cells;
    };
    std::vector<Cells> rows;
    for (int block = 0; block < 2; ++block) {
      rows.push_back({{col::Level, "1"}, {col::ItemNumber, block == 0 ? "一" : "二"}, {col::Name, "生成的项目"}});
      rows.push_back(Quota("10001", "人工挖一般土方", "1500"));  // its composition from the library
      rows.push_back(quota("10001", "1", "10001,1,18.6,999,8"));
      rows.push_back(quota("10042", "1", "10042,1,11.2,1023,2.8"));
      rows.push_back(with(quota("10002", "1", "1,10,999,2,-1"), col::RowKind, "2"));   // adjusted
      rows.push_back(with(quota("10004", "1", "10004,1,5,999,1"), col::RowKind, "-1"));  // negative
      rows.push_back({{col::Name, "设备"}, {col::RowKind, "DJ"}, {col::Quantity, "2"}, {col::LibraryTag, "500"}});
      // Fee classes: none, a fraction, another class, one beyond the table, empty.
      for (const char* feeClass : {kClassZero, "1.5", "2", "40", ""})
        rows.push_back(quota("10001", feeClass, "10001,1,18.6,999,8"));
      rows.push_back(with(quota("10001", "1", "10001,1,10,999,2"), col::LibraryTag, "企业"));
      rows.push_back(with(Quota("90004", "补充护坡", "10"), col::LibraryTag, "补充"));
      rows.push_back({{col::Name, "空行"}});
    }
    if (overflow) rows[2][col::Quantity] = "1e400";
    int below = anchor;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int id = 200 + static_cast<int>(i);
      Insert(below, id, rows[i]);
      below = id;
    }
  }

  std::vector<std::string> AllCells() {
    std::vector<std::string> texts;
    for (int r = 0; r < Sheet().Rows(); ++r)
      for (int c = 0; c < Sheet().Cols(); ++c) texts.emplace_back(Sheet().TextMatrix(r, c));
    return texts;
  }

  // Every cell, the totals, the report and the box, the marks and the prices, and the messages.
  std::vector<std::string> RunAndRecord(int prompts) {
    const std::size_t shown = host.Prompts().size();
    for (int i = 0; i < prompts; ++i)
      host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) { return p.buttons == ui::kYesNo ? ui::kAnswerYes : ui::kAnswerOk; });
    RunF5();
    std::vector<std::string> o = AllCells();
    const hyd::ProjectCostTotals& t = Pub().ProjectCostTotals;
    for (double x : {t.TotalLabourCost, t.CostBase01, t.CostBase02, t.CostBase05, t.CostBase08, t.CostBase11,
                     t.CostBase12, t.BillItemsTotal, Pub().RowCostResult.RowInstallTotal, Pub().RowRateVector[1],
                     Pub().RowRateVector[7]})
      o.push_back(std::to_string(x));
    o.push_back(t.CalculationReport);
    o.push_back(Main().Text1.Text());
    o.push_back(Panel("stazt2"));
    o.push_back(std::to_string(Pub().ProjectState.ProjectCalculated));
    const hyd::ResourceTables& res = Pub().ResourceTables;
    for (long c = 0; c <= hyd::ResourceTables::kMaxCode; ++c)
      o.push_back(std::to_string(res.ResourceInUse[c]) + " " + std::to_string(res.ResourceBudgetPrice[c]));
    for (std::size_t i = shown; i < host.Prompts().size(); ++i) o.push_back(host.Prompts()[i].text);
    return o;
  }
};

TEST_P(HandedNumbersTest, TheFirstRunEndsAsOneWhoseRowCacheReadsEveryRow) {
  const HandedNumbersCase& c = GetParam();
  NewProject(c.kind);
  if (c.formulas) test::SetBuiltInChainAsFormulas(Pub().ProjectRecords.FeeRateSet);
  Generate(c.anchor, c.overflow);
  const std::vector<std::string> before = AllCells();
  const hyd::ResourceTables tables = Pub().ResourceTables;

  const std::vector<std::string> handed = RunAndRecord(c.promptsEachRun);

  for (int r = 0, i = 0; r < Sheet().Rows(); ++r)
    for (int col = 0; col < Sheet().Cols(); ++col) Sheet().SetTextMatrix(r, col, before[static_cast<std::size_t>(i++)]);
  Pub().ResourceTables = tables;
  hyd::calc::CalculationState& state = ForgetWhatRunsKept();
  Pub().ProjectState.ProjectCalculated = 0;
  ASSERT_TRUE(Program().Commands.Run("Ysdjsx"));
  ASSERT_FALSE(state.Collected.Empty());
  Pub().ProjectState.ProjectCalculated = 0;  // F5 collects again, taking what that one found
  EXPECT_EQ(handed, RunAndRecord(c.promptsEachRun));
}

// The custom formulas compiled (each quota row's level mark left owed, the result text written as
// the pass ends, the values read back kept by their tokens) end as the same formulas evaluated as
// text, which write every mark as they go and every result's text: each formula with "+[200,6]"
// added, the quantity of the generated item row 200, which is empty (the reference keeps it from
// being compiled, and 0 added changes no figure: no formula here gives -0).
class CompiledFormulasTest : public HandedNumbersTest {};

TEST_P(CompiledFormulasTest, EndAsTheTextWay) {
  const HandedNumbersCase& c = GetParam();
  NewProject(c.kind);
  hyd::FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
  test::SetBuiltInChainAsFormulas(fees);
  Generate(c.anchor, c.overflow);
  ASSERT_EQ(Sheet().TextMatrix(RowOf(200), col::Quantity), "");
  const std::vector<std::string> before = AllCells();
  const hyd::ResourceTables tables = Pub().ResourceTables;
  const auto run = [&] {
    std::vector<std::string> o = RunAndRecord(c.promptsEachRun);
    o.push_back(Pub().EvaluatorResultText);
    o.push_back(std::to_string(Pub().ProjectState.FormulaContextRow));
    return o;
  };
  const std::vector<std::string> compiled = run();

  for (int r = 0, i = 0; r < Sheet().Rows(); ++r)
    for (int col = 0; col < Sheet().Cols(); ++col) Sheet().SetTextMatrix(r, col, before[static_cast<std::size_t>(i++)]);
  Pub().ResourceTables = tables;
  ForgetWhatRunsKept();
  Pub().ProjectState.ProjectCalculated = 0;
  for (int k : {3, 7, 9, 10, 12}) fees.CustomFormulas[k] += "+[200,6]";
  const hyd::calc::CompiledFeeFormulas none(fees);
  for (int k : {3, 7, 9, 10, 12}) ASSERT_FALSE(none.formulas[static_cast<std::size_t>(k)]) << k;
  EXPECT_EQ(compiled, run());
}

std::string HandedNumbersCaseName(const ::testing::TestParamInfo<HandedNumbersCase>& info) { return info.param.name; }

std::vector<HandedNumbersCase> CustomFormulaCases() {
  std::vector<HandedNumbersCase> cases;
  for (const HandedNumbersCase& c : kHandedNumbersCases)
    if (c.formulas) cases.push_back(c);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Projects, HandedNumbersTest, ::testing::ValuesIn(kHandedNumbersCases), HandedNumbersCaseName);
INSTANTIATE_TEST_SUITE_P(Projects, CompiledFormulasTest, ::testing::ValuesIn(CustomFormulaCases()), HandedNumbersCaseName);

}  // namespace

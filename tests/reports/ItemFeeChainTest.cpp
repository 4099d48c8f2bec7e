// The report window's fee chain of one row (built-in chains and custom formulas) and its split of
// an amount by a quantity written as two numbers. Every expected figure is worked out in its case.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "reports/TableFixture.h"
#include "reports/tables/ItemFeeChain.h"

namespace {

namespace col = hyd::worksheet_columns;
using hyd::tables::ItemFeeChainState;

class ItemFeeChainTest : public test::TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    NewProject(3);
    row_ = Insert(20, 500, {{col::Name, "分析行"}});
  }
  int row_ = 0;
};

struct ChainCase {
  const char* name;
  const char* feeClass;
  const char* rates[3];  // measures, site, indirect (worksheet columns 12 to 14)
  const char* switches;
  double newFee, profit, tax;
  int chargeUnclassed, mode;
  std::map<long, std::string> formulas;
  double quotaBase, directWorks, priceDifference, labour;
  std::map<long, double> expected;  // slot → value
};

TEST_F(ItemFeeChainTest, SlotsOfTheChain) {
  const ChainCase cases[] = {
      // Labour-based class 9: indirect 20 % of L = 500 → 100, whatever A5 (1000 × 1.15 = 1150).
      {"labour based", "9", {"10", "5", "20"}, "", 0, 0, 0, 1, 0, {}, 1000, 1000, 0, 500,
       {{3, 100}, {4, 50}, {5, 1150}, {6, 1150}, {7, 100}}},
      // Class 2: indirect on A5 = 900 + 100 + 50 = 1050 → 210; A6 = 1000 + 150 = 1150.
      {"on the quota-price direct cost", "2", {"10", "5", "20"}, "", 0, 0, 0, 1, 0, {}, 900, 1000, 0, 500,
       {{1, 900}, {2, 1000}, {3, 100}, {4, 50}, {5, 1050}, {6, 1150}, {7, 210}}},
      // A7 + A6 = 1000: new fee 2 % 20, profit 7 % 70, tax 3.41 % of 1070 = 36.487, total 1126.487.
      {"tax base leaves the new fee out", "1", {"0", "0", "0"}, "", 2, 7, 3.41, 1, 0, {}, 1000, 1000, 0, 0,
       {{8, 20}, {9, 70}, {10, 36.487}, {11, 1126.487}, {12, 1126.487}}},
      // Fee class 0 not charged: A12 = A7 + A6 + D = 0 + 1000 + 30.
      {"unclassed, not charged", "0", {"0", "0", "0"}, "", 2, 7, 3.41, 0, 0, {}, 1000, 1000, 30, 0,
       {{8, 0}, {9, 0}, {10, 0}, {12, 1030}}},
      // Unclassed but charged: profit 7 % of 1000 = 70; tax 3.41 % of 1000 + 70 + 30 = 37.51.
      {"unclassed, charged", "0", {"0", "0", "0"}, "", 0, 7, 3.41, 1, 0, {}, 1000, 1000, 30, 0,
       {{9, 70}, {10, 37.51}, {12, 1137.51}}},
      // Third switch off: no indirect fee.
      {"indirect switched off", "2", {"10", "5", "20"}, "222,1,1,0,1,1,1", 0, 0, 0, 1, 0, {}, 900, 1000, 0, 0,
       {{7, 0}}},
      // Rates 8 and 9 in fields 12 and 13 replace profit and tax: on 1000, 80 and 9 % of 1080 = 97.2.
      {"rates of the switches", "1", {"0", "0", "0"}, "222,1,1,1,1,1,1,,,,,8,9", 0, 7, 3.41, 1, 0, {}, 1000, 1000,
       0, 0, {{9, 80}, {10, 97.2}}},
      // Profit switched off though field 12 holds a rate.
      {"profit switched off", "1", {"0", "0", "0"}, "222,1,1,1,1,0,1,,,,,8,9", 0, 7, 3.41, 1, 0, {}, 1000, 1000, 0,
       0, {{9, 0}, {10, 90}}},
      // Custom formulas all empty: only the new fee, from the shared costing (set below: 100 + 400).
      {"custom, no formulas", "1", {"10", "0", "20"}, "", 2, 7, 3.41, 1, 8, {}, 1000, 1000, 0, 0,
       {{3, 0}, {6, 1000}, {7, 0}, {8, 10}, {9, 0}, {10, 0}, {11, 0}, {12, 0}}},
      // [gxfy2] is the shared direct works cost 900: (900 + 100) × 10 % = 100; 12 takes the shared
      // total 777, not the chain's own; 9 is no expression and reads 0.
      {"custom formulas", "1", {"10", "0", "0"}, "", 0, 7, 0, 1, 8,
       {{3, "[gxfy2]+100"}, {9, "1+"}, {12, "[gxfy12]"}}, 1000, 1000, 0, 0, {{3, 100}, {9, 0}, {12, 777}}},
      // Labour-based class 9 with formula 7 set: the indirect fee is 20 % of the shared labour cost
      // 300 = 60, not 20 % of the formula's 5000.
      {"custom, labour based", "9", {"0", "0", "20"}, "", 0, 0, 0, 1, 8, {{7, "5000"}}, 1000, 1000, 0, 0,
       {{7, 60}}},
      // The tokens see the rates after the switches: field 10 makes the indirect rate 25, so
      // [sgxfl(3)]*10 = 250 and the indirect fee 250 × 25 % = 62.5.
      {"custom, rates after the switches", "2", {"0", "0", "20"}, "222,1,1,1,1,1,1,,,25", 0, 0, 0, 1, 8,
       {{7, "[sgxfl(3)]*10"}}, 1000, 1000, 0, 0, {{7, 62.5}}},
      // Any other mode: the inputs and nothing else.
      {"other mode", "1", {"10", "5", "20"}, "", 2, 7, 3.41, 1, 5, {}, 900, 1000, 0, 0,
       {{1, 900}, {2, 1000}, {3, 0}, {12, 0}}},
  };
  for (const ChainCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet().SetTextMatrix(row_, col::FeeClass, c.feeClass);
    Sheet().SetTextMatrix(row_, col::MeasuresRate, c.rates[0]);
    Sheet().SetTextMatrix(row_, col::SiteFundsRate, c.rates[1]);
    Sheet().SetTextMatrix(row_, col::IndirectRate, c.rates[2]);
    Sheet().SetTextMatrix(row_, col::FeeSwitches, c.switches);
    auto& fees = Pub().ProjectRecords.FeeRateSet;
    fees.NewFeeRate = c.newFee;
    fees.ProfitRate = c.profit;
    fees.TaxRate = c.tax;
    fees.ChargeUnclassedQuotas = static_cast<int16_t>(c.chargeUnclassed);
    fees.CustomFormulaMode = static_cast<int16_t>(c.mode);
    for (long k = 0; k <= fees.CustomFormulas.UBound(); ++k) fees.CustomFormulas[k] = "";
    for (const auto& [k, f] : c.formulas) fees.CustomFormulas[k] = f;
    hyd::RowCostResult& shared = Pub().RowCostResult;
    shared = {};
    shared.RowIndirectFee = 100;
    shared.RowQuotaDirectCost = 400;
    shared.RowDirectWorksCost = 900;
    shared.RowInstallTotal = 777;
    shared.RowLabourCost = 300;
    hyd::frmdywj& w = Open();
    ItemFeeChainState& s = Program().Module<ItemFeeChainState>();
    s.AnalysedRow = row_;
    s.ItemQuotaBasePrice = c.quotaBase;
    s.ItemDirectWorksCost = c.directWorks;
    s.ItemPriceDifference = c.priceDifference;
    s.ItemLabourCost = c.labour;
    hyd::tables::Subzdyjs(w);
    for (const auto& [slot, value] : c.expected) EXPECT_NEAR(s.ItemFeeChain[slot], value, 1e-9) << "slot " << slot;
    for (long slot = 13; slot <= 20; ++slot) EXPECT_EQ(s.ItemFeeChain[slot], 0);
  }
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(ItemFeeChainTest, QuantitySplit) {
  const struct {
    const char* quantity;
    double amount;
    const char* expected;
  } cases[] = {
      {"100/50", 5000, "50/100"},    {"100／50", 5000, "50/100"},  // full-width slash
      {"100", 5000, "50"},           {"100/", 5000, "50"},
      {"0/50", 5000, "/100"},        {"/50", 5000, "/100"},
      {"3", 1, ".33"},               {"3", -100, "-33.33"},  // Int(−3333.33 + 0.50001) = −3333
      {"2.5/0.4", 10, "4/25"},       {"", 10, ""},
      {"abc", 10, ""},               {"10/5/2", 100, "10/20"},  // only the first slash counts
  };
  hyd::frmdywj& w = Open();
  auto& s = Program().Module<hyd::tables::QuantitySplitState>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quantity);
    s.SplitQuantityText = c.quantity;
    s.SplitQuantityAmount = c.amount;
    s.SplitUnitPriceText = "old";
    hyd::tables::subssljs(w);
    EXPECT_EQ(s.SplitUnitPriceText, c.expected);
  }
}

}  // namespace

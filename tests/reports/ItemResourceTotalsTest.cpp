// The resources of one quota row as the report window totals them for the analysis tables: the
// coefficients of each class, the end marks of a composition, the base amount that stands for
// code 2499 under section factors, and what a failure leaves. Each figure is worked out by hand
// from the row written in the test.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "reports/TableFixture.h"
#include "reports/window/ResourceTotalsWalk.h"

namespace {

namespace col = hyd::worksheet_columns;

class ItemResourceTotalsTest : public test::TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    NewProject(1);
    Open();  // its load builds a report, which leaves the section factors at 1
    Pub().ProjectRecords.ProjectProperties.BuildingLabourFactor = 0.85;
    Pub().ProjectRecords.ProjectProperties.InstallLabourFactorText = "0.9";
    Factors(1, 1, 1);
  }

  void Factors(double labour, double material, double machine) {
    hyd::PriceAdjustment& a = Pub().ProjectRecords.PriceAdjustment;
    a.LabourFactor = labour;
    a.MaterialFactor = material;
    a.MachineFactor = machine;
  }

  // A quota row below the worksheet's first row; returns its index.
  int Row(const std::string& composition, const std::string& rowKind, const std::string& q = "50",
          const std::string& qq = "100") {
    const int r = Insert(RowIdAt(1), nextId_++,
                         {{col::QuotaNumber, "10023"}, {col::Quantity, q}, {col::QuotaQuantity, qq},
                          {col::RowKind, rowKind}, {col::QuotaComposition, composition}});
    return r;
  }
  int RowIdAt(int r) { return std::stoi(Sheet().TextMatrix(r, col::RowId)); }

  // Totals row r and returns the slots that hold a value.
  std::map<int, double> Totals(int r) {
    hyd::frmdywj& w = Open();
    w.ResourceTotalsRow = r;
    w.Subgljtj();
    std::map<int, double> slots;
    for (long code = 0; code <= 6010; ++code)
      if (w.ItemResourceTotals[code] != 0) slots[static_cast<int>(code)] = w.ItemResourceTotals[code];
    return slots;
  }

  int nextId_ = 900;
};

TEST_F(ItemResourceTotalsTest, CompositionWalk) {
  struct Case {
    const char* what;
    std::string composition, rowKind, qq;
    std::map<int, double> expected;
  };
  const Case cases[] = {
      // Q / QQ = 50 / 100: labour 1 takes the building factor 0.85, material 120 none, and 2499
      // its own consumption 850 × 0.5 = 425, all section factors being 1.
      {"library record", "10023,1,12.5,120,0.3,2499,850", "", "100",
       {{1, 12.5 * 0.85 * 50 / 100}, {120, 0.3 * 50 / 100}, {2499, 425}}},
      // The pairs behind 2499 are not read.
      {"2499 ends the walk", "10023,120,0.3,2499,850,130,7", "", "100", {{120, 0.15}, {2499, 425}}},
      // An adjusted row keeps no quota number: pairs from field 1, -1 ends them (5 is not read).
      {"adjusted row", "1,12.5,120,0.3,-1,0,5,2", "2", "100", {{1, 12.5 * 0.85 * 50 / 100}, {120, 0.15}}},
      // Code 3 takes the installation factor 0.9, code 2 none: 4 × 0.9 × 0.5 = 1.8, 4 × 0.5 = 2.
      {"labour classes", "10023,3,4,2,4", "", "100", {{3, 4 * 0.9 * 50 / 100}, {2, 2}}},
      // 0, 3000 and 6000 are skipped and a descending code goes on: 130 and 50 both count, as
      // does machine 1005 (2 × 0.5 = 1) and composite 4500 (6 × 0.5 = 3).
      {"skipped codes", "10023,130,1,0,9,3000,7,6000,5,50,2,1005,2,4500,6", "", "100",
       {{130, 0.5}, {50, 1}, {1005, 1}, {4500, 3}}},
      // A quota quantity of 0 (or none) leaves every slot empty, 2499 included.
      {"quota quantity 0", "10023,1,12.5,2499,850", "", "0", {}},
      {"no quota quantity", "10023,1,12.5,2499,850", "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::map<int, double> got = Totals(Row(c.composition, c.rowKind, "50", c.qq));
    ASSERT_EQ(got.size(), c.expected.size());
    for (const auto& [code, value] : c.expected) EXPECT_DOUBLE_EQ(got.at(code), value) << "code " << code;
  }
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_FALSE(Open().ResourceTotalsFailed);
}

TEST_F(ItemResourceTotalsTest, SectionFactorsValueCode2499AtBasePrices) {
  Pub().ResourceTables.ResourceLimitPrice[1] = 80;
  Pub().ResourceTables.ResourceLimitPrice[120] = 333.333;
  Pub().ResourceTables.ResourceLimitPrice[1005] = 200;
  Factors(1.1, 1, 1.2);
  const std::map<int, double> got = Totals(Row("10023,1,12.5,120,0.3,1005,0.1,2499,850", ""));
  // Labour 12.5 × 0.85 × 1.1 × 0.5 = 5.84375; machine 0.1 × 1.2 × 0.5 = 0.06.
  EXPECT_DOUBLE_EQ(got.at(1), 12.5 * (0.85 * 1.1) * 50 / 100);
  EXPECT_DOUBLE_EQ(got.at(120), 0.15);
  EXPECT_DOUBLE_EQ(got.at(1005), 0.06);
  // Not 425: the base amount 5.84375 × 80 + 0.15 × 333.333 + 0.06 × 200 = 467.5 + 49.99995 + 12
  // = 529.49995, half up to the cent 529.50.
  EXPECT_DOUBLE_EQ(got.at(2499), 529.5);
}

TEST_F(ItemResourceTotalsTest, EachCallHoldsOnlyItsRow) {
  const int first = Row("10023,1,12.5,120,0.3", "");
  const int second = Row("10023,130,4", "", "10", "10");
  Totals(first);
  const std::map<int, double> got = Totals(second);
  EXPECT_EQ(got, (std::map<int, double>{{130, 4}}));
  EXPECT_EQ(Open().ItemResourceTotals.Codes(), (std::vector<int16_t>{130}));
}

TEST_F(ItemResourceTotalsTest, CodeBeyondAWholeNumberKeepsWhatWasAdded) {
  host.AnswerMsgBox("在对分项工料机数量统计时出错，请再试试。", ui::kAnswerOk);
  const std::map<int, double> got = Totals(Row("10023,120,0.3,40000,1,130,2", ""));
  EXPECT_EQ(got, (std::map<int, double>{{120, 0.15}}));
  EXPECT_TRUE(Open().ResourceTotalsFailed);
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0].text, "在对分项工料机数量统计时出错，请再试试。");
  EXPECT_EQ(host.Prompts()[0].title, "信息提示");
  EXPECT_EQ(host.Prompts()[0].icon, ui::kInformation);
}

// A table's walk reads each composition once: rows that share one, with other row kinds,
// quantities and section factors, and a row whose composition fails, each get what a call of its
// own gives them, the failure every time it is met.
TEST_F(ItemResourceTotalsTest, AWalkGivesEachRowWhatItsOwnCallGives) {
  const std::string failure = "在对分项工料机数量统计时出错，请再试试。";
  for (int k = 0; k < 4; ++k) host.AnswerMsgBox(failure, ui::kAnswerOk);  // two rows, alone and walked
  const std::string shared = "10023,1,12.5,120,0.3,2499,850", adjusted = "1,4,130,2,-1,0",
                    failing = "10023,120,0.3,40000,1";
  struct Step {
    std::string composition, rowKind, quantity;
    double labour, material;
    int id = 0;
  };
  std::vector<Step> steps = {
      {shared, "", "50", 1, 1},  {shared, "2", "20", 1, 1}, {shared, "", "50", 1.2, 0.9}, {adjusted, "2", "30", 1, 1},
      {failing, "", "50", 1, 1}, {shared, "", "70", 1, 1},  {failing, "", "50", 1, 1},
  };
  // Each row goes in right below the first, so the rows are found by their ids once all are in.
  for (Step& s : steps) {
    s.id = nextId_;
    Row(s.composition, s.rowKind, s.quantity);
  }
  std::vector<std::map<int, double>> alone;
  std::vector<bool> failedAlone;
  for (const Step& s : steps) {
    Factors(s.labour, s.material, 1);
    alone.push_back(Totals(RowOf(s.id)));
    failedAlone.push_back(Open().ResourceTotalsFailed);
  }
  hyd::frmdywj& w = Open();
  hyd::ResourceTotalsWalk walk(w);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    SCOPED_TRACE(k);
    Factors(steps[k].labour, steps[k].material, 1);
    walk.Total(RowOf(steps[k].id));
    EXPECT_EQ(w.ResourceTotalsRow, RowOf(steps[k].id));
    EXPECT_EQ(w.ResourceTotalsFailed, failedAlone[k]);
    std::map<int, double> got;
    for (long code = 0; code <= 6010; ++code)
      if (w.ItemResourceTotals[code] != 0) got[static_cast<int>(code)] = w.ItemResourceTotals[code];
    EXPECT_EQ(got, alone[k]);
  }
  EXPECT_EQ(failedAlone, (std::vector<bool>{false, false, false, false, true, false, true}));
  EXPECT_EQ(host.Prompts().size(), 4u);
}

}  // namespace

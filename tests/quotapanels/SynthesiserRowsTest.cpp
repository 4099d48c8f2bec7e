// 确定 of the synthesiser: the rows it writes below the current worksheet row, their identifiers,
// quantities and formulas, the remembered choices, a part-way stop, and a synthesised concrete
// quota priced by F5.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "calc/Calculation.h"
#include "quotapanels/SynthesiserFixture.h"
#include "support/NewProject.h"

namespace {

using test::SynthesiserFixture;
namespace sc = hyd::synth_col;
namespace col = hyd::worksheet_columns;

// These tests run the whole way from the choices in the window to the cells of the worksheet.
// SetUp leaves an item with row id 100 on row 1 and makes that row current, so synthesised rows
// start at row 2 with id 101. Each script sets the controls and clicks Command2. Open returns only
// after the window has ended, and then the cells, the selection, the project flags and the
// remembered choices are compared.
class SynthesiserRowsTest : public SynthesiserFixture {
 protected:
  void SetUp() override {
    SynthesiserFixture::SetUp();
    ItemAt(1, "m3", "100");
    StartAt(1);
  }
  // The row id is fixed at 100, which the expected ids 101 to 103 count on. A second call on the
  // same row rewrites unit and quantity in place, as QuantityLinkTest does.
  void ItemAt(int row, const char* unit, const char* quantity) {
    Fill(row, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "基础工程"}, {col::Unit, unit},
               {col::Quantity, quantity}, {col::RowId, "100"}});
  }
  // Both the grid's selection and the program's current row are set, and both are expected on the
  // last written row afterwards.
  void StartAt(int row) {
    Sheet().Select(row, col::Name);
    State().CurrentRow = row;
  }
  // Returned by reference, so names and rates a test writes here are the ones the window reads
  // when it opens.
  hyd::FeeRateSet& Fees() { return Main().Program().ModPubVar.ProjectRecords.FeeRateSet; }
  // What every quota row's name begins with.
  std::string Prefixed(const std::string& name) { return Main().Program().ModPubVar.DisplaySettings.QuotaNamePrefix + name; }
};

TEST_F(SynthesiserRowsTest, NothingChosenGivesThePlainQuota) {
  Open(kFoundation, kFoundationAdjustable, [](hyd::frmdezntz& w) { w.Command2.UserClick(); });
  EXPECT_EQ(Cell(2, col::Name), Prefixed("基础混凝土"));
  EXPECT_EQ(Cell(2, col::QuotaNumber), "40001");
  EXPECT_EQ(Cell(2, col::Unit), "m3");
  // Text5 was left empty, and the item's 100 is not carried over unless the quantity link is on,
  // see QuantityLinkTest.
  EXPECT_EQ(Cell(2, col::Quantity), "");
  // No class chosen: the quota's own, concrete work in a project of no category.
  EXPECT_EQ(Cell(2, col::FeeClass), "11 三类混凝土工程");
  // One past the highest id in the sheet, the item's 100.
  EXPECT_EQ(Cell(2, col::RowId), "101");
  EXPECT_EQ(Cell(2, col::LibraryTag), "预算");
  // The third field of the names line, the amount one unit of the quota stands for, not the
  // quantity of work.
  EXPECT_EQ(Cell(2, col::QuotaQuantity), "100");
  // With nothing adjusted no trace of an adjustment may be stored. An adjusted quota has RowKind 2
  // and fills some of these columns.
  for (int c : {col::RowKind, col::MeasuresRate, col::AdjustmentNote, col::QuotaSubstitution, col::QuotaCombination,
                col::PriceOverrides, col::QuantityFormula})
    EXPECT_EQ(Cell(2, c), "") << c;
  // Selecting the row fetched its library composition.
  EXPECT_EQ(Cell(2, col::QuotaComposition), "40001,1,75.2,269,103,502,32,505,103,508,103,999,35,1101,7.8");
  EXPECT_EQ(Sheet().Cell(grid::CellForeColor, 2, col::Level), 0x808000);
  EXPECT_EQ(Cell(3, col::QuotaNumber), "");
  EXPECT_EQ(Sheet().Row(), 2);
  EXPECT_EQ(State().CurrentRow, 2);
  // Writing rows marks the project as changed and its calculated results as out of date.
  EXPECT_EQ(State().ProjectModified, 1);
  EXPECT_EQ(State().ProjectCalculated, 0);
  for (long k = 12; k <= 17; ++k) EXPECT_EQ(Choices().QuotaAdjustChoices[k], "") << k;
  EXPECT_TRUE(host.Prompts().empty());
}

// The item 10000 is not a quota, so it only sets the mixing resource 508 from 103 to 0 in the
// quota's own row.
TEST_F(SynthesiserRowsTest, NotCountedMixingAdjustsTheQuotaWithoutAnExtraRow) {
  Open(kFoundation, kFoundationAdjustable, [](hyd::frmdezntz& w) {
    w.Combo3(0).SetText(ItemOf(w.Combo3(0), "10000"));
    w.Command2.UserClick();
    EXPECT_TRUE(w.HasUnloaded());
  });
  EXPECT_EQ(Cell(2, col::RowKind), "2");
  // The note gives the code, the name, and the old and new amounts, the new one with three
  // decimals.
  EXPECT_EQ(Cell(2, col::AdjustmentNote), "量[508)混凝土拌制:103→0.000]");
  // An adjusted composition has no quota number in front and ends in -1, while an untouched one
  // begins with the number. The rest are pairs of code and amount.
  EXPECT_EQ(Cell(2, col::QuotaComposition), "1,75.2,269,103,502,32,505,103,508,0,999,35,1101,7.8,-1");
  // The changed pair 508,0 comes last, after 19994. The marker is there even when no pair follows,
  // as the labour coefficient test shows.
  EXPECT_EQ(Cell(2, col::QuotaSubstitution), "0,0,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0,0,0,19994,508,0");
  // The last four values are the concrete before and after. No other mix was chosen, so 269 at 103
  // stands on both sides; with mix 733 the second pair becomes 733,103.
  EXPECT_EQ(Cell(2, col::QuotaCombination), "0,0,0,0,0,0,0,0,0,0,0,19998,269,103,269,103");
  EXPECT_EQ(Cell(3, col::QuotaNumber), "");
  // The whole text of the item is remembered, not just its number, since the next opening looks
  // for that text.
  EXPECT_EQ(Choices().QuotaAdjustChoices[13], "10000,不计混凝土拌制");
  // The choice comes back at the next opening.
  Open(kFoundation, kFoundationAdjustable, [](hyd::frmdezntz& w) {
    EXPECT_EQ(w.Combo3(0).Text(), "10000,不计混凝土拌制");
    w.Command3.UserClick();
  });
}

TEST_F(SynthesiserRowsTest, MixingAndVerticalTransportRowsBelowTheQuota) {
  hyd::FeeRateSet& fees = Fees();
  // Class 1 gets a name and three different rates before the window opens, so each rate found on
  // row 2 can be traced to its own entry in the table.
  fees.FeeClassNames[1] = "1  一类土石方工程";
  fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(1)] = 2;
  fees.FeeRateTable[hyd::FeeRateSet::SiteRateIndex(1)] = 1.5;
  fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(1)] = 8;
  Open("40003,墙体混凝土 厚≤0.5m,100,m3", "40003,1,269,502,506,507,508,1100", [](hyd::frmdezntz& w) {
    w.Combo3(0).SetText(ItemOf(w.Combo3(0), "40384"));
    w.Combo3(3).SetText(ItemOf(w.Combo3(3), "40452"));
    w.Combo8.SetText("1  一类土石方工程");
    w.Text5.SetText("50");
    w.Command2.UserClick();
  });
  EXPECT_EQ(Cell(2, col::QuotaNumber), "40003");
  EXPECT_EQ(Cell(3, col::QuotaNumber), "40384");
  EXPECT_EQ(Cell(4, col::QuotaNumber), "40452");
  EXPECT_EQ(Cell(5, col::QuotaNumber), "");
  // Ids run on down the written rows, one for each.
  EXPECT_EQ(Cell(2, col::RowId), "101");
  EXPECT_EQ(Cell(3, col::RowId), "102");
  EXPECT_EQ(Cell(4, col::RowId), "103");
  EXPECT_EQ(Cell(3, col::Name), Prefixed("搅拌机拌制混凝土 0.4m3"));
  EXPECT_EQ(Cell(4, col::Unit), "m3");
  EXPECT_EQ(Cell(4, col::QuotaQuantity), "100");
  for (int r : {2, 3, 4}) EXPECT_EQ(Cell(r, col::Quantity), "50") << r;
  for (int r : {3, 4}) {
    // The formula points at the quota row by its id 101, not by its position in the sheet.
    EXPECT_EQ(Cell(r, col::QuantityFormula), "[101,6]: 2位") << r;
    EXPECT_EQ(Cell(r, col::RowKind), "") << r;
    EXPECT_EQ(Cell(r, col::FeeClass), "1  一类土石方工程") << r;
    // Only the quota row carries the rates of the chosen class; the extra rows get the class name
    // alone.
    EXPECT_EQ(Cell(r, col::MeasuresRate), "") << r;
  }
  EXPECT_EQ(Cell(2, col::MeasuresRate), "2");
  EXPECT_EQ(Cell(2, col::SiteFundsRate), "1.5");
  EXPECT_EQ(Cell(2, col::IndirectRate), "8");
  EXPECT_EQ(Cell(2, col::RowKind), "2");
  // The separate rows take the mixing and the vertical transport; the quota keeps neither.
  EXPECT_EQ(Cell(2, col::QuotaComposition), "1,142.6,269,103,502,48,506,103,507,0,508,0,999,60,1100,14.5,-1");
  // The mixing row is an unadjusted library quota, so it keeps its number in front and its
  // bracketed concrete amount.
  EXPECT_EQ(Cell(3, col::QuotaComposition), "40384,1,126,269,(100),999,8,1056,18,1090,8.4");
  EXPECT_EQ(Sheet().Row(), 4);
  EXPECT_EQ(State().CurrentRow, 4);
  // Combo3(0) is remembered in slot 13 and Combo3(3) in slot 16.
  EXPECT_EQ(Choices().QuotaAdjustChoices[16], "40452,卷扬机井架垂直运输混凝土 提升高度≤30m,100,m3");
}

// With Check1 ticked the mixing quota is added into the quota's own row. Labour becomes 75.2 + 126
// = 201.2 and resource 999 becomes 35 + 8 = 43; 1056 and 1090 are new and go in by code. Resource
// 508 drops to 0 because its work is now included, and the bracketed (100) of concrete adds
// nothing to 103.
TEST_F(SynthesiserRowsTest, CombinedQuotasMakeOneRow) {
  Open(kFoundation, kFoundationAdjustable, [](hyd::frmdezntz& w) {
    w.Check1.SetValue(ui::kChecked);
    w.Combo3(0).SetText(ItemOf(w.Combo3(0), "40384"));
    w.Command2.UserClick();
  });
  EXPECT_EQ(Cell(3, col::QuotaNumber), "");
  // The mixing quota's labour, materials and machines merged into the quota's own.
  EXPECT_EQ(Cell(2, col::QuotaComposition),
            "1,201.2,269,103,502,32,505,103,508,0,999,43,1056,18,1090,8.4,1101,7.8,-1");
  EXPECT_EQ(Choices().CombineQuotasChoice, 1);
}

// The ids show the order of the work: the quota row took 101, the empty last row 102, and the
// mixing and transport rows 103 and 104 were then put in above the empty one.
TEST_F(SynthesiserRowsTest, FreeTableKeepsItsEmptyLastRow) {
  UseKind(3, 88, 1);
  Fill(1, {{col::RowId, "100"}, {col::Name, "基础"}});
  StartAt(1);
  Open("40003,墙体混凝土 厚≤0.5m,100,m3", "40003,1,269,502,506,507,508,1100", [](hyd::frmdezntz& w) {
    w.Combo3(0).SetText(ItemOf(w.Combo3(0), "40384"));
    w.Combo3(3).SetText(ItemOf(w.Combo3(3), "40452"));
    w.Command2.UserClick();
  });
  // The heading, the item, three quota rows and the empty one. The assertion stops the test before
  // it reads rows that do not exist.
  ASSERT_EQ(Sheet().Rows(), 6);
  EXPECT_EQ(Cell(2, col::RowId), "101");
  EXPECT_EQ(Cell(3, col::RowId), "103");
  EXPECT_EQ(Cell(4, col::RowId), "104");
  EXPECT_EQ(Cell(5, col::RowId), "102");
  EXPECT_EQ(Cell(5, col::QuotaNumber), "");
  EXPECT_EQ(Sheet().RowHeight(5), 300);
}

// One combination of the row above, its unit and quantity, and the typed quantity, with the
// quantity expected on the quota row.
struct LinkCase {
  bool item;              // an item row above
  const char* itemUnit;
  const char* itemQuantity;
  const char* typed;      // Text5
  const char* expected;
};

class QuantityLinkTest : public SynthesiserRowsTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(QuantityLinkTest, TheItemsQuantityFillsAnEmptyQuantity) {
  const LinkCase c = GetParam();
  // SetUp has already made row 1 an item. Without level and item number it no longer counts as
  // one, though its m3 and 100 are still there, and they must not be used.
  if (c.item) ItemAt(1, c.itemUnit, c.itemQuantity);
  else Fill(1, {{col::Level, ""}, {col::ItemNumber, ""}});
  Main().SetQuantityLinked(true);
  // The quota's unit is t here instead of m3, so that an item in kg needs a conversion.
  Open("40001,基础混凝土,100,t", kFoundationAdjustable, [&c](hyd::frmdezntz& w) {
    w.Text5.SetText(c.typed);
    w.Combo3(0).SetText(ItemOf(w.Combo3(0), "40384"));
    w.Command2.UserClick();
  });
  EXPECT_EQ(Cell(2, col::Quantity), c.expected);
  // The mixing row (unit m3) takes the item's quantity unconverted; no formula while linked.
  EXPECT_EQ(Cell(3, col::QuantityFormula), "");
}

// 2500 kg become 2500 / 1000 = 2.5 t. A typed 12 wins over the item's quantity. From m3 to t there
// is no conversion, so 80 is taken as it stands. Without an item the quantity stays empty.
INSTANTIATE_TEST_SUITE_P(Cases, QuantityLinkTest,
                         ::testing::Values(LinkCase{true, "kg", "2500", "", "2.5"},
                                           LinkCase{true, "kg", "2500", "12", "12"},
                                           LinkCase{true, "m3", "80", "", "80"},
                                           LinkCase{false, "", "", "", ""}));

TEST_F(SynthesiserRowsTest, LabourCoefficientAndTheBillsFirstRowId) {
  UseKind(3, 0, 3);
  Fill(1, {{col::RowId, "24"}, {col::Name, "分类分项"}});
  StartAt(1);
  Open(kFoundation, "40001,人工×.9", [](hyd::frmdezntz& w) {
    w.List1.UserCheckItem(0);
    w.Command2.UserClick();
  });
  // In this kind of table the first added row gets id 81, not one past the 24 above it.
  EXPECT_EQ(Cell(2, col::RowId), "81");
  EXPECT_EQ(Cell(2, col::RowKind), "2");
  // The labour coefficient is the first value, written as in the list item, without a leading
  // zero.
  EXPECT_EQ(Cell(2, col::QuotaSubstitution), ".9,0,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0 ,0,0,0,19994,");
  EXPECT_EQ(Cell(2, col::AdjustmentNote), "量,工×.9");
  // 75.2 × .9 = 67.68; every other amount is unchanged.
  EXPECT_EQ(Cell(2, col::QuotaComposition), "1,67.68,269,103,502,32,505,103,508,103,999,35,1101,7.8,-1");
  // The adjustable line here does not list the concrete 269, and no concrete pair is stored,
  // unlike in the not-counted mixing test.
  EXPECT_EQ(Cell(2, col::QuotaCombination), "");
}

// Replacing the mix keeps 269 in the composition with amount 0 and appends 733 with the 103 that
// 269 had. The grade C25 goes into both the name and the note.
TEST_F(SynthesiserRowsTest, ReplacedMixNamesItsGrade) {
  Open(kFoundation, kFoundationAdjustable, [](hyd::frmdezntz& w) {
    w.Combo2.SetText(ItemOf(w.Combo2, "733"));
    w.Command2.UserClick();
  });
  EXPECT_EQ(Cell(2, col::Name), Prefixed("基础混凝土 ~C25"));
  EXPECT_EQ(Cell(2, col::AdjustmentNote), "量,配[砼→C25]");
  EXPECT_EQ(Cell(2, col::QuotaCombination), "0,0,0,0,0,0,0,0,0,0,0,19998,269,103,733,103");
  EXPECT_EQ(Cell(2, col::QuotaComposition), "1,75.2,269,0,502,32,505,103,508,103,999,35,1101,7.8,733,103,-1");
  EXPECT_EQ(Choices().QuotaAdjustChoices[12], "733,  C25混凝土 碎石二级配");
}

// The refused class leaves the window open with the sheet and the change flag untouched, so the
// script has to end it with Command3.
TEST_F(SynthesiserRowsTest, FeeClassOutsideTheTableWritesNothing) {
  Open(kFoundation, kFoundationAdjustable, [this](hyd::frmdezntz& w) {
    w.Combo8.SetText("36 自定义");
    w.Command2.UserClick();
    EXPECT_FALSE(w.HasUnloaded());
    EXPECT_EQ(Cell(2, col::QuotaNumber), "");
    EXPECT_EQ(State().ProjectModified, 0);
    w.Command3.UserClick();
  });
}

// The quota number is already in row 2 when the narrow sheet stops the writing, so the project
// must count as changed although the window never closed by itself.
TEST_F(SynthesiserRowsTest, AStopPartWayMarksTheProjectChanged) {
  // A worksheet too narrow for the stored adjustment: the quota row is in when writing fails.
  Sheet().SetCols(21);
  Open(kFoundation, kFoundationAdjustable, [this](hyd::frmdezntz& w) {
    w.Command2.UserClick();
    EXPECT_FALSE(w.HasUnloaded());
    w.Command3.UserClick();
  });
  EXPECT_EQ(Cell(2, col::QuotaNumber), "40001");
  EXPECT_EQ(State().ProjectModified, 1);
  EXPECT_EQ(State().ProjectCalculated, 0);
}

// A synthesised concrete quota and its mixing row in an estimate, priced by F5. By hand, from the
// shipped library (fee class 1: measures 2 %, site 1 %, indirect 8 % of the direct cost; profit 7 %,
// tax 3.41 %; labour 85 × 0.85), both rows 100 m3 of a quota of 100 m3:
//   40001 with the C25 mix 733 for its concrete and its own mixing taken out:
//     "1,75.2,269,0,502,32,505,103,508,0,999,35,1101,7.8,733,103,-1".
//     Mix 733 "11,.325,31,.49,32,.83,502,.16": .325 × 365 + .49 × 82 + .83 × 68 + .16 × .65 = 215.349
//     → 215.35; vibrator 1101 "6,500,12": 6 + 12 × .86 = 16.32.
//     labour 75.2 × .85 × 85 = 5433.2; material 32 × .65 + 35 + 103 × 215.35 = 22236.85;
//     machine (transport 505 counts here) 103 × 14.5 + 7.8 × 16.32 = 1620.796; B = 29290.846.
//     measures 585.81692, site 292.90846, direct 30169.57138, indirect 2413.5657104,
//     profit 2280.819596328, tax 1188.860923017 → 36052.817609745 → 36052.82.
//   40384 "1,126,269,(100),999,8,1056,18,1090,8.4" (the bracketed concrete is not priced):
//     mixer 1090 "28,2,1.3,500,32": 28 + 1.3 × 85 + 32 × .86 = 166.02; barrow 1056 at 3.
//     labour 126 × .85 × 85 = 9103.5; material 8; machine 18 × 3 + 8.4 × 166.02 = 1448.568;
//     B = 10560.068; direct 10876.87004, indirect 870.1496032, profit 822.291375024,
//     tax 428.613505721 → 12997.924523945 → 12997.92.
//   The item: 36052.82 + 12997.92 = 49050.74.
constexpr const char* kQuotaAmount = "36052.82";
constexpr const char* kMixingAmount = "12997.92";
// The sum of the two rounded amounts. The unrounded ones add up to 49050.7421, which gives the
// same text.
constexpr const char* kItemAmount = "49050.74";

// Derived from SynthesiserFixture directly, because the test lays out a complete new project
// instead of the single item on row 1.
class SynthesiserCalculationTest : public SynthesiserFixture {};

TEST_F(SynthesiserCalculationTest, ConcreteItemPricedByF5) {
  hyd::ModPubVar& pub = Main().Program().ModPubVar;
  test::NewProjectRows(pub, Sheet(), ProgramFolder().Path(), 1);
  // The class rates have to be there before the window opens, since the quota row takes them over
  // when it is written.
  test::SetClassOneRates(pub);
  pub.ResourceTables.ResourceBudgetPrice[1] = 85;
  pub.ResourceTables.ResourceBudgetPrice[2] = 85;
  // Budget prices as the unit-price window sets them: the list's prices of what the rows use.
  for (const auto& [code, price] : std::initializer_list<std::pair<long, double>>{
           {1, 85}, {2, 85}, {500, .86}, {502, .65}, {505, 14.5}, {11, 365}, {31, 82}, {32, 68}})
    pub.ResourceTables.ResourceBudgetPrice[code] = price;
  // The parent row is found by its id 82, whatever its position in a new project. Row 0 is the
  // heading, so 0 can mean not found.
  int part = 0;
  for (int r = 1; r < Sheet().Rows(); ++r)
    if (Cell(r, col::RowId) == "82") part = r;
  ASSERT_GT(part, 0);
  Sheet().AddItem("", part + 1);
  Fill(part + 1, {{col::RowId, "100"}, {col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "基础混凝土"},
                  {col::Unit, "m3"}, {col::Quantity, "100"}});
  Sheet().Select(part + 1, col::Name);
  Open(kFoundation, kFoundationAdjustable, [](hyd::frmdezntz& w) {
    w.Combo2.SetText(ItemOf(w.Combo2, "733"));
    w.Combo3(0).SetText(ItemOf(w.Combo3(0), "40384"));
    // Class 1 is the one SetClassOneRates filled; the hand calculation uses its rates for both
    // rows.
    w.Combo8.SetText("1  一类土石方工程");
    w.Text5.SetText("100");
    w.Command2.UserClick();
  });
  const int quota = part + 2, mixing = part + 3;
  // The hand calculation starts from this composition, so a difference here ends the test before
  // any amounts are compared.
  ASSERT_EQ(Cell(quota, col::QuotaComposition), "1,75.2,269,0,502,32,505,103,508,0,999,35,1101,7.8,733,103,-1");
  ASSERT_EQ(Cell(mixing, col::QuotaNumber), "40384");
  ASSERT_TRUE(Main().Program().Commands.Run("Gcxmjs"));
  EXPECT_EQ(State().ProjectCalculated, 1);
  EXPECT_EQ(Cell(quota, col::BuildInstallCost), kQuotaAmount);
  EXPECT_EQ(Cell(mixing, col::BuildInstallCost), kMixingAmount);
  EXPECT_EQ(Cell(part + 1, col::BuildInstallCost), kItemAmount);
  // Every material in use has its price: F5 asked nothing.
  EXPECT_TRUE(host.Prompts().empty());
}

}  // namespace

// The refresh of quantity formulas on a bare worksheet: rounding by the decimals part, leading
// zeros, the problem colour, formulas without references, chains in either direction, and a
// formula the evaluator cannot read.
#include <gtest/gtest.h>

#include <string>

#include "calc/FormulaRefresh.h"
#include "platform/grid/Grid.h"
#include "platform/vb/Random.h"
#include "shared/Evaluator.h"
#include "shared/WorksheetColumns.h"

namespace {

namespace col = hyd::worksheet_columns;

// Formulas read as "[row id,column]" with an expression and, after the colon, the number of
// decimals. Column 6 is the quantity. References go by id and not by position, so AddRow takes the
// id and returns the row number for the checks.
class FormulaRefreshTest : public ::testing::Test {
 protected:
  FormulaRefreshTest() : evaluator(resultText, {}, random) {
    sheet.SetCols(40);
    sheet.SetRows(1);
  }

  int AddRow(int id, const std::string& quantity, const std::string& formula = {}) {
    const int r = sheet.Rows();
    sheet.SetRows(r + 1);
    sheet.SetTextMatrix(r, col::RowId, std::to_string(id));
    sheet.SetTextMatrix(r, col::Quantity, quantity);
    sheet.SetTextMatrix(r, col::QuantityFormula, formula);
    return r;
  }

  // The context is put together anew for each refresh from the same members, so `state` carries
  // over: ProjectModified stays 1 once a refresh has set it.
  void Refresh() {
    hyd::FormulaContext ctx{sheet, records, state, totals, cost, rates};
    hyd::calc::RefreshQuantityFormulas(ctx, evaluator, resultText);
  }

  std::string Quantity(int r) { return sheet.TextMatrix(r, col::Quantity); }
  int32_t Colour(int r) { return sheet.Cell(grid::CellBackColor, r, col::Quantity); }

  grid::Grid sheet;
  hyd::TextRecordBuffer records;
  hyd::ProjectState state;
  hyd::ProjectCostTotals totals;
  hyd::RowCostResult cost;
  hyd::RowRateVector rates;
  std::string resultText;
  vb::RandomSequence random;
  // Constructed from resultText and random, so it must stay declared after both.
  hyd::Evaluator evaluator;
};

TEST_F(FormulaRefreshTest, ResultIsRoundedByTheDecimalsPart) {
  struct Case {
    std::string referenced, formula, expected;
  };
  // The result is rounded and then written as text: 1.23 * 2 = 2.46 gives 2.5 at one decimal. A
  // result of 0 empties the cell, so 0.04 at one decimal replaces the old 9 with nothing. A
  // negative fraction loses its leading zero while a positive one keeps it, and asking for 7
  // decimals still gives five here.
  const Case cases[] = {
      {"1.23", "[1,6]*2: 1位", "2.5"},   {"1.23", "[1,6]*2: 任意", "2.46"},  {"1.23", "[1,6]*2: 0位", "2"},
      {"0.35", "[1,6]: 1位", "0.4"},     {"0.04", "[1,6]: 1位", ""},         {"0", "[1,6]*5: 2位", ""},
      {"-0.4", "[1,6]: 1位", "-.4"},     {"1.123456789", "[1,6]: 7位", "1.12346"},
      {"2.6", "[1,6]", "3"},  // no decimals part: whole numbers
  };
  for (const Case& c : cases) {
    sheet.SetRows(1);
    AddRow(1, c.referenced);
    const int r = AddRow(2, "9", c.formula);
    Refresh();
    EXPECT_EQ(Quantity(r), c.expected) << c.formula << " on " << c.referenced;
  }
}

// The formula would give 6, but without a bracketed reference the 7 in the cell stands.
TEST_F(FormulaRefreshTest, FormulaWithoutReferenceIsNotRecomputed) {
  const int r = AddRow(1, "7", "2*3: 2位");
  Refresh();
  EXPECT_EQ(Quantity(r), "7");
  EXPECT_EQ(state.ProjectModified, 0);
}

// A reference to a missing row counts as 0, so the formula still gives 0 + 3 = 3 and is coloured
// as a problem. Once the formula is gone the next refresh takes that colour away, but leaves other
// colours, such as the green on the plain row, alone.
TEST_F(FormulaRefreshTest, MissingRowIsMarkedAndTheMarkGoesWithTheFormula) {
  const int r = AddRow(1, "7", "[99,6]+3: 2位");
  const int plain = AddRow(2, "1");
  sheet.SetCell(grid::CellBackColor, plain, col::Quantity, plain, col::Quantity, 0x00FF00);
  Refresh();
  EXPECT_EQ(Quantity(r), "3");
  EXPECT_EQ(Colour(r), hyd::calc::kFormulaProblemColor);
  EXPECT_EQ(Colour(plain), 0x00FF00);
  sheet.SetTextMatrix(r, col::QuantityFormula, "");
  Refresh();
  EXPECT_EQ(Colour(r), 0);
}

TEST_F(FormulaRefreshTest, UnreadableFormulaKeepsTheQuantityAndMarksTheProject) {
  AddRow(1, "4");
  const int syntax = AddRow(2, "12.5", "[1,6]*/2: 2位");
  const int division = AddRow(3, "8", "[1,6]/0: 2位");
  Refresh();
  EXPECT_EQ(Quantity(syntax), "12.5");
  EXPECT_EQ(Quantity(division), "8");
  EXPECT_EQ(Colour(syntax), hyd::calc::kFormulaProblemColor);
  EXPECT_EQ(Colour(division), hyd::calc::kFormulaProblemColor);
  // The project counts as modified although neither quantity changed.
  EXPECT_EQ(state.ProjectModified, 1);
}

// Downwards, A is reached before B has a value, so it takes a second pass to get (5 + 1) * 2 = 12.
// Upwards, each formula finds its source already computed.
TEST_F(FormulaRefreshTest, ChainsSettleInOneRefreshEitherWay) {
  // Downwards: A -> B -> C with C at the bottom.
  const int a = AddRow(1, "", "[2,6]*2: 2位");
  const int b = AddRow(2, "", "[3,6]+1: 2位");
  AddRow(3, "5");
  Refresh();
  EXPECT_EQ(Quantity(b), "6");
  EXPECT_EQ(Quantity(a), "12");
  EXPECT_EQ(state.ProjectModified, 1);

  // Upwards.
  sheet.SetRows(1);
  AddRow(3, "5");
  const int b2 = AddRow(2, "", "[3,6]+1: 2位");
  const int a2 = AddRow(1, "", "[2,6]*2: 2位");
  Refresh();
  EXPECT_EQ(Quantity(b2), "6");
  EXPECT_EQ(Quantity(a2), "12");
}

// 2 * 2 gives the 4 already in the cell, so nothing counts as a change.
TEST_F(FormulaRefreshTest, UnchangedQuantitiesLeaveTheProjectUnmodified) {
  AddRow(1, "2");
  AddRow(2, "4", "[1,6]*2: 2位");
  Refresh();
  EXPECT_EQ(state.ProjectModified, 0);
}

// Within a pass a row already sees the new value of the row above it: a = 1 + 1 = 2, then b = 2 +
// 1 = 3. The limit on passes is what ends the refresh, since these values would never settle.
TEST_F(FormulaRefreshTest, CircularReferencesStopAfterAPassPerFormula) {
  const int a = AddRow(1, "1", "[2,6]+1: 0位");
  const int b = AddRow(2, "1", "[1,6]+1: 0位");
  Refresh();
  // Two formula rows, so two passes: 1,1 -> 2,3 -> 4,5.
  EXPECT_EQ(Quantity(a), "4");
  EXPECT_EQ(Quantity(b), "5");
}

}  // namespace

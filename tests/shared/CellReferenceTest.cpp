/*
 * Checks how "[row,column]" references in a formula turn into worksheet cell values, and how the
 * cells they name are coloured and given their own colour back. The row part is looked up as a
 * RowId, not as a grid row number. Both jobs first collect the bracket texts in a scan that can
 * fail as a whole, then walk at most the first thirty entries. The marking tests inherit the
 * resolving tests' worksheet, so both work on the same rows 104 to 106.
 */
#include "shared/CellReferences.h"

#include <gtest/gtest.h>

#include <string>

#include "FormulaFixture.h"
#include "platform/vb/Random.h"
#include "shared/Evaluator.h"

namespace hyd {
namespace {

class CellReferenceTest : public FormulaFixture {
 protected:
  CellReferenceTest() {
    AddRow("");  // a row without an identifier: no reference may land on it
    row104 = AddRow("104");
    row105 = AddRow("105", "  土方开挖  ");
    row106 = AddRow("106");
    worksheet.SetTextMatrix(1, WorksheetColumn::Fixed, "7");
    worksheet.SetTextMatrix(row104, WorksheetColumn::Quantity, "4");
    worksheet.SetTextMatrix(row105, WorksheetColumn::Quantity, "12.5");
    worksheet.SetTextMatrix(row106, WorksheetColumn::Quantity, "6");
  }

  std::string ResolveGrid(const std::string& formula) {
    return Resolve(ResolveGridReferences, formula);
  }

  // Grid rows returned by AddRow, for reaching the cells directly; formulas name the same rows by
  // their RowIds 104 to 106.
  int row104 = 0, row105 = 0, row106 = 0;
};

TEST_F(CellReferenceTest, ReferencesBecomeTheCellValues) {
  const struct {
    const char* formula;
    const char* resolved;
    int missing;
  } cases[] = {
      {"2*[105,6]", "2*12.5", 0},
      {"[105,6]+[105,6]", "12.5+12.5", 0},
      {"[104,6]*[106,6]", "4*6", 0},
      {"[ 105 , 6 ]/2", "12.5/2", 0},
      {"[105x,6]", "12.5", 0},
      {"[104.5,6]+[105.5,6]", "4+6", 0},  // halves to the even neighbour
      {"[105,6.5]", "12.5", 0},
      {"2*[999,6]", "2*", 1},
      {"[999,6]+[105,6]", "+12.5", 1},
      {"[999,31]", "", 1},                // no row: the column is never tried
      {"[105，6]", "", 1},                // a full-width comma divides nothing: row part 0
      {"[0,6]+1", "+1", 1},
      {"[abc,6]+1", "+1", 1},
      {"[02]*[sumr]", "*", 1},            // tokens are no references here
      {"1+2", "1+2", 0},
      {"1+[", "1+[", 0},                  // a "[" in the last place is passed over
  };
  for (const auto& c : cases) {
    // Starts at 7, a value no case expects, so that a 0 afterwards proves the call reset the flag.
    state.FormulaReferenceMissing = 7;
    EXPECT_EQ(ResolveGrid(c.formula), c.resolved) << c.formula;
    EXPECT_EQ(state.FormulaReferenceMissing, c.missing) << c.formula;
  }
}

// The leading number of the cell is taken, blanks between digits skipped, and text without one
// counts as 0. Negative values come back in brackets so that their sign never directly follows an
// operator of the formula.
TEST_F(CellReferenceTest, CellTextReadAsANumber) {
  const struct {
    const char* cell;
    const char* written;
  } cases[] = {
      {"0.25", "0.25"}, {".25", "0.25"}, {"-0.25", "(-0.25)"}, {"-5", "(-5)"},
      {"", "0"},        {"土方", "0"},     {"12abc", "12"},        {"=1+2", "0"},
      {"1 000", "1000"}, {"1.5E3", "1500"},
  };
  for (const auto& c : cases) {
    worksheet.SetTextMatrix(row105, WorksheetColumn::Quantity, c.cell);
    EXPECT_EQ(ResolveGrid("[105,6]"), c.written) << c.cell;
  }
}

TEST_F(CellReferenceTest, NegativeValueEvaluatesInsideAFormula) {
  worksheet.SetTextMatrix(row105, WorksheetColumn::Quantity, "-5");
  const std::string resolved = ResolveGrid("2*[105,6]");
  EXPECT_EQ(resolved, "2*(-5)");

  std::string resultText;
  vb::RandomSequence random;
  Evaluator evaluator(resultText, {}, random);
  EXPECT_DOUBLE_EQ(evaluator.Evaluate(resolved, false), -10);
  EXPECT_EQ(evaluator.Error(), 0);
}

// The second 105 is added below the first, so its 99 must not be found.
TEST_F(CellReferenceTest, DuplicateRowIdsGiveTheUpperRow) {
  const int lower = AddRow("105");
  worksheet.SetTextMatrix(lower, WorksheetColumn::Quantity, "99");
  EXPECT_EQ(ResolveGrid("[105,6]"), "12.5");
}

// The scan still lists the 31st reference in FieldArray, but the replacing stops after 30, so its
// text stays in the formula.
TEST_F(CellReferenceTest, OnlyTheFirstThirtyEntriesAreReplaced) {
  const std::string formula = Repeat("[105,6]", 31);
  EXPECT_EQ(ResolveGrid(formula), Repeat("12.5", 30) + "+[105,6]");
  EXPECT_EQ(records.FieldArray[31], "[105,6]");
}

// Every bracket text is listed from index 1 in formula order, even "[x]", which is no valid
// reference. The "old" filling tells cleared entries from untouched ones.
TEST_F(CellReferenceTest, FieldArrayHoldsTheBracketList) {
  for (long i = 0; i <= 200; ++i) records.FieldArray[i] = "old";
  ResolveGrid("[104,6]-[999,1]*[x]");
  EXPECT_EQ(records.FieldArray[1], "[104,6]");
  EXPECT_EQ(records.FieldArray[2], "[999,1]");
  EXPECT_EQ(records.FieldArray[3], "[x]");
  EXPECT_EQ(records.FieldArray[4], "");
  EXPECT_EQ(records.FieldArray[35], "");
  EXPECT_EQ(records.FieldArray[36], "old");  // only 1 to 35 are cleared
  EXPECT_EQ(records.FieldArray[0], "old");
}

// A failure gives the whole formula back, even where an earlier reference was already dealt with,
// as in "[999,6]+[105,-1]". The flag shows how far it got: still 7 when the scan failed, 0 or 1
// when the replacing had begun.
TEST_F(CellReferenceTest, FailuresLeaveLineBufferAsItWas) {
  const struct {
    std::string formula;
    int missingAfter;  // the flag starts at 7
  } cases[] = {
      {"2*[105,6", 7},               // unclosed: the scan fails, the flag keeps its value
      {"[105,6]+[106,6", 7},
      {"[105,31]", 0},               // a column the worksheet lacks
      {"[999,6]+[105,-1]", 1},       // the flag keeps what it reached
      {"[2147483648,6]", 0},         // a row part beyond 32 bits (a RowId may pass 16)
      {"[105,40000]", 0},
      {Repeat("[105,6]", 201), 7},   // more bracket texts than the list holds
      {"[105,6]+" + std::string(32761, '1'), 7},  // longer than 32767 characters
  };
  for (const auto& c : cases) {
    state.FormulaReferenceMissing = 7;
    EXPECT_EQ(ResolveGrid(c.formula), c.formula) << c.formula.substr(0, 40);
    EXPECT_EQ(state.FormulaReferenceMissing, c.missingAfter) << c.formula.substr(0, 40);
  }
  EXPECT_TRUE(messages.empty());

  // The limits themselves still resolve.
  EXPECT_EQ(ResolveGrid(Repeat("[1,1]", 200)), std::string(30, '+') + Repeat("[1,1]", 170));
  // "[105,6]+" is 8 characters, and 8 + 32759 = 32767, the longest formula accepted; the failing
  // case above has 8 + 32761 = 32769.
  const std::string longest = "[105,6]+" + std::string(32759, '1');
  EXPECT_EQ(ResolveGrid(longest), "12.5+" + std::string(32759, '1'));
}

// Unlike the formula text, FieldArray is not put back after a failure: the two closed references
// stay listed, the unclosed third does not.
TEST_F(CellReferenceTest, FailedScanKeepsWhatItCollected) {
  ResolveGrid("[104,6]+[105,6]+[106,6");
  EXPECT_EQ(records.FieldArray[1], "[104,6]");
  EXPECT_EQ(records.FieldArray[2], "[105,6]");
  EXPECT_EQ(records.FieldArray[3], "");
}

// ---- Marking the cells a formula names ----------------------------------------------------------

class FormulaMarkTest : public CellReferenceTest {
 protected:
  // The formula reaches MarkFormulaCells through state.MarkedFormulaText, not as an argument, so
  // it must be set before the call.
  void Mark(const std::string& text) {
    state.MarkedFormulaText = text;
    FormulaContext ctx = Context();
    MarkFormulaCells(ctx);
  }
  void Unmark(const std::string& text) {
    state.MarkedFormulaText = text;
    FormulaContext ctx = Context();
    UnmarkFormulaCells(ctx);
  }
  int32_t BackColor(int r, int c) const { return worksheet.Cell(grid::CellBackColor, r, c); }

  // Has to differ from both 0 and kFormulaMarkColor, or the checks could not tell a restored fill
  // from an unfilled or marked cell.
  static constexpr int32_t kUserFill = 0x00FFFF;
};

// A cell named twice must still return to 0, and a RowId that is not there is passed over without
// stopping the walk. Marking leaves the FieldArray entry of the resolver alone.
TEST_F(FormulaMarkTest, MarkAndUnmark) {
  records.FieldArray[1] = "kept";
  Mark("[105,6]*[105,6]+[106,3]-[999,6]+[0,0]");
  EXPECT_EQ(BackColor(row105, 6), kFormulaMarkColor);
  EXPECT_EQ(BackColor(row106, 3), kFormulaMarkColor);
  EXPECT_EQ(BackColor(1, 0), 0);  // row part 0 names no row
  EXPECT_EQ(records.FieldArray[1], "kept");

  Unmark("[105,6]*[105,6]+[106,3]-[999,6]");
  EXPECT_EQ(BackColor(row105, 6), 0);
  EXPECT_EQ(BackColor(row106, 3), 0);
  EXPECT_TRUE(state.MarkedCellBackColors.empty());
}

TEST_F(FormulaMarkTest, UnmarkGivesTheCellItsOwnColourBack) {
  worksheet.SetCell(grid::CellBackColor, row105, 6, kUserFill);
  Mark("[105,6]");
  // At this second call the cell already shows the mark colour; remembering that as its own would
  // make the unmark below leave the cell marked.
  Mark("[105,6]+1");  // marked again before the unmark: the user's fill is still remembered
  EXPECT_EQ(BackColor(row105, 6), kFormulaMarkColor);
  Unmark("[105,6]+1");
  EXPECT_EQ(BackColor(row105, 6), kUserFill);
}

// Only a cell still showing the mark colour is restored. The remembered colour is dropped either
// way, so it cannot come back at a later unmark.
TEST_F(FormulaMarkTest, UnmarkLeavesAColourChangedAfterTheMark) {
  Mark("[105,6]");
  worksheet.SetCell(grid::CellBackColor, row105, 6, kUserFill);
  Unmark("[105,6]");
  EXPECT_EQ(BackColor(row105, 6), kUserFill);
  EXPECT_TRUE(state.MarkedCellBackColors.empty());
}

// The walk goes left to right and undoes nothing: column 31 fails, 104 before it stays marked and
// 106 after it is not reached.
TEST_F(FormulaMarkTest, FailureStopsTheWalk) {
  Mark("[104,6]+[105,31]+[106,6]");
  EXPECT_EQ(BackColor(row104, 6), kFormulaMarkColor);
  EXPECT_EQ(BackColor(row106, 6), 0);

  Mark("[105,6]+[106,6");  // unclosed: no cell is handled
  EXPECT_EQ(BackColor(row105, 6), 0);
  EXPECT_EQ(BackColor(row106, 6), 0);
}

// Two limits apply: [105,6] as the 31st entry is scanned but not marked, while 1 + 100 = 101
// entries fail the scan, so even the first stays unmarked. With 1 + 99 = 100 the scan passes and
// the first is marked. Resolving allows 200 entries.
TEST_F(FormulaMarkTest, OnlyTheFirstThirtyAndAtMostAHundredEntries) {
  Mark(Repeat("[999,6]", 30) + "+[105,6]");
  EXPECT_EQ(BackColor(row105, 6), 0);
  Mark("[105,6]+" + Repeat("[999,6]", 100));  // 101 entries: the scan fails
  EXPECT_EQ(BackColor(row105, 6), 0);
  Mark("[105,6]+" + Repeat("[999,6]", 99));
  EXPECT_EQ(BackColor(row105, 6), kFormulaMarkColor);
}

}  // namespace
}  // namespace hyd

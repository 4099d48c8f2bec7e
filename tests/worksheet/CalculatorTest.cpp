// The expression calculator: what it opens with, its live value and rounding, the references a
// click on the worksheet puts into it, and what 确定, Enter and Esc write into the row.
#include "WorksheetFixture.h"
#include "shared/CellReferences.h"
#include "worksheet/dialogs/InstallWorksheetDialogs.h"
#include "worksheet/dialogs/frmjsq.h"

namespace test {
namespace {

class Calculator : public WorksheetFixture {
 protected:
  // Rows 1 to 3 carry RowIds 11 to 13 and quantities 2, 3.5 and 0.
  void SetUp() override {
    WorksheetFixture::SetUp();
    Fill(1, {{col::RowId, "11"}, {col::Name, "土方开挖"}, {col::Unit, "m3"}, {col::Quantity, "2"}});
    Fill(2, {{col::RowId, "12"}, {col::Name, "石方开挖"}, {col::Unit, "m3"}, {col::Quantity, "3.5"}});
    Fill(3, {{col::RowId, "13"}, {col::Name, "钢筋制安"}, {col::Unit, "t"}});
  }
  hyd::frmjsq& Open(int row) {
    Sheet().Select(row, col::Quantity);
    Main().cdjsq_Click();
    return hyd::CalculatorWindow(Main().Program());
  }
  void TypeExpression(hyd::frmjsq& w, std::string_view text) {
    w.Text1.SetText("");
    w.Text1.UserType(text);
  }
};

TEST_F(Calculator, OpensWithTheRowsFormulaOrQuantityAndDecimals) {
  struct Case {
    const char* quantity;
    const char* unit;
    const char* formula;
    const char* expression;
    const char* decimals;
  } cases[] = {
      {"12", "m3", "", "12", "任意"},          // a plain quantity keeps all its digits
      {"", "吨", "", "", "3位"},               // tons get three places
      {"", "m3", "", "", "2位"},
      {"", "m3", "2*3", "2*3", "2位"},         // no ":" in the stored formula
      {"6", "m3", "2*3: 1位", "2*3", "1位"},
  };
  for (const Case& c : cases) {
    Fill(4, {{col::RowId, "14"}, {col::Quantity, c.quantity}, {col::Unit, c.unit}, {col::QuantityFormula, c.formula}});
    hyd::frmjsq& w = Open(4);
    EXPECT_EQ(w.Text1.Text(), c.expression) << c.formula;
    EXPECT_EQ(w.Combo1.Text(), c.decimals) << c.formula;
    EXPECT_EQ(w.Combo1.ListCount(), 7);
    EXPECT_EQ(State().CalculatorPickMode, 8);
    w.Command3_Click();
    EXPECT_EQ(State().CalculatorPickMode, 0);
  }
}

TEST_F(Calculator, ShowsTheValueRoundedAsTheDecimalsSay) {
  hyd::frmjsq& w = Open(3);
  struct Case {
    const char* typed;
    const char* decimals;
    const char* shown;
  } cases[] = {
      {"（1＋2）×3", "2位", "9"},
      {"1/2", "2位", "0.5"},                  // the "0" before the point stays
      {"2.5", "0位", "3"},                     // half up: Int(2.5 + 0.50000001) = 3
      {"2.49", "0位", "2"},
      {"1÷3", "任意", "0.333333333333333"},    // 15 significant digits
      {"1/3", "7", "0.33333"},                 // 7 places are read as five
      {"2.7", "几位", "3"},                    // no leading digits: whole numbers
      {"1-1", "2位", "0"},
  };
  for (const Case& c : cases) {
    w.Combo1.SetText(c.decimals);
    TypeExpression(w, c.typed);
    EXPECT_EQ(w.Text2.Text(), c.shown) << c.typed << " " << c.decimals;
  }
  // The fold leaves ASCII in the box; a bar becomes a blank.
  TypeExpression(w, "（1＋2）×3");
  EXPECT_EQ(w.Text1.Text(), "(1+2)*3");
  // Pasted at once: typed key by key, the blank at the end would be trimmed off at each change.
  w.Text1.SetText("2|*3");
  EXPECT_EQ(w.Text1.Text(), "2 *3");
  EXPECT_EQ(w.Text2.Text(), "6");
  // Another decimals entry re-computes without touching the expression: 10/3 with 3 places, then 1.
  TypeExpression(w, "10/3");
  w.Combo1.SetText("3位");
  w.Combo1_Click();
  EXPECT_EQ(w.Text2.Text(), "3.333");
  w.Combo1.UserSelect(1);  // "1位"
  EXPECT_EQ(w.Text2.Text(), "3.3");
  EXPECT_EQ(w.Text1.Text(), "10/3");
}

TEST_F(Calculator, DivisionByZeroShowsNoOldValueAndWritesNothing) {
  hyd::frmjsq& w = Open(3);
  TypeExpression(w, "4*2");
  EXPECT_EQ(w.Text2.Text(), "8");
  TypeExpression(w, "4/0");
  EXPECT_EQ(w.Text2.Text(), "");
  w.Command1_Click();
  EXPECT_EQ(Cell(3, col::Quantity), "");
  EXPECT_EQ(Cell(3, col::QuantityFormula), "");
}

TEST_F(Calculator, ClickedCellsBuildTheFormulaAndOkWritesItsValue) {
  hyd::frmjsq& w = Open(3);
  w.Text1.SetText("");
  // Row 1 has RowId 11 and quantity 2, row 2 RowId 12 and 3.5: 2 + 3.5 = 5.5 with 2 places.
  ASSERT_TRUE(Sheet().UserClick(1, col::Quantity));
  EXPECT_EQ(w.Text1.Text(), "[11,6]");
  EXPECT_EQ(w.Text2.Text(), "2");
  w.Text1.UserType("+");
  ASSERT_TRUE(Sheet().UserClick(2, col::Quantity));
  EXPECT_EQ(w.Text1.Text(), "[11,6]+[12,6]");
  EXPECT_EQ(w.Text2.Text(), "5.5");
  // The named cells are tinted while the formula is edited.
  EXPECT_EQ(static_cast<int32_t>(Sheet().Cell(grid::CellBackColor, 2, col::Quantity)), hyd::kFormulaMarkColor);
  w.Combo1.SetText("3位");
  w.Command1_Click();
  EXPECT_EQ(Cell(3, col::Quantity), "5.5");
  EXPECT_EQ(Cell(3, col::QuantityFormula), "[11,6]+[12,6]: 3位");
  EXPECT_EQ(State().ProjectModified, 1);
  EXPECT_EQ(State().CalculatorPickMode, 0);
  EXPECT_NE(static_cast<int32_t>(Sheet().Cell(grid::CellBackColor, 2, col::Quantity)), hyd::kFormulaMarkColor);
  // Clicks after the window closed are no references any more.
  ASSERT_TRUE(Sheet().UserClick(1, col::Quantity));
  EXPECT_EQ(Cell(3, col::QuantityFormula), "[11,6]+[12,6]: 3位");
}

TEST_F(Calculator, WhatOkWritesForZeroEmptyAndHalf) {
  struct Case {
    const char* expression;
    const char* quantity;
    const char* formula;
  } cases[] = {
      {"1-1", "", "1-1: 2位"},   // a value of exactly 0 empties the quantity, keeps the formula
      {"", "7", ""},             // no expression: the formula goes, the quantity stays
      {"1/2", "0.5", "1/2: 2位"},
      {"1+", "7", "old: 2位"},   // an error word is never accepted
  };
  for (const Case& c : cases) {
    Fill(3, {{col::Quantity, "7"}, {col::QuantityFormula, "old: 2位"}});
    hyd::frmjsq& w = Open(3);
    TypeExpression(w, c.expression);
    w.Combo1.SetText("2位");
    w.Command1_Click();
    EXPECT_EQ(Cell(3, col::Quantity), c.quantity) << c.expression;
    EXPECT_EQ(Cell(3, col::QuantityFormula), c.formula) << c.expression;
  }
}

TEST_F(Calculator, EnterWritesEscWritesNothing) {
  hyd::frmjsq& w = Open(3);
  TypeExpression(w, "3*4");
  w.Text1.UserKey(ui::kKeyEscape);
  EXPECT_EQ(Cell(3, col::Quantity), "");
  EXPECT_EQ(State().CalculatorPickMode, 0);
  hyd::frmjsq& again = Open(3);
  TypeExpression(again, "3*4");
  again.Text1.UserKey(ui::kKeyReturn);
  EXPECT_EQ(Cell(3, col::Quantity), "12");
  EXPECT_EQ(Cell(3, col::QuantityFormula), "3*4: 3位");
}

TEST_F(Calculator, KeepsItsRowWhenARowIsInsertedAbove) {
  hyd::frmjsq& w = Open(3);
  TypeExpression(w, "5");
  // A row goes in above while the window is open: row 3 moves to 4.
  Sheet().AddItem("", 1);
  Fill(1, {{col::RowId, "20"}});
  w.Command1_Click();
  EXPECT_EQ(Cell(4, col::RowId), "13");
  EXPECT_EQ(Cell(4, col::Quantity), "5");
  EXPECT_EQ(Cell(3, col::Quantity), "3.5");
}

}  // namespace
}  // namespace test

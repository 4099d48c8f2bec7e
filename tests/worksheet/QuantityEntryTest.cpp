// Quantities typed as numbers or formulas, and the other entries of item rows: levels, bill
// codes, "=" amounts and the clean-up of every edited cell.
#include "WorksheetFixture.h"
#include "worksheet/QuantityFormula.h"

namespace test {
namespace {

class QuantityEntry : public WorksheetFixture {};

TEST_F(QuantityEntry, FormulasByUnitAndDecimals) {
  struct Case {
    const char* unit;
    const char* typed;
    const char* decimals;  // the edit's decimals before the entry ("" none yet)
    const char* quantity;
    const char* formula;
  } cases[] = {
      {"m3", "=2×（3＋4）", "", "14", "2*(3+4): 2位"},
      {"t", "=10/3", "", "3.333", "10/3: 3位"},
      {"m", "=10/3", "", "3.33", "10/3: 2位"},
      {"m", "=0.25*2", "", "0.5", "0.25*2: 2位"},
      {"m", "=1/3", "任意", "0.333333333333333", "1/3: 任意"},
      {"m", "=2/3", "0位", "1", "2/3: 0位"},
      {"m", "=1/3", "5位", "0.33333", "1/3: 5位"},
  };
  int row = 1;
  for (const Case& c : cases) {
    Fill(row, {{col::RowId, "100"}, {col::Unit, c.unit}});
    if (*c.decimals) {
      // A formula reopened for editing keeps its decimals: Space on the quantity cell opens it in
      // the formula box, whose Enter writes it back.
      Fill(row, {{col::QuantityFormula, (std::string("1: ") + c.decimals).c_str()}});
      Sheet().Select(row, col::Quantity);
      int space = ui::kKeySpace;
      Main().VSFlexGrid1_KeyPress(space);
      Main().Text5.SetText(std::string(c.typed).substr(1));
      int enter = ui::kKeyReturn;
      Main().Text5_KeyDown(enter, 0);
    } else {
      Type(row, col::Quantity, c.typed);
    }
    EXPECT_EQ(Cell(row, col::Quantity), c.quantity) << c.typed << " " << c.unit;
    EXPECT_EQ(Cell(row, col::QuantityFormula), c.formula) << c.typed << " " << c.unit;
    ++row;
  }
  EXPECT_EQ(State().ProjectModified, 1);
}

// A long project's RowIds pass 16 bits; a reference names any of them.
TEST_F(QuantityEntry, FormulaWithACellReference) {
  for (const char* id : {"105", "40105", "2147483647"}) {
    Fill(1, {{col::RowId, id}, {col::Quantity, "7"}});
    Fill(2, {{col::RowId, "106"}, {col::Unit, "m3"}});
    const std::string formula = std::string("[") + id + ",6]*2";
    Type(2, col::Quantity, "=" + formula);
    EXPECT_EQ(Cell(2, col::Quantity), "14") << id;
    EXPECT_EQ(Cell(2, col::QuantityFormula), formula + ": 2位");
  }
  // Beyond 32 bits no row can have the number: the formula is refused.
  host.AnswerMsgBox([](const ScriptedHost::Prompt& p) {
    EXPECT_EQ(p.text.rfind("错误的", 0), 0u) << p.text;
    return ui::kAnswerOk;
  });
  Type(2, col::Quantity, "=[2147483648,6]*2");
  EXPECT_EQ(Cell(2, col::Quantity), "14");
}

// A formula that names its own quantity, itself or through other rows' formulas, has no value:
// it is refused with a word and the row keeps what it had.
TEST_F(QuantityEntry, AFormulaNamingItsOwnQuantityIsRefused) {
  Fill(1, {{col::RowId, "201"}, {col::Quantity, "4"}, {col::QuantityFormula, "[202,6]+1: 2位"}});
  Fill(2, {{col::RowId, "202"}, {col::Quantity, "3"}, {col::QuantityFormula, "1+2: 2位"}});
  Fill(3, {{col::RowId, "203"}, {col::Quantity, "5"}});
  Fill(4, {{col::RowId, "204"}, {col::Quantity, "1"}});
  Fill(5, {{col::RowId, "205"}, {col::Quantity, "2"}, {col::QuantityFormula, "[40000,6]: 2位"}});
  Fill(6, {{col::RowId, "40000"}, {col::Quantity, "3"}, {col::QuantityFormula, "[204,6]: 2位"}});
  const char* refused[][2] = {
      {"2", "=[202,6]*2+1"},       // itself
      {"2", "=[201,6]*2"},         // 202 → 201 → 202
      {"3", "=[201,6]+[203,6]"},   // itself, beside another
      {"4", "=[205,6]"},           // 204 → 205 → 40000 → 204, past 16 bits
  };
  for (const auto& [row, typed] : refused) {
    const int r = std::stoi(row);
    const std::string quantity = Cell(r, col::Quantity), formula = Cell(r, col::QuantityFormula);
    host.AnswerMsgBox("计算式引用了本行的工程量（直接或经其他行的计算式），不能计算。", ui::kAnswerOk);
    Type(r, col::Quantity, typed);
    EXPECT_EQ(Cell(r, col::Quantity), quantity) << typed;
    EXPECT_EQ(Cell(r, col::QuantityFormula), formula) << typed;
  }
  // Other rows' quantities, and the row's own other cells, may be named.
  Type(3, col::Quantity, "=[201,6]+[202,6]");
  EXPECT_EQ(Cell(3, col::Quantity), "7");  // 4 + 3
  EXPECT_EQ(host.Prompts().size(), 4u);
}

TEST_F(QuantityEntry, ZeroResultStoresNoFormulaAndPlainNumberDropsOne) {
  Fill(1, {{col::RowId, "100"}, {col::QuantityFormula, "2*3: 2位"}});
  Type(1, col::Quantity, "=1-1");
  EXPECT_EQ(Cell(1, col::Quantity), "");
  EXPECT_EQ(Cell(1, col::QuantityFormula), "2*3: 2位");
  Type(1, col::Quantity, "12");
  EXPECT_EQ(Cell(1, col::Quantity), "12");
  EXPECT_EQ(Cell(1, col::QuantityFormula), "");
}

TEST_F(QuantityEntry, MalformedFormulaKeepsTheFormerQuantityAndSaysWhy) {
  Fill(1, {{col::RowId, "100"}, {col::Quantity, "5"}, {col::QuantityFormula, "2+3: 2位"}});
  host.AnswerMsgBox([](const ScriptedHost::Prompt& p) {
    EXPECT_EQ(p.text.rfind("错误的", 0), 0u) << p.text;
    return ui::kAnswerOk;
  });
  Type(1, col::Quantity, "=2+*(");
  EXPECT_EQ(Cell(1, col::Quantity), "5");
  EXPECT_EQ(Cell(1, col::QuantityFormula), "2+3: 2位");
  Type(1, col::Quantity, "=1/0");
  EXPECT_EQ(Cell(1, col::Quantity), "5");
  EXPECT_EQ(Cell(1, col::QuantityFormula), "2+3: 2位");
}

// A text that is no number is never turned into one, nor emptied, without a word: a quota row
// refuses it and keeps its quantity; an item row keeps a text that reads as a number as typed.
TEST_F(QuantityEntry, QuotaRowQuantityIsANumberItemRowKeepsItsText) {
  const std::string refused = "数量应为数字，或以“=”开始的计算式，已恢复原来的数量。\r\n\r\n输入的内容：";
  Fill(1, {{col::RowId, "100"}, {col::QuotaNumber, "10001"}, {col::LibraryTag, "预算"}, {col::Quantity, "1250"}});
  Fill(2, {{col::RowId, "101"}});
  host.AnswerMsgBox(refused + "12abc", ui::kAnswerOk);
  Type(1, col::Quantity, "12abc");
  EXPECT_EQ(Cell(1, col::Quantity), "1250");
  // Space keeps the old text selected, so a formula typed after it replaces the number.
  ASSERT_TRUE(Sheet().UserClick(1, col::Quantity));
  ASSERT_TRUE(Sheet().UserKeyDown(ui::kKeySpace));
  ASSERT_TRUE(Sheet().IsEditing());
  EXPECT_TRUE(Sheet().EditTextSelected());
  // 1000+250+100 = 1350, a quota row in no unit: 2位.
  ASSERT_TRUE(Sheet().UserTypeText("=1000+250+100"));
  EXPECT_TRUE(Main().Text5.Visible());
  ASSERT_TRUE(Sheet().UserCommit());
  EXPECT_EQ(Cell(1, col::Quantity), "1350");
  EXPECT_EQ(Cell(1, col::QuantityFormula), "1000+250+100: 2位");
  // The same formula typed after the number (F2 keeps the caret at its end) is refused aloud.
  ASSERT_TRUE(Sheet().UserClick(1, col::Quantity));
  ASSERT_TRUE(Sheet().UserKeyDown(ui::kKeyF2));
  host.AnswerMsgBox(refused + "1350=1", ui::kAnswerOk);
  ASSERT_TRUE(Sheet().UserTypeText("=1"));
  ASSERT_TRUE(Sheet().UserCommit());
  EXPECT_EQ(Cell(1, col::Quantity), "1350");
  Type(2, col::Quantity, "12abc");
  EXPECT_EQ(Cell(2, col::Quantity), "12abc");
  host.AnswerMsgBox(refused + "abc", ui::kAnswerOk);
  Type(2, col::Quantity, "abc");
  EXPECT_EQ(Cell(2, col::Quantity), "12abc");
}

// A quantity or an "=" amount that is no number, or one the calculation cannot carry, is refused
// with a word and the cell keeps what it held (a text that begins with no number would be emptied).
TEST_F(QuantityEntry, NumbersTheCalculationCannotCarryAreRefused) {
  Fill(1, {{col::RowId, "100"}, {col::QuotaNumber, "10001"}, {col::LibraryTag, "预算"}, {col::Quantity, "7"}});
  Fill(2, {{col::RowId, "101"}, {col::Quantity, "3"}});
  const std::string nines(300, '9');
  const std::string tooLarge = "的数值太大（绝对值不能超过1000000000000），请重新输入。";
  struct Case {
    int row, col;
    std::string typed, refusal;  // "" when taken
  };
  const Case cases[] = {
      {1, col::Quantity, nines, "工程量" + tooLarge},
      {1, col::Quantity, "1e400", "工程量" + tooLarge},
      {1, col::Quantity, "NaN", "数量应为数字，或以“=”开始的计算式，已恢复原来的数量。\r\n\r\n输入的内容：NaN"},
      {2, col::Quantity, nines, "工程量" + tooLarge},
      {2, col::Quantity, "约3", "数量应为数字，或以“=”开始的计算式，已恢复原来的数量。\r\n\r\n输入的内容：约3"},
      {2, col::Quantity, "3m3", ""},  // an item row keeps its text
      {2, col::UnitPrice, "=" + nines, "单价" + tooLarge},
      {2, col::BuildInstallCost, "=1e400", "合价" + tooLarge},
  };
  for (const Case& c : cases) {
    const std::string before = Cell(c.row, c.col);
    if (!c.refusal.empty()) host.AnswerMsgBox(c.refusal, ui::kAnswerOk);
    Type(c.row, c.col, c.typed);
    if (!c.refusal.empty()) EXPECT_EQ(Cell(c.row, c.col), before) << c.typed;
  }
  EXPECT_EQ(Cell(1, col::Quantity), "7");
  EXPECT_EQ(Cell(2, col::Quantity), "3m3");
}

TEST_F(QuantityEntry, BarsAndBlanksGoFromEveryEditedCell) {
  Fill(1, {{col::RowId, "100"}});
  Type(1, col::Name, "  a|b  ");
  EXPECT_EQ(Cell(1, col::Name), "ab");
}

TEST_F(QuantityEntry, EditedRowsTakeTheirLevelsStyleAndStandardRowsBecomeNodes) {
  auto& display = Main().Pub().DisplaySettings;
  display.LevelNameAlignment[2] = 4;
  Fill(1, {{col::RowId, "120"}, {col::Level, "2"}, {col::ItemNumber, "1"}});
  Type(1, col::Name, "土方");
  EXPECT_EQ(Sheet().Cell(grid::CellAlignment, 1, col::Name), 4);
  EXPECT_EQ(Sheet().Cell(grid::CellForeColor, 1, col::Unit), display.LevelTextColor[2]);
  EXPECT_FALSE(Sheet().IsSubtotal(1));
  Fill(2, {{col::RowId, "30"}, {col::Level, "1"}});
  Type(2, col::Quantity, "5");
  EXPECT_TRUE(Sheet().IsSubtotal(2));
  EXPECT_EQ(Sheet().RowOutlineLevel(2), 1);
}

TEST_F(QuantityEntry, LevelIsCappedAtFifty) {
  Fill(1, {{col::RowId, "100"}, {col::ItemNumber, "1"}});
  Type(1, col::Level, "60");
  EXPECT_EQ(Cell(1, col::Level), "50");
}

TEST_F(QuantityEntry, AmountOrUnitPriceMakesAUnitPriceItem) {
  Fill(1, {{col::RowId, "120"}, {col::Level, "2"}, {col::ItemNumber, "1"}, {col::Quantity, "10"}});
  Type(1, col::BuildInstallCost, "=1200");
  EXPECT_EQ(Cell(1, col::UnitPrice), "120");
  EXPECT_EQ(Cell(1, col::RowKind), "DJ");
  EXPECT_EQ(Cell(1, col::AdjustmentNote), "数×单");
  EXPECT_EQ(Cell(1, col::LibraryTag), "120");
  Fill(2, {{col::RowId, "121"}, {col::Level, "2"}, {col::ItemNumber, "2"}, {col::Quantity, "4"},
           {col::QuotaSubstitution, "1,1,0,1,9"}});
  Type(2, col::UnitPrice, "=35");
  EXPECT_EQ(Cell(2, col::BuildInstallCost), "140");
  EXPECT_EQ(Cell(2, col::QuotaSubstitution), "1,1,0,1,35");
  Fill(3, {{col::RowId, "122"}, {col::Level, "2"}, {col::ItemNumber, "3"}});
  Type(3, col::BuildInstallCost, "=1200");
  EXPECT_EQ(Cell(3, col::Quantity), "1");
  EXPECT_EQ(Cell(3, col::UnitPrice), "1200");
}

TEST_F(QuantityEntry, BillCodesGetTheirSerials) {
  UseKind(3);
  for (int row = 1; row <= 3; ++row) {
    Fill(row, {{col::RowId, row == 1 ? "81" : row == 2 ? "82" : "83"}});
    Type(row, col::ItemNumber, "1-1-1");
  }
  const std::string prefix = Main().Pub().DisplaySettings.LevelNamePrefix[2];
  EXPECT_EQ(Cell(1, col::Level), "2");
  EXPECT_EQ(Cell(1, col::ItemNumber), prefix + "500101001001");
  EXPECT_EQ(Cell(2, col::ItemNumber), prefix + "500101001002");
  EXPECT_EQ(Cell(3, col::ItemNumber), prefix + "500101001003");
  // The shipped 2007 template names the code: 500101001 场地平整 m2.
  EXPECT_EQ(Cell(1, col::Name), "场地平整");
  EXPECT_EQ(Cell(1, col::Unit), "m2");
  // Typing its own code again keeps a row's serial (on a row without a name, which is looked up
  // again; a named row keeps its number as typed).
  Fill(3, {{col::Name, ""}});
  Type(3, col::ItemNumber, "500101001");
  EXPECT_EQ(Cell(3, col::ItemNumber), prefix + "500101001003");
}

TEST(QuantityFormulaText, SplitAndRound) {
  using namespace hyd::worksheet;
  const QuantityFormulaParts parts = SplitQuantityFormula("10/3: 3位");
  EXPECT_EQ(parts.expression, "10/3");
  EXPECT_EQ(parts.decimals, "3位");
  EXPECT_EQ(SplitQuantityFormula("1+2").decimals, "");
  EXPECT_DOUBLE_EQ(RoundQuantity(2.345, "2位"), 2.35);
  EXPECT_DOUBLE_EQ(RoundQuantity(2.3456789, "9位"), 2.34568);
  EXPECT_DOUBLE_EQ(RoundQuantity(1.0 / 3, "任意"), 1.0 / 3);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

class FeeClassEntry : public WorksheetFixture {
 protected:
  void SetUp() override {
    WorksheetFixture::SetUp();
    hyd::FeeRateSet& fees = Main().Pub().ProjectRecords.FeeRateSet;
    fees.FeeClassNames[0] = "0  不取费";
    fees.FeeClassNames[3] = "3  砼工程";
    fees.FeeClassNames[7] = "";
    fees.FeeRateTable[36 + 3] = 2.5;
    fees.FeeRateTable[72 + 3] = 0;
    fees.FeeRateTable[108 + 3] = 6;
    Fill(1, {{col::RowId, "100"}, {col::QuotaNumber, "10001"}, {col::LibraryTag, "预算"}});
  }
};

TEST_F(FeeClassEntry, ClassNumberBringsNameAndRates) {
  host.ChoosePopupItem("");  // the left click opens the fee-class menu
  Type(1, col::FeeClass, "3");
  EXPECT_EQ(Cell(1, col::FeeClass), "3  砼工程");
  EXPECT_EQ(Cell(1, col::MeasuresRate), "2.5");
  EXPECT_EQ(Cell(1, col::SiteFundsRate), "");
  EXPECT_EQ(Cell(1, col::IndirectRate), "6");
  EXPECT_EQ(Sheet().ColWidth(col::MeasuresRate), 800);
  EXPECT_EQ(Sheet().ColWidth(col::UnitPrice), 0);
  EXPECT_EQ(State().ProjectModified, 1);
}

// Class 0 clears the rates and is kept by its name, so that F5 takes the row as chosen to charge
// no fees rather than as one without a class; a class out of range clears all.
TEST_F(FeeClassEntry, ClassZeroAndOutOfRangeClassesClearTheRates) {
  const char* typed[] = {"0", "31", "-2", "7"};  // 7 has no name
  for (const char* text : typed) {
    host.ChoosePopupItem("");  // the left click opens the fee-class menu
    Type(1, col::FeeClass, "3");
    host.ChoosePopupItem("");  // the left click opens the fee-class menu
    Type(1, col::FeeClass, text);
    EXPECT_EQ(Cell(1, col::FeeClass), std::string(text) == "0" ? Main().Pub().ProjectRecords.FeeRateSet.FeeClassNames[0] : "")
        << text;
    EXPECT_EQ(Cell(1, col::MeasuresRate), "") << text;
    EXPECT_EQ(Cell(1, col::IndirectRate), "") << text;
  }
}

}  // namespace
}  // namespace test

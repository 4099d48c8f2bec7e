// The unit price × quantity window on an item of an estimate, opened by 乘单价 as a user would:
// a typed price with project fees, a price from the detail list, a formula over a picked cell,
// clearing; then F5 pricing the item as set, worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "otherfees/OtherFeeFixture.h"
#include "otherfees/frmdjcsl.h"

namespace {

namespace col = hyd::worksheet_columns;

// Item 100 of part one, without anything beneath it; item 103 of part two, already 2 × 500.
class UnitPriceTest : public test::OtherFeeFixture {
 protected:
  void SetUp() override {
    NewProject(1);
    Insert(82, 100, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "土方工程"}, {col::Unit, "m3"}});
    Insert(83, 103, {{col::Level, "1"}, {col::ItemNumber, "二"}, {col::Name, "设备"}, {col::RowKind, "DJ"},
                     {col::Quantity, "2"}, {col::LibraryTag, "500"}});
  }
  hyd::frmdjcsl* Window() {
    for (ui::Form* form : Program().App.Forms())
      if (auto* w = dynamic_cast<hyd::frmdjcsl*>(form); w && w->IsLoaded()) return w;
    return nullptr;
  }
  hyd::frmdjcsl& Open(int id) {
    Sheet().Select(RowOf(id), col::Name);
    EXPECT_TRUE(Program().Commands.Run("gljslcdj"));
    hyd::frmdjcsl* w = Window();
    if (!w) throw std::runtime_error("the unit price window did not open");
    return *w;
  }
};

TEST_F(UnitPriceTest, TypedPriceWithAllThreeFees) {
  hyd::frmdjcsl& w = Open(100);
  EXPECT_EQ(Pub().ProjectState.UnitPriceRowPickMode, 8);
  EXPECT_EQ(w.Text4.Text(), "土方工程");
  EXPECT_EQ(w.Combo1.Text(), "m3");
  w.Text2.SetText("1");
  w.Text1.SetText("100");
  EXPECT_EQ(w.Text3.Text(), "100");
  // New fee 0 %, profit 7 % of 100 = 7, tax 3.41 % of 107 = 3.6487 → 3.649.
  for (ui::CheckBox* box : {&w.Check1, &w.Check2, &w.Check3}) box->UserClick();
  EXPECT_EQ(w.Text5.Text(), "0");
  EXPECT_EQ(w.Text6.Text(), "7");
  EXPECT_EQ(w.Text7.Text(), "3.649");
  w.Command1.UserClick();
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(Pub().ProjectState.UnitPriceRowPickMode, 0);
  // 100 × (1 + 0 + .07 + .0341 + .07 × .0341) = 110.6487 → 110.65.
  EXPECT_EQ(Cell(100, col::QuotaSubstitution), "1,1,1,1,100");
  EXPECT_EQ(Cell(100, col::RowKind), "DJ");
  EXPECT_EQ(Cell(100, col::LibraryTag), "110.65");
  EXPECT_EQ(Cell(100, col::BuildInstallCost), "110.65");
  EXPECT_EQ(Cell(100, col::UnitPrice), "110.65");
  EXPECT_EQ(Cell(100, col::AdjustmentNote), "数×单");
  // Nine empty detail rows: 45 empty fields.
  EXPECT_EQ(Cell(100, col::QuotaComposition), std::string(44, ','));
  // F5 prices the fees again at the rates in force, unrounded: 1 × 110.6487.
  RunF5();
  EXPECT_EQ(Cell(100, col::BuildInstallCost), "110.65");

  // Reopened, the price and its flags come back.
  hyd::frmdjcsl& again = Open(100);
  EXPECT_EQ(again.Text1.Text(), "100");
  EXPECT_EQ(again.Check2.Value(), ui::kChecked);
  again.UserKey(ui::kKeyEscape);
}

TEST_F(UnitPriceTest, PriceFromTheDetailList) {
  hyd::frmdjcsl& w = Open(100);
  w.Text2.SetText("2");
  w.SSTab1.UserSelectTab(1);
  EXPECT_TRUE(w.Command3.Visible());
  grid::Grid& g = w.VSFlexGrid1;
  // 12.34 × 3 = 37.02; 2.50 × 100 = 250; total 287.02. A typed comma leaves the cell.
  TypeCell(g, 1, 1, "混凝土,C20");
  TypeCell(g, 1, 2, "m3");
  TypeCell(g, 1, 3, "12.34");
  TypeCell(g, 1, 4, "3");
  TypeCell(g, 2, 1, "钢筋");
  TypeCell(g, 2, 3, "2.50");
  TypeCell(g, 2, 4, "100");
  EXPECT_EQ(g.TextMatrix(1, 1), "混凝土C20");
  EXPECT_EQ(g.TextMatrix(1, 5), "37.02");
  EXPECT_EQ(g.TextMatrix(2, 5), "250");
  EXPECT_EQ(w.Caption(), "单价乘数量   [合计＝287.02(元)]");
  // 采用本数据: 287.02 / 2 = 143.51.
  w.Command3.UserClick();
  EXPECT_EQ(w.Text1.Text(), "143.51");
  EXPECT_EQ(w.Caption(), "单价乘数量   [已引用]");
  w.Command1.UserClick();
  EXPECT_EQ(Cell(100, col::LibraryTag), "143.51");
  EXPECT_EQ(Cell(100, col::BuildInstallCost), "287.02");
  EXPECT_EQ(Cell(100, col::QuotaSubstitution), "");  // no fee added
  EXPECT_EQ(Cell(100, col::QuotaComposition), "混凝土C20,m3,12.34,3,37.02,钢筋,,2.50,100,250" + std::string(35, ','));
  RunF5();
  EXPECT_EQ(Cell(100, col::BuildInstallCost), "287.02");

  // Reopened, the details come back as numbers.
  hyd::frmdjcsl& again = Open(100);
  EXPECT_EQ(again.VSFlexGrid1.TextMatrix(2, 3), "2.5");
  EXPECT_EQ(again.VSFlexGrid1.TextMatrix(3, 3), "");
  again.UserKey(ui::kKeyEscape);
}

// The details are read as plain numbers: a text that is none ("120*3.5" would be priced as 120, a
// formula as 0) is refused with a word and the cell keeps what it held. 4 × 12.5 = 50.
TEST_F(UnitPriceTest, DetailQuantityAndPriceAreNumbers) {
  hyd::frmdjcsl& w = Open(100);
  w.SSTab1.UserSelectTab(1);
  grid::Grid& g = w.VSFlexGrid1;
  TypeCell(g, 1, 3, "4");
  TypeCell(g, 1, 4, "12.5");
  const struct {
    int col;
    const char* typed;
    const char* field;
    const char* kept;
  } refused[] = {{3, "120*3.5", "第1行的数量", "4"}, {4, "=18.5", "第1行的单价", "12.5"}, {3, "4m3", "第1行的数量", "4"}};
  for (const auto& r : refused) {
    host.AnswerMsgBox(std::string(r.field) + "必须是数字，请重新输入。", ui::kAnswerOk);
    TypeCell(g, 1, r.col, r.typed);
    EXPECT_EQ(g.TextMatrix(1, r.col), r.kept) << r.typed;
  }
  EXPECT_EQ(g.TextMatrix(1, 5), "50");
  EXPECT_EQ(w.Caption(), "单价乘数量   [合计＝50(元)]");
  w.UserKey(ui::kKeyEscape);
}

TEST_F(UnitPriceTest, ReferencePriceAndProfitOnly) {
  hyd::frmdjcsl& w = Open(100);
  w.Text2.SetText("10");
  w.SSTab1.UserSelectTab(2);
  w.List1.UserClickItem(2);
  w.List1.UserDblClick();
  EXPECT_EQ(w.Text1.Text(), "0.8");
  w.Check2.UserClick();
  w.Command1.UserClick();
  // .8 × 1.07 = .856 → .86; × 10 = 8.6.
  EXPECT_EQ(Cell(100, col::QuotaSubstitution), "1,0,1,0,.8");
  EXPECT_EQ(Cell(100, col::LibraryTag), "0.86");
  EXPECT_EQ(Cell(100, col::BuildInstallCost), "8.6");
}

TEST_F(UnitPriceTest, FormulaOverAPickedCell) {
  hyd::frmdjcsl& w = Open(100);
  w.Text2.SetText("3");
  // Off the formula tab a click on the worksheet only moves the current row.
  ASSERT_TRUE(Sheet().UserClick(RowOf(103), col::BuildInstallCost));
  EXPECT_EQ(w.Text8.Text(), "");
  w.SSTab1.UserSelectTab(3);
  ASSERT_TRUE(Sheet().UserClick(RowOf(103), col::BuildInstallCost));
  EXPECT_EQ(w.Text8.Text(), "[103,15]");
  w.Text8.SetText(w.Text8.Text() + "/（4）");
  w.UserKey(ui::kKeyReturn);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(Cell(100, col::QuotaCombination), "[103,15]/(4)");
  EXPECT_EQ(Cell(100, col::RowKind), "DJ");
  EXPECT_EQ(Cell(100, col::Quantity), "3");
  // The referenced item by its level and number.
  EXPECT_EQ(Cell(100, col::AdjustmentNote), "引:[1二]/（4）");
  EXPECT_EQ(Cell(103, col::QuotaCombination), "");
  // F5: item 103 is 2 × 500 = 1000; the formula gives 1000 / 4 = 250 as the unit price.
  RunF5();
  EXPECT_EQ(Cell(100, col::UnitPrice), "250.00");
}

TEST_F(UnitPriceTest, ClearAndEscape) {
  hyd::frmdjcsl& w = Open(103);
  EXPECT_EQ(w.Text1.Text(), "500");
  EXPECT_EQ(w.Text3.Text(), "1000");
  w.Text1.SetText("999");
  w.UserKey(ui::kKeyEscape);
  EXPECT_EQ(Cell(103, col::LibraryTag), "500");
  Open(103).Command2.UserClick();
  EXPECT_EQ(Cell(103, col::Quantity), "2");
  for (int c : {col::RowKind, col::LibraryTag, col::BuildInstallCost, col::UnitPrice, col::AdjustmentNote})
    EXPECT_EQ(Cell(103, c), "") << c;
}

}  // namespace

// Every numeric box of the other-fee windows under the one rule: each entry of the table is
// refused with its own reason and the field's name, and nothing of the window's is written.
#include <gtest/gtest.h>

#include <string>

#include "otherfees/OtherFeeFixture.h"
#include "otherfees/frmdjcsl.h"
#include "otherfees/frmzdyjss.h"
#include "support/NumberEntryCases.h"

namespace {

namespace col = hyd::worksheet_columns;
using test::NumberEntryCases;
using test::Reason;
using test::Refusal;

// An estimate with user row 104 under part five (the other-fee window's) and item 100 of part one
// (the unit price × quantity window's).
class OtherFeeEntryTest : public test::OtherFeeFixture {
 protected:
  void SetUp() override {
    NewProject(1);
    Insert(82, 100, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "土方工程"}, {col::Unit, "m3"}});
    Insert(86, 104, {{col::Name, "建设管理费"}});
  }
  // Confirms the other-fee window with the box filled; the refusal, if any, is expected first.
  void ConfirmOtherFee(bool amount, const std::string& typed, const std::string& refusal) {
    hyd::frmqtfy& w = OpenOtherFees(104);
    w.SSTab1.UserSelectTab(0);
    (amount ? w.Option2 : w.Option1).UserClick();
    (amount ? w.Text2 : w.Text1).SetText(typed);
    if (!refusal.empty()) host.AnswerMsgBox(refusal, ui::kAnswerOk);
    w.Command1.UserClick();
    if (!refusal.empty()) {
      EXPECT_EQ(OtherFees(), &w) << typed;  // stays open for the entry to be mended
      EXPECT_EQ(Cell(104, col::QuotaComposition), "") << typed;
      EXPECT_EQ(Cell(104, col::RowKind), "") << typed;
      w.Command2.UserClick();
    }
  }
};

TEST_F(OtherFeeEntryTest, RateAndAmount) {
  for (const auto& c : NumberEntryCases()) {
    ConfirmOtherFee(false, c.typed, Refusal(c.notNegative, "费率"));
    // An amount may deduct, as the worksheet's amounts may: "-5" is taken as typed.
    ConfirmOtherFee(true, c.typed, Refusal(c.any, "工程费用金额"));
    if (c.any == Reason::kTaken) {
      EXPECT_EQ(Cell(104, col::QuotaComposition), "2," + c.typed);
      OpenOtherFees(104).Command2.UserClick();
    }
  }
}

// The list cells keep what they held; a grouping comma is taken ("1,000" is a thousand).
TEST_F(OtherFeeEntryTest, ListCells) {
  hyd::frmqtfy& w = OpenOtherFees(104);
  grid::Grid& g = w.VSFlexGrid1;
  TypeCell(g, 1, 1, "临时道路");
  TypeCell(g, 1, 3, "1,000");
  TypeCell(g, 1, 4, "18.5");
  for (const auto& c : NumberEntryCases()) {
    for (int column : {3, 4}) {
      const std::string field = column == 3 ? "第1行的数量" : "第1行的单价";
      host.AnswerMsgBox(Refusal(c.notNegative, field), ui::kAnswerOk);
      TypeCell(g, 1, column, c.typed);
    }
  }
  EXPECT_EQ(g.TextMatrix(1, 3), "1000");
  EXPECT_EQ(g.TextMatrix(1, 4), "18.5");
  EXPECT_EQ(g.TextMatrix(1, 5), "18500");
}

// The unit price × quantity window: price and quantity take a sign, as the worksheet's do.
TEST_F(OtherFeeEntryTest, UnitPriceAndQuantity) {
  Sheet().Select(RowOf(100), col::Name);
  ASSERT_TRUE(Program().Commands.Run("gljslcdj"));
  hyd::frmdjcsl* w = nullptr;
  for (ui::Form* form : Program().App.Forms())
    if (auto* f = dynamic_cast<hyd::frmdjcsl*>(form); f && f->IsLoaded()) w = f;
  ASSERT_NE(w, nullptr);
  for (const auto& c : NumberEntryCases()) {
    if (c.any == Reason::kTaken) continue;
    for (bool price : {true, false}) {
      w->Text1.SetText(price ? c.typed : "100");
      w->Text2.SetText(price ? "1" : c.typed);
      host.AnswerMsgBox(Refusal(c.any, price ? "单价" : "数量"), ui::kAnswerOk);
      w->Command1.UserClick();
      EXPECT_EQ(Cell(100, col::RowKind), "") << c.typed;
    }
  }
  w->UserKey(ui::kKeyEscape);
}

// The custom formulas' constants: a formula that holds one no amount holds stores nothing.
TEST_F(OtherFeeEntryTest, CustomFormulaConstants) {
  for (const char* constant : {"1e300", "1e400"}) {
    host.OnModal<hyd::frmzdyjss>("frmzdyjss", [&](hyd::frmzdyjss& w) {
      w.Option2.UserClick();
      w.VSFlexGrid1.SetTextMatrix(16, 2, std::string("[Gxfy6]*") + constant);
      host.AnswerMsgBox(std::string("间接费的计算式中的常数") + constant +
                            "的数值太大（绝对值不能超过1000000000000），请重新输入。",
                        ui::kAnswerOk);
      w.Command1.UserClick();
      EXPECT_TRUE(w.IsLoaded());
      w.Command2.UserClick();
    });
    ASSERT_TRUE(Program().Commands.Run("menuzdyjss"));
    EXPECT_EQ(Pub().ProjectRecords.FeeRateSet.CustomFormulaMode, 0);
  }
}

}  // namespace

namespace {

// The bill's insurance window: each of its five figures, none negative; nothing written on refusal.
class InsuranceEntryTest : public test::OtherFeeFixture {
 protected:
  void SetUp() override {
    NewProject(3);
    Insert(24, 201, {{col::Name, "按合同条款规定提供建筑工程一切险"}, {col::RowKind, "8001"}});
  }
};

TEST_F(InsuranceEntryTest, EveryFigure) {
  for (const auto& c : NumberEntryCases()) {
    const std::pair<int, const char*> boxes[] = {{1, "工程一切险的保险费率"}, {2, "第三者责任险的投保金额"},
                                                 {3, "第三者责任险的保险费率"}, {4, "不可预见费总额"}};
    for (const auto& [box, field] : boxes) {
      Sheet().Select(RowOf(201), col::Name);
      host.OnModal<hyd::frmbxf>("frmbxf", [&, box = box, field = field](hyd::frmbxf& w) {
        ui::TextBox* texts[] = {nullptr, &w.Text1, &w.Text2, &w.Text3, &w.Text4};
        texts[box]->SetText(c.typed);
        host.AnswerMsgBox(Refusal(c.notNegative, field), ui::kAnswerOk);
        w.Command1.UserClick();
        EXPECT_TRUE(w.IsLoaded());
        w.UserKey(ui::kKeyEscape);
      });
      ASSERT_TRUE(Program().Commands.Run("cdqtfysz"));
      EXPECT_EQ(Cell(201, col::Quantity), "") << c.typed;
      EXPECT_EQ(Pub().ProjectRecords.ProjectProperties.InsuranceSettingsSet, 0);
    }
  }
}

}  // namespace

// The sheet's numeric cells under the one rule: each entry of the table is refused with its own
// reason and the cell's name, the cell keeps what it held and the ladder is not worked out again.
#include "CalcFixture.h"
#include "support/NumberEntryCases.h"

namespace hydcalc {
namespace {

using test::NumberEntryCases;
using test::Reason;
using test::Refusal;

class SheetEntryTest : public CalcFixture {};

TEST_F(SheetEntryTest, PricesConsumptionsAndRates) {
  StartWindow();
  Type(5, 0, "20");
  Type(5, 3, "2");
  Type(5, 4, "3");
  ASSERT_EQ(Cell(36, 5), "6");  // 2 × 3
  const struct {
    int row, col;
    const char* field;
    bool signed_;  // the material difference may be negative; a stage factor of 0 or below prices with 1
    const char* held;
  } cells[] = {
      {5, 3, "第1项工料机的单价", false, "2"},  {5, 4, "第1项工料机的工料定额", false, "3"},
      {37, 3, "措施费的费率", false, "5"},      {42, 3, "税金的费率", false, "3.41"},
      {43, 3, "定额阶段系数", true, "1.00"},   {41, 4, "材料补差的工料定额", true, ""},
  };
  for (const auto& cell : cells) {
    for (const auto& c : NumberEntryCases()) {
      const Reason reason = cell.signed_ ? c.any : c.notNegative;
      if (reason == Reason::kTaken) continue;
      host.AnswerMsgBox(Refusal(reason, cell.field), ui::kAnswerOk);
      Type(cell.row, cell.col, c.typed);
      EXPECT_EQ(Cell(cell.row, cell.col), cell.held) << cell.field << " " << c.typed;
    }
  }
  EXPECT_EQ(Cell(36, 5), "6");
  // A negative material difference is taken: 1 × -5 lowers the price.
  Type(41, 4, "-5");
  EXPECT_EQ(Cell(41, 5), "-5");
  // The quota unit is read by the number it begins with, "100m3" as 100; only its size is looked at.
  host.AnswerMsgBox(Refusal(Reason::kTooLarge, "定额单位"), ui::kAnswerOk);
  Type(3, 3, "1e300m3");
}

}  // namespace
}  // namespace hydcalc

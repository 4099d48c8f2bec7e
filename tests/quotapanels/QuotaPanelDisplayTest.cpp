// Showing a quota row in the lower panes and storing the panes back into the row.
#include "QuotaPanelFixture.h"
#include "quota/StoredAdjustment.h"

namespace test {
namespace {

class QuotaPanelDisplay : public QuotaPanelFixture {};

TEST_F(QuotaPanelDisplay, PlainBudgetQuotaShowsItsLibraryComposition) {
  TypeQuota(3, "10001");
  ASSERT_EQ(Composition().Rows(), 3);
  EXPECT_EQ(At(1, qp::kQuotaConsumption), "18.6");
  EXPECT_EQ(At(1, qp::kResourceName), "人工");
  EXPECT_EQ(At(999, qp::kQuotaConsumption), "8");
  EXPECT_EQ(At(1, qp::kQuantityAdjustment), "");
  EXPECT_EQ(At(1, qp::kAdjustedResult), "");
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Main().List6.Selected(i)) << i;
  EXPECT_EQ(Properties().TextMatrix(qp::kLabourRow, 1), "1.00");
  EXPECT_EQ(Cell(3, col::QuotaComposition), "10001,1,18.6,999,8");
  EXPECT_EQ(Panel().PanelRow, 3);
  // Budget quotas outside 20000..29999 hide the tunnel rows; without concrete the stone row.
  EXPECT_EQ(Properties().RowHeight(qp::kTunnelRow), 0);
  EXPECT_EQ(Properties().RowHeight(qp::kStoneRow), 0);
}

TEST_F(QuotaPanelDisplay, AdjustedRowListsDroppedAndAddedResources) {
  Fill(3, {{col::RowId, "103"}, {col::QuotaNumber, "10001"}, {col::LibraryTag, "预算"}, {col::RowKind, "2"},
           {col::QuotaComposition, "1,.5,410,2,-1"}, {col::PriceOverrides, "1, 90"},
           {col::FeeSwitches, "222,0,1,1,1,1,1,1"}});
  Show(3);
  EXPECT_EQ(At(1, qp::kAdjustedResult), "0.5");
  EXPECT_EQ(At(1, qp::kQuotaConsumption), "18.6");
  EXPECT_EQ(At(999, qp::kQuotaConsumption), "8");
  EXPECT_EQ(At(999, qp::kAdjustedResult), "");
  EXPECT_EQ(At(410, qp::kAdjustedResult), "2");
  EXPECT_EQ(At(410, qp::kQuotaConsumption), "");
  EXPECT_EQ(Composition().Cell(grid::CellBackColor, Line(410), 3), qp::kAddedLineColor);
  EXPECT_EQ(At(1, qp::kPriceOverride), "90");
  EXPECT_FALSE(Main().List6.Selected(0));
  EXPECT_TRUE(Main().List6.Selected(1));
}

TEST_F(QuotaPanelDisplay, DialogFormIsShownAsPaneProperties) {
  Fill(3, {{col::RowId, "103"}, {col::QuotaNumber, "40013"}, {col::LibraryTag, "预算"}, {col::RowKind, "2"},
           {col::QuotaComposition, "1,98,560,1.03,565,1.02,-1"},
           {col::QuotaCombination, "0,0,0,0,0,0,0,0,0,0,0,19998,560,1.03,565,1.02"},
           {col::QuotaSubstitution, ".9,0,0, 1, 0, 0, 0,0,0, 0,0,15, 0, 1,19994,1,100"}});
  Show(3);
  EXPECT_EQ(At(560, qp::kQuantityAdjustment), "0");
  EXPECT_EQ(At(565, qp::kQuantityAdjustment), "1.02");
  EXPECT_EQ(At(1, qp::kQuantityAdjustment), "100");
  EXPECT_EQ(Properties().TextMatrix(qp::kLabourRow, 1), "0.9");
  EXPECT_EQ(Properties().TextMatrix(qp::kMaterialRow, 1), "1.00");
  EXPECT_EQ(Properties().TextMatrix(qp::kTidalRow, 1), "2[涌潮地区]");
  EXPECT_EQ(Properties().TextMatrix(qp::kRebarRow, 1), "3[带肋钢筋]");
  EXPECT_EQ(Properties().TextMatrix(qp::kStoneRow, 1), "15");
  EXPECT_EQ(Properties().RowHeight(qp::kStoneRow), 260);
  // Only the panes show the derived form; the row keeps the dialog's texts.
  EXPECT_EQ(Cell(3, col::QuotaProperties), "");
}

TEST_F(QuotaPanelDisplay, AdjustableResourcesGetAChoiceBox) {
  TypeQuota(3, "40013");
  EXPECT_EQ(Composition().Cell(grid::CellChecked, Line(502), qp::kChoice), grid::kUnchecked);
  EXPECT_EQ(Composition().Cell(grid::CellChecked, Line(1), qp::kChoice), grid::kUnchecked);
  EXPECT_EQ(Composition().Cell(grid::CellChecked, Line(999), qp::kChoice), grid::kCheckNone);
}

TEST_F(QuotaPanelDisplay, UnchangedQuotaStoresLibraryForm) {
  TypeQuota(3, "10001");
  Main().Subbg5bc();
  EXPECT_EQ(Cell(3, col::RowKind), "0");
  EXPECT_EQ(Cell(3, col::AdjustmentNote), "");
  EXPECT_EQ(Cell(3, col::QuotaComposition), "10001,1,18.6,999,8,-1");
  EXPECT_EQ(Cell(3, col::QuotaCombination), "");
  EXPECT_EQ(Cell(3, col::FeeSwitches), "");
  EXPECT_EQ(Cell(3, col::QuotaProperties), " , , , , , , , , , , , ,1.00,1.00,1.00");
  EXPECT_EQ(State().ProjectModified, 1);
  EXPECT_EQ(State().ProjectCalculated, 0);
}

TEST_F(QuotaPanelDisplay, TypedQuantityStoresAnAdjustedRowAndShowsItAgain) {
  TypeQuota(3, "10001");
  Composition().SetTextMatrix(Line(999), qp::kQuantityAdjustment, "0.5");
  Composition().SetTextMatrix(Line(1), qp::kPriceOverride, "12.5");
  Main().List6.SetSelected(2, false);
  Main().Subbg5bc();
  EXPECT_EQ(Cell(3, col::RowKind), "2");
  EXPECT_EQ(Cell(3, col::QuotaCombination), "999,.5");
  EXPECT_EQ(Cell(3, col::QuotaComposition), "1,18.6,999,.5,-1");
  EXPECT_EQ(Cell(3, col::PriceOverrides), "1,12.5");
  EXPECT_EQ(Cell(3, col::FeeSwitches), "222,1,1,1,1,0,1,1");
  EXPECT_EQ(Cell(3, col::AdjustmentNote), "调,量,价,费");
  const std::string sections = " ┊  ┊  ┊  ┊ ";  // no replaced resources: section 2 empty
  EXPECT_TRUE(Cell(3, col::QuotaProperties).ends_with(sections)) << Cell(3, col::QuotaProperties);

  Show(5);
  Show(3);
  EXPECT_EQ(At(999, qp::kQuantityAdjustment), ".5");
  EXPECT_EQ(At(999, qp::kAdjustedResult), "0.5");
  EXPECT_EQ(At(1, qp::kPriceOverride), "12.5");
  EXPECT_FALSE(Main().List6.Selected(2));
}

TEST_F(QuotaPanelDisplay, StoreRefusesARowOtherThanTheOneShown) {
  TypeQuota(3, "10001");
  const std::string before = Cell(3, col::QuotaComposition);
  // The worksheet moves to a row without a quota and empties the panes itself.
  Sheet().Select(6, col::Name);
  Main().Toolbar4.UserClickButton(Main().Toolbar4.Buttons()("保存"));
  EXPECT_EQ(Cell(3, col::QuotaComposition), before);
  EXPECT_EQ(Cell(6, col::QuotaComposition), "");
  // A row inserted above moves the shown row: the store does not follow the number.
  Show(3);
  Sheet().SetTextMatrix(3, col::RowId, "999");
  Main().Subbg5bc();
  EXPECT_EQ(Cell(3, col::RowKind), "");
}

TEST_F(QuotaPanelDisplay, GradeMarksInTheName) {
  TypeQuota(3, "40013");
  const std::string prefix = Main().Pub().DisplaySettings.QuotaNamePrefix;
  // Replace the placeholder by C25 and choose ribbed steel.
  Composition().SetTextMatrix(Line(270), qp::kResourceName, "C25混凝土 卵石二级配");
  Composition().SetTextMatrix(Line(270), qp::kCode, "553");
  SetProperty(qp::kRebarRow, "3[带肋钢筋]");
  Main().Subbg5bc();
  EXPECT_EQ(Cell(3, col::Name), prefix + "泵送混凝土 墙体 厚≤1m ~C25 ~HRB335");
  SetProperty(qp::kRebarRow, "2[光圆钢筋]");
  Main().Subbg5bc();
  EXPECT_EQ(Cell(3, col::Name), prefix + "泵送混凝土 墙体 厚≤1m ~C25 ~R235");
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// The panes follow the current row at once after the commands that change what it holds without
// moving to it: a deletion (F9), the adjustment dialog, and F5, which brings the prices.
class PanesFollowTheCurrentRow : public QuotaPanelFixture {};

TEST_F(PanesFollowTheCurrentRow, AfterADeletion) {
  TypeQuota(2, "10001");
  TypeQuota(3, "20001");
  Fill(4, {{col::RowId, "104"}, {col::Level, "1"}, {col::Name, "item"}});
  Sheet().Select(2, col::Name);
  ASSERT_NE(Line(1), 0);
  Main().UserKey(ui::kKeyF9);
  // 20001 stands in row 2 now; its composition is what the panes show, as a click would.
  ASSERT_EQ(Cell(2, col::QuotaNumber), "20001");
  std::vector<std::string> shown;
  for (int r = 1; r < Composition().Rows(); ++r) shown.push_back(Composition().TextMatrix(r, qp::kCode));
  Main().Subydde();
  std::vector<std::string> fresh;
  for (int r = 1; r < Composition().Rows(); ++r) fresh.push_back(Composition().TextMatrix(r, qp::kCode));
  EXPECT_EQ(shown, fresh);
  EXPECT_EQ(Panel().PanelRow, 2);
  // An item row moving up empties them.
  Main().UserKey(ui::kKeyF9);
  ASSERT_EQ(Cell(2, col::Name), "item");
  EXPECT_EQ(Composition().Rows(), 1);
  EXPECT_EQ(Properties().TextMatrix(qp::kLabourRow, 1), "1.00");
}

TEST_F(PanesFollowTheCurrentRow, AfterTheAdjustmentDialog) {
  Fill(3, {{col::RowId, "103"}, {col::QuotaNumber, "10001"}, {col::LibraryTag, "预算"}, {col::RowKind, "2"},
           {col::QuotaComposition, "1,.5,-1"}});
  Show(3);
  ASSERT_EQ(At(1, qp::kAdjustedResult), "0.5");
  // The dialog's 确定 stores a new adjusted consumption of labour (code 1) into the row.
  Main().Program().Commands.Register("frmdetz", [this] { Sheet().SetTextMatrix(3, col::QuotaComposition, "1,.25,-1"); });
  Main().cddetz_Click();
  EXPECT_EQ(At(1, qp::kAdjustedResult), "0.25");
}

TEST_F(PanesFollowTheCurrentRow, AfterF5) {
  TypeQuota(3, "10001");
  ASSERT_NE(Line(1), 0);
  // Panes showing no prices, as before the calculation collected them.
  for (int r = 1; r < Composition().Rows(); ++r) Composition().SetTextMatrix(r, qp::kBudgetPrice, "");
  State().ProjectCalculated = 0;
  host.AnswerMsgBox(ui::kAnswerOk);  // the quota's fee class has no rates yet: the run says so
  Main().UserKey(ui::kKeyF5);
  const double labourPrice = Main().Pub().ResourceTables.ResourceBudgetPrice[1];
  ASSERT_NE(labourPrice, 0);
  EXPECT_NE(At(1, qp::kBudgetPrice), "");
}

}  // namespace
}  // namespace test

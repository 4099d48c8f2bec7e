// Editing in the lower panes: mixes, the resource pick list, choices among alternatives, the
// fee-switch list, the pane tool bar, and rows switched while a pane is being edited.
#include "QuotaPanelFixture.h"
#include "quotapanels/QuotaPanelHandlers.h"

namespace test {
namespace {

class PaneEditing : public QuotaPanelFixture {
 protected:
  void Press(const char* key) { Main().Toolbar4.UserClickButton(Main().Toolbar4.Buttons()(key)); }
  int MixListRow(long code) {
    grid::Grid& list = Main().VSFlexGrid7;
    for (int r = 1; r < list.Rows(); ++r)
      if (list.TextMatrix(r, 1) == std::to_string(code)) return r;
    return 0;
  }
};

TEST_F(PaneEditing, MixReplacesThePlaceholderOfAConcreteQuota) {
  TypeQuota(3, "40013");
  const std::string prefix = Main().Pub().DisplaySettings.QuotaNamePrefix;
  Composition().Select(Line(270), qp::kResourceName);
  EXPECT_EQ(Composition().ComboList(), "...");
  qp::CompositionCellButtonClick(Main());
  EXPECT_TRUE(Main().VSFlexGrid7.Visible());
  const int mix = MixListRow(553);
  ASSERT_GT(mix, 0);
  EXPECT_GT(MixListRow(929), 0);
  Main().VSFlexGrid7.Select(mix, 1);
  Main().VSFlexGrid7.SetCell(grid::CellChecked, mix, 0, grid::kChecked);
  qp::ChooseMix(Main());
  EXPECT_FALSE(Main().VSFlexGrid7.Visible());
  ASSERT_GT(Line(553), 0);
  EXPECT_EQ(Line(270), 0);
  EXPECT_EQ(At(553, qp::kReplacedCode), "270");
  // The choice was stored: the mix in the composition, the replaced placeholder in the properties.
  EXPECT_EQ(Cell(3, col::RowKind), "2");
  EXPECT_NE(Cell(3, col::QuotaComposition).find("553,103"), std::string::npos) << Cell(3, col::QuotaComposition);
  EXPECT_NE(Cell(3, col::QuotaProperties).find("┊ 553,270 ┊"), std::string::npos) << Cell(3, col::QuotaProperties);
  EXPECT_EQ(Cell(3, col::Name), prefix + "泵送混凝土 墙体 厚≤1m ~C25");

  // Shown again, the mix takes the placeholder's library consumption and place.
  Show(5);
  Show(3);
  EXPECT_EQ(Line(270), 0);
  EXPECT_EQ(At(553, qp::kQuotaConsumption), "103");
  EXPECT_EQ(At(553, qp::kReplacedCode), "270");

  // A mix already in the composition is refused, and the row is still stored.
  Main().VSFlexGrid7.SetRows(3);
  Main().VSFlexGrid7.SetTextMatrix(1, 1, "553");
  Main().VSFlexGrid7.SetTextMatrix(1, 2, "C25");
  Main().VSFlexGrid7.Select(1, 1);
  Main().VSFlexGrid7.SetCell(grid::CellChecked, 1, 0, grid::kChecked);
  host.AnswerMsgBox("定额消耗量表格中已经有本配合比,请另外选择", ui::kAnswerOk);
  State().ProjectModified = 0;
  qp::ChooseMix(Main());
  EXPECT_EQ(State().ProjectModified, 1);

  Press("恢复");
  EXPECT_EQ(At(270, qp::kReplacedCode), "");
  EXPECT_EQ(At(270, qp::kResourceName), "泵送混凝土");
  EXPECT_EQ(Cell(3, col::RowKind), "2");  // only 保存 changes the row
  Press("保存");
  EXPECT_EQ(Cell(3, col::RowKind), "0");
}

TEST_F(PaneEditing, ResourceAddedFromThePickList) {
  TypeQuota(3, "10001");
  Press("插入");
  ASSERT_TRUE(Main().VSFlexGrid8.Visible());
  EXPECT_EQ(Composition().Rows(), 4);  // an empty line below the current one
  grid::Grid& list = Main().VSFlexGrid8;
  int cement = 0;
  for (int r = 1; r < list.Rows() && cement == 0; ++r)
    if (list.TextMatrix(r, 0) == "11") cement = r;
  ASSERT_GT(cement, 0);
  list.Select(cement, 1);
  qp::AddPickedResource(Main());
  ASSERT_GT(Line(11), 0);
  EXPECT_EQ(At(11, qp::kResourceName), "水泥 42.5");
  EXPECT_EQ(At(11, qp::kBudgetPrice), "");
  // Adding it again refreshes the line and refuses.
  host.AnswerMsgBox("本工料机已经存在不能再添加,请添加其他", ui::kAnswerOk);
  qp::AddPickedResource(Main());
  EXPECT_EQ(host.Prompts().back().text, "本工料机已经存在不能再添加,请添加其他");
  // Nothing reaches the row before a store.
  EXPECT_EQ(Cell(3, col::RowKind), "");
  Composition().SetTextMatrix(Line(11), qp::kQuantityAdjustment, "0.25");
  Press("保存");
  EXPECT_EQ(Cell(3, col::QuotaComposition), "1,18.6,11,.25,999,8,-1");
  EXPECT_EQ(Cell(3, col::QuotaCombination), "11,.25");
}

TEST_F(PaneEditing, SwitchingRowsWhileAPaneIsBeingEdited) {
  TypeQuota(3, "10001");
  TypeQuota(5, "10002");
  Show(3);
  const std::string row5 = Cell(5, col::QuotaComposition);
  ASSERT_TRUE(Composition().UserClick(Line(1), qp::kQuantityAdjustment));
  ASSERT_TRUE(Composition().UserKeyDown(ui::kKeyF2));
  ASSERT_TRUE(Composition().UserChangeEditText("30"));
  // The person clicks another worksheet row before finishing the edit.
  ASSERT_TRUE(Sheet().UserClick(5, col::Name));
  EXPECT_EQ(Cell(5, col::QuotaComposition), row5);
  EXPECT_EQ(Cell(5, col::RowKind), "");
  EXPECT_EQ(Cell(3, col::QuotaComposition), "1,30,999,8,-1");
  EXPECT_EQ(Panel().PanelRow, 5);
  EXPECT_EQ(At(1, qp::kQuotaConsumption), "28.3");
  // A store now goes into row 5 only.
  Press("保存");
  EXPECT_EQ(Cell(5, col::QuotaComposition), "10002,1,28.3,999,10,-1");
  EXPECT_EQ(Cell(3, col::QuotaComposition), "1,30,999,8,-1");
}

TEST_F(PaneEditing, ConsumptionFormulasAndCodes) {
  TypeQuota(3, "10001");
  grid::Grid& g = Composition();
  const auto typeInto = [&](int r, int c, std::string_view text) {
    ASSERT_TRUE(g.UserClick(r, c));
    ASSERT_TRUE(g.UserKeyDown(ui::kKeyF2));
    ASSERT_TRUE(g.UserChangeEditText(text));
    ASSERT_TRUE(g.UserCommit());
  };
  typeInto(Line(1), qp::kQuantityAdjustment, "=2*0.35");
  EXPECT_EQ(At(1, qp::kQuantityAdjustment), "0.7");
  EXPECT_EQ(Cell(3, col::QuotaCombination), "1,.7");
  typeInto(Line(1), qp::kQuantityAdjustment, "=1/3");
  EXPECT_EQ(At(1, qp::kQuantityAdjustment), "0.3333");
  // A formula that fails leaves the cell as it was.
  typeInto(Line(1), qp::kQuantityAdjustment, "=1/0");
  EXPECT_EQ(At(1, qp::kQuantityAdjustment), "0.3333");
  typeInto(Line(1), qp::kQuantityAdjustment, "1.5");
  EXPECT_EQ(At(1, qp::kQuantityAdjustment), "1.5");

  // A code another line holds is refused; an unknown code becomes a supplementary resource.
  g.AddItem("");
  const int added = g.Rows() - 1;
  host.AnswerMsgBox("该工料机代号已经存在，请重新输入！", ui::kAnswerOk);
  typeInto(added, qp::kCode, "999");
  EXPECT_EQ(g.TextMatrix(added, qp::kCode), "");
  typeInto(added, qp::kCode, "4100");
  EXPECT_EQ(g.TextMatrix(added, qp::kCode), "4100");
  const hyd::ResourceTables& tables = Main().Pub().ResourceTables;
  EXPECT_EQ(tables.ResourceSupplementMark[4100], -1);
  EXPECT_EQ(tables.ResourceInUse[4100], 4100);
  // Prices typed into a line are the project's prices; a budget price back below the limit
  // clears the over-limit difference.
  typeInto(Line(1), qp::kLimitPrice, "80");
  typeInto(Line(1), qp::kBudgetPrice, "100");
  EXPECT_DOUBLE_EQ(tables.OverLimitDifference[1], 20);
  typeInto(Line(1), qp::kBudgetPrice, "70");
  EXPECT_DOUBLE_EQ(tables.OverLimitDifference[1], 0);
}

TEST_F(PaneEditing, ChoosingAmongAlternatives) {
  TypeQuota(3, "10001");
  SetLines({{502, "0.5", ""}, {505, "(0.6)", ""}, {508, "(0.7)", ""}});
  grid::Grid& g = Composition();
  for (int r = 1; r <= 3; ++r) g.SetCell(grid::CellChecked, r, qp::kChoice, grid::kUnchecked);
  g.SetCell(grid::CellChecked, 1, qp::kChoice, grid::kChecked);
  g.SetCell(grid::CellChecked, 3, qp::kChoice, grid::kChecked);
  g.Select(3, qp::kChoice);
  qp::CompositionClick(Main());
  EXPECT_EQ(g.Cell(grid::CellChecked, 1, qp::kChoice), grid::kUnchecked);
  EXPECT_EQ(At(502, qp::kQuantityAdjustment), "0");
  EXPECT_EQ(At(505, qp::kQuantityAdjustment), "");
  EXPECT_EQ(At(508, qp::kQuantityAdjustment), "0.7");
  EXPECT_EQ(At(502, qp::kAdjustedResult), "0");
  EXPECT_EQ(At(505, qp::kAdjustedResult), "0");
  EXPECT_EQ(At(508, qp::kAdjustedResult), "0.7");
}

TEST_F(PaneEditing, FeeSwitchList) {
  Fill(3, {{col::FeeSwitches, "222,1,1,0,1,1,1,1"}});
  TypeQuota(3, "10001");
  Sheet().SetTextMatrix(3, col::FeeSwitches, "222,1,1,0,1,1,1,1");
  ASSERT_TRUE(Properties().UserClick(qp::kFeeRow, 1));
  EXPECT_TRUE(Main().List6.Visible());
  EXPECT_TRUE(Main().Command8.Visible());
  EXPECT_FALSE(Main().List6.Selected(1));
  EXPECT_TRUE(Main().List6.Selected(0));
  Main().List6.SetSelected(2, false);
  EXPECT_EQ(Properties().TextMatrix(qp::kFeeRow, 1), "措√ 间× 利× 税√ 定√");
  Main().Command13.UserClick();
  Main().Command8.UserClick();
  EXPECT_EQ(Cell(3, col::FeeSwitches), "222,0,1,0,1,0,0,0");
  EXPECT_FALSE(Main().List6.Visible());
  // A caption cell closes everything.
  ASSERT_TRUE(Properties().UserClick(qp::kCombinationRow, 1));
  EXPECT_TRUE(Main().Command2.Visible());
  ASSERT_TRUE(Properties().UserClick(qp::kCombinationRow, 0));
  EXPECT_FALSE(Main().Command2.Visible());
}

TEST_F(PaneEditing, EmptiedCoefficientReadsOneAgain) {
  TypeQuota(3, "10001");
  ASSERT_TRUE(Properties().UserClick(qp::kLabourRow, 1));
  ASSERT_TRUE(Properties().UserKeyDown(ui::kKeyF2));
  ASSERT_TRUE(Properties().UserChangeEditText(""));
  ASSERT_TRUE(Properties().UserCommit());
  EXPECT_EQ(Properties().TextMatrix(qp::kLabourRow, 1), "1.00");
  EXPECT_EQ(Cell(3, col::RowKind), "0");
  ASSERT_TRUE(Properties().UserClick(qp::kLabourRow, 1));
  ASSERT_TRUE(Properties().UserKeyDown(ui::kKeyF2));
  ASSERT_TRUE(Properties().UserChangeEditText("1,5"));
  ASSERT_TRUE(Properties().UserCommit());
  EXPECT_EQ(Properties().TextMatrix(qp::kLabourRow, 1), "15");
  EXPECT_TRUE(Cell(3, col::QuotaProperties).ends_with(",15,1.00,1.00")) << Cell(3, col::QuotaProperties);
  // The cleaned value takes effect from the next store on.
  Main().Subbg5bc();
  EXPECT_EQ(Cell(3, col::QuotaComposition), "1,279,999,8,-1");
}

// A factor is changed by clicking its cell again and typing: the typing replaces the value (it
// used to be appended, "1.2" and "1.3" giving "1.21.3", read as 1.2 without a word), and a text
// that is no number is refused with a message, the cell keeping its value.
TEST_F(PaneEditing, RetypedFactorReplacesItsValueAndTextThatIsNoNumberIsRefused) {
  TypeQuota(3, "10001");
  const auto retype = [&](const std::string& text) {
    ASSERT_TRUE(Properties().UserClick(qp::kLabourRow, 1));
    if (!Properties().IsEditing()) ASSERT_TRUE(Properties().UserClick(qp::kLabourRow, 1));
    ASSERT_TRUE(Properties().IsEditing());
    ASSERT_TRUE(Properties().UserTypeText(text));
    ASSERT_TRUE(Properties().UserKeyDown(ui::kKeyReturn));
  };
  retype("1.2");
  EXPECT_EQ(Properties().TextMatrix(qp::kLabourRow, 1), "1.2");
  retype("1.3");
  EXPECT_EQ(Properties().TextMatrix(qp::kLabourRow, 1), "1.3");
  EXPECT_NE(Cell(3, col::QuotaProperties).find(",1.3,1.00,1.00"), std::string::npos) << Cell(3, col::QuotaProperties);
  const std::size_t before = host.Prompts().size();
  host.AnswerMsgBox(ui::kAnswerOk);
  retype("abc");
  ASSERT_EQ(host.Prompts().size(), before + 1);
  EXPECT_EQ(host.Prompts().back().text, "请输入数字。");
  EXPECT_EQ(Properties().TextMatrix(qp::kLabourRow, 1), "1.3");
  EXPECT_NE(Cell(3, col::QuotaProperties).find(",1.3,1.00,1.00"), std::string::npos) << Cell(3, col::QuotaProperties);
}

TEST_F(PaneEditing, ToolBarLines) {
  TypeQuota(3, "10001");
  Composition().Select(1, 0);
  Press("增加");
  Press("增加");
  const hyd::ResourceTables& tables = Main().Pub().ResourceTables;
  const std::string first = Composition().TextMatrix(2, qp::kCode);
  const std::string second = Composition().TextMatrix(3, qp::kCode);
  ASSERT_FALSE(first.empty());
  EXPECT_GE(std::stol(first), 410);
  EXPECT_NE(first, second);
  EXPECT_EQ(tables.ResourceSupplementMark[std::stol(first)], -1);
  Composition().Select(Line(999), 0);
  Press("删除");
  EXPECT_EQ(At(999, qp::kQuantityAdjustment), "0");
  const int rows = Composition().Rows();
  Composition().Select(2, 0);
  Press("删除");
  EXPECT_EQ(Composition().Rows(), rows - 1);
  // Nothing happens on a row without a quota number.
  Sheet().SetTextMatrix(3, col::QuotaNumber, "");
  Press("增加");
  EXPECT_EQ(Composition().Rows(), rows - 1);
}

}  // namespace
}  // namespace test

// The worksheet in the main window: the column set-up, the block statistics, the double-click
// dispatch, pick mode and the current-row refresh.
#include "WorksheetFixture.h"
#include "shared/CellReferences.h"
#include "worksheet/DoubleClickTarget.h"
#include "worksheet/WorksheetSetup.h"

namespace test {
namespace {

using hyd::worksheet::DoubleClickTarget;

class WorksheetWindow : public WorksheetFixture {};

TEST_F(WorksheetWindow, SetUpKeepsTheUsersWidthsButHidesTheEstimateAmountInABill) {
  Sheet().SetColWidth(col::Name, 5000);
  Sheet().SetColWidth(col::EstimateAmount, 800);
  Sheet().SetColWidth(col::AdjustmentNote, 2000);
  UseKind(1);
  EXPECT_EQ(Sheet().ColWidth(col::Name), 5000);
  EXPECT_EQ(Sheet().ColWidth(col::EstimateAmount), 800);
  EXPECT_EQ(Sheet().ColWidth(col::AdjustmentNote), 900);
  EXPECT_EQ(Main().Toolbar2.Buttons()(3).Caption(), "项目");
  EXPECT_EQ(Main().StatusBar1.Panels()("stazt4").Text(), "选定各项，再添加项目节");
  UseKind(3);
  EXPECT_EQ(Sheet().ColWidth(col::EstimateAmount), 0);
  EXPECT_EQ(Main().Toolbar2.Buttons()(3).Caption(), "清单");
  EXPECT_EQ(Sheet().TextMatrix(0, col::QuotaNumber), "定额号");
  EXPECT_EQ(Sheet().TextMatrix(5, col::Serial), "5");
}

TEST_F(WorksheetWindow, NameAlignmentByLevel) {
  auto& display = Main().Pub().DisplaySettings;
  display.LevelNameAlignment[2] = 4;
  display.LevelNameAlignment[99] = 7;
  Fill(1, {{col::Level, "2"}});
  Fill(2, {{col::Level, "99"}, {col::QuotaNumber, "10001"}});
  Sheet().SetCell(grid::CellAlignment, 3, col::Name, grid::kAlignCenterTop);
  Main().Qdsbgsz();
  EXPECT_EQ(Sheet().Cell(grid::CellAlignment, 1, col::Name), 4);
  EXPECT_EQ(Sheet().Cell(grid::CellAlignment, 2, col::Name), 7);
  EXPECT_EQ(Sheet().Cell(grid::CellAlignment, 3, col::Name), grid::kAlignCenterTop);
}

TEST_F(WorksheetWindow, SelectionStatisticsCountRows) {
  Fill(1, {{1, "1"}, {2, "2"}, {3, "3"}});
  Fill(2, {{1, "4"}, {2, "5"}, {3, "6"}});
  Sheet().Select(1, 1, 2, 3);
  int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
  Main().GetSelection1(r1, c1, r2, c2);
  EXPECT_EQ(Main().StatusBar1.Panels()("stazt5").Text(), "计数:2 累计:21 平均:10.5");
  EXPECT_EQ(std::make_tuple(r1, c1, r2, c2), std::make_tuple(1, 1, 2, 3));
  EXPECT_EQ(hyd::worksheet::SelectionStatisticsText(Sheet(), 4, 3, 6, 3), "计数:3 累计:0 平均:0");
  Fill(1, {{1, "0.1"}, {2, "0.2"}, {3, ""}});
  EXPECT_EQ(hyd::worksheet::SelectionStatisticsText(Sheet(), 1, 1, 1, 3), "计数:1 累计:0.3 平均:0.3");
  // A cell no number holds (a pasted 400-digit name, 1e400), or one taking the sum past any number, is
  // left out: the rest is counted.
  const std::string nines(400, '9');
  Fill(1, {{1, nines.c_str()}, {2, "2"}, {3, ""}});
  Fill(2, {{1, "4"}, {2, "1e400"}, {3, "6"}});
  EXPECT_EQ(hyd::worksheet::SelectionStatisticsText(Sheet(), 1, 1, 2, 3), "计数:2 累计:12 平均:6");
}

TEST_F(WorksheetWindow, ExpandEveryNodeClearsTheOutlineMark) {
  Sheet().SetIsSubtotal(2, true);
  Sheet().SetIsCollapsed(2, grid::kOutlineCollapsed);
  Main().Menuxsjdxs.SetChecked(true);
  Main().ZXbsjzk();
  EXPECT_FALSE(Main().Menuxsjdxs.Checked());
  EXPECT_EQ(Sheet().IsCollapsed(2), grid::kOutlineExpanded);
}

struct DispatchCase {
  const char* name;
  int kind, subKind;
  std::vector<std::pair<int, const char*>> cells;  // of row 3
  int column;
  DoubleClickTarget expected;
};

TEST_F(WorksheetWindow, DoubleClickOpensWhatTheCellStandsFor) {
  using T = DoubleClickTarget;
  const std::vector<DispatchCase> cases = {
      {"quantity of a standard row", 1, 0, {{col::RowId, "5"}}, col::Quantity, T::kCalculator},
      {"empty name, estimate", 1, 0, {{col::RowId, "120"}}, col::Name, T::kItemTable},
      {"empty name, bill", 3, 0, {{col::RowId, "120"}}, col::Name, T::kItemTemplate},
      {"level-1 item, item number", 1, 0, {{col::RowId, "120"}, {col::Level, "1"}, {col::Name, "a"}}, 2, T::kItemTable},
      {"level-1 item, quota number", 1, 0, {{col::RowId, "120"}, {col::Level, "1"}, {col::Name, "a"}}, 4,
       T::kQuotaBrowserAdd},
      {"level-3 item, level", 1, 0, {{col::RowId, "120"}, {col::Level, "3"}, {col::Name, "a"}}, 1, T::kItemTable},
      {"level-3 item, unit", 1, 0, {{col::RowId, "120"}, {col::Level, "3"}, {col::Name, "a"}}, 5, T::kQuotaBrowserAdd},
      {"level-4 item, level", 1, 0, {{col::RowId, "130"}, {col::Level, "4"}, {col::Name, "a"}}, 1, T::kItemTable},
      {"bill level-4 item, level", 3, 0, {{col::RowId, "130"}, {col::Level, "4"}, {col::Name, "a"}}, 1,
       T::kQuotaBrowserAdd},
      {"quota row, name", 1, 0, {{col::RowId, "130"}, {col::QuotaNumber, "10012"}, {col::Name, "a"}}, 3,
       T::kQuotaAdjustment},
      {"quota row with properties", 1, 0,
       {{col::RowId, "130"}, {col::QuotaNumber, "10012"}, {col::Name, "a"}, {col::QuotaProperties, "x"}}, 3, T::kNothing},
      {"quota row, level", 1, 0, {{col::RowId, "130"}, {col::QuotaNumber, "10012"}}, 1, T::kQuotaBrowserReplace},
      {"quota row, quota number", 1, 0, {{col::RowId, "130"}, {col::QuotaNumber, "10012"}}, 4, T::kAddQuotaCommand},
      {"9999 is no quota", 1, 0, {{col::RowId, "130"}, {col::QuotaNumber, "9999"}, {col::Name, "a"}}, 3, T::kItemTable},
      {"unit price item", 1, 0, {{col::RowId, "130"}, {col::RowKind, "DJ"}, {col::Name, "a"}}, 5, T::kUnitPriceRow},
      {"estimate fee mark", 1, 0, {{col::RowId, "9"}, {col::PriceOverrides, "111"}, {col::Name, "a"}}, 5,
       T::kOtherFeesModeless},
      {"bill fee mark", 3, 0, {{col::RowId, "9"}, {col::PriceOverrides, "111"}, {col::Name, "a"}}, 5,
       T::kOtherFeesModal},
      {"free table fee mark", 3, 88, {{col::RowId, "9"}, {col::PriceOverrides, "111"}, {col::Name, "a"}}, 5,
       T::kNothing},
      {"bill row 15", 3, 0, {{col::RowId, "15"}, {col::Name, "a"}}, 5, T::kInsuranceFees},
  };
  for (const DispatchCase& c : cases) {
    Sheet().Clear();
    for (const auto& [column, text] : c.cells) Fill(3, {{column, text}});
    EXPECT_EQ(hyd::worksheet::ChooseDoubleClickTarget(Sheet(), 3, c.column, c.kind, c.subKind), c.expected) << c.name;
  }
}

TEST_F(WorksheetWindow, RowInTheBlockOfPartFiveOpensOtherFees) {
  Fill(1, {{col::RowId, "86"}});
  Fill(2, {{col::RowId, "150"}, {col::Level, "2"}, {col::Name, "a"}});
  EXPECT_EQ(hyd::worksheet::ChooseDoubleClickTarget(Sheet(), 2, 5, 1, 0), DoubleClickTarget::kOtherFeesModeless);
  Fill(1, {{col::RowId, "5"}});
  EXPECT_EQ(hyd::worksheet::ChooseDoubleClickTarget(Sheet(), 2, 5, 1, 0), DoubleClickTarget::kItemTable);
}

TEST_F(WorksheetWindow, DoubleClickSetsTheQuotaBrowserModeAndCaption) {
  Fill(3, {{col::RowId, "130"}, {col::QuotaNumber, "10001"}, {col::Name, " 人工挖一般土方 "}, {col::LibraryTag, "预算"}});
  // The browser shows with the caption; hiding it is what its 取消 does.
  std::vector<std::string> captions;
  auto leave = [&captions](ui::Form& browser) {
    captions.push_back(browser.Caption());
    browser.Hide();
  };
  host.OnModal("frmgcxm", leave);
  ASSERT_TRUE(Sheet().UserDoubleClick(3, col::Level));
  EXPECT_EQ(Window().QuotaBrowserMode, 2);
  EXPECT_EQ(Window().QuotaBrowserCaption, "定额编号名称  [10001/人工挖一般土方]");
  EXPECT_EQ(State().CurrentRow, 3);
  Fill(4, {{col::RowId, "131"}, {col::Level, "2"}, {col::ItemNumber, " 1 "}, {col::Name, "土方"}});
  host.OnModal("frmgcxm", leave);
  ASSERT_TRUE(Sheet().UserDoubleClick(4, col::QuotaNumber));
  EXPECT_EQ(Window().QuotaBrowserMode, 0);
  EXPECT_EQ(Window().QuotaBrowserCaption, "定额编号名称  [1/土方]");
  EXPECT_EQ(captions, (std::vector<std::string>{"定额编号名称  [10001/人工挖一般土方]", "定额编号名称  [1/土方]"}));
}

TEST_F(WorksheetWindow, PickModeInsertsTheReferenceAtTheCaret) {
  Fill(4, {{col::RowId, "105"}});
  Window().FormulaBoxPickMode = 8;
  Main().Text5.SetVisible(true);
  Main().Text5.SetText("1+2*");
  Main().Text5.SetSelStart(4);
  ASSERT_TRUE(Sheet().UserClick(4, col::Quantity));
  EXPECT_EQ(Main().Text5.Text(), "1+2*[105,6]");
  EXPECT_EQ(Sheet().Cell(grid::CellBackColor, 4, col::Quantity), hyd::kFormulaMarkColor);
  EXPECT_EQ(Main().LastClickedGrid, 1);

  // A selected reference is replaced.
  Fill(5, {{col::RowId, "102"}});
  Main().Text5.SetText("[100,6]+[101,6]");
  Main().Text5.SetSelStart(8);
  Main().Text5.SetSelLength(7);
  ASSERT_TRUE(Sheet().UserClick(5, col::Quantity));
  EXPECT_EQ(Main().Text5.Text(), "[100,6]+[102,6]");

  // Without pick mode nothing is inserted.
  Window().FormulaBoxPickMode = 0;
  ASSERT_TRUE(Sheet().UserClick(4, col::Name));
  EXPECT_EQ(Main().Text5.Text(), "[100,6]+[102,6]");
}

TEST_F(WorksheetWindow, RefreshWritesTheHintsAndLocksForTheCurrentCell) {
  UseKind(1, 0, 40);
  Fill(5, {{col::RowId, "130"}, {col::QuotaNumber, "10001"}, {col::LibraryTag, "预算"}, {col::AdjustmentNote, "已设置"},
           {col::Name, "人工挖一般土方"}, {col::QuotaQuantity, "100"}});
  ASSERT_TRUE(Sheet().UserClick(5, col::Level));
  auto panel = [this](const char* key) { return Main().StatusBar1.Panels()(key).Text(); };
  EXPECT_EQ(panel("stazt2"), "双击替换定额");
  EXPECT_EQ(panel("xinxi"), "已设置 [预算]");
  EXPECT_EQ(panel("stazt4"), " 5/40");
  EXPECT_EQ(Sheet().Editable(), grid::kEditNone);  // columns 0 to 2 of a quota row
  ASSERT_TRUE(Sheet().UserClick(5, col::QuotaNumber));
  EXPECT_EQ(panel("stazt2"), "双击添加定额");
  EXPECT_EQ(Sheet().Editable(), grid::kEditKeyboard);
  EXPECT_EQ(Main().VSFlexGrid2.TextMatrix(2, 1), "10001[预算]");
  EXPECT_NE(Main().Text1.Text().find(" 系统码：[130,4]"), std::string::npos);
  EXPECT_NE(Main().Text1.Text().find(" 措施费√ 现场费√ 间接费√\r\n 新增费率√ 利润√ 税金√"), std::string::npos);
  // The composition came from the budget library's data file, and the list shows its resources.
  EXPECT_EQ(Cell(5, col::QuotaComposition).rfind("10001,", 0), 0u);
  EXPECT_GT(Main().VSFlexGrid3.Rows(), 1);
  EXPECT_EQ(Main().VSFlexGrid3.TextMatrix(1, 0), "1");
  EXPECT_EQ(State().ProjectModified, 0);

  Fill(6, {{col::RowId, "131"}, {col::Level, "2"}, {col::QuantityFormula, "2*3: 2位"}, {col::Quantity, "6"}});
  ASSERT_TRUE(Sheet().UserClick(6, col::Quantity));
  EXPECT_EQ(panel("stazt2"), "双击计算数量");
  EXPECT_EQ(panel("xinxi"), "＝2*3: 2位");
  EXPECT_NE(Main().Text1.Text().find(" 定额费用在计算后显示"), std::string::npos);
  EXPECT_EQ(Main().VSFlexGrid3.Rows(), 1);
}

TEST_F(WorksheetWindow, RowCommandsFollowTheRowKind) {
  // 定额 follows the row kind only while its quota browser is there (it is greyed otherwise).
  Main().Program().Commands.Register("frmgcxm", [] {});
  Fill(2, {{col::RowId, "12"}, {col::Name, "独立费用"}});
  ASSERT_TRUE(Sheet().UserClick(2, col::Name));
  EXPECT_FALSE(Main().Toolbar1.Buttons()(12).Enabled());
  EXPECT_FALSE(Main().Toolbar2.Buttons()(4).Enabled());
  EXPECT_EQ(Sheet().Editable(), grid::kEditNone);
  Fill(3, {{col::RowId, "120"}, {col::Level, "2"}});
  ASSERT_TRUE(Sheet().UserClick(3, col::Name));
  EXPECT_TRUE(Main().Toolbar1.Buttons()(12).Enabled());
  EXPECT_TRUE(Main().Toolbar2.Buttons()(4).Enabled());
  EXPECT_TRUE(Main().Toolbar1.Buttons()(19).Enabled());
}

// The eight menu items of the row command set follow the row as the buttons do.
TEST_F(WorksheetWindow, RowCommandMenuItemsFollowTheRowKind) {
  Main().Program().Commands.Register("frmgcxm", [] {});
  hyd::frmzhuct& m = Main();
  ui::MenuItem* const rowItems[] = {&m.cdtjx, &m.crx, &m.scx, &m.fzhih, &m.Yjcdzj, &m.yjshch, &m.yjcdtjx, &m.cdtjxm};
  struct Case {
    const char* row;
    std::vector<std::pair<int, const char*>> cells;
    bool rowCommands, addQuota;
  };
  const Case cases[] = {
      {"standard row 12", {{col::RowId, "12"}, {col::Name, "独立费用"}}, false, false},
      {"item row", {{col::RowId, "120"}, {col::Level, "2"}}, true, true},
      {"unit price x quantity item", {{col::RowId, "121"}, {col::Level, "2"}, {col::RowKind, "DJ"}}, true, false},
  };
  int r = 2;
  for (const Case& c : cases) {
    for (const auto& [column, text] : c.cells) Sheet().SetTextMatrix(r, column, text);
    ASSERT_TRUE(Sheet().UserClick(r, col::Name)) << c.row;
    for (ui::MenuItem* item : rowItems)
      EXPECT_EQ(item->Enabled(), item == &m.cdtjxm ? c.addQuota : c.rowCommands) << c.row << " " << item->Name();
    ++r;
  }
}

}  // namespace
}  // namespace test

namespace test {
namespace {

class WorksheetHover : public WorksheetFixture {};

TEST_F(WorksheetHover, NotedCellsAreRememberedAndTreesLoseTheirLines) {
  Main().TreeView1.SetStyle(7);
  Sheet().SetCell(grid::CellData, 3, col::Name, std::optional<std::string>("备注文字"));
  ASSERT_TRUE(Sheet().UserMouseMove(3, col::Name));
  EXPECT_EQ(Main().TreeView1.Style(), 3);
  EXPECT_EQ(Window().LastNoteRow, 3);
  EXPECT_EQ(Window().LastNoteCol, col::Name);
  ASSERT_TRUE(Sheet().UserMouseMove(3, col::Name + 1));  // onto the pop-up
  EXPECT_EQ(Window().LastNoteRow, 3);
  ASSERT_TRUE(Sheet().UserMouseMove(4, col::Name));
  EXPECT_EQ(Window().LastNoteRow, -1);
}

}  // namespace
}  // namespace test

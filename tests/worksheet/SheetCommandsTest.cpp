// The row commands of the 编辑 menu, the paste of an empty clipboard, the numbering switches, the
// table form switch and the fee-class pop-up, each run from its menu entry as the user runs it.
#include "WorksheetFixture.h"
#include "support/InputBoxAnswers.h"

namespace test {
namespace {

class SheetCommands : public WorksheetFixture {
 protected:
  // The row refresh greys the row commands on rows they do not apply to; what these cases check
  // is the command itself (its own refusals included), so a registered command runs by its name.
  void Click(ui::MenuItem& item) {
    if (Main().Program().Commands.Has(item.Name())) {
      Main().Program().Commands.Run(item.Name());
      return;
    }
    ASSERT_TRUE(item.Enabled()) << item.Name();
    item.UserClick();
  }
};

TEST_F(SheetCommands, RowCommandsOfTheEditMenuAreRegistered) {
  for (const char* name : {"chrdh", "fzhih", "crx", "zjcd"}) EXPECT_TRUE(Main().Program().Commands.Has(name)) << name;
  Main().RefreshCommandStates();
  EXPECT_TRUE(Main().chrdh.Enabled());
  EXPECT_TRUE(Main().fzhih.Enabled());
}

// The level 插入行 gives with 自动编码 on. Depth limit 3 in an estimate, 2 in a bill: a child of an
// item within the limit, a sibling beyond it, and below a quota row the level of its item (an item
// of level L gives v = L − 1, so L again, capped at limit + 1 when the quota row has no level).
TEST_F(SheetCommands, InsertRowGivesTheNewRowItsLevelAndMarksTheProject) {
  struct Case {
    int kind;
    const char* itemLevel;  // the row above the anchor (row 1)
    const char* anchorLevel;
    const char* anchorQuota;
    const char* expected;
  } cases[] = {
      {1, "", "", "", "1"},           // part head: no level, no quota number
      {1, "", "3", "", "4"},          // estimate item of level 3: a child
      {1, "", "4", "", "4"},          // level 4 is past the limit: a sibling
      {3, "", "2", "", "3"},          // bill item of level 2: a child
      {3, "", "3", "", "3"},          // bill item of level 3: a sibling
      {1, "2", "", "10001", "2"},     // quota row under a level-2 item
      {1, "5", "", "10001", "4"},     // under a level-5 item: k + 1
      {1, "5", "99", "10001", "4"},   // with a level of its own: v = 4 > 3 gives 3, so 4
  };
  for (const Case& c : cases) {
    UseKind(c.kind);
    Fill(1, {{col::RowId, "120"}, {col::Level, c.itemLevel}});
    Fill(2, {{col::RowId, "121"}, {col::Level, c.anchorLevel}, {col::QuotaNumber, c.anchorQuota}});
    Sheet().Select(2, col::Name);
    Click(Main().crx);
    EXPECT_EQ(Cell(3, col::RowId), "122");
    EXPECT_EQ(Cell(3, col::Level), c.expected) << c.kind << "/" << c.itemLevel << "/" << c.anchorLevel;
    EXPECT_EQ(State().ProjectModified, 1);
  }
}

// On an item whose quota rows follow it, the new row is one of those rows: a level would make it
// a nameless sub-item holding the item's quotas (their 41,208.04 under a row without a name).
TEST_F(SheetCommands, InsertRowOnAnItemWithQuotaRowsAddsOneOfThem) {
  Fill(1, {{col::RowId, "120"}, {col::Level, "2"}, {col::Name, "土方"}});
  Fill(2, {{col::RowId, "121"}, {col::QuotaNumber, "10001"}, {col::Name, "人工挖土"}});
  ASSERT_TRUE(Main().Menuzdbdj.Checked());
  Sheet().Select(1, col::Name);
  Click(Main().crx);
  EXPECT_EQ(Cell(2, col::RowId), "122");
  EXPECT_EQ(Cell(2, col::Level), "");
  EXPECT_EQ(Cell(3, col::QuotaNumber), "10001");
}

TEST_F(SheetCommands, InsertRowWithoutAutoNumberingOrRefusedWritesNoLevel) {
  Fill(2, {{col::RowId, "121"}, {col::Level, "2"}});
  Sheet().Select(2, col::Name);
  Click(Main().Menuzdbdj);  // the switch turns 自动编码 off
  ASSERT_FALSE(Main().Menuzdbdj.Checked());
  Click(Main().crx);
  EXPECT_EQ(Cell(3, col::RowId), "122");
  EXPECT_EQ(Cell(3, col::Level), "");
  EXPECT_EQ(State().ProjectModified, 1);

  // A refused insertion (一至五部分合计, RowId 7) leaves the blank row below untouched.
  UseKind(1);
  Main().Menuzdbdj.UserClick();
  ASSERT_TRUE(Main().Menuzdbdj.Checked());
  Fill(2, {{col::RowId, "7"}, {col::Level, "1"}});
  Fill(3, {{col::RowId, "8"}});
  const int rows = Sheet().Rows();
  Sheet().Select(2, col::Name);
  Click(Main().crx);
  EXPECT_EQ(Sheet().Rows(), rows);
  EXPECT_EQ(Cell(3, col::Level), "");
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(SheetCommands, InsertSeveralRows) {
  // Three rows below row 2; every row without an identifier gets largest (130) + its index.
  Fill(2, {{col::RowId, "130"}, {col::Name, "a"}});
  Fill(3, {{col::RowId, "125"}, {col::Name, "b"}});
  Sheet().Select(2, col::Name);
  AnswerRowCountBox(host, "3");
  Click(Main().chrdh);
  EXPECT_EQ(host.ModalForms(), std::vector<std::string>{"frmsrkl"});
  EXPECT_EQ(Main().Pub().ProjectRecords.ProjectProperties.InputBoxMode, 2);
  EXPECT_EQ(Cell(6, col::Name), "b");
  EXPECT_EQ(Cell(3, col::RowId), "133");
  EXPECT_EQ(Cell(5, col::RowId), "135");
  EXPECT_EQ(Cell(1, col::RowId), "131");
  EXPECT_EQ(Cell(6, col::RowId), "125");
  EXPECT_EQ(State().ProjectModified, 1);

  // 1, text or Esc inserts nothing and leaves the project as it was.
  for (const char* answer : {"1", "abc", ""}) {
    UseKind(1);
    Fill(2, {{col::RowId, "130"}});
    const int rows = Sheet().Rows();
    Sheet().Select(2, col::Name);
    AnswerRowCountBox(host, answer);
    Click(Main().chrdh);
    EXPECT_EQ(Sheet().Rows(), rows) << answer;
    EXPECT_EQ(Cell(3, col::RowId), "133") << answer;  // still filled in
    EXPECT_EQ(State().ProjectModified, 0) << answer;
  }
}

TEST_F(SheetCommands, InsertSeveralRowsRefusals) {
  struct Case {
    int kind;
    const char* anchorId;
    const char* belowId;
  } cases[] = {{1, "20", "90"}, {3, "8", "9"}};
  for (const Case& c : cases) {
    UseKind(c.kind);
    Fill(2, {{col::RowId, c.anchorId}});
    Fill(3, {{col::RowId, c.belowId}});
    const int rows = Sheet().Rows();
    Sheet().Select(2, col::Name);
    Click(Main().chrdh);
    EXPECT_TRUE(host.ModalForms().empty()) << c.anchorId;  // no count is asked for
    EXPECT_EQ(Sheet().Rows(), rows) << c.anchorId;
  }
  // The row just above 第一至五部分清单合计 (RowId 8) may take rows below it.
  UseKind(3);
  Fill(2, {{col::RowId, "90"}});
  Fill(3, {{col::RowId, "8"}});
  Sheet().Select(2, col::Name);
  AnswerRowCountBox(host, "2");
  Click(Main().chrdh);
  EXPECT_EQ(Cell(5, col::RowId), "8");
  Main().TreeView4.SetVisible(true);
  host.AnswerMsgBox("请转换到表格状态下插入行。", ui::kAnswerOk);
  Click(Main().chrdh);
}

TEST_F(SheetCommands, CopyRowOfAQuotaRow) {
  Main().Pub().DisplaySettings.QuotaNamePrefix = "  ";
  Fill(2, {{col::RowId, "130"}, {col::QuotaNumber, "10001"}, {col::Name, "  人工挖土 "}, {col::Unit, "m3"},
           {col::LibraryTag, " 预算"}, {col::Quantity, "5"}});
  Sheet().Select(2, col::Name);
  Click(Main().fzhih);
  EXPECT_EQ(Cell(3, col::RowId), "131");
  EXPECT_EQ(Cell(3, col::Serial), "3");
  EXPECT_EQ(Cell(3, col::Name), "  人工挖土");
  EXPECT_EQ(Cell(3, col::LibraryTag), " 预算");  // copied again untrimmed
  EXPECT_EQ(Cell(3, col::Quantity), "5");
  EXPECT_EQ(State().ProjectCalculated, 0);
  EXPECT_EQ(State().ProjectModified, 1);

  // Reserved rows are not copied; the outline tree asks to switch back.
  struct Case {
    int kind;
    const char* id;
  } refused[] = {{1, "32"}, {1, "1"}, {3, "16"}};
  for (const Case& c : refused) {
    UseKind(c.kind);
    Fill(2, {{col::RowId, c.id}, {col::Name, "x"}});
    const int rows = Sheet().Rows();
    Sheet().Select(2, col::Name);
    Click(Main().fzhih);
    EXPECT_EQ(Sheet().Rows(), rows) << c.id;
    EXPECT_EQ(State().ProjectModified, 0) << c.id;
  }
  Main().TreeView4.SetVisible(true);
  host.AnswerMsgBox("请转换到表格状态下复制行。", ui::kAnswerOk);
  Click(Main().fzhih);
}

TEST_F(SheetCommands, PasteOfAnEmptyClipboardWritesNothing) {
  for (const char* clipboard : {"", "  ", "Val(temptab(3))"}) {
    UseKind(1);
    Fill(2, {{col::RowId, "130"}, {col::Name, "a"}});
    Fill(3, {{col::RowId, "131"}, {col::Name, "b"}});
    Sheet().Select(2, col::Name, 3, col::Name);
    Main().LastClickedGrid = 1;
    host.SetClipboard(clipboard);
    Click(Main().niant);
    EXPECT_EQ(Cell(2, col::Name), "a") << "[" << clipboard << "]";
    EXPECT_EQ(Cell(3, col::Name), "b");
    EXPECT_EQ(State().ProjectModified, 0);
  }
}

TEST_F(SheetCommands, PastedLinesAreTrimmedAndTakeTheirLevelsLook) {
  Fill(2, {{col::RowId, "130"}, {col::Level, "2"}});
  Fill(3, {{col::RowId, "131"}});
  Sheet().Select(2, col::Name);
  Main().LastClickedGrid = 1;
  host.SetClipboard(" 甲 \r\n乙\r\n");
  Click(Main().niant);
  EXPECT_EQ(Cell(2, col::Name), "甲");
  EXPECT_EQ(Cell(3, col::Name), "乙");
  const hyd::DisplaySettings& display = Main().Pub().DisplaySettings;
  EXPECT_EQ(Sheet().Cell(grid::CellForeColor, 2, col::Name), display.LevelTextColor[2]);
  EXPECT_EQ(Sheet().Cell(grid::CellForeColor, 3, col::Name), 0);
}

// After a click on the composition grid, 粘贴 renames the resource of the row or changes its unit,
// in the grid and in the project's resource tables; any other column takes nothing.
TEST_F(SheetCommands, PasteIntoTheCompositionGridRenamesTheResource) {
  grid::Grid& composition = Main().VSFlexGrid5;
  if (composition.Rows() < 3) composition.SetRows(3);
  if (composition.Cols() < 4) composition.SetCols(4);
  const char* cells[] = {"410", "旧名称", "kg"};
  for (int c = 0; c < 3; ++c) composition.SetTextMatrix(1, c, cells[c]);
  hyd::ResourceTables& resources = Main().Pub().ResourceTables;
  struct Case {
    int column;
    const char* clipboard;
    const char* cell;  // what the current cell holds afterwards
    const char* name;
    const char* unit;
  } cases[] = {
      {1, " 水泥 P.O42.5 ", " 水泥 P.O42.5 ", "水泥 P.O42.5", "kg"},  // the cell takes the text whole
      {2, " t ", " t ", "水泥 P.O42.5", "t"},
      {3, "99", "", "水泥 P.O42.5", "t"},  // a price column: nothing pasted
  };
  for (const Case& c : cases) {
    State().ProjectModified = 0;
    ASSERT_TRUE(composition.UserClick(1, c.column));
    ASSERT_EQ(Main().LastClickedGrid, 5);
    host.SetClipboard(c.clipboard);
    Click(Main().niant);
    EXPECT_EQ(composition.TextMatrix(1, c.column), c.cell) << c.column;
    EXPECT_EQ(resources.ResourceName[410], c.name) << c.column;
    EXPECT_EQ(resources.ResourceUnit[410], c.unit) << c.column;
    EXPECT_EQ(State().ProjectModified, 1) << c.column;
  }
  EXPECT_EQ(Cell(1, col::Name), "");  // the worksheet took nothing
}

TEST_F(SheetCommands, NumberingSwitchesInvertTheirMarks) {
  for (ui::MenuItem* item : {&Main().asxbh, &Main().Menuzdbdj, &Main().menubfthf}) {
    const bool before = item->Checked();
    Click(*item);
    EXPECT_EQ(item->Checked(), !before) << item->Name();
    Click(*item);
    EXPECT_EQ(item->Checked(), before) << item->Name();
  }
}

// Rows: 1 item level 2, 2 quota 10001, 3 level "2.6", 4 text in the quota cell, 5 blank.
TEST_F(SheetCommands, TableFormSwitchMakesNodesAndBack) {
  Fill(1, {{col::Level, "2"}, {col::Name, "土方"}});
  Fill(2, {{col::QuotaNumber, "10001"}});
  Fill(3, {{col::Level, "2.6"}});
  Fill(4, {{col::QuotaNumber, "abc"}, {col::Level, "x"}});
  if (Main().Menuxsjdxs.Checked()) Click(Main().Menuxsjdxs);  // start from the table form
  ASSERT_FALSE(Main().Menuxsjdxs.Checked());
  EXPECT_EQ(Sheet().OutlineBar(), grid::kOutlineBarNone);
  Click(Main().Menuxsjdxs);
  EXPECT_TRUE(Main().Menuxsjdxs.Checked());
  EXPECT_EQ(Sheet().OutlineBar(), grid::kOutlineBarComplete);
  EXPECT_EQ(Sheet().ColWidth(col::Fixed), 1000);
  EXPECT_TRUE(Sheet().IsSubtotal(1));
  EXPECT_EQ(Sheet().RowOutlineLevel(1), 2);
  EXPECT_FALSE(Sheet().IsSubtotal(2));
  EXPECT_EQ(Sheet().RowOutlineLevel(3), 3);
  EXPECT_TRUE(Sheet().IsSubtotal(4));
  EXPECT_EQ(Sheet().RowOutlineLevel(4), 0);
  // Collapsing the item hides its quota row; the table form shows it again.
  Sheet().SetIsCollapsed(1, grid::kOutlineCollapsed);
  EXPECT_FALSE(Sheet().IsRowShown(2));
  Click(Main().Menuxsjdxs);
  EXPECT_FALSE(Main().Menuxsjdxs.Checked());
  EXPECT_EQ(Sheet().OutlineBar(), grid::kOutlineBarNone);
  EXPECT_EQ(Sheet().IsCollapsed(1), grid::kOutlineExpanded);
  EXPECT_TRUE(Sheet().IsRowShown(2));
  EXPECT_EQ(Cell(1, col::Name), "土方");
  EXPECT_EQ(State().ProjectModified, 0);

  // A free table's last row stays a plain row.
  UseKind(3, 88);
  Click(Main().Menuxsjdxs);
  EXPECT_TRUE(Sheet().IsSubtotal(9));
  EXPECT_FALSE(Sheet().IsSubtotal(10));
}

// Fee rates: class 3 measures 2.5, site 0, indirect 4; class 0 all 1.
TEST_F(SheetCommands, FeeClassMenuOpensOnALeftClickAndWalksTheSection) {
  hyd::FeeRateSet& fees = Main().Pub().ProjectRecords.FeeRateSet;
  fees.FeeClassNames[0] = "0  不计综合费率";
  fees.FeeClassNames[3] = "3  一类基础处理工程";
  fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(3)] = 2.5;
  fees.FeeRateTable[hyd::FeeRateSet::SiteRateIndex(3)] = 0;
  fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(3)] = 4;
  for (long at : {hyd::FeeRateSet::MeasuresRateIndex(0), hyd::FeeRateSet::SiteRateIndex(0), hyd::FeeRateSet::IndirectRateIndex(0)})
    fees.FeeRateTable[at] = 1;
  Fill(1, {{col::RowId, "120"}, {col::QuotaNumber, "10001"}});  // above the chosen row
  Fill(2, {{col::RowId, "121"}, {col::QuotaNumber, "10002"}});  // chosen
  Fill(3, {{col::RowId, "122"}, {col::QuotaNumber, "10003"}});
  Fill(4, {{col::RowId, "123"}, {col::Name, "说明"}});          // passed
  Fill(5, {{col::RowId, "124"}, {col::QuotaNumber, "10004"}});
  Fill(6, {{col::RowId, "125"}, {col::Level, "2"}});            // next item: the walk ends
  Fill(7, {{col::RowId, "126"}, {col::QuotaNumber, "10005"}});

  host.ChoosePopupItem("fl(3)");
  ASSERT_TRUE(Sheet().UserClick(2, col::FeeClass));
  ASSERT_EQ(host.PopupMenus().size(), 1u);
  EXPECT_EQ(host.PopupMenus().front(), "zjcd");
  EXPECT_EQ(Cell(2, col::FeeClass), "3  一类基础处理工程");
  EXPECT_EQ(Cell(2, col::MeasuresRate), "2.5");
  EXPECT_EQ(Cell(2, col::SiteFundsRate), "0");  // the chosen row gets a zero as a number
  EXPECT_EQ(Cell(2, col::IndirectRate), "4");
  for (int r : {3, 5}) {
    EXPECT_EQ(Cell(r, col::FeeClass), "3  一类基础处理工程") << r;
    EXPECT_EQ(Cell(r, col::MeasuresRate), "2.5") << r;
    EXPECT_EQ(Cell(r, col::SiteFundsRate), "") << r;  // the walk leaves a zero rate empty
  }
  EXPECT_EQ(Cell(1, col::FeeClass), "");
  EXPECT_EQ(Cell(4, col::FeeClass), "");
  EXPECT_EQ(Cell(7, col::FeeClass), "");
  EXPECT_EQ(State().ProjectModified, 1);

  // Class 0 is written by its name (chosen, not missing: F5 does not list the row), writes its own
  // rates and touches no row below.
  host.ChoosePopupItem("fl(0)");
  ASSERT_TRUE(Sheet().UserClick(2, col::FeeClass));
  EXPECT_EQ(Cell(2, col::FeeClass), "0  不计综合费率");
  EXPECT_EQ(Cell(2, col::MeasuresRate), "1");
  EXPECT_EQ(Cell(3, col::FeeClass), "3  一类基础处理工程");

  // A quota number of exactly 10000 opens the menu but the choice changes nothing.
  Fill(3, {{col::QuotaNumber, "10000"}});
  host.ChoosePopupItem("fl(3)");
  Fill(3, {{col::FeeClass, ""}});
  ASSERT_TRUE(Sheet().UserClick(3, col::FeeClass));
  EXPECT_EQ(Cell(3, col::FeeClass), "");
}

// 搜索 and 替换 on the task pane. Rows: 1 "  土方开挖" item (indented), 2 quota row 人工挖土方 m3,
// 3 "挖土方" with 土方 again in its unit, and the last row (10) holding 土方 too.
class SheetSearch : public WorksheetFixture {
 protected:
  void SetUp() override {
    WorksheetFixture::SetUp();
    Main().Pub().DisplaySettings.QuotaNamePrefix = "  ";
    Fill(1, {{col::RowId, "120"}, {col::Level, "1"}, {col::Name, "  土方开挖"}});
    Fill(2, {{col::RowId, "121"}, {col::QuotaNumber, "10001"}, {col::Name, "  人工挖土方"}, {col::Unit, "m3"}});
    Fill(3, {{col::RowId, "122"}, {col::Name, "挖土方"}, {col::Unit, "土方m3"}, {col::Remark, "土方"}});
    Fill(10, {{col::RowId, "129"}, {col::ItemNumber, "土方"}});
  }
  std::pair<int, int> Current() { return {Sheet().Row(), Sheet().Col()}; }
};

TEST_F(SheetSearch, StartAndNextVisitEveryMatchInOrder) {
  Main().Text4.SetText("  土方 ");
  Main().Command3.UserClick();
  EXPECT_EQ(Current(), std::make_pair(1, int{col::Name}));
  const std::pair<int, int> order[] = {{2, col::Name}, {3, col::Name}, {3, col::Unit}, {10, col::ItemNumber}};
  for (const auto& expected : order) {
    Main().Command4.UserClick();
    EXPECT_EQ(Current(), expected);
  }
  // The remark of row 3 lies beyond column 6 and is never searched: the message comes next.
  host.AnswerMsgBox("没有找到您要求的数据，请再试试。", ui::kAnswerOk);
  Main().Command4.UserClick();
  // A box of blanks does nothing and says nothing.
  Main().Text4.SetText("   ");
  Main().Command3.UserClick();
  Main().Text4.SetText("混凝土");
  host.AnswerMsgBox("没有找到您要求的数据，请再试试。", ui::kAnswerOk);
  Main().Command3.UserClick();
  EXPECT_EQ(State().ProjectModified, 0);
}

TEST_F(SheetSearch, ReplaceOneOccurrenceAtATime) {
  Main().Text2.SetText("土方");
  Main().Text3.SetText(" 石方 ");
  Main().Command5.UserClick();
  EXPECT_EQ(Cell(1, col::Name), "石方开挖");  // the item's indent goes with the trim
  EXPECT_EQ(State().ProjectModified, 1);
  Main().Command6.UserClick();
  EXPECT_EQ(Cell(2, col::Name), "  人工挖石方");  // a quota row's name gets its indent back
  Main().Command6.UserClick();
  Main().Command6.UserClick();
  EXPECT_EQ(Cell(3, col::Name), "挖石方");
  EXPECT_EQ(Cell(3, col::Unit), "石方m3");
  EXPECT_EQ(Cell(3, col::Remark), "土方");
}

}  // namespace
}  // namespace test

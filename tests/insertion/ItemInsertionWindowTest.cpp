// The floating item insertion window in the started program on the shipped data: its set-up by
// project kind, Esc, and each tab's insertion with the rows it refuses to insert below.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insertion/ItemPickerCommands.h"
#include "insertion/frmxmtj.h"
#include "platform/vb/Numbers.h"
#include "quotapanels/frmdezntz.h"
#include "worksheet/WorksheetFixture.h"

namespace {

using test::WorksheetFixture;
namespace col = hyd::worksheet_columns;

class ItemInsertionWindowTest : public WorksheetFixture {
 protected:
  hyd::frmxmtj& Window() { return hyd::ItemInsertionWindow(Main().Program()); }
  hyd::frmxmtj& Show() {
    Main().menutjxmj.UserClick();
    return Window();
  }
  std::string Prefix(int level) { return Main().Program().ModPubVar.DisplaySettings.LevelNamePrefix[level]; }
  static ui::Node* NodeStarting(ui::TreeView& tree, std::string_view text) {
    for (int i = 1; i <= tree.Nodes().Count(); ++i)
      if (tree.Nodes()(i).Text().starts_with(text)) return &tree.Nodes()(i);
    ADD_FAILURE() << "no node " << text;
    return nullptr;
  }
  template <class List>
  static int Entry(const List& list, std::string_view begins) {
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.List(i).starts_with(begins)) return i;
    ADD_FAILURE() << "no entry " << begins;
    return -1;
  }
  // Selects the node and double-clicks it.
  static void Insert(ui::TreeView& tree, std::string_view text) {
    ui::Node* node = NodeStarting(tree, text);
    ASSERT_NE(node, nullptr);
    tree.SetSelectedItem(node);
    tree.UserDblClickNode(*node);
  }
  std::vector<std::string> Row(int r, std::initializer_list<int> cols) {
    std::vector<std::string> cells;
    for (int c : cols) cells.push_back(Cell(r, c));
    return cells;
  }
};

TEST_F(ItemInsertionWindowTest, OpensOnTheTabOfTheProjectKindAndEscHidesIt) {
  UseKind(3, 0, 2);
  hyd::frmxmtj& w = Show();
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(Main().menutjxmj.Checked());
  EXPECT_EQ(w.SSTab4.Tab(), 0);
  EXPECT_EQ(w.Combo2.Text(), "水利工程工程量清单(2007版)");
  EXPECT_EQ(w.TreeView2.Nodes()(1).Text(), "工程量清单（2007版）");
  EXPECT_EQ(w.TreeView2.SelectedItem()->Text(), "第一部分 建筑工程");
  EXPECT_EQ(w.TreeView4.Nodes().Count(), 28);
  EXPECT_EQ(w.Combo3.Text(), "预算定额");
  EXPECT_EQ(w.List3.List(0), "土方开挖回填.txt");
  w.UserKey(ui::kKeyEscape);
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(Main().menutjxmj.Checked());
  // Shown again it keeps its lists; the set-up does not run again.
  w.Combo2.UserSelect(2);
  Show();
  EXPECT_EQ(w.TreeView2.Nodes()(1).Text(), "工程量清单（国内标2003）");
}

TEST_F(ItemInsertionWindowTest, AnEstimateGetsItemsFromTheItemTable) {
  UseKind(1, 0, 3);
  Fill(1, {{col::Fixed, "一"}, {col::Name, "第一部分  建筑工程"}, {col::RowId, "82"}});
  Fill(2, {{col::Name, "静态总投资"}, {col::RowId, "40"}});
  Fill(3, {{col::Name, "自定义"}, {col::RowId, "100"}});
  hyd::frmxmtj& w = Show();
  EXPECT_EQ(w.SSTab4.Tab(), 1);
  Sheet().Select(1, col::Name);
  Insert(w.TreeView3, "1010000,");
  Insert(w.TreeView3, "1010100,");
  Insert(w.TreeView3, "1010103,");
  Insert(w.TreeView3, "1000000,");  // a part inserts nothing
  // Item 01 gives 一, sub-item 01 gives 1, detail 03 gives 3; RowIds from the largest, 100.
  EXPECT_EQ(Row(2, {col::Level, col::ItemNumber, col::Name, col::Unit, col::RowId}),
            (std::vector<std::string>{"1", "一", "挡水工程", "", "101"}));
  EXPECT_EQ(Row(3, {col::Level, col::ItemNumber, col::Name, col::Unit, col::RowId}),
            (std::vector<std::string>{"2", Prefix(2) + "1", "混凝土坝（闸）工程", "", "102"}));
  EXPECT_EQ(Row(4, {col::Level, col::ItemNumber, col::Name, col::Unit, col::RowId}),
            (std::vector<std::string>{"3", Prefix(3) + "3", "混凝土", "m3", "103"}));
  EXPECT_EQ(Cell(5, col::Name), "静态总投资");
  EXPECT_EQ(Sheet().Row(), 4);
  EXPECT_EQ(State().ProjectModified, 1);
  EXPECT_EQ(State().ProjectCalculated, 1);
  // Below the estimate's standard rows 2 to 50 nothing goes in.
  Sheet().Select(5, col::Name);
  Insert(w.TreeView3, "1010101,");
  EXPECT_EQ(Sheet().Rows(), 7);
  // The other works' table numbers its first item 一 as well: beside 挡水工程 it becomes 二.
  w.Combo5.UserSelect(Entry(w.Combo5, "引水河道工程"));
  Sheet().Select(4, col::Name);
  Insert(w.TreeView3, "1010000,");
  EXPECT_EQ(Row(5, {col::Level, col::ItemNumber, col::Name}), (std::vector<std::string>{"1", "二", "渠（管）道工程"}));
}

TEST_F(ItemInsertionWindowTest, ABillGetsSequenceNumbersAndItsInsuranceRows) {
  UseKind(3, 0, 3);
  Fill(1, {{col::Fixed, "一"}, {col::Name, "建筑工程"}, {col::RowId, "20"}});
  Fill(2, {{col::Name, "合计"}, {col::RowId, "10"}});
  hyd::frmxmtj& w = Show();
  Sheet().Select(1, col::Name);
  Insert(w.TreeView2, "  500101002 ");
  Insert(w.TreeView2, "  500101002 ");
  Insert(w.TreeView2, " 500801001 ");
  Insert(w.TreeView2, " 500801002 ");
  Insert(w.TreeView2, "第一部分");  // a chapter is refused
  // The first 500101002 finds no other row of that code: 000; the second finds the first: 001.
  // Both keep the level prefix, as the file keeps it and a reopened project shows it.
  EXPECT_EQ(Row(2, {col::Level, col::ItemNumber, col::Name, col::Unit, col::RowKind, col::RowId}),
            (std::vector<std::string>{"3", Prefix(3) + "500101002000", "一般土方开挖", "m3", "", "81"}));
  EXPECT_EQ(Cell(3, col::ItemNumber), Prefix(3) + "500101002001");

  // The insurance lines are marked by their names and keep their codes: no running number.
  EXPECT_EQ(Row(4, {col::Level, col::ItemNumber, col::Name, col::RowKind}),
            (std::vector<std::string>{"2", Prefix(2) + "500801001", "按合同条款规定，提供建筑工程一切险", "8001"}));
  EXPECT_EQ(Row(5, {col::ItemNumber, col::Name, col::RowKind}),
            (std::vector<std::string>{Prefix(2) + "500801002", "按合同条款规定，提供第三方责任险", "8002"}));
  EXPECT_EQ(Cell(6, col::Name), "合计");
  // Below the bill's standard rows 8 to 16 nothing goes in.
  Sheet().Select(6, col::Name);
  Insert(w.TreeView2, "  500101001 ");
  EXPECT_EQ(Sheet().Rows(), 8);
  // The 2005 edition adds no sequence number; its insurance lines are marked as well.
  w.Combo2.UserSelect(1);
  Sheet().Select(1, col::Name);
  Insert(w.TreeView2, "  Z202-1 ");
  EXPECT_EQ(Cell(2, col::ItemNumber), Prefix(3) + "Z202-1");
  Insert(w.TreeView2, "  Z101-2 ");
  EXPECT_EQ(Row(3, {col::ItemNumber, col::RowKind}), (std::vector<std::string>{Prefix(3) + "Z101-2", "8002"}));
  EXPECT_EQ(State().ProjectCalculated, 1);
}

// A row of the same code typed or imported (nine digits, with its level prefix or without) counts
// toward the running number like an inserted one.
TEST_F(ItemInsertionWindowTest, ARunningNumberCountsTypedAndImportedRows) {
  UseKind(3, 0, 5);
  Fill(1, {{col::Fixed, "一"}, {col::Name, "建筑工程"}, {col::RowId, "20"}});
  Fill(2, {{col::Level, "3"}, {col::Name, "导入"}, {col::RowId, "21"}});
  Sheet().SetTextMatrix(2, col::ItemNumber, Prefix(3) + "500101002");
  Fill(3, {{col::Level, "3"}, {col::ItemNumber, "500101002"}, {col::Name, "键入"}, {col::RowId, "22"}});
  Fill(4, {{col::Name, "合计"}, {col::RowId, "10"}});
  hyd::frmxmtj& w = Show();
  Sheet().Select(3, col::Name);
  Insert(w.TreeView2, "  500101002 ");
  EXPECT_EQ(Cell(4, col::ItemNumber), Prefix(3) + "500101002002");
  // The imported and typed codes stay as they came.
  EXPECT_EQ(Cell(2, col::ItemNumber), Prefix(3) + "500101002");
  EXPECT_EQ(Cell(3, col::ItemNumber), "500101002");
}

// Each edition's two insurance lines are marked, so that F5 prices them once 保险费设置 has set
// them up; the lines are the shipped templates'.
TEST_F(ItemInsertionWindowTest, TheInsuranceLinesOfEveryEditionAreMarked) {
  struct Case {
    int edition;
    const char* allRisks;
    const char* thirdParty;
  };
  const Case cases[] = {{0, " 500801001 ", " 500801002 "}, {1, "  Z101-1 ", "  Z101-2 "}, {2, "  Z101-1 ", "  Z101-2 "}};
  UseKind(3, 0, 2);
  hyd::frmxmtj& w = Show();
  for (const Case& c : cases) {
    UseKind(3, 0, 2);
    Fill(1, {{col::Fixed, "一"}, {col::Name, "建筑工程"}, {col::RowId, "20"}});
    Fill(2, {{col::Name, "合计"}, {col::RowId, "10"}});
    w.Combo2.UserSelect(c.edition);
    Sheet().Select(1, col::Name);
    Insert(w.TreeView2, c.allRisks);
    Insert(w.TreeView2, c.thirdParty);
    EXPECT_EQ(Row(2, {col::Name, col::RowKind}),
              (std::vector<std::string>{"按合同条款规定，提供建筑工程一切险", "8001"}))
        << c.edition;
    EXPECT_EQ(Row(3, {col::Name, col::RowKind}), (std::vector<std::string>{"按合同条款规定，提供第三方责任险", "8002"}))
        << c.edition;
  }
}

// A chapter of a template goes in under the part head, a level below it, in every edition.
TEST_F(ItemInsertionWindowTest, AChapterOfATemplateNestsUnderItsPart) {
  struct Case {
    int edition;
    const char* node;
    const char* number;
  };
  const Case cases[] = {{0, " 5002 ", "5002"}, {1, " 201 ", "201"}, {2, " 202 ", "202"}};
  UseKind(3, 0, 2);
  hyd::frmxmtj& w = Show();
  for (const Case& c : cases) {
    UseKind(3, 0, 2);
    Fill(1, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "建筑工程"}, {col::RowId, "20"}});
    Fill(2, {{col::Name, "第一至五部分清单合计"}, {col::RowId, "8"}});
    w.Combo2.UserSelect(c.edition);
    Sheet().Select(1, col::Name);
    Insert(w.TreeView2, c.node);
    EXPECT_EQ(Row(2, {col::Level, col::ItemNumber}), (std::vector<std::string>{"2", Prefix(2) + c.number}))
        << c.node;
    EXPECT_EQ(Cell(1, col::Level), "1");
  }
}

TEST_F(ItemInsertionWindowTest, AQuotaGoesInDirectlyOrToTheSynthesiser) {
  UseKind(1, 0, 2);
  Fill(1, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, "土方工程"}, {col::Unit, "m3"},
           {col::Quantity, "250"}, {col::RowId, "100"}});
  hyd::frmxmtj& w = Show();
  Main().SetQuantityLinked(true);
  Sheet().Select(1, col::Name);
  w.List2.UserClickItem(Entry(w.List2, "10001,"));
  w.List2.UserDblClick();
  // Quota 10001 is neither listed among the adjustable quotas nor in a synthesiser range.
  EXPECT_EQ(Row(2, {col::QuotaNumber, col::Name, col::Unit, col::Quantity, col::QuotaQuantity, col::LibraryTag,
                    col::RowId}),
            (std::vector<std::string>{"10001", "  人工挖一般土方 Ⅰ～Ⅱ类土", "m3", "250", "100", "预算", "101"}));
  EXPECT_EQ(Cell(2, col::FeeClass), "10 三类土石方工程");  // earth work, a project of no category
  EXPECT_EQ(State().ProjectCalculated, 0);

  // Concrete quota 40001 is listed: the synthesiser composes it and puts in its own rows.
  w.Combo4.UserSelect(3);
  Sheet().Select(2, col::Name);
  host.OnModal<hyd::frmdezntz>("frmdezntz", [](hyd::frmdezntz& s) {
    s.Text5.SetFocus();
    s.UserKey(ui::kKeyReturn);
  });
  w.List2.UserClickItem(Entry(w.List2, "40001,"));
  w.List2.UserDblClick();
  EXPECT_EQ(host.ModalForms().back(), "frmdezntz");
  EXPECT_EQ(Cell(3, col::QuotaNumber), "40001");
}

TEST_F(ItemInsertionWindowTest, AModuleGoesInWithItsFeeClass) {
  UseKind(1, 0, 2);
  Fill(1, {{col::Level, "1"}, {col::Name, "土方工程"}, {col::RowId, "100"}});
  hyd::FeeRateSet& fees = Main().Program().ModPubVar.ProjectRecords.FeeRateSet;
  fees.FeeClassNames[1] = "1 土方工程";
  fees.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(1)] = 2;
  fees.FeeRateTable[hyd::FeeRateSet::SiteRateIndex(1)] = 3.5;
  fees.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(1)] = 8.5;
  hyd::frmxmtj& w = Show();
  EXPECT_EQ(w.Combo1.Text(), "1 土方工程");
  w.List3.UserClickItem(0);
  // Listed from the highest number down, all ticked.
  ASSERT_EQ(w.VSFlexGrid1.Rows(), 4);
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 0), "10041");
  EXPECT_EQ(w.VSFlexGrid1.TextMatrix(3, 0), "10001");
  w.VSFlexGrid1.SetCell(grid::CellChecked, 2, 5, 2, 5, grid::kUnchecked);  // leave out 10021
  Sheet().Select(1, col::Name);
  w.Command1.UserClick();
  EXPECT_EQ(Row(2, {col::QuotaNumber, col::QuotaQuantity, col::Unit, col::LibraryTag, col::FeeClass, col::MeasuresRate,
                    col::SiteFundsRate, col::IndirectRate}),
            (std::vector<std::string>{"10041", "100", "m3", "预算", "1 土方工程", "2", "3.5", "8.5"}));
  EXPECT_EQ(Cell(3, col::QuotaNumber), "10001");
  EXPECT_EQ(Cell(4, col::QuotaNumber), "");
  EXPECT_EQ(State().ProjectCalculated, 0);
  // A fee class outside the table is refused before any row goes in.
  w.Combo1.SetText("36");
  host.AnswerMsgBox("在将定额模块添加到主表格时出错，请再试试。", ui::kAnswerOk);
  w.Command1.UserClick();
  EXPECT_EQ(Cell(2, col::QuotaNumber), "10041");
  EXPECT_EQ(Sheet().Rows(), 5);
  // A blank current row takes the first quota itself, the next one goes below it, and the row
  // the second insertion made stays empty below the last quota.
  w.Combo1.SetText("");
  w.VSFlexGrid1.SetCell(grid::CellChecked, 3, 5, 3, 5, grid::kUnchecked);  // 10041 and 10021 only
  w.VSFlexGrid1.SetCell(grid::CellChecked, 2, 5, 2, 5, grid::kChecked);
  Sheet().Select(4, col::Name);
  w.Command1.UserClick();
  // With the class box emptied a quota takes its library's class: 10041 is earth and rock work,
  // class 10 in a project of no category; its rates are 0 in a new project, so the cells stay empty.
  EXPECT_EQ(Row(4, {col::QuotaNumber, col::FeeClass, col::MeasuresRate}),
            (std::vector<std::string>{"10041", "10 三类土石方工程", ""}));
  EXPECT_EQ(Cell(5, col::QuotaNumber), "10021");
  EXPECT_EQ(Cell(6, col::QuotaNumber), "");
  EXPECT_EQ(Sheet().Rows(), 7);
}

TEST_F(ItemInsertionWindowTest, AResourceRowIsBuiltOnTheTemplateQuota) {
  UseKind(1, 0, 2);
  Fill(1, {{col::Level, "1"}, {col::Name, "土方工程"}, {col::Unit, "m3"}, {col::Quantity, "250"}, {col::RowId, "100"}});
  hyd::frmxmtj& w = Show();
  Main().SetQuantityLinked(true);
  w.TreeView4.UserClickNode(*NodeStarting(w.TreeView4, "土、石方工程机械"));
  ASSERT_EQ(w.VSFlexGrid2.TextMatrix(1, 0), "1001");
  EXPECT_EQ(w.VSFlexGrid2.TextMatrix(1, 3), "1260.7");
  w.VSFlexGrid2.Select(1, 1);
  Sheet().Select(1, col::Name);
  w.VSFlexGrid2.UserDblClick();
  EXPECT_EQ(Row(2, {col::QuotaNumber, col::Name, col::Unit, col::Quantity, col::RowKind, col::LibraryTag,
                    col::QuotaQuantity, col::RowId}),
            (std::vector<std::string>{"99001", "  单斗挖掘机 液压 1m3", "台班", "250", "2", "补充", "1", "101"}));
  EXPECT_EQ(Cell(2, col::AdjustmentNote), "量[390:1.000→0.000 1001:0→1.000]");
  EXPECT_EQ(Cell(2, col::QuotaSubstitution), "0,0,0, 0, 0, 0, 0,0,0, 0,0,0,0,0,19994,390,0,1001,1");
  EXPECT_EQ(Cell(2, col::QuotaComposition), "1001,1,390,0,-1");
  // No rule classes the template quota and no classed quota stands above it: it has no class.
  EXPECT_EQ(Cell(2, col::FeeClass), "");
  EXPECT_EQ(State().ProjectCalculated, 0);
  // A group without resources of its own lists one empty row.
  w.TreeView4.UserClickNode(*NodeStarting(w.TreeView4, "材料"));
  EXPECT_EQ(w.VSFlexGrid2.Rows(), 2);
}

TEST_F(ItemInsertionWindowTest, EveryPathRefusesWhereItsRowsAreKept) {
  // Each insertion path below each row: an estimate's standard rows 2 to 32 (the item table up
  // to 50), a bill's 8 to 16; the outline tree refuses the quota, module and resource tabs.
  struct Case {
    int kind;
    const char* rowId;
    int path;  // 0 item table, 1 template, 2 quota, 3 module, 4 resource
    bool inserted;
  };
  const Case cases[] = {
      {1, "1", 0, true},    {1, "2", 0, false},  {1, "50", 0, false}, {1, "51", 0, true},
      {1, "1", 1, true},    {1, "32", 1, false}, {1, "33", 1, true},  {1, "1", 2, false},
      {1, "33", 2, true},   {1, "1", 4, true},   {1, "32", 4, false}, {3, "8", 1, false},
      {3, "17", 1, true},   {3, "16", 2, false}, {3, "16", 4, false}, {3, "12", 3, false},
  };
  for (const Case& c : cases) {
    UseKind(c.kind, 0, 2);
    Fill(1, {{col::Name, "行"}, {col::RowId, c.rowId}});
    hyd::frmxmtj& w = Show();
    Sheet().Select(1, col::Name);
    switch (c.path) {
      case 0:
        Insert(w.TreeView3, "1010101,");
        break;
      case 1:
        w.Combo2.UserSelect(0);  // an estimate's window opens without a template
        Insert(w.TreeView2, "  500101001 ");
        break;
      case 2:
        w.List2.UserClickItem(Entry(w.List2, "10001,"));
        w.List2.UserDblClick();
        break;
      case 3:
        w.List3.UserClickItem(0);
        w.Command1.UserClick();
        break;
      case 4:
        w.TreeView4.UserClickNode(*NodeStarting(w.TreeView4, "人工"));
        w.VSFlexGrid2.Select(1, 1);
        w.VSFlexGrid2.UserDblClick();
        break;
    }
    EXPECT_EQ(Sheet().Rows() > 3, c.inserted) << c.kind << " " << c.rowId << " path " << c.path;
    w.UserKey(ui::kKeyEscape);
  }
  UseKind(1, 0, 2);
  Fill(1, {{col::Name, "行"}, {col::RowId, "100"}});
  hyd::frmxmtj& w = Show();
  Main().TreeView4.SetVisible(true);
  host.AnswerMsgBox("请转换到表格状态下进行项目节的添加。", ui::kAnswerOk);
  w.List2.UserClickItem(Entry(w.List2, "10001,"));
  w.List2.UserDblClick();
  EXPECT_EQ(Sheet().Rows(), 3);
}

TEST_F(ItemInsertionWindowTest, TheQuotaTabListsAndSearchesTheLibraries) {
  UseKind(1, 0, 2);
  hyd::frmxmtj& w = Show();
  // At load: the section lines of budget chapter 1 and the quota lines read before chapter 2.
  EXPECT_EQ(w.List1.List(0), "一、土方工程");
  EXPECT_EQ(w.List2.List(0).substr(0, 6), "10001,");
  for (const std::string& line : w.List2.Items()) EXPECT_LT(vb::Val(line), 20000) << line;
  // The supplementary library lists its whole names file in the quota list, nothing else.
  w.Combo3.UserSelect(4);
  EXPECT_EQ(w.Combo3.Text(), "补充定额");
  EXPECT_EQ(w.List1.ListCount(), 0);
  EXPECT_EQ(w.List2.Items(), (std::vector<std::string>{"90001,生态袋护坡 土料装袋码放,100,m2", "90002,植草护坡 满铺草皮,100,m2",
                                                       "90003,长臂挖掘机清淤 Ⅲ类土,100,m3", "99001,单价×数量,1,元"}));
  // A search lists each matching quota line once, and says so in the status bar when none does.
  w.Text1.SetText("护坡");
  w.Command2.UserClick();
  EXPECT_EQ(w.List2.ListCount(), 2);
  EXPECT_EQ(Main().StatusBar1.Panels()(3).Text(), "");
  w.Text1.SetText("无此定额");
  w.Command2.UserClick();
  EXPECT_EQ(w.List2.ListCount(), 0);
  EXPECT_EQ(Main().StatusBar1.Panels()(3).Text(), "在本文件中找不到 无此定额");
  // A blank search text changes nothing.
  w.Text1.SetText("  ");
  Main().StatusBar1.Panels()(3).SetText("x");
  w.Command2.UserClick();
  EXPECT_EQ(Main().StatusBar1.Panels()(3).Text(), "x");
}

TEST_F(ItemInsertionWindowTest, DocksAtTheTopEdgeOnceTheMouseHasBeenOverItAndLeft) {
  // Screen 1200 × 900 pixels = 18000 × 13500 twips; the window at left 3000, top 0 twips spans
  // pixels 200 to 200 + width / 15 across.
  host.SetScreenSize(18000, 13500);
  hyd::frmxmtj& w = Show();
  w.Move(3000, 0, w.Width(), w.Height());
  const int inside = 200 + static_cast<int>(w.Width() / 15) / 2;
  host.SetCursorPos(inside, 800);  // below the window
  host.AdvanceTime(300);
  // Not seen yet, and it has the keyboard: it stays.
  EXPECT_EQ(w.Top(), 0);
  host.SetCursorPos(inside, 100);  // over it
  host.AdvanceTime(100);
  host.SetCursorPos(inside, 800);
  host.AdvanceTime(300);
  EXPECT_EQ(w.Top(), 0);  // still the active window
  Main().UserActivate();  // back to the worksheet
  host.AdvanceTime(100);
  EXPECT_EQ(w.Top(), -w.Height() + 50);
  host.SetCursorPos(inside, 2);  // the top screen row within its span
  host.AdvanceTime(100);
  EXPECT_EQ(w.Top(), 0);
  host.SetCursorPos(200, 2);  // on its left border: outside for the show test
  w.Move(3000, -w.Height() + 50, w.Width(), w.Height());
  host.AdvanceTime(100);
  EXPECT_EQ(w.Top(), -w.Height() + 50);
  // At the bottom edge it goes wholly below the screen.
  w.Move(3000, 13500 - w.Height(), w.Width(), w.Height());
  host.SetCursorPos(inside, 100);
  host.AdvanceTime(100);
  EXPECT_EQ(w.Top(), 13500 + 50);
}

// F6 on a screen where the designed place reaches past the right edge: the host puts it wholly
// on the screen against the edge, and there it stays until the mouse has been over it and left
// (it used to slide away at the first tick, a strip of a few pixels left and the keys going to
// the worksheet).
TEST_F(ItemInsertionWindowTest, AtTheRightEdgeItStaysUntilTheMouseHasBeenOverIt) {
  host.SetScreenSize(18000, 13500);
  hyd::frmxmtj& w = Show();
  const float againstEdge = 18000 - w.Width();
  w.Move(againstEdge, 1500, w.Width(), w.Height());
  Main().UserActivate();
  const int left = static_cast<int>(againstEdge / 15), mid = 100 + static_cast<int>(w.Height() / 15) / 2;
  host.SetCursorPos(300, mid);  // over the worksheet
  host.AdvanceTime(500);
  EXPECT_EQ(w.Left(), againstEdge);
  host.SetCursorPos(left + 10, mid);
  host.AdvanceTime(100);
  host.SetCursorPos(300, mid);
  host.AdvanceTime(100);
  EXPECT_EQ(w.Left(), 18000 - 50);
  // The edge touched within its span brings it back, and it waits for the mouse again.
  host.SetCursorPos(1199, mid);
  host.AdvanceTime(100);
  EXPECT_EQ(w.Left(), againstEdge);
}

}  // namespace

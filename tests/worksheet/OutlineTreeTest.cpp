// The outline tree: 树状表格互换 there and back, where each row's node goes, the node texts and
// pictures, the tree's menu commands and the dialogs a double-click on a node opens.
#include <string>
#include <vector>

#include "WorksheetFixture.h"
#include "worksheet/OutlineTree.h"

namespace test {
namespace {

constexpr const char* kRoot = "jdjsxm";

struct RowSpec {
  const char* id;
  const char* level;
  const char* item;
  const char* name;
  const char* quota;
};

class OutlineTree : public WorksheetFixture {
 protected:
  void Rows(int kind, int subKind, const std::vector<RowSpec>& rows) {
    UseKind(kind, subKind, static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
      const RowSpec& r = rows[i];
      Fill(static_cast<int>(i) + 1,
           {{col::RowId, r.id}, {col::Level, r.level}, {col::ItemNumber, r.item}, {col::Name, r.name}, {col::QuotaNumber, r.quota}});
    }
  }
  ui::TreeView& Tree() { return Main().TreeView4; }
  ui::Node& Node(const std::string& key) { return Tree().Nodes()(key); }
  std::string ParentOf(const std::string& key) {
    ui::Node* parent = Node(key).Parent();
    return parent ? parent->Key() : "";
  }
  std::vector<std::string> ChildKeys(const std::string& key) {
    std::vector<std::string> keys;
    for (ui::Node* n = Node(key).Child(); n != nullptr; n = n->Next()) keys.push_back(n->Key());
    return keys;
  }
  // Registers a stand-in for a window a double-click opens; `opened` records which ran.
  void Fake(const std::string& name) {
    Main().Program().Commands.Register(name, [this, name] { opened.push_back(name); });
  }

  std::vector<std::string> opened;
};

// An estimate: standard rows, items of levels 1 to 4, quota blocks and a blank row.
const std::vector<RowSpec> kEstimate = {
    {"1", "", "", "工程部分", ""},        // 1
    {"2", "", "", "建筑工程", ""},        // 2
    {"100", "1", "一", "土方工程", ""},   // 3
    {"101", "2", "1", "开挖", ""},        // 4
    {"102", "", "", "  人工挖土", "10001"},  // 5
    {"103", "", "", "  机械挖土", "10002"},  // 6
    {"104", "", "", "  运土", "10003"},      // 7
    {"105", "1", "二", "混凝土", ""},     // 8
    {"106", "3", "1", "浇筑", ""},        // 9: level 3 right below level 1
    {"107", "", "", "", ""},              // 10: a blank row
    {"108", "", "", "  模板", "10004"},   // 11
    {"109", "4", "x", "细目", ""},        // 12
    {"3", "", "", "独立费用", ""},        // 13
};

TEST_F(OutlineTree, SwitchBuildsTheTreeInTheGridsPlace) {
  Rows(1, 0, kEstimate);
  ASSERT_TRUE(Main().cdszbghh.Checked());
  ASSERT_TRUE(Main().cdszbghh.Enabled());
  Main().cdszbghh.UserClick();

  EXPECT_FALSE(Sheet().Visible());
  EXPECT_TRUE(Tree().Visible());
  EXPECT_FALSE(Main().cdszbghh.Checked());
  EXPECT_FALSE(Main().ProgressBar1.Visible());
  EXPECT_EQ(Main().StatusBar1.Panels()("stazt5").Text(), "请不要进行插入和删除行操作！");
  ASSERT_EQ(Sheet().Cols(), 32);
  EXPECT_EQ(Cell(0, 31), "父节点");
  EXPECT_EQ(Sheet().ColWidth(31), 0);

  ui::Node& root = Node(kRoot);
  EXPECT_EQ(root.Text(), "建设项目");
  EXPECT_EQ(Tree().SelectedItem(), &root);
  EXPECT_TRUE(root.Expanded());
  EXPECT_EQ(Tree().Nodes().Count(), 14);
  EXPECT_EQ(ChildKeys(kRoot), (std::vector<std::string>{"1_", "2_", "107_", "3_"}));

  struct Expected {
    const char* key;
    const char* parent;
    const char* text;
    int image;
  } expected[] = {
      {"1_", kRoot, "工程部分", 3},   {"100_", "2_", "一 土方工程", 5}, {"101_", "100_", "1 开挖", 7},
      {"102_", "101_", "10001 人工挖土", 13}, {"103_", "101_", "10002 机械挖土", 13},
      {"104_", "101_", "10003 运土", 13},     {"105_", "2_", "二 混凝土", 5},
      {"106_", "105_", "1 浇筑", 9},          {"107_", kRoot, "", 3},
      {"108_", "107_", "10004 模板", 13},     {"109_", "107_", "x 细目", 23},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.key);
    EXPECT_EQ(ParentOf(e.key), e.parent);
    EXPECT_EQ(Node(e.key).Text(), e.text);
    EXPECT_EQ(Node(e.key).Image(), e.image);
    EXPECT_EQ(Node(e.key).SelectedImage(), e.image + 1);
  }
  // Each row's parent key is in its parent cell.
  EXPECT_EQ(Cell(5, 31), "101_");
  EXPECT_EQ(Cell(1, 31), kRoot);
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(OutlineTree, SwitchingBackOnlyShowsTheGridAndTheColumnIsAddedOnce) {
  Rows(1, 0, kEstimate);
  Main().cdszbghh_Click();
  Main().cdszbghh_Click();
  EXPECT_TRUE(Sheet().Visible());
  EXPECT_FALSE(Tree().Visible());
  EXPECT_TRUE(Main().cdszbghh.Checked());
  EXPECT_EQ(Main().StatusBar1.Panels()("stazt5").Text(), "请不要进行插入和删除行操作！");
  EXPECT_EQ(Sheet().Cols(), 32);

  // The next swap builds afresh from the rows as they are now, in the same parent column.
  Fill(4, {{col::Level, "1"}});
  Main().cdszbghh_Click();
  EXPECT_EQ(Sheet().Cols(), 32);
  EXPECT_EQ(Cell(0, 31), "父节点");
  EXPECT_EQ(ParentOf("101_"), "2_");
  EXPECT_EQ(ParentOf("102_"), "101_");

  // Setting the columns up for another project drops the parent column.
  Main().cdszbghh_Click();
  Main().Qdsbgsz();
  EXPECT_EQ(Sheet().Cols(), 31);
}

TEST_F(OutlineTree, BillsAndFreeTablesHangLevelOneUnderTheRoot) {
  Rows(3, 0,
       {{"8", "", "", "分类分项", ""},
        {"100", "1", "1", "土方", ""},
        {"101", "2", "1.1", "开挖", ""},
        {"102", "3", "1.1.1", "人工", ""},
        {"103", "", "", "  挖土", "10001"}});
  Main().cdszbghh_Click();
  EXPECT_EQ(ParentOf("100_"), kRoot);
  EXPECT_EQ(ParentOf("101_"), "100_");
  EXPECT_EQ(ParentOf("103_"), "102_");
  EXPECT_EQ(Node("101_").Image(), 9);
  EXPECT_EQ(Node("102_").Image(), 11);

  // A free table that starts with a quota row: it hangs under the root, and so does the next one.
  Main().cdszbghh_Click();
  Rows(3, 88, {{"81", "", "", "  挖土", "10001"}, {"82", "", "", "  运土", "10002"}, {"83", "1", "1", "项", ""}});
  Main().cdszbghh_Click();
  EXPECT_EQ(ParentOf("81_"), kRoot);
  EXPECT_EQ(ParentOf("82_"), kRoot);
  EXPECT_EQ(ParentOf("83_"), kRoot);
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(OutlineTree, QuotaRowWithALevelHangsUnderTheItemAbove) {
  // While the calculation runs a quota row carries level 99; it must not become its own parent.
  Rows(1, 0, {{"2", "", "", "建筑工程", ""}, {"100", "2", "1", "开挖", ""}, {"101", "99", "", "  挖土", "10001"},
              {"102", "", "", "  运土", "10002"}});
  Main().cdszbghh_Click();
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(ParentOf("101_"), "100_");
  EXPECT_EQ(ParentOf("102_"), "100_");
}

TEST_F(OutlineTree, RowWithoutRowIdStopsTheBuildAndTheNextSwapsRecover) {
  Rows(1, 0, {{"2", "", "", "建筑工程", ""}, {"", "1", "一", "无标识", ""}, {"101", "1", "二", "有标识", ""}});
  host.AnswerMsgBox("在进行树状表格互换时出错，请再试试", ui::kAnswerOk);
  Main().cdszbghh_Click();
  EXPECT_EQ(host.Prompts().back().title, "问题提示");
  EXPECT_EQ(host.Prompts().back().icon, ui::kInformation);
  EXPECT_FALSE(Sheet().Visible());
  EXPECT_FALSE(Main().cdszbghh.Checked());
  EXPECT_NE(Tree().Nodes().Find("2_"), nullptr);
  EXPECT_EQ(Tree().Nodes().Find("101_"), nullptr);

  Main().cdszbghh_Click();
  EXPECT_TRUE(Sheet().Visible());
  Fill(2, {{col::RowId, "100"}});
  Main().cdszbghh_Click();
  EXPECT_EQ(ParentOf("101_"), "2_");
}

TEST_F(OutlineTree, ClickSelectsTheNodesRowAndTheRootNothing) {
  Rows(1, 0, kEstimate);
  Main().cdszbghh_Click();
  Sheet().Select(13, col::Unit);
  Tree().UserClickNode(Node("102_"));
  EXPECT_EQ(Sheet().Row(), 5);
  EXPECT_EQ(Sheet().Col(), col::Name);
  EXPECT_EQ(State().CurrentRow, 5);
  Tree().UserClickNode(Node(kRoot));
  EXPECT_EQ(Sheet().Row(), 5);
}

TEST_F(OutlineTree, NodeOfAChangedRowActsOnNoRowAndTheTreeIsBuiltAgain) {
  Rows(1, 0, kEstimate);
  Main().cdszbghh_Click();
  // The row of 102_ went without the tree hearing of it, and another row took its RowId.
  Sheet().RemoveItem(5);
  Fill(6, {{col::RowId, "102"}});
  Sheet().Select(12, col::Name);
  State().CurrentRow = 12;
  Fake("frmdetz");
  Fill(6, {{col::RowKind, "1"}});
  ui::Node& stale = Node("102_");
  Tree().UserDblClickNode(stale);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(Sheet().Row(), 12);
  // The rebuilt tree shows the row that holds the RowId now, and selects its root.
  EXPECT_EQ(Node("102_").Text(), "10003 运土");
  EXPECT_EQ(Tree().Nodes().Find("104_"), nullptr);
  EXPECT_EQ(Tree().SelectedItem(), &Node(kRoot));
  Tree().UserDblClickNode(Node("102_"));
  EXPECT_EQ(opened, (std::vector<std::string>{"frmdetz"}));
}

TEST_F(OutlineTree, MenuCommandsOfAChangedRowsNodeActOnNoRow) {
  Rows(1, 0, kEstimate);
  Main().cdszbghh_Click();
  // The row of 102_ went without the tree hearing of it, and another row took its RowId.
  Sheet().RemoveItem(5);
  Fill(6, {{col::RowId, "102"}, {col::RowKind, "1"}});
  Sheet().Select(12, col::Name);
  State().CurrentRow = 12;
  for (const char* name : {"frmdetz", "frmqtfy", "frmbxf"}) Fake(name);
  Tree().SetSelectedItem(&Node("102_"));
  ASSERT_TRUE(Main().Program().Commands.Run("cdsdetz"));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(State().CurrentRow, 12);
  EXPECT_EQ(Tree().SelectedItem(), &Node(kRoot));
  // The rebuilt node goes stale again when its row is renamed behind the tree's back.
  Fill(6, {{col::Name, "改名"}});
  Tree().SetSelectedItem(&Node("102_"));
  ASSERT_TRUE(Main().Program().Commands.Run("cdsfysz"));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(State().CurrentRow, 12);
  EXPECT_EQ(Tree().SelectedItem(), &Node(kRoot));
  // A node that shows its row reaches it.
  Tree().SetSelectedItem(&Node("102_"));
  ASSERT_TRUE(Main().Program().Commands.Run("cdsdetz"));
  EXPECT_EQ(opened, (std::vector<std::string>{"frmdetz"}));
  EXPECT_EQ(State().CurrentRow, 6);
}

TEST_F(OutlineTree, DoubleClickOpensTheDialogOfTheNodesRow) {
  for (const char* name : {"frmdetz", "frmdjcsl", "frmqtfy", "frmbxf"}) Fake(name);
  struct Case {
    int kind, subKind;
    RowSpec row;
    const char* rowKind;
    const char* overrides;
    const char* properties;
    std::vector<std::string> opens;
  } cases[] = {
      {1, 0, {"100", "", "", "挖土", "10001"}, "1", "", "", {"frmdetz"}},
      {1, 0, {"100", "", "", "挖土", "10001"}, "", "", "", {}},           // not adjusted
      {1, 0, {"100", "", "", "挖土", "10001"}, "1", "", "属性", {}},       // stored properties
      {1, 0, {"100", "1", "1", "单价项", ""}, "DJ", "", "", {"frmdjcsl"}},
      {1, 0, {"25", "", "", "其他", ""}, "", "111", "", {"frmqtfy"}},
      {1, 0, {"25", "", "", "其他", ""}, "", "", "", {}},
      {3, 0, {"9", "", "", "暂列", ""}, "", "", "", {"frmqtfy"}},
      {3, 0, {"15", "", "", "保险", ""}, "", "", "", {"frmbxf"}},
      {3, 0, {"120", "", "", "保险", ""}, "8001", "", "", {"frmbxf"}},
      {3, 88, {"9", "", "", "自由", ""}, "", "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row.id) + " " + c.row.name + " " + c.rowKind);
    Rows(c.kind, c.subKind, {c.row});
    Fill(1, {{col::RowKind, c.rowKind}, {col::PriceOverrides, c.overrides}, {col::QuotaProperties, c.properties}});
    Main().cdszbghh.SetChecked(true);
    Main().cdszbghh_Click();
    opened.clear();
    Tree().UserDblClickNode(Node(std::string(c.row.id) + "_"));
    EXPECT_EQ(opened, c.opens);
    EXPECT_EQ(State().CurrentRow, 1);
  }
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(OutlineTree, DoubleClickOnTheRootOpensTheDialogOfTheCurrentRow) {
  Fake("frmdetz");
  Rows(1, 0, {{"2", "", "", "建筑工程", ""}, {"100", "", "", "挖土", "10001"}});
  Fill(2, {{col::RowKind, "1"}});
  Main().cdszbghh_Click();
  State().CurrentRow = 2;
  Tree().UserDblClickNode(Node(kRoot));
  EXPECT_EQ(opened, (std::vector<std::string>{"frmdetz"}));
}

TEST_F(OutlineTree, ShowAllDataRebuildsWithFullOrShortTexts) {
  Rows(1, 0, kEstimate);
  Fill(5, {{col::Quantity, "1200"}, {col::Unit, "m3"}, {col::FeeClass, "1"}, {col::AdjustmentNote, "调"}});
  Fill(3, {{col::Quantity, "0.5"}, {col::Unit, "km"}});
  Main().cdszbghh_Click();
  // A level changed after the build: the rebuild keeps the parents of the last build.
  Fill(4, {{col::Level, "1"}});

  ASSERT_TRUE(Main().Program().Commands.Has("cdsxssj"));
  Main().Program().Commands.Run("cdsxssj");
  EXPECT_TRUE(Main().cdsxssj.Checked());
  EXPECT_EQ(Node("102_").Text(), "10001 人工挖土 [数量:1200m3] [费率:1] [定额调整:调]");
  EXPECT_EQ(Node("100_").Text(), "一 土方工程 [数量:.5km]");
  EXPECT_EQ(Node("1_").Text(), "工程部分 [数量:0]");
  EXPECT_EQ(ParentOf("101_"), "100_");
  EXPECT_EQ(Node("101_").Image(), 5);
  EXPECT_EQ(Tree().SelectedItem(), &Node(kRoot));

  Main().Program().Commands.Run("cdsxssj");
  EXPECT_FALSE(Main().cdsxssj.Checked());
  EXPECT_EQ(Node("102_").Text(), "10001 人工挖土");
  EXPECT_EQ(Node("100_").Text(), "一 土方工程");

  // A node with the full texts still finds its row.
  Main().Program().Commands.Run("cdsxssj");
  Tree().UserClickNode(Node("102_"));
  EXPECT_EQ(Sheet().Row(), 5);
  // The swap writes the short texts and leaves the mark alone.
  Main().cdszbghh_Click();
  Main().cdszbghh_Click();
  EXPECT_TRUE(Main().cdsxssj.Checked());
  EXPECT_EQ(Node("102_").Text(), "10001 人工挖土");
}

TEST_F(OutlineTree, RightButtonOffersTheTreesCommands) {
  Rows(1, 0, kEstimate);
  Main().cdszbghh_Click();
  host.ChoosePopupItem([&](ui::MenuItem& menu) -> ui::MenuItem* {
    EXPECT_EQ(menu.Name(), "cdsxyj");
    for (ui::MenuItem* item : {&Main().cdsbjjd, &Main().cdsxssj, &Main().cdsxsxs, &Main().cdsjdzk})
      EXPECT_TRUE(item->Enabled()) << item->Name();
    return &Main().cdsxssj;
  });
  Main().TreeView4_MouseUp(2, 0, 0, 0);
  EXPECT_TRUE(Main().cdsxssj.Checked());
}

TEST_F(OutlineTree, NodeStyleAndExpandAllSwitchWithTheirMarks) {
  Rows(1, 0, kEstimate);
  Main().cdszbghh_Click();
  EXPECT_EQ(Tree().Style(), 3);
  Main().Program().Commands.Run("cdsxsxs");
  EXPECT_EQ(Tree().Style(), 7);
  EXPECT_TRUE(Main().cdsxsxs.Checked());
  Main().Program().Commands.Run("cdsxsxs");
  EXPECT_EQ(Tree().Style(), 3);
  EXPECT_FALSE(Main().cdsxsxs.Checked());

  Main().Program().Commands.Run("cdsjdzk");
  EXPECT_TRUE(Main().cdsjdzk.Checked());
  for (int i = 1; i <= Tree().Nodes().Count(); ++i) EXPECT_TRUE(Tree().Nodes()(i).Expanded()) << i;
  Main().Program().Commands.Run("cdsjdzk");
  EXPECT_FALSE(Main().cdsjdzk.Checked());
  EXPECT_TRUE(Node(kRoot).Expanded());
  for (int i = 2; i <= Tree().Nodes().Count(); ++i) EXPECT_FALSE(Tree().Nodes()(i).Expanded()) << i;
}

TEST_F(OutlineTree, DeletingInTheTreeAndUndoingKeepTheRowsWhole) {
  Rows(1, 0, kEstimate);
  Main().cdszbghh_Click();
  Tree().UserClickNode(Node("103_"));
  ASSERT_TRUE(Main().shchh());
  EXPECT_EQ(Tree().Nodes().Find("103_"), nullptr);
  EXPECT_EQ(Cell(6, col::RowId), "104");
  Main().cdszbghh_Click();
  Sheet().Select(5, col::Name);
  Main().Subchex();
  EXPECT_EQ(Cell(6, col::RowId), "103");
  EXPECT_EQ(Cell(6, col::Name), "  机械挖土");
  // Undo writes the 31 cells of the row; the parent cell is left to the next build.
  EXPECT_EQ(Cell(6, 31), "");
  EXPECT_EQ(Sheet().Cols(), 32);
}

}  // namespace
}  // namespace test

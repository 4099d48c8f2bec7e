// The item pickers of the worksheet in the started program on the shipped item tables and the
// 2007 tender template: reading the two file layouts, building an estimate from the item table
// and a bill from the template, and the rows a picker refuses to insert below.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "insertion/BoqTemplate.h"
#include "insertion/ItemCatalogue.h"
#include "insertion/frmgclqd.h"
#include "insertion/frmxmjm.h"
#include "otherfees/frmbxf.h"
#include "support/NewProject.h"
#include "worksheet/WorksheetFixture.h"

namespace {

using test::WorksheetFixture;
namespace col = hyd::worksheet_columns;
namespace ins = hyd::insertion;

// ---- The item table layout -----------------------------------------------------------------

TEST(ItemCatalogueFile, NodesHangBelowTheNodeTheirCodeNames) {
  const ins::CatalogueFile file = ins::ReadCatalogue({"1000000 第一部分 建筑工程", "1010000 挡水工程",
                                                      "1010100 混凝土坝工程", "1010101 土方开挖,m3",
                                                      "1110000 其他工程"});
  ASSERT_TRUE(file.complete);
  ASSERT_EQ(file.nodes.size(), 5u);
  EXPECT_EQ(file.nodes[0].NodeText(), " 1000000 第一部分 建筑工程");
  EXPECT_EQ(file.nodes[0].parentKey, "");
  EXPECT_EQ(file.nodes[1].parentKey, file.nodes[0].key);
  EXPECT_EQ(file.nodes[2].parentKey, file.nodes[1].key);
  EXPECT_EQ(file.nodes[3].parentKey, file.nodes[2].key);
  EXPECT_EQ(file.nodes[3].level, ins::CatalogueLevel::kDetail);
  EXPECT_EQ(file.nodes[3].Entry(), "1010101,土方开挖,m3");
  // Item 11 of part 1 and item 1 sub-item 10 would share the key 30 × 1 + 11 = 41 = 30 + 1 + 10
  // under a numeric key; with keys from the code prefix both stand.
  const ins::CatalogueFile both = ins::ReadCatalogue({"1000000 第一部分", "1010000 挡水工程", "1011000 泄水",
                                                      "1110000 其他工程"});
  EXPECT_TRUE(both.complete);
  EXPECT_EQ(both.nodes[3].parentKey, both.nodes[0].key);
}

TEST(ItemCatalogueFile, ReadingStopsAtTheFirstFaultyLine) {
  struct Case {
    const char* why;
    std::vector<std::string> lines;
    std::size_t read;
  };
  const Case cases[] = {
      {"short line", {"1000000 第一部分", "101000"}, 1},
      {"no code", {"1000000 第一部分", "一010000 挡水工程"}, 1},
      {"detail without sub-item", {"1000000 第一部分", "1010000 挡水工程", "1010001 土方"}, 2},
      {"parent missing", {"1000000 第一部分", "2010000 机电"}, 1},
      {"repeated key", {"1000000 第一部分", "1010000 挡水工程", "1010000 挡水工程"}, 2},
  };
  for (const Case& c : cases) {
    const ins::CatalogueFile file = ins::ReadCatalogue(c.lines);
    EXPECT_FALSE(file.complete) << c.why;
    EXPECT_EQ(file.nodes.size(), c.read) << c.why;
  }
}

TEST(ItemCatalogueFile, AnEntryBecomesARowOfTheLevelItsCodeGives) {
  struct Case {
    const char* entry;
    int level;
    const char* number;
    const char* name;
    const char* unit;
  };
  const Case cases[] = {
      {"1010000,挡水工程", 1, "一", "挡水工程", ""},
      {"1150000,其他", 1, "十五", "其他", ""},
      {"1160000,其他", 1, "", "其他", ""},  // past 15 no numeral
      {"1010100,坝体工程,座", 2, "1", "坝体工程", "座"},
      {"1010105,土方开挖，m3", 3, "5", "土方开挖", "m3"},  // full-width comma
      {"1010112,混凝土,m3,多余", 3, "12", "混凝土", "m3"},  // the rest after the third field dropped
      {"1010112,混凝土,", 3, "12", "混凝土,", ""},          // a trailing comma stays in its field
  };
  for (const Case& c : cases) {
    const ins::CatalogueRow row = ins::CatalogueRowOf(c.entry);
    EXPECT_EQ(row.level, c.level) << c.entry;
    EXPECT_EQ(row.number, c.number) << c.entry;
    EXPECT_EQ(row.name, c.name) << c.entry;
    EXPECT_EQ(row.unit, c.unit) << c.entry;
  }
}

// ---- The tender template layout ------------------------------------------------------------

TEST(BoqTemplateFile, TheLeadingBlanksGiveTheLevelAndTheCodeColumn) {
  struct Case {
    const char* line;
    int level;
    const char* code;
    const char* name;
    const char* unit;
  };
  const Case cases[] = {
      {"5001   土方开挖工程", 1, "5001", "土方开挖工程", ""},
      {" 5001  土方开挖工程", 2, "5001", "土方开挖工程", ""},
      {" 500101  土方开挖 m3", 2, "500101", "土方开挖", "m3"},
      {"  500101001 场地平整 m2", 3, "500101001", "场地平整", "m2"},
      {"  500101001 场地平整", 3, "500101001", "场地平整", ""},
      {"  500101001 场地 平整 m2", 3, "500101001", "场地", "平整"},  // a blank in a name shifts it
      {"   名称 单位", 0, "", "名称", "单位"},
  };
  for (const Case& c : cases) {
    const ins::BoqItem item = ins::ReadBoqItem(c.line);
    EXPECT_EQ(item.level, c.level) << c.line;
    EXPECT_EQ(item.code, c.code) << c.line;
    EXPECT_EQ(item.name, c.name) << c.line;
    EXPECT_EQ(item.unit, c.unit) << c.line;
  }
  // An insurance line of a level-2 code carries its marker in field 3 and its name in field 4.
  const ins::BoqItem insured = ins::ReadBoqItem(" 500801001 按合同条款规定，提供建筑工程一切险 一切险 项");
  EXPECT_EQ(insured.level, 2);
  EXPECT_EQ(insured.code, "500801001");
  EXPECT_EQ(insured.field3, "按合同条款规定，提供建筑工程一切险");
  EXPECT_EQ(insured.name, "一切险");
  EXPECT_EQ(ins::InsuranceRowKind("按合同条款规定，提供建筑工程一切险"), 8001);
  EXPECT_EQ(ins::InsuranceRowKind("按合同条款规定，提供第三方责任险"), 8002);
  EXPECT_EQ(ins::InsuranceRowKind("按合同条款规定提供建筑工程一切险"), 0);
}

TEST(BoqTemplateFile, AChapterListsItsLinesUpToTheNextChapter) {
  const std::vector<std::string> lines = {"第一部分 建筑工程", "5001   土方", "", "  500101001 平整 m2",
                                          "第二部分 安装工程", " 500501  水轮机 台", "第三部分 措施项目",
                                          "5007   措施项目"};
  EXPECT_EQ(ins::BoqChapterLines(lines, "第一部分   建筑工程"),
            (std::vector<std::string>{"5001   土方", "  500101001 平整 m2"}));
  // The last chapter runs to the end of the file.
  EXPECT_EQ(ins::BoqChapterLines(lines, "第三部分   措施项目"), (std::vector<std::string>{"5007   措施项目"}));
  EXPECT_TRUE(ins::BoqChapterLines(lines, "第六部分   自定义项目").empty());
  // A keyword found only in a chapter line finds nothing.
  EXPECT_TRUE(ins::BoqLinesContaining(lines, "安装").empty());
  EXPECT_EQ(ins::BoqLinesContaining(lines, "水轮机"), (std::vector<std::string>{" 500501  水轮机 台"}));

  struct Row {
    const char* fixed;
    const char* level;
    const char* number;
    int chapter;
  };
  const Row rows[] = {
      {"", "", "3001", 3}, {"", "", "7001", 7}, {"", "", "一", 0}, {"", "2", "", 2},
      {"", "", "  500101", 0},  // indented by the level prefix
      {"四", "", "", 4},
  };
  for (const Row& r : rows) EXPECT_EQ(ins::BoqChapterOfRow(r.fixed, r.level, r.number), r.chapter) << r.number;
}

// ---- The pickers in the program -------------------------------------------------------------

class ItemPickersTest : public WorksheetFixture {
 protected:
  std::string Prefix(int level) { return Main().Program().ModPubVar.DisplaySettings.LevelNamePrefix[level]; }
  static ui::Node* NodeWithCode(ui::TreeView& tree, std::string_view code) {
    for (int i = 1; i <= tree.Nodes().Count(); ++i) {
      ui::Node& n = tree.Nodes()(i);
      if (n.Text().starts_with(" " + std::string(code) + " ")) return &n;
    }
    ADD_FAILURE() << "no node " << code;
    return nullptr;
  }
  static int LineWith(const ui::ListBox& list, std::string_view text) {
    for (int i = 0; i < list.ListCount(); ++i)
      if (list.List(i).find(text) != std::string::npos) return i;
    ADD_FAILURE() << "no line with " << text;
    return -1;
  }
  void OpenItemTable(std::function<void(hyd::frmxmjm&)> script) {
    host.OnModal<hyd::frmxmjm>("frmxmjm", std::move(script));
    Main().Program().Commands.Run("cdtjx");
  }
  void OpenTemplate(std::function<void(hyd::frmgclqd&)> script) {
    host.OnModal<hyd::frmgclqd>("frmgclqd", std::move(script));
    Main().Program().Commands.Run("cdtjx");
  }
  // The part heads of an estimate: RowId 82 to 86 for parts one to five.
  void EstimateHeads() {
    UseKind(1, 0, 6);
    Fill(1, {{col::Fixed, "一"}, {col::Name, "第一部分  建筑工程"}, {col::RowId, "82"}});
    Fill(2, {{col::Fixed, "二"}, {col::Name, "第二部分  机电设备及安装工程"}, {col::RowId, "83"}});
    Fill(3, {{col::Name, "工程部分"}, {col::RowId, "1"}});
    Fill(4, {{col::Name, "合计"}, {col::RowId, "20"}});
    Fill(5, {{col::Fixed, "一"}, {col::Name, "第一部分  农村部分补偿"}, {col::RowId, "96"}});
    Fill(6, {{col::Name, "自定义"}, {col::RowId, "100"}});
  }
};

TEST_F(ItemPickersTest, AnEstimateIsBuiltFromTheItemTable) {
  EstimateHeads();
  // Colours of their own for the three levels, so that a cell left in the default shows.
  hyd::DisplaySettings& colours = Main().Program().ModPubVar.DisplaySettings;
  colours.LevelTextColor[1] = 0x0000C0;
  colours.LevelTextColor[2] = 0x00C000;
  colours.LevelTextColor[3] = 0xC00000;
  Sheet().Select(1, col::Name);
  OpenItemTable([&](hyd::frmxmjm& w) {
    EXPECT_TRUE(w.Option1.Value());
    EXPECT_EQ(w.Caption(), "水利水电项目节名称 一 第一部分  建筑工程");
    // The head of part one opens on the first item of part one.
    ASSERT_NE(w.TreeView1.SelectedItem(), nullptr);
    EXPECT_EQ(w.TreeView1.SelectedItem()->Text(), " 1010000 挡水工程");
    EXPECT_FALSE(w.Command1.Enabled());
    w.TreeView1.UserDblClickNode(*NodeWithCode(w.TreeView1, "1000000"));  // a part adds nothing
    EXPECT_EQ(w.List2.ListCount(), 0);
    for (const char* code : {"1010000", "1010100", "1010103"}) w.TreeView1.UserDblClickNode(*NodeWithCode(w.TreeView1, code));
    EXPECT_EQ(w.List2.Items(), (std::vector<std::string>{"1010000,挡水工程", "1010100,混凝土坝（闸）工程",
                                                         "1010103,混凝土,m3"}));
    EXPECT_TRUE(w.Command1.Enabled());
    w.Command1.UserClick();
  });
  // Rows 1010000, 1010100 and 1010103 of the hub works table, below the part head (row 1): the
  // item's numeral 一, sub-item 01 and detail 03 behind the prefixes of levels 2 and 3. The new
  // rows take RowId 101, 102, 103: the largest before was 100.
  const std::vector<std::vector<std::string>> expected = {
      {"1", "一", "挡水工程", "", "101"},
      {"2", Prefix(2) + "1", "混凝土坝（闸）工程", "", "102"},
      {"3", Prefix(3) + "3", "混凝土", "m3", "103"},
  };
  for (int i = 0; i < 3; ++i) {
    const int r = 2 + i;
    EXPECT_EQ((std::vector<std::string>{Cell(r, col::Level), Cell(r, col::ItemNumber), Cell(r, col::Name),
                                        Cell(r, col::Unit), Cell(r, col::RowId)}),
              expected[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(Cell(5, col::Name), "第二部分  机电设备及安装工程");
  // The whole row takes its level's colour, the fixed column too.
  const hyd::DisplaySettings& display = Main().Program().ModPubVar.DisplaySettings;
  for (int level = 1; level <= 3; ++level)
    for (int c : {col::Fixed, col::Level, col::Name})
      EXPECT_EQ(Sheet().Cell(grid::CellForeColor, 1 + level, c), display.LevelTextColor[level]) << level << "/" << c;
  EXPECT_EQ(Sheet().Row(), 4);
  EXPECT_EQ(State().ProjectModified, 1);
  EXPECT_EQ(State().ProjectCalculated, 1);  // the item pickers leave it as it was
}

TEST_F(ItemPickersTest, TheItemTableFollowsTheRowItOpensOn) {
  EstimateHeads();
  struct Case {
    int row;
    const char* worksType;
    bool option1, option2, option3;
    const char* selected;  // "" for none
  };
  const Case cases[] = {
      {5, "", false, false, true, " 1010000 征收土地补偿和安置补助"},  // land part head 96
      {2, "其他水利工程", false, true, false, " 2010000 泵站设备及安装工程"},
      {6, "", true, false, false, " 1010000 挡水工程"},  // any other row: the second node
  };
  for (const Case& c : cases) {
    Main().Program().ModPubVar.ProjectRecords.ProjectProperties.WorksType = c.worksType;
    Sheet().Select(c.row, col::Name);
    OpenItemTable([&](hyd::frmxmjm& w) {
      EXPECT_EQ(w.Option1.Value(), c.option1) << c.row;
      EXPECT_EQ(w.Option2.Value(), c.option2) << c.row;
      EXPECT_EQ(w.Option3.Value(), c.option3) << c.row;
      ASSERT_NE(w.TreeView1.SelectedItem(), nullptr) << c.row;
      EXPECT_EQ(w.TreeView1.SelectedItem()->Text(), c.selected);
      w.Command2.UserClick();
    });
  }
}

TEST_F(ItemPickersTest, TickingUnderAnEmptyPartHeadBringsTheParentsAlong) {
  EstimateHeads();
  struct Case {
    int row;
    std::vector<std::string> listed;
  };
  const Case cases[] = {
      {1, {"1010000,挡水工程", "1010100,混凝土坝（闸）工程", "1010102,石方开挖,m3"}},  // head 82, next row 83
      {6, {"1010102,石方开挖,m3"}},
  };
  for (const Case& c : cases) {
    Sheet().Select(c.row, col::Name);
    OpenItemTable([&](hyd::frmxmjm& w) {
      if (!w.Option1.Value()) w.Option1.UserClick();
      w.TreeView1.UserCheckNode(*NodeWithCode(w.TreeView1, "1010102"));
      w.Command3.UserClick();
      EXPECT_EQ(w.List2.Items(), c.listed) << c.row;
      // Another table keeps the list.
      w.Option3.UserClick();
      EXPECT_EQ(w.List2.ListCount(), static_cast<int>(c.listed.size()));
      w.Command2.UserClick();
    });
  }
  EXPECT_EQ(State().ProjectModified, 0);
}

// A tick is a choice: the item joins 选定的项目 at once (in the order of the tree) and 确定 can be
// pressed without →; an untick takes it out. An item of another part is not filed under this
// part's head: 3010000 belongs to part three, so nothing is added and the user is told why.
TEST_F(ItemPickersTest, TicksAreChoicesAndAnotherPartsItemIsNotFiledHere) {
  EstimateHeads();
  Sheet().Select(2, col::Name);  // 第二部分
  const int rows = Sheet().Rows();
  OpenItemTable([&](hyd::frmxmjm& w) {
    if (!w.Option1.Value()) w.Option1.UserClick();
    EXPECT_FALSE(w.Command1.Enabled());
    w.TreeView1.UserCheckNode(*NodeWithCode(w.TreeView1, "2010100"));
    w.TreeView1.UserCheckNode(*NodeWithCode(w.TreeView1, "2010000"));
    ASSERT_EQ(w.List2.ListCount(), 2);
    EXPECT_TRUE(w.List2.List(0).starts_with("2010000,"));  // the item before its sub-item
    EXPECT_TRUE(w.List2.List(1).starts_with("2010100,"));
    EXPECT_TRUE(w.Command1.Enabled());
    w.TreeView1.UserCheckNode(*NodeWithCode(w.TreeView1, "2010100"));
    EXPECT_EQ(w.List2.ListCount(), 1);
    w.TreeView1.UserCheckNode(*NodeWithCode(w.TreeView1, "3010000"));
    host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) {
      EXPECT_TRUE(p.text.starts_with("“3010000 ")) << p.text;
      EXPECT_NE(p.text.find("”属于第三部分，不能添加到第二部分之下。"), std::string::npos) << p.text;
      return ui::kAnswerOk;
    });
    w.Command1.UserClick();
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(Sheet().Rows(), rows);
    // Without it, part two's own item goes in.
    w.TreeView1.UserCheckNode(*NodeWithCode(w.TreeView1, "3010000"));
    w.Command1.UserClick();
  });
  EXPECT_EQ(Sheet().Rows(), rows + 1);
  EXPECT_EQ(Cell(3, col::Level), "1");
}

// Each item table numbers its items from 一: items picked from two tables under one part get
// numbers of their own, whether they come in one opening or two. The first table's 挡水工程 is 一;
// the second table's 渠（管）道工程 (1010000, also 一) becomes 二, the number after the highest of
// its part; its sub-item 干渠工程 keeps 1 under it, the only sub-item there, and a second 挡水工程 in
// the same opening becomes 三. Part two's own item is not a sibling: it stays 一.
TEST_F(ItemPickersTest, ItemsOfTwoTablesUnderOnePartGetNumbersOfTheirOwn) {
  EstimateHeads();
  Sheet().Select(2, col::Name);  // 第二部分
  OpenItemTable([&](hyd::frmxmjm& w) {
    if (!w.Option1.Value()) w.Option1.UserClick();
    w.TreeView1.UserCheckNode(*NodeWithCode(w.TreeView1, "2010000"));
    w.Command1.UserClick();
  });
  Sheet().Select(1, col::Name);  // 第一部分
  OpenItemTable([&](hyd::frmxmjm& w) {
    w.TreeView1.UserCheckNode(*NodeWithCode(w.TreeView1, "1010000"));
    w.Command1.UserClick();
  });
  ASSERT_EQ(Cell(2, col::Name), "挡水工程");
  ASSERT_EQ(Cell(2, col::ItemNumber), "一");
  Sheet().Select(2, col::Name);
  OpenItemTable([&](hyd::frmxmjm& w) {
    w.Option2.UserClick();
    w.TreeView1.UserCheckNode(*NodeWithCode(w.TreeView1, "1010000"));
    w.TreeView1.UserCheckNode(*NodeWithCode(w.TreeView1, "1010100"));
    w.Option1.UserClick();
    w.TreeView1.UserDblClickNode(*NodeWithCode(w.TreeView1, "1010000"));
    ASSERT_EQ(w.List2.ListCount(), 3);
    w.Command1.UserClick();
  });
  const std::vector<std::vector<std::string>> expected = {
      {"1", "一", "挡水工程"},
      {"1", "二", "渠（管）道工程"},
      {"2", Prefix(2) + "1", "干渠工程"},
      {"1", "三", "挡水工程"},
      {"", "", "第二部分  机电设备及安装工程"},
      {"1", "一", "发电设备及安装工程"},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const int r = 2 + static_cast<int>(i);
    EXPECT_EQ((std::vector<std::string>{Cell(r, col::Level), Cell(r, col::ItemNumber), Cell(r, col::Name)}), expected[i])
        << r;
  }
}

// A node is taken by a double-click, Enter or the right button's release: once, expanded. With
// no node selected each way says it failed, in its own words.
TEST_F(ItemPickersTest, TakingTheSelectedNode) {
  EstimateHeads();
  Sheet().Select(6, col::Name);
  OpenItemTable([&](hyd::frmxmjm& w) {
    ui::Node* item = NodeWithCode(w.TreeView1, "1010000");  // 挡水工程, with sub-items
    ASSERT_NE(item, nullptr);
    ASSERT_GT(item->Children(), 0);
    for (bool expandedBefore : {false, true}) {
      item->SetExpanded(expandedBefore);
      const int listed = w.List2.ListCount();
      w.TreeView1.UserDblClickNode(*item);
      EXPECT_EQ(w.List2.ListCount(), listed + 1) << expandedBefore;
      EXPECT_TRUE(item->Expanded()) << expandedBefore;
    }
    w.TreeView1.SetFocus();
    w.TreeView1.UserKey(ui::kKeyReturn);
    EXPECT_EQ(w.List2.ListCount(), 3);
    w.TreeView1.UserMouseUp(2, 0, 0, 0);
    EXPECT_EQ(w.List2.ListCount(), 4);
    EXPECT_EQ(w.List2.List(3), "1010000,挡水工程");

    w.TreeView1.SetSelectedItem(nullptr);
    host.AnswerMsgBox("在点击节点时出错", ui::kAnswerOk);
    w.TreeView1.UserKey(ui::kKeyReturn);
    host.AnswerMsgBox("在点击节点时出错", ui::kAnswerOk);
    w.TreeView1.UserDblClick();
    host.AnswerMsgBox("在右击鼠标节点时出错", ui::kAnswerOk);
    w.TreeView1.UserMouseUp(2, 0, 0, 0);
    EXPECT_EQ(w.List2.ListCount(), 4);
    for (const auto& p : host.Prompts()) EXPECT_EQ(p.title, "问题提示");
    w.Command2.UserClick();
  });
}

TEST_F(ItemPickersTest, AStandardRowThatTakesNoRowBelowRefusesTheWholeInsertion) {
  EstimateHeads();
  Sheet().Select(3, col::Name);  // RowId 1: the head of the engineering part
  OpenItemTable([&](hyd::frmxmjm& w) {
    w.TreeView1.UserDblClickNode(*NodeWithCode(w.TreeView1, "1010000"));
    host.AnswerMsgBox("不能在本行下面添加项目，请选定其他行后再添加。", ui::kAnswerOk);
    w.Command1.UserClick();
    EXPECT_TRUE(w.Visible());  // still open with its list
    w.Command2.UserClick();
  });
  EXPECT_EQ(Cell(4, col::Name), "合计");
  EXPECT_EQ(Sheet().Rows(), 7);
  EXPECT_EQ(State().ProjectModified, 0);
}

TEST_F(ItemPickersTest, ABillIsBuiltFromTheTemplateWithItsInsuranceRows) {
  UseKind(3, 0, 4);
  Fill(1, {{col::Fixed, "四"}, {col::Name, "其他项目"}, {col::RowId, "23"}});
  Fill(2, {{col::Name, "合计"}, {col::RowId, "24"}});
  Sheet().Select(1, col::Name);
  OpenTemplate([&](hyd::frmgclqd& w) {
    EXPECT_EQ(w.Caption(), "BG 50501-2007  四 其他项目");
    EXPECT_EQ(w.Combo1.Text(), "第四部分   其他项目");
    EXPECT_EQ(w.List1.List(0), " 5008  其他项目");
    for (const char* text : {"5008", "500801", "500801001", "500801002"}) {
      w.List1.UserClickItem(LineWith(w.List1, text));
      w.List1.UserDblClick();
    }
    w.Command1.UserClick();
  });
  // Levels and codes from the leading blanks, the chapter under the part head; RowIds 81 to 84, no
  // RowId of the bill being above 80; the two insurance lines marked by their field 3.
  const std::vector<std::vector<std::string>> expected = {
      {"2", Prefix(2) + "5008", "其他项目", "", "81", ""},
      {"2", Prefix(2) + "500801", "保险", "", "82", ""},
      {"2", Prefix(2) + "500801001", "按合同条款规定，提供建筑工程一切险", "项", "83", "8001"},
      {"2", Prefix(2) + "500801002", "按合同条款规定，提供第三方责任险", "项", "84", "8002"},
  };
  for (int i = 0; i < 4; ++i) {
    const int r = 2 + i;
    EXPECT_EQ((std::vector<std::string>{Cell(r, col::Level), Cell(r, col::ItemNumber), Cell(r, col::Name),
                                        Cell(r, col::Unit), Cell(r, col::RowId), Cell(r, col::RowKind)}),
              expected[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(Cell(6, col::Name), "合计");
  EXPECT_EQ(State().ProjectModified, 1);
  EXPECT_EQ(State().ProjectCalculated, 1);
}

// The insurance lines picked into a new bill are priced by F5 once 保险费设置 has set them up:
//   the bill holds one priced row, a "DJ" row of 10 × 150 = 1500 under 一 建筑工程;
//   保险费设置 keeps its defaults: all-risks 3 ‰, third party 1000000 × 5 ‰;
//   all-risks 1500 × 3 / 1000 = 4.5; third party 1000000 × 5 / 1000 = 5000.
TEST_F(ItemPickersTest, TheInsuranceRowsOfTheTemplateArePricedInABill) {
  hyd::ModPubVar& pub = Main().Program().ModPubVar;
  test::NewProjectRows(pub, Sheet(), ProgramFolder().Path(), 3);
  const auto rowOf = [&](std::string_view id) {
    for (int r = 1; r < Sheet().Rows(); ++r)
      if (Cell(r, col::RowId) == id) return r;
    ADD_FAILURE() << "no row " << id;
    return 1;
  };
  const int part = rowOf("20") + 1;
  Sheet().AddItem("", part);
  Fill(part, {{col::Level, "2"}, {col::Name, "设备"}, {col::RowKind, "DJ"}, {col::Quantity, "10"},
              {col::LibraryTag, "150"}, {col::RowId, "101"}});
  Sheet().Select(rowOf("24"), col::Name);
  OpenTemplate([&](hyd::frmgclqd& w) {
    w.Combo1.UserSelect(3);  // 第四部分   其他项目
    for (const char* code : {"500801001", "500801002"}) {
      w.List1.UserClickItem(LineWith(w.List1, code));
      w.List1.UserDblClick();
    }
    w.Command1.UserClick();
  });
  const int allRisks = rowOf("24") + 1;
  ASSERT_EQ(Cell(allRisks, col::RowKind), "8001");
  ASSERT_EQ(Cell(allRisks + 1, col::RowKind), "8002");
  // 保险费设置 opens on a row the picker marked.
  bool opened = false;
  host.OnModal<hyd::frmbxf>("frmbxf", [&](hyd::frmbxf& w) {
    opened = true;
    w.Command1.UserClick();
  });
  Sheet().Select(allRisks, col::Name);
  Main().Program().Commands.Run("cdqtfysz");
  EXPECT_TRUE(opened);
  ASSERT_TRUE(Main().Program().Commands.Run("Gcxmjs"));
  EXPECT_EQ(Cell(allRisks, col::BuildInstallCost), "4.50");
  EXPECT_EQ(Cell(allRisks + 1, col::BuildInstallCost), "5000.00");
}

TEST_F(ItemPickersTest, TheInsuranceMarkIsTheSameRuleAsTheItemInsertionWindows) {
  // The insurance rows are marked by the text in the name or in the level-3 column: the 2007 lines
  // repeat it in the third field, the 2005 and 2003 lines carry a "Z" code there and name the row by it.
  UseKind(3, 0, 2);
  Fill(1, {{col::Fixed, "四"}, {col::Name, "其他项目"}, {col::RowId, "23"}});
  Sheet().Select(1, col::Name);
  OpenTemplate([&](hyd::frmgclqd& w) {
    w.List2.AddItem("  按合同条款规定，提供建筑工程一切险 保险费 项");
    w.List2.AddItem("  按合同条款规定提供建筑工程一切险 保险费 项");
    w.List2.AddItem("  Z101-1 按合同条款规定，提供建筑工程一切险 总额");
    w.List2.AddItem("  Z101-2 按合同条款规定，提供第三方责任险 总额");
    w.Command1.SetEnabled(true);  // as adding a line enables it
    w.Command1.UserClick();
  });
  EXPECT_EQ(Cell(2, col::RowKind), "8001");
  EXPECT_EQ(Cell(3, col::RowKind), "");
  EXPECT_EQ(Cell(4, col::RowKind), "8001");
  EXPECT_EQ(Cell(5, col::RowKind), "8002");
}

TEST_F(ItemPickersTest, TheTemplateSearchNarrowsByEachKeyword) {
  UseKind(3, 0, 2);
  Sheet().Select(1, col::Name);
  OpenTemplate([&](hyd::frmgclqd& w) {
    struct Case {
      const char* typed;
      std::vector<std::string> listed;
    };
    const Case cases[] = {
        {"开挖", {"  500101002 一般土方开挖 m3", "  500101003 渠道土方开挖 m3", "  500101004 沟槽土方开挖 m3",
                  "  500201001 一般石方开挖 m3", "  500201002 坡面石方开挖 m3", "  500202001 平洞石方开挖 m3",
                  "  500202002 斜井石方开挖 m3", "  500704001 导流明渠开挖 m3", " 5001  土方开挖工程",
                  " 5002  石方开挖工程", " 500101  土方开挖"}},
        {"开挖 石方 平洞", {"  500202001 平洞石方开挖 m3"}},
        {"开挖 无此词", {}},  // the second keyword found nowhere: the first one's lines stay
    };
    for (const Case& c : cases) {
      w.Text1.SetText(c.typed);
      w.Command3.UserClick();
      std::vector<std::string> listed = w.List1.Items();
      std::vector<std::string> want = c.listed;
      if (want.empty()) want = cases[0].listed;
      std::sort(listed.begin(), listed.end());
      std::sort(want.begin(), want.end());
      EXPECT_EQ(listed, want) << c.typed;
    }
    // Nothing anywhere: the list stays, and is not empty, so no message.
    w.Text1.SetText("无此词");
    w.Command3.UserClick();
    EXPECT_EQ(w.List1.ListCount(), static_cast<int>(cases[0].listed.size()));
    w.Command2.UserClick();
  });
}

TEST_F(ItemPickersTest, AFreeTableKeepsAnEmptyLastRowBelowTheItems) {
  UseKind(3, 88, 1);
  Fill(1, {{col::Name, "清单"}, {col::RowId, "81"}});
  Sheet().Select(1, col::Name);
  OpenTemplate([&](hyd::frmgclqd& w) {
    w.List1.UserClickItem(LineWith(w.List1, "500101001"));
    w.List1.UserDblClick();
    w.List1.UserClickItem(LineWith(w.List1, "500101002"));
    w.List1.UserDblClick();
    w.Command1.UserClick();
  });
  ASSERT_EQ(Sheet().Rows(), 5);
  EXPECT_EQ(Cell(2, col::Name), "场地平整");
  EXPECT_EQ(Cell(3, col::Name), "一般土方开挖");
  EXPECT_EQ(Cell(4, col::Name), "");
}

TEST_F(ItemPickersTest, TheMenuOpensNoPickerOnTheRowsItsProjectKindKeeps) {
  struct Case {
    int kind, subKind;
    const char* rowId;
  };
  const Case cases[] = {{1, 0, "2"}, {1, 0, "31"}, {3, 0, "8"}, {3, 0, "16"}};
  for (const Case& c : cases) {
    UseKind(c.kind, c.subKind, 2);
    Fill(1, {{col::Name, "标准行"}, {col::RowId, c.rowId}});
    Sheet().Select(1, col::Name);
    Main().Program().Commands.Run("cdtjx");  // no picker shown: the host fails an unscripted one
    EXPECT_EQ(Cell(2, col::Name), "") << c.rowId;
  }
  EXPECT_TRUE(host.ModalForms().empty());
}

}  // namespace

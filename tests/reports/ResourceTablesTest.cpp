// Tables 02 (labour, material and machine quantities by first-level item) and 11 (machine-shift
// unit prices) on small worksheets and resource tables written by the tests, the figures worked
// out by hand: sections and their columns, section factors, mixes and machines counted into
// their components, the number forms, the sheets, the table files, and the faults the builders
// mend (factors of a section's first quota rows, rows of a free table, items beyond nine, a
// missing supplementary machine table).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reports/ResourceWorksheetFixture.h"
#include "reports/preview/PreviewWindows.h"
#include "reports/preview/frmdyyl.h"
#include "support/SamePages.h"

namespace {

namespace col = hyd::worksheet_columns;

constexpr int32_t kBlue = 192 << 16;

class ResourceTablesTest : public test::ResourceWorksheetFixture {
 protected:
  hyd::frmdywj& Table02() { return Choose("02表  人工、主要材料、机械台班数量汇总表"); }
  hyd::frmdywj& Table11() { return Choose("11表  机械台班单价计算表"); }

  std::string Quantity(long code, int column) {
    const int r = RowOfCode(code);
    return r < 0 ? "(not listed)" : Open().VSFlexGrid1.TextMatrix(r, column);
  }
  std::string Caption(int c) { return Open().VSFlexGrid1.TextMatrix(0, c); }
};

using V = std::vector<std::string>;

// ---- Table 02 ----------------------------------------------------------------------------------

TEST_F(ResourceTablesTest, Table02SplitsQuantitiesByFirstLevelItem) {
  Define(1, "人工", "工日", 85);
  Define(20, "水泥", "吨", 300);
  Define(30, "砂", "m3", 50);
  Define(40, "碎石", "m3", 0);  // no budget price: never listed
  Define(999, "其他材料费", "元", 1);
  Define(1234, "", "台班", 10);
  Define(4321, "  ", "kg", 3);
  AddQuota("10003,1,100");  // before the first item: counts nowhere
  AddItem("1", "甲");
  AddQuota("10001,1,10,20,1.23456,999,5", "250");
  AddItem("1", "乙");  // no quota rows: its column stays empty
  AddItem("1", "丙");
  AddQuota("10002,20,0.5,30,2.345678,40,7,1234,2,4321,3");
  Define(1235, "", "台班", 10);  // priced, but no item uses it (a pump of the water price): not listed

  hyd::frmdywj& w = Table02();
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(w.Text7.Text(), "人工、主要材料、机械台班数量汇总表");
  const grid::Grid& g = w.VSFlexGrid1;
  ASSERT_EQ(g.Cols(), 15);
  ASSERT_EQ(g.Rows(), 7);
  EXPECT_EQ(Line(0), (V{"代号", "规 格 名 称", " 单位", " 总数量", "甲", "乙", "丙", "", "", "", "", "", "", "损耗率%", "损耗数量"}));
  // 250 × 10 × 0.85 / 100 = 21.25 工日; 250 × 1.23456 / 100 = 3.0864 t, to three decimals, plus
  // the 0.5 t of 丙; 2.345678 m3 to cents; 250 × 5 / 100 = 12.5 元.
  EXPECT_EQ(Line(1), (V{"1", "人工", "工日", "21.25", "21.25", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Line(2), (V{"20", "水泥", "吨", "3.586", "3.086", "", "0.5", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Line(3), (V{"30", "砂", "m3", "2.35", "", "", "2.35", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Line(4), (V{"999", "其他材料费", "元", "12.5", "12.5", "", "", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Line(5), (V{"1234", "补充机械1234", "台班", "2", "", "", "2", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Line(6), (V{"4321", "补充材料4321", "kg", "3", "", "", "3", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(g.Cell(grid::CellForeColor, 5, 1), kBlue);
  EXPECT_EQ(g.Cell(grid::CellForeColor, 6, 1), kBlue);
  EXPECT_NE(g.Cell(grid::CellForeColor, 1, 1), kBlue);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.ColWidth(1), 2800);
  EXPECT_EQ(g.ColWidth(14), 850);
  EXPECT_EQ(w.Label1.Caption(), "第 1页  共 1页");

  w.Check19.SetValue(ui::kChecked);  // 格式化数据: two decimals everywhere
  Table02();
  EXPECT_EQ(Line(2), (V{"20", "水泥", "吨", "3.59", "3.09", "", "0.50", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(Line(4)[3], "12.50");
}

TEST_F(ResourceTablesTest, Table02SectionFactorsAndTheOtherMachineCostCode) {
  Define(1, "人工", "工日", 85, 10);
  Define(20, "水泥", "m3", 300);
  Define(2499, "其他机械费", "元", 1);
  AddItem("1", "甲", "3322,1.1,0,1.2");
  AddQuota("10001,1,10,20,1");       // labour × 1.1, materials × 1
  AddItem("2", "甲一", "1.05");
  AddQuota("10002,20,1");            // all three × 1.05
  AddItem("1", "乙", "1.5");         // the item's own factor, for the quota right below it
  AddQuota("10003,20,1");
  AddItem("1", "丙");
  AddQuota("10004,1,1,2499,3,20,9");  // factors 1: 3 of 2499 itself; 2499 ends the row
  AddItem("1", "丁", "2");
  // Factors not 1: the row's labour cost so far, 1 × 10 (limit price) × 0.85 × 2 = 17.
  AddQuota("10005,1,1,2499,3");

  Table02();
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(Quantity(1, 4), "9.35");  // 10 × 0.85 × 1.1
  EXPECT_EQ(Quantity(20, 4), "2.05");
  EXPECT_EQ(Quantity(20, 5), "1.5");
  EXPECT_EQ(Quantity(20, 6), "");
  EXPECT_EQ(Quantity(2499, 6), "3");
  EXPECT_EQ(Quantity(1, 7), "1.7");
  EXPECT_EQ(Quantity(2499, 7), "17");
  EXPECT_EQ(Quantity(2499, 3), "20");
  const hyd::PriceAdjustment& f = Pub().ProjectRecords.PriceAdjustment;
  EXPECT_EQ(f.LabourFactor, 1);  // as the last item row walked (a standard row) left them
}

TEST_F(ResourceTablesTest, Table02CountsMixesAndMachinesIntoTheirComponents) {
  Define(2, "机上人工", "工日", 85);
  Define(10, "水泥", "t", 300);
  Define(31, "砂", "m3", 50);
  Define(91, "柴油", "kg", 7);
  Define(550, "C10混凝土", "m3", 200);
  Define(1001, "挖掘机", "台班", 1000);
  Define(2301, "补充机械", "台班", 700);
  AddItem("1", "甲");
  // 10 m3 of mix 550 ("550,…,10,.212,31,.56,…" in hntpb.dpp), 0.5 shift of machine 1001
  // ("1001,520,2,2.7,91,72" in jxtb.dpp) and 1 of 2301 ("2301,760,2,2.7,91,86", bcdejx.dpp).
  AddQuota("10001,550,10,1001,0.5,2301,1");

  Table02();
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(Quantity(550, 4), "10");
  EXPECT_EQ(Quantity(10, 4), "2.12");
  EXPECT_EQ(Quantity(31, 4), "5.6");
  EXPECT_EQ(Quantity(2, 4), "4.05");   // 0.5 × 2.7 + 2.7
  EXPECT_EQ(Quantity(91, 4), "122");   // 0.5 × 72 + 86
  EXPECT_EQ(Res().MixComposition[hyd::ResourceTables::MixIndex(550)].rfind("550,", 0), 0u);
  EXPECT_EQ(Res().MachineComposition[hyd::ResourceTables::MachineIndex(1001)], "1001,520,2,2.7,91,72");
  EXPECT_EQ(Res().MachineComposition[hyd::ResourceTables::MachineIndex(2301)], "2301,760,2,2.7,91,86");
}

// Mixes are counted into their components in code order, each as it stands when reached: a mix
// made of a higher mix adds to that one before it is expanded in turn, a mix made of a lower
// one adds to it after it was passed (so the lower one is not expanded again). Each item starts
// from nothing: what the first summed is not in the second's column.
TEST_F(ResourceTablesTest, Table02ExpandsMixesInCodeOrderItemByItem) {
  Define(10, "水泥", "t", 300);
  Define(31, "砂", "m3", 50);
  Define(555, "M5砂浆", "m3", 150);
  Define(560, "C15混凝土", "m3", 200);
  Define(570, "C20混凝土", "m3", 210);
  Define(600, "C25混凝土", "m3", 220);
  Res().MixComposition[hyd::ResourceTables::MixIndex(555)] = "555,0,10,1";
  Res().MixComposition[hyd::ResourceTables::MixIndex(560)] = "560,0,600,0.5,10,0.1";
  Res().MixComposition[hyd::ResourceTables::MixIndex(570)] = "570,0,555,1";
  Res().MixComposition[hyd::ResourceTables::MixIndex(600)] = "600,0,31,2";
  AddItem("1", "甲");
  AddQuota("10001,560,10,570,4");
  AddItem("1", "乙");
  AddQuota("10002,31,3");

  Table02();
  EXPECT_TRUE(host.Prompts().empty());
  // 甲: 560 × 10 gives 600 5 and cement 1; 570 × 4 gives 555 4, passed already, so none of its
  // cement; 600 × 5 gives sand 10. 乙: its own 3 of sand alone.
  const std::pair<long, std::vector<std::string>> expected[] = {
      {10, {"1", ""}}, {31, {"10", "3"}}, {555, {"4", ""}}, {560, {"10", ""}}, {570, {"4", ""}}, {600, {"5", ""}}};
  for (const auto& [code, columns] : expected) {
    EXPECT_EQ(Quantity(code, 4), columns[0]) << code;
    EXPECT_EQ(Quantity(code, 5), columns[1]) << code;
  }
}

// Without the supplementary machine table its machines have no composition; the library's
// machines are still counted into theirs, and nothing fails.
TEST_F(ResourceTablesTest, Table02WithoutTheSupplementaryMachineTable) {
  Define(2, "机上人工", "工日", 85);
  Define(1001, "挖掘机", "台班", 1000);
  Define(2301, "补充机械", "台班", 700);
  AddItem("1", "甲");
  AddQuota("10001,1001,1,2301,1");
  std::filesystem::remove(ProgramFolder().File("sjwjb\\bchde\\bcdejx.dpp"));
  Table02();
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(Quantity(2, 4), "2.7");
  EXPECT_EQ(Quantity(2301, 4), "1");
  EXPECT_EQ(Res().MachineComposition[hyd::ResourceTables::MachineIndex(2301)], "");
}

TEST_F(ResourceTablesTest, Table02WithoutFirstLevelItemsAndTheRowsItWalks) {
  Define(20, "水泥", "m3", 300);
  AddItem("2", "甲");
  AddQuota("10001,20,1");
  // A quota row in the last four rows: an estimate's summary rows are not walked, a free
  // table's last rows are its own.
  Sheet().AddItem("", Sheet().Rows());
  const int last = Sheet().Rows() - 1;
  for (const auto& [c, t] : Cells{{col::QuotaNumber, "10002"}, {col::Quantity, "100"}, {col::QuotaQuantity, "100"},
                                  {col::QuotaComposition, "10002,20,4"}})
    Sheet().SetTextMatrix(last, c, t);
  const struct {
    int subKind;
    const char* total;
  } cases[] = {{0, "1"}, {88, "5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.subKind);
    Pub().ProjectState.ProjectSubKind = static_cast<int16_t>(c.subKind);
    Table02();
    EXPECT_EQ(Caption(4), "分项数量");
    EXPECT_EQ(Caption(5), "");
    EXPECT_EQ(Quantity(20, 4), c.total);
  }
}

TEST_F(ResourceTablesTest, Table02GivesEveryItemItsOwnColumnBeyondNine) {
  Define(20, "水泥", "m3", 300);
  for (int i = 1; i <= 11; ++i) {
    AddItem("1", i == 5 ? "" : "项" + std::to_string(i));  // an unnamed item still takes a column
    AddQuota("1000" + std::to_string(i) + ",20," + std::to_string(i));
  }
  hyd::frmdywj& w = Table02();
  EXPECT_TRUE(host.Prompts().empty());
  const grid::Grid& g = w.VSFlexGrid1;
  ASSERT_EQ(g.Cols(), 17);
  EXPECT_EQ(Caption(8), "");
  EXPECT_EQ(Caption(13), "项10");
  EXPECT_EQ(Caption(14), "项11");
  EXPECT_EQ(Caption(15), "损耗率%");
  EXPECT_EQ(Caption(16), "损耗数量");
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(Quantity(20, 3 + i), std::to_string(i)) << i;
  EXPECT_EQ(Quantity(20, 3), "66");
}

TEST_F(ResourceTablesTest, Table02SheetsOf32Resources) {
  const struct {
    int resources, rows;
    const char* sheets;
  } cases[] = {{0, 14, "第 1页  共 1页"}, {32, 33, "第 1页  共 1页"}, {33, 34, "第 1页  共 2页"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resources);
    // Each resource used by the one quota row, so that each has its line.
    std::string composition = "10001";
    for (int i = 0; i < c.resources; ++i) {
      Define(100 + i, "材料" + std::to_string(i), "m3", 1);
      composition += "," + std::to_string(100 + i) + ",1";
    }
    if (c.resources > 0) AddQuota(composition);
    hyd::frmdywj& w = Table02();
    EXPECT_EQ(w.VSFlexGrid1.Rows(), c.rows);
    EXPECT_EQ(w.Label1.Caption(), c.sheets);
  }
}

// Eleven first-level items and 33 resources: two blocks of rows, each printed in two tables of a
// page of their own, are four sheets. The report window counts them, the current cell's column
// tells which of its block's tables shows it, and the preview, 打印本页 and 全部打印 print those
// pages under the same numbers.
TEST_F(ResourceTablesTest, Table02CountsEachPageOfItsFurtherTablesAsASheet) {
  std::string composition = "10001";
  for (int i = 0; i < 33; ++i) {
    Define(100 + i, "材料" + std::to_string(i), "m3", 1);
    composition += "," + std::to_string(100 + i) + ",1";
  }
  for (int i = 1; i <= 11; ++i) {
    AddItem("1", "项" + std::to_string(i));
    AddQuota(i == 1 ? composition : "1000" + std::to_string(i) + ",100,1");
  }
  hyd::frmdywj& w = Table02();
  EXPECT_TRUE(host.Prompts().empty());
  ASSERT_EQ(w.VSFlexGrid1.Cols(), 17);
  ASSERT_EQ(w.VSFlexGrid1.Rows(), 34);
  EXPECT_EQ(Report().SheetCount, 4);
  EXPECT_EQ(w.Label3.Caption(), "共 4 页");
  EXPECT_EQ(w.Label1.Caption(), "第 1页  共 4页");
  const auto onPage = [](const print::Page& page, const std::string& text) {
    for (const print::PageText& t : page.texts)
      if (t.text.find(text) != std::string::npos) return true;
    for (const print::PageCell& c : page.cells)
      for (const std::string& line : c.lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
  };
  const auto numbered = [](int sheet) { return "第" + std::to_string(sheet) + "页  共4页"; };

  w.SSTab1.UserSelectTab(1);
  const struct {
    int row, col, sheet;
  } cells[] = {{1, 1, 1}, {1, 12, 1},  {1, 13, 2},  {1, 14, 2},  // items 1 to 9, then 10 and 11
               {1, 15, 1}, {33, 3, 3}, {33, 13, 4}, {33, 16, 3}};  // the loss columns print on every table
  for (const auto& c : cells) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
    w.VSFlexGrid1.UserClick(c.row, c.col);
    EXPECT_EQ(Report().CurrentSheetNo, c.sheet);
    EXPECT_EQ(w.Label1.Caption(), "第 " + std::to_string(c.sheet) + "页  共 4页");
  }

  // 打印本页 on the cell of item 10 in the second block: that one page, numbered 4 of 4.
  w.VSFlexGrid1.UserClick(33, 13);
  std::size_t before = host.Printed().size();
  w.Command5.UserClick();
  ASSERT_EQ(host.Printed().size(), before + 1);
  ASSERT_EQ(host.Printed().back().pages.size(), 1u);
  EXPECT_TRUE(onPage(host.Printed().back().pages[0], numbered(4)));
  EXPECT_TRUE(onPage(host.Printed().back().pages[0], "项10"));
  EXPECT_TRUE(onPage(host.Printed().back().pages[0], "材料32"));

  // The preview steps through the same four pages, one a sheet.
  hyd::frmdyyl& preview = Program().Module<hyd::PreviewWindows>().frmdyyl.Get();
  EXPECT_EQ(preview.Text2.Text(), "4");
  for (int sheet = 1; sheet <= 4; ++sheet) {
    SCOPED_TRACE(sheet);
    if (sheet > 1) preview.Command10_Click();
    EXPECT_EQ(preview.Text1.Text(), std::to_string(sheet));
    const std::vector<print::Page> pages = preview.vp.Doc().Pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(onPage(pages[0], numbered(sheet)));
    EXPECT_EQ(onPage(pages[0], "项10"), sheet % 2 == 0);
    EXPECT_EQ(onPage(pages[0], "材料32"), sheet > 2);
  }
  EXPECT_FALSE(preview.Command10.Enabled());
  // 全部打印: the four pages in order, each once.
  before = host.Printed().size();
  preview.Qbdy();
  ASSERT_EQ(host.Printed().size(), before + 4);
  for (int sheet = 1; sheet <= 4; ++sheet) {
    SCOPED_TRACE(sheet);
    const auto& pages = host.Printed()[before + sheet - 1].pages;
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(onPage(pages[0], numbered(sheet)));
  }
  preview.Unload();
  EXPECT_TRUE(host.Prompts().empty());
}

// A long estimate: 250 first-level items of 20 quota rows each (5,000 quota rows), 40 priced
// resources. Each block of rows is 28 tables of nine items, a page and a sheet each (56 in all),
// and the preview lays out only the page it shows: page by page, the pages are those laid out
// whole, on every sheet.
TEST_F(ResourceTablesTest, Table02OfALongEstimateLaidOutPageByPageIsLaidOutWhole) {
  std::string composition[3] = {"10001", "10002", "10003"};
  for (int i = 0; i < 40; ++i) {
    Define(100 + i, "材料" + std::to_string(i), i % 7 == 0 ? "t" : "m3", 1 + i);
    composition[i % 3] += "," + std::to_string(100 + i) + "," + std::to_string(i % 5 + 1) + ".25";
  }
  for (int item = 1; item <= 250; ++item) {
    AddItem("1", "分项工程" + std::to_string(item));
    for (int q = 0; q < 20; ++q) AddQuota(composition[(item + q) % 3], std::to_string(10 + item % 13 + q));
  }
  hyd::frmdywj& w = Table02();
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(w.VSFlexGrid1.Cols(), 4 + 250 + 2);
  EXPECT_EQ(w.Label1.Caption(), "第 1页  共 56页");  // two blocks of 40 resources, 28 tables each
  hyd::frmdyyl& preview = Program().Module<hyd::PreviewWindows>().frmdyyl.Get();
  for (int sheet = 1; sheet <= 56; ++sheet) {
    SCOPED_TRACE(sheet);
    if (sheet > 1) preview.Command10_Click();  // next sheet
    const std::vector<print::Page> whole = preview.vp.Doc().Pages();
    EXPECT_EQ(whole.size(), 1u);
    print::Pagination shown(preview.vp.Doc());
    test::ExpectSamePages(whole, shown);
  }
  preview.Unload();
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(ResourceTablesTest, Table02FailureNamesTheLastRowWalked) {
  Define(1001, "挖掘机", "台班", 1000);
  Define(20, "水泥", "m3", 300);
  Table02();
  ASSERT_EQ(Open().Label3.Caption(), "共 1 页");
  for (int i = 0; i < 40; ++i) Define(100 + i, "材料", "m3", 1);
  AddItem("1", "甲");
  AddQuota("10001,1001,1");
  const int sectionEnd = Sheet().Rows() - 5;
  std::filesystem::remove(ProgramFolder().File("sjwjb\\dhsjz\\jxtb.dpp"));
  const std::string expected = "表02发生错误，请点击计算按钮后再预览或打印  " + std::to_string(sectionEnd) +
                               Sheet().TextMatrix(sectionEnd, col::Name);
  host.AnswerMsgBox(expected, ui::kAnswerOk);
  hyd::frmdywj& w = Table02();
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0].title, "问题提示");
  EXPECT_EQ(w.Label3.Caption(), "共 1 页");  // the sheets of the table shown before
}

// ---- Table 11 ----------------------------------------------------------------------------------

class MachineTable11Test : public ResourceTablesTest {
 protected:
  void SetUp() override {
    ResourceTablesTest::SetUp();
    Res().FixedCostFactor = 0.9;
    Define(2, "机上人工", "工日", 85, 80);  // amounts at the limit price, caption at the budget price
    Define(92, "汽油", "kg", 7, 6.5);
    Define(91, "柴油", "kg", 0.85);
    Define(502, "水", "m3", 1);
    Define(98, "煤", "t", 1);
    Define(777, "其他", "元", 2);
  }
  void Stored(long code, const std::string& line) { Res().MachineComposition[hyd::ResourceTables::MachineIndex(code)] = line; }
};

TEST_F(MachineTable11Test, CaptionsAndOneRowAMachine) {
  Define(1001, "挖掘机", "台班", 1260.7);
  Define(1005, "", "台班", 100);
  Stored(1005, "1005,100,2,0.5,92,1,777,3");  // 777 has no columns but counts in the total
  Res().MachineRoadTax[5] = 12.3;
  Res().OverLimitDifference[1005] = 4.567;
  Define(1006, "无组成", "台班", 50);  // in no table: columns 0 to 3 and 22 only
  Res().OverLimitDifference[1006] = 3;
  Define(1007, "未定义", "台班", 10);
  Res().ResourceCodes[1007] = 0;       // not defined: not listed
  Define(1008, "小额", "台班", 1);
  Stored(1008, "1008,0,502,0.004,98,0.004");  // summed unrounded, rounded once
  Define(1009, "重复", "台班", 1);
  Stored(1009, "1009,0,91,1,91,2");  // the later pair shows, both count
  Define(1010, "他码", "台班", 1);
  Stored(1010, "1001,520,2,2.7");    // a stored line of another machine: no composition
  Define(2301, "补充机械", "台班", 5);  // in bcdejx.dpp
  Define(2499, "其他", "台班", 7);
  Stored(2499, "2499,0,2,1");
  Res().MachineRoadTax[1499] = 2;

  hyd::frmdywj& w = Table11();
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(w.Text7.Text(), "机 械 台 班 单 价 计 算 表");
  const grid::Grid& g = w.VSFlexGrid1;
  ASSERT_EQ(g.Cols(), 25);
  ASSERT_EQ(g.Rows(), 10);
  EXPECT_EQ(g.FixedRows(), 2);
  EXPECT_EQ(Line(0), (V{"序号", "定额号", "机 械 规 格 名 称", "台班单价(元)", "调整系数：.9", "调整系数：.9",
                        "人工： 85", "人工： 85", "汽油： 6.5", "汽油： 6.5", "柴油： .85", "柴油： .85", "电：", "电：",
                        "风：", "风：", "水： 1", "水： 1", "煤： 1", "煤： 1", "木柴：", "木柴：", "养路费及车船使用税",
                        "合计(元)", "补差(元)"}));
  EXPECT_EQ(Line(1)[5], "调整值");
  EXPECT_EQ(Line(1)[7], "金 额");
  EXPECT_EQ(Line(1)[22], "养路费及车船使用税");
  EXPECT_TRUE(g.MergeRow(0));
  EXPECT_TRUE(g.MergeCol(23));
  // 1001 from jxtb.dpp "1001,520,2,2.7,91,72": 2.7 × 80 = 216, 72 × 0.85 = 61.2, 520 × 0.9 = 468.
  EXPECT_EQ(Line(2), (V{"1", "1001", "挖掘机", "1260.7", "520", "468", "2.7", "216", "", "", "72", "61.2", "", "", "",
                        "", "", "", "", "", "", "", "", "277.2", ""}));
  // 0.5 × 80 = 40, 1 × 6.5, 3 × 2 = 6 without columns; 12.3 + 52.5 = 64.8.
  EXPECT_EQ(Line(3), (V{"2", "1005", "补充机械1005", "100", "100", "90", "0.5", "40", "1", "6.5", "", "", "", "", "",
                        "", "", "", "", "", "", "", "12.3", "64.8", "4.57"}));
  EXPECT_EQ(g.Cell(grid::CellForeColor, 3, 2), kBlue);
  EXPECT_EQ(Line(4), (V{"3", "1006", "无组成", "50", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                        "", "", "", "", ""}));
  EXPECT_EQ(Line(5)[16], "0.004");
  EXPECT_EQ(Line(5)[17], "");
  EXPECT_EQ(Line(5)[19], "");
  EXPECT_EQ(Line(5)[23], "0.01");
  EXPECT_EQ(Line(6)[10], "2");
  EXPECT_EQ(Line(6)[11], "1.7");
  EXPECT_EQ(Line(6)[23], "2.55");
  EXPECT_EQ(Line(7)[1], "1010");
  EXPECT_EQ(Line(7)[4], "");
  EXPECT_EQ(Line(8)[4], "760");   // bcdejx.dpp before jxtb.dpp
  EXPECT_EQ(Line(9)[6], "1");     // 2499 shows its components …
  EXPECT_EQ(Line(9)[7], "80");
  EXPECT_EQ(Line(9)[23], "2");    // … but its total is the road fee alone
  EXPECT_EQ(w.Label3.Caption(), "共 1 页");
}

TEST_F(MachineTable11Test, SheetsOf31Machines) {
  const struct {
    int machines, rows;
    const char* sheets;
  } cases[] = {{0, 3, "共 1 页"}, {31, 33, "共 1 页"}, {32, 34, "共 2 页"}, {62, 64, "共 2 页"}, {63, 65, "共 3 页"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.machines);
    for (int i = 0; i < c.machines; ++i) {
      Define(1100 + i, "机械", "台班", 1);
      Stored(1100 + i, std::to_string(1100 + i) + ",1");
    }
    hyd::frmdywj& w = Table11();
    EXPECT_EQ(w.VSFlexGrid1.Rows(), c.rows);
    EXPECT_EQ(w.Label3.Caption(), c.sheets);
  }
}

TEST_F(MachineTable11Test, MachineShiftTableFiles) {
  Define(1001, "挖掘机", "台班", 1260.7);
  Table11();
  ASSERT_TRUE(host.Prompts().empty());
  // No supplementary table: it holds no machine, the library's table still answers.
  std::filesystem::remove(ProgramFolder().File("sjwjb\\bchde\\bcdejx.dpp"));
  Define(2301, "补充机械", "台班", 5);
  hyd::frmdywj& w = Table11();
  EXPECT_TRUE(host.Prompts().empty());
  EXPECT_EQ(Line(2)[4], "520");
  EXPECT_EQ(Line(3)[1], "2301");
  EXPECT_EQ(Line(3)[4], "");
  // No library table either: the build fails with its message and keeps the sheets shown.
  std::filesystem::remove(ProgramFolder().File("sjwjb\\dhsjz\\jxtb.dpp"));
  for (int i = 0; i < 40; ++i) Define(1100 + i, "机械", "台班", 1);
  host.AnswerMsgBox("表11发生错误，请点击计算按钮后再预览或打印", ui::kAnswerOk);
  Table11();
  ASSERT_EQ(host.Prompts().size(), 1u);
  EXPECT_EQ(host.Prompts()[0].title, "问题提示");
  EXPECT_EQ(w.Label3.Caption(), "共 1 页");
}

}  // namespace

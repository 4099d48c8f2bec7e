// 反查项目 over a small worksheet: the quota rows that use cement 42.5 (code 11), their quantities
// with the item multipliers, the copy to the clipboard and the marks 关闭 leaves.
#include <gtest/gtest.h>

#include "PriceWindowFixture.h"
#include "platform/text/Str.h"
#include "pricing/calculators/frmfcxm.h"

namespace {

namespace ws = hyd::worksheet_columns;

class ReverseLookupTest : public test::PriceWindowFixture {
 protected:
  struct SheetRow {
    const char* level;
    const char* number;
    const char* name;
    const char* quota;
    const char* quantity;
    const char* kind;
    const char* units;  // column 18
    const char* composition;
  };
  // The worksheet holds exactly these rows under its caption row.
  void Rows(std::initializer_list<SheetRow> rows) {
    grid::Grid& s = Sheet();
    s.SetRows(1);
    for (const SheetRow& row : rows) {
      const int r = s.Rows();
      s.SetRows(r + 1);
      s.SetTextMatrix(r, ws::Level, row.level);
      s.SetTextMatrix(r, ws::ItemNumber, row.number);
      s.SetTextMatrix(r, ws::Name, row.name);
      s.SetTextMatrix(r, ws::QuotaNumber, row.quota);
      s.SetTextMatrix(r, ws::Quantity, row.quantity);
      s.SetTextMatrix(r, ws::RowKind, row.kind);
      s.SetTextMatrix(r, ws::QuotaQuantity, row.units);
      s.SetTextMatrix(r, ws::QuotaComposition, row.composition);
    }
  }
  void Lookup(long code, std::function<void(hyd::frmfcxm&)> work) {
    Pub().ProjectState.ReverseLookupCode = code;
    host.OnModal<hyd::frmfcxm>("frmfcxm", [work](hyd::frmfcxm& w) { work(w); });
    ASSERT_TRUE(Program().Commands.Run("frmfcxm"));
  }
};

// Row 2: 0.5 per 100 units × 100 / 100 = 0.5. Row 3: 1.2 × 50 / 10 = 6. Row 5 (under an item of
// multiplier 1.05, an adjusted composition read from its first field): 0.35 × 20 × 1.05 / 1 = 7.35.
// Total 0.5 + 6 + 7.35 = 13.85.
TEST_F(ReverseLookupTest, ThreeRowsUnderTwoItems) {
  Rows({{"1", "1", "土方工程", "", "", "", "", ""},
        {"", "", "挖土", "10001", "100", "", "100", "10001,1,20,11,0.5,91,3"},
        {"", "", "回填", "10002", "50", "", "10", "10002,11,1.2"},
        {"2", "1.1", "混凝土", "", "", "", "1.05", ""},
        {"", "", "浇筑", "10003", "20", "2", "1", "11,0.35,502,0.2,-1,11,9"},
        {"", "", "运输", "10004", "20", "", "1", "10004,91,2"}});
  Sheet().SetTextMatrix(1, ws::Fixed, "A");
  Lookup(11, [this](hyd::frmfcxm& w) {
    EXPECT_EQ(w.Caption(), "反查项目  [代号:11 名称:水泥 42.5]");
    EXPECT_EQ(w.Text1.Text(), "13.85 t");
    ui::TreeNodes& nodes = w.TreeView1.Nodes();
    ASSERT_EQ(nodes.Roots().size(), 2u);
    EXPECT_EQ(nodes.Roots()[0]->Text(), "[第1行]  项[1]  名称[土方工程]");
    EXPECT_EQ(nodes.Roots()[1]->Text(), "[第4行]  目[1.1]  名称[混凝土]");
    EXPECT_EQ(nodes.Roots()[0]->Children(), 2);
    EXPECT_EQ(nodes.Roots()[1]->Child()->Text(), "[第5行]  定额号[10003]  名称[浇筑]  数量[7.350t]");
    const grid::Grid& g = w.VSFlexGrid1;
    ASSERT_EQ(g.Rows(), 6);
    EXPECT_EQ(g.TextMatrix(1, 6), "项A");
    EXPECT_EQ(g.TextMatrix(3, 5), "6.000");
    EXPECT_EQ(g.Cell(grid::CellChecked, 3, 6), grid::kUnchecked);
    EXPECT_EQ(g.Cell(grid::CellChecked, 4, 6), grid::kCheckNone);

    // The sum of a selected block adds whatever numbers it holds: row number 3, quota number
    // 10002 and quantity 6.000 give 10011.
    w.VSFlexGrid1.Select(3, 0, 3, 5);
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    w.GetSelection22(r1, c1, r2, c2);
    EXPECT_EQ(w.Label1.Caption(), "求和=10011t");

    w.Command2.UserClick();
    const std::string lines = host.Clipboard();
    EXPECT_EQ(lines.substr(0, lines.find("\r\n")), "行号   项目号   定额号   项目节或定额名称   单位   数量   标记");
    EXPECT_NE(lines.find("\r\n5      10003   浇筑   t   7.350   "), std::string::npos) << lines;
    EXPECT_TRUE(lines.ends_with("\r\n5      10003   浇筑   t   7.350   ")) << lines;
    EXPECT_EQ(w.Caption(), "反查项目  [代号:11 名称:水泥 42.5]  已到剪切板");

    w.VSFlexGrid1.SetCell(grid::CellChecked, 5, 6, grid::kChecked);
    w.Command1.UserClick();
  });
  EXPECT_EQ(Sheet().Cell(grid::CellBackColor, 5, ws::Fixed), 238 + 250 * 256 + 246 * 65536);
  EXPECT_NE(Sheet().Cell(grid::CellBackColor, 2, ws::Fixed), 238 + 250 * 256 + 246 * 65536);
}

// The multipliers of a quota row come from the nearest item row above it alone. Item 甲 gives
// "3322,1.1,0,1.2": labour 1.1, material left at 1.0 by its 0, machine 1.2; item 乙 has no column
// 18, so its quota is taken at 1.0 although 甲 stands above it. Both quota rows are 10 units of a
// quota of 1 unit using labour 2, cement 3 and machine 1001 0.5 per unit:
// 甲: labour 2 × 10 × 1.1 = 22, cement 3 × 10 × 1 = 30, machine 0.5 × 10 × 1.2 = 6;
// 乙: 2 × 10 = 20, 3 × 10 = 30, 0.5 × 10 = 5.
TEST_F(ReverseLookupTest, MultipliersOfTheNearestItemByResourceKind) {
  Rows({{"1", "1", "甲", "", "", "", "3322,1.1,0,1.2", ""},
        {"", "", "浇筑", "10001", "10", "", "1", "10001,1,2,11,3,1001,0.5"},
        {"2", "1.1", "乙", "", "", "", "", ""},
        {"", "", "浇筑", "10001", "10", "", "1", "10001,1,2,11,3,1001,0.5"}});
  const struct {
    long code;
    const char* first;
    const char* second;
  } cases[] = {{1, "22.000", "20.000"}, {11, "30.000", "30.000"}, {1001, "6.000", "5.000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Lookup(c.code, [&c](hyd::frmfcxm& w) {
      const grid::Grid& g = w.VSFlexGrid1;
      ASSERT_EQ(g.Rows(), 5);
      EXPECT_EQ(g.TextMatrix(2, 5), c.first);
      EXPECT_EQ(g.TextMatrix(4, 5), c.second);
      w.UserKey(ui::kKeyEscape);
    });
  }
}

// A quota row above every item row is listed under a heading made of the worksheet's caption row.
TEST_F(ReverseLookupTest, QuotaRowBeforeAnyItemGoesUnderTheCaptionRow) {
  Rows({{"", "", "回填", "10002", "50", "", "10", "10002,11,1.2"}});
  const std::string number = text::Trim(Sheet().TextMatrix(0, ws::ItemNumber));
  const std::string name = text::Trim(Sheet().TextMatrix(0, ws::Name));
  Lookup(11, [&](hyd::frmfcxm& w) {
    ASSERT_EQ(w.TreeView1.Nodes().Roots().size(), 1u);
    EXPECT_EQ(w.TreeView1.Nodes().Roots()[0]->Text(), "[第0行]  项[" + number + "]  名称[" + name + "]");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 0), "0");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(2, 5), "6.000");  // 1.2 × 50 / 10
    w.UserKey(ui::kKeyEscape);
  });
}

TEST_F(ReverseLookupTest, UnusedResourceGivesAnEmptyList) {
  Rows({{"1", "1", "土方工程", "", "", "", "", ""}, {"", "", "运输", "10004", "20", "", "1", "10004,91,2"}});
  Lookup(11, [this](hyd::frmfcxm& w) {
    EXPECT_EQ(w.TreeView1.Nodes().Count(), 0);
    EXPECT_EQ(w.VSFlexGrid1.Rows(), 9);
    EXPECT_EQ(w.Text1.Text(), "0 t");
    w.Command2.UserClick();
    EXPECT_EQ(host.Clipboard(), "行号   项目号   定额号   项目节或定额名称   单位   数量   标记");
    w.UserKey(ui::kKeyEscape);
  });
}

// A level beyond the prefix table once ended the build half way, the list shown as if whole.
TEST_F(ReverseLookupTest, ItemLevelBeyondThePrefixesStillListsEverything) {
  Rows({{"150", "9", "其他", "", "", "", "", ""},
        {"", "", "回填", "10002", "50", "", "10", "10002,11,1.2"},
        {"1", "2", "土方", "", "", "", "", ""},
        {"", "", "回填", "10002", "10", "", "10", "10002,11,1.2"}});
  Lookup(11, [this](hyd::frmfcxm& w) {
    EXPECT_EQ(w.Text1.Text(), "7.2 t");
    EXPECT_EQ(w.VSFlexGrid1.TextMatrix(1, 1), "9");  // level 101 has no prefix
    EXPECT_EQ(w.TreeView1.Nodes().Roots().size(), 2u);
    w.UserKey(ui::kKeyEscape);
  });
  EXPECT_TRUE(host.Prompts().empty());
}

// Heading and quota nodes once shared one numbering of keys, which collided after 998 headings.
TEST_F(ReverseLookupTest, AThousandItemsEachWithAQuota) {
  grid::Grid& s = Sheet();
  s.SetRows(1);
  for (int k = 0; k < 1200; ++k) {
    const int r = s.Rows();
    s.SetRows(r + 2);
    s.SetRowTexts(r, {"", "1", std::to_string(k + 1), "项目"});
    s.SetTextMatrix(r + 1, ws::QuotaNumber, "10002");
    s.SetTextMatrix(r + 1, ws::Name, "回填");
    s.SetTextMatrix(r + 1, ws::Quantity, "10");
    s.SetTextMatrix(r + 1, ws::QuotaQuantity, "10");
    s.SetTextMatrix(r + 1, ws::QuotaComposition, "10002,11,1.2");
  }
  Lookup(11, [](hyd::frmfcxm& w) {
    EXPECT_EQ(w.TreeView1.Nodes().Count(), 2400);
    EXPECT_EQ(w.Text1.Text(), "1440 t");  // 1200 rows × 1.2 × 10 / 10
    w.UserKey(ui::kKeyEscape);
  });
  EXPECT_TRUE(host.Prompts().empty());
}

}  // namespace

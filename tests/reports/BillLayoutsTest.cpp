// The page layouts of the tender tables, drawn by the preview from the report window: a bill
// whose chapter 一 has 40 items (1 × 2 yuan each, so the chapter total is 80), the chapters 二
// to 五 empty. Chapter paging puts items 1 to 32 on sheet 1, 33 to 40 on sheet 2, and each empty
// chapter on a sheet of its own (3 to 6); the 31-row windows cut the 46 grid rows (captions, five
// chapter rows, 40 items) into two sheets.
#include <gtest/gtest.h>

#include "LayoutPageModel.h"
#include "reports/TableFixture.h"
#include "reports/preview/PreviewWindows.h"

namespace {

namespace col = hyd::worksheet_columns;

// 24 characters: cut to 23 when 截除03表过长的项目名称 is ticked.
const std::string kLongName = "一二三四五六七八九十一二三四五六七八九十一二三四";

class BillLayoutsTest : public test::TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    host.SetNow({2026, 5, 1, 9, 5, 7});
    NewProject(3);
    int below = 20;
    for (int k = 1; k <= 40; ++k) {
      Insert(below, 400 + k,
             {{col::Level, "2"}, {col::ItemNumber, std::to_string(k)},
              {col::Name, k == 1 ? kLongName : "项" + std::to_string(k)}, {col::Unit, k == 1 ? "总额" : "m3"},
              {col::RowKind, "DJ"}, {col::Quantity, "1"}, {col::UnitPrice, "2"}});
      below = 400 + k;
    }
  }

  // The bill in the variant (Combo1's entry), sheet `sheet` drawn.
  const print::Document& Sheet(int variant, int sheet) {
    hyd::frmdywj& w = Choose("附01  工程量清单");
    w.Check20.SetValue(1);
    w.Combo1.UserSelect(variant);
    auto& previews = Program().Module<hyd::PreviewWindows>();
    if (previews.frmdyyl.IsLoaded()) previews.frmdyyl.Get().Unload();
    hyd::frmdyyl& preview = previews.frmdyyl.Get();
    Report().CurrentSheetNo = static_cast<int16_t>(sheet);
    preview.DrawSheet();
    return preview.vp.Doc();
  }

  static std::string Title(const print::Document& doc) {
    for (const print::Block& b : doc.Blocks())
      if (auto* line = std::get_if<print::TextLine>(&b); line && !line->pieces.empty()) return line->pieces[0].text;
    return {};
  }
  static std::vector<std::string> Lines(const print::Document& doc) {
    std::vector<std::string> out;
    for (const print::Block& b : doc.Blocks()) {
      if (std::holds_alternative<print::Table>(b)) break;
      std::string text;
      for (const print::TextPiece& p : std::get<print::TextLine>(b).pieces) text += p.text;
      out.push_back(text);
    }
    return out;
  }
  static const print::Table& TableOf(const print::Document& doc) {
    const print::Table* t = test::FirstTable(doc);
    EXPECT_NE(t, nullptr);
    return *t;
  }
  static std::string Row(const print::Table& t, int r) {
    std::string out;
    for (int c = 1; c <= t.Cols(); ++c) out += (c > 1 ? "|" : "") + t.At(r, c).text;
    return out;
  }
};

TEST_F(BillLayoutsTest, ChapterVariants) {
  const struct {
    int variant, sheet;
    const char* title;
    int rows, cols;
    int row;
    const char* text;  // table row `row`
  } cases[] = {
      // Variant 0: the chapter's name + 量清单报价表; items 1 to 32, no total yet.
      {0, 1, "建筑工程量清单报价表", 33, 7, 33, "32|项32|m3|1|2|2|"},
      // The long lump-sum name cut to 23 characters, its quantity and price emptied.
      {0, 1, "建筑工程量清单报价表", 33, 7, 2, "1|一二三四五六七八九十一二三四五六七八九十一二三|总额|||2|"},
      // The chapter ends on sheet 2: its total in the last body row.
      {0, 2, "建筑工程量清单报价表", 33, 7, 33, "|合  计||||80|"},
      {0, 2, "建筑工程量清单报价表", 33, 7, 9, "40|项40|m3|1|2|2|"},
      // An empty chapter closes on its own sheet, with its (empty) amount.
      {0, 3, "机电设备及安装工程量清单报价表", 33, 7, 33, "|合  计|||||"},
      // Variant 1: number and name in the title, no remark column, 小计 in 元.
      {1, 2, "一  建筑工程", 33, 6, 33, "|小计|元|||80"},
      // Variant 3: one title, the grand total under the two caption rows, items from row 4.
      {3, 2, "工  程  量  清  单", 35, 7, 3, "|工程总造价|||80||"},
      {3, 2, "工  程  量  清  单", 35, 7, 4, "33|项33|m3|1|2|2|"},
      // Variant 4: the chapter's bill title, 合计 at the foot of the sheet where it ends.
      {4, 2, "建筑工程量清单", 34, 7, 34, "|合计||||80|"},
      {4, 1, "建筑工程量清单", 34, 7, 34, "32|项32|m3|1|2|2|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.variant) + " sheet " + std::to_string(c.sheet) + " row " + std::to_string(c.row));
    const print::Document& doc = Sheet(c.variant, c.sheet);
    EXPECT_EQ(Title(doc), c.title);
    const print::Table& t = TableOf(doc);
    EXPECT_EQ(t.Rows(), c.rows);
    EXPECT_EQ(t.Cols(), c.cols);
    EXPECT_EQ(Row(t, c.row), c.text);
  }
  EXPECT_TRUE(host.Prompts().empty());
}

TEST_F(BillLayoutsTest, VariantThreePrintsItsOwnHeadAndPageLine) {
  const print::Document& doc = Sheet(3, 2);
  const std::vector<std::string> lines = Lines(doc);
  // The title and its empty line, the head line, the page line, the empty line.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[2], "工程项目：    ");  // a new project has no name
  EXPECT_EQ(lines[3], "  第2页 共6页    ");
  EXPECT_EQ(lines[4], "");
  const print::Table& t = TableOf(doc);
  EXPECT_EQ(t.At(1, 5).colSpan, 2);
  EXPECT_EQ(t.At(1, 5).text, "投标报价");
  EXPECT_EQ(t.At(2, 6).text, "合  价(元)");
  EXPECT_TRUE(t.At(3, 2).font.bold);
}

TEST_F(BillLayoutsTest, WindowVariants) {
  const struct {
    int variant, sheet;
    int rows;
    int row;
    const char* text;
  } cases[] = {
      // Variant 2: 工程总造价 in row 2, grid rows 1 to 31 in rows 3 to 33, row 34 empty; the
      // lump-sum row keeps its quantity and price, its long name is cut to 23 characters as in
      // the chapter variants; the chapter row prints where it falls.
      {2, 1, 34, 2, "|工程总造价|||80||"},
      {2, 1, 34, 3, "一|建筑工程||||80|"},
      {2, 1, 34, 4, "1|一二三四五六七八九十一二三四五六七八九十一二三|总额|1|2|2|"},
      {2, 1, 34, 34, "||||||"},
      // Sheet 2: grid rows 32 to 46 − 1 = 45 in rows 3 to 16.
      {2, 2, 34, 3, "31|项31|m3|1|2|2|"},
      {2, 2, 34, 16, "五|其他费用|||||"},
      {6, 1, 33, 33, "30|项30|m3|1|2|2|"},
      // Variant 5: no total at the top; the last sheet closes with the tender price row's name.
      {5, 1, 32, 2, "一|建筑工程||||80|"},
      {5, 2, 32, 32, "|投标价|元||80||"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.variant) + " sheet " + std::to_string(c.sheet) + " row " + std::to_string(c.row));
    const print::Document& doc = Sheet(c.variant, c.sheet);
    EXPECT_EQ(Title(doc), "工  程  量  清  单");
    const print::Table& t = TableOf(doc);
    EXPECT_EQ(t.Rows(), c.rows);
    EXPECT_EQ(Row(t, c.row), c.text);
  }
  EXPECT_TRUE(host.Prompts().empty());
}

// 打印本页 prints 附01 in its variant 2 whatever variant the window shows: the 工程总造价 row, which
// the default variant has not.
TEST_F(BillLayoutsTest, PrintThisSheetUsesVariantTwo) {
  hyd::frmdywj& w = Choose("附01  工程量清单");
  ASSERT_EQ(w.Combo1.Text(), "0   默认工程量清单");
  const std::size_t before = host.Printed().size();
  w.SSTab1.UserSelectTab(1);  // 打印本页 is on the tab 数据
  w.Command5.UserClick();
  ASSERT_EQ(host.Printed().size(), before + 1);
  bool grandTotal = false;
  for (const print::Page& page : host.Printed().back().pages)
    for (const print::PageCell& cell : page.cells)
      for (const std::string& line : cell.lines) grandTotal = grandTotal || line == "工程总造价";
  EXPECT_TRUE(grandTotal);
  EXPECT_TRUE(host.Prompts().empty());
}

}  // namespace

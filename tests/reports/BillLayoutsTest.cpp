// The page layouts of the tender tables, drawn by the preview from the report window: a bill
// whose chapter 一 has 40 items (1 × 2 yuan each, so the chapter total is 80), the chapters 二
// to 五 empty, day work 20 and a fixed contingency of 7, so that its tender price is
// 80 + 20 + 7 = 107. Chapter paging puts items 1 to 32 on sheet 1, 33 to 40 on sheet 2, and each empty
// chapter on a sheet of its own (3 to 6); the 31-row windows cut the 46 grid rows (captions, five
// chapter rows, 40 items) into two sheets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "LayoutPageModel.h"
#include "reports/TableFixture.h"
#include "reports/layouts/BillGridIndex.h"
#include "reports/preview/PreviewWindows.h"
#include "support/ScriptedHost.h"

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
    Main().VSFlexGrid1.SetTextMatrix(RowOf(11), col::BuildInstallCost, "20");
    Main().VSFlexGrid1.SetTextMatrix(RowOf(15), col::RowKind, "1,7");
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
      // Variant 3: one title, the tender price under the two caption rows, items from row 4.
      {3, 2, "工  程  量  清  单", 35, 7, 3, "|工程总造价|||107||"},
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
  // The page line ends inside the table's right edge: right-aligned at the right margin, its
  // trailing blanks cover what the margins leave beside the table.
  ASSERT_TRUE(lines[3].starts_with("  第2页 共6页    "));
  EXPECT_EQ(lines[4], "");
  {
    const print::Table& t = TableOf(doc);
    double tableWidth = 0;
    for (int c = 1; c <= t.Cols(); ++c) tableWidth += t.ColWidth(c).value_or(0);
    const print::TextLine* pageLine = nullptr;
    int seen = 0;
    for (const print::Block& b : doc.Blocks())
      if (auto* line = std::get_if<print::TextLine>(&b); line && seen++ == 3) pageLine = line;
    ASSERT_NE(pageLine, nullptr);
    const ui::FontSpec& font = pageLine->pieces.back().font;
    const std::size_t blanks = lines[3].size() - lines[3].find_last_not_of(' ') - 1;
    const double textEnd = doc.PageWidth() - doc.marginRight - static_cast<double>(blanks) * host.TextWidth(font, " ");
    EXPECT_LE(textEnd, doc.marginLeft + tableWidth);
    EXPECT_GT(textEnd, doc.marginLeft + tableWidth - 4 * host.TextWidth(font, " ") - print::kCellPadX);
  }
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
      {2, 1, 34, 2, "|工程总造价|||107||"},
      {2, 1, 34, 3, "一|建筑工程||||80|"},
      {2, 1, 34, 4, "1|一二三四五六七八九十一二三四五六七八九十一二三|总额|1|2|2|"},
      {2, 1, 34, 34, "||||||"},
      // Sheet 2: grid rows 32 to 46 − 1 = 45 in rows 3 to 16.
      {2, 2, 34, 3, "31|项31|m3|1|2|2|"},
      {2, 2, 34, 16, "五|其他费用|||||"},
      {6, 1, 33, 33, "30|项30|m3|1|2|2|"},
      // Variant 5: no total at the top; the last sheet closes with the tender price under its
      // row's name.
      {5, 1, 32, 2, "一|建筑工程||||80|"},
      {5, 2, 32, 32, "|投标价|元||107||"},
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

// Item numbers of twelve digits print whole in every variant: the number column widens to the
// number, the name column gives up as much, the table keeps its width. Drawn by the test host, a
// digit is half an em (an em is the font size × 20 twips): twelve digits are 12 × size × 10 twips.
TEST_F(BillLayoutsTest, WholeItemNumbersInEveryVariant) {
  const auto widths = [](const print::Table& t) {
    std::vector<double> w;
    for (int c = 1; c <= t.Cols(); ++c) w.push_back(t.ColWidth(c).value_or(0));
    return w;
  };
  std::vector<std::vector<double>> before;
  for (int variant = 0; variant <= 6; ++variant) before.push_back(widths(TableOf(Sheet(variant, 1))));
  Main().VSFlexGrid1.SetTextMatrix(RowOf(403), col::ItemNumber, "500301001000");
  Main().VSFlexGrid1.SetTextMatrix(RowOf(404), col::ItemNumber, "500101004001");
  for (int variant = 0; variant <= 6; ++variant) {
    SCOPED_TRACE(variant);
    const print::Table& t = TableOf(Sheet(variant, 1));
    int row = 0;
    for (int r = 1; r <= t.Rows(); ++r)
      if (t.At(r, 1).text == "500301001000") row = r;
    ASSERT_NE(row, 0) << "the number is cut";
    const std::vector<double> after = widths(t);
    const std::vector<double>& was = before[static_cast<std::size_t>(variant)];
    const double digits = 12 * t.At(row, 1).font.size * 10;
    EXPECT_GE(after[0], digits + 2 * print::kCellPadX);
    EXPECT_GT(after[0], was[0]);
    EXPECT_DOUBLE_EQ(after[1] - was[1], was[0] - after[0]);  // the name column gives the room
    for (std::size_t c = 2; c < after.size(); ++c) EXPECT_EQ(after[c], was[c]) << c;
  }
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

// Digits a tenth of a pixel apart, as a serif face's 9 and 0 are at 10.5 points: one by one they
// measure alike (5.9 and 6.0 px, each 6 whole pixels), yet twelve 9s (72 px) are wider than twelve
// 0s (70.8 px, 71 whole). The widest number must be measured on the wider digit.
TEST(BillGridIndexTest, WidestNumberTellsDigitsApartByLessThanAPixel) {
  struct SubPixelHost : test::ScriptedHost {
    double TextWidth(const ui::FontSpec&, std::string_view text) override {
      double px = 0;
      for (char c : text) px += c == '9' ? 6.0 : 5.9;
      return std::ceil(px) * 15;
    }
  } host;
  grid::Grid g;
  g.SetCols(8);
  g.SetRows(3);
  g.SetTextMatrix(1, 0, "500101001001");
  g.SetTextMatrix(2, 0, "999999999999");
  const hyd::BillGridIndex index(g);
  EXPECT_EQ(index.WidestNumber(host, ui::FontSpec{"仿宋", 10.5}), host.TextWidth({}, "999999999999"));
}

}  // namespace

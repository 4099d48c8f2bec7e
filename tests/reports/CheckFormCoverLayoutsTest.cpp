// The pages of 附04, 附05 and the cover, drawn by the preview from the report window over new
// projects: the sheet windows, the widths and sizes on A4 and A3, the rows set bold or cut, and
// the cover's paragraphs in each format.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LayoutPageModel.h"
#include "reports/TableFixture.h"
#include "reports/preview/PreviewWindows.h"

namespace {

namespace col = hyd::worksheet_columns;

// 17 characters: one more than the 16 附05 prints whole.
const std::string kName17 = "一二三四五六七八九十一二三四五六七";

class CheckFormCoverLayoutsTest : public test::TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    host.SetNow({2026, 5, 1, 9, 5, 7});
  }

  // Sheet `sheet` of the report chosen with `prepare` run on the report window, drawn afresh.
  template <typename Prepare>
  const print::Document& Draw(const std::string& title, int sheet, Prepare prepare) {
    hyd::frmdywj& w = Choose(title);
    prepare(w);
    auto& previews = Program().Module<hyd::PreviewWindows>();
    if (previews.frmdyyl.IsLoaded()) previews.frmdyyl.Get().Unload();
    hyd::frmdyyl& preview = previews.frmdyyl.Get();
    Report().CurrentSheetNo = static_cast<int16_t>(sheet);
    preview.DrawSheet();
    EXPECT_TRUE(host.Prompts().empty());
    return preview.vp.Doc();
  }
  const print::Document& Draw(const std::string& title, int sheet) {
    return Draw(title, sheet, [](hyd::frmdywj&) {});
  }

  static const print::Table& TableOf(const print::Document& doc) {
    const print::Table* t = test::FirstTable(doc);
    if (!t) throw std::runtime_error("the page has no table");
    return *t;
  }
  static std::vector<const print::TextLine*> Paragraphs(const print::Document& doc) {
    std::vector<const print::TextLine*> out;
    for (const print::Block& b : doc.Blocks())
      if (auto* line = std::get_if<print::TextLine>(&b)) out.push_back(line);
    return out;
  }
  static std::string Text(const print::TextLine& line) {
    std::string s;
    for (const print::TextPiece& p : line.pieces) s += p.text;
    return s;
  }

  // n numbered rows with a long name under the first part of a new estimate.
  void NumberedRows(int n) {
    int below = 82;
    for (int k = 1; k <= n; ++k) {
      Insert(below, 500 + k, {{col::Level, "2"}, {col::ItemNumber, std::to_string(k)},
                              {col::Name, k == 1 ? kName17 : "项" + std::to_string(k)}, {col::Quantity, "1"},
                              {col::QuantityFormula, k == 1 ? "0.5+0.5+0.5+0.5-1" : ""}});
      below = 500 + k;
    }
  }
};

// 附04: 30 grid rows a sheet in 31 table rows, landscape; on A3 every size × 1.4142 and the
// captions in the body size, on A4 the captions in 8 points; long names and formulas whole.
TEST_F(CheckFormCoverLayoutsTest, CheckTablePages) {
  NewProject(1);
  NumberedRows(40);
  const print::Document& a4 = Draw("附04  原始数据核对表", 2);
  EXPECT_EQ(a4.Orientation(), print::kLandscape);
  const print::Table& t = TableOf(a4);
  ASSERT_EQ(t.Rows(), 31);
  ASSERT_EQ(t.Cols(), 10);
  EXPECT_EQ(t.At(1, 4).text, "项目节或定额名称");
  EXPECT_EQ(t.At(1, 4).font.size, 8);
  EXPECT_EQ(*t.ColWidth(4), 3200);
  EXPECT_EQ(*t.RowHeight(1), 320);
  EXPECT_EQ(*t.RowHeight(31), 300);
  // Sheet 2 starts at grid row 31.
  EXPECT_EQ(t.At(2, 4).text, Open().VSFlexGrid1.TextMatrix(31, 3));
  EXPECT_EQ(t.At(2, 4).align, print::kAlignLeft);
  EXPECT_EQ(t.At(2, 5).align, print::kAlignCenter);

  const print::Document& a3 = Draw("附04  原始数据核对表", 1, [](hyd::frmdywj& w) { w.Option15.SetValue(true); });
  const print::Table& t3 = TableOf(a3);
  EXPECT_DOUBLE_EQ(*t3.ColWidth(4), 3200 * 1.4142);
  EXPECT_DOUBLE_EQ(*t3.RowHeight(2), 300 * 1.4142);
  EXPECT_NE(t3.At(1, 4).font.size, 8);
  const int first = RowOf(501) + 1;  // table row of the grid row
  EXPECT_EQ(t3.At(first, 4).text, kName17);
  EXPECT_EQ(t3.At(first, 7).text, "1=0.5+0.5+0.5+0.5-1");

  // A sheet past the end: captions over empty rows.
  const print::Table& past = TableOf(Draw("附04  原始数据核对表", 9));
  EXPECT_EQ(past.At(1, 3).text, "项目节号");
  EXPECT_EQ(past.At(2, 4).text, "");
}

// 附05 by layout: the widths (the quota column hidden by 不显示工程定额 in layout 0 only), the
// 16-character rule on the name (in layout 2 its name column, not its amounts), the bold rows.
TEST_F(CheckFormCoverLayoutsTest, BillFormPages) {
  NewProject(1);
  Insert(82, 600, {{col::Level, "1"}, {col::ItemNumber, "一"}, {col::Name, kName17}, {col::BuildInstallCost, "123456789012345678"}});
  Insert(600, 601, {{col::QuotaNumber, "10001"}, {col::QuotaQuantity, "100"}, {col::Name, "定额"}, {col::Quantity, "2"},
                    {col::UnitPrice, "3"}, {col::BuildInstallCost, "6"}});
  const struct {
    int variant;
    bool hideQuotas;
    double widths[9];
  } cases[] = {
      {0, false, {780, 600, 600, 800, 2900, 900, 1150, 1000, 1250}},
      {0, true, {780, 600, 600, 0, 3700, 900, 1150, 1000, 1250}},
      {1, false, {0, 0, 0, 900, 3980, 1000, 1200, 1300, 1500}},
      {2, false, {780, 3050, 800, 1000, 1000, 1000, 1100, 1150, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.variant) + (c.hideQuotas ? " without quotas" : ""));
    const print::Document& doc = Draw("附05  工程量清单（01表格式）", 0, [&](hyd::frmdywj& w) {
      if (c.variant > 0) w.Combo1.UserSelect(c.variant);
      if (c.hideQuotas) w.Check5.UserClick();
    });
    EXPECT_EQ(Report().CurrentSheetNo, 1);  // sheet 0 is drawn as sheet 1
    EXPECT_EQ(doc.Orientation(), print::kPortrait);
    const print::Table& t = TableOf(doc);
    ASSERT_EQ(t.Rows(), 32);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(*t.ColWidth(k + 1), c.widths[k]) << k;
    EXPECT_EQ(*t.RowHeight(1), 700);
    EXPECT_EQ(*t.RowHeight(32), 400);
    // The item line: its name cut to 16 characters; the amount of layout 2 printed whole.
    int item = 0;
    for (int r = 2; r <= 32; ++r)
      if (t.At(r, c.variant == 2 ? 2 : 5).text.rfind("一二三", 0) == 0) item = r;
    ASSERT_GT(item, 0);
    EXPECT_EQ(t.At(item, c.variant == 2 ? 2 : 5).text, kName17.substr(0, 16 * 3));
    if (c.variant == 2) EXPECT_EQ(t.At(item, 5).text, Open().VSFlexGrid1.TextMatrix(item - 1, 4));
    // Bold: layout 0 its level-1 line, layout 1 its item line from column 4, layout 2 the
    // lines without a number (the part head above the item).
    if (c.variant == 0) {
      EXPECT_TRUE(t.At(item, 9).font.bold);
      if (!c.hideQuotas) EXPECT_FALSE(t.At(item + 1, 9).font.bold);
    }
    if (c.variant == 1) {
      EXPECT_FALSE(t.At(item, 3).font.bold);
      EXPECT_TRUE(t.At(item, 9).font.bold);
      EXPECT_FALSE(t.At(item + 1, 9).font.bold);
      EXPECT_EQ(t.At(item + 1, 7).align, print::kAlignRight);
    }
    if (c.variant == 2) {
      EXPECT_FALSE(t.At(item, 2).font.bold);
      EXPECT_TRUE(t.At(item - 1, 2).font.bold);
      EXPECT_EQ(t.At(item, 1).align, print::kAlignLeft);
      EXPECT_EQ(t.At(item, 5).align, print::kAlignRight);
    }
  }

  // Without the cutting option the long name is set in 8 points on A4, and 16 characters stay
  // as they are.
  const print::Document& small = Draw("附05  工程量清单（01表格式）", 1, [](hyd::frmdywj& w) { w.Check4.SetValue(0); });
  const print::Table& t = TableOf(small);
  const int item = RowOf(600) + 1;
  EXPECT_EQ(t.At(item, 5).text, kName17);
  EXPECT_EQ(t.At(item, 5).font.size, 8);
}

// The cover: its lines in the sizes of the format and paper (all shrunk by one factor where they
// would not fit on one page), format 1 landscape, the date paragraph of
// formats 1 and 2 of an estimate by the date option, the underline on format 0's title only.
TEST_F(CheckFormCoverLayoutsTest, CoverPages) {
  const struct {
    int kind, format;
    bool a3;
    const char* dateOption;
    int orientation;
    const char* title;
    double titleSize;
    const char* other;
    double otherSize;
    const char* last;  // the last line that holds text
  } cases[] = {
      {1, 0, false, "打印当前日期", print::kPortrait, "水利工程预算书", 28, "        工程名称：渠道", 16, "****"},
      {1, 0, true, "打印当前日期", print::kPortrait, "水利工程预算书", 34, "主管：      审核：      编制：", 22, "****"},
      {1, 1, false, "打印当前日期", print::kLandscape, "渠道施工图设计预算", 26, "第一册  共一册", 18, "2026-5-1"},
      {1, 1, true, "打印当前日期时间", print::kLandscape, "渠道施工图设计预算", 32, "第一册  共一册", 24, "2026-5-1  9:05:07"},
      // A compile date without a blank is printed whole.
      {1, 2, false, "打印编制日期", print::kPortrait, "渠道", 26, "第一册  共一册", 16, "2025年3月"},
      {1, 2, true, "打印编制日期时间", print::kPortrait, "渠道", 32, "            其中：", 22, "2025年3月"},
      {3, 2, false, "打印当前日期", print::kPortrait, "渠道", 24, "工程量清单报价表", 28,
       "    编  制  时  间:___________________"},
      {3, 3, false, "打印当前日期", print::kPortrait, "投  标  总  价", 28, "    工  程  名  称:_______________________", 18,
       "    编  制  时  间:_______________________"},
      // The tender cover's title is smaller on A3.
      {3, 3, true, "打印当前日期", print::kPortrait, "投  标  总  价", 24, "    工  程  名  称:_______________________", 24,
       "    编  制  时  间:_______________________"},
  };
  const auto lineOf = [](const std::vector<const print::TextLine*>& lines, const std::string& text) {
    for (const print::TextLine* l : lines)
      if (Text(*l) == text) return l;
    return static_cast<const print::TextLine*>(nullptr);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " format " + std::to_string(c.format) + (c.a3 ? " A3 " : " A4 ") + c.dateOption);
    NewProject(c.kind);
    Pub().ProjectRecords.ProjectProperties.ProjectName = "渠道";
    Pub().ProjectRecords.ProjectProperties.CompileDate = "2025年3月";
    const print::Document& doc = Draw("附30  封面", 1, [&](hyd::frmdywj& w) {
      w.Combo10.SetText(c.dateOption);
      if (c.format > 0) w.Combo1.UserSelect(c.format);
      (c.a3 ? w.Option15 : w.Option14).SetValue(true);
    });
    EXPECT_EQ(test::FirstTable(doc), nullptr);
    EXPECT_EQ(doc.Orientation(), c.orientation);
    const std::vector<const print::TextLine*> lines = Paragraphs(doc);
    const print::TextLine* title = lineOf(lines, c.title);
    const print::TextLine* other = lineOf(lines, c.other);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(doc.PageCount(), 1);
    const double factor = title->pieces[0].font.size / c.titleSize;
    EXPECT_LE(factor, 1);
    EXPECT_DOUBLE_EQ(other->pieces[0].font.size, c.otherSize * factor);
    EXPECT_EQ(title->pieces[0].font.underline, c.format == 0);
    EXPECT_FALSE(other->pieces[0].font.underline);
    EXPECT_EQ(title->pieces[0].font.name, "黑体");
    std::string last;
    for (const print::TextLine* l : lines)
      if (!Text(*l).empty()) last = Text(*l);
    EXPECT_EQ(last, c.last);
  }

  // The date paragraph: "不打印日期时间" prints an empty one, a missing compile date none.
  const auto lineCount = [&](const char* option, const char* compileDate) {
    NewProject(1);
    Pub().ProjectRecords.ProjectProperties.CompileDate = compileDate;
    return Paragraphs(Draw("附30  封面", 1, [&](hyd::frmdywj& w) {
             w.Combo10.SetText(option);
             w.Combo1.UserSelect(1);
           })).size();
  };
  const std::size_t none = lineCount("打印编制日期", "");
  EXPECT_EQ(lineCount("不打印日期时间", ""), none + 1);
  EXPECT_EQ(lineCount("打印编制日期", "2025-3-2 10:20"), none + 2);

  // Format 3 of an estimate prints nothing.
  NewProject(1);
  const print::Document& empty = Draw("附30  封面", 1, [](hyd::frmdywj& w) {
    w.Combo1.SetText("3   封面变体格式3");
    w.Combo1_Click();
  });
  EXPECT_TRUE(Paragraphs(empty).empty());
}

}  // namespace

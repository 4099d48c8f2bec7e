#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "PrintFixture.h"
#include "platform/print/Layout.h"
#include "platform/print/Rtf.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "support/SamePages.h"

namespace printtest {
namespace {

using LayoutTest = PrintFixture;

TEST_F(LayoutTest, LongTableBreaksWhereTheMetricsSayAndTheSameEveryTime) {
  doc.Paragraph("标题");  // 240 high
  AddTable(100, 3);
  doc.EndTable();
  doc.Paragraph("after");
  doc.EndDoc();
  auto pages = doc.Pages();
  // 13958 twips between the A4 margins: 45 rows under the title, then 46, then 9 and the text.
  ASSERT_EQ(pages.size(), 3u);
  int page = -1;
  ASSERT_NE(FindCell(pages, "45,1", &page), nullptr);
  EXPECT_EQ(page, 0);
  const print::PageCell* first2 = FindCell(pages, "46,1", &page);
  ASSERT_NE(first2, nullptr);
  EXPECT_EQ(page, 1);
  EXPECT_DOUBLE_EQ(first2->y, 1440);  // no header repeated
  FindCell(pages, "91,1", &page);
  EXPECT_EQ(page, 1);
  FindCell(pages, "92,1", &page);
  EXPECT_EQ(page, 2);
  ASSERT_EQ(pages[2].texts.size(), 1u);
  EXPECT_DOUBLE_EQ(pages[2].texts[0].y, 1440 + 9 * 300);

  auto again = doc.Pages();
  ASSERT_EQ(again.size(), pages.size());
  for (size_t p = 0; p < pages.size(); ++p) {
    ASSERT_EQ(again[p].cells.size(), pages[p].cells.size());
    for (size_t i = 0; i < pages[p].cells.size(); ++i) {
      EXPECT_EQ(again[p].cells[i].y, pages[p].cells[i].y);
      EXPECT_EQ(again[p].cells[i].lines, pages[p].cells[i].lines);
    }
  }
}

TEST_F(LayoutTest, PiecesUnderThreeAlignmentsShareOneLine) {
  doc.AddText("AB");
  doc.textAlign = print::kAlignCenter;
  doc.AddText("中");
  doc.textAlign = print::kAlignRight;
  doc.AddText("x");
  doc.AddText("y\r\n");
  doc.textAlign = print::kAlignLeft;
  doc.AddText("next");
  auto pages = doc.Pages();
  ASSERT_EQ(pages.size(), 1u);
  const auto& t = pages[0].texts;
  ASSERT_EQ(t.size(), 5u);
  EXPECT_DOUBLE_EQ(t[0].x, 1440);
  EXPECT_DOUBLE_EQ(t[1].x, 1440 + (9026 - 200) / 2.0);
  EXPECT_DOUBLE_EQ(t[2].x, 11906 - 1440 - 200);  // "x" and "y" end at the right margin
  EXPECT_DOUBLE_EQ(t[3].x, 11906 - 1440 - 100);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(t[i].y, 1440);
  EXPECT_EQ(t[4].text, "next");
  EXPECT_DOUBLE_EQ(t[4].y, 1440 + 240);
}

TEST_F(LayoutTest, NewPageEndsTheLineAndStartsTheNextTextOnAFreshPage) {
  doc.AddText("foot");  // a line left open, as a page foot leaves it
  doc.NewPage();
  doc.textAlign = print::kAlignCenter;
  doc.AddText("title\r\n");
  doc.NewPage();  // nothing follows: no empty page
  auto pages = doc.Pages();
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].texts.size(), 1u);
  ASSERT_EQ(pages[1].texts.size(), 1u);
  EXPECT_EQ(pages[1].texts[0].text, "title");
  EXPECT_DOUBLE_EQ(pages[1].texts[0].y, 1440);
  EXPECT_NE(print::WriteRtf(doc).find("\\page\n\\pard\\plain\\qc"), std::string::npos);
  doc.Clear();
  doc.NewPage();  // on an empty page it starts no other
  doc.AddText("first");
  EXPECT_EQ(doc.Pages().size(), 1u);
}

TEST_F(LayoutTest, ParagraphBreaksLinesAndWrapsWhatIsTooWide) {
  doc.Paragraph("");
  doc.Paragraph("a\r\nb");
  doc.Paragraph(std::string(200, 'w'));  // 200 × 100 twips over 9026: 90, 90, 20
  auto pages = doc.Pages();
  const auto& t = pages[0].texts;
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].text, "a");
  EXPECT_DOUBLE_EQ(t[0].y, 1440 + 240);  // under the empty paragraph
  EXPECT_EQ(t[2].text.size(), 90u);
  EXPECT_EQ(t[4].text.size(), 20u);
  EXPECT_DOUBLE_EQ(t[4].y, 1440 + 5 * 240);
}

TEST_F(LayoutTest, CellTextWiderThanItsColumnWrapsAndTheRowGrows) {
  doc.StartTable();
  doc.SetTableCell(TableSetting::kCols, 2.0);
  doc.SetTableCell(TableSetting::kRows, 3.0);
  doc.SetTableCell(TableSetting::kColWidth, 1000.0);  // 880 inside the padding: four CJK
  doc.SetTableCell(TableSetting::kText, std::string("中文中文中文"), {1, 1});
  doc.SetTableCell(TableSetting::kText, std::string("文文文文文"), {1, 2});  // no room to spare
  doc.SetTableCell(TableSetting::kText, std::string("set"), {2, 1});
  doc.SetTableCell(TableSetting::kRowHeight, 700.0, {2, 0});
  doc.SetTableCell(TableSetting::kRowHeight, 0.0, {3, 0});
  doc.SetTableCell(TableSetting::kText, std::string("hidden"), {3, 1});
  doc.EndTable();
  doc.Paragraph("below");
  auto pages = doc.Pages();
  const print::PageCell* wrapped = FindCell(pages, "中文中文");
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(wrapped->lines, (std::vector<std::string>{"中文中文", "中文"}));
  EXPECT_DOUBLE_EQ(wrapped->height, 2 * 240 + 60);
  const print::PageCell* set = FindCell(pages, "set");
  ASSERT_NE(set, nullptr);
  EXPECT_DOUBLE_EQ(set->y, 1440 + 540);
  EXPECT_DOUBLE_EQ(set->height, 700);
  EXPECT_EQ(FindCell(pages, "hidden"), nullptr);
  EXPECT_DOUBLE_EQ(pages[0].texts.back().y, 1440 + 540 + 700);
}

// A figure never loses a character: the column takes room another column does not use; where
// none is spare the figure is drawn smaller; where even half its size is too wide it wraps and
// the row, though set, grows. On the scripted metrics a digit of 10 pt is 100 twips wide.
TEST_F(LayoutTest, AFigureTooWideForItsColumnWidensShrinksOrWrapsButIsNeverCut) {
  struct Case {
    const char* what;
    double figureCol, otherCol;  // widths
    const char* other;           // the other column's text
    double size;                 // the figure's font size wanted, 0: no single line
    double width;                // the figure column's width wanted
  };
  const Case cases[] = {
      // "1770742.15": 10 × 100 + 120 padding = 1120; the other column holds "m3" (200 + 120) in
      // 2000 and gives 1120 − 800 = 320 of the 1000 it may give (half its width).
      {"spare room", 800, 2000, "m3", 10, 1120},
      // The other column is filled by its text (900 + 120 padding): 800 − 120 = 680 inside, 10 pt × 680 / 1000 = 6.8,
      // in half points 6.5 (650 twips).
      {"no room", 800, 1020, "中文中文x", 6.5, 800},
      // 280 inside: 2.8 pt would be needed, below 5 pt: wrapped, 2 digits a line, five lines.
      {"far too narrow", 400, 1020, "中文中文x", 0, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    doc.Clear();
    doc.StartDoc();
    doc.StartTable();
    doc.SetTableCell(TableSetting::kCols, 2.0);
    doc.SetTableCell(TableSetting::kRows, 1.0);
    doc.SetTableCell(TableSetting::kColWidth, c.figureCol, {0, 1});
    doc.SetTableCell(TableSetting::kColWidth, c.otherCol, {0, 2});
    doc.SetTableCell(TableSetting::kRowHeight, 300.0, {1, 0});
    doc.SetTableCell(TableSetting::kText, std::string("1770742.15"), {1, 1});
    doc.SetTableCell(TableSetting::kText, std::string(c.other), {1, 2});
    doc.EndTable();
    const auto pages = doc.Pages();
    ASSERT_EQ(pages.size(), 1u);
    const print::PageCell& cell = pages[0].cells[0];
    EXPECT_DOUBLE_EQ(cell.width, c.width);
    EXPECT_DOUBLE_EQ(pages[0].cells[1].x, 1440 + c.width);  // the table keeps its width
    EXPECT_DOUBLE_EQ(pages[0].cells[1].width, c.figureCol + c.otherCol - c.width);
    std::string joined;
    for (const std::string& l : cell.lines) joined += l;
    EXPECT_EQ(joined, "1770742.15");
    if (c.size > 0) {
      EXPECT_EQ(cell.lines.size(), 1u);
      EXPECT_DOUBLE_EQ(cell.font.size, c.size);
      EXPECT_DOUBLE_EQ(cell.lineHeight, c.size * 20 * 1.2);
      EXPECT_DOUBLE_EQ(cell.height, 300);
    } else {
      EXPECT_EQ(cell.lines.size(), 5u);
      EXPECT_DOUBLE_EQ(cell.font.size, 10);
      EXPECT_DOUBLE_EQ(cell.height, 5 * 240 + 60);
    }
  }
}

// A name wider than its cell in a row of a set height wraps and the row grows to hold every
// line; a single line in a row set tighter than its padding keeps the row; a column too narrow
// to hold anything inside its padding (a hidden one) draws nothing.
TEST_F(LayoutTest, SetRowsGrowForWrappedNamesAndHiddenColumnsDrawNothing) {
  doc.StartTable();
  doc.SetTableCell(TableSetting::kCols, 3.0);
  doc.SetTableCell(TableSetting::kRows, 2.0);
  doc.SetTableCell(TableSetting::kColWidth, 1000.0, {0, 1});  // 880 inside: four CJK
  doc.SetTableCell(TableSetting::kColWidth, 1.0, {0, 2});
  doc.SetTableCell(TableSetting::kColWidth, 1000.0, {0, 3});
  doc.SetTableCell(TableSetting::kRowHeight, 250.0, {0, 0});
  doc.SetTableCell(TableSetting::kText, std::string("中文中文中文中文中"), {1, 1});
  doc.SetTableCell(TableSetting::kText, std::string("代号"), {1, 2});
  doc.SetTableCell(TableSetting::kText, std::string("文文文文文"), {1, 3});  // no room to spare
  doc.SetTableCell(TableSetting::kText, std::string("一行"), {2, 1});
  doc.EndTable();
  const auto pages = doc.Pages();
  const print::PageCell* name = FindCell(pages, "中文中文");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->lines.size(), 3u);
  EXPECT_DOUBLE_EQ(name->height, 3 * 240 + 60);
  const print::PageCell* one = FindCell(pages, "一行");
  ASSERT_NE(one, nullptr);
  EXPECT_DOUBLE_EQ(one->height, 250);
  EXPECT_DOUBLE_EQ(one->y, 1440 + 780);
  for (const print::PageCell& cell : pages[0].cells)
    if (cell.width < 2) EXPECT_TRUE(cell.lines.empty());
  EXPECT_EQ(FindCell(pages, "代"), nullptr);
}

// Four CJK characters fit the column. A closing bracket or stop would start the second line: the
// character before it goes along, unless nothing would stay behind or the pair is too wide.
TEST_F(LayoutTest, AClosingBracketNeverStartsAWrappedLine) {
  struct Case {
    int width;
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {1000, "单价（元）", {"单价（", "元）"}},
      {1000, "运至工地，单价", {"运至工", "地，单价"}},
      {1000, "中文中文中", {"中文中文", "中"}},   // nothing closing: as before
      {320, "元）", {"元", "）"}},                // 200 inside: the pair does not fit
      {1000, "（）））））", {"（））", "）））"}},  // one carried, the rest fit
  };
  for (const Case& c : cases) {
    print::Document d(host);
    d.font.size = 10;
    d.StartDoc();
    d.StartTable();
    d.SetTableCell(TableSetting::kCols, 1.0);
    d.SetTableCell(TableSetting::kRows, 1.0);
    d.SetTableCell(TableSetting::kColWidth, double(c.width));
    d.SetTableCell(TableSetting::kText, c.text, {1, 1});
    d.EndTable();
    d.EndDoc();
    const std::vector<print::Page> pages = d.Pages();
    const print::PageCell* cell = FindCell(pages, c.lines.front());
    ASSERT_NE(cell, nullptr) << c.text;
    EXPECT_EQ(cell->lines, c.lines) << c.text;
  }
}

// A table repeats its units and captions on every sheet: each text is measured once a layout
// in each font it is drawn in, and one font's width is never taken for another's.
TEST(LayoutMeasureTest, EachTextIsMeasuredOnceAFontAndLayout) {
  struct CountingHost : test::ScriptedHost {
    double TextWidth(const ui::FontSpec& font, std::string_view text) override {
      ++measures[{std::string(text), font.size, font.bold}];
      return ScriptedHost::TextWidth(font, text);
    }
    std::map<std::tuple<std::string, double, bool>, int> measures;
  } counting;
  print::Document doc(counting);
  doc.font.size = 10;
  doc.StartDoc();
  for (int sheet = 0; sheet < 3; ++sheet) {
    doc.StartTable();
    doc.SetTableCell(TableSetting::kCols, 2.0);
    doc.SetTableCell(TableSetting::kRows, 20.0);
    doc.SetTableCell(TableSetting::kColWidth, 1500.0);
    for (int r = 1; r <= 20; ++r) {
      doc.SetTableCell(TableSetting::kText, std::string("m3"), {r, 1});
      doc.SetTableCell(TableSetting::kText, std::to_string(r), {r, 2});
    }
    doc.SetTableCell(TableSetting::kFontBold, true, {1, 1});
    doc.EndTable();
  }
  doc.font.size = 20;
  doc.Paragraph("m3");
  doc.EndDoc();
  const std::vector<print::Page> pages = doc.Pages();
  const auto measures = [&](std::string text, double size, bool bold) {
    return counting.measures[std::make_tuple(std::move(text), size, bold)];
  };
  EXPECT_EQ(measures("m3", 10, false), 1);
  EXPECT_EQ(measures("m3", 10, true), 1);
  EXPECT_EQ(measures("m3", 20, false), 1);
  EXPECT_EQ(measures("7", 10, false), 1);
  const print::PageText* big = nullptr;
  for (const print::Page& page : pages)
    for (const print::PageText& t : page.texts)
      if (t.text == "m3") big = &t;
  ASSERT_NE(big, nullptr);
  EXPECT_DOUBLE_EQ(big->width, counting.ScriptedHost::TextWidth(doc.font, "m3"));
  EXPECT_GT(big->width, counting.ScriptedHost::TextWidth(ui::FontSpec{"宋体", 10}, "m3"));
}

// A long remark (the items of a unit estimate sheet, a bill's long name) wraps exactly where
// adding one character at a time would break it, closing marks carried as above, without
// measuring every longer run of it: a remark of 3,000 characters was shaped 3,000 times.
TEST_F(LayoutTest, ALongTextBreaksWhereOneCharacterAtATimeWouldBreakIt) {
  struct CountingHost : test::ScriptedHost {
    double TextWidth(const ui::FontSpec& font, std::string_view text) override {
      ++measures;
      return ScriptedHost::TextWidth(font, text);
    }
    int measures = 0;
  } counting;
  ui::FontSpec font;
  font.size = 10;  // a wide character 200 twips, a narrow one 100
  // The rule the wrap keeps, one character at a time.
  const auto byCharacters = [&](std::string_view s, double width) {
    std::vector<std::string> out;
    std::string current;
    const std::u32string chars = text::ToU32(s);
    for (std::size_t i = 0; i < chars.size(); ++i) {
      const std::string c = text::FromU32(chars.substr(i, 1));
      if (!current.empty() && counting.ScriptedHost::TextWidth(font, current + c) > width) {
        std::string carried = c;
        const std::u32string held = text::ToU32(current);
        const std::string last = text::FromU32(held.substr(held.size() - 1));
        if ((c == "）" || c == "、" || c == "，") && held.size() > 1 &&
            counting.ScriptedHost::TextWidth(font, last + c) <= width) {
          current = text::FromU32(held.substr(0, held.size() - 1));
          carried = last + c;
        }
        out.push_back(current);
        current = carried;
      } else {
        current += c;
      }
    }
    out.push_back(current);
    return out;
  };
  std::string remark = "项 一";
  for (int i = 0; i < 600; ++i) remark += "、目 " + std::to_string(i) + (i % 7 == 0 ? "（续）" : "");
  for (double width : {150.0, 1000.0, 1150.0, 2900.0, 9000.0}) {
    counting.measures = 0;
    const std::vector<std::string> lines = print::WrapText(counting, font, remark, width);
    EXPECT_EQ(lines, byCharacters(remark, width)) << width;
    // About a dozen measures a line, however long the text.
    EXPECT_LT(counting.measures, 16 * static_cast<int>(lines.size()) + 16) << width;
    // The width the caller measured already: the same lines, the whole remark not shaped again.
    const int measuresWithout = counting.measures;
    counting.measures = 0;
    const double wide = counting.ScriptedHost::TextWidth(font, remark);
    EXPECT_EQ(print::WrapText(counting, font, remark, width, wide), lines) << width;
    EXPECT_EQ(counting.measures, measuresWithout - 1) << width;
  }
  // A measure given for a text of more lines than one is no line's width: each is measured.
  EXPECT_EQ(print::WrapText(counting, font, "甲乙\r\n丙丁戊", 400, 100.0),
            (std::vector<std::string>{"甲乙", "丙丁", "戊"}));
  EXPECT_EQ(print::WrapText(counting, font, "甲乙\r\n丙丁戊", 400), (std::vector<std::string>{"甲乙", "丙丁", "戊"}));
}

TEST_F(LayoutTest, SpansShadingAndFontsReachThePage) {
  AddTable(3, 3);
  doc.SetTableCell(TableSetting::kColSpan, 2.0, {1, 1});
  doc.SetTableCell(TableSetting::kRowSpan, 2.0, {2, 3});
  doc.SetTableCell(TableSetting::kBackColor, std::string("12632256"), {1, 0});
  doc.SetTableCell(TableSetting::kFontBold, true, {1, 0});
  doc.SetTableCell(TableSetting::kAlign, 7.0, {1, 1});
  doc.EndTable();
  auto pages = doc.Pages();
  ASSERT_EQ(pages[0].cells.size(), 7u);  // nine less the two covered
  const print::PageCell* head = FindCell(pages, "1,1");
  ASSERT_NE(head, nullptr);
  EXPECT_DOUBLE_EQ(head->width, 3000);
  EXPECT_EQ(head->backColor, 12632256);
  EXPECT_TRUE(head->font.bold);
  EXPECT_EQ(head->align, print::kAlignCenter);
  EXPECT_EQ(FindCell(pages, "1,2"), nullptr);
  EXPECT_EQ(FindCell(pages, "3,3"), nullptr);
  EXPECT_DOUBLE_EQ(FindCell(pages, "2,3")->height, 600);
  EXPECT_FALSE(FindCell(pages, "2,1")->backColor.has_value());
}

TEST_F(LayoutTest, RowSpanAcrossAPageBreakContinuesOnTheNextPage) {
  doc.marginBottom = 16838 - 1440 - 3 * 300;  // three rows a page
  AddTable(5, 1);
  doc.SetTableCell(TableSetting::kRowSpan, 2.0, {3, 1});
  auto pages = doc.Pages();
  ASSERT_EQ(pages.size(), 2u);
  ASSERT_EQ(pages[0].cells.size(), 3u);
  ASSERT_EQ(pages[1].cells.size(), 2u);
  EXPECT_TRUE(pages[1].cells[0].lines.empty());  // the rest of 3,1: its text went with the top
  EXPECT_DOUBLE_EQ(pages[1].cells[0].height, 300);
}

// A preview lays out only the pages it shows; visited in any order they are the pages laid out
// whole: spans that cross a break, rows hidden at a break, wrapped and shrunk cells, text between
// tables, a table that starts a page and one too tall for it. The pages stay those of the
// document as it was when the document is drawn afresh.
TEST_F(LayoutTest, PagesLaidOutOneAtATimeAreThePagesLaidOutWhole) {
  doc.marginBottom = 16838 - 1440 - 10 * 300;  // ten plain rows a page
  doc.Paragraph("标题");
  AddTable(25, 3);
  doc.SetTableCell(TableSetting::kRowSpan, 3.0, {8, 1});   // across the first break
  doc.SetTableCell(TableSetting::kRowSpan, 4.0, {17, 2});  // across the second, over a hidden row
  doc.SetTableCell(TableSetting::kRowHeight, 0.0, {19, 0});
  doc.SetTableCell(TableSetting::kRowHeight, 0.0, {20, 0});
  doc.SetTableCell(TableSetting::kText, std::string("很长的名称要折成几行才放得下"), {4, 3});
  doc.SetTableCell(TableSetting::kText, std::string("123456789.12"), {12, 2});  // shrunk to fit
  doc.SetTableCell(TableSetting::kBackColor, 255.0, {1, 1, 1, 3});
  doc.EndTable();
  doc.Paragraph("中间");
  doc.NewPage();
  AddTable(3, 2);
  doc.EndTable();
  AddTable(15, 1);
  doc.SetTableCell(TableSetting::kRowHeight, 1200.0, {0, 0});
  doc.EndTable();
  doc.EndDoc();

  const std::vector<print::Page> whole = doc.Pages();
  ASSERT_GE(whole.size(), 6u);
  // Counted without placing a cell: the breaks of the rows spanned and hidden above included.
  EXPECT_EQ(doc.PageCount(), static_cast<int>(whole.size()));
  print::Pagination lazy(doc);
  // Drawn afresh before the preview shows its pages: they are those of the first document.
  doc.StartDoc();
  AddTable(2, 2);
  doc.EndDoc();
  test::ExpectSamePages(whole, lazy);
  EXPECT_EQ(doc.Pages().size(), 1u);
}

// The layout a page count made is kept for the next layout of the same document (a sheet's fit
// on one page, then its preview), and is never the pages of a document since changed: each change
// a layout reads, made after the count, gives the pages laid out afresh.
TEST_F(LayoutTest, AKeptLayoutIsThatOfTheDocumentAsItStands) {
  const std::pair<const char*, std::function<void(print::Document&)>> changes[] = {
      {"nothing", [](print::Document&) {}},
      {"a row's height", [](print::Document& d) { d.SetTableCell(TableSetting::kRowHeight, 2400.0, {3, 0}); }},
      {"a cell's text", [](print::Document& d) { d.SetTableCell(TableSetting::kText, std::string("很长的名称要折成几行才放得下很长的名称"), {5, 2}); }},
      {"a line added", [](print::Document& d) { d.Paragraph("after"); }},
      {"drawn afresh", [](print::Document& d) { d.StartDoc(); d.Paragraph("另一张"); d.EndDoc(); }},
      {"the top margin", [](print::Document& d) { d.marginTop += 3000; }},
      {"the bottom margin", [](print::Document& d) { d.marginBottom += 3000; }},
      {"the side margins", [](print::Document& d) { d.marginLeft += 2000; d.marginRight += 2000; }},
      {"the orientation", [](print::Document& d) { d.SetOrientation(print::kLandscape); }},
      {"the paper", [](print::Document& d) { d.SetPaperSize(print::kPaperA3); }},
      {"the rules", [](print::Document& d) { d.tableBorder = print::kFrameOnly; }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    print::Document d(host);
    d.font.size = 10;
    d.marginBottom = 16838 - 1440 - 10 * 300;  // ten plain rows a page
    d.Paragraph("标题");
    d.StartTable();
    d.SetTableCell(TableSetting::kCols, 3.0);
    d.SetTableCell(TableSetting::kRows, 25.0);
    for (int r = 1; r <= 25; ++r) d.SetTableCell(TableSetting::kText, std::to_string(r), {r, 1});
    d.SetTableCell(TableSetting::kRowSpan, 3.0, {8, 1});
    const int counted = d.PageCount();
    EXPECT_EQ(counted, 3);  // a title line and 25 rows at ten rows a page
    const print::Document before = d;  // a copy shares the kept layout until either changes
    change(d);
    print::Pagination kept(d);
    test::ExpectSamePages(d.Pages(), kept);
    EXPECT_EQ(d.PageCount(), kept.Count());
    print::Pagination first(before);
    test::ExpectSamePages(before.Pages(), first);
    EXPECT_EQ(first.Count(), counted);
  }
}

struct EdgeCase {
  int style;
  print::Edges corner, middle;  // cell (1,1) and (2,2) of a 3 × 3 table
};

TEST_F(LayoutTest, TableBorderStylesDrawTheirRules) {
  AddTable(3, 3);
  const EdgeCase cases[] = {
      {print::kNoGrid, {}, {}},
      {print::kRowBottoms, {false, false, false, true}, {false, true, false, true}},
      {print::kRowTops, {false, true, false, true}, {false, true, false, true}},
      {print::kFrameOnly, {true, true, false, false}, {}},
      {print::kColumnRulesOnly, {false, false, true, false}, {true, false, true, false}},
      {print::kAllRules, {true, true, true, true}, {true, true, true, true}},
      {print::kFrameAndRowRules, {true, true, false, true}, {false, true, false, true}},
      {print::kFrameAndColumnRules, {true, true, true, false}, {true, false, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    doc.tableBorder = c.style;
    auto pages = doc.Pages();
    for (auto [text, want] : {std::pair{"1,1", c.corner}, std::pair{"2,2", c.middle}}) {
      const print::Edges e = FindCell(pages, text)->edges;
      EXPECT_EQ((std::array{e.left, e.top, e.right, e.bottom}),
                (std::array{want.left, want.top, want.right, want.bottom}))
          << text;
    }
  }
}

TEST_F(LayoutTest, BorderZeroBodyKeepsHeaderRulesColumnRulesAndFrame) {
  doc.tableBorder = print::kAllRules;
  AddTable(4, 2);
  doc.SetTableCell(TableSetting::kCellBorder, 0.0, {2, 1, 4, 2});
  auto pages = doc.Pages();
  auto edges = [&](const char* t) { return FindCell(pages, t)->edges; };
  EXPECT_TRUE(edges("1,1").bottom);
  EXPECT_TRUE(edges("2,1").top);
  EXPECT_FALSE(edges("2,1").bottom);
  EXPECT_FALSE(edges("3,2").top);
  EXPECT_TRUE(edges("3,2").left);
  EXPECT_TRUE(edges("3,2").right);
  EXPECT_TRUE(edges("4,1").bottom);  // the frame
}

TEST_F(LayoutTest, RowNoRulesDropsInnerRulesOnlyInsideTheRange) {
  doc.tableBorder = print::kAllRules;
  AddTable(4, 1);
  doc.SetTableCell(TableSetting::kRowNoRules, true, {2, 1, 3, 1});
  auto pages = doc.Pages();
  EXPECT_TRUE(FindCell(pages, "2,1")->edges.top);
  EXPECT_FALSE(FindCell(pages, "2,1")->edges.bottom);
  EXPECT_TRUE(FindCell(pages, "3,1")->edges.bottom);
  EXPECT_TRUE(FindCell(pages, "3,1")->edges.left);
}

TEST_F(LayoutTest, LandscapeA3SwapsThePaper) {
  doc.SetPaperSize(print::kPaperA3);
  doc.SetOrientation(print::kLandscape);
  doc.Paragraph("x");
  auto pages = doc.Pages();
  EXPECT_DOUBLE_EQ(pages[0].width, 23811);
  EXPECT_DOUBLE_EQ(pages[0].height, 16838);
}

TEST_F(LayoutTest, TableSettingsAddressingAndIndexErrors) {
  doc.StartTable();
  auto number = [](const print::CellValue& v) { return std::get<double>(v); };
  try {
    doc.SetTableCell(TableSetting::kText, std::string("x"), {1, 1});
    FAIL() << "a setting before the counts";
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.Number(), 9);
  }
  doc.SetTableCell(TableSetting::kCols, 3.0);
  doc.SetTableCell(TableSetting::kRows, 2.0);
  doc.SetTableCell(TableSetting::kText, 1.5, {2, 3});
  doc.SetTableCell(TableSetting::kAlign, 8.0, {0, 2});      // column 2
  doc.SetTableCell(TableSetting::kFontSize, 6.0, {1, 0});   // row 1
  EXPECT_EQ(std::get<std::string>(doc.TableCell(TableSetting::kText, {2, 3})), "1.5");
  EXPECT_EQ(number(doc.TableCell(TableSetting::kAlign, {2, 2})), 8);
  EXPECT_EQ(number(doc.TableCell(TableSetting::kAlign, {2, 1})), 6);
  EXPECT_EQ(number(doc.TableCell(TableSetting::kFontSize, {1, 3})), 6);
  EXPECT_EQ(number(doc.TableCell(TableSetting::kFontSize, {2, 3})), 10);
  doc.SetTableCell(TableSetting::kRows, 5.0);  // raised after filling
  EXPECT_EQ(std::get<std::string>(doc.TableCell(TableSetting::kText, {2, 3})), "1.5");
  EXPECT_EQ(number(doc.TableCell(TableSetting::kRows)), 5);
  for (CellAddress bad : {CellAddress{6, 1}, CellAddress{1, 4}, CellAddress{1, 1, 6, 3}}) {
    EXPECT_THROW(doc.SetTableCell(TableSetting::kText, std::string("x"), bad), vb::Error);
  }
}

TEST_F(LayoutTest, NoTableYetIsError9) {
  try {
    doc.SetTableCell(TableSetting::kCols, 2.0);
    FAIL();
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.Number(), 9);
  }
}

TEST_F(LayoutTest, PrintingGoesToTheHostWithThePages) {
  doc.Paragraph("p");
  doc.EndDoc();
  host.Print(doc, "", 2);
  ASSERT_EQ(host.Printed().size(), 1u);
  EXPECT_EQ(host.Printed()[0].copies, 2);
  EXPECT_EQ(host.Printed()[0].pages.size(), 1u);
}

}  // namespace
}  // namespace printtest

#include "platform/print/PrintView.h"

namespace printtest {
namespace {

TEST(PrintViewTest, ZoomIsClampedAndLeavesTheModes) {
  test::ScriptedHost host;
  print::PrintView vp(host, "vp");
  EXPECT_EQ(vp.Mode(), print::kZoomWholePage);
  vp.SetZoom(1000);
  EXPECT_EQ(vp.Zoom(), print::PrintView::kMaxZoom);
  EXPECT_EQ(vp.Mode(), print::kZoomFree);
  vp.SetZoom(vp.Zoom() - 10 * vp.ZoomStep() * 100);
  EXPECT_EQ(vp.Zoom(), print::PrintView::kMinZoom);
  vp.Doc().Paragraph("x");
  EXPECT_EQ(vp.Doc().PageCount(), 1);
}

}  // namespace
}  // namespace printtest

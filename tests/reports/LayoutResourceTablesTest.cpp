// The page layouts of tables 02, 11 and 13 on report grids of their builders' shapes: the lines a
// sheet prints, the header texts taken from the grid's captions or the prices, the header size
// by paper. The rows the grid-line choice clears are tested with the other tables'.
#include "LayoutPageModel.h"
#include "PreviewFixture.h"

namespace {

using print::TableSetting;

class LayoutResourceTablesTest : public test::PreviewFixture {};

TEST_F(LayoutResourceTablesTest, Table02PrintsThirtyTwoLinesUnderTheItemNames) {
  report.report = 2;
  report.Fill(41, 15);  // 40 resource lines
  report.options.bodyFontSize = "9";
  const struct {
    int sheet;
    const char* first;  // table row 3
    int lastFilled;
    const char* last;
  } cases[] = {{1, "1,0", 34, "32,14"}, {2, "33,0", 10, "40,14"}, {3, "", 3, ""}, {-1, "", 3, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet);
    report.sheet = c.sheet;
    Preview();
    const print::Table& t = Table();
    ASSERT_EQ(t.Rows(), 34);
    ASSERT_EQ(t.Cols(), 15);
    EXPECT_EQ(Cell(3, 1), c.first);
    EXPECT_EQ(Cell(c.lastFilled, 15), c.last);
    if (c.lastFilled < 34) {
      EXPECT_EQ(Cell(c.lastFilled + 1, 1), "");
    }
    EXPECT_EQ(t.At(2, 5).text, "列4");
    EXPECT_EQ(t.At(2, 13).text, "列12");
    EXPECT_EQ(t.At(1, 5).colSpan, 9);
    EXPECT_EQ(t.At(1, 5).text, "分    项    统    计");
    EXPECT_EQ(t.At(1, 1).rowSpan, 2);
    EXPECT_EQ(t.At(3, 2).align, print::kAlignLeft);
    EXPECT_EQ(t.At(3, 4).align, print::kAlignRight);
    EXPECT_EQ(t.At(1, 1).font.size, 9);  // the header in the body size on either paper
    EXPECT_EQ(Doc().Orientation(), print::kLandscape);
    EXPECT_EQ(Preview().Text1.Text(), std::to_string(c.sheet));
    EXPECT_TRUE(host.Prompts().empty());
    Preview().Unload();
  }
}

// A project of eleven first-level items: its builder grew the grid to eleven item columns; the
// first block of rows prints items 1 to 9 on sheet 1 and continues with items 10 and 11 on sheet
// 2, each a page of one table; the second block of rows does the same on sheets 3 and 4.
TEST_F(LayoutResourceTablesTest, Table02ContinuesItemsBeyondNineInAFurtherTable) {
  report.report = 2;
  report.Fill(41, 17);
  report.sheets = 4;
  report.options.bodyFontSize = "9";
  const auto tablesAndNewPages = [&] {
    std::vector<const print::Table*> tables;
    std::vector<bool> titlesOnNewPage;
    for (const print::Block& block : Doc().Blocks()) {
      if (auto* t = std::get_if<print::Table>(&block)) tables.push_back(t);
      else if (auto* line = std::get_if<print::TextLine>(&block))
        for (const print::TextPiece& piece : line->pieces)
          if (piece.text == "测试报表") titlesOnNewPage.push_back(line->newPage);
    }
    EXPECT_EQ(titlesOnNewPage, std::vector<bool>{false});  // one page a sheet
    return tables;
  };
  report.sheet = 1;
  Preview();
  std::vector<const print::Table*> tables = tablesAndNewPages();
  ASSERT_EQ(tables.size(), 1u);
  const print::Table& first = *tables[0];
  EXPECT_EQ(first.At(2, 13).text, "列12");
  EXPECT_EQ(first.At(3, 13).text, "1,12");
  EXPECT_EQ(first.At(3, 14).text, "1,15");  // the loss columns are the grid's last two
  EXPECT_EQ(first.At(3, 15).text, "1,16");
  EXPECT_EQ(Preview().Text1.Text(), "1");
  Preview().Unload();

  report.sheet = 2;
  Preview();
  tables = tablesAndNewPages();
  ASSERT_EQ(tables.size(), 1u);
  const print::Table& second = *tables[0];
  EXPECT_EQ(second.At(1, 5).text, "分    项    统    计");
  EXPECT_EQ(second.At(2, 5).text, "列13");
  EXPECT_EQ(second.At(2, 6).text, "列14");
  EXPECT_EQ(second.At(2, 7).text, "");
  EXPECT_EQ(second.At(3, 1).text, "1,0");
  EXPECT_EQ(second.At(3, 2).text, "1,1");
  EXPECT_EQ(second.At(3, 4).text, "1,3");
  EXPECT_EQ(second.At(34, 6).text, "32,14");
  EXPECT_EQ(second.At(3, 7).text, "");
  EXPECT_EQ(second.At(3, 14).text, "1,15");
  EXPECT_EQ(Preview().Text1.Text(), "2");
  Preview().Unload();

  // Sheets 3 and 4: the second block of rows (grid rows 33 to 40), in its two tables.
  const struct {
    int sheet;
    int col;
    const char* cell;  // table row 3
  } cases[] = {{3, 13, "33,12"}, {4, 5, "33,13"}, {4, 14, "33,15"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet);
    report.sheet = c.sheet;
    Preview();
    tables = tablesAndNewPages();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->At(3, c.col).text, c.cell);
    EXPECT_EQ(tables[0]->At(11, 1).text, "");
    Preview().Unload();
  }
  EXPECT_TRUE(host.Prompts().empty());
}

// Each table prints on a page of its own, a sheet of the report window's count, and its page
// head numbers that page: two blocks of rows of two tables each are sheets and pages 1 to 4 (not
// "第1页  共2页" twice for the first block).
TEST_F(LayoutResourceTablesTest, Table02NumbersThePagesOfItsFurtherTables) {
  report.report = 2;
  report.Fill(41, 17);  // eleven item columns: two tables a block of rows
  report.sheets = 4;
  report.options.hasPageNumbers = true;
  report.options.headTexts = {"建设项目名称：", "某水库", "编 制  范 围：", "枢纽工程", "", "02表"};
  const auto heads = [&] {
    std::vector<std::string> found;
    for (const std::string& line : Lines()) {
      const std::size_t at = line.find(">第");
      if (at != std::string::npos) found.push_back(line.substr(at + 1));
    }
    return found;
  };
  for (int sheet = 1; sheet <= 4; ++sheet) {
    SCOPED_TRACE(sheet);
    report.sheet = sheet;
    Preview();
    EXPECT_EQ(heads(), std::vector<std::string>{"第" + std::to_string(sheet) + "页  共4页   02表"});
    Preview().Unload();
  }
  // A sheet of one table is numbered by sheets as before.
  report.Fill(41, 15);
  report.sheets = 2;
  report.sheet = 2;
  Preview();
  EXPECT_EQ(heads(), std::vector<std::string>{"第2页  共2页   02表"});
}

TEST_F(LayoutResourceTablesTest, Table11PrintsThirtyOneLinesBelowTheGridsTwoCaptionRows) {
  report.report = 11;
  report.Fill(42, 25);  // caption rows 0 and 1, 40 lines from grid row 2
  report.options.bodyFontSize = "9";
  report.options.fixedCostFactor = 1.05;
  report.budgetPrices = {{2, 0}, {91, 7.2}, {500, 0.68}, {502, -1.5}};
  report.sheet = 2;
  Preview();
  const print::Table& t = Table();
  ASSERT_EQ(t.Rows(), 34);
  ASSERT_EQ(t.Cols(), 25);
  EXPECT_EQ(Cell(4, 1), "33,0");
  EXPECT_EQ(Cell(12, 25), "41,24");
  EXPECT_EQ(Cell(13, 1), "");
  EXPECT_EQ(t.At(2, 5).text, "调整系数：1.05");
  EXPECT_EQ(t.At(2, 7).text, "人工：");  // a price of 0 keeps the label
  EXPECT_EQ(t.At(2, 9).text, "汽油：");
  EXPECT_EQ(t.At(2, 11).text, "柴油: 7.2");
  EXPECT_EQ(t.At(2, 13).text, "电: .68");
  EXPECT_EQ(t.At(2, 17).text, "水:-1.5");
  EXPECT_EQ(t.At(2, 11).colSpan, 2);
  EXPECT_EQ(t.At(3, 5).text, "定额");
  EXPECT_EQ(t.At(3, 6).text, "调整值");
  EXPECT_EQ(t.At(3, 22).text, "金额");
  EXPECT_EQ(t.At(1, 7).colSpan, 18);
  EXPECT_EQ(t.At(1, 25).rowSpan, 3);
  EXPECT_EQ(t.At(1, 1).font.size, 7.5);  // on A4
  EXPECT_EQ(t.At(4, 1).font.size, 9);
  EXPECT_EQ(t.At(4, 3).align, print::kAlignLeft);
  EXPECT_EQ(t.At(4, 2).align, print::kAlignCenter);
  EXPECT_EQ(t.At(4, 25).align, print::kAlignRight);
  EXPECT_TRUE(host.Prompts().empty());

  report.options.paperA4 = false;
  report.options.paperA3 = true;
  report.sheet = 1;
  Preview().Unload();
  Preview();
  EXPECT_EQ(Table().At(1, 1).font.size, 9);
  EXPECT_DOUBLE_EQ(*Table().ColWidth(3), 1700 * 1.4142);
  EXPECT_DOUBLE_EQ(*Table().RowHeight(34), 275 * 1.4142);
  EXPECT_EQ(Cell(34, 1), "32,0");
}

// Sheet numbers whose first line lies beyond 32767 print no line and show no message.
TEST_F(LayoutResourceTablesTest, Table11SheetsFarBeyondTheGrid) {
  report.report = 11;
  report.Fill(42, 25);
  for (int sheet : {1058, 40000}) {
    SCOPED_TRACE(sheet);
    report.sheet = sheet;
    Preview();
    EXPECT_EQ(Table().Rows(), 34);
    EXPECT_EQ(Cell(4, 1), "");
    EXPECT_EQ(Table().At(3, 6).text, "调整值");
    EXPECT_TRUE(host.Prompts().empty());
    Preview().Unload();
  }
}

// A grid of 57 rows: captions in rows 0 and 1, then 55 lines, 27 a sheet, so sheet 3 holds
// grid row 56 alone; the grid's caption rows never print, the page writes its own header.
TEST_F(LayoutResourceTablesTest, Table13PrintsTwentySevenLinesBelowItsOwnHeader) {
  report.report = 13;
  report.Fill(57, 16);
  report.options.bodyFontSize = "9";
  const struct {
    int sheet;
    const char* first;  // table row 3
    int lastFilled;
    const char* last;
  } cases[] = {{1, "2,0", 29, "28,15"}, {2, "29,0", 29, "55,15"}, {3, "56,0", 3, "56,15"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet);
    report.sheet = c.sheet;
    Preview();
    const print::Table& t = Table();
    ASSERT_EQ(t.Rows(), 29);
    ASSERT_EQ(t.Cols(), 16);
    EXPECT_EQ(Cell(3, 1), c.first);
    EXPECT_EQ(Cell(c.lastFilled, 16), c.last);
    if (c.lastFilled < 29) {
      EXPECT_EQ(Cell(c.lastFilled + 1, 1), "");
    }
    EXPECT_EQ(t.At(1, 6).text, "运       杂       费");
    EXPECT_EQ(t.At(1, 6).colSpan, 5);
    EXPECT_EQ(t.At(2, 10).text, "单位运费\r\n(元)");
    EXPECT_EQ(t.At(1, 11).rowSpan, 2);
    EXPECT_EQ(t.At(1, 12).colSpan, 2);
    EXPECT_EQ(t.At(1, 16).text, "预算单价 (元)");
    EXPECT_EQ(t.At(1, 1).font.size, 8);  // on A4
    EXPECT_EQ(t.At(3, 1).font.size, 9);
    EXPECT_EQ(t.At(3, 1).align, print::kAlignCenter);
    EXPECT_EQ(t.At(3, 2).align, print::kAlignLeft);
    EXPECT_EQ(t.At(3, 5).align, print::kAlignCenter);
    EXPECT_DOUBLE_EQ(*t.ColWidth(3), 1);  // the code column takes no visible room
    EXPECT_DOUBLE_EQ(*t.RowHeight(2), 425);
    EXPECT_DOUBLE_EQ(*t.RowHeight(3), 315);
    EXPECT_EQ(Doc().Orientation(), print::kLandscape);
    EXPECT_TRUE(host.Prompts().empty());
    Preview().Unload();
  }

  // On A3 every width and height grows by the paper's scale and the header keeps the body size.
  report.options.paperA4 = false;
  report.options.paperA3 = true;
  report.sheet = 1;
  Preview();
  EXPECT_EQ(Table().At(1, 1).font.size, 9);
  EXPECT_DOUBLE_EQ(*Table().ColWidth(2), 2100 * 1.4142);
  EXPECT_DOUBLE_EQ(*Table().RowHeight(1), 425 * 1.4142);
  EXPECT_DOUBLE_EQ(*Table().RowHeight(29), 315 * 1.4142);
}

}  // namespace

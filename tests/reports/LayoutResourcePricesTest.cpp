// The page of 附11 on report grids of its builder's shape (cells "r,c" from the fake report
// window): the 32 lines of each sheet under the five header rows, all on one sheet of paper; the
// rates as whole numbers; overlong line names cut or set small. And the full sheet of every
// resource table on one sheet of paper, the sheet windows of the resource tables by sheet number and
// the spans of their mix rows, and the bold total of 附22 on the page that holds it.
#include "LayoutPageModel.h"
#include "PreviewFixture.h"

namespace {

class LayoutResourcePricesTest : public test::PreviewFixture {
 protected:
  LayoutResourcePricesTest() { report.report = 31; }  // 附11 unless a case says otherwise
};

// 65 lines (grid rows 1 to 65): sheets 1 to 32, 33 to 64 and 65 alone, each from table row 6; no
// line of a full sheet is lost below the table, and the table of 37 rows with its foot stays on one
// landscape page of either paper.
TEST_F(LayoutResourcePricesTest, SheetsOfThirtyTwoLinesEachOnOnePage) {
  report.Fill(66, 15);
  report.sheets = 3;
  const struct {
    int sheet;
    const char* first;  // table row 6, column 1
    int lastFilled;
    const char* last;  // column 1 of that row
  } cases[] = {{1, "1,0", 37, "32,0"}, {2, "33,0", 37, "64,0"}, {3, "65,0", 6, "65,0"}};
  for (bool a3 : {false, true}) {
    report.options.paperA4 = !a3;
    report.options.paperA3 = a3;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(a3 ? "A3" : "A4") + " sheet " + std::to_string(c.sheet));
      report.sheet = c.sheet;
      Preview();
      const print::Table& t = Table();
      ASSERT_EQ(t.Rows(), 37);
      ASSERT_EQ(t.Cols(), 14);
      EXPECT_EQ(Cell(6, 1), c.first);
      EXPECT_EQ(Cell(c.lastFilled, 1), c.last);
      if (c.lastFilled < 37) {
        EXPECT_EQ(Cell(c.lastFilled + 1, 1), "");
      }
      // The builder's marker in grid column 14 is not printed: 14 table columns for grid 0 to 13.
      EXPECT_EQ(Cell(6, 14), std::string(c.first).substr(0, std::string(c.first).find(',')));
      EXPECT_EQ(Doc().Orientation(), print::kLandscape);
      EXPECT_EQ(Doc().PageCount(), 1);
      EXPECT_TRUE(host.Prompts().empty());
      Preview().Unload();
    }
  }
}

TEST_F(LayoutResourcePricesTest, RatesPrintAsWholeNumbers) {
  report.Fill(3, 15);
  const struct {
    const char* cell;
    const char* printed;
  } cases[] = {
      {"12.5", "13"},   // a half goes up
      {"2.49", "2"},    //
      {"0.4", ""},      // rounds to 0: empty
      {"7.5%", "8"},    // the number at the start of the text
      {"0", "0"},       // no number other than 0: the text as it is
      {"按实", "按实"},  //
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    report.grid.SetTextMatrix(1, 5, c.cell);
    report.grid.SetTextMatrix(1, 1, c.cell);  // the name column keeps its text
    Preview();
    EXPECT_EQ(Cell(6, 6), c.printed);
    EXPECT_EQ(Cell(6, 2), c.cell);
    Preview().Unload();
  }
}

// A name of 15 characters: cut to 14 when 截除过长的项目名称 is ticked, else printed whole in size 6
// on A4, 9 on A3; a name of 14 characters is left alone.
TEST_F(LayoutResourcePricesTest, OverlongNamesCutOrSetSmall) {
  report.Fill(3, 15);
  const std::string name15 = "一二三四五六七八九十甲乙丙丁戊", name14 = "一二三四五六七八九十甲乙丙丁";
  const struct {
    const std::string& name;
    bool trim, a4;
    std::string printed;
    double size;  // 0: the body size, not set on the cell
  } cases[] = {
      {name15, true, true, name14, 0}, {name15, false, true, name15, 6},
      {name15, false, false, name15, 9}, {name14, false, true, name14, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printed + (c.trim ? " cut" : "") + (c.a4 ? " A4" : " A3"));
    report.grid.SetTextMatrix(1, 1, c.name);
    report.options.trimLongNames = c.trim;
    report.options.paperA4 = c.a4;
    report.options.paperA3 = !c.a4;
    Preview();
    EXPECT_EQ(Cell(6, 2), c.printed);
    const double body = Table().At(7, 2).font.size;
    EXPECT_EQ(Table().At(6, 2).font.size, c.size == 0 ? body : c.size);
    Preview().Unload();
  }
}

// The sheet windows by CurrentSheetNo of the resource tables, each grid cell "r,c" landing in its
// table row: 附13 fills table rows 3 to 31 with 29 machines a sheet (sheet 1 also puts grid row 1,
// the second caption line, into header row 2), 附17 31 lines a sheet from table row 2, 附18 31
// lines from table row 2, 附19 28 lines (14 mixes) from table row 4; 附24 prints its whole grid
// whatever the sheet. The last sheet stops at the grid's last row.
TEST_F(LayoutResourcePricesTest, ResourceSheetWindowsBySheetNumber) {
  const struct {
    int report, gridRows, cols, sheet;
    int firstRow;        // the first body row of the table
    const char* first;   // its column 1
    int lastRow;         // the last row filled
    const char* last;    // its column 1
  } cases[] = {
      // 附13, 61 grid rows (lines 2 to 60): 3 sheets, lines 2-30, 31-59 and 60.
      {40, 61, 8, 1, 2, "1,0", 31, "30,0"},
      {40, 61, 8, 2, 3, "31,0", 31, "59,0"},
      {40, 61, 8, 3, 3, "60,0", 3, "60,0"},
      // 附17, 70 grid rows (lines 1 to 69): sheet 3 holds 63 to 69 in table rows 2 to 8.
      {47, 70, 5, 2, 2, "32,0", 32, "62,0"},
      {47, 70, 5, 3, 2, "63,0", 8, "69,0"},
      // 附18, 64 grid rows: lines 1-31, 32-62 and 63 alone.
      {48, 64, 7, 2, 2, "32,0", 32, "62,0"},
      {48, 64, 7, 3, 2, "63,0", 2, "63,0"},
      // 附19, 50 grid rows (24 mixes, lines 2 to 49): lines 2-29, then 30-49 in table rows 4 to 23.
      {49, 50, 9, 1, 4, "2,0", 31, "29,0"},
      {49, 50, 9, 2, 4, "30,0", 23, "49,0"},
      // 附24: the same page on any sheet.
      {54, 20, 5, 2, 2, "1,0", 20, "19,0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.report) + " sheet " + std::to_string(c.sheet));
    report.report = c.report;
    report.Fill(c.gridRows, c.cols);
    report.sheet = c.sheet;
    Preview();
    const print::Table& t = Table();
    EXPECT_EQ(Cell(c.firstRow, 1), c.first);
    EXPECT_EQ(Cell(c.lastRow, 1), c.last);
    if (c.lastRow < t.Rows()) {
      EXPECT_EQ(Cell(c.lastRow + 1, 1), "");
    }
    EXPECT_TRUE(host.Prompts().empty());
    Preview().Unload();
  }
}

// The rules of the body rows: an 附18 line without a number (empty, "0" or no number) is a mix's
// heading and runs across columns 2 to 6; each pair of 附19 table rows from row 4 shares its
// number, grade, gradation and price cells.
TEST_F(LayoutResourcePricesTest, MixHeadingsAndPairsSpanTheirCells) {
  report.report = 48;
  report.Fill(6, 7);
  report.grid.SetTextMatrix(1, 0, "");
  report.grid.SetTextMatrix(3, 0, "0");
  report.grid.SetTextMatrix(4, 0, "小计");
  Preview();
  const print::Table& a18 = Table();
  for (int row : {2, 4, 5}) EXPECT_EQ(a18.At(row, 2).colSpan, 5) << row;
  for (int row : {3, 6}) EXPECT_EQ(a18.At(row, 2).colSpan, 1) << row;
  Preview().Unload();

  report.report = 49;
  report.Fill(8, 9);
  Preview();
  const print::Table& a19 = Table();
  for (int col : {1, 2, 3, 9}) {
    EXPECT_EQ(a19.At(4, col).rowSpan, 2) << col;
    EXPECT_EQ(a19.At(6, col).rowSpan, 2) << col;
    EXPECT_EQ(a19.At(5, col).rowSpan, 1) << col;
  }
  EXPECT_EQ(a19.At(4, 4).rowSpan, 1);
  Preview().Unload();
}

// 附22's sheet of one resource over pages of 34 lines: the total, the grid's last row, is bold on
// the page that holds it and no other body row is. 10 grid rows: one page, the total (row 9) in
// table row 10; 69 grid rows: page 1 lines 1-34 without bold, page 2 lines 35-68 with the total
// (68) in table row 35; 70 grid rows: page 3 holds line 69 alone, bold, in table row 2.
TEST_F(LayoutResourcePricesTest, UsageTotalBoldOnItsPage) {
  report.report = 52;
  const struct {
    int gridRows, page;
    int boldRow;  // 0: none
  } cases[] = {{10, 1, 10}, {69, 1, 0}, {69, 2, 35}, {70, 3, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.gridRows) + " rows, page " + std::to_string(c.page));
    report.Fill(c.gridRows, 7);
    hyd::frmdyyl& p = Preview();
    for (int page = 1; page < c.page; ++page) p.Command1.UserClick();  // next page
    ASSERT_EQ(p.CurrentPageNo, c.page);
    const print::Table& t = Table();
    ASSERT_EQ(t.Rows(), 35);
    for (int row = 2; row <= 35; ++row) EXPECT_EQ(t.At(row, 1).font.bold, row == c.boldRow) << row;
    if (c.boldRow) {
      EXPECT_EQ(Cell(c.boldRow, 1), std::to_string(c.gridRows - 1) + ",0");
    }
    EXPECT_TRUE(host.Prompts().empty());
    p.Unload();
  }
}

// Every resource table's full sheet, on either paper, stays on one page with its foot: the tables
// have a fixed number of rows of fixed heights, whatever lines the sheet holds (附22's sheet of 33
// usage lines under its item line included).
TEST_F(LayoutResourcePricesTest, ResourceTablesSheetsStayOnOnePage) {
  const struct {
    int report, gridRows, cols;
  } cases[] = {{40, 40, 9}, {47, 40, 6}, {48, 40, 8}, {49, 40, 10}, {51, 40, 6}, {52, 40, 7}, {53, 40, 8}, {54, 20, 6}};
  for (const auto& c : cases)
    for (bool a3 : {false, true}) {
      SCOPED_TRACE(std::to_string(c.report) + (a3 ? " A3" : " A4"));
      report.report = c.report;
      report.Fill(c.gridRows, c.cols);
      report.sheet = 1;
      report.options.paperA4 = !a3;
      report.options.paperA3 = a3;
      Preview();
      ASSERT_NE(test::FirstTable(Doc()), nullptr);
      EXPECT_EQ(Doc().PageCount(), 1);
      EXPECT_TRUE(host.Prompts().empty());
      Preview().Unload();
    }
}

}  // namespace

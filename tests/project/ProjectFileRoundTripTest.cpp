// Writing, reading and writing again gives the same bytes, section by section, and the values
// come back where they were.
#include <gtest/gtest.h>

#include <algorithm>

#include "ProjectDocument.h"
#include "platform/text/Gb18030.h"
#include "platform/text/TextFile.h"
#include "project/ProjectFileFormat.h"

namespace {

using test::Compose;
using test::ProjectDocument;
using test::Read;

// A project that touches every section of the file.
void FillEverySection(ProjectDocument& d) {
  // Level 1 gets an empty prefix, level 2 one blank, level 3 two. The " 1" in row 2, whose level
  // is "2", and the quota names beginning with two blanks follow these prefixes, so change them
  // together.
  for (int level = 1; level <= 10; ++level) d.display.LevelNamePrefix[level] = std::string(level - 1, ' ');
  d.display.QuotaNamePrefix = "  ";
  grid::Grid& g = d.sheet;
  // Row 0 is the heading, so six rows leave 1 to 5 for data. Row 5 is left empty on purpose: the
  // layout test expects a line of bare separators for it.
  g.SetRows(6);
  // An item row of level 2, a quota row, a row whose last cell is filled, an empty row.
  g.SetTextMatrix(1, 1, "1");
  g.SetTextMatrix(1, 2, "一");
  g.SetTextMatrix(1, 3, "建筑工程");
  g.SetTextMatrix(1, 9, "82");
  g.SetTextMatrix(2, 1, "2");
  g.SetTextMatrix(2, 2, " 1");
  g.SetTextMatrix(2, 3, "土方开挖");
  g.SetTextMatrix(3, 3, "  人工挖土方");
  g.SetTextMatrix(3, 4, "10001");
  g.SetTextMatrix(3, 6, ".5");
  g.SetTextMatrix(3, 20, "A1*2");
  // Column 30 is the last of the 31 worksheet columns (0 to 30), so this row shows that nothing is
  // cut off at the end of the line.
  g.SetTextMatrix(3, 30, "last");
  g.SetTextMatrix(4, 3, "  定额二");
  g.SetTextMatrix(4, 4, "10002");
  // The note holds an ASCII comma as well as a full-width one. Its entry in the file is row,
  // column and text joined by commas, so the text has to be taken as all that follows the second
  // comma.
  g.SetCell(grid::CellData, 3, 3, std::optional<std::string>("见图，另计,再议"));
  g.SetCell(grid::CellFontBold, 2, 3, true);
  g.SetCell(grid::CellBackColor, 4, 6, 0xC0FFC0);
  g.SetCell(grid::CellFontUnderline, 4, 7, true);
  d.state.ProjectKind = 1;
  d.state.ProjectSubKind = 0;
  d.state.CurrentRow = 3;

  hyd::ProjectRecords& r = d.records;
  hyd::ProjectProperties& p = r.ProjectProperties;
  p.ProjectName = "渠道";
  p.CompileScope = "全部";
  p.ProjectStage = "概算项目";
  p.StageCoefficientText = "1.05";
  p.StageCoefficient = 1.05;
  // Unlike a worksheet cell, whose line breaks turn into blanks, the description must come back
  // with its "\r\n" intact.
  p.ProjectDescription = "第一行\r\n第二行";
  p.ProjectPassword = "";
  p.OtherWorksRate = 2.5;
  p.PropertyFileValues[3] = 7;
  p.AnnualPriceRise = 6;
  p.EstimateYear = 2005;
  p.MachineCostRise = "3,5";
  p.CompilingUnit = "设计院";
  r.FeeRateSet.NewFeeRate = 1.5;
  r.FeeRateSet.ProfitRate = 7;
  r.FeeRateSet.TaxRate = 3.41;
  r.FeeRateSet.CustomFormulaMode = 8;
  r.FeeRateSet.CustomFormulas[3] = "A+B";
  r.FeeRateSet.CustomFormulas[12] = "Z";
  r.FeeRateSet.FeeHeaderText1 = "甲";
  r.FeeRateSet.FeeRatesConfirmed = 1;
  r.FeeRateSet.FeeClassNames[1] = "1  一类土石方工程";
  // Twelve values, of which the eighth (8.5) and the twelfth (12.25) are the two rates set in
  // FeeRateTable below. The round-trip test reads 12.25 back from the table, so keep the line and
  // the table in step.
  r.FeeRateSet.FeeClassLines[1] = "1,2,3,4,5,6,7,8.5,9,10,11,12.25";
  r.FeeRateSet.FeeRateTable[hyd::FeeRateSet::MeasuresRateIndex(1)] = 8.5;
  r.FeeRateSet.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(1)] = 12.25;
  r.FeeRateSet.FeeClassNames[2] = "2  一类混凝土工程";
  r.FeeRateSet.FeeClassLines[2] = "0";
  r.PriceAdjustment.PricesAdjustedFlag = 66;
  r.PriceAdjustment.FeesAdjustedFlag = 66;
  r.PriceAdjustment.PriceAdjustUnitFactor = .9;
  r.PriceAdjustment.AdjustedPrices[12] = 3.25;
  r.PriceAdjustment.AdjustedFeeData[1] = "a,b";
  r.PriceAdjustment.AdjustedFeeData[2] = "c";
  r.ReportSettings.FormatReportData = 1;
  r.CellSettingSpare2 = 4;
  d.display.UnitPriceDecimals = 3;

  hyd::ResourceTables& t = d.resources;
  t.FixedCostFactor = 1;
  t.ShipCrewLabourPrice = 26;
  t.DiverLabourPrice = 26.5;
  t.SelfProducedExtraDifference = 1;
  // The code is both the index and the stored value. The cast to int16_t holds for codes up to
  // 32767; the largest used here is 4001.
  auto use = [&t](long code, std::string name, std::string unit, double limit, double budget) {
    t.ResourceCodes[code] = static_cast<int16_t>(code);
    t.ResourceInUse[code] = static_cast<int16_t>(code);
    t.ResourceName[code] = std::move(name);
    t.ResourceUnit[code] = std::move(unit);
    t.ResourceLimitPrice[code] = limit;
    t.ResourceBudgetPrice[code] = budget;
  };
  use(1, "工长", "工时", 0, 7.11);
  use(12, "水泥", "t", 300, 420.5);
  t.MaterialPriceBuildUp[12] = "1┊2┊3";
  // The budget price of resource 12 less its limit price: 420.5 - 300 = 120.5.
  t.OverLimitDifference[12] = 120.5;
  use(1001, "挖掘机", "台时", 0, 180);
  t.MachineRoadTax[1] = 2;
  // The machine tables are indexed from the code less 1000: machine 1001 has entry 1, and 1002 has
  // entry 2, which the round-trip test expects to be empty.
  t.MachineComposition[1] = "1001,x,y";
  use(1002, "推土机", "台时", 0, 90);  // composition and road-tax row empty: the line ends in "|"
  use(4001, "综合", "m3", 0, 55);
  use(2400, "补充机械", "台时", 0, 10);
  // The mark is the last field of the line the layout test looks for, "补充工料|2400,补充机械,台时,0,10,-1".
  t.ResourceSupplementMark[2400] = -1;
  t.MainMaterialCodes = "12,13";
  t.SelfProducedSiteFeeRate = 5;
  t.SelfProducedRows[1] = "45,碎石,m3,1,2";
  // Three fields beside the five of the row above: a short row must come back as it is, with no
  // commas added to fill it up.
  t.SelfProducedRows[2] = "46,砂,m3";
  // The index repeats the number at the head of the text, here 12, as it does for the original
  // price row 30 and the mix 600 below.
  t.TransportCostRows[12] = "12,运距,5";
  t.OriginalPriceRows[30] = "30,出厂价";
  t.MixComposition[hyd::ResourceTables::MixIndex(600)] = "600,C20,1,2";
  t.UtilityPriceInputs[1] = "电价";
  t.UtilityPriceInputs[20] = "风价";
}

// Compose, read into a fresh document, compose again and compare. The values are checked after
// that, because a field the writer left out would be missing from both texts and the bytes would
// still agree.
TEST(ProjectFileRoundTrip, EverySectionComesBackAndWritesTheSameBytes) {
  ProjectDocument original;
  FillEverySection(original);
  const std::string first = Compose(original);

  ProjectDocument copy;
  // The copy gets the same prefixes as the original before it is read, so that both documents are
  // read and written under equal display settings.
  for (int level = 1; level <= 10; ++level) copy.display.LevelNamePrefix[level] = std::string(level - 1, ' ');
  copy.display.QuotaNamePrefix = "  ";
  const hyd::ProjectFileReadResult result = Read(copy, first);
  ASSERT_EQ(result.Reason, hyd::ProjectFileReason::kRead);
  EXPECT_EQ(result.SavedCurrentRow, 3);
  // The saved row is handed back in the result, and the test puts it into the state itself, since
  // the current row is part of what the second writing has to repeat.
  copy.state.CurrentRow = result.SavedCurrentRow;
  EXPECT_EQ(Compose(copy), first);

  // The values, not only the bytes.
  EXPECT_EQ(copy.sheet.Rows(), 6);
  EXPECT_EQ(copy.sheet.TextMatrix(3, 30), "last");
  EXPECT_EQ(copy.sheet.TextMatrix(2, 2), " 1");
  EXPECT_EQ(copy.sheet.TextMatrix(3, 3), "  人工挖土方");
  EXPECT_EQ(copy.sheet.Cell(grid::CellData, 3, 3), std::optional<std::string>("见图，另计,再议"));
  EXPECT_TRUE(copy.sheet.Cell(grid::CellFontBold, 2, 3));
  EXPECT_EQ(copy.sheet.Cell(grid::CellBackColor, 4, 6), 0xC0FFC0);
  EXPECT_EQ(copy.records.ProjectProperties.ProjectDescription, "第一行\r\n第二行");
  EXPECT_EQ(copy.records.FeeRateSet.CustomFormulas[12], "Z");
  EXPECT_EQ(copy.records.FeeRateSet.FeeRateTable[hyd::FeeRateSet::IndirectRateIndex(1)], 12.25);
  EXPECT_EQ(copy.resources.MachineComposition[1], "1001,x,y");
  EXPECT_EQ(copy.resources.MachineComposition[2], "");
  EXPECT_EQ(copy.resources.OverLimitDifference[12], 120.5);
  EXPECT_EQ(copy.resources.ResourceSupplementMark[2400], -1);
  EXPECT_EQ(copy.resources.SelfProducedRows[2], "46,砂,m3");
  EXPECT_EQ(copy.resources.TransportCostRows[12], "12,运距,5");
  EXPECT_EQ(copy.resources.UtilityPriceInputs[20], "风价");
  EXPECT_EQ(copy.records.PriceAdjustment.AdjustedFeeData[2], "c");
  EXPECT_EQ(copy.records.CellSettingSpare2, 4);
  EXPECT_EQ(copy.display.UnitPriceDecimals, 3);
  EXPECT_EQ(copy.records.ProjectProperties.PropertyFileValues[3], 7);
}

// Item codes as every route writes them (the level's prefix in front: inserted with a running
// number, imported, typed) come back from the file as they were saved, twelve digits beside nine,
// and are written again unchanged.
TEST(ProjectFileRoundTrip, ItemCodesComeBackAsSaved) {
  // The blanks in front follow the level: none for 1, one for 2, two for 3. The twelve-digit code
  // and its first nine digits stand in neighbouring rows, so padding one or cutting the other
  // would show.
  const struct {
    const char* level;
    const char* number;
  } rows[] = {{"1", "一"}, {"3", "  500101002000"}, {"3", "  500101002"}, {"2", " 500801001"}};
  ProjectDocument original;
  for (int level = 1; level <= 10; ++level) original.display.LevelNamePrefix[level] = std::string(level - 1, ' ');
  // One row more than the table, for the heading row 0; entry r - 1 of the table therefore goes to
  // sheet row r.
  original.sheet.SetRows(static_cast<int>(std::size(rows)) + 1);
  for (int r = 1; r <= static_cast<int>(std::size(rows)); ++r) {
    original.sheet.SetTextMatrix(r, 1, rows[r - 1].level);
    original.sheet.SetTextMatrix(r, 2, rows[r - 1].number);
    original.sheet.SetTextMatrix(r, 3, "项" + std::to_string(r));
  }
  const std::string first = Compose(original);
  ProjectDocument copy;
  copy.display = original.display;
  ASSERT_EQ(Read(copy, first).Reason, hyd::ProjectFileReason::kRead);
  for (int r = 1; r <= static_cast<int>(std::size(rows)); ++r) EXPECT_EQ(copy.sheet.TextMatrix(r, 2), rows[r - 1].number) << r;
  EXPECT_EQ(Compose(copy), first);
}

TEST(ProjectFileRoundTrip, LayoutOfTheFrameAndTheFixedLines) {
  ProjectDocument d;
  FillEverySection(d);
  const std::vector<std::string> lines = text::SplitLines(Compose(d));
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], "[1000 文件头]| ");
  EXPECT_EQ(lines[1], "设置密码||新版本2.5");
  EXPECT_EQ(lines[2], "[1100 自定义]| ");
  // Gives the index of the first line equal to the text, or lines.size() when there is none.
  // Comparing with the size thus tests for presence, while adding an offset to the result is valid
  // only for a line known to be there.
  auto at = [&lines](std::string_view s) { return std::find(lines.begin(), lines.end(), s) - lines.begin(); };
  // The sections in their fixed order.
  long last = -1;
  for (const auto& h : hyd::project_file::kSections) {
    // The cell-settings header carries values on its own line, so it can't be looked up by a fixed
    // text. It is skipped in this loop and checked below as a whole line, "[7100 单元格设置]|
    // 3|3|2|0|0|4|0".
    const std::string head = h.section == hyd::project_file::Section::kCellSettings
                                 ? std::string()
                                 : hyd::project_file::HeaderLine(h.section);
    if (head.empty()) continue;
    const long i = at(head);
    // The assertion ends the test at a missing header, before the lines further down index from
    // the place of one.
    ASSERT_LT(i, static_cast<long>(lines.size())) << head;
    EXPECT_GT(i, last) << head;
    last = i;
  }
  // The header is at offset 0 and row r at offset r, so 5 is the empty row. Its 31 empty cells
  // need 30 separators.
  EXPECT_EQ(lines[at("[2000 主表格]| ") + 5], std::string(30, '|'));  // the empty row
  EXPECT_NE(at("[7100 单元格设置]| 3|3|2|0|0|4|0"), static_cast<long>(lines.size()));
  // Inside the part joined by "┊" the numbers stand bare, as in "0", while those after a bar have
  // a leading blank, as in " 90".
  EXPECT_NE(at("1002┊推土机┊台时┊0┊0┊0| 90| 0||"), static_cast<long>(lines.size()));
  EXPECT_NE(at("批3行|3,3,见图，另计,再议"), static_cast<long>(lines.size()));
  EXPECT_NE(at("打印数据| 1| 1| 0| 0| 1"), static_cast<long>(lines.size()));
  EXPECT_NE(at("补充工料|2400,补充机械,台时,0,10,-1"), static_cast<long>(lines.size()));
  // Equal to the size means not found: this header must not occur. The next check shows the
  // end-of-file header directly after the content of section 8800.
  EXPECT_EQ(at("[8900 其他数据3]| "), static_cast<long>(lines.size()));
  EXPECT_EQ(lines[at("[8800 其他数据3]| ") + 1], "[9999 文件结束]| ");
  // Whole lines are compared, so an entry with anything after the blank is not counted.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "其他数据1| "), 18);
  // The closing line can be compared literally because the test writes with a fixed time stamp.
  EXPECT_EQ(lines.back(), "本文件最近修改于：2026-12-16  22:40:00");
  // The property-text line has 24 fields, field 11 a single blank.
  const std::string& props = lines[at("[3000  属性]| ") + 2];
  EXPECT_EQ(std::count(props.begin(), props.end(), '|'), 23);
  // Three blanks between two bars: the single blank that is the field, with one blank of the
  // separator on either side.
  EXPECT_NE(props.find(" |   | "), std::string::npos);
}

// Cells whose style writes nothing (an alignment, a colour of the text: three such styles, so
// that the two passed over last change) stand before, between and after those that write a note
// or a look, at every place of a run of four; each row's note and style lines name exactly the
// cells that write one, and the style lines come back after the file is read.
TEST(ProjectFileRoundTrip, NoteAndStyleLinesNameEveryCellThatWritesOne) {
  // By cell: '.' no style, 'a' / 'f' / 'g' alignment, text colours (nothing written), 'B' bold,
  // 'N' a note, 'X' both (an alignment with them).
  const std::vector<std::string> rows = {
      "aaaaaaaaBaaaaaaaaaaaaaaaaaaaaaB",
      "faga.gafBfgaNaf..gXaaaafffgggaB",
      "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaN",
      "N...aaaa....ffffBBBBggggaaaa...",
      "...............................",
      "gfagfagfagfagfagfagfagfagfagfaX",
  };
  ProjectDocument d;
  grid::Grid& g = d.sheet;
  g.SetRows(static_cast<int>(rows.size()) + 1);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    // Each pattern string must have one character for each of the 31 columns, since it is indexed
    // by column here and again when the expected lines are built.
    for (int c = 0; c < hyd::kWorksheetColumnCount; ++c) {
      switch (rows[i][static_cast<std::size_t>(c)]) {
        case 'a': g.SetCell(grid::CellAlignment, r, c, 1); break;
        case 'f': g.SetCell(grid::CellForeColor, r, c, 0xFF); break;
        case 'g': g.SetCell(grid::CellForeColor, r, c, 0xFF00); break;
        case 'B': g.SetCell(grid::CellFontBold, r, c, true); break;
        case 'N': g.SetCell(grid::CellData, r, c, std::optional<std::string>("注")); break;
        case 'X':
          // The alignment is set along with the bold and the note to show that it adds nothing:
          // the cell's style entry is the same ",1,0,0,0" as for bold alone.
          g.SetCell(grid::CellAlignment, r, c, 1);
          g.SetCell(grid::CellFontBold, r, c, true);
          g.SetCell(grid::CellData, r, c, std::optional<std::string>("注"));
          break;
        default: break;
      }
    }
  }
  const std::string text = Compose(d);
  const std::vector<std::string> lines = text::SplitLines(text);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string r = std::to_string(i + 1);
    // Builds the expected text from the pattern. For the second row the notes are
    // "|2,12,注|2,18,注", and the styles name columns 8, 18 and 30.
    std::string notes, styles;
    for (int c = 0; c < hyd::kWorksheetColumnCount; ++c) {
      const char kind = rows[i][static_cast<std::size_t>(c)];
      const std::string cell = "|" + r + "," + std::to_string(c);
      if (kind == 'N' || kind == 'X') notes += cell + ",注";
      if (kind == 'B' || kind == 'X') styles += cell + ",1,0,0,0";
    }
    SCOPED_TRACE(rows[i]);
    const auto has = [&](const std::string& prefix, const std::string& cells) {
      const auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); });
      // A row with nothing to write must have no line at all, not an empty one. The third row, for
      // instance, has a note line for column 30 but no style line.
      if (cells.empty()) return it == lines.end();
      return it != lines.end() && *it == prefix + cells;
    };
    EXPECT_TRUE(has("批" + r + "行", notes)) << notes;
    EXPECT_TRUE(has("格" + r + "行", styles)) << styles;
  }
  ProjectDocument back;
  ASSERT_EQ(Read(back, text).Reason, hyd::ProjectFileReason::kRead);
  EXPECT_EQ(Compose(back), text);
}

// A separator inside a value is replaced on writing and not restored on reading. The copy
// therefore holds the replaced text, and writing it again finds nothing left to replace, which is
// why the bytes agree.
TEST(ProjectFileRoundTrip, SeparatorsInsideValuesDoNotCutTheLine) {
  ProjectDocument d;
  d.sheet.SetRows(2);
  d.sheet.SetTextMatrix(1, 3, "a|b\r\nc");
  // In the last column a bar left as it is would look like the start of a 32nd field.
  d.sheet.SetTextMatrix(1, 30, "end|");
  d.sheet.SetCell(grid::CellData, 1, 25, std::optional<std::string>("x|y"));
  d.records.ProjectProperties.ProjectName = "名|称";
  d.resources.ResourceInUse[5] = 5;
  d.resources.ResourceBudgetPrice[5] = 1;
  d.resources.ResourceName[5] = "钢┊筋|";
  const std::string first = Compose(d);
  ProjectDocument copy;
  ASSERT_EQ(Read(copy, first).Reason, hyd::ProjectFileReason::kRead);
  // The bar becomes its full-width form, and CR and LF become one blank each, hence two blanks
  // before "c".
  EXPECT_EQ(copy.sheet.TextMatrix(1, 3), "a｜b  c");
  EXPECT_EQ(copy.sheet.TextMatrix(1, 30), "end｜");
  EXPECT_EQ(copy.sheet.Cell(grid::CellData, 1, 25), std::optional<std::string>("x｜y"));
  EXPECT_EQ(copy.records.ProjectProperties.ProjectName, "名｜称");
  // In a resource line "┊" parts fields too, so it is replaced as well, by a blank.
  EXPECT_EQ(copy.resources.ResourceName[5], "钢 筋｜");
  EXPECT_EQ(Compose(copy), first);
}

TEST(ProjectFileRoundTrip, OutlineTreeParentColumnIsNotWritten) {
  ProjectDocument d;
  FillEverySection(d);
  const std::string without = Compose(d);
  // The outline tree adds a hidden 32nd column of parent keys; a file written with it must read
  // back into 31 columns.
  d.sheet.SetCols(hyd::kWorksheetColumnCount + 1);
  // Index 31 is the added column. It gets a heading, a row text and a cell style, so that each way
  // in which it could reach the file is tried.
  d.sheet.SetTextMatrix(0, 31, "父节点");
  d.sheet.SetTextMatrix(1, 31, "jdjsxm");
  d.sheet.SetCell(grid::CellBackColor, 2, 31, 0xC0FFC0);
  const std::string with = Compose(d);
  EXPECT_EQ(with, without);
  ProjectDocument copy;
  EXPECT_EQ(Read(copy, with).Reason, hyd::ProjectFileReason::kRead);
}

// A "|" or a line break anywhere in any cell is replaced on its own row only, whatever else the
// row holds.
TEST(ProjectFileRoundTrip, SeparatorAtAnyPlaceOfACellIsReplacedOnItsRowOnly) {
  const char separators[] = {'|', '\r', '\n'};
  // The first column, one inside and the last. Columns 9 and 29 are left out because every row has
  // its fixed text there.
  const int columns[] = {0, 3, 30};
  for (const char separator : separators) {
    for (const int column : columns) {
      for (int at = 0; at < 20; ++at) {
        ProjectDocument d;
        d.sheet.SetRows(4);
        std::string cell = "abcdefghijklmnopqrst";
        cell[at] = separator;
        for (int r = 1; r <= 3; ++r) {
          d.sheet.SetTextMatrix(r, 9, "123456789");
          d.sheet.SetTextMatrix(r, 29, "人工挖一般土方");
        }
        d.sheet.SetTextMatrix(2, column, cell);
        const std::string file = Compose(d);
        std::string plain = "abcdefghijklmnopqrst";
        // The full-width bar takes three bytes in UTF-8, so one byte is replaced by three and the
        // text grows from 20 to 22 bytes. A blank is one byte and can be assigned in place.
        if (separator == '|') plain.replace(at, 1, "｜");
        else plain[at] = ' ';
        // Indexed by sheet row, so entry 0 stays empty and unused.
        std::string expected[4];
        for (int r = 1; r <= 3; ++r) {
          for (int c = 0; c < 31; ++c) {
            if (c > 0) expected[r] += '|';
            if (c == 9) expected[r] += "123456789";
            if (c == 29) expected[r] += "人工挖一般土方";
            if (r == 2 && c == column) expected[r] += plain;
          }
        }
        // Joining the three rows between the two section headers makes the search cover the
        // neighbours too: a change to row 1 or 3, or an extra line, makes it fail.
        const std::string rows = "[2000 主表格]| \r\n" + expected[1] + "\r\n" + expected[2] + "\r\n" +
                                 expected[3] + "\r\n[3000  属性]| ";
        // The separator is printed as its character code because a line break would not be
        // readable in the message.
        EXPECT_NE(file.find(rows), std::string::npos) << int(separator) << " col " << column << " at " << at;
      }
    }
  }
}

TEST(ProjectFileRoundTrip, PasswordIsStoredAsItsCodeOnly) {
  ProjectDocument d;
  d.records.ProjectProperties.ProjectPassword = "秘密12";
  const std::string file = Compose(d);
  EXPECT_EQ(file.find("秘密12"), std::string::npos);
  const std::string code = hyd::project_file::PasswordCode("秘密12");
  EXPECT_FALSE(code.empty());
  EXPECT_NE(file.find("设置密码|" + code + "|新版本2.5"), std::string::npos);

  ProjectDocument right;
  // The password is given with a blank on each side and still matches. The project then holds it
  // without them, so composing again gives the same code and the same file.
  ASSERT_EQ(Read(right, file, " 秘密12 ").Reason, hyd::ProjectFileReason::kRead);
  EXPECT_EQ(right.records.ProjectProperties.ProjectPassword, "秘密12");
  EXPECT_TRUE(right.records.ProjectProperties.InputBoxText.empty());
  EXPECT_EQ(Compose(right), file);
}

TEST(ProjectFileNumbers, PlainAndSpacedForms) {
  using hyd::project_file::Plain;
  using hyd::project_file::Spaced;
  // Plain leaves out the zero before the decimal point. Spaced adds a blank where a minus sign
  // would stand, so -.5 is the same in both forms.
  EXPECT_EQ(Plain(.5), ".5");
  EXPECT_EQ(Spaced(.5), " .5");
  EXPECT_EQ(Plain(-.5), "-.5");
  EXPECT_EQ(Spaced(-.5), "-.5");
  EXPECT_EQ(Spaced(26), " 26");
  EXPECT_EQ(Plain(2003), "2003");
  // A value this large is written with an exponent and its sign, not as a 1 with sixteen zeros.
  EXPECT_EQ(Plain(1e16), "1E+16");
}

}  // namespace

namespace {

// The exact file of a small project (kept as UTF-8 with LF line ends beside this test).
TEST(ProjectFileGolden, SmallProjectWritesTheExpectedFile) {
  ProjectDocument d;
  d.sheet.SetRows(3);
  d.sheet.SetTextMatrix(1, 3, "建筑工程");
  d.sheet.SetTextMatrix(1, 9, "82");
  d.sheet.SetTextMatrix(2, 4, "10001");
  d.sheet.SetCell(grid::CellData, 2, 3, std::optional<std::string>("a，b"));
  d.state.ProjectKind = 1;
  d.records.ProjectProperties.ProjectName = "渠道";
  d.records.FeeRateSet.FeeClassNames[1] = "1  一类土石方工程";
  d.records.FeeRateSet.FeeClassLines[1] = "0,0";
  d.resources.ResourceInUse[1] = 1;
  d.resources.ResourceBudgetPrice[1] = 85.5;
  d.resources.ResourceName[1] = "人工";
  d.resources.ResourceUnit[1] = "工日";
  d.resources.ResourceInUse[1001] = 1001;
  // This resource has neither name nor unit, so the expected file also fixes how empty texts and a
  // price below 1 are written.
  d.resources.ResourceBudgetPrice[1001] = .5;
  // The path is derived from this source file, so the source tree must be reachable at the path it
  // was compiled from when the test runs.
  const std::filesystem::path expected =
      std::filesystem::path(__FILE__).parent_path() / "files" / "small-project" / "expected.qpj.txt";
  std::string text = text::ReadFileBytes(expected);
  std::string crlf;
  for (char c : text) {
    // Each LF gets a CR in front, as the composed text has CRLF. If the kept file were saved with
    // CRLF, the result would be "\r\r\n" and the comparison would fail.
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  EXPECT_EQ(Compose(d), crlf);
  // As the file holds it: GB18030, no byte-order mark.
  const std::string bytes = hyd::ProjectFileBytes(d.Data(), test::kStamp);
  // The first bytes are plain ASCII, so a byte-order mark in front would shift them and show here.
  EXPECT_EQ(bytes.substr(0, 6), "[1000 ");
  EXPECT_EQ(text::DecodeGb18030(bytes), crlf);
}

}  // namespace

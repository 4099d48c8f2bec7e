// The reader's conversions of older files, its refusals and its failures part-way.
#include <gtest/gtest.h>

#include <random>

#include "ProjectDocument.h"
#include "project/ProjectFileFormat.h"
#include "worksheet/WorksheetSetup.h"

namespace {

using hyd::ProjectFileReason;
using test::Compose;
using test::ProjectDocument;
using test::Read;

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view l : lines) (text += l) += "\r\n";
  return text;
}

std::string Row(std::initializer_list<std::pair<int, std::string_view>> cells) {
  std::string cols[31];
  for (auto [c, v] : cells) cols[c] = v;
  std::string line;
  for (int c = 0; c < 31; ++c) line += (c ? "|" : "") + cols[c];
  return line;
}

TEST(ProjectFileReader, Version20ItemNumbersBecomeLevelAndPrefixedNumber) {
  ProjectDocument d;
  d.display.LevelNamePrefix[2] = " ";
  d.display.LevelNamePrefix[3] = "  ";
  const std::string file = Lines({"[1000 文件头]| ", "设置密码||新版本2.0", "[2000 主表格]| ",
                                  Row({{1, "1"}, {3, "土方"}}), Row({{0, "一"}, {3, "建筑"}}),
                                  Row({{2, "3"}, {3, "小节"}}), Row({{3, "定额"}, {4, "10001"}}),
                                  "[9999 文件结束]| ", "not read|"});
  ASSERT_EQ(Read(d, file).Reason, ProjectFileReason::kRead);
  ASSERT_EQ(d.sheet.Rows(), 5);
  EXPECT_EQ(d.sheet.TextMatrix(1, 0), "");
  EXPECT_EQ(d.sheet.TextMatrix(1, 1), "2");
  EXPECT_EQ(d.sheet.TextMatrix(1, 2), " 1");
  EXPECT_EQ(d.sheet.TextMatrix(2, 1), "1");
  EXPECT_EQ(d.sheet.TextMatrix(2, 2), "一");
  EXPECT_EQ(d.sheet.TextMatrix(3, 1), "3");
  EXPECT_EQ(d.sheet.TextMatrix(3, 2), "  3");
  EXPECT_EQ(d.sheet.Cell(grid::CellForeColor, 3, 5), d.display.LevelTextColor[3]);
  EXPECT_EQ(d.sheet.TextMatrix(4, 1), "");  // a quota row is not converted
}

// Rows of a few looks interleaved: each row takes its own level's colour and name alignment, a
// style the row held before the open stays beside them, and a style the cell settings give one
// row goes to no row read after it.
TEST(ProjectFileReader, RowsOfEachLevelTakeTheirOwnLookWhateverCameBefore) {
  ProjectDocument d;
  using hyd::kQuotaRowLevel;
  d.display.LevelTextColor[1] = 0x0000FF;
  d.display.LevelTextColor[2] = 0x00FF00;
  d.display.LevelTextColor[kQuotaRowLevel] = 0xFF0000;
  d.display.LevelNameAlignment[1] = 4;
  d.display.LevelNameAlignment[2] = 7;
  d.display.LevelNameAlignment[kQuotaRowLevel] = 1;
  d.sheet.SetCell(grid::CellBackColor, 3, 4, 0x123456);  // held from before the open
  const std::string level1 = Row({{1, "1"}, {2, "项目"}}), level2 = Row({{1, "2"}, {2, "分项"}});
  const std::string quota = Row({{3, "定额"}, {4, "10001"}});
  const std::string file = Lines({"[1000 文件头]| ", "设置密码||新版本2.5", "[2000 主表格]| ", level1, quota, quota,
                                  level2, quota, level1, "[7100 单元格设置]| 1", "格2行|2,5,1,0,0,0",
                                  "[2000 主表格]| ", quota, level1, "[9999 文件结束]| "});
  ASSERT_EQ(Read(d, file).Reason, ProjectFileReason::kRead);
  // The level of each row read, rows 1 to 8.
  const int levels[] = {0, 1, kQuotaRowLevel, kQuotaRowLevel, 2, kQuotaRowLevel, 1, kQuotaRowLevel, 1};
  const int name = hyd::worksheet_columns::Name;
  for (int r = 1; r <= 8; ++r) {
    for (int c = 0; c < d.sheet.Cols(); ++c) {
      SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
      EXPECT_EQ(d.sheet.Cell(grid::CellForeColor, r, c), c == 0 ? 0 : d.display.LevelTextColor[levels[r]]);
      if (c == name) EXPECT_EQ(d.sheet.Cell(grid::CellAlignment, r, c), d.display.LevelNameAlignment[levels[r]]);
      EXPECT_EQ(d.sheet.Cell(grid::CellFontBold, r, c), r == 2 && c == 5);
      EXPECT_EQ(d.sheet.Cell(grid::CellBackColor, r, c), r == 3 && c == 4 ? 0x123456 : 0);
    }
  }
}

TEST(ProjectFileReader, Version25RowKeepsOnePrefixAndOldFilesKeepTheirRows) {
  ProjectDocument d;
  d.display.LevelNamePrefix[2] = " ";
  ASSERT_EQ(Read(d, Lines({"[1000 文件头]| ", "设置密码||新版本2.5", "[2000 主表格]| ", Row({{1, "2"}, {2, " 1"}})}))
                .Reason,
            ProjectFileReason::kRead);
  EXPECT_EQ(d.sheet.TextMatrix(1, 2), " 1");

  ProjectDocument old;  // no version line: rows unchanged
  ASSERT_EQ(Read(old, Lines({"[1000 文件头]| ", "[2000 主表格]| ", Row({{1, "2"}, {2, "1"}})})).Reason,
            ProjectFileReason::kRead);
  EXPECT_EQ(old.sheet.TextMatrix(1, 2), "1");
  EXPECT_EQ(old.sheet.Rows(), 2);  // read to the end without the 9999 header
}

TEST(ProjectFileReader, DefaultsForMissingFieldsAndDerivedValues) {
  ProjectDocument d;
  const std::string file =
      Lines({"[1000 文件头]| ", "[3000  属性]| ", "属性文件|  2 | 0", "名 | | | |  1 |  7 |  3 | | | |   | | 概算项目 ",
             "[4000  工料机]| ", "工料机单价| 1", "[8100 补充数据]| "});
  d.state.ProjectKind = 3;
  d.resources.ShipCrewLabourPrice = 0;
  ASSERT_EQ(Read(d, file).Reason, ProjectFileReason::kRead);
  EXPECT_EQ(d.state.ProjectKind, 1);  // kind 2 reads as an estimate
  EXPECT_EQ(d.records.ProjectProperties.ProjectName, "名");
  EXPECT_EQ(d.records.ProjectProperties.StageCoefficient, 1.05);
  EXPECT_EQ(d.records.ProjectProperties.BuildingLabourFactorText, "0.85");
  EXPECT_EQ(d.resources.ShipCrewLabourPrice, 17);
  EXPECT_EQ(d.resources.DiverLabourPrice, 17);
  EXPECT_EQ(d.records.ProjectProperties.AnnualPriceRise, 5);
  EXPECT_EQ(d.records.ProjectProperties.EstimateYear, 0);
  EXPECT_EQ(d.resources.SelfProducedExtraDifference, 0);
}

TEST(ProjectFileReader, SupplementaryLineKeepsALibraryNameAndNoteTextKeepsItsCommas) {
  ProjectDocument d;
  d.resources.ResourceName[20] = "库名";
  d.resources.ResourceUnit[20] = "kg";
  ASSERT_EQ(Read(d, Lines({"[1000 文件头]| ", "[2000 主表格]| ", Row({}), Row({}), Row({}), Row({}),
                           "[7000 单元格批注]| ", "批4行|4,2,见图，另计", "[8100 补充数据]| ",
                           "补充工料|20,新名,t,5,6,-1"}))
                .Reason,
            ProjectFileReason::kRead);
  EXPECT_EQ(d.resources.ResourceName[20], "库名");
  EXPECT_EQ(d.resources.ResourceSupplementMark[20], -1);
  EXPECT_EQ(d.sheet.Cell(grid::CellData, 4, 2), std::optional<std::string>("见图，另计"));
}

struct RefusalCase {
  const char* name;
  std::string versionLine;
  std::string typed;
  ProjectFileReason reason;
};

TEST(ProjectFileReader, RefusedFiles) {
  const std::string code = hyd::project_file::PasswordCode("pw");
  const RefusalCase cases[] = {
      {"newer version", "设置密码||新版本4", "", ProjectFileReason::kNewerVersion},
      {"password cancelled", "设置密码|" + code + "|新版本2.5", "", ProjectFileReason::kPasswordCancelled},
      {"wrong password", "设置密码|" + code + "|新版本2.5", "pW", ProjectFileReason::kWrongPassword},
  };
  for (const RefusalCase& c : cases) {
    ProjectDocument d;
    const auto result = Read(d, Lines({"[1000 文件头]| ", c.versionLine, "[2000 主表格]| ", Row({{3, "x"}})}), c.typed);
    EXPECT_EQ(result.Reason, c.reason) << c.name;
    EXPECT_EQ(d.sheet.TextMatrix(1, 3), "") << c.name;  // nothing after the refusal is read
    EXPECT_TRUE(d.records.ProjectProperties.ProjectPassword.empty()) << c.name;
    EXPECT_NE(hyd::MessageFor(c.reason).text.empty(), c.reason == ProjectFileReason::kNewerVersion ||
                                                          c.reason == ProjectFileReason::kWrongPassword)
        << c.name;
  }
}

struct FailureCase {
  const char* name;
  std::vector<std::string> lines;
};

TEST(ProjectFileReader, ValuesBeyondTheTablesEndTheReadingAsAFailure) {
  const FailureCase cases[] = {
      {"resource code", {"[4000  工料机]| ", "7000┊x| 1"}},
      {"negative resource code", {"[4000  工料机]| ", "-3┊x| 1"}},
      {"adjusted price code", {"[8000 总价调整]| ", "工料机价格tz|6011|1"}},
      {"mix code", {"[8500 混凝土砂浆数据]| ", "99999,x"}},
      {"transport row", {"[6100 运输费用]| ", "1001,x"}},
      {"level of a 2.5 row", {"设置密码||新版本2.5", "[2000 主表格]| ", Row({{1, "102"}})}},
      {"self-produced rate", {"[6000 自采材料]| ", "自采材料|abc"}},
      {"note outside the rows", {"[2000 主表格]| ", Row({}), "[7000 单元格批注]| ", "批5行|5,1,x"}},
      {"note outside the columns", {"[2000 主表格]| ", Row({}), "[7000 单元格批注]| ", "批1行|1,31,x"}},
      {"style outside the rows", {"[2000 主表格]| ", Row({}), "[7100 单元格设置]| 1", "格9行|9,1,1,0,0,0"}},
      {"huge number", {"[4000  工料机]| ", "1e400┊x| 1"}},
  };
  for (const FailureCase& c : cases) {
    ProjectDocument d;
    std::string file = "[1000 文件头]| \r\n";
    for (const std::string& l : c.lines) file += l + "\r\n";
    const auto result = Read(d, file);
    EXPECT_EQ(result.Reason, ProjectFileReason::kFailedPartway) << c.name;
    EXPECT_GT(result.FailedLine, 1) << c.name;
  }
}

TEST(ProjectFileReader, TooManyFeeClassesAndUtilityInputsFail) {
  std::string fees = "[1000 文件头]| \r\n[5000  费率]| \r\n";
  for (int k = 1; k <= 31; ++k) fees += "类" + std::to_string(k) + " | 0\r\n";
  ProjectDocument d;
  EXPECT_EQ(Read(d, fees).Reason, ProjectFileReason::kFailedPartway);
  EXPECT_EQ(d.records.FeeRateSet.FeeClassNames[30], "类30");

  std::string utility = "[1000 文件头]| \r\n[8600 其他数据1]| \r\n";
  for (int k = 1; k <= 21; ++k) utility += "其他数据1| x\r\n";
  ProjectDocument u;
  EXPECT_EQ(Read(u, utility).Reason, ProjectFileReason::kFailedPartway);
}

TEST(ProjectFileReader, TruncatedFileKeepsWhatItRead) {
  ProjectDocument d;
  d.sheet.SetRows(40);
  for (int r = 1; r < 40; ++r) d.sheet.SetTextMatrix(r, 3, "行" + std::to_string(r));
  const std::string whole = Compose(d);
  const std::string cut = whole.substr(0, whole.find("行20|"));
  ProjectDocument copy;
  ASSERT_EQ(Read(copy, cut).Reason, ProjectFileReason::kRead);  // a file may end anywhere
  EXPECT_EQ(copy.sheet.TextMatrix(19, 3), "行19");
  EXPECT_EQ(copy.sheet.Rows(), 21);  // the cut line is a row of its own
  EXPECT_FALSE(hyd::HasProjectFileHeader("garbage\r\n"));
  EXPECT_TRUE(hyd::HasProjectFileHeader(" [1000 文件头]| \r\nx"));
}

TEST(ProjectFileReader, GarbageNeverCrashes) {
  ProjectDocument base;
  base.sheet.SetRows(5);
  base.sheet.SetTextMatrix(2, 3, "x");
  base.sheet.SetCell(grid::CellData, 2, 3, std::optional<std::string>("n"));
  base.resources.ResourceInUse[12] = 12;
  base.resources.ResourceBudgetPrice[12] = 3;
  const std::string good = Compose(base);
  std::mt19937 random(8);
  for (int round = 0; round < 300; ++round) {
    std::string file = good;
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = random() % file.size();
      const char pool[] = "|,，┊0123456789-.e\r\n批格[]x";
      file[at] = pool[random() % (sizeof pool - 1)];
    }
    ProjectDocument d;
    EXPECT_NO_THROW(Read(d, file, "x"));
  }
}

}  // namespace

namespace {

// Lines end at CR, with or without the LF after it; a LF alone ends nothing, and a last line
// without its end is read.
TEST(ProjectFileReader, LinesEndAtCarriageReturns) {
  ProjectDocument d;
  const std::string file = "[1000 文件头]| \r\n[2000 主表格]| \r" + Row({{3, "一"}}) + "\r\n" +
                           Row({{3, "二\n三"}}) + "\r\r\n" + Row({{3, "四"}});
  ASSERT_EQ(Read(d, file).Reason, ProjectFileReason::kRead);
  // The empty line between the second and the last row is a row of its own.
  ASSERT_EQ(d.sheet.Rows(), 5);
  EXPECT_EQ(d.sheet.TextMatrix(1, 3), "一");
  EXPECT_EQ(d.sheet.TextMatrix(2, 3), "二\n三");
  EXPECT_EQ(d.sheet.TextMatrix(3, 3), "");
  EXPECT_EQ(d.sheet.TextMatrix(4, 3), "四");
}

// A row is read into the grid whole: a field left empty keeps what the cell held, and a row
// whose values end the reading keeps the texts of its line.
TEST(ProjectFileReader, RowsKeepHeldTextsAndTheTextsOfAFailingLine) {
  ProjectDocument d;
  d.sheet.SetTextMatrix(1, 7, "held");
  d.sheet.SetTextMatrix(1, 8, "over");
  const std::string rows = Lines({"[2000 主表格]| ", Row({{3, "甲"}, {8, "new"}})});
  ASSERT_EQ(Read(d, rows).Reason, ProjectFileReason::kRead);
  EXPECT_EQ(d.sheet.TextMatrix(1, 7), "held");
  EXPECT_EQ(d.sheet.TextMatrix(1, 8), "new");

  const char* failing[] = {"102", "99999999"};  // a level beyond 101, a number beyond 16 bits
  for (const char* level : failing) {
    ProjectDocument f;
    const auto result =
        Read(f, Lines({"[1000 文件头]| ", "设置密码||新版本2.5", "[2000 主表格]| ",
                       Row({{1, level}, {2, " 1"}, {3, "乙"}})}));
    EXPECT_EQ(result.Reason, ProjectFileReason::kFailedPartway) << level;
    EXPECT_EQ(f.sheet.Rows(), 35) << level;
    EXPECT_EQ(f.sheet.TextMatrix(1, 1), level);
    EXPECT_EQ(f.sheet.TextMatrix(1, 2), " 1") << level;
    EXPECT_EQ(f.sheet.TextMatrix(1, 3), "乙") << level;
  }
}

}  // namespace

namespace {

// A "新版本2.5" file whose row n has the level 150 (beyond 101): the reading ends there, keeping
// the rows before it, the failing row with the texts of its line, and the grid as it stood. A new
// project's grid holds 35 rows (the header and 34 empty rows) and grows by one row for every row
// read beyond them: so a failure at row 10 leaves 35 rows, at row 35 one row more, 36, and at
// row 36, 37.
struct FailingRowCase {
  int row;
  int rows;
};

TEST(ProjectFileReader, AFailingRowStaysWhereverItStands) {
  const FailingRowCase cases[] = {{10, 35}, {35, 36}, {36, 37}};
  for (const FailingRowCase& c : cases) {
    SCOPED_TRACE(c.row);
    std::string file = Lines({"[1000 文件头]| ", "设置密码||新版本2.5", "[2000 主表格]| "});
    for (int r = 1; r < c.row; ++r) file += Row({{1, "1"}, {3, "行" + std::to_string(r)}, {9, std::to_string(r)}}) + "\r\n";
    file += Row({{1, "150"}, {3, "坏层级"}, {9, "999"}}) + "\r\n";
    file += Row({{1, "1"}, {3, "不再读"}}) + "\r\n";
    ProjectDocument d;
    ASSERT_EQ(d.sheet.Rows(), 35);
    const auto result = Read(d, file);
    EXPECT_EQ(result.Reason, ProjectFileReason::kFailedPartway);
    ASSERT_EQ(d.sheet.Rows(), c.rows);
    EXPECT_EQ(d.sheet.TextMatrix(c.row - 1, 3), "行" + std::to_string(c.row - 1));
    EXPECT_EQ(d.sheet.TextMatrix(c.row, 1), "150");
    EXPECT_EQ(d.sheet.TextMatrix(c.row, 3), "坏层级");
    EXPECT_EQ(d.sheet.TextMatrix(c.row, 9), "999");
  }
}

// A name takes its prefix once, whether its field holds the prefix already (as the program
// writes it), fewer or more blanks, none, or nothing at all; each row's other cells as its line gives
// them, a lone "|" of a line ending in "||" as an empty cell.
TEST(ProjectFileReader, NamesTakeTheirPrefixOnceHoweverTheFieldHoldsIt) {
  struct NameCase {
    const char* level;
    const char* field;
    const char* name;
  };
  const NameCase cases[] = {
      {"", "  定额甲", "  定额甲"},     {"", "定额乙", "  定额乙"},  {"", " 定额丙", "  定额丙"},
      {"", "    定额丁  ", "  定额丁"}, {"", "", "  "},              {"", "  ", "  "},
      {"2", " 项目", " 项目"},          {"2", "项目", " 项目"},      {"1", "  项目", "项目"},
  };
  std::string file = Lines({"[1000 文件头]| ", "设置密码||新版本2.5", "[2000 主表格]| "});
  for (const NameCase& c : cases) {
    const bool quota = *c.level == 0;
    file += Row({{1, c.level}, {quota ? 3 : 2, c.field}, {4, quota ? "10001" : ""}, {9, "81"}, {30, "|"}}) + "\r\n";
  }
  ProjectDocument d;
  d.display.QuotaNamePrefix = "  ";
  d.display.LevelNamePrefix[1] = "";
  d.display.LevelNamePrefix[2] = " ";
  ASSERT_EQ(Read(d, file).Reason, ProjectFileReason::kRead);
  for (int r = 1; r <= static_cast<int>(std::size(cases)); ++r) {
    const NameCase& c = cases[r - 1];
    SCOPED_TRACE(testing::Message() << "row " << r << " field \"" << c.field << "\"");
    EXPECT_EQ(d.sheet.TextMatrix(r, *c.level == 0 ? 3 : 2), c.name);
    EXPECT_EQ(d.sheet.TextMatrix(r, 9), "81");
    EXPECT_EQ(d.sheet.TextMatrix(r, 30), "");
  }
}

// Numbers of the file are decimal: "&H3" and "&H10" read 0, so the kind stays as it was and the
// new-fee rate is 0, not 3 and 16.
TEST(ProjectFileReader, NoHexadecimalNumbers) {
  ProjectDocument d;
  d.state.ProjectKind = 1;
  ASSERT_EQ(Read(d, Lines({"[1000 文件头]| ", "[3000  属性]| ", "属性文件|&H3", "名 | | | |&H10| 7 | 3"})).Reason,
            ProjectFileReason::kRead);
  EXPECT_EQ(d.state.ProjectKind, 1);
  EXPECT_EQ(d.records.FeeRateSet.NewFeeRate, 0);
  EXPECT_EQ(d.records.FeeRateSet.ProfitRate, 7);
}

}  // namespace

namespace {

// The rows the reading makes itself are cut straight into their cells; rows the grid held
// before the open go the general way. Both give the same worksheet, texts and looks, for lines
// of every shape: a closing "|", a closing "||", more fields than columns, fewer, none, names
// with and without their prefix, item rows of each level, a level beyond the looks, a quota
// number below 1, a first field that looks like a header, a line too long for a row's own
// bytes, a name whose prefix makes it so, and a value that ends the reading early.
TEST(ProjectFileReader, RowsTheReadingMakesReadAsTheGeneralWayReadsThem) {
  const std::string longText(40000, 'x');
  const std::string longName(32766, 'n');
  const std::vector<std::string> lines = {
      Row({{3, "定额甲"}, {4, "10001"}, {9, "81"}}),
      Row({{3, "  定额乙"}, {4, "10002"}, {9, "82"}, {30, "末"}}) + "|",
      Row({{3, "定额丙"}, {4, "10003"}}) + "||",
      Row({{1, "1"}, {2, "一"}, {3, "项目"}}) + "|多|余|的|字|段|1|2|3|4|5",
      "|2|二|项目二",
      "",
      "|",
      Row({{1, "3"}, {2, "  三  "}}),
      Row({{1, "60"}, {2, "六十"}}),
      Row({{3, "零点五"}, {4, "0.5"}}),
      "  [不是表头]|1|2|名|10001",
      Row({{3, longText}, {4, "10001"}}),
      Row({{3, longName}, {4, "10001"}}),
      Row({{1, "1"}, {3, "失败之前"}}),
      Row({{3, "坏数"}, {4, "1e400"}}),
      Row({{3, "不再读"}, {4, "10001"}}),
  };
  std::string file = Lines({"[1000 文件头]| ", "设置密码||新版本2.5", "[2000 主表格]| "});
  for (const std::string& l : lines) file += l + "\r\n";
  const int rows = static_cast<int>(lines.size()) - 1;  // the last is not read

  auto read = [&file](test::ProjectDocument& d) {
    d.display.QuotaNamePrefix = "  ";
    d.display.LevelNamePrefix[1] = "-";
    d.display.LevelNamePrefix[3] = "   ";
    d.display.LevelNameAlignment[3] = 7;
    d.display.LevelTextColor[3] = 0x4080;
    return Read(d, file);
  };
  ProjectDocument made;  // every row made by the reading
  made.sheet.SetRows(1);
  ProjectDocument held;  // every row held before it
  held.sheet.SetRows(rows + 40);
  const hyd::ProjectFileReadResult a = read(made), b = read(held);
  EXPECT_EQ(a.Reason, ProjectFileReason::kFailedPartway);
  EXPECT_EQ(a.Reason, b.Reason);
  EXPECT_EQ(a.FailedLine, b.FailedLine);
  ASSERT_GT(made.sheet.Rows(), rows);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 0; c < made.sheet.Cols(); ++c) {
      SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
      EXPECT_TRUE(std::string_view(made.sheet.TextMatrix(r, c)) == std::string_view(held.sheet.TextMatrix(r, c)));
      EXPECT_EQ(made.sheet.Cell(grid::CellForeColor, r, c), held.sheet.Cell(grid::CellForeColor, r, c));
      EXPECT_EQ(made.sheet.Cell(grid::CellAlignment, r, c), held.sheet.Cell(grid::CellAlignment, r, c));
    }
    EXPECT_EQ(made.sheet.RowHeight(r), held.sheet.RowHeight(r));
  }
  // What the lines give, as the general way reads them: the closing "|" ends the last field, the
  // prefix is taken once, the long texts whole.
  EXPECT_EQ(made.sheet.TextMatrix(2, 3), "  定额乙");
  EXPECT_EQ(made.sheet.TextMatrix(2, 30), "末");
  EXPECT_EQ(made.sheet.TextMatrix(4, 2), "-一");
  EXPECT_EQ(made.sheet.TextMatrix(8, 2), "   三");
  // (Compared as truths: a failure would print forty thousand x.)
  EXPECT_TRUE(made.sheet.TextMatrix(12, 3) == "  " + longText);
  EXPECT_TRUE(made.sheet.TextMatrix(13, 3) == "  " + longName);
  EXPECT_EQ(made.sheet.TextMatrix(15, 4), "1e400");
}

}  // namespace

namespace {

// An open numbers the rows as they go in: a row the reading makes whose serial number the file
// leaves empty takes its index, counted up from row to row and across rows that go the general
// way (a line too long for a row's own bytes, a name too long with its prefix, a first field
// like a header); a serial number the file gives stays, as do the rows the grid held before. In
// every other cell the rows read as they read unnumbered.
TEST(ProjectFileReader, AnOpenNumbersTheRowsItMakesWhereTheFileGivesNoSerialNumber) {
  std::vector<std::string> lines;
  std::vector<bool> numbered;  // by line: the row takes its index
  for (int i = 0; i < 120; ++i) {
    if (i == 8) {
      lines.push_back(Row({{3, std::string(40000, 'x')}, {4, "10001"}}));  // the general way
      numbered.push_back(false);
    } else if (i == 30) {
      lines.push_back(Row({{3, std::string(32766, 'n')}, {4, "10001"}}));  // too long with its prefix
      numbered.push_back(false);
    } else if (i == 50) {
      lines.push_back("  [不是表头]|1|2|名|10001");
      numbered.push_back(false);
    } else if (i == 60 || i == 61) {
      lines.push_back(Row({{3, "有序号"}, {4, "10002"}, {8, i == 60 ? "77" : "62"}}));  // its own, and its index
      numbered.push_back(false);
    } else {
      lines.push_back(i % 20 == 0 ? Row({{1, "1"}, {2, "一"}, {3, "项目"}}) : Row({{3, "定额"}, {4, "10001"}, {9, "81"}}));
      numbered.push_back(true);
    }
  }
  std::string file = Lines({"[1000 文件头]| ", "设置密码||新版本2.5", "[2000 主表格]| "});
  for (const std::string& l : lines) file += l + "\r\n";
  file += "[9999 文件结束]|\r\n";
  const int rows = static_cast<int>(lines.size());
  auto read = [&file](ProjectDocument& d, bool numberRows) {
    d.display.QuotaNamePrefix = "  ";
    return hyd::ReadProjectText(file, d.Data(), [] { return std::string(); }, {.numberRows = numberRows});
  };
  for (const int held : {1, 60}) {  // every row made by the reading; the first 59 held before
    SCOPED_TRACE(testing::Message() << held << " rows held");
    ProjectDocument plain, counted;
    plain.sheet.SetRows(held);
    counted.sheet.SetRows(held);
    read(plain, false);
    read(counted, true);
    ASSERT_EQ(counted.sheet.Rows(), rows + 1);
    ASSERT_EQ(plain.sheet.Rows(), rows + 1);
    for (int r = 1; r <= rows; ++r) {
      for (int c = 0; c < counted.sheet.Cols(); ++c) {
        SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
        const std::string_view was = plain.sheet.TextMatrix(r, c);
        const bool takesIndex = c == hyd::worksheet_columns::Serial && r >= held && numbered[static_cast<std::size_t>(r - 1)];
        if (takesIndex) EXPECT_EQ(std::string_view(counted.sheet.TextMatrix(r, c)), std::to_string(r));
        else EXPECT_TRUE(std::string_view(counted.sheet.TextMatrix(r, c)) == was);
        EXPECT_EQ(counted.sheet.Cell(grid::CellForeColor, r, c), plain.sheet.Cell(grid::CellForeColor, r, c));
        EXPECT_EQ(counted.sheet.Cell(grid::CellAlignment, r, c), plain.sheet.Cell(grid::CellAlignment, r, c));
      }
    }
    EXPECT_EQ(counted.sheet.TextMatrix(61, hyd::worksheet_columns::Serial), "77");
  }
}

}  // namespace

namespace {

// The set-up after an open passes over the rows the reading left as it leaves them, and the
// worksheet ends as the set-up of a plain reading leaves it: every text, colour, alignment,
// check box and height. The first row that is not so ends those rows: a quota row with a level
// (the set-up aligns it by the level), an item row of a level that is no whole number, a serial
// number the set-up writes anew, a line that goes the general way. A text written after the
// reading voids them.
TEST(ProjectFileReader, TheSetUpAfterAnOpenLeavesTheRowsTheReadingSetUpAsAFullSetUpLeavesThem) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 30; ++i) {
    if (i % 10 == 1) lines.push_back(Row({{1, std::to_string(i / 10 + 1)}, {2, "一"}, {3, "项目"}, {9, "90"}}));
    else if (i == 15) lines.push_back(Row({{3, "合计"}, {9, "7"}}));  // no level, no quota: the set-up leaves it
    else if (i == 16) lines.push_back(Row({{1, "60"}, {3, "六十级"}}));
    else if (i == 17) lines.push_back(Row({{3, "有序号"}, {4, "10002"}, {8, "17"}}));  // its index already
    else lines.push_back(Row({{3, "定额"}, {4, "10001"}, {6, "1.5"}, {9, std::to_string(100 + i)}}));
  }
  const int setUpEnd = static_cast<int>(lines.size()) + 1;  // the rows above are set up by the reading
  lines.push_back(Row({{1, "2"}, {3, "有级别的定额"}, {4, "10003"}}));
  lines.push_back(Row({{1, "2.5"}, {3, "半级"}}));
  lines.push_back(Row({{3, "错序号"}, {4, "10001"}, {8, "5"}}));
  lines.push_back(Row({{3, std::string(40000, 'x')}, {4, "10001"}}));
  for (int i = 0; i < 12; ++i) lines.push_back(Row({{3, "其后"}, {4, "10002"}}));
  std::string file = Lines({"[1000 文件头]| ", "设置密码||新版本2.5", "[2000 主表格]| "});
  for (const std::string& l : lines) file += l + "\r\n";
  file += "[9999 文件结束]|\r\n";

  for (const bool writtenAfter : {false, true}) {
    SCOPED_TRACE(writtenAfter ? "a text written after the reading" : "as read");
    auto open = [&](ProjectDocument& d, bool asTheOpen) {
      d.display.QuotaNamePrefix = "  ";
      d.display.LevelNameAlignment[1] = 4;
      d.display.LevelNameAlignment[2] = 7;
      d.display.LevelNameAlignment[hyd::kQuotaRowLevel] = 9;
      d.display.RowHeight = 280;
      d.sheet.SetRows(1);
      const hyd::ProjectFileReadResult read =
          hyd::ReadProjectText(file, d.Data(), [] { return std::string(); }, {.numberRows = asTheOpen});
      EXPECT_EQ(read.Reason, ProjectFileReason::kRead);
      if (asTheOpen) {
        EXPECT_EQ(read.SetUp.first, 1);
        EXPECT_EQ(read.SetUp.end, setUpEnd);
      }
      if (writtenAfter) d.sheet.SetTextMatrix(3, 25, "备注");
      hyd::worksheet::SetUpWorksheetGrid(d.sheet, {1, false, asTheOpen ? read.SetUp : hyd::RowsSetUp{}}, d.display);
    };
    ProjectDocument opened, plain;
    open(opened, true);
    open(plain, false);
    ASSERT_EQ(opened.sheet.Rows(), static_cast<int>(lines.size()) + 1);
    ASSERT_EQ(opened.sheet.Rows(), plain.sheet.Rows());
    for (int r = 0; r < opened.sheet.Rows(); ++r) {
      for (int c = 0; c < opened.sheet.Cols(); ++c) {
        SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
        EXPECT_TRUE(std::string_view(opened.sheet.TextMatrix(r, c)) == std::string_view(plain.sheet.TextMatrix(r, c)));
        EXPECT_EQ(opened.sheet.Cell(grid::CellForeColor, r, c), plain.sheet.Cell(grid::CellForeColor, r, c));
        EXPECT_EQ(opened.sheet.Cell(grid::CellAlignment, r, c), plain.sheet.Cell(grid::CellAlignment, r, c));
        EXPECT_EQ(opened.sheet.Cell(grid::CellChecked, r, c), plain.sheet.Cell(grid::CellChecked, r, c));
      }
      EXPECT_EQ(opened.sheet.RowHeight(r), plain.sheet.RowHeight(r)) << "row " << r;
    }
    // What the set-up gives them, as a check that the rows compared are set up at all.
    EXPECT_EQ(opened.sheet.TextMatrix(setUpEnd + 2, hyd::worksheet_columns::Serial), std::to_string(setUpEnd + 2));
    EXPECT_EQ(opened.sheet.Cell(grid::CellAlignment, setUpEnd, hyd::worksheet_columns::Name), 7);
    EXPECT_EQ(opened.sheet.Cell(grid::CellAlignment, 2, hyd::worksheet_columns::Name), 9);
    EXPECT_EQ(opened.sheet.TextMatrix(12, hyd::worksheet_columns::Serial), "12");
  }
}

}  // namespace

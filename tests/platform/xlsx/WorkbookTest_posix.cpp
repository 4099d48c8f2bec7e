#include <gtest/gtest.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <sstream>

#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "platform/text/PrivateFolder.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/WorkbookTesting.h"

namespace {

using ::testing::Contains;
using ::testing::Not;
using xlsx::Range;

int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::Error& e) {
    return e.Number();
  }
  return 0;
}

TEST(RangeTest, AddressesAsTheExportersWriteThem) {
  EXPECT_EQ(Range::Parse("A1:D2"), (Range{1, 1, 2, 4}));
  EXPECT_EQ(Range::Parse("$B$3"), (Range{3, 2, 3, 2}));
  EXPECT_EQ(Range::Parse("D2:A1"), (Range{1, 1, 2, 4}));
  EXPECT_EQ(Range::Parse("6:6"), Range::Rows(6, 6));
  EXPECT_EQ(Range::Parse("$1:$3"), Range::Rows(1, 3));
  EXPECT_EQ(Range::Parse("$A:$C"), Range::Columns(1, 3));
  EXPECT_EQ(Range::Parse("AA10"), (Range{10, 27, 10, 27}));
  for (const char* bad : {"", "1A", "A0", "A1:", "A:1", "ZZZZ1", "A1B"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ErrorOf([&] { Range::Parse(bad); }), 1004);
  }
}

TEST(WorkbookTest, PlainDecimalsOnlyAreNumbers) {
  for (const char* n : {"0", "12", "-3", "0.5", "10.25", "-0.75"}) EXPECT_TRUE(xlsx::IsPlainNumber(n)) << n;
  for (const char* t : {"", "1-2", "001", "01.5", "1e5", "1.", ".5", "-", "1,000", " 1", "2026-12-16", "1.2.3"})
    EXPECT_FALSE(xlsx::IsPlainNumber(t)) << t;
}

TEST(WorkbookTest, SheetsAddBeforeTheActiveOneAndNamesAreChecked) {
  xlsx::Workbook wb;
  ASSERT_EQ(wb.Count(), 1);
  EXPECT_EQ(wb.Sheet(1).Name(), "Sheet1");
  for (int i = 0; i < 3; ++i) wb.Rename(wb.AddSheet(), std::to_string(3 - i));
  // Each add goes in front of the one added before it: 1, 2, 3, then the first sheet.
  std::vector<std::string> names;
  for (int i = 1; i <= wb.Count(); ++i) names.push_back(wb.Sheet(i).Name());
  EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "3", "Sheet1"}));
  EXPECT_EQ(wb.ActiveIndex(), 1);
  EXPECT_EQ(ErrorOf([&] { wb.Rename(wb.Sheet(2), "sheet1"); }), 1004);
  EXPECT_EQ(ErrorOf([&] { wb.Rename(wb.Sheet(2), "a/b"); }), 1004);
  EXPECT_EQ(ErrorOf([&] { wb.Rename(wb.Sheet(2), std::string(32, 'x')); }), 1004);
  EXPECT_EQ(ErrorOf([&] { wb.Rename(wb.Sheet(2), ""); }), 1004);
  wb.Rename(wb.Sheet(2), std::string(31, 'x'));
  wb.Rename(wb.Sheet(2), std::string(31, 'x'));  // its own name again
  EXPECT_EQ(ErrorOf([&] { wb.Sheet(6); }), 9);
}

TEST(WorkbookTest, OverlappingMergesBecomeTheirUnion) {
  xlsx::Worksheet ws("s");
  ws.Merge(Range::Parse("A1:B2"));
  ws.Merge(Range::Parse("A1:B2"));
  ws.Merge(Range::Parse("B2:C3"));
  ws.Merge(Range::Parse("E1:E2"));
  ws.Merge(Range::Parse("G5"));  // one cell: nothing to merge
  EXPECT_EQ(ws.Merges(), (std::vector<Range>{Range::Parse("A1:C3"), Range::Parse("E1:E2")}));
}

TEST(WorkbookTest, LaterSettingsWinAndRowSettingsFoldWithCellSettingsInOrder) {
  xlsx::Worksheet ws("s");
  xlsx::Style bold, plain, centre;
  bold.bold = true;
  plain.bold = false;
  centre.hAlign = xlsx::kHAlignCenter;
  ws.SetStyle(Range::Rows(2, 2), bold);
  ws.SetStyle(Range::Parse("B2"), plain);
  ws.SetStyle(Range::Columns(3, 3), centre);
  ws.SetEdgeBorder(Range::Parse("A1:C3"), xlsx::kEdgeBottom, xlsx::kLineContinuous);
  EXPECT_EQ(ws.StyleAt(2, 1).bold, true);
  EXPECT_EQ(ws.StyleAt(2, 2).bold, false);
  EXPECT_EQ(ws.StyleAt(2, 3).hAlign, xlsx::kHAlignCenter);
  EXPECT_EQ(ws.StyleAt(3, 2).bottom, xlsx::kLineContinuous);
  EXPECT_FALSE(ws.StyleAt(2, 2).bottom.has_value());
  EXPECT_EQ(ws.RowStyle(2).bold, true);
  EXPECT_FALSE(ws.RowStyle(2).hAlign.has_value());
}

TEST(WorkbookTest, ExportPathIsNamedAfterTheReportAndNeverReused) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("hyd_xlsx_names_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  vb::DateTime now{2026, 3, 4, 5, 6, 7};
  auto first = xlsx::ExportPath(folder, "总表/1", now);
  EXPECT_EQ(first, folder / u8"总表_1-20260304-050607.xlsx");
  text::WriteFileAtomic(first, "x");
  EXPECT_EQ(xlsx::ExportPath(folder, "总表/1", now).filename(), "总表_1-20260304-050607-2.xlsx");
  // A link to nothing takes its name too.
  std::filesystem::create_symlink(folder / "nothing", folder / u8"总表_1-20260304-050607-2.xlsx");
  EXPECT_EQ(xlsx::ExportPath(folder, "总表/1", now).filename(), "总表_1-20260304-050607-3.xlsx");
  std::filesystem::remove_all(folder);
}

// A report title longer than one file name may be is cut, at a character's start, so that the
// whole name with its stamp, a "-n" and the extension fits in 255 bytes.
TEST(WorkbookTest, ALongTitleIsCutToWhatTheFileSystemTakes) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  std::string title;
  for (int i = 0; i < 100; ++i) title += "工程";  // 600 bytes
  const std::string name = xlsx::ExportPath(folder, title, vb::DateTime{2026, 3, 4, 5, 6, 7}).filename().string();
  EXPECT_LE(name.size() + 4, 255u);
  EXPECT_GE(name.size() + 4 + 3, 255u);  // nothing more than needed is cut
  const std::string tail = "-20260304-050607.xlsx";
  ASSERT_GT(name.size(), tail.size());
  EXPECT_EQ(name.substr(name.size() - tail.size()), tail);
  EXPECT_EQ(title.compare(0, name.size() - tail.size(), name, 0, name.size() - tail.size()), 0);
  EXPECT_EQ((name.size() - tail.size()) % 3, 0u);  // whole characters only

  // And such a workbook is written (its private folder's name fits too).
  const std::filesystem::path own = folder / ("hyd_xlsx_long_" + std::to_string(::getpid()));
  std::filesystem::create_directories(own);
  xlsx::Workbook wb;
  const std::filesystem::path saved = xlsx::SaveExport(wb, own, "", "hyd", title, vb::DateTime{2026, 3, 4, 5, 6, 7});
  EXPECT_EQ(saved.parent_path(), own);
  EXPECT_TRUE(std::filesystem::is_regular_file(saved));
  std::filesystem::remove_all(own);
}

// A title spread out for the page names its file without the spacing; blanks between words
// that are not both wide characters stay, one of a run.
TEST(WorkbookTest, ExportPathLeavesOutTheLetterSpacingOfTheTitle) {
  const vb::DateTime now{2026, 3, 4, 5, 6, 7};
  const struct {
    const char* title;
    const char* file;
  } cases[] = {
      {"工 程 量 清 单", "工程量清单"},
      {"  分 类 分 项 工 程 量 清 单 计 价 表  ", "分类分项工程量清单计价表"},
      {"投\xE3\x80\x80标\xE3\x80\x80总\xE3\x80\x80价", "投标总价"},  // ideographic spaces
      {"附01 工 程 量 清 单", "附01 工程量清单"},
      {"Bill  of   items", "Bill of items"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(xlsx::ExportPath("/nowhere", c.title, now).filename().string(),
              std::string(c.file) + "-20260304-050607.xlsx")
        << c.title;
}

// The user's folder for exports without a project: the documents folder when it is the user's,
// else a folder of the user's own that no one else can enter.
TEST(WorkbookTest, UserExportFolderIsTheUsersOwn) {
  namespace fs = std::filesystem;
  const std::string program = "hyd_xlsx_user_" + std::to_string(::getpid());
  const fs::path documents = fs::temp_directory_path() / (program + "_documents");
  fs::create_directories(documents);
  EXPECT_EQ(xlsx::UserExportFolder(documents.string(), program), documents);

  const fs::path own = fs::temp_directory_path() / (program + "-" + std::to_string(::geteuid()));
  fs::remove_all(own);
  for (const std::string& none : {std::string(), (documents / "missing").string()}) {
    SCOPED_TRACE(none);
    EXPECT_EQ(xlsx::UserExportFolder(none, program), own);
    EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms::owner_all);
  }
  // Made open to everyone: closed again.
  fs::permissions(own, fs::perms::all);
  EXPECT_EQ(xlsx::UserExportFolder("", program), own);
  EXPECT_EQ(fs::status(own).permissions() & fs::perms::all, fs::perms::owner_all);
  fs::remove_all(own);

  // Planted by someone else under that name: a link to another folder, or another user's folder.
  fs::create_directory_symlink(documents, own);
  EXPECT_EQ(ErrorOf([&] { xlsx::UserExportFolder("", program); }), 75);
  fs::remove(own);
  fs::create_directory(own);
  if (::geteuid() == 0 && ::chown(own.c_str(), 65534, 65534) == 0)
    EXPECT_EQ(ErrorOf([&] { xlsx::UserExportFolder("", program); }), 75);
  fs::remove_all(own);
  fs::remove_all(documents);
}

// Saves a workbook and reads it back with openpyxl.
class SavedWorkbookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("/usr/bin/python3 -c 'import openpyxl' 2>/dev/null") != 0)
      GTEST_SKIP() << "python3-openpyxl is not installed (scripts/setup installs it)";
    dir_ = std::filesystem::temp_directory_path() / ("hyd_xlsx_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::vector<std::string> SaveAndRead(const xlsx::Workbook& wb) {
    auto path = dir_ / u8"表.xlsx";
    wb.Save(path);
    EXPECT_FALSE(std::filesystem::exists(dir_ / u8"表.xlsx.part"));
    auto script = std::filesystem::path(__FILE__).parent_path() / "dump_xlsx.py";
    std::string cmd = "/usr/bin/python3 '" + script.string() + "' '" + path.string() + "'";
    std::vector<std::string> lines;
    FILE* p = ::popen(cmd.c_str(), "r");
    char buf[4096];
    std::string all;
    while (p && std::fgets(buf, sizeof buf, p)) all += buf;
    if (p) {
      EXPECT_EQ(::pclose(p), 0) << all;
    }
    std::istringstream in(all);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // A part of the last saved workbook as it stands in the zip.
  std::string Part(const std::string& name) {
    return Python("import zipfile, sys; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read('" + name + "'))");
  }

  // What a Python program prints, given the last saved workbook's path.
  std::string Python(const std::string& program) {
    const std::string cmd = "/usr/bin/python3 -c \"" + program + "\" '" + (dir_ / u8"表.xlsx").string() + "'";
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    char buf[4096];
    std::size_t n = 0;
    while (p && (n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    if (p) {
      EXPECT_EQ(::pclose(p), 0) << cmd;
    }
    return out;
  }

  std::filesystem::path dir_;
};

TEST_F(SavedWorkbookTest, CellsMergesSizesAndPageSetUpReadBack) {
  xlsx::Workbook wb;
  xlsx::Worksheet& ws = wb.AddSheet();
  wb.Rename(ws, "1");
  ws.SetValue(Range::Parse("A1"), "工程总表");
  ws.SetValue(Range::Parse("B1"), "hidden under the merge");
  ws.SetValue(Range::Parse("A2"), "1-2");
  ws.SetValue(Range::Parse("B2"), "1234.5");
  ws.SetValue(Range::Parse("C2"), "007");
  ws.SetValue(Range::Parse("D2"), "-3");
  ws.Merge(Range::Parse("A1:D1"));
  xlsx::Style title;
  title.fontName = "黑体";
  title.fontSize = 16;
  title.bold = true;
  title.hAlign = xlsx::kHAlignCenter;
  title.vAlign = xlsx::kVAlignCenter;
  ws.SetStyle(Range::Parse("A1:D1"), title);
  xlsx::Style wrap;
  wrap.wrap = true;
  wrap.italic = true;
  ws.SetStyle(Range::Parse("A2:D2"), wrap);
  ws.SetBorders(Range::Parse("A2:D3"), xlsx::kLineContinuous);
  ws.SetEdgeBorder(Range::Parse("A2:D3"), xlsx::kEdgeBottom, xlsx::kLineDouble);
  ws.SetColumnWidth(Range::Columns(1, 1), 12);
  ws.SetColumnWidth(Range::Columns(5, 5), 0);
  ws.SetRowHeight(Range::Rows(1, 1), 30);
  ws.pageSetup.orientation = 2;
  ws.pageSetup.topMargin = 60;
  ws.pageSetup.bottomMargin = 40;
  ws.pageSetup.headerMargin = 0;
  ws.pageSetup.footerMargin = 20;
  ws.pageSetup.printTitleRows = "$1:$2";
  ws.pageSetup.printTitleColumns = "$A:$B";
  ws.pageSetup.centerFooter = "&10第&P页";
  ws.pageSetup.rightFooter = "&10&D";
  ws.pageSetup.centerHorizontally = true;

  auto lines = SaveAndRead(wb);
  EXPECT_THAT(lines, Contains("active 1"));
  EXPECT_THAT(lines, Contains("sheet 1"));
  EXPECT_THAT(lines, Contains("sheet Sheet1"));
  EXPECT_THAT(lines, Contains("cell A1 str 工程总表"));
  EXPECT_THAT(lines, Not(Contains(::testing::HasSubstr("hidden under"))));
  EXPECT_THAT(lines, Contains("cell A2 str 1-2"));
  EXPECT_THAT(lines, Contains("cell B2 float 1234.5"));
  EXPECT_THAT(lines, Contains("cell C2 str 007"));
  EXPECT_THAT(lines, Contains("cell D2 int -3"));
  EXPECT_THAT(lines, Contains("look A1 黑体 16.0 True False False center center None None None None"));
  EXPECT_THAT(lines, Contains("look A2 Calibri 11.0 False True True None None thin thin thin thin"));
  EXPECT_THAT(lines, Contains("look D3 Calibri 11.0 False False False None None thin thin thin double"));
  EXPECT_THAT(lines, Contains("merge A1:D1"));
  EXPECT_THAT(lines, Contains("width A 12 False"));
  EXPECT_THAT(lines, Contains("width E 0 True"));
  EXPECT_THAT(lines, Contains("height 1 30.0 False"));
  EXPECT_THAT(lines, Contains("page landscape 9"));
  EXPECT_THAT(lines, Contains("margins 60 40 0 20"));
  EXPECT_THAT(lines, Contains("titles $1:$2 $A:$B"));
  EXPECT_THAT(lines, Contains("footer None | 第&P页 | &D"));  // the reader takes "&10" as the size
  EXPECT_THAT(lines, Contains("footersize 10 10"));
  EXPECT_THAT(lines, Contains("centred True"));
}

// A number shows the decimals of the text it came from, as the report grid showed it; a format of
// the cell's own look wins; text and whole numbers keep the general format; under the text format
// a number's text is saved as text.
TEST_F(SavedWorkbookTest, NumbersKeepTheDecimalsOfTheirText) {
  xlsx::Workbook wb;
  xlsx::Worksheet& ws = wb.Sheet(1);
  const struct {
    const char* cell;
    const char* text;
    const char* format;  // of the look; nullptr none
    const char* shown;   // expected "numfmt" line; nullptr none
  } cases[] = {
      {"A1", "15.70", nullptr, "numfmt A1 0.00"},
      {"A2", "0.5", nullptr, "numfmt A2 0.0"},
      {"A3", "-1234.125", nullptr, "numfmt A3 0.000"},
      {"A4", "12", nullptr, nullptr},
      {"A5", "1-2", nullptr, nullptr},
      {"A6", "3.10", "0.0000", "numfmt A6 0.0000"},
      {"A7", "007", "@", "numfmt A7 @"},
      // A twelve-digit item code under the text format: text, not 5.00301E+11.
      {"A8", "500301001000", "@", "numfmt A8 @"},
      {"A9", "12.50", "@", "numfmt A9 @"},
      // Fifteen significant digits come back as the same double (Python prints the shortest
      // text of it); a number no double holds stays its text.
      {"A10", "98765432109.1234", nullptr, "numfmt A10 0.0000"},
      {"A11", "-0.000123456789012345", nullptr, "numfmt A11 0.000000000000000000"},
      {"A12", nullptr, nullptr, nullptr},
  };
  const std::string tooLarge = "1" + std::string(400, '0');
  for (const auto& c : cases) {
    ws.SetValue(Range::Parse(c.cell), c.text ? c.text : tooLarge);
    if (c.format) {
      xlsx::Style s;
      s.numberFormat = c.format;
      ws.SetStyle(Range::Parse(c.cell), s);
    }
  }
  // A merge's anchor is written through the same path.
  ws.SetValue(Range::Parse("C1"), "8.50");
  ws.Merge(Range::Parse("C1:D1"));
  auto lines = SaveAndRead(wb);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    if (c.shown) {
      EXPECT_THAT(lines, Contains(c.shown));
    } else {
      EXPECT_THAT(lines, Not(Contains(::testing::StartsWith(std::string("numfmt ") + c.cell + " "))));
    }
  }
  EXPECT_THAT(lines, Contains("cell A1 float 15.7"));
  EXPECT_THAT(lines, Contains("cell A7 str 007"));
  EXPECT_THAT(lines, Contains("cell A8 str 500301001000"));
  EXPECT_THAT(lines, Contains("cell A9 str 12.50"));
  EXPECT_THAT(lines, Contains("cell A10 float 98765432109.1234"));
  EXPECT_THAT(lines, Contains("cell A11 float -0.000123456789012345"));
  EXPECT_THAT(lines, Contains("cell A12 str " + tooLarge));
  EXPECT_THAT(lines, Contains("numfmt C1 0.00"));
}

// What a workbook of every kind of setting comes back as, read by a spreadsheet reader: texts
// that XML must escape, numbers of every size, empty cells that carry only a look, whole rows and
// columns with looks, hidden rows and columns, titles of a sheet whose name needs quoting, and
// the header and footer codes. And the file is a sound zip whose every part's CRC checks, also
// for a sheet far larger than the writer's buffers.
TEST_F(SavedWorkbookTest, EveryKindOfSettingReadsBack) {
  xlsx::Workbook wb;
  xlsx::Worksheet& big = wb.AddSheet();
  wb.Rename(big, "it's & <2>");
  xlsx::Worksheet& ws = wb.AddSheet();
  wb.Rename(ws, "1");
  const struct {
    const char* cell;
    std::string text;
    const char* read;  // the dump's line
  } cells[] = {
      {"A1", "工程 & <总表> \"甲\" 'b'", "cell A1 str 工程 & <总表> \"甲\" 'b'"},
      {"A2", "  两头的空格  ", "cell A2 str   两头的空格  "},
      {"A3", "0.1", "cell A3 float 0.1"},
      {"A4", "1234567.89", "cell A4 float 1234567.89"},
      {"A5", "-0.005", "cell A5 float -0.005"},
      {"A6", "0.0000001", "cell A6 float 1e-07"},
      {"A7", "100000000000000000000", "cell A7 float 1e+20"},
      {"A8", "15.70", "cell A8 float 15.7"},
      {"A9", "-0.00", "cell A9 int 0"},  // "-0": the reader takes it for a whole number
      {"A10", "12345678901234567", "cell A10 int 12345678901234568"},  // 17 digits: the nearest double
      {"A11", "123456789012345", "cell A11 int 123456789012345"},
      {"A12", "一行\n二行\t制表", "cell A12 str 一行"},  // the reader prints the first line alone
  };
  for (const auto& c : cells) ws.SetValue(Range::Parse(c.cell), c.text);
  ws.SetBorders(Range::Parse("C1:D2"), xlsx::kLineContinuous);  // empty cells with borders only
  xlsx::Style bold, right, small;
  bold.bold = true;
  right.hAlign = xlsx::kHAlignRight;
  small.fontName = "宋体";
  small.fontSize = 9;
  ws.SetStyle(Range::Rows(14, 14), bold);
  ws.SetStyle(Range::Columns(6, 6), right);
  ws.SetStyle(Range::Parse("F15"), small);
  ws.SetValue(Range::Parse("F15"), "小字");
  ws.SetRowHeight(Range::Rows(16, 16), 0);
  ws.SetRowHeight(Range::Rows(17, 17), 12.75);
  ws.SetColumnWidth(Range::Columns(7, 7), 0.5);
  ws.SetColumnWidth(Range::Columns(8, 8), 0);
  ws.pageSetup.leftHeader = "左 & 页眉";
  ws.pageSetup.leftFooter = "&10编制：";
  ws.pageSetup.centerFooter = "&10复核：";
  ws.pageSetup.rightFooter = "&10&D";
  // The other sheet: far more cells than fit the writer's buffers, even deflated (amounts of
  // scattered digits), titles by a quoted name.
  for (int r = 1; r <= 4000; ++r)
    for (int c = 1; c <= 10; ++c)
      big.SetValue(Range::Cell(r, c), c == 1 ? "第" + std::to_string(r) + "行"
                                             : std::to_string((r * 7919u + c * 104729u) * 2654435761u % 100000) + ".25");
  big.pageSetup.printTitleRows = "$1:$3";
  big.pageSetup.printTitleColumns = "$A:$A";

  const auto lines = SaveAndRead(wb);
  for (const auto& c : cells) EXPECT_THAT(lines, Contains(c.read)) << c.cell;
  EXPECT_THAT(lines, Contains("look C1 Calibri 11.0 False False False None None thin thin thin thin"));
  EXPECT_THAT(lines, Contains("look D2 Calibri 11.0 False False False None None thin thin thin thin"));
  EXPECT_THAT(lines, Contains("look F15 宋体 9.0 False False False right None None None None None"));
  EXPECT_THAT(lines, Contains("rowlook 14 Calibri 11.0 True None"));
  EXPECT_THAT(lines, Contains("columnlook F Calibri 11.0 False right"));
  EXPECT_THAT(lines, Contains("hidden 16"));
  EXPECT_THAT(lines, Contains("height 17 12.75 False"));
  EXPECT_THAT(lines, Contains("width H 0 True"));
  EXPECT_THAT(lines, Contains("sheet it's & <2>"));
  EXPECT_THAT(lines, Contains("titles $1:$3 $A:$A"));
  EXPECT_THAT(lines, Contains("footer 编制： | 复核： | &D"));
  EXPECT_THAT(lines, Contains("cell J4000 float " + std::to_string((4000 * 7919u + 10 * 104729u) * 2654435761u % 100000) + ".25"));
  EXPECT_THAT(lines, Contains("cell A4000 str 第4000行"));

  // What the reader does not show: the escapes of the XML itself, and the zip's checks.
  const std::string sheet = Part("xl/worksheets/sheet1.xml");  // the sheet added last is the first
  for (const char* xml : {"<t>工程 &amp; &lt;总表&gt; \"甲\" 'b'</t>", "<t xml:space=\"preserve\">  两头的空格  </t>",
                          "<oddHeader>&amp;L左 &amp; 页眉</oddHeader>"})
    EXPECT_NE(sheet.find(xml), std::string::npos) << xml;
  EXPECT_EQ(Python("import zipfile, sys; print(zipfile.ZipFile(sys.argv[1]).testzip())"), "None\n");
  // More than the zip writer holds before it writes: the sheet's header was completed in the file.
  EXPECT_GT(std::stoi(Python("import zipfile, sys; print(zipfile.ZipFile(sys.argv[1]).getinfo('xl/worksheets/sheet2.xml').compress_size)")),
            1 << 18);
}

// Characters XML 1.0 cannot hold are written in the spreadsheet's own escape, _xHHHH_; a text
// that holds such an escape itself has its underscore escaped, so that it reads back as it was.
// A line break is a line feed alone, whether the text broke its line with CR LF or CR (readers
// show a written CR as "_x000D_").
TEST_F(SavedWorkbookTest, ControlCharactersAndTheEscapeItselfAreEscaped) {
  xlsx::Workbook wb;
  xlsx::Worksheet& ws = wb.Sheet(1);
  ws.SetValue(Range::Parse("A1"), std::string("a\x01") + "b\x1F" + "c");
  ws.SetValue(Range::Parse("A2"), "一行\r\n二行");
  ws.SetValue(Range::Parse("A3"), "_x0041_ and _x41_ and _");
  ws.SetValue(Range::Parse("A4"), "卵砾(碎)\r石(m3)\r\n\r\n末");
  SaveAndRead(wb);
  const std::string sheet = Part("xl/worksheets/sheet1.xml");
  EXPECT_EQ(sheet.find("_x000D_"), std::string::npos);
  for (const char* xml : {"<t>a_x0001_b_x001F_c</t>", "<t>一行\n二行</t>", "<t>_x005F_x0041_ and _x41_ and _</t>",
                          "<t>卵砾(碎)\n石(m3)\n\n末</t>"})
    EXPECT_NE(sheet.find(xml), std::string::npos) << xml << " in " << sheet;
}

// LibreOffice opens the workbook and shows what was written (the texts decoded, the numbers in
// the decimals of their text; 1E+020 is how it shows 1e20 in the general format). The column of
// empty cells with borders has nothing to show.
TEST_F(SavedWorkbookTest, LibreOfficeShowsTheCells) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "LibreOffice is not installed";
  xlsx::Workbook wb;
  xlsx::Worksheet& ws = wb.Sheet(1);
  const char* texts[] = {"工程 & <总表>", "0.1", "1234567.89", "-0.005", "0.0000001", "15.70", "", "a_x0041_b"};
  for (int i = 0; i < 8; ++i) ws.SetValue(Range::Cell(i + 1, 1), texts[i]);
  ws.SetValue(Range::Parse("B1"), std::string("a\x01") + "b");
  ws.SetValue(Range::Parse("C3"), "100000000000000000000");
  ws.SetBorders(Range::Parse("D1:D2"), xlsx::kLineContinuous);
  ws.Merge(Range::Parse("B4:C4"));
  ws.SetValue(Range::Parse("B4"), "合并");
  const std::filesystem::path book = dir_ / "book.xlsx";
  wb.Save(book);
  // A profile of its own, so that another LibreOffice running on the machine does not take the job.
  const std::string cmd = "cd '" + dir_.string() + "' && soffice -env:UserInstallation=file://" + (dir_ / "profile").string() +
                          " --headless --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76' book.xlsx >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const std::string csv = text::ReadFileBytes(dir_ / "book.csv");
  EXPECT_EQ(csv,
            "工程 & <总表>,a\x01" "b,\n"
            "0.1,,\n"
            "1234567.89,,1E+020\n"
            "-0.005,合并,\n"
            "0.0000001,,\n"
            "15.70,,\n"
            ",,\n"
            "a_x0041_b,,\n")
      << csv;
}

// Whatever stands under the workbook's name, or under any name it is written through, is left as
// it is: a planted link is never followed, an existing file never replaced.
TEST_F(SavedWorkbookTest, NothingAlreadyThereIsReplacedOrWrittenThrough) {
  namespace fs = std::filesystem;
  const fs::path victim = dir_ / "victim.txt";
  struct Planted {
    const char* name;
    std::function<void(const fs::path& book)> plant;
    int error;  // of the save; 0 when the workbook is written
  };
  const Planted cases[] = {
      {"a link at the old temporary name", [&](const fs::path& b) { fs::create_symlink(victim, b.string() + ".part"); }, 0},
      {"a link at the name itself", [&](const fs::path& b) { fs::create_symlink(victim, b); }, 58},
      {"a link to nothing at the name", [&](const fs::path& b) { fs::create_symlink(dir_ / "nothing", b); }, 58},
      {"a file of that name", [&](const fs::path& b) { text::WriteFileAtomic(b, "old"); }, 58},
  };
  int n = 0;
  for (const Planted& c : cases) {
    SCOPED_TRACE(c.name);
    text::WriteFileAtomic(victim, "victim");
    const fs::path book = dir_ / ("book" + std::to_string(++n) + ".xlsx");
    c.plant(book);
    xlsx::Workbook wb;
    wb.Sheet(1).SetValue(Range::Parse("A1"), "x");
    EXPECT_EQ(ErrorOf([&] { wb.Save(book); }), c.error);
    EXPECT_EQ(text::ReadFileBytes(victim), "victim");
    if (c.error == 0) EXPECT_EQ(text::ReadFileBytes(book).substr(0, 2), "PK");
    // No private folder of the save stays behind.
    for (const auto& entry : fs::directory_iterator(dir_))
      EXPECT_EQ(entry.path().filename().string().find(".~"), std::string::npos) << entry.path();
  }
}

// A full disk is said as such (61); an export that the project folder will not take goes into
// the user's folder, and the caller learns where it was meant to go and why not.
TEST_F(SavedWorkbookTest, AFullDiskIs61AndAnExportElsewhereIsSaid) {
  namespace fs = std::filesystem;
  xlsx::Workbook wb;
  wb.Sheet(1).SetValue(Range::Parse("A1"), "x");
  const fs::path documents = dir_ / u8"文档", project = dir_ / u8"项目";
  fs::create_directories(documents);
  fs::create_directories(project);
  const vb::DateTime now{2026, 3, 4, 5, 6, 7};

  xlsx::testing::FailSavesWith(ENOSPC);
  EXPECT_EQ(ErrorOf([&] { wb.Save(project / u8"表.xlsx"); }), 61);
  xlsx::ExportDetour detour;
  EXPECT_EQ(ErrorOf([&] { xlsx::SaveExport(wb, project, documents.string(), "hyd", "表", now, &detour); }), 61);
  xlsx::testing::FailSavesWith(0);
  EXPECT_TRUE(fs::is_empty(project));
  EXPECT_TRUE(fs::is_empty(documents));
  EXPECT_FALSE(detour.taken);

  const fs::path saved = xlsx::SaveExport(wb, project, documents.string(), "hyd", "表", now, &detour);
  EXPECT_EQ(saved.parent_path(), project);
  EXPECT_FALSE(detour.taken);
  if (::geteuid() != 0) {
    fs::permissions(project, fs::perms::owner_read | fs::perms::owner_exec);
    const fs::path elsewhere = xlsx::SaveExport(wb, project, documents.string(), "hyd", "表", now, &detour);
    fs::permissions(project, fs::perms::owner_all);
    EXPECT_EQ(elsewhere.parent_path(), documents);
    EXPECT_TRUE(detour.taken);
    EXPECT_EQ(detour.meant, project);
    EXPECT_EQ(detour.reason, 75);
  }
}

// What a killed export leaves (its private folder, no longer held) goes with the next export into
// the same folder.
TEST_F(SavedWorkbookTest, TheNextExportSweepsAKilledOnesFolder) {
  namespace fs = std::filesystem;
  fs::path left;
  {
    text::PrivateFolder folder(dir_ / u8"表-20260304-050607.xlsx");
    left = folder.Path();
    text::testing::AbandonAsKilled(folder);
  }
  fs::last_write_time(left, fs::file_time_type::clock::now() - std::chrono::hours(1));
  ASSERT_TRUE(fs::is_directory(left));
  xlsx::Workbook wb;
  wb.Save(dir_ / u8"另一表.xlsx");
  EXPECT_FALSE(fs::exists(left));
  EXPECT_TRUE(fs::exists(dir_ / u8"另一表.xlsx"));
}

TEST_F(SavedWorkbookTest, AWorkbookThatCannotBeWrittenIsError75AndLeavesNothing) {
  xlsx::Workbook wb;
  EXPECT_EQ(ErrorOf([&] { wb.Save(dir_ / "no such folder" / "x.xlsx"); }), 75);
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

// A write that fails part-way through the file (here the process may write no file larger than
// 64 KB) fails the save and leaves neither the workbook nor its private folder.
TEST_F(SavedWorkbookTest, AWriteThatFailsPartWayLeavesNothing) {
  xlsx::Workbook wb;
  for (int r = 1; r <= 4000; ++r)
    for (int c = 1; c <= 10; ++c) wb.Sheet(1).SetValue(Range::Cell(r, c), std::to_string((r * 7919u + c) * 2654435761u % 100000));
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
  struct rlimit small = before;
  small.rlim_cur = 64 * 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const int error = ErrorOf([&] { wb.Save(dir_ / u8"表.xlsx"); });
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(error, 75);
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

}  // namespace

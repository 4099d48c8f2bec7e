#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>
#include <cstdio>
#include <vector>

#include "PrintFixture.h"
#include "platform/print/Rtf.h"
#include "platform/text/PathText.h"
#include "platform/text/TextFile.h"

namespace printtest {
namespace {

using RtfTest = PrintFixture;

int Count(const std::string& s, const std::string& what) {
  int n = 0;
  for (size_t at = s.find(what); at != s.npos; at = s.find(what, at + what.size())) ++n;
  return n;
}

TEST_F(RtfTest, PageSetUpFontsAndTextAsUnicode) {
  doc.SetOrientation(print::kLandscape);
  doc.marginLeft = 800;
  doc.font.name = "仿宋_GB2312";
  doc.font.size = 7.5;
  doc.textAlign = print::kAlignCenter;
  doc.Paragraph("表{1}\\");
  std::string rtf = print::WriteRtf(doc);
  EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
  EXPECT_NE(rtf.find("\\paperw16838\\paperh11906\\margl800"), rtf.npos);
  EXPECT_NE(rtf.find("\\landscape"), rtf.npos);
  EXPECT_NE(rtf.find("\\fcharset134 \\u20223\\'3f\\u23435\\'3f_GB2312;"), rtf.npos);
  EXPECT_NE(rtf.find("\\qc"), rtf.npos);
  EXPECT_NE(rtf.find("\\fs15"), rtf.npos);
  EXPECT_NE(rtf.find("\\u-30616\\'3f\\{1\\}\\\\"), rtf.npos);  // U+8868 as a signed 16-bit unit
  for (unsigned char c : rtf) EXPECT_LT(c, 0x80);
}

TEST_F(RtfTest, MixedAlignmentsOnOneLineUseTabStops) {
  doc.AddText("left");
  doc.textAlign = print::kAlignRight;
  doc.AddText("right\r\n");
  std::string rtf = print::WriteRtf(doc);
  EXPECT_NE(rtf.find("\\tqc\\tx4513\\tqr\\tx9026"), rtf.npos);
  EXPECT_NE(rtf.find("left}\\tab \\tab {"), rtf.npos);
}

TEST_F(RtfTest, TablesKeepSpansShadingBordersHeightsAndDropHiddenRows) {
  doc.tableBorder = print::kFrameOnly;
  AddTable(4, 3);
  doc.SetTableCell(TableSetting::kColSpan, 2.0, {1, 1});
  doc.SetTableCell(TableSetting::kRowSpan, 2.0, {2, 3});
  doc.SetTableCell(TableSetting::kBackColor, std::string("255"), {1, 1});  // red
  doc.SetTableCell(TableSetting::kRowHeight, 500.0, {1, 0});
  doc.SetTableCell(TableSetting::kRowHeight, 0.0, {4, 0});
  doc.SetTableCell(TableSetting::kText, std::string("a\r\nb"), {3, 1});
  doc.EndTable();
  std::string rtf = print::WriteRtf(doc);
  EXPECT_EQ(Count(rtf, "\\row"), 3);  // row 4 hidden
  EXPECT_EQ(rtf.find("4,1"), rtf.npos);
  EXPECT_NE(rtf.find("\\trrh-500"), rtf.npos);
  EXPECT_EQ(Count(rtf, "\\clmgf"), 1);
  EXPECT_EQ(Count(rtf, "\\clmrg"), 1);
  EXPECT_EQ(Count(rtf, "\\clvmgf"), 1);
  EXPECT_EQ(Count(rtf, "\\clvmrg"), 1);
  EXPECT_NE(rtf.find("{\\colortbl;\\red255\\green0\\blue0;}"), rtf.npos);
  EXPECT_EQ(Count(rtf, "\\clcbpat1"), 2);  // the anchor and the cell it covers
  EXPECT_NE(rtf.find("\\cellx1500"), rtf.npos);
  EXPECT_NE(rtf.find("\\cellx4500"), rtf.npos);
  EXPECT_NE(rtf.find("a\\line b"), rtf.npos);
  // Frame only: the top rule on row 1, left rules on column 1, no rule inside.
  EXPECT_EQ(Count(rtf, "\\clbrdrt"), 3);
  EXPECT_EQ(Count(rtf, "\\clbrdrl"), 3);
  EXPECT_EQ(Count(rtf, "\\clbrdrr"), 3);
  // Row 4 is hidden: the frame closes under row 3, the last one shown.
  EXPECT_EQ(Count(rtf, "\\clbrdrb"), 3);
}

// The file's name is the program's UTF-8 text, in a folder of a Chinese name (on Windows a
// UTF-16 path: the name must be taken as UTF-8, not byte for byte).
TEST_F(RtfTest, EndDocWritesTheExportFileWhileOneIsSet) {
  auto dir = std::filesystem::temp_directory_path() / text::PathOf("导出报表_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir);
  auto path = dir / u8"3表 1";
  doc.exportFile = text::Utf8Of(path);
  doc.exportFormat = print::kExportRtf;
  doc.Paragraph("一");
  doc.EndDoc();
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(text::ReadFileBytes(path), print::WriteRtf(doc));
  std::filesystem::remove(path);
  doc.exportFile.clear();
  doc.StartDoc();
  doc.Paragraph("二");
  doc.EndDoc();
  EXPECT_FALSE(std::filesystem::exists(path));
  std::filesystem::remove_all(dir);
}

// Another reader than the word processor takes the file: a character outside ASCII followed by
// a digit keeps both ("第 1 页" once came out as "第页", "⌀500" as "⌀00").
TEST_F(RtfTest, ASecondReaderKeepsTheCharacterAfterEveryNonAsciiOne) {
  if (std::system("command -v pandoc >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pandoc";
  const std::vector<std::string> lines = {"⌀500", "第 1 页 共 2 页", "2026年12月19日", "单价（元/m3）"};
  for (const std::string& line : lines) doc.Paragraph(line);
  const auto rtf = std::filesystem::temp_directory_path() / ("hyd_rtf_reader_" + std::to_string(::getpid()) + ".rtf");
  text::WriteFileAtomic(rtf, print::WriteRtf(doc));
  std::string read;
  if (FILE* pipe = ::popen(("pandoc -f rtf -t plain --wrap=none '" + rtf.string() + "'").c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) read.append(buf, n);
    ::pclose(pipe);
  }
  std::filesystem::remove(rtf);
  for (const std::string& line : lines) EXPECT_NE(read.find(line), std::string::npos) << line << "\n" << read;
}

}  // namespace
}  // namespace printtest

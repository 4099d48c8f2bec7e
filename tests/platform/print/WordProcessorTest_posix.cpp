// Opens an exported RTF in LibreOffice, when it is installed, and compares its page count with
// the layer's own. Machines without it skip this.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "PrintFixture.h"

namespace printtest {
namespace {

using WordProcessorTest = PrintFixture;

std::string Shell(const std::string& cmd) {
  std::string out;
  FILE* p = ::popen(cmd.c_str(), "r");
  char buf[512];
  while (p && std::fgets(buf, sizeof buf, p)) out += buf;
  if (p) ::pclose(p);
  return out;
}

TEST_F(WordProcessorTest, LibreOfficeShowsTheSamePages) {
  // LibreOffice may be installed without its word processor (the spreadsheet alone opens the
  // workbooks), which cannot read RTF at all.
  if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1 && "
                  "test -e \"$(dirname \"$(readlink -f \"$(command -v soffice)\")\")/libswlo.so\"") != 0)
    GTEST_SKIP() << "LibreOffice Writer or pdfinfo is not installed";
  auto dir = std::filesystem::temp_directory_path() / ("hyd_lo_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Exact row heights, and a break well away from the page's end, so that font differences
  // between the two programs cannot move it.
  AddTable(100, 3);
  doc.SetTableCell(TableSetting::kRowHeight, 320.0);
  doc.EndTable();
  doc.exportFile = (dir / "t.rtf").string();
  doc.exportFormat = print::kExportRtf;
  doc.EndDoc();
  // A profile of its own: a LibreOffice already running under the default one would take the
  // conversion over and leave no file here.
  Shell("cd '" + dir.string() + "' && soffice -env:UserInstallation=file://" + dir.string() +
        "/profile --headless --convert-to pdf t.rtf >/dev/null 2>&1");
  std::string info = Shell("pdfinfo '" + (dir / "t.pdf").string() + "'");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) << info;
  EXPECT_EQ(std::stoi(m[1]), doc.PageCount());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace printtest

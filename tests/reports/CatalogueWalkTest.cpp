// Every report the report window offers, for the sample estimate and the sample bill: built from
// the list as the user picks it, shown in the preview, printed and sent to a workbook, each
// without a failure message, the workbook fitted to print its width on a page with no figure
// shown as "###". The walk takes whatever the catalogue enables, so a report joins it the moment
// its builder is registered.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>
#include <string>

#include "platform/text/TextFile.h"
#include "reports/TableFixture.h"
#include "support/WorkbookDump.h"
#include "reports/preview/PreviewWindows.h"
#include "reports/window/ReportSheets.h"
#include "platform/text/PathText.h"

namespace {

// "AB12" as (row 12, column 28).
std::pair<int, int> CellOf(const std::string& name) {
  int col = 0;
  std::size_t i = 0;
  for (; i < name.size() && std::isalpha(static_cast<unsigned char>(name[i])); ++i) col = col * 26 + (name[i] - 'A' + 1);
  return {std::atoi(name.c_str() + i), col};
}

// Every sheet of a workbook prints its width on one page, and every number cell not merged across
// columns lies in a column wide enough for it as a spreadsheet shows it: its characters, the
// thousands separators of the number formats, and one character of margin (a column exactly as
// wide as its figure shows "###"). Widths as the reader gives them, in whole characters; a column
// of no width of its own is 8.43 wide.
void ExpectPrintsWhole(const std::vector<std::string>& dump) {
  std::string sheet;
  std::map<int, int> widths;
  std::set<std::pair<int, int>> spanned;
  std::vector<std::pair<std::pair<int, int>, std::string>> numbers;
  bool fitted = false;
  auto check = [&] {
    if (sheet.empty()) return;
    EXPECT_TRUE(fitted) << sheet << ": not fitted to one page across";
    for (const auto& [at, value] : numbers) {
      if (spanned.count(at)) continue;
      const std::size_t point = value.find('.');
      const std::size_t whole = (point == std::string::npos ? value.size() : point) - (value[0] == '-');
      const std::size_t shown = value.size() + (whole > 3 ? (whole - 1) / 3 : 0);
      const int width = widths.count(at.second) ? widths[at.second] : 8;
      if (width == 0) continue;  // a hidden column
      EXPECT_GE(width, static_cast<int>(shown) + 1) << sheet << " row " << at.first << " column " << at.second << ": " << value;
    }
  };
  for (const std::string& line : dump) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "sheet") {
      check();
      sheet = line.substr(6);
      widths.clear();
      spanned.clear();
      numbers.clear();
      fitted = false;
    } else if (kind == "width") {
      std::string letters;
      int w = 0;
      in >> letters >> w;
      widths[CellOf(letters + "1").second] = w;
    } else if (kind == "merge") {
      std::string range;
      in >> range;
      const auto colon = range.find(':');
      const auto [r1, c1] = CellOf(range.substr(0, colon));
      const auto [r2, c2] = CellOf(range.substr(colon + 1));
      if (c2 > c1)
        for (int r = r1; r <= r2; ++r)
          for (int c = c1; c <= c2; ++c) spanned.insert({r, c});
    } else if (kind == "cell") {
      std::string name, type, value;
      in >> name >> type >> value;
      if (type == "int" || type == "float") numbers.push_back({CellOf(name), value});
    } else if (kind == "fit") {
      std::string page, across;
      in >> page >> across;
      fitted = page == "True" && across == "1";
    }
  }
  check();
}

class CatalogueWalkTest : public test::TableFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(CatalogueWalkTest, EveryEnabledReportBuiltPreviewedPrintedAndExported) {
  host.SetNow({2026, 5, 1, 9, 5, 7});
  host.AnswerOpenFile(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / text::PathOf(GetParam())));
  hyd::Subdkwj(Main());
  Calculate();
  hyd::frmdywj& w = Open();
  auto& previews = Program().Module<hyd::PreviewWindows>();
  int walked = 0;
  for (int i = 0; i < w.Combo11.ListCount(); ++i) {
    if (!w.Combo11.ItemEnabled(i)) continue;
    const std::string title = w.Combo11.List(i);
    SCOPED_TRACE(title);
    host.ClearPrompts();
    w.Combo11.SetText(title);
    w.Combo11_Click();
    EXPECT_TRUE(host.Prompts().empty()) << host.Prompts().front().text;

    hyd::frmdyyl& preview = previews.frmdyyl.Get();
    EXPECT_TRUE(host.Prompts().empty()) << host.Prompts().front().text;
    EXPECT_FALSE(preview.vp.Doc().Blocks().empty());
    preview.Unload();

    const std::size_t printed = host.Printed().size();
    w.Command2.UserClick();  // 打印: every sheet
    EXPECT_TRUE(host.Prompts().empty()) << host.Prompts().front().text;
    EXPECT_GT(host.Printed().size(), printed);

    // A report shown item by item, when it has several sheets, asks whether the sheet on screen
    // or all go out: this one. Other reports go out whole without a question.
    const bool asks = hyd::IsItemByItem(w.Report().CurrentReportNo) && w.Report().SheetCount >= 2;
    if (asks) host.AnswerMsgBox([](const test::ScriptedHost::Prompt& p) { return p.buttons == 0 ? ui::kAnswerOk : ui::kAnswerYes; });
    const std::size_t opened = host.ShellOpened().size();
    w.Command6.UserClick();
    for (const auto& p : host.Prompts()) EXPECT_NE(p.buttons, 0) << "failure: " << p.text;
    ASSERT_EQ(host.ShellOpened().size(), opened + 1);
    EXPECT_EQ(text::ReadFileBytes(host.ShellOpened().back()).substr(0, 2), "PK");
    if (test::CanReadWorkbooks()) ExpectPrintsWhole(test::DumpWorkbook(text::PathOf(host.ShellOpened().back())));
    std::filesystem::remove(text::PathOf(host.ShellOpened().back()));
    ++walked;
  }
  EXPECT_GT(walked, 0);
}

INSTANTIATE_TEST_SUITE_P(SampleProjects, CatalogueWalkTest, ::testing::Values("示例概算.qpj", "示例清单.qpj"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.index == 0 ? "Estimate" : "Bill");
                         });

}  // namespace

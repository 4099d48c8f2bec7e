// The sheet's export: the workbook model it builds, the file it saves and opens, read back.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include <stdlib.h>

#include <gmock/gmock.h>

#include "CalcFixture.h"
#include "hydcalc/SheetExport.h"
#include "platform/sys/UserFolders.h"
#include "platform/text/PathText.h"
#include "platform/xlsx/Worksheet.h"
#include "support/ScopedTempDirectory.h"
#include "support/WorkbookDump.h"

namespace hydcalc {
namespace {

using ::testing::Contains;
using xlsx::Range;

class SheetExportTest : public CalcFixture {
 protected:
  // Each test exports into a temporary folder of its own: the scripted clock gives every test
  // the same time stamp, so tests running side by side would otherwise share file names.
  void SetUp() override {
    std::random_device random;
    std::filesystem::path root;
    do {
      root = std::filesystem::temp_directory_path() / ("hydcalc-export-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(root));
    exportRoot_ = root;
    tempDirectory_.emplace(text::Utf8Of(root));
    StartWindow();
  }
  void TearDown() override {
    tempDirectory_.reset();
    std::error_code ec;
    if (!exportRoot_.empty()) std::filesystem::remove_all(exportRoot_, ec);
  }
  void PriceOnSecondTab() {
    window->SSTab1.UserSelectTab(1);
    Type(1, 4, "20001", 1);
    Type(6, 3, "7.2", 1);
  }

 private:
  std::optional<test::ScopedTempDirectory> tempDirectory_;
  std::filesystem::path exportRoot_;
};

TEST_F(SheetExportTest, TheShownSheetBecomesTheWorksheetOfItsQuota) {
  PriceOnSecondTab();
  const xlsx::Workbook book = SheetWorkbook(window->ShownSheet());
  ASSERT_EQ(book.Count(), 1);  // the sheet alone, no empty one beside it
  const xlsx::Worksheet& ws = book.Sheet(1);
  // Named after the sheet's quota number; codes are text cells, as in every workbook.
  EXPECT_EQ(ws.Name(), "20001");
  EXPECT_EQ(ws.StyleAt(15, 1).numberFormat, "@");
  EXPECT_EQ(ws.StyleAt(5, 4).numberFormat, "@");

  EXPECT_EQ(ws.Value(1, 1), "单  位  估  价  表");
  EXPECT_EQ(ws.Value(2, 1), "");
  EXPECT_EQ(ws.Value(4, 1), "项  目  名  称");
  EXPECT_EQ(ws.Value(5, 4), "20001");
  EXPECT_EQ(ws.Value(7, 6), "100m3");
  EXPECT_EQ(ws.Value(8, 2), "名称及规格");
  EXPECT_EQ(ws.Value(10, 2), "乳化炸药");
  EXPECT_EQ(ws.Value(10, 6), "273.6");
  // The rows that came priced carry their amounts: labour 26 × 32.4, 其他材料费 1 × 18.
  EXPECT_EQ(ws.Value(9, 6), "842.4");
  EXPECT_EQ(ws.Value(15, 1), "999");
  EXPECT_EQ(ws.Value(15, 6), "18");
  // Amounts show two decimals, from the first resource row to the unit price; prices and rates
  // show what was typed.
  EXPECT_EQ(ws.StyleAt(9, 6).numberFormat, "0.00");
  EXPECT_EQ(ws.StyleAt(48, 6).numberFormat, "0.00");
  EXPECT_EQ(ws.StyleAt(8, 6).numberFormat, "");
  EXPECT_EQ(ws.StyleAt(10, 4).numberFormat, "");
  EXPECT_EQ(ws.StyleAt(41, 4).numberFormat, "");
  EXPECT_EQ(ws.Value(40, 6), Cell(36, 5, 1));  // the ladder as the sheet shows it, rounded
  EXPECT_EQ(ws.Value(48, 2), "单    价");

  EXPECT_THAT(ws.Merges(), Contains(Range::Parse("A1:F1")));
  EXPECT_THAT(ws.Merges(), Contains(Range::Parse("A4:C4")));
  EXPECT_THAT(ws.Merges(), Contains(Range::Parse("D7:F7")));
  EXPECT_EQ(ws.ColumnWidths().at(2), 28);
  EXPECT_EQ(ws.ColumnWidths().at(6), 11);
  EXPECT_EQ(ws.RowHeights().at(48), 15);
  EXPECT_EQ(ws.RowHeights().count(1), 0u);
  EXPECT_EQ(ws.pageSetup.printTitleRows, "$1:$7");
  EXPECT_EQ(ws.pageSetup.topMargin, 60);
  EXPECT_EQ(ws.pageSetup.bottomMargin, 30);

  const xlsx::Style title = ws.StyleAt(1, 1);
  EXPECT_EQ(title.fontName, "新宋体");
  EXPECT_EQ(title.fontSize, 16);
  EXPECT_EQ(title.bold, true);
  EXPECT_EQ(ws.StyleAt(10, 2).hAlign, xlsx::kHAlignLeft);
  EXPECT_EQ(ws.StyleAt(10, 3).hAlign, xlsx::kHAlignCenter);
  EXPECT_EQ(ws.StyleAt(20, 4).fontSize, 9);
  EXPECT_EQ(ws.StyleAt(48, 6).bottom, xlsx::kLineContinuous);
  EXPECT_FALSE(ws.StyleAt(49, 6).bottom.has_value());
  EXPECT_FALSE(ws.StyleAt(3, 1).left.has_value());
}

TEST_F(SheetExportTest, AnEmptySheetStillHasItsLabelsAndRules) {
  const xlsx::Workbook book = SheetWorkbook(window->ShownSheet());
  const xlsx::Worksheet& ws = book.Sheet(1);
  EXPECT_EQ(ws.Value(7, 1), "定  额  单  位");
  EXPECT_EQ(ws.Value(40, 2), "直接工程费小计");
  EXPECT_EQ(ws.Value(41, 4), "5");
  EXPECT_EQ(ws.Value(9, 1), "");
  EXPECT_EQ(ws.StyleAt(9, 1).left, xlsx::kLineContinuous);
  EXPECT_EQ(ws.Name(), "单位估价表");  // no quota number to name it after
}

TEST_F(SheetExportTest, TheMenuSavesAFreshWorkbookAndOpensIt) {
  PriceOnSecondTab();
  window->MENUexcel.UserClick();
  window->MENUexcel.UserClick();
  ASSERT_EQ(host.ShellOpened().size(), 2u);
  const std::filesystem::path first = text::PathOf(host.ShellOpened()[0]);
  EXPECT_NE(first, text::PathOf(host.ShellOpened()[1]));
  EXPECT_EQ(first.extension(), ".xlsx");
  // No project here: the user's documents folder.
  EXPECT_EQ(first.parent_path(), text::PathOf(sys::DocumentsFolder()));
  EXPECT_TRUE(std::filesystem::exists(first));
  EXPECT_TRUE(host.Prompts().empty());

  // Read back as a spreadsheet program sees it.
  if (!test::CanReadWorkbooks()) GTEST_SKIP() << test::NoWorkbookReader();
  const std::vector<std::string> lines = test::DumpWorkbook(first);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("sheet ", 0) == 0; }),
            1);
  EXPECT_THAT(lines, Contains("sheet 20001"));
  EXPECT_THAT(lines, Contains("cell A15 str 999"));
  EXPECT_THAT(lines, Contains("cell A1 str 单  位  估  价  表"));
  EXPECT_THAT(lines, Contains("cell F10 float 273.6"));
  EXPECT_THAT(lines, Contains("numfmt F10 0.00"));
  EXPECT_THAT(lines, Contains("cell F15 int 18"));
  EXPECT_THAT(lines, Contains("numfmt F15 0.00"));
  EXPECT_THAT(lines, Contains("cell D5 str 20001"));
  EXPECT_THAT(lines, Contains("merge A1:F1"));
  EXPECT_THAT(lines, Contains("titles $1:$7 None"));
}

TEST_F(SheetExportTest, AWorkbookThatCannotBeOpenedIsNamed) {
  host.SetShellOpenResult(false);
  host.AnswerMsgBox([](const test::ScriptedHost::Prompt& prompt) {
    EXPECT_THAT(prompt.text, ::testing::HasSubstr(".xlsx"));
    EXPECT_EQ(prompt.title, "信息提示");
    return ui::kAnswerOk;
  });
  window->MENUexcel.UserClick();
  ASSERT_EQ(host.Prompts().size(), 1u);
}

}  // namespace
}  // namespace hydcalc

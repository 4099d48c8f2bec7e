// The workbooks of 到Excel for the tender tables of the sample bill 示例清单.qpj, opened and
// calculated, read back with openpyxl against golden/workbook-A*.txt (see WorkbookFixture.h).
//
// How the descriptions were worked out: the cells are the report grid's golden file
// (golden/bill_NN.txt) moved down four rows (grid cell (r, c) in row r + 4, column c + 1); widths,
// merges, fonts, row heights and the page set-up are each table's values as its layout lists
// them (widths in whole characters, as the reader gives them: 40.5 reads 40). The window's title
// font is 宋体, not bold (加粗 not ticked); the head boxes are the window's defaults; the project's
// properties name 示例渠道工程 and the compiler 示例.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "reports/WorkbookFixture.h"
#include "platform/text/PathText.h"

namespace {

using ::testing::Contains;
using ::testing::Not;
using ::testing::StartsWith;

class TenderWorkbookTest : public test::WorkbookFixture {
 protected:
  void SetUp() override {
    WorkbookFixture::SetUp();
    if (IsSkipped()) return;
    host.AnswerOpenFile(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / u8"示例清单.qpj"));
    hyd::Subdkwj(Main());
    Calculate();
  }
};

TEST_F(TenderWorkbookTest, EachTenderTableInItsOwnLayout) {
  const struct {
    const char* title;
    int variant;  // the entry of the variant list chosen, 0 the default
    const char* golden;
  } cases[] = {
      {"附02  工程项目总价表", 0, "workbook-A02"},
      {"附04  原始数据核对表", 0, "workbook-A04"},
      {"附05  工程量清单（01表格式）", 0, "workbook-A05_0"},
      {"附05  工程量清单（01表格式）", 1, "workbook-A05_1"},
      {"附05  工程量清单（01表格式）", 2, "workbook-A05_2"},
      {"附09  专项暂定金额汇总表", 0, "workbook-A09"},
      {"附10  计日工汇总表", 0, "workbook-A10"},
      {"附10-1  计日工劳务单价表", 0, "workbook-A10-1"},
      {"附10-2  计日工材料单价表", 0, "workbook-A10-2"},
      {"附10-3  计日工施工机械单价表", 0, "workbook-A10-3"},
      {"附30  封面", 2, "workbook-A30_2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.golden);
    host.ClearPrompts();
    hyd::frmdywj& w = Choose(c.title);
    if (c.variant > 0) w.Combo1.UserSelect(c.variant);
    ExpectDescription(ExportedWorkbook(w), c.golden);
    EXPECT_TRUE(host.Prompts().empty()) << host.Prompts().front().text;
  }
}

// 附01 on one sheet (一张表格 ticked, or variant 5) and one sheet per chapter (variant 0).
TEST_F(TenderWorkbookTest, TheBillOnOneSheetOrOneSheetPerChapter) {
  const struct {
    const char* variant;
    bool oneSheet;
    const char* golden;
  } cases[] = {
      {"0   默认工程量清单", true, "workbook-A01"},
      {"5   变体工程量清单(一页)", false, "workbook-A01"},
      {"0   默认工程量清单", false, "workbook-A01-chapters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    host.ClearPrompts();
    hyd::frmdywj& w = Choose("附01  工程量清单");
    w.Combo1.SetText(c.variant);
    w.Combo1_Click();
    w.Check6.SetValue(c.oneSheet ? ui::kChecked : ui::kUnchecked);
    const std::vector<std::string> dump = ExportedWorkbook(w);
    ExpectDescription(dump, c.golden);
    if (std::string(c.golden) != "workbook-A01")
      EXPECT_EQ(Sheets(dump), (std::vector<std::string>{"一", "二", "三", "四", "五"}));
    EXPECT_TRUE(host.Prompts().empty()) << host.Prompts().front().text;
  }
}

// Each variant's workbook as its print: variants 6 and 2 the whole bill on one sheet with the
// tender price 41205 on its own row "工程总造价" under the captions, the rows one lower; variant 3 the
// two caption rows under 投标报价 and that row below them; variant 4 the two caption rows and no
// such row; variant 1 its chapter totals named 小计. (The sample: chapter 一 with 土方开挖 41205.)
TEST_F(TenderWorkbookTest, EachBillVariantInTheLayoutOfItsPrint) {
  const struct {
    int variant;
    bool oneSheet;
    std::vector<std::string> has, hasNot;
  } cases[] = {
      {6, false, {"sheet Sheet1", "cell B5 str 工程总造价", "cell E5 int 41205", "merge E5:F5", "cell B7 str 土方开挖",
                  "cell A4 str 项目号"}, {"sheet 一"}},
      {2, true, {"cell B5 str 工程总造价", "cell E5 int 41205", "cell B7 str 土方开挖"}, {"cell B6 str 土方开挖"}},
      {3, true, {"cell E4 str 投标报价", "merge E4:F4", "cell E5 str 单价(元)", "cell F5 str 合  价(元)", "merge A4:A5",
                 "cell B6 str 工程总造价", "cell E6 int 41205", "cell B8 str 土方开挖"}, {"cell A4 str 项目号"}},
      {4, false, {"cell E4 str 投标报价", "cell E5 str 单价(元)", "cell B6 str 土方开挖"}, {"cell B6 str 工程总造价"}},
      {1, false, {"cell B5 str 土方开挖", "cell B33 str 小计"}, {"cell B33 str 合计"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variant);
    host.ClearPrompts();
    hyd::frmdywj& w = Choose("附01  工程量清单");
    w.Combo1.UserSelect(c.variant);
    w.Check6.SetValue(c.oneSheet ? ui::kChecked : ui::kUnchecked);
    const std::vector<std::string> dump = ExportedWorkbook(w);
    for (const std::string& l : c.has) EXPECT_THAT(dump, Contains(l));
    for (const std::string& l : c.hasNot) EXPECT_THAT(dump, Not(Contains(l)));
    EXPECT_TRUE(host.Prompts().empty()) << host.Prompts().front().text;
  }
}

}  // namespace

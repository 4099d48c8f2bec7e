// The unit-price analysis tables of the sample estimate printed as a user prints them and painted
// into PDFs under tests/gui-grabs/ (analysis-a03.pdf … analysis-a12.pdf), to be looked at; their
// texts read back with pdftotext. The figures are those of the report tests' golden files
// sample_a03_1_sheet1 … sample_a12, where each is worked out; pdftotext drops the raised 3 of m3
// and the spaces between the letters of a title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TablePdfFixture.h"

namespace {

class AnalysisTablesPdf : public test::TablePdfFixture {};

TEST_F(AnalysisTablesPdf, SampleEstimate) {
  OpenSample();
  const struct {
    const char* title;
    const char* file;
    std::size_t prints;  // print jobs: one a sheet for the reports printed item by item
    std::vector<std::string> texts;
  } cases[] = {
      // 附03 in its default format 1: the item's three quotas two to a sheet, so two sheets.
      {"附03  分项工程预算表（分项）", "analysis-a03", 2, {"单位估价表", "10001 [预]", "1570.59", "10002 [预]"}},
      {"附06  单价分析表（03表格式）", "analysis-a06", 1, {"土方开挖工程", "43268", "16.181", "21.53"}},
      {"附07  单价分析表（03表分项）", "analysis-a07", 1, {"项目名称：土方开挖工程", "建安费：43275元", "19638", "35.81"}},
      {"附08  单价分析表（08表合计）", "analysis-a08", 1, {"土方开挖工程", "37057.03", "2606.96", "1358.86"}},
      {"附12  工程项目单价构成分析表", "analysis-a12", 1, {"土方开挖工程", "21.53元/m", "9.77", "3.56"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string text = PrintToPdf(c.title, c.file, c.prints);
    if (text.empty()) continue;  // no poppler on this machine
    EXPECT_EQ(PagesOf(text), static_cast<int>(c.prints));
    for (const std::string& t : c.texts) EXPECT_NE(text.find(t), std::string::npos) << t;
  }
}

// The sample charging every step of the cost ladder (TableFixture::OpenChargingEveryStep; the
// figures worked out in the report tests' AnalysisLadderTest): 12表 in both layouts, 附08 and 03表
// print a line or a column for 现场经费, 施工技术装备费 and the stage factor, and 03表's nineteen
// columns stay on its landscape page.
TEST_F(AnalysisTablesPdf, EveryStepOfTheLadderOnPaper) {
  OpenChargingEveryStep("示例概算.qpj");
  const struct {
    const char* title;
    const char* format;  // nullptr: as the table opens
    const char* file;
    std::size_t prints;
    int pages;
    std::vector<std::string> texts;
  } cases[] = {
      // Sheet 1: 1830.9 + 91.55 + 36.62 + 156.73 + 42.32 + 148.11 + 40.7 + 78.59 + 121.27 = 2546.79,
      // 合计 2546.77 from the unrounded steps.
      {"12表  单位估价表", "0   默认估价表", "ladder-12-0", 3, 3,
       {"现场经费", "施工技术装备费", "定额阶段系数", "36.62", "42.32", "121.27", "2546.77", "78.2"}},
      {"12表  单位估价表", "1   变体估价表", "ladder-12-1", 3, 3, {"(三)", "施工技术装备费", "八", "2546.77"}},
      // The item: 44422.05 + 2221.1 + 888.44 + 3802.53 + 1026.68 + 3593.39 + 525.79 + 1890.96 +
      // 2918.55 = 61289.49.
      {"附08  单价分析表（08表合计）", nullptr, "ladder-a08", 1, 1,
       {"现场经费", "888.44", "施工技术装备费", "1026.68", "定额阶段系数", "2918.55", "61289.49"}},
      {"03表  建筑安装工程费计算表", nullptr, "ladder-03", 1, 1, {"现场", "装备费", "1027", "2919", "61289", "30.49"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    hyd::frmdywj& w = Choose(c.title);
    if (c.format) {
      w.Combo1.SetText(c.format);
      w.Combo1_Click();
    }
    const std::string text = PrintToPdf(w, c.file, c.prints);
    if (text.empty()) continue;  // no poppler on this machine
    EXPECT_EQ(PagesOf(text), c.pages);
    for (const std::string& t : c.texts) EXPECT_NE(text.find(t), std::string::npos) << t;
  }
}

}  // namespace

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
      {"附06  单价分析表（03表格式）", "analysis-a06", 1, {"土方开挖工程", "43268", "16.178", "21.53"}},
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

}  // namespace

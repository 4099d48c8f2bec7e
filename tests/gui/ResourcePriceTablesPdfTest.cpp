// The resource tables 附13, 附17 to 附19 and 附21 to 附24 of the resource sample
// (ResourceSampleFixture.h), and 附11 of the sample estimate, printed as a user prints them and
// painted into PDFs under tests/gui-grabs/ (resource-A13.pdf …, resource-A11.pdf), to be looked at;
// their texts read back with pdftotext.
//
// The figures looked for are those of the grids in the golden files sample_A13.txt …
// sample_A24.txt of the report tests (worked by hand there), looked for in the text with its blanks
// taken out, since pdftotext spaces out the letters of wide cells; figures next to a Latin letter
// (m3, C15) are not looked for, as pdftotext loses them in the painted font. 附22 prints one sheet
// a resource, so its three resources (柴油, 水泥 and 挖掘机) are three print jobs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TablePdfFixture.h"
#include "reports/ResourceSampleFixture.h"

namespace {

class ResourcePriceTablesPdf : public test::ResourceSample<test::TablePdfFixture> {};

TEST_F(ResourcePriceTablesPdf, SampleTablesPrintedToPdf) {
  OpenResourceSample();
  const struct {
    const char* title;
    const char* file;
    std::vector<std::string> texts;
    std::size_t prints = 1;
  } cases[] = {
      {"附13  机械台班单价分析表", "resource-A13", {"机械台班单价分析表", "单斗挖掘机", "1101.4", "145.34"}},
      {"附17  工料机预算价格表", "resource-A17", {"工料机预算价格表", "补差:12.5/限价:330", "1.029"}},
      {"附18  混凝土砂浆单价分析表", "resource-A18", {"预算价：173.96元", "80.85", "111.33"}},
      {"附19  砼及砂浆配合比单价分析表", "resource-A19", {"305", "200.94", "91.5"}},
      {"附21  主要材料需求数量及单价", "resource-A21", {"1、水泥", "20.19", "限价:3680元"}},
      {"附22  主要工料机用量分析表", "resource-A22", {"土方开挖工程", "906.4", "合计用量"}, 3},
      {"附23  工料机用量费用汇总表", "resource-A23", {"48617.03", "14334.3", "单斗挖掘机"}},
      {"附24  电、水、风价计算表", "resource-A24", {"电价", "1.029", ".478"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const std::string text = WithoutBlanks(PrintToPdf(c.title, c.file, c.prints));
    if (text.empty()) continue;  // no poppler on this machine
    for (const std::string& t : c.texts) EXPECT_NE(text.find(t), std::string::npos) << t;
  }
}

// 附11 on its own page of five heading rows and 32 item rows: the sample's items on one page.
TEST_F(ResourcePriceTablesPdf, CompositeRatesPrintedToPdf) {
  OpenSample();
  const std::string text = PrintToPdf("附11  综合费率计算表", "resource-A11");
  if (text.empty()) return;
  EXPECT_EQ(PagesOf(text), 1);
  EXPECT_NE(WithoutBlanks(text).find("综合费率计算表"), std::string::npos);
}

}  // namespace

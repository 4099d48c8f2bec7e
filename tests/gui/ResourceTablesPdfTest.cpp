// Tables 03, 02, 11, 12 and 13 of the sample estimate printed as a user prints them (打印 in the report
// window, every sheet through the hidden preview), the printed pages painted into a PDF by the
// desktop painter: tests/gui-grabs/table03.pdf, table02.pdf, table11.pdf, table12.pdf and
// table13.pdf, to be looked at
// (pdftoppm turns them into pictures). The test checks the pages and their texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TablePdfFixture.h"

namespace {

class ResourceTablesPdf : public test::TablePdfFixture {
 protected:
  void SetUp() override {
    TablePdfFixture::SetUp();
    OpenSample();
  }
};

TEST_F(ResourceTablesPdf, SampleTablesPrintedToPdf) {
  // Two machines priced as the unit-price window would, so that table 11 has lines.
  Pub().ResourceTables.ResourceBudgetPrice[1001] = 1260.7;
  Pub().ResourceTables.ResourceBudgetPrice[2301] = 1600.1;
  // One material price build-up as the material price calculator stores it, for table 13.
  Pub().ResourceTables.MaterialPriceBuildUp[12] =
      "1┊水泥 P.O42.5┊12┊t┊320┊某水泥厂┊汽车 30km┊1.05┊.45┊12┊2.5┊1┊┊8.3┊328.3┊1┊3.28┊2.2┊7.29┊0┊338.87┊";
  const struct {
    const char* title;
    const char* file;
    std::vector<std::string> texts;
    std::size_t prints = 1;
  } cases[] = {
      {"03表  建筑安装工程费计算表", "table03", {"37242", "43268", "21.53", "3.41%"}},
      {"02表  人工、主要材料、机械台班数量汇总表", "table02", {"分项数量", "435.97", "185.2", "场外运输损耗"}},
      {"11表  机械台班单价计算表", "table11", {"调整系数：1", "740.7", "840.1", "1600.1"}},
      // Sheet 1 of table 12 in format 1 (see UnitEstimateTable12Test for its figures).
      {"12表  单位估价表", "table12", {"1351.85", "1343.85", "1570.59", "15.71"}, 3},
      {"13表  材料预算单价计算表", "table13", {"328.3", "338.87"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const std::string text = PrintToPdf(c.title, c.file, c.prints);
    if (text.empty()) continue;  // no poppler on this machine
    for (const std::string& t : c.texts) EXPECT_NE(text.find(t), std::string::npos) << t;
  }
}

// Eleven first-level items: items 10 and 11 continue in a second table after the first, a page
// and a sheet of its own, printed after it. Item 11 has 1100 m3 of quota 10001:
// 1100 × 18.6 × 0.85 / 100 = 173.91 工日.
TEST_F(ResourceTablesPdf, ItemsBeyondNineContinueInAFurtherTable) {
  namespace col = hyd::worksheet_columns;
  int below = 203;  // after the sample's quota rows, which then count in no item
  for (int i = 1; i <= 11; ++i) {
    Insert(below, 400 + 2 * i, {{col::Level, "1"}, {col::Name, "分项" + std::to_string(i)}});
    Insert(400 + 2 * i, 401 + 2 * i,
           {{col::QuotaNumber, "10001"}, {col::Quantity, std::to_string(100 * i)}, {col::QuotaQuantity, "100"},
            {col::QuotaComposition, "10001,1,18.6,999,8"}});
    below = 401 + 2 * i;
  }
  const std::string text = PrintToPdf("02表  人工、主要材料、机械台班数量汇总表", "table02-items", 2);
  if (text.empty()) return;
  for (const char* t : {"分项9", "分项10", "分项11", "173.91"}) EXPECT_NE(text.find(t), std::string::npos) << t;
  EXPECT_EQ(PagesOf(text), 2);
  for (const char* t : {"第1页共2页", "第2页共2页"}) EXPECT_NE(WithoutBlanks(text).find(t), std::string::npos) << t;
}

}  // namespace

// The page layouts of the estimate tables on the sample estimate 示例概算.qpj, opened and
// calculated: sheet 1 of each table, drawn by the preview through the report window, compared with
// its small golden description (golden/layout-*.txt).
//
// How the golden files were checked: each was written once by the test (HYD_UPDATE_GOLDEN=1) and
// read against the table's layout: orientation, widths and heights on A4, the header cells with
// their spans and texts, the first and the last filled body rows against the report grid's golden
// file (sample_*.txt) with table 03's amounts in whole yuan, and the foot of the report window's
// default options.
#include <gtest/gtest.h>

#include "LayoutPageModel.h"
#include "reports/TableFixture.h"
#include "platform/vb/Numbers.h"
#include "reports/preview/PreviewWindows.h"
#include "reports/preview/frmdyyl.h"

namespace {

class LayoutSampleTest : public test::TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    host.SetNow({2026, 5, 1, 9, 5, 7});
    OpenSample();
  }
};

TEST_F(LayoutSampleTest, SheetOneOfEachEstimateTable) {
  const struct {
    const char* title;
    const char* golden;
    int headerRows;
  } cases[] = {
      {"01表  总概（预）算表", "01", 1},
      {"03表  建筑安装工程费计算表", "03", 5},
      {"04表  措施费及间接费综合费率计算表", "04", 5},
      {"05表  建筑工程概算表", "05", 1},
      {"06表  设备及安装工程概算表", "06", 2},
      {"07表  人工、材料、机械单价汇总表", "07", 1},
      {"08表  临时工程概算表", "08", 1},
      {"09表  独立费用概算表", "09", 1},
      {"10表  淹没或场地征用概算表", "10", 1},
  };
  auto& previews = Program().Module<hyd::PreviewWindows>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    host.ClearPrompts();
    Choose(c.title);
    hyd::frmdyyl& preview = previews.frmdyyl.Get();
    EXPECT_TRUE(host.Prompts().empty()) << c.title;
    test::ExpectPageGolden(test::DescribePage(preview.vp.Doc(), c.headerRows), c.golden);
    preview.Unload();
  }
}

// 03表 of the sample charged at every step of the ladder, as it prints: down the page the item's
// figure in every amount column is the sum of its three quota rows' printed figures, across the
// page every row's 直接工程费, 直接费 and 合计 the sums of the figures beside them, and the item's 合计
// the figure 01表 prints for it, which 第一部分 and 一至五部分合计 print too.
TEST_F(LayoutSampleTest, Table03AddsUpDownAndAcrossAsTheSummaryPrints) {
  OpenChargingEveryStep("示例概算.qpj");
  const grid::Grid& t01 = Choose("01表  总概（预）算表").VSFlexGrid1;
  double item01 = -1;
  for (int r = 1; r < t01.Rows(); ++r)
    if (t01.TextMatrix(r, 1).ends_with("土方开挖工程")) item01 = vb::Val(t01.TextMatrix(r, 5));
  Choose("03表  建筑安装工程费计算表");
  hyd::frmdyyl& preview = Program().Module<hyd::PreviewWindows>().frmdyyl.Get();
  const print::Table* t = test::FirstTable(preview.vp.Doc());
  ASSERT_NE(t, nullptr);
  auto figure = [&](int r, int c) { return vb::Val(t->At(r, c).text); };
  int item = 0;
  for (int r = 6; r <= t->Rows() && item == 0; ++r)
    if (t->At(r, 2).text == "土方开挖工程") item = r;
  ASSERT_GT(item, 0);
  for (int c = 5; c <= 18; ++c) {
    EXPECT_EQ(figure(item, c), figure(item + 1, c) + figure(item + 2, c) + figure(item + 3, c)) << "column " << c;
    for (int r = item; r <= item + 3; ++r) EXPECT_EQ(t->At(r, c).text.find('.'), std::string::npos) << r << "," << c;
  }
  for (int r = item; r <= item + 3; ++r) {
    EXPECT_EQ(figure(r, 8), figure(r, 5) + figure(r, 6) + figure(r, 7)) << "row " << r;
    EXPECT_EQ(figure(r, 11), figure(r, 8) + figure(r, 9) + figure(r, 10)) << "row " << r;
    double fees = 0;
    for (int c = 12; c <= 17; ++c) fees += figure(r, c);
    EXPECT_EQ(figure(r, 18), figure(r, 11) + fees) << "row " << r;
  }
  EXPECT_GT(figure(item, 9), 0);  // 措施费 charged
  EXPECT_EQ(figure(item, 18), item01);
  EXPECT_EQ(figure(item - 1, 18), item01);  // 第一部分
  for (int r = item; r <= t->Rows(); ++r)
    if (t->At(r, 2).text.starts_with("一至五部分合计")) EXPECT_EQ(figure(r, 18), item01);
  preview.Unload();
}

}  // namespace

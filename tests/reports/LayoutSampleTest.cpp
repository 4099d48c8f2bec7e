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
#include "reports/preview/PreviewWindows.h"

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

}  // namespace

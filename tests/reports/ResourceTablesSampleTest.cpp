// Tables 02 and 11 of the sample estimate 示例概算.qpj, opened and calculated: the report grid
// cell by cell against its golden file, and sheet 1 as the preview draws it against its small
// golden description.
//
// How the golden files were checked: each was written once by the test (HYD_UPDATE_GOLDEN=1) and
// read against the sample and the shipped tables:
// - sample_02: one row per resource of the catalogue with a budget price, in code order. The
//   sample has no first-level item, so one column "分项数量" takes the three quota rows of
//   土方开挖工程 (desjwj.dpp "10001,1,18.6,999,8", "10002,1,28.3,999,10", "10003,1,42.5,999,12"
//   on 1250, 300 and 460 m3 of 100 m3 quota units): labour 1250 × 18.6 × 0.85 / 100 + 300 × 28.3
//   × 0.85 / 100 + 460 × 42.5 × 0.85 / 100 = 197.625 + 72.165 + 166.175 = 435.965 → 435.97 工日;
//   其他材料费 1250 × 8 / 100 + 300 × 10 / 100 + 460 × 12 / 100 = 185.2 元; every other row empty.
//   Only 人工 1, 机上人工 2, 安装人工 3 and 其他材料费 999 have budget prices in the sample.
// - sample_11: the sample prices no machine, so the test gives two machines their catalogue
//   prices, as the unit-price window would (1001 1260.7, 2301 1600.1). Their lines: jxtb.dpp
//   "1001,520,2,2.7,91,72" and bcdejx.dpp "2301,760,2,2.7,91,86"; factor 1, so 520 and 760 in
//   both first-class columns; components at their limit prices (机上人工 85, 柴油 7.1): 2.7 × 85 =
//   229.5, 72 × 7.1 = 511.2, total 740.7; 86 × 7.1 = 610.6, total 840.1; no road fee (不计养路费).
//   Captions: 人工 at its budget price 26, the fuels at their limit prices.
// - layout-02 / layout-11: landscape, the widths and row height of the layouts, the header cells
//   with their spans (02: the grid's caption "分项数量" over table column 5; 11: 调整系数：1 and the
//   prices with ASCII colons), the first and last body rows of sheet 1 against the grid's
//   golden file, and the foot of the report window's default options.
// The preview's pages laid out one at a time are the pages laid out whole.
#include <gtest/gtest.h>

#include <filesystem>

#include "LayoutPageModel.h"
#include "platform/text/TextFile.h"
#include "reports/TableFixture.h"
#include "reports/preview/PreviewWindows.h"
#include "platform/text/PathText.h"
#include "support/SamePages.h"

namespace {

class ResourceTablesSampleTest : public test::TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    host.SetNow({2026, 5, 1, 9, 5, 7});
    OpenSample();
  }
};

TEST_F(ResourceTablesSampleTest, GridAndFirstSheetOfTables02And11) {
  const struct {
    const char* title;
    const char* grid;
    const char* page;
    int headerRows;
    bool priceMachines;
    const char* figure;  // in the RTF export of the sheet
  } cases[] = {
      {"02表  人工、主要材料、机械台班数量汇总表", "sample_02", "02", 2, false, "435.97"},
      {"11表  机械台班单价计算表", "sample_11", "11", 3, true, "840.1"},
  };
  const std::filesystem::path folder = ProgramFolder().Folder() / "rtf";
  std::filesystem::create_directories(folder);
  auto& previews = Program().Module<hyd::PreviewWindows>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    host.ClearPrompts();
    if (c.priceMachines) {
      Pub().ResourceTables.ResourceBudgetPrice[1001] = 1260.7;
      Pub().ResourceTables.ResourceBudgetPrice[2301] = 1600.1;
    }
    hyd::frmdywj& w = Choose(c.title);
    EXPECT_TRUE(host.Prompts().empty());
    ExpectGolden(w, c.grid);
    hyd::frmdyyl& preview = previews.frmdyyl.Get();
    EXPECT_TRUE(host.Prompts().empty());
    test::ExpectPageGolden(test::DescribePage(preview.vp.Doc(), c.headerRows), c.page);
    print::Pagination shown(preview.vp.Doc());
    test::ExpectSamePages(preview.vp.Doc().Pages(), shown);
    // RTF export and the workbook go through the preview's and the window's own paths.
    const std::string rtf = text::Utf8Of(folder / c.grid);
    host.AnswerSaveFile(rtf);
    preview.munrtf.UserClick();
    EXPECT_NE(text::ReadFileBytes(rtf + ".rtf").find(c.figure), std::string::npos);
    preview.Unload();
    const std::size_t opened = host.ShellOpened().size();
    w.Command6.UserClick();  // 到Excel
    ASSERT_EQ(host.ShellOpened().size(), opened + 1);
    EXPECT_EQ(text::ReadFileBytes(host.ShellOpened().back()).substr(0, 2), "PK");
    std::filesystem::remove(text::PathOf(host.ShellOpened().back()));
    EXPECT_TRUE(host.Prompts().empty());
  }
}

}  // namespace

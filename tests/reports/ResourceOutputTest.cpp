// Sheet 1 of each resource table as the preview draws it and the workbook of 到Excel read back,
// for the resource sample (ResourceSampleFixture.h).
//
// How the golden descriptions were checked (layout-A*.txt written with HYD_UPDATE_GOLDEN=1 and the
// workbook-A*.txt lines picked from the dump, both read against the grids of sample_A*.txt and the
// page and workbook values of the tables):
// - layout-A13, A18, A19: widths as given × PaperScale 1 (A4): 580 2600 1500 1500 950…, 800 3100
//   1000 1100 1000 1200 1700, 800 1200 1100 1050…1500; heights 450/420, 450/408, 630/410; the
//   heads at size 9 (附13's 预算单价/(元) in two lines over rows 1-2, 二类费用(元) over 5-6 and
//   the grid's 人 工 / 动 力 under it; 附19's captions of grid rows 0 and 1, the reference prices
//   0.3 and 0.478); body rows by the alignment tables (附13 C L R…, 附18 C L C…, 附19 centred); the
//   first and last lines of the grids (附13 six machines in table rows 3 to 8, 附18 nine lines in 2
//   to 11 with the first mix's head line, 附19 two mixes in 4 to 7).
// - layout-A17, A21, A23: widths and heights in plain twips (1000 4500 1200 1400 1800, 700/400;
//   3000 1100 1600 1900 2200, 500/400; 800 3400 900 1100 1000 1400 1280, 700/400), the captions of
//   the page, not of the grid; 附17's 20 resources in table rows 2 to 21, 附21's 23 lines in 2 to
//   24, 附23's 22 lines in 2 to 23 (the grid rows from 1, one table row lower).
// - layout-A22: 6 columns (the grid's hidden 备注 column not printed), 35 rows, 1000 4000 1100 1200
//   1200 1500, 370/375; the item line and the total line in rows 2 and 3; 第1页 共3页 for the three
//   resources.
// - layout-A24: 20 rows, 800 3000 3500 1300 1380, 500 with rows 4, 9 and 12 at 1000 and 6 at 1100;
//   the captions from grid row 0; body row 12 the air explanation, its text in columns 2 to 4; the
//   foot 编制 / 复核 with the date although 格式二 is ticked: the sample is an estimate, which no
//   bidder signs.
// - workbook-A*: each comment line in the file says what its lines show; the figures are the
//   grids' (sample_A*.txt), grid row r in worksheet row r + 4 (附19: r + 5 from row 2).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LayoutPageModel.h"
#include "reports/ResourceSampleFixture.h"
#include "reports/WorkbookFixture.h"
#include "reports/preview/PreviewWindows.h"

namespace {

class ResourceOutputTest : public test::ResourceSample<test::WorkbookFixture> {
 protected:
  void SetUp() override {
    WorkbookFixture::SetUp();
    if (IsSkipped()) return;
    OpenResourceSample();
  }
};

const struct {
  const char* title;
  const char* name;
  int headerRows;
} kTables[] = {
    {"附13  机械台班单价分析表", "A13", 2},     {"附17  工料机预算价格表", "A17", 1},
    {"附18  混凝土砂浆单价分析表", "A18", 1},   {"附19  砼及砂浆配合比单价分析表", "A19", 3},
    {"附21  主要材料需求数量及单价", "A21", 1}, {"附22  主要工料机用量分析表", "A22", 1},
    {"附23  工料机用量费用汇总表", "A23", 1},   {"附24  电、水、风价计算表", "A24", 1},
};

TEST_F(ResourceOutputTest, FirstSheetAndWorkbookOfEachTable) {
  auto& previews = Program().Module<hyd::PreviewWindows>();
  for (const auto& c : kTables) {
    SCOPED_TRACE(c.title);
    host.ClearPrompts();
    hyd::frmdywj& w = Choose(c.title);
    hyd::frmdyyl& preview = previews.frmdyyl.Get();
    EXPECT_TRUE(host.Prompts().empty());
    test::ExpectPageGolden(test::DescribePage(preview.vp.Doc(), c.headerRows), c.name);
    preview.Unload();
    // 附22 has three sheets: the one on screen.
    if (std::string(c.name) == "A22") host.AnswerMsgBox(ui::kAnswerYes);
    ExpectDescription(ExportedWorkbook(w), std::string("workbook-") + c.name);
    EXPECT_EQ(host.Prompts().size(), std::string(c.name) == "A22" ? 1u : 0u);
  }
}

}  // namespace

namespace {

// 附22 sent out whole (the question answered No): one worksheet a resource of the page list, in
// its order (the main materials 91 and 10, then the main machine 1041), each under its own name
// and unit, with its total line.
TEST_F(ResourceOutputTest, UsageWorkbookOfAllSheets) {
  hyd::frmdywj& w = Choose("附22  主要工料机用量分析表");
  Program().Module<hyd::PreviewWindows>().frmdyyl.Get().Unload();
  host.ClearPrompts();
  host.AnswerMsgBox(ui::kAnswerNo);
  const std::vector<std::string> dump = ExportedWorkbook(w);
  EXPECT_EQ(host.Prompts().size(), 1u);
  // The last page takes the frame's own worksheet: no empty sheet is left behind.
  EXPECT_EQ(Sheets(dump), (std::vector<std::string>{"1", "2", "3"}));
  std::vector<std::string> names, units;
  for (const std::string& l : dump) {
    if (l.rfind("cell A3 str ", 0) == 0) names.push_back(l.substr(12));
    if (l.rfind("cell F3 str ", 0) == 0) units.push_back(l.substr(12));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"工料机名称：柴油", "工料机名称：水泥 32.5", "工料机名称：自卸汽车 8t"}));
  EXPECT_EQ(units, (std::vector<std::string>{"单位：kg", "单位：t", "单位：台班"}));
  EXPECT_EQ(std::count_if(dump.begin(), dump.end(), [](const std::string& l) { return l.ends_with(" str 合计用量"); }), 3);
}

}  // namespace

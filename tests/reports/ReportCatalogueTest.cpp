/*
 * Checks the catalogue that decides which reports a project is offered and which number a chosen
 * title stands for. The project kind selects one of two title lists, and a title from the list is
 * then turned into the report number by which variants are looked up. Titles act as keys here, so
 * lists and lookups are compared character for character, blanks included.
 */
#include <gtest/gtest.h>

#include "reports/window/ReportCatalogue.h"

namespace {

using hyd::ReportNumberOfTitle;
using hyd::ReportTitles;

TEST(ReportCatalogue, EstimateListHoldsItsTwentyFiveTitlesInOrder) {
  const std::vector<std::string> expected{
      "01-1表  汇总概（估）算表", "01表  总概（预）算表", "05表  建筑工程概算表", "06表  设备及安装工程概算表",
      "08表  临时工程概算表", "09表  独立费用概算表", "10表  淹没或场地征用概算表", "12表  单位估价表",
      "02表  人工、主要材料、机械台班数量汇总表", "03表  建筑安装工程费计算表", "04表  措施费及间接费综合费率计算表",
      "07表  人工、材料、机械单价汇总表", "11表  机械台班单价计算表", "13表  材料预算单价计算表",
      "附03  分项工程预算表（分项）", "附04  原始数据核对表", "附05  工程量清单（01表格式）", "附11  综合费率计算表",
      "附17  工料机预算价格表", "附18  混凝土砂浆单价分析表", "附19  砼及砂浆配合比单价分析表",
      "附22  主要工料机用量分析表", "附23  工料机用量费用汇总表", "附24  电、水、风价计算表", "附30  封面"};
  EXPECT_EQ(ReportTitles(1), expected);
  EXPECT_EQ(ReportTitles(2), expected);  // every kind but 3 is an estimate
}

// A bill is offered the tender tables and the analyses of its own, none of an estimate's tables.
TEST(ReportCatalogue, BillListHoldsItsOwnTwentySevenTitlesInOrder) {
  // The numbering has gaps that belong to the expected list: 附19 is followed by 附21, and 附24 by
  // 附30.
  const std::vector<std::string> expected{
      "附01  工程量清单", "附02  工程项目总价表", "附03  分项工程预算表（分项）", "附04  原始数据核对表",
      "附05  工程量清单（01表格式）", "附06  单价分析表（03表格式）", "附07  单价分析表（03表分项）",
      "附08  单价分析表（08表合计）", "附09  专项暂定金额汇总表", "附10  计日工汇总表", "附10-1  计日工劳务单价表",
      "附10-2  计日工材料单价表", "附10-3  计日工施工机械单价表", "附11  综合费率计算表",
      "附12  工程项目单价构成分析表", "附13  机械台班单价分析表", "附14  单价分析表（01）", "附15  单价分析表（02）",
      "附16  单价分析表（03）", "附17  工料机预算价格表", "附18  混凝土砂浆单价分析表",
      "附19  砼及砂浆配合比单价分析表", "附21  主要材料需求数量及单价", "附22  主要工料机用量分析表",
      "附23  工料机用量费用汇总表", "附24  电、水、风价计算表", "附30  封面"};
  EXPECT_EQ(ReportTitles(3), expected);
}

// 1000 is the answer for a title that is not in the catalogue. The whole text must match: 附10 is
// report 30 but 附10-1 is 44, so a comparison of beginnings would mix them up. Different titles may
// share a number, as 01-1表 and 01表 both give 1.
TEST(ReportCatalogue, TitlesChooseNumbersOnlyWhenWhole) {
  const struct {
    const char* title;
    int16_t number;
  } cases[] = {
      {"01-1表  汇总概（估）算表", 1}, {"01表  总概（预）算表", 1}, {"附10  计日工汇总表", 30},
      {"附10-1  计日工劳务单价表", 44}, {"附10-2  计日工材料单价表", 45}, {"附10-3  计日工施工机械单价表", 46},
      {"附11  综合费率计算表", 31}, {"附30  封面", 60},
      {"03表 建筑安装工程费计算表", 1000},   // one blank after the number
      {"03表  建筑安装工程费计算表 ", 1000},  // a trailing blank
      {"", 1000},
  };
  for (const auto& c : cases) EXPECT_EQ(ReportNumberOfTitle(c.title), c.number) << c.title;
}

TEST(ReportCatalogue, CoverOffersTheThirdVariantToBillsOnly) {
  // The list of variants depends on the project kind as well as the report: the cover has four for
  // kind 3 and three for kind 1.
  EXPECT_EQ(hyd::VariantsOf(60, 3).size(), 4u);
  EXPECT_EQ(hyd::VariantsOf(60, 1).size(), 3u);
  EXPECT_EQ(hyd::DefaultVariantOf(12), "1   变体估价表");
}

}  // namespace

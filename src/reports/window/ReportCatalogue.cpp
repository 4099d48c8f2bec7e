/*
 * Answers the report choice from one constant table and from switches on the report number.
 * ReportTitles filters and sorts the table for the project's kind, ReportNumberOfTitle turns a
 * title back into its number, and that number selects the paper rule, the layout variants and the
 * analysis tab. The title text is the key between these steps, so a title changed in the table
 * must be changed in InitialReportTitle too.
 */
#include "reports/window/ReportCatalogue.h"

#include <algorithm>
#include <array>

namespace hyd {
namespace {

// A bill of quantities is offered its own tables, the 附 tables, and none of an estimate's.
constexpr std::array<ReportEntry, 41> kCatalogue{{
    {1, "01-1表  汇总概（估）算表", 1, 0},
    {1, "01表  总概（预）算表", 2, 0},
    {2, "02表  人工、主要材料、机械台班数量汇总表", 9, 0},
    {3, "03表  建筑安装工程费计算表", 10, 0},
    {4, "04表  措施费及间接费综合费率计算表", 11, 0},
    {5, "05表  建筑工程概算表", 3, 0},
    {6, "06表  设备及安装工程概算表", 4, 0},
    {7, "07表  人工、材料、机械单价汇总表", 12, 0},
    {8, "08表  临时工程概算表", 5, 0},
    {9, "09表  独立费用概算表", 6, 0},
    {10, "10表  淹没或场地征用概算表", 7, 0},
    {11, "11表  机械台班单价计算表", 13, 0},
    {12, "12表  单位估价表", 8, 0},
    {13, "13表  材料预算单价计算表", 14, 0},
    {21, "附01  工程量清单", 0, 11},
    {22, "附02  工程项目总价表", 0, 12},
    {23, "附03  分项工程预算表（分项）", 15, 13},
    {24, "附04  原始数据核对表", 16, 14},
    {25, "附05  工程量清单（01表格式）", 17, 15},
    {26, "附06  单价分析表（03表格式）", 0, 16},
    {27, "附07  单价分析表（03表分项）", 0, 17},
    {28, "附08  单价分析表（08表合计）", 0, 18},
    {29, "附09  专项暂定金额汇总表", 0, 19},
    {30, "附10  计日工汇总表", 0, 20},
    {44, "附10-1  计日工劳务单价表", 0, 21},
    {45, "附10-2  计日工材料单价表", 0, 22},
    {46, "附10-3  计日工施工机械单价表", 0, 23},
    {31, "附11  综合费率计算表", 18, 24},
    {32, "附12  工程项目单价构成分析表", 0, 25},
    {40, "附13  机械台班单价分析表", 0, 26},
    {41, "附14  单价分析表（01）", 0, 27},
    {42, "附15  单价分析表（02）", 0, 28},
    {43, "附16  单价分析表（03）", 0, 29},
    {47, "附17  工料机预算价格表", 19, 30},
    {48, "附18  混凝土砂浆单价分析表", 20, 31},
    {49, "附19  砼及砂浆配合比单价分析表", 21, 32},
    {51, "附21  主要材料需求数量及单价", 0, 33},
    {52, "附22  主要工料机用量分析表", 22, 34},
    {53, "附23  工料机用量费用汇总表", 23, 35},
    {54, "附24  电、水、风价计算表", 24, 36},
    {60, "附30  封面", 25, 37},
}};

bool In(int16_t n, std::initializer_list<int16_t> set) { return std::find(set.begin(), set.end(), n) != set.end(); }

}  // namespace

std::span<const ReportEntry> ReportCatalogue() { return kCatalogue; }

std::vector<std::string> ReportTitles(int16_t projectKind) {
  const bool bill = projectKind == 3;
  std::vector<const ReportEntry*> offered;
  for (const ReportEntry& e : kCatalogue)
    if ((bill ? e.BillPosition : e.EstimatePosition) > 0) offered.push_back(&e);
  // The table's order is not the estimate's: 05表 has position 3 and follows 01表 directly, while
  // 02表 has 9. Positions must differ within a kind, since std::sort gives equal ones no fixed
  // order.
  std::sort(offered.begin(), offered.end(), [bill](const ReportEntry* a, const ReportEntry* b) {
    return bill ? a->BillPosition < b->BillPosition : a->EstimatePosition < b->EstimatePosition;
  });
  std::vector<std::string> titles;
  for (const ReportEntry* e : offered) titles.emplace_back(e->Title);
  return titles;
}

// Several titles may share a number: 01-1表 and 01表 both give 1, so a number alone does not
// identify a title.
int16_t ReportNumberOfTitle(std::string_view title) {
  for (const ReportEntry& e : kCatalogue)
    if (e.Title == title) return e.Number;
  return kNoReport;
}

// Each title is offered only to its own kind: 附02 has no place in an estimate's list, nor 03表 in a
// bill's.
std::string_view InitialReportTitle(int16_t projectKind) {
  return projectKind == 3 ? "附02  工程项目总价表" : "03表  建筑安装工程费计算表";
}

// The two lists must stay disjoint, as the first match wins. Of the catalogue's numbers, 13 and 60
// are in neither and get kUnchanged, as does kNoReport.
PaperRule PaperRuleOf(int16_t n) {
  if (In(n, {2, 3, 4, 7, 11, 24, 26, 27, 31, 32})) return PaperRule::kBothSizes;
  if (In(n, {1, 5, 6, 8, 9, 10, 12, 21, 22, 23, 25, 28, 29, 30, 44, 45, 46, 40, 47, 48, 49, 51, 53, 54, 41, 42,
             43, 52}))
    return PaperRule::kA4Fixed;
  return PaperRule::kUnchanged;
}

std::vector<std::string> VariantsOf(int16_t n, int16_t projectKind) {
  switch (n) {
    case 12:
      return {"0   默认估价表", "1   变体估价表", "2   变体估价表", "3   变体估价表"};
    case 21:
      return {"0   默认工程量清单", "1   变体工程量清单", "2   变体工程量清单", "3   变体工程量清单",
              "4   变体工程量清单", "5   变体工程量清单(一页)", "6   变体工程量清单(1页)"};
    case 22:
      return {"0   默认工程项目总价表", "1   变体工程项目总价表", "2   变体工程项目总价表", "3   变体工程项目总价表"};
    case 23:
      return {"0   默认格式", "1   单位估价表"};
    case 25:
      return {"0   默认格式", "1   单价分析表", "2   总概预算表"};
    case 42:
      return {"0   默认单价分析表", "1   变体单价分析表", "2   变体单价分析表", "3   变体单价分析表"};
    case 60: {
      std::vector<std::string> v{"0   默认封面", "1   封面变体格式1", "2   封面变体格式2"};
      if (projectKind == 3) v.emplace_back("3   封面变体格式3");
      return v;
    }
    default:
      return {};
  }
}

// Each text repeats an entry of VariantsOf exactly, blanks included, so the two must be changed
// together. For 12 and 23 it is the second entry, so taking the first of the list would give
// another layout.
std::string DefaultVariantOf(int16_t n) {
  switch (n) {
    case 12: return "1   变体估价表";
    case 21: return "0   默认工程量清单";
    case 22: return "0   默认工程项目总价表";
    case 23: return "1   单位估价表";
    case 25: return "0   默认格式";
    case 42: return "0   默认单价分析表";
    case 60: return "0   默认封面";
    default: return {};
  }
}

// Goes by number, not by title: 26 is also called 单价分析表 but does not show the tab.
bool ShowsAnalysisTab(int16_t n) { return In(n, {27, 28, 41, 42, 43}); }

}  // namespace hyd

#pragma once
// The report catalogue: every report the report window can produce, its number, its exact title
// (number part, two blanks, name) and its places in the report lists of an estimate and of a bill
// of quantities; and what the report choice shows with each report.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hyd {

constexpr int16_t kNoReport = 1000;

struct ReportEntry {
  int16_t Number;
  std::string_view Title;
  int8_t EstimatePosition;  // 1-based place in an estimate's list, 0 when not offered
  int8_t BillPosition;      // 1-based place in a bill of quantities' list, 0 when not offered
};

// In the order of the bill list.
std::span<const ReportEntry> ReportCatalogue();
// The titles offered to a project of this kind, in list order: 25 for an estimate (kind not 3),
// 37 for a bill of quantities (kind 3).
std::vector<std::string> ReportTitles(int16_t projectKind);
// The number of the title (compared as a whole text), kNoReport when none matches.
int16_t ReportNumberOfTitle(std::string_view title);

// The initial report of the window: "附02  工程项目总价表" (22) for a bill of quantities,
// "03表  建筑安装工程费计算表" (3) otherwise.
std::string_view InitialReportTitle(int16_t projectKind);

// How the report choice sets the paper after the builder has run.
enum class PaperRule { kUnchanged, kBothSizes, kA4Fixed };
PaperRule PaperRuleOf(int16_t reportNo);

// The layout variants of a report (Combo1's list), the default first named in DefaultVariant;
// empty for a report without variants. coverWithThird: the third cover variant is offered (bill).
std::vector<std::string> VariantsOf(int16_t reportNo, int16_t projectKind);
std::string DefaultVariantOf(int16_t reportNo);

// The reports that show the tab "分析表".
bool ShowsAnalysisTab(int16_t reportNo);

}  // namespace hyd

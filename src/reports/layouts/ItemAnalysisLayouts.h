#pragma once
// The page layouts of 附15 (report 42, in its four layout variants) and 附16 (report 43, in its two
// forms): one priced item a sheet over 32 body lines a page. Their tables depend on the report
// window's options (the variant, 其他格式单价分析表), so each drawing shapes its paged sheet anew.
#include "reports/layouts/PagedSheetLayout.h"
#include "reports/preview/PageLayoutTable.h"

namespace hyd {

// 附15 in the variant of Combo1's trimmed text; an unknown variant prints neither captions nor lines.
PagedSheetPlan ItemAnalysis15LayoutPlan(const ReportPageOptions& options);
// 附16, the item head in the table (其他格式 unticked) or printed above it by the page frame.
PagedSheetPlan ItemAnalysis16LayoutPlan(const ReportPageOptions& options);

void RegisterItemAnalysisLayouts(PageLayoutTable& table);

}  // namespace hyd

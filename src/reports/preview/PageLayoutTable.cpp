/*
 * Maps a report number, and for some reports a variant text, to the shared layout that draws it.
 * Registration fills two maps, and lookup tries the variants first, then the plain entries, then
 * the fallback. The pointer handed out is owned by the table, so it must not outlive the table or
 * a replacement of its entry.
 */
#include "reports/preview/PageLayoutTable.h"

#include "platform/text/Str.h"
#include "reports/layouts/AnalysisLayouts.h"
#include "reports/layouts/BillLayouts.h"
#include "reports/layouts/EstimateLayouts.h"
#include "reports/layouts/ItemAnalysisLayouts.h"
#include "reports/layouts/ResourcePriceLayouts.h"
#include "reports/preview/PlainLayout.h"

namespace hyd {

void PageLayoutTable::Register(int reportNo, std::shared_ptr<const PageLayout> layout) {
  layouts_[reportNo] = std::move(layout);
}

void PageLayoutTable::RegisterVariant(int reportNo, std::string variant,
                                      std::shared_ptr<const PageLayout> layout) {
  // Trimmed here as in Find, so blanks around the text on either side don't spoil the match.
  variants_[reportNo][text::Trim(variant)] = std::move(layout);
}

const PageLayout* PageLayoutTable::Find(int reportNo, std::string_view variant) const {
  if (!IsCatalogued(reportNo)) return nullptr;
  // Once a report has any variant, its entry in layouts_ and the fallback are out of reach for it.
  if (auto v = variants_.find(reportNo); v != variants_.end()) {
    auto it = v->second.find(text::Trim(variant));
    return it == v->second.end() ? nullptr : it->second.get();
  }
  if (auto it = layouts_.find(reportNo); it != layouts_.end()) return it->second.get();
  return fallback_.get();
}

bool PageLayoutTable::IsCatalogued(int reportNo) {
  return (reportNo >= 1 && reportNo <= 13) || (reportNo >= 21 && reportNo <= 32) ||
         (reportNo >= 40 && reportNo <= 49) || (reportNo >= 51 && reportNo <= 54) || reportNo == 60;
}

// Registration order matters only where two families name the same report: the later one wins.
PageLayoutTable DefaultPageLayouts() {
  PageLayoutTable table;
  table.SetFallback(std::make_shared<PlainLayout>(30));
  RegisterEstimateLayouts(table);
  RegisterBillLayouts(table);
  RegisterAnalysisLayouts(table);
  RegisterItemAnalysisLayouts(table);
  RegisterResourceLayouts(table);
  return table;
}

}  // namespace hyd

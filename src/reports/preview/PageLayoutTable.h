#pragma once
// The page builder table: which layout draws a report, by report number (CurrentReportNo) and,
// for a report with layout variants (附01: the report window's Combo1), by the trimmed variant
// text. The preview's load, sheet steps, printing and RTF export draw only through it.
//
// Adding a layout: make a PageLayout (for a table of fixed columns a SheetTableLayout with its
// SheetTableSpec) and register it in the family's Register…Layouts, which DefaultPageLayouts calls.
// Every report of the catalogue has a layout of its own; the plain fallback draws only a report
// number that a table built by hand (as tests build one) left without a layout.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "reports/preview/PageLayout.h"

namespace hyd {

class PageLayoutTable {
 public:
  // A second registration of the same report (and variant) replaces the first.
  void Register(int reportNo, std::shared_ptr<const PageLayout> layout);
  void RegisterVariant(int reportNo, std::string variant, std::shared_ptr<const PageLayout> layout);
  // Drawn for a report of the catalogue without a layout of its own.
  void SetFallback(std::shared_ptr<const PageLayout> layout) { fallback_ = std::move(layout); }

  // The layout of the report; nullptr for a report outside the catalogue, and for a report with
  // variants whose variant text matches none of them.
  const PageLayout* Find(int reportNo, std::string_view variant) const;

  // The report numbers the preview knows: 1–13, 21–32, 40–49, 51–54 and 60.
  static bool IsCatalogued(int reportNo);

 private:
  std::map<int, std::shared_ptr<const PageLayout>> layouts_;
  std::map<int, std::map<std::string, std::shared_ptr<const PageLayout>, std::less<>>> variants_;
  std::shared_ptr<const PageLayout> fallback_;
};

// The table the program uses: every report family's layouts.
PageLayoutTable DefaultPageLayouts();

}  // namespace hyd

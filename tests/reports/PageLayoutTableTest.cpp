// The program's layout table: every report of the catalogue is drawn by its family's layout, never
// by the plain fallback, which lays a report grid out as it stands and so would print a table
// without its captions, merged heads or page frame.
#include <gtest/gtest.h>

#include "reports/preview/PageLayoutTable.h"
#include "reports/preview/PlainLayout.h"

namespace {

TEST(PageLayoutTable, EveryCatalogueReportHasItsFamilysLayout) {
  const hyd::PageLayoutTable layouts = hyd::DefaultPageLayouts();
  for (int report = 1; report <= 60; ++report) {
    if (!hyd::PageLayoutTable::IsCatalogued(report) || report == 21) continue;
    SCOPED_TRACE(report);
    const hyd::PageLayout* layout = layouts.Find(report, "");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(dynamic_cast<const hyd::PlainLayout*>(layout), nullptr);
  }
  // 附01 is drawn by the variant its list names; a text that names none draws nothing.
  for (const char* variant : {"0   默认工程量清单", "1   变体工程量清单", "2   变体工程量清单", "3   变体工程量清单",
                              "4   变体工程量清单", "5   变体工程量清单(一页)", "6   变体工程量清单(1页)"}) {
    SCOPED_TRACE(variant);
    const hyd::PageLayout* layout = layouts.Find(21, variant);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(dynamic_cast<const hyd::PlainLayout*>(layout), nullptr);
  }
  EXPECT_EQ(layouts.Find(21, "7   变体工程量清单"), nullptr);
  EXPECT_EQ(layouts.Find(14, ""), nullptr);
}

}  // namespace

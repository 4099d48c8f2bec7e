/*
 * Registers the estimate tables with the report window. A loop handles the tables that need just a
 * build function and perhaps an export, and table 12 is put together by hand after it.
 */
#include "reports/tables/InstallEstimateTables.h"

#include <cstdint>
#include <utility>

#include "mainwindow/HydBudget.h"
#include "reports/excel/EstimateWorkbook.h"
#include "reports/excel/TenderWorkbook.h"
#include "reports/tables/EstimateTables.h"
#include "reports/window/frmdywj.h"
#include "reports/window/ReportWindows.h"

namespace hyd {

void InstallEstimateTables(HydBudget& program) {
  struct Entry {
    int16_t number;
    void (*build)(frmdywj&);
  };
  static constexpr Entry kTables[] = {
      {1, tables::BuildTable01},  {3, tables::BuildTable03}, {4, tables::BuildTable04},
      {5, tables::BuildTable05},  {6, tables::BuildTable06}, {8, tables::BuildTable08},
      {9, tables::BuildTable09},  {10, tables::BuildTable10}, {31, tables::BuildTableA11},
      {2, tables::BuildTable02},  {7, tables::BuildTable07}, {11, tables::BuildTable11},
      {13, tables::BuildTable13},
  };
  ReportBuilderTable& builders = program.Module<ReportWindows>().Builders;
  for (const Entry& e : kTables) {
    ReportBuilder b;
    b.Build = e.build;
    if (excel::EstimateWorkbookLayoutOf(e.number)) b.Export = [](frmdywj& w) { w.dexcel20(); };
    // Comes after the dexcel20 line on purpose of order: a number known to both lookups ends with
    // the tender workbook's export.
    if (const excel::AppendixLayout* l = excel::TenderWorkbookLayoutOf(e.number)) b.Export = excel::AppendixExport(*l);
    builders.Register(e.number, std::move(b));
  }
  // Table 12 stands apart because it alone here has a per-item sheet builder, and it exports
  // through dexcel12 without a layout lookup.
  ReportBuilder unitEstimate;
  unitEstimate.Build = tables::BuildTable12;
  unitEstimate.BuildItemSheet = tables::BuildTable12Sheet;
  unitEstimate.Export = [](frmdywj& w) { w.dexcel12(); };
  builders.Register(12, std::move(unitEstimate));
}

}  // namespace hyd

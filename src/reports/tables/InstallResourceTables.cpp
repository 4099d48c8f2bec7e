/*
 * Registers the resource report tables with the report window, each with its build function and an
 * export taken from the resource workbook layouts; table 52 also gets a builder for single sheets.
 */
#include <cstdint>
#include <utility>

#include "mainwindow/HydBudget.h"
#include "reports/excel/ResourceWorkbookLayouts.h"
#include "reports/tables/ResourceReportTables.h"
#include "reports/window/ReportWindows.h"

namespace hyd::tables {

void InstallResourceTables(HydBudget& program) {
  struct Entry {
    int16_t number;
    void (*build)(frmdywj&);
    void (*sheet)(frmdywj&);
  };
  static constexpr Entry kTables[] = {
      {40, BuildTableA13, nullptr}, {47, BuildTableA17, nullptr}, {48, BuildTableA18, nullptr},
      {49, BuildTableA19, nullptr}, {51, BuildTableA21, nullptr}, {52, BuildTableA22, BuildTableA22Sheet},
      {53, BuildTableA23, nullptr}, {54, BuildTableA24, nullptr},
  };
  ReportBuilderTable& builders = program.Module<ReportWindows>().Builders;
  for (const Entry& e : kTables) {
    ReportBuilder b;
    b.Build = e.build;
    if (e.sheet) b.BuildItemSheet = e.sheet;
    if (const excel::AppendixLayout* l = excel::ResourceWorkbookLayoutOf(e.number)) b.Export = excel::AppendixExport(*l);
    // Must follow the layout lookup: for 52 the paged export replaces whatever the lookup set,
    // while the other numbers keep theirs.
    if (e.number == 52) b.Export = [](frmdywj& w) { excel::ExportPagedReport(w, excel::ResourceUsageWorkbookPlan()); };
    builders.Register(e.number, std::move(b));
  }
}

}  // namespace hyd::tables

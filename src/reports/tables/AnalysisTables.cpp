/*
 * Ties the report numbers of the unit-price analysis tables to their build and export functions,
 * in the builder table held by the program's ReportWindows module.
 */
#include "reports/tables/AnalysisTables.h"

#include <utility>

#include "mainwindow/HydBudget.h"
#include "reports/excel/AnalysisWorkbooks.h"
#include "reports/window/ReportWindows.h"
#include "reports/window/frmdywj.h"

namespace hyd::tables {

namespace {

ReportBuilder::Hook PagedExport(excel::PagedWorkbookPlan plan) {
  // The hook owns the plan and only reads it, so it outlives this call and serves repeated
  // exports.
  return [plan = std::move(plan)](frmdywj& w) { excel::ExportPagedReport(w, plan); };
}

}  // namespace

void InstallAnalysisTables(HydBudget& program) {
  ReportBuilderTable& builders = program.Module<ReportWindows>().Builders;
  // Reports 23, 27 and 28 also name a BuildItemSheet for their item selector; 26 and 32 leave it
  // unset.
  builders.Register(23, {.Build = BuildTableA03,
                         .BuildItemSheet = BuildTableA03Sheet,
                         .Export = PagedExport(excel::SubitemBudgetWorkbook())});
  builders.Register(26, {.Build = BuildTableA06, .Export = excel::AppendixExport(excel::Table03FormWorkbook())});
  builders.Register(27, {.Build = BuildTableA07,
                         .BuildItemSheet = BuildTableA07Sheet,
                         .Export = PagedExport(excel::AnalysisByItemWorkbook())});
  builders.Register(28, {.Build = BuildTableA08,
                         .BuildItemSheet = BuildTableA08Sheet,
                         .Export = PagedExport(excel::AnalysisTotalsWorkbook())});
  builders.Register(32, {.Build = BuildTableA12, .Export = excel::AppendixExport(excel::PriceCompositionWorkbook())});
}

}  // namespace hyd::tables

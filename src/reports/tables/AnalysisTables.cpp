#include "reports/tables/AnalysisTables.h"

#include <utility>

#include "mainwindow/HydBudget.h"
#include "reports/excel/AnalysisWorkbooks.h"
#include "reports/window/ReportWindows.h"
#include "reports/window/frmdywj.h"

namespace hyd::tables {

void InstallAnalysisTables(HydBudget& program) {
  ReportBuilderTable& builders = program.Module<ReportWindows>().Builders;
  ReportBuilder a08;
  a08.Build = BuildTableA08;
  a08.BuildItemSheet = BuildTableA08Sheet;
  a08.Export = [](frmdywj& w) { excel::ExportPagedReport(w, excel::AnalysisTotalsWorkbook()); };
  builders.Register(28, std::move(a08));
}

}  // namespace hyd::tables

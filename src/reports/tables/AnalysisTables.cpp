#include "reports/tables/AnalysisTables.h"

#include <utility>

#include "mainwindow/HydBudget.h"
#include "reports/excel/AnalysisWorkbooks.h"
#include "reports/window/ReportWindows.h"
#include "reports/window/frmdywj.h"

namespace hyd::tables {

void InstallAnalysisTables(HydBudget& program) {
  ReportBuilderTable& builders = program.Module<ReportWindows>().Builders;
  ReportBuilder a03;
  a03.Build = BuildTableA03;
  a03.BuildItemSheet = BuildTableA03Sheet;
  a03.Export = [](frmdywj& w) { excel::ExportPagedReport(w, excel::SubitemBudgetWorkbook()); };
  builders.Register(23, std::move(a03));
  ReportBuilder a06;
  a06.Build = BuildTableA06;
  builders.Register(26, std::move(a06));
  ReportBuilder a07;
  a07.Build = BuildTableA07;
  a07.BuildItemSheet = BuildTableA07Sheet;
  a07.Export = [](frmdywj& w) { excel::ExportPagedReport(w, excel::AnalysisByItemWorkbook()); };
  builders.Register(27, std::move(a07));
  ReportBuilder a12;
  a12.Build = BuildTableA12;
  builders.Register(32, std::move(a12));
  ReportBuilder a08;
  a08.Build = BuildTableA08;
  a08.BuildItemSheet = BuildTableA08Sheet;
  a08.Export = [](frmdywj& w) { excel::ExportPagedReport(w, excel::AnalysisTotalsWorkbook()); };
  builders.Register(28, std::move(a08));
}

}  // namespace hyd::tables

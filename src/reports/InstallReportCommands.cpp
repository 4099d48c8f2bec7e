/*
 * Calls the installers of the report window, the preview and the table groups one after another on
 * the same program object. A new group of reports joins by adding its install call to this list.
 */
#include "reports/InstallReportCommands.h"

#include "mainwindow/HydBudget.h"
#include "reports/preview/InstallPreview.h"
#include "reports/tables/AnalysisTables.h"
#include "reports/tables/BillTables.h"
#include "reports/tables/InstallEstimateTables.h"
#include "reports/tables/ItemAnalysisTables.h"
#include "reports/tables/ResourceReportTables.h"
#include "reports/window/InstallReportWindow.h"

namespace hyd {

void InstallReportCommands(HydBudget& program) {
  InstallReportWindow(program);
  InstallPreview(program);
  InstallEstimateTables(program);
  tables::InstallBillTables(program);
  tables::InstallAnalysisTables(program);
  tables::InstallItemAnalysisTables(program);
  tables::InstallResourceTables(program);
}

}  // namespace hyd

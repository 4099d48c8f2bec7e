#include "reports/InstallReportCommands.h"

#include "mainwindow/HydBudget.h"
#include "reports/preview/InstallPreview.h"
#include "reports/tables/BillTables.h"
#include "reports/tables/InstallEstimateTables.h"
#include "reports/tables/ResourceReportTables.h"
#include "reports/window/InstallReportWindow.h"

namespace hyd {

void InstallReportCommands(HydBudget& program) {
  InstallReportWindow(program);
  InstallPreview(program);
  InstallEstimateTables(program);
  tables::InstallBillTables(program);
  tables::InstallResourceTables(program);
}

}  // namespace hyd

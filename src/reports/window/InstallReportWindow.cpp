#include "reports/window/InstallReportWindow.h"

#include "mainwindow/HydBudget.h"

namespace hyd {

void InstallReportWindow(HydBudget& program) { (void)program; }

}  // namespace hyd

#include "reports/preview/InstallPreview.h"

#include "mainwindow/HydBudget.h"

namespace hyd {

void InstallPreview(HydBudget& program) { (void)program; }

}  // namespace hyd

#include "quotapanels/InstallQuotaPanelCommands.h"

#include "mainwindow/HydBudget.h"

namespace hyd {

void InstallQuotaPanelCommands(HydBudget& program) { (void)program; }

}  // namespace hyd

#include "project/workspace/InstallWorkspaceCommands.h"

#include "mainwindow/HydBudget.h"

namespace hyd {

void InstallWorkspaceCommands(HydBudget& program) { (void)program; }

}  // namespace hyd

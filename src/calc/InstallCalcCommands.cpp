#include "calc/InstallCalcCommands.h"

#include "mainwindow/HydBudget.h"

namespace hyd {

void InstallCalcCommands(HydBudget& program) { (void)program; }

}  // namespace hyd

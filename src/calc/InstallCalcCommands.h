#pragma once
// Registers the calculation's procedures and windows in the program's command table.
namespace hyd {

class HydBudget;

void InstallCalcCommands(HydBudget& program);

}  // namespace hyd

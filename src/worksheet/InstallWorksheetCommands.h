#pragma once
// Registers the worksheet's procedures and the edit commands it provides in the program's command
// table.
namespace hyd {

class HydBudget;

void InstallWorksheetCommands(HydBudget& program);

}  // namespace hyd

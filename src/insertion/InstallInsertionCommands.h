#pragma once
// Registers the item and quota insertion windows in the program's command table.
namespace hyd {

class HydBudget;

void InstallInsertionCommands(HydBudget& program);

}  // namespace hyd

#pragma once
// Registers the quota panels' procedures in the program's command table.
namespace hyd {

class HydBudget;

void InstallQuotaPanelCommands(HydBudget& program);

}  // namespace hyd

#pragma once
// Registers the project-properties, fee-rate and password windows and the input box.
namespace hyd {

class HydBudget;
class frmgczy;

void InstallPropertiesCommands(HydBudget& program);

// 工程类别 of the project-properties window: the class table, modal, owned by it.
void ShowProjectClassTable(HydBudget& program, frmgczy& owner);

}  // namespace hyd

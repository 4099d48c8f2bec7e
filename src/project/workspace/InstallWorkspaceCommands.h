#pragma once
// Registers the workspace trees, quota modules, imports and exports.
namespace hyd {

class HydBudget;

void InstallWorkspaceCommands(HydBudget& program);

}  // namespace hyd

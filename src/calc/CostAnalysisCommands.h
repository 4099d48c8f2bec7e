#pragma once
// Registers the formula refresh, the automatic fee classes and the cost analysis windows.
namespace hyd {
class HydBudget;
void InstallAnalysisCommands(HydBudget& program);
}  // namespace hyd

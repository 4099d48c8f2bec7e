#pragma once
// Registers the report, preview and export windows in the program's command table.
namespace hyd {

class HydBudget;

void InstallReportCommands(HydBudget& program);

}  // namespace hyd

#pragma once
// Registers the report window and its commands.
namespace hyd {

class HydBudget;

void InstallReportWindow(HydBudget& program);

}  // namespace hyd

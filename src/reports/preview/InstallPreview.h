#pragma once
// Registers the print preview window and its commands.
namespace hyd {

class HydBudget;

void InstallPreview(HydBudget& program);

}  // namespace hyd

#pragma once

namespace hyd {

class HydBudget;

// The quota adjustment dialog frmdetz, opened modally over the main window on CurrentRow.
void InstallAdjustmentCommands(HydBudget& program);

}  // namespace hyd

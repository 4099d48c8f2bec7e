#pragma once
// Registers the other-fee, unit price × quantity, insurance and custom-formula windows in the program's command table.
namespace hyd {

class HydBudget;

void InstallOtherFeeCommands(HydBudget& program);

}  // namespace hyd

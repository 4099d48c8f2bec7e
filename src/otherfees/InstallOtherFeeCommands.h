#pragma once
// Registers the other-fee, unit price × quantity and insurance windows in the program's command table.
namespace hyd {

class HydBudget;

void InstallOtherFeeCommands(HydBudget& program);

}  // namespace hyd

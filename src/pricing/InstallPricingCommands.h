#pragma once
// The price window's commands: 预算单价 (ysdjh) and the window itself (frmysdj), which the
// calculation opens when the user chooses to type the missing prices.
namespace hyd {

class HydBudget;

void InstallPricingCommands(HydBudget& program);

}  // namespace hyd

#pragma once
// The price window's commands: 预算单价 (ysdjh) and the window itself (frmysdj), which the
// calculation opens when the user chooses to type the missing prices; and the supplementary
// library editor (frmbcde) of 定额 > 补充定额.
namespace hyd {

class HydBudget;

void InstallPricingCommands(HydBudget& program);

}  // namespace hyd

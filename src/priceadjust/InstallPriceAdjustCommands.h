#pragma once
// Registers the total price adjustment window (frmzjtz, run by 工具 > 总价调整 after its
// calculation) and the bill report's unit price × coefficient (frmdjchxsh, the report window's
// 单价×系数).
namespace hyd {

class HydBudget;

void InstallPriceAdjustCommands(HydBudget& program);

}  // namespace hyd

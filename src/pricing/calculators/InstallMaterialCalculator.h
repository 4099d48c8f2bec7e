#pragma once
// The material price calculator (frmcldjjs), which the price window opens from 单价计算.
namespace hyd {

class HydBudget;

void InstallMaterialCalculatorCommands(HydBudget& program);

}  // namespace hyd

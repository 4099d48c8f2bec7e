#pragma once
// Registers the project-properties, fee-rate, fee-class and password windows and the input box.
namespace hyd {

class HydBudget;
class frmgczy;

void InstallPropertiesCommands(HydBudget& program);

// 工程类别 of the project-properties window: the class table, modal, owned by it.
void ShowProjectClassTable(HydBudget& program, frmgczy& owner);

// [工程类别划分] of the fee-class list: the notes on the fee categories, modeless.
void ShowFeeCategoryNotes(HydBudget& program);

}  // namespace hyd

#pragma once
// The item pickers of the worksheet: "frmxmjm" (standard item tables of an estimate) and
// "frmgclqd" (tender item template of a bill of quantities), each created afresh, shown modally
// over the main window and destroyed when it closes.
namespace hyd {

class HydBudget;

void InstallItemPickerCommands(HydBudget& program);

}  // namespace hyd

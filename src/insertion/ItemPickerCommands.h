#pragma once
// The item pickers of the worksheet: "frmxmjm" (standard item tables of an estimate) and
// "frmgclqd" (tender item template of a bill of quantities), each created afresh, shown modally
// over the main window and destroyed when it closes; and the floating item insertion window.
namespace hyd {

class HydBudget;
class frmxmtj;

// The item insertion window "frmxmtj" ("项目添加"), loaded at its first touch; "frmxmtj" shows it
// modelessly, "frmxmtj.Hide" hides it.
frmxmtj& ItemInsertionWindow(HydBudget& program);
bool ItemInsertionWindowLoaded(HydBudget& program);

void InstallItemPickerCommands(HydBudget& program);

}  // namespace hyd

#pragma once
// The worksheet's editing dialogs, registered by their window names.

namespace hyd {

class HydBudget;
class frmjsq;

void InstallWorksheetDialogs(HydBudget& program);

// The expression calculator, loaded when it is not.
frmjsq& CalculatorWindow(HydBudget& program);

}  // namespace hyd

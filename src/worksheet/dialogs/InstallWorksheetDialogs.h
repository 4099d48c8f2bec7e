#pragma once
// The worksheet's editing dialogs, registered by their window names.

namespace hyd {

class HydBudget;
class frmjsq;
class frmFlexNote;
class frmcrtsfh;

void InstallWorksheetDialogs(HydBudget& program);

// The expression calculator, loaded when it is not.
frmjsq& CalculatorWindow(HydBudget& program);

// The open note pop-up and the loaded symbol palette, or nullptr.
frmFlexNote* OpenCellNote(HydBudget& program);
frmcrtsfh* SymbolPalette(HydBudget& program);

}  // namespace hyd

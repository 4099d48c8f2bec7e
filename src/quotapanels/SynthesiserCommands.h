#pragma once
// Opening the concrete quota synthesiser. The item insertion window hands a budget quota over
// with HandOverToSynthesiser; the command "frmdezntz" opens the window on whatever the
// SynthesiserChoices hold.
#include <string_view>

namespace ui {
class Form;
}

namespace hyd {

class HydBudget;

// Shows the synthesiser modally, owned by `opener` (the item insertion window; null: the main
// window), on the quota in SynthesiserChoices elements 1 and 3.
void OpenSynthesiser(HydBudget& program, ui::Form* opener);

// The synthesiser test of a budget quota being inserted: `quotaLine` is the chosen quota's
// names-file line. Elements 1, 3 and 4 of QuotaAdjustChoices are emptied; when the
// adjustable-resources file lists the quota, or the quota is one whose detonators are
// alternatives (and the file has a line), the quota is handed over, the synthesiser shown and
// true returned: the synthesiser then inserts the rows itself. False: insert the quota as usual.
// A missing adjustable-resources file raises vb::Error 53, for the caller's own message.
bool HandOverToSynthesiser(HydBudget& program, std::string_view quotaLine, ui::Form* opener);

void InstallSynthesiserCommands(HydBudget& program);

}  // namespace hyd

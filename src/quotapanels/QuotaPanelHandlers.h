#pragma once
// The event handlers of the lower quota panes, connected by frmzhuct::ConnectQuotaPanelHandlers.
#include <string>

#include "platform/grid/Grid.h"
#include "quota/ResourceTables.h"

namespace hyd {
class frmzhuct;
}

namespace hyd::quotapanels {

// The composition grid VSFlexGrid5.
void CompositionBeforeRowColChange(frmzhuct& main, int oldRow, int oldCol);
void CompositionAfterRowColChange(frmzhuct& main, int newRow, int newCol);
void CompositionStartEdit(frmzhuct& main, int row, int col);
void CompositionAfterEdit(frmzhuct& main, int row, int col);
void CompositionCellButtonClick(frmzhuct& main);
void CompositionClick(frmzhuct& main);
void CompositionDblClick(frmzhuct& main);

// The properties grid VSFlexGrid6, the fee-switch list List6 and its buttons.
// The click on cell (row, col) of the properties grid: opens the editor that fits it.
void PropertiesClick(frmzhuct& main, int row, int col);
void PropertiesBeforeRowColChange(frmzhuct& main, int oldRow, int oldCol);
void PropertiesAfterRowColChange(frmzhuct& main, int newRow, int newCol);
void PropertiesAfterEdit(frmzhuct& main);
// The labour, material and machine factors hold numbers: other text typed into one is refused
// with a message and the cell gets its former text back. True when refused.
bool RefuseFactorThatIsNoNumber(frmzhuct& main, int row, int col);
void FeeSwitchSummary(frmzhuct& main);
void ClearFeeSwitches(frmzhuct& main);    // Command13
void RestoreFeeSwitches(frmzhuct& main);  // Command14
void ApplyFeeSwitches(frmzhuct& main);    // Command8
void PickCombinationQuota(frmzhuct& main);  // Command2

// The mix list VSFlexGrid7 and the resource list VSFlexGrid8.
void RefillResourceList(frmzhuct& main, int filter);  // 1..7
void RefillMixList(frmzhuct& main, int filter);       // 1..10
void ChooseMix(frmzhuct& main);
void MixComposition(frmzhuct& main);
void NameMix(frmzhuct& main, int row);
void EditResourceList(frmzhuct& main, int row, int col);
void AddPickedResource(frmzhuct& main);
void MarkPickRow(frmzhuct& main, bool mixList, int row, int col, bool on);
// Fills the mix list with the mixes that fit a composition line of code `code`.
void FillMixListFor(frmzhuct& main, long code);

// The name, unit, limit and budget price of line r (name in column nameCol, the others after it)
// become the project's values of resource c.
void SetResourceValues(ResourceTables& tables, long c, const grid::Grid& g, int r, int nameCol);

// The pane tool bar Toolbar4, by button key.
void PanelToolbarClick(frmzhuct& main, const std::string& key);

}  // namespace hyd::quotapanels

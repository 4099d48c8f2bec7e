#pragma once
// Which worksheet row a store of the quota panes may write.
namespace hyd {
class frmzhuct;
}

namespace hyd::quotapanels {

// The row the panes were filled from, when a store may write it now: the panes show a row
// (PanelRow ≥ 1), the worksheet's current row is still that row, the row still carries the
// RowId and quota number it had then, and that number is a quota (10000 or more). Otherwise 0.
int StorablePanelRow(frmzhuct& main);

}  // namespace hyd::quotapanels

#pragma once
// The budget price of every priced machine rebuilt from its shift composition and the current
// prices of the labour, fuel and power it consumes: after the total price adjustment has
// rewritten or restored the prices of labour and materials, the machines must follow them.
#include "quota/DataFolder.h"
#include "quota/ResourceTables.h"

namespace hyd::priceadjust {

struct MachineRefreshOutcome {
  bool completed = true;
  long failedCode = 0;  // the machine at which a failure ended the refresh
};

// Codes 1000 to 2500 whose budget price is not 0, in ascending order: the project's own
// composition line, else the first line of the supplementary machine table, else of the shipped
// one; a table that is not there holds no line. Components above their limit price count at the
// limit, their excess (to the cent) is the machine's over-limit difference, as the collection of
// resources in use has it. A machine without a line of its own code keeps its price. A failure
// (neither table there for a machine that needs one, a component code outside the tables) ends
// the refresh at that machine: those before it keep their new prices.
MachineRefreshOutcome RefreshMachineShiftPrices(ResourceTables& resources, const DataFolder& data);

}  // namespace hyd::priceadjust

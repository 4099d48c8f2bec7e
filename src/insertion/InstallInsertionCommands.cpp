#include "insertion/InstallInsertionCommands.h"

#include "insertion/ItemPickerCommands.h"
#include "insertion/QuotaBrowserCommands.h"

namespace hyd {

void InstallInsertionCommands(HydBudget& program) {
  // The quota library browser and the quota-number picker.
  InstallQuotaBrowserCommands(program);
  // The standard item table and tender template pickers.
  InstallItemPickerCommands(program);
}

}  // namespace hyd

#include "insertion/InstallInsertionCommands.h"

#include "insertion/QuotaBrowserCommands.h"

namespace hyd {

void InstallInsertionCommands(HydBudget& program) {
  // The quota library browser and the quota-number picker.
  InstallQuotaBrowserCommands(program);
}

}  // namespace hyd

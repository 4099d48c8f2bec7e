#include "adjustment/InstallAdjustmentCommands.h"

#include <memory>

#include "adjustment/frmdetz.h"
#include "mainwindow/HydBudget.h"

namespace hyd {

namespace {

struct AdjustmentWindows {
  explicit AdjustmentWindows(HydBudget& program)
      : frmdetz([&program] { return std::make_unique<hyd::frmdetz>(program); }) {}
  ui::FormSlot<hyd::frmdetz> frmdetz;
};

void OpenQuotaAdjustment(HydBudget& program) {
  ui::FormSlot<hyd::frmdetz>& slot = program.Module<AdjustmentWindows>().frmdetz;
  // Every opening starts from the row.
  if (slot.IsLoaded()) slot->Unload();
  slot->Show(true, &program.frmzhuct.Get());
}

}  // namespace

void InstallAdjustmentCommands(HydBudget& program) {
  HydBudget* p = &program;
  program.Commands.Register("frmdetz", [p] { OpenQuotaAdjustment(*p); });
}

}  // namespace hyd

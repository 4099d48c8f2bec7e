#include "insertion/ItemPickerCommands.h"

#include <memory>

#include "insertion/frmgclqd.h"
#include "insertion/frmxmjm.h"
#include "mainwindow/HydBudget.h"

namespace hyd {

namespace {

struct ItemPickerWindows {
  explicit ItemPickerWindows(HydBudget& program)
      : frmxmjm([&program] { return std::make_unique<hyd::frmxmjm>(program); }),
        frmgclqd([&program] { return std::make_unique<hyd::frmgclqd>(program); }) {}
  ui::FormSlot<hyd::frmxmjm> frmxmjm;
  ui::FormSlot<hyd::frmgclqd> frmgclqd;
};

template <typename Window>
void ShowAfresh(HydBudget& program, ui::FormSlot<Window>& slot) {
  // The worksheet's current row is the row the picker inserts below.
  program.ModPubVar.ProjectState.CurrentRow = program.frmzhuct->VSFlexGrid1.Row();
  if (slot.IsLoaded()) slot->Unload();
  slot->Show(true, &program.frmzhuct.Get());
  if (slot.IsLoaded()) slot->Unload();
}

}  // namespace

void InstallItemPickerCommands(HydBudget& program) {
  HydBudget* p = &program;
  program.Commands.Register("frmxmjm", [p] { ShowAfresh(*p, p->Module<ItemPickerWindows>().frmxmjm); });
  program.Commands.Register("frmgclqd", [p] { ShowAfresh(*p, p->Module<ItemPickerWindows>().frmgclqd); });
}

}  // namespace hyd

/*
 * Holds the three picker windows in one module of the program and registers the commands that open
 * them. The two modal pickers go through ShowAfresh, which discards the form before and after use,
 * while the insertion window stays in its slot and is merely shown and hidden.
 */
#include "insertion/ItemPickerCommands.h"

#include <memory>

#include "insertion/frmgclqd.h"
#include "insertion/frmxmtj.h"
#include "insertion/frmxmjm.h"
#include "mainwindow/HydBudget.h"

namespace hyd {

namespace {

// The factories keep a reference to the program, so it must outlive these slots.
struct ItemPickerWindows {
  explicit ItemPickerWindows(HydBudget& program)
      : frmxmjm([&program] { return std::make_unique<hyd::frmxmjm>(program); }),
        frmgclqd([&program] { return std::make_unique<hyd::frmgclqd>(program); }),
        frmxmtj([&program] { return std::make_unique<hyd::frmxmtj>(program); }) {}
  ui::FormSlot<hyd::frmxmjm> frmxmjm;
  ui::FormSlot<hyd::frmgclqd> frmgclqd;
  ui::FormSlot<hyd::frmxmtj> frmxmtj;
};

template <typename Window>
void ShowAfresh(HydBudget& program, ui::FormSlot<Window>& slot) {
  // The worksheet's current row is the row the picker inserts below.
  program.ModPubVar.ProjectState.CurrentRow = program.frmzhuct->VSFlexGrid1.Row();
  // A form left loaded would show its old contents. The check comes first because reaching through
  // the slot would load a form just to unload it.
  if (slot.IsLoaded()) slot->Unload();
  slot->Show(true, &program.frmzhuct.Get());
  // The picker may already have unloaded itself while it was shown, hence the second check.
  if (slot.IsLoaded()) slot->Unload();
}

}  // namespace

frmxmtj& ItemInsertionWindow(HydBudget& program) { return program.Module<ItemPickerWindows>().frmxmtj.Get(); }

bool ItemInsertionWindowLoaded(HydBudget& program) { return program.Module<ItemPickerWindows>().frmxmtj.IsLoaded(); }

void InstallItemPickerCommands(HydBudget& program) {
  HydBudget* p = &program;
  program.Commands.Register("frmxmjm", [p] { ShowAfresh(*p, p->Module<ItemPickerWindows>().frmxmjm); });
  program.Commands.Register("frmgclqd", [p] { ShowAfresh(*p, p->Module<ItemPickerWindows>().frmgclqd); });
  // The insertion window floats beside the worksheet, owned by nobody; hiding keeps its lists.
  program.Commands.Register("frmxmtj", [p] { ItemInsertionWindow(*p).Show(false); });
  program.Commands.Register("frmxmtj.Hide", [p] {
    // Asking first keeps a hide command from loading the window.
    if (ItemInsertionWindowLoaded(*p)) ItemInsertionWindow(*p).Hide();
  });
}

}  // namespace hyd

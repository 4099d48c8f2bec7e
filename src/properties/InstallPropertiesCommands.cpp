/*
 * Connects the property windows to the program: most open through a named command, one through a
 * service and two through functions that other windows call. The handlers fetch the shared
 * PropertiesWindows module when they run, not when they are registered. Modal windows get an
 * owner, while the modeless ones go through ShowModeless.
 */
#include "properties/InstallPropertiesCommands.h"

#include <memory>

#include "mainwindow/HydBudget.h"
#include "platform/ui/FormSlot.h"
#include "properties/frmfljs.h"
#include "properties/frmfxqf.h"
#include "properties/frmgclbhf.h"
#include "properties/frmgczy.h"
#include "properties/frmqflb.h"
#include "properties/frmgxflsz.h"
#include "properties/frmszkl.h"

namespace hyd {

namespace {

// Each window is built afresh at every opening and keeps nothing once closed.
struct PropertiesWindows {
  // The frmqflb factory captures this and reads the frmgczy slot when it runs, so the struct must
  // stay at one address once built.
  explicit PropertiesWindows(HydBudget& program)
      : frmgczy([&program] { return std::make_unique<hyd::frmgczy>(program); }),
        frmfljs([&program] { return std::make_unique<hyd::frmfljs>(program); }),
        frmszkl([&program] { return std::make_unique<hyd::frmszkl>(program); }),
        frmsrkl([&program] { return std::make_unique<hyd::frmsrkl>(program); }),
        frmqflb([this, &program] { return std::make_unique<hyd::frmqflb>(program, *frmgczy); }),
        frmfxqf([&program] { return std::make_unique<hyd::frmfxqf>(program); }),
        frmgclbhf([&program] { return std::make_unique<hyd::frmgclbhf>(program); }),
        frmgxflsz([&program] { return std::make_unique<hyd::frmgxflsz>(program); }) {}
  // Declared before frmqflb, which is built with a reference to this window; members are destroyed
  // in reverse order, so this slot goes last.
  ui::FormSlot<hyd::frmgczy> frmgczy;
  ui::FormSlot<hyd::frmfljs> frmfljs;
  ui::FormSlot<hyd::frmszkl> frmszkl;
  ui::FormSlot<hyd::frmsrkl> frmsrkl;
  ui::FormSlot<hyd::frmqflb> frmqflb;
  ui::FormSlot<hyd::frmfxqf> frmfxqf;
  ui::FormSlot<hyd::frmgclbhf> frmgclbhf;
  ui::FormSlot<hyd::frmgxflsz> frmgxflsz;
};

// Modeless windows without owner: a second opening brings the open one forward.
template <class Window>
void ShowModeless(ui::FormSlot<Window>& slot) {
  // IsLoaded comes first, so the visibility test is not put to a window that is not loaded.
  if (slot.IsLoaded() && slot->Visible()) {
    slot->SetFocus();
    return;
  }
  slot->Show(false);
}

}  // namespace

void InstallPropertiesCommands(HydBudget& program) {
  // The handlers keep this pointer by value, so the program object must outlive its registered
  // commands.
  HydBudget* p = &program;
  program.Commands.Register("frmgczy", [p] { p->Module<PropertiesWindows>().frmgczy->Show(true, &p->frmzhuct.Get()); });
  program.Commands.Register("frmfljs", [p] { p->Module<PropertiesWindows>().frmfljs->Show(true, &p->frmzhuct.Get()); });
  program.Commands.Register("frmszkl", [p] { p->Module<PropertiesWindows>().frmszkl->Show(true, &p->frmzhuct.Get()); });
  program.Commands.Register("frmfxqf", [p] { ShowModeless(p->Module<PropertiesWindows>().frmfxqf); });
  program.Commands.Register("frmgxflsz", [p] { p->Module<PropertiesWindows>().frmgxflsz->Show(true, &p->frmzhuct.Get()); });
  // The input box can be asked for from different windows, so the caller passes the owner instead
  // of the main window being taken.
  program.Services.frmsrkl = [p](ui::Form& owner) { p->Module<PropertiesWindows>().frmsrkl->Show(true, &owner); };
}

void ShowProjectClassTable(HydBudget& program, frmgczy& owner) {
  program.Module<PropertiesWindows>().frmqflb->Show(true, &owner);
}

void ShowFeeCategoryNotes(HydBudget& program) { ShowModeless(program.Module<PropertiesWindows>().frmgclbhf); }

}  // namespace hyd

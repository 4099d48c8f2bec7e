#include "properties/InstallPropertiesCommands.h"

#include <memory>

#include "mainwindow/HydBudget.h"
#include "platform/ui/FormSlot.h"
#include "properties/frmfljs.h"
#include "properties/frmgczy.h"
#include "properties/frmqflb.h"
#include "properties/frmszkl.h"

namespace hyd {

namespace {

// Each window is built afresh at every opening and keeps nothing once closed.
struct PropertiesWindows {
  explicit PropertiesWindows(HydBudget& program)
      : frmgczy([&program] { return std::make_unique<hyd::frmgczy>(program); }),
        frmfljs([&program] { return std::make_unique<hyd::frmfljs>(program); }),
        frmszkl([&program] { return std::make_unique<hyd::frmszkl>(program); }),
        frmsrkl([&program] { return std::make_unique<hyd::frmsrkl>(program); }),
        frmqflb([this, &program] { return std::make_unique<hyd::frmqflb>(program, *frmgczy); }) {}
  ui::FormSlot<hyd::frmgczy> frmgczy;
  ui::FormSlot<hyd::frmfljs> frmfljs;
  ui::FormSlot<hyd::frmszkl> frmszkl;
  ui::FormSlot<hyd::frmsrkl> frmsrkl;
  ui::FormSlot<hyd::frmqflb> frmqflb;
};

}  // namespace

void InstallPropertiesCommands(HydBudget& program) {
  HydBudget* p = &program;
  program.Commands.Register("frmgczy", [p] { p->Module<PropertiesWindows>().frmgczy->Show(true, &p->frmzhuct.Get()); });
  program.Commands.Register("frmfljs", [p] { p->Module<PropertiesWindows>().frmfljs->Show(true, &p->frmzhuct.Get()); });
  program.Commands.Register("frmszkl", [p] { p->Module<PropertiesWindows>().frmszkl->Show(true, &p->frmzhuct.Get()); });
  program.Services.frmsrkl = [p](ui::Form& owner) { p->Module<PropertiesWindows>().frmsrkl->Show(true, &owner); };
}

void ShowProjectClassTable(HydBudget& program, frmgczy& owner) {
  program.Module<PropertiesWindows>().frmqflb->Show(true, &owner);
}

}  // namespace hyd

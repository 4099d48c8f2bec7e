#include "pricing/calculators/InstallUtilityCalculators.h"

#include <memory>

#include "mainwindow/HydBudget.h"
#include "platform/ui/FormSlot.h"
#include "pricing/calculators/CalculatorWindows.h"
#include "pricing/calculators/frmfcxm.h"
#include "pricing/calculators/frmfsd.h"
#include "pricing/calculators/frmhnttz.h"
#include "pricing/calculators/frmphbzc.h"
#include "pricing/calculators/frmylccsy.h"
#include "pricing/frmysdj.h"

namespace hyd {

namespace {

// Each window is built afresh at every opening and keeps nothing once it is closed.
struct UtilityCalculatorWindows {
  explicit UtilityCalculatorWindows(HydBudget& program)
      : frmphbzc([&program] { return std::make_unique<hyd::frmphbzc>(program); }),
        frmfcxm([&program] { return std::make_unique<hyd::frmfcxm>(program); }),
        frmfsd([&program] { return std::make_unique<hyd::frmfsd>(program); }),
        frmylccsy([&program] { return std::make_unique<hyd::frmylccsy>(program); }),
        frmhnttz([&program] { return std::make_unique<hyd::frmhnttz>(program); }) {}
  ui::FormSlot<hyd::frmphbzc> frmphbzc;
  ui::FormSlot<hyd::frmfcxm> frmfcxm;
  ui::FormSlot<hyd::frmfsd> frmfsd;
  ui::FormSlot<hyd::frmylccsy> frmylccsy;
  ui::FormSlot<hyd::frmhnttz> frmhnttz;
};

// The window that opened a calculator owns it: the price window when it is open, else the
// quota adjustment dialog or the main window, whichever is active.
ui::Form* Opener(HydBudget& program) {
  if (frmysdj* prices = calculators::OpenPriceWindow(program)) return prices;
  ui::Form* active = program.App.ActiveForm();
  return active ? active : &program.frmzhuct.Get();
}

}  // namespace

void InstallUtilityCalculators(HydBudget& program) {
  HydBudget* p = &program;
  // The command of one window: show it modal over its opener.
  const auto show = [p](auto slot) {
    return [p, slot] { (p->Module<UtilityCalculatorWindows>().*slot)->Show(true, Opener(*p)); };
  };
  program.Commands.Register("frmphbzc", show(&UtilityCalculatorWindows::frmphbzc));
  program.Commands.Register("frmfcxm", show(&UtilityCalculatorWindows::frmfcxm));
  program.Commands.Register("frmfsd", show(&UtilityCalculatorWindows::frmfsd));
  program.Commands.Register("frmylccsy", show(&UtilityCalculatorWindows::frmylccsy));
  program.Commands.Register("frmhnttz", show(&UtilityCalculatorWindows::frmhnttz));
}

}  // namespace hyd

#include "pricing/InstallPricingCommands.h"

#include <exception>
#include <memory>

#include "mainwindow/HydBudget.h"
#include "platform/ui/FormSlot.h"
#include "pricing/calculators/InstallUtilityCalculators.h"
#include "pricing/frmysdj.h"

namespace hyd {

namespace {

// Built afresh at every opening: nothing of the grids outlives the window.
struct PricingWindows {
  explicit PricingWindows(HydBudget& program)
      : frmysdj([&program] { return std::make_unique<hyd::frmysdj>(program); }) {}
  ui::FormSlot<hyd::frmysdj> frmysdj;
};

void ShowPriceWindow(HydBudget& program) {
  program.Module<PricingWindows>().frmysdj->Show(true, &program.frmzhuct.Get());
}

}  // namespace

void InstallPricingCommands(HydBudget& program) {
  HydBudget* p = &program;
  program.Commands.Register("frmysdj", [p] { ShowPriceWindow(*p); });
  // 预算单价: the resources in use collected, then the window; a failure ends it silently.
  program.Commands.Register("ysdjh", [p] {
    try {
      p->Commands.Run("Ysdjsx");
      ShowPriceWindow(*p);
    } catch (const std::exception&) {
    }
  });
  InstallUtilityCalculators(program);
}

}  // namespace hyd

#include "pricing/InstallPricingCommands.h"

#include <exception>
#include <memory>

#include "mainwindow/HydBudget.h"
#include "platform/ui/FormSlot.h"
#include "pricing/calculators/InstallUtilityCalculators.h"
#include "pricing/frmysdj.h"
#include "pricing/supplementary/frmbcde.h"

namespace hyd {

namespace {

// Built afresh at every opening: nothing of the grids outlives the window.
struct PricingWindows {
  explicit PricingWindows(HydBudget& program)
      : frmysdj([&program] { return std::make_unique<hyd::frmysdj>(program); }),
        frmbcde([&program] { return std::make_unique<hyd::frmbcde>(program); }) {}
  ui::FormSlot<hyd::frmysdj> frmysdj;
  ui::FormSlot<hyd::frmbcde> frmbcde;
};

void ShowPriceWindow(HydBudget& program) {
  program.Module<PricingWindows>().frmysdj->Show(true, &program.frmzhuct.Get());
}

}  // namespace

void InstallPricingCommands(HydBudget& program) {
  HydBudget* p = &program;
  program.Commands.Register("frmysdj", [p] { ShowPriceWindow(*p); });
  // 补充定额: the supplementary library editor, modal over the main window.
  program.Commands.Register("frmbcde",
                            [p] { p->Module<PricingWindows>().frmbcde->Show(true, &p->frmzhuct.Get()); });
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

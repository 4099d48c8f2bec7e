#include "pricing/calculators/InstallMaterialCalculator.h"

#include <memory>

#include "mainwindow/HydBudget.h"
#include "platform/ui/FormSlot.h"
#include "pricing/calculators/CalculatorWindows.h"
#include "pricing/calculators/frmcldjjs.h"
#include "pricing/frmysdj.h"

namespace hyd {

namespace {

// Built afresh at every opening: the sheets are rebuilt from the project's records each time.
struct MaterialCalculatorWindows {
  explicit MaterialCalculatorWindows(HydBudget& program)
      : frmcldjjs([&program] { return std::make_unique<hyd::frmcldjjs>(program); }) {}
  ui::FormSlot<hyd::frmcldjjs> frmcldjjs;
};

}  // namespace

void InstallMaterialCalculatorCommands(HydBudget& program) {
  HydBudget* p = &program;
  program.Commands.Register("frmcldjjs", [p] {
    // Modal over the price window, whose grids it reads while it is open.
    ui::Form* owner = calculators::OpenPriceWindow(*p);
    if (!owner) owner = p->App.ActiveForm();
    p->Module<MaterialCalculatorWindows>().frmcldjjs->Show(true, owner);
  });
}

}  // namespace hyd

/*
 * Registers two handlers, each of which fetches the window slots from the program only when its
 * command runs, then shows one window with its owner. The handlers and the slots' factories hold a
 * pointer or reference to the program, so it must outlive them.
 */
#include "priceadjust/InstallPriceAdjustCommands.h"

#include <memory>

#include "mainwindow/HydBudget.h"
#include "platform/ui/FormSlot.h"
#include "priceadjust/frmdjchxsh.h"
#include "priceadjust/frmzjtz.h"
#include "reports/window/ReportWindowCommands.h"
#include "reports/window/ReportWindows.h"

namespace hyd {

namespace {

// Both windows are built afresh at every opening and keep nothing once closed.
struct PriceAdjustWindows {
  explicit PriceAdjustWindows(HydBudget& program)
      : frmzjtz([&program] { return std::make_unique<hyd::frmzjtz>(program); }),
        frmdjchxsh([&program] {
          return std::make_unique<hyd::frmdjchxsh>(program.Module<ReportWindows>().frmdywj.Get());
        }) {}
  ui::FormSlot<hyd::frmzjtz> frmzjtz;
  ui::FormSlot<hyd::frmdjchxsh> frmdjchxsh;
};

}  // namespace

void InstallPriceAdjustCommands(HydBudget& program) {
  HydBudget* p = &program;
  program.Commands.Register("frmzjtz", [p] { p->Module<PriceAdjustWindows>().frmzjtz->Show(true, &p->frmzhuct.Get()); });
  program.Commands.Register(kUnitPriceFactorCommand, [p] {
    // The owner is the same report window the factory passes to frmdjchxsh, so the dialog scales
    // the grid of its own owner.
    p->Module<PriceAdjustWindows>().frmdjchxsh->Show(true, &p->Module<ReportWindows>().frmdywj.Get());
  });
}

}  // namespace hyd

#include "pricing/calculators/CalculatorWindows.h"

#include "mainwindow/HydBudget.h"
#include "pricing/frmysdj.h"

namespace hyd::calculators {

void TakeGridColours(grid::Grid& g, const HydBudget& program) {
  const DisplaySettings& d = program.ModPubVar.DisplaySettings;
  g.SetBackColor(d.GridBackColor);
  g.SetBackColorFixed(d.GridFixedColor);
  g.SetGridColor(d.GridLineColor);
}

frmysdj* OpenPriceWindow(HydBudget& program) {
  for (ui::Form* form : program.App.Forms())
    if (auto* w = dynamic_cast<frmysdj*>(form); w && w->IsLoaded()) return w;
  return nullptr;
}

}  // namespace hyd::calculators

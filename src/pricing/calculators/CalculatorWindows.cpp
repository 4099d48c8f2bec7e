/*
 * Copies display settings onto grids, fetches library lines from data files and searches the open
 * forms, working only from the HydBudget it is given and keeping nothing between calls. Both
 * lookups hold a shared table from program.Data just long enough to copy out the matching line.
 */
#include "pricing/calculators/CalculatorWindows.h"

#include <memory>

#include "mainwindow/HydBudget.h"
#include "platform/vb/Error.h"
#include "pricing/frmysdj.h"
#include "quota/LineTable.h"

namespace hyd::calculators {

void TakeGridColours(grid::Grid& g, const HydBudget& program) {
  const DisplaySettings& d = program.ModPubVar.DisplaySettings;
  g.SetBackColor(d.GridBackColor);
  g.SetBackColorFixed(d.GridFixedColor);
  g.SetGridColor(d.GridLineColor);
}

std::string SortedLibraryLine(const HydBudget& program, std::string_view file, long code) {
  const std::shared_ptr<const LineTable> table = program.Data.Read(file);
  if (!table) vb::Raise(53);
  const auto at = table->FirstNumberedSorted(static_cast<double>(code));
  return at ? (*table)[*at] : std::string();
}

std::optional<std::string> LibraryLine(const HydBudget& program, std::string_view file, long code) {
  const std::shared_ptr<const LineTable> table = program.Data.Read(file);
  if (!table) vb::Raise(vb::kFileNotFound);
  if (const auto at = table->FirstNumbered(static_cast<double>(code))) return (*table)[*at];
  return std::nullopt;
}

frmysdj* OpenPriceWindow(HydBudget& program) {
  // A price window that exists but is not loaded is passed over, so callers then choose another
  // owner.
  for (ui::Form* form : program.App.Forms())
    if (auto* w = dynamic_cast<frmysdj*>(form); w && w->IsLoaded()) return w;
  return nullptr;
}

}  // namespace hyd::calculators

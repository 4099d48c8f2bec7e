// Double-clicks that open the composition window on a mix or a machine of the dialog's grids.
#include <exception>

#include "adjustment/frmdetz.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/ResourceKinds.h"
#include "quotapanels/QuotaPanelState.h"

namespace hyd {

namespace mc = adjustment::mix_col;

namespace {

using adjustment::CodeAt;

}  // namespace

// True when the window was there to be shown.
bool frmdetz::ShowComposition(long code) {
  if (!program_.Commands.Has("frmphbzc")) return false;
  program_.Module<QuotaPanelState>().CompositionCode = static_cast<int16_t>(code);
  return program_.Commands.Run("frmphbzc");
}

// Mixes and machines have a composition; labour and materials do not.
void frmdetz::CompositionOfGridLine(grid::Grid& g) {
  try {
    const int r = g.Row();
    if (r < 1) return;
    const long code = CodeAt(g, r);
    if (quota::IsMix(code) || quota::IsMachine(code)) ShowComposition(code);
  } catch (const std::exception&) {
  }
}

void frmdetz::VSFlexGrid2_DblClick() {
  try {
    const int r = VSFlexGrid2.Row(), c = VSFlexGrid2.Col();
    if (r < 1 || c < 0 || c > 4) return;
    const long code = CodeAt(VSFlexGrid2, r, c >= 2 ? mc::Code : mc::QuotaCode);
    if (!quota::IsMix(code)) return;
    if (!ShowComposition(code)) return;
    // A new mix named in the composition window joins the replacement list by its name.
    if (!text::Trim(VSFlexGrid2.TextMatrix(r, mc::Name)).empty()) return;
    ResourceTables& tables = program_.ModPubVar.ResourceTables;
    tables.ResourceCodes[code] = static_cast<int16_t>(code);
    program_.ModPubVar.ProjectState.ProjectModified = 1;
    VSFlexGrid2.SetTextMatrix(r, mc::Name, tables.ResourceName[code]);
    if (Combo3.ListCount() > 0) {
      // The list over the same kinds of mix as before, the next free slot offered in its place.
      const long first = vb::FixTo<long>(vb::Val(Combo3.List(0)));
      const long last = vb::FixTo<long>(vb::Val(Combo3.List(Combo3.ListCount() - 1)));
      FillReplacementMixes(first < 930, last >= 930);
    }
    Combo3.SetText(MixItemText(code));
  } catch (const std::exception&) {
  }
}

}  // namespace hyd

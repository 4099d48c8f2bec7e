/*
 * Holds the quota browser and the quota picker in one module of the program and ties a command to
 * each. The browser is kept between openings and told its mode anew, whereas the picker is
 * discarded and rebuilt.
 */
#include "insertion/QuotaBrowserCommands.h"

#include <memory>

#include "insertion/frmdehm.h"
#include "insertion/frmgcxm.h"
#include "mainwindow/HydBudget.h"
#include "worksheet/WorksheetWindowState.h"

namespace hyd {

namespace {

// Both factories refer to the program, which must therefore outlive the slots.
struct QuotaBrowserWindows {
  explicit QuotaBrowserWindows(HydBudget& program)
      : frmgcxm([&program] { return std::make_unique<hyd::frmgcxm>(program); }),
        frmdehm([&program] { return std::make_unique<hyd::frmdehm>(program); }) {}
  ui::FormSlot<hyd::frmgcxm> frmgcxm;
  ui::FormSlot<hyd::frmdehm> frmdehm;
};

}  // namespace

frmgcxm& QuotaBrowser(HydBudget& program) { return program.Module<QuotaBrowserWindows>().frmgcxm.Get(); }

void OpenQuotaBrowser(HydBudget& program) {
  const worksheet::WorksheetWindowState& state = program.frmzhuct->Worksheet();
  // Mode and caption are handed over at every opening, because the kept browser may still hold
  // those of the last one.
  QuotaBrowser(program).OpenInMode(state.QuotaBrowserMode, state.QuotaBrowserCaption);
}

void OpenQuotaPicker(HydBudget& program) {
  ui::FormSlot<hyd::frmdehm>& slot = program.Module<QuotaBrowserWindows>().frmdehm;
  // Filled afresh at every opening.
  if (slot.IsLoaded()) slot->Unload();
  // A picker still loaded after closing is not dropped here but at the next opening.
  slot->Show(true, &program.frmzhuct.Get());
}

void InstallQuotaBrowserCommands(HydBudget& program) {
  HydBudget* p = &program;
  program.Commands.Register("frmgcxm", [p] { OpenQuotaBrowser(*p); });
  program.Commands.Register("frmdehm", [p] { OpenQuotaPicker(*p); });
}

}  // namespace hyd

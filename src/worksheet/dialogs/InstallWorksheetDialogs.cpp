#include "worksheet/dialogs/InstallWorksheetDialogs.h"

#include <memory>

#include "mainwindow/HydBudget.h"
#include "platform/ui/FormSlot.h"
#include "worksheet/WorksheetWindowState.h"
#include "worksheet/dialogs/frmjsq.h"

namespace hyd {

namespace {

struct WorksheetDialogs {
  explicit WorksheetDialogs(HydBudget& program)
      : frmjsq([&program] { return std::make_unique<hyd::frmjsq>(program); }) {}
  ui::FormSlot<hyd::frmjsq> frmjsq;
};

}  // namespace

frmjsq& CalculatorWindow(HydBudget& program) { return program.Module<WorksheetDialogs>().frmjsq.Get(); }

void InstallWorksheetDialogs(HydBudget& program) {
  HydBudget* p = &program;
  // Modeless and without an owner; showing it while it is open only brings it to the front, on the
  // row it was opened for.
  program.Commands.Register("frmjsq", [p] {
    ui::FormSlot<hyd::frmjsq>& slot = p->Module<WorksheetDialogs>().frmjsq;
    slot->Show();
    worksheet::WorksheetWindowState& state = p->frmzhuct->Worksheet();
    state.CalculatorPick = [p](int row, int col) {
      ui::FormSlot<hyd::frmjsq>& open = p->Module<WorksheetDialogs>().frmjsq;
      if (open.IsLoaded()) open->PickCell(row, col);
    };
    slot->Text1.SetFocus();
  });
}

}  // namespace hyd

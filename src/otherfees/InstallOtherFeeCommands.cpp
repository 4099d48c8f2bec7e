/*
 * Registers the commands that open four fee windows and the two that hand them a picked worksheet
 * cell. Each command looks up its slot in the program's shared OtherFeeWindows module when it
 * runs, so an open command and its matching pick command work on the same window. The current row
 * and column of the main grid are the only data passed to a pick.
 */
#include "otherfees/InstallOtherFeeCommands.h"

#include <memory>

#include "mainwindow/HydBudget.h"
#include "otherfees/frmbxf.h"
#include "otherfees/frmdjcsl.h"
#include "otherfees/frmqtfy.h"
#include "otherfees/frmzdyjss.h"

namespace hyd {

namespace {

// The factories refer to the program itself, so it must outlive these slots. The members carry the
// names of their form classes, which is why the types are written with hyd::.
struct OtherFeeWindows {
  explicit OtherFeeWindows(HydBudget& program)
      : frmqtfy([&program] { return std::make_unique<hyd::frmqtfy>(program); }),
        frmbxf([&program] { return std::make_unique<hyd::frmbxf>(program); }),
        frmdjcsl([&program] { return std::make_unique<hyd::frmdjcsl>(program); }),
        frmzdyjss([&program] { return std::make_unique<hyd::frmzdyjss>(program); }) {}
  ui::FormSlot<hyd::frmqtfy> frmqtfy;
  ui::FormSlot<hyd::frmbxf> frmbxf;
  ui::FormSlot<hyd::frmdjcsl> frmdjcsl;
  ui::FormSlot<hyd::frmzdyjss> frmzdyjss;
};

// Modeless over the worksheet of an estimate, so that cells can be picked; modal in a bill. A
// window already open keeps its row and is only brought forward.
void ShowOtherFees(HydBudget& program) {
  ui::FormSlot<hyd::frmqtfy>& slot = program.Module<OtherFeeWindows>().frmqtfy;
  if (slot.IsLoaded() && slot->Visible()) {
    slot->SetFocus();
    return;
  }
  if (program.ModPubVar.ProjectState.ProjectKind == 3) slot->Show(true, &program.frmzhuct.Get());
  else slot->Show(false);
}

void PickForOtherFees(HydBudget& program) {
  ui::FormSlot<hyd::frmqtfy>& slot = program.Module<OtherFeeWindows>().frmqtfy;
  // A pick is dropped while the window is not loaded, so choosing a cell does not open it.
  if (!slot.IsLoaded()) return;
  const grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  slot->PickCell(sheet.Row(), sheet.Col());
}

// Always modeless; one instance, which keeps its item and what was typed when shown again.
void ShowUnitPriceWindow(HydBudget& program) {
  ui::FormSlot<hyd::frmdjcsl>& slot = program.Module<OtherFeeWindows>().frmdjcsl;
  if (slot.IsLoaded() && slot->Visible()) {
    slot->SetFocus();
    return;
  }
  slot->Show(false);
}

void PickForUnitPrice(HydBudget& program) {
  ui::FormSlot<hyd::frmdjcsl>& slot = program.Module<OtherFeeWindows>().frmdjcsl;
  if (!slot.IsLoaded()) return;
  const grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  slot->PickCell(sheet.Row(), sheet.Col());
}

}  // namespace

void InstallOtherFeeCommands(HydBudget& program) {
  // The handlers copy this pointer, so the program must live as long as they can be run.
  HydBudget* p = &program;
  program.Commands.Register("frmqtfy", [p] { ShowOtherFees(*p); });
  program.Commands.Register("frmqtfy.Pick", [p] { PickForOtherFees(*p); });
  program.Commands.Register("frmdjcsl", [p] { ShowUnitPriceWindow(*p); });
  program.Commands.Register("frmdjcsl.Pick", [p] { PickForUnitPrice(*p); });
  program.Commands.Register("frmzdyjss", [p] {
    p->Module<OtherFeeWindows>().frmzdyjss->Show(true, &p->frmzhuct.Get());
  });
  program.Commands.Register("frmbxf", [p] {
    ui::FormSlot<hyd::frmbxf>& slot = p->Module<OtherFeeWindows>().frmbxf;
    slot->Show(true, &p->frmzhuct.Get());
  });
}

}  // namespace hyd

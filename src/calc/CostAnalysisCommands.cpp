#include "calc/CostAnalysisCommands.h"

#include <memory>

#include "calc/FeeClasses.h"
#include "calc/FormulaRefresh.h"
#include "calc/frmcdjsxx.h"
#include "calc/frmfenxq.h"
#include "mainwindow/HydBudget.h"
#include "platform/vb/Error.h"

namespace hyd {

namespace {

// The analyser is built afresh at every opening.
struct AnalysisWindows {
  explicit AnalysisWindows(HydBudget& program)
      : frmfenxq([&program] { return std::make_unique<hyd::frmfenxq>(program); }),
        frmcdjsxx([&program] { return std::make_unique<hyd::frmcdjsxx>(program); }) {}
  ui::FormSlot<hyd::frmfenxq> frmfenxq;
  ui::FormSlot<hyd::frmcdjsxx> frmcdjsxx;
};

}  // namespace

void InstallAnalysisCommands(HydBudget& program) {
  HydBudget* p = &program;
  program.Commands.Register("Subsxjss", [p] { calc::Subsxjss(*p); });
  program.Commands.Register("menusxjss", [p] { calc::Menusxjss(*p); });
  program.Commands.Register("Subzdqf", [p] { calc::Subzdqf(*p); });
  program.Commands.Register("zdfxqf", [p] { calc::Subzdqf(*p); });
  program.Commands.Register("frmfenxq", [p] {
    ui::FormSlot<hyd::frmfenxq>& slot = p->Module<AnalysisWindows>().frmfenxq;
    try {
      slot->Show(true, &p->frmzhuct.Get());
    } catch (const vb::Error& e) {
      // The analyser closes itself while loading when the calculation leaves the project
      // uncalculated; the calculation has said why.
      if (e.Number() != 364) throw;
    }
  });
  // 计算信息: the data-information window with the calculation report.
  program.Commands.Register("frmcdjsxx", [p] {
    ui::FormSlot<hyd::frmcdjsxx>& slot = p->Module<AnalysisWindows>().frmcdjsxx;
    slot->Show(false, &p->frmzhuct.Get());
    slot->Text1.SetText(p->ModPubVar.ProjectCostTotals.CalculationReport);
  });
}

}  // namespace hyd

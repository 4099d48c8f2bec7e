/*
 * Binds command names to the calculation's procedures, so that code holding the program can start
 * them through Commands.Run.
 */
#include "calc/InstallCalcCommands.h"

#include "calc/Calculation.h"
#include "calc/CostAnalysisCommands.h"
#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"

namespace hyd {

void InstallCalcCommands(HydBudget& program) {
  // GcxmjsUnlessCurrent starts its run through this name, so the panels are refreshed after that
  // run too.
  program.Commands.Register("Gcxmjs", [&program] {
    calc::Gcxmjs(program);
    // The quota panels show the prices the run has just collected.
    program.frmzhuct.Get().RefreshQuotaPanels();
  });
  program.Commands.Register("GcxmjsUnlessCurrent", [&program] { calc::GcxmjsUnlessCurrent(program); });
  program.Commands.Register("Gcjafjs", [&program] { calc::Gcjafjs(program); });
  program.Commands.Register("Ysdjsx", [&program] { calc::Ysdjsx(program); });
  InstallAnalysisCommands(program);
}

}  // namespace hyd

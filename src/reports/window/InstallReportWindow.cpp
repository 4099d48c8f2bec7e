#include "reports/window/InstallReportWindow.h"

#include "mainwindow/HydBudget.h"
#include "platform/vb/Error.h"
#include "reports/preview/PreviewWindows.h"
#include "reports/window/ReportWindowCommands.h"
#include "reports/window/ReportWindows.h"

namespace hyd {

void InstallReportWindow(HydBudget& program) {
  program.Commands.Register(kReportWindowCommand, [&program] {
    // The window closes itself at once, without a word, when the project is not calculated.
    if (program.ModPubVar.ProjectState.ProjectCalculated == 0) return;
    ui::Form* owner = program.frmzhuct.IsLoaded() ? &program.frmzhuct.Get() : nullptr;
    try {
      program.Module<ReportWindows>().frmdywj->Show(true, owner);
    } catch (const vb::Error& e) {
      if (e.Number() != 364) throw;  // the window unloaded itself while loading
    }
  });
  // The preview reads the open report window; 打印本页 prints its current sheet through the preview.
  program.Module<PreviewWindows>().SetSource([&program] { return program.Module<ReportWindows>().PageSource(); });
  program.Commands.Register(kPrintSheetCommand, [&program] { program.Module<PreviewWindows>().PrintSheet(); });
}

}  // namespace hyd

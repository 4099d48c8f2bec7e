#include "reports/preview/InstallPreview.h"

#include "mainwindow/HydBudget.h"
#include "reports/preview/PreviewWindows.h"

namespace hyd {

void InstallPreview(HydBudget& program) {
  program.Commands.Register("frmdyyl", [&program] { program.Module<PreviewWindows>().ShowPreview(); });
  program.Commands.Register("frmdyyl.Print", [&program] { program.Module<PreviewWindows>().PrintAll(); });
}

}  // namespace hyd

#include "reports/preview/InstallPreview.h"

#include "mainwindow/HydBudget.h"
#include "reports/preview/PreviewWindows.h"
#include "reports/window/ReportWindowCommands.h"

namespace hyd {

void InstallPreview(HydBudget& program) {
  program.Commands.Register(kPreviewCommand, [&program] { program.Module<PreviewWindows>().ShowPreview(); });
  program.Commands.Register(kPrintAllCommand, [&program] { program.Module<PreviewWindows>().PrintAll(); });
  // 打印本页 runs PreviewWindows::PrintSheet; the report window registers it with its button.
}

}  // namespace hyd

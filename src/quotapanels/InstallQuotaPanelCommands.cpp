#include "quotapanels/InstallQuotaPanelCommands.h"

#include "mainwindow/HydBudget.h"
#include "quotapanels/SynthesiserCommands.h"

namespace hyd {

void InstallQuotaPanelCommands(HydBudget& program) {
  // The panes for the current row, their recomputation and their store into the row.
  program.Commands.Register("Subydde", [&program] { program.frmzhuct->Subydde(); });
  program.Commands.Register("Subbg5sx", [&program] { program.frmzhuct->Subbg5sx(); });
  program.Commands.Register("Subbg5bc", [&program] { program.frmzhuct->Subbg5bc(); });
  // The concrete quota synthesiser, which the item insertion window opens.
  InstallSynthesiserCommands(program);
}

}  // namespace hyd

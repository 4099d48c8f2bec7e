#include "mainwindow/MainWindowCommands.h"

#include <exception>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmcolor.h"

namespace hyd {

namespace {

// The options dialog is built afresh at every opening.
struct OptionsDialogWindows {
  explicit OptionsDialogWindows(HydBudget& program)
      : frmcolor([&program] { return std::make_unique<hyd::frmcolor>(program); }) {}
  ui::FormSlot<hyd::frmcolor> frmcolor;
};

}  // namespace

void InstallMainWindowCommands(HydBudget& program) {
  CommandTable& commands = program.Commands;
  HydBudget* p = &program;
  using Handler = void (frmzhuct::*)();
  const std::pair<const char*, Handler> own[] = {
      {"gcbb", &frmzhuct::gcbb_Click},         {"cdtjx", &frmzhuct::cdtjx_Click},
      {"cdtjxm", &frmzhuct::AddQuotaCommand},  {"dell", &frmzhuct::dell_Click},
      {"cddetz", &frmzhuct::cddetz_Click},     {"cdsdetz", &frmzhuct::cdsdetz_Click},
      {"cdqtfysz", &frmzhuct::cdqtfysz_Click}, {"cdsfysz", &frmzhuct::cdsfysz_Click},
      {"menuzjtz", &frmzhuct::menuzjtz_Click}, {"menutjxmj", &frmzhuct::menutjxmj_Click},
      {"cdjsq", &frmzhuct::cdjsq_Click},       {"menuzdyjss", &frmzhuct::menuzdyjss_Click},
      {"cddyjsz", &frmzhuct::cddyjsz_Click},
  };
  for (const auto& [name, handler] : own) {
    commands.Register(name, [p, handler = handler] { (p->frmzhuct.Get().*handler)(); });
  }
  commands.Register("frmcolor", [p] {
    ui::FormSlot<hyd::frmcolor>& slot = p->Module<OptionsDialogWindows>().frmcolor;
    slot->Show(true, &p->frmzhuct.Get());
  });
}

}  // namespace hyd

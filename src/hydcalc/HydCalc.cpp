#include "hydcalc/HydCalc.h"

namespace hydcalc {

HydCalc::HydCalc(ui::Host& host, std::string programFolder, sys::SettingsStore settings)
    : App(host, std::move(programFolder)), Settings(std::move(settings)), Folder(App.Path(), Cache) {
  App.SetTitle(kProgramTitle);
  App.SetVersion(1, 0, 0);
  // A damaged library is named once, at its first use.
  Folder.OnDamagedFile = [&host](const std::string& message) {
    host.MsgBox(message, ui::kOkOnly, ui::kInformation, "问题提示");
  };
}

void HydCalc::Run() { Main->Show(); }

}  // namespace hydcalc

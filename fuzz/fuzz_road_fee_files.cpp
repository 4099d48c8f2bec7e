// deps: hyd_pricing hyd_mainwindow
// seeds: sjwjb/车船养路费 sjwjb/dhsjz/ysylccf.dpp
// The road-fee machine list and the vehicle fee standards as the road fee window and the
// collection of the resources in use read them: the input takes the place of the shipped file it
// most resembles, the window opens over the price window, shows and adopts every standard it
// lists and confirms, and the collection reads both standards. A damaged file ends a step with
// its message, never a crash.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzProgram.h"
#include "pricing/calculators/frmylccsy.h"

namespace {

const fuzz::ShippedFiles& Shipped() {
  static const fuzz::ShippedFiles files = [] {
    const std::filesystem::path sjwjb = fuzz::ProgramFolderCopy() / "sjwjb";
    return fuzz::ShippedFiles({sjwjb / "dhsjz" / "ysylccf.dpp", sjwjb / u8"车船养路费" / u8"浙江养路费标准.vfst",
                               sjwjb / u8"车船养路费" / u8"浙江车船使用税标准.vfst"});
  }();
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::ReplacedFile replaced(Shipped(), fuzz::Bytes(data, size));
  {
    fuzz::StartedBudget budget;
    hyd::HydBudget& program = budget.Program();
    hyd::ModPubVar& pub = program.ModPubVar;
    budget.UseResources({1001L, 1040L, 1111L});
    program.Commands.Run("frmysdj");
    program.Commands.Run("frmylccsy");
    if (hyd::frmylccsy* w = fuzz::LoadedForm<hyd::frmylccsy>(program)) {
      for (int i = 0; i < w->Combo1.ListCount(); ++i) {
        w->Combo1.UserSelect(i);
        w->Command3_Click();
      }
      w->Command1_Click();
    }
    for (const char* standard : {"1,浙江省养路费标准", "2,浙江车船使用税标准"}) {
      pub.ProjectRecords.ProjectProperties.RoadFeeStandard = standard;
      program.Commands.Run("Ysdjsx");
    }
  }
  return 0;
}

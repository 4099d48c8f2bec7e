// deps: hyd_pricing hyd_mainwindow hyd_quotapanels
// seeds: sjwjb/dhsjz/ysclbzsh.dpp sjwjb/dhsjz/jxtb.dpp sjwjb/dhsjz/hntpb.dpp
// What the material price calculator and the utility and composition windows read from outside
// the program: the material loss table ysclbzsh.dpp, the machine and mix tables, the two saved
// price schemes and the records a project keeps of these windows. The input takes the place of
// the file it most resembles and its lines are the stored records too; the windows open over the
// price window, list and load every scheme, pick materials and compositions, and confirm. A
// damaged file or record ends a step with its message, never a crash.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzProgram.h"
#include "pricing/calculators/frmcldjjs.h"
#include "pricing/calculators/frmfsd.h"
#include "pricing/calculators/frmphbzc.h"
#include "quotapanels/QuotaPanelState.h"

namespace {

// The schemes are not shipped: an input is taken for one when it starts as its seed does
// (fuzz/seeds), and the file is removed again after the run.
const fuzz::ShippedFiles& Shipped() {
  static const fuzz::ShippedFiles files = [] {
    const std::filesystem::path sjwjb = fuzz::ProgramFolderCopy() / "sjwjb";
    fuzz::ShippedFiles out({sjwjb / "dhsjz" / "ysclbzsh.dpp", sjwjb / "dhsjz" / "jxtb.dpp", sjwjb / "dhsjz" / "hntpb.dpp",
                            sjwjb / u8"车船养路费" / u8"运输费用方案.txt", sjwjb / u8"车船养路费" / u8"原价计算方案.txt"});
    out.shipped[3] = "101,";
    out.shipped[4] = "102,";
    return out;
  }();
  return files;
}

// The input's lines as the records a project file gives back for these windows.
void StoreRecords(hyd::ResourceTables& t, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size() && i < 40; ++i) {
    const long code = 101 + static_cast<long>(i);
    t.MaterialPriceBuildUp[code] = lines[i];
    t.TransportCostRows[code] = lines[i];
    t.OriginalPriceRows[code] = lines[i];
    t.SelfProducedRows[static_cast<long>(i) + 1] = lines[i];
    t.UtilityPriceInputs[static_cast<long>(i % 20) + 1] = lines[i];
    t.MachineComposition[static_cast<long>(i) + 1] = lines[i];
    t.MixComposition[static_cast<long>(i) + 1] = lines[i];
  }
}

void EveryRow(grid::Grid& g, void (hyd::frmcldjjs::*moved)(int, int, int, int), hyd::frmcldjjs& w) {
  for (int r = 1; r < g.Rows() && r < 12; ++r) (w.*moved)(0, 0, r, 1);
}

void RunMaterialCalculator(hyd::HydBudget& program) {
  program.Commands.Run("frmcldjjs");
  hyd::frmcldjjs* w = fuzz::LoadedForm<hyd::frmcldjjs>(program);
  if (!w) return;
  EveryRow(w->VSFlexGrid1, &hyd::frmcldjjs::VSFlexGrid1_AfterRowColChange, *w);
  EveryRow(w->VSFlexGrid2, &hyd::frmcldjjs::VSFlexGrid2_AfterRowColChange, *w);
  for (int i = 0; i < w->Combo1.ListCount() && i < 6; ++i) {
    w->Combo1.SetListIndex(i);
    w->Combo1_Click();  // a bought material: its loss rates from ysclbzsh.dpp
  }
  w->Command5_Click();
  for (int i = 0; i < w->List2.ListCount() && i < 20; ++i) {
    w->List2.SetListIndex(i);
    w->List2_DblClick();
  }
  w->Command10_Click();
  for (int i = 0; i < w->List3.ListCount() && i < 20; ++i) {
    w->List3.SetListIndex(i);
    w->List3_DblClick();
  }
  w->Command6_Click();
  w->Command9_Click();
  w->Command4_Click();
  w->Command2_Click();
}

void RunUtilityWindows(hyd::HydBudget& program) {
  program.Commands.Run("frmfsd");
  if (hyd::frmfsd* w = fuzz::LoadedForm<hyd::frmfsd>(program)) {
    w->Subdjjs();
    w->Subsjjs();
    w->Subfjjs();
    w->Command1_Click();
  }
  for (int16_t code : {int16_t{550}, int16_t{1001}, int16_t{1003}}) {
    program.Module<hyd::QuotaPanelState>().CompositionCode = code;
    program.Commands.Run("frmphbzc");
    if (hyd::frmphbzc* w = fuzz::LoadedForm<hyd::frmphbzc>(program)) {
      w->Combo1_Click();
      w->Combo2_Click();
      w->Command1_Click();  // 确定 closes the window itself; one that stays is closed here
    }
    if (hyd::frmphbzc* w = fuzz::LoadedForm<hyd::frmphbzc>(program)) w->Unload();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::ReplacedFile replaced(Shipped(), fuzz::Bytes(data, size));
  {
    fuzz::StartedBudget budget;
    hyd::HydBudget& program = budget.Program();
    hyd::ModPubVar& pub = program.ModPubVar;
    budget.UseResources({101L, 102L, 550L, 1001L, 1003L});
    StoreRecords(pub.ResourceTables, fuzz::Lines(data, size));
    program.Commands.Run("frmysdj");
    RunMaterialCalculator(program);
    RunUtilityWindows(program);
  }
  return 0;
}

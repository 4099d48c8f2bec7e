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

struct Files {
  std::vector<std::filesystem::path> paths;
  std::vector<std::string> shipped;
  std::vector<bool> exists;
};

// The schemes are not shipped: an input is taken for one when it starts as its seed does
// (fuzz/seeds), and the file is removed again after the run.
constexpr const char* kSchemeStarts[] = {"101,", "102,"};

const Files& Shipped() {
  static const Files files = [] {
    Files out;
    const std::filesystem::path sjwjb = fuzz::ProgramFolderCopy() / "sjwjb";
    out.paths = {sjwjb / "dhsjz" / "ysclbzsh.dpp", sjwjb / "dhsjz" / "jxtb.dpp", sjwjb / "dhsjz" / "hntpb.dpp",
                 sjwjb / "车船养路费" / "运输费用方案.txt", sjwjb / "车船养路费" / "原价计算方案.txt"};
    for (const auto& path : out.paths) {
      out.exists.push_back(std::filesystem::exists(path));
      out.shipped.push_back(out.exists.back() ? fuzz::ReadFile(path) : std::string());
    }
    out.shipped[3] = kSchemeStarts[0];
    out.shipped[4] = kSchemeStarts[1];
    return out;
  }();
  return files;
}

template <typename T>
T* Loaded(hyd::HydBudget& program) {
  for (ui::Form* form : program.App.Forms())
    if (auto* w = dynamic_cast<T*>(form); w && w->IsLoaded()) return w;
  return nullptr;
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
  hyd::frmcldjjs* w = Loaded<hyd::frmcldjjs>(program);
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
  if (hyd::frmfsd* w = Loaded<hyd::frmfsd>(program)) {
    w->Subdjjs();
    w->Subsjjs();
    w->Subfjjs();
    w->Command1_Click();
  }
  for (int16_t code : {int16_t{550}, int16_t{1001}, int16_t{1003}}) {
    program.Module<hyd::QuotaPanelState>().CompositionCode = code;
    program.Commands.Run("frmphbzc");
    if (hyd::frmphbzc* w = Loaded<hyd::frmphbzc>(program)) {
      w->Combo1_Click();
      w->Combo2_Click();
      w->Command1_Click();
      w->Unload();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzz::Bytes(data, size);
  const Files& files = Shipped();
  const std::size_t chosen = fuzz::MostResembled(input, files.shipped);
  fuzz::WriteFile(files.paths[chosen], input);
  {
    fuzz::StartedBudget budget;
    hyd::HydBudget& program = budget.Program();
    hyd::ModPubVar& pub = program.ModPubVar;
    for (long c : {101L, 102L, 550L, 1001L, 1003L}) pub.ResourceTables.ResourceInUse[c] = static_cast<int16_t>(c);
    pub.ProjectState.ProjectCalculated = 1;
    StoreRecords(pub.ResourceTables, fuzz::Lines(data, size));
    // The fuzz host hides a modal window at once and leaves it loaded.
    program.Commands.Run("frmysdj");
    RunMaterialCalculator(program);
    RunUtilityWindows(program);
  }
  if (files.exists[chosen])
    fuzz::WriteFile(files.paths[chosen], files.shipped[chosen]);
  else
    std::filesystem::remove(files.paths[chosen]);
  return 0;
}

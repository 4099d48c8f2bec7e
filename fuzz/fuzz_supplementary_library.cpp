// deps: hyd_pricing hyd_mainwindow
// seeds: sjwjb/bchde sjwjb/qydesj/qydeglj.dpp
// The supplementary library files (bcdecl, bcdejx, bcdemc, bcdesj, bcdesm) and the enterprise
// resource list qydeglj.dpp as the supplementary editor reads them: the input takes the place of
// the file it most resembles, the editor opens, shows every tab, every row of its lists and every
// code list, and reads the province's resources; the lines a store, a note or a deletion would
// leave are worked out from the input too, and so is the unit price × quantity template that the
// function tree's 单价乘数量定额 takes from the names file. A damaged file ends a step with its
// message, never a crash.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzProgram.h"
#include "mainwindow/UnitPriceTemplate.h"
#include "platform/vb/Numbers.h"
#include "pricing/supplementary/SupplementaryLists.h"
#include "pricing/supplementary/frmbcde.h"

namespace {

const fuzz::ShippedFiles& Shipped() {
  static const fuzz::ShippedFiles files = [] {
    const std::filesystem::path sjwjb = fuzz::ProgramFolderCopy() / "sjwjb";
    std::vector<std::filesystem::path> paths;
    for (const char* name : {"bcdecl.dpp", "bcdejx.dpp", "bcdemc.dpp", "bcdesj.dpp", "bcdesm.dpp"})
      paths.push_back(sjwjb / "bchde" / name);
    paths.push_back(sjwjb / "qydesj" / "qydeglj.dpp");
    return fuzz::ShippedFiles(std::move(paths));
  }();
  return files;
}

void ClickRows(grid::Grid& g, hyd::frmbcde& w, void (hyd::frmbcde::*click)()) {
  for (int r = 0; r < g.Rows() && r < 12; ++r) {
    g.SetRow(r);
    (w.*click)();
  }
}

double Key(std::string_view t) {
  try {
    return vb::Val(t);
  } catch (const vb::Error&) {
    return 0;
  }
}

void Edits(const std::vector<std::string>& lines) {
  namespace s = hyd::supplementary;
  for (double key : fuzz::ProbeNumbers(lines, Key)) {
    for (int width : {0, 6})
      fuzz::Reporting([&] { (void)s::LinesReplacing(s::LinesWithout(lines, key, width), key, width, "1,补充,t,1"); });
    fuzz::Reporting([&] { (void)s::LinesWithNote(lines, vb::CStr(key), "说明"); });
  }
  fuzz::Reporting([&] { (void)s::ReadEnterpriseResources(lines, s::kEnterpriseProvince); });
  hyd::TextRecordBuffer buffer;
  fuzz::Reporting([&] { (void)hyd::UnitPriceTemplateQuantity(lines, buffer); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::ReplacedFile replaced(Shipped(), fuzz::Bytes(data, size));
  Edits(fuzz::Lines(data, size));
  {
    fuzz::StartedBudget budget;
    hyd::HydBudget& program = budget.Program();
    program.Commands.Run("frmbcde");
    if (hyd::frmbcde* w = fuzz::LoadedForm<hyd::frmbcde>(program)) {
      for (int tab = 0; tab < w->SSTab1.Tabs(); ++tab) {
        w->SSTab1.SetTab(tab);
        w->SSTab1_Click();
      }
      ClickRows(w->VSFlexGrid1, *w, &hyd::frmbcde::VSFlexGrid1_Click);
      ClickRows(w->VSFlexGrid2, *w, &hyd::frmbcde::VSFlexGrid2_Click);
      ClickRows(w->VSFlexGrid3, *w, &hyd::frmbcde::VSFlexGrid3_Click);
      ClickRows(w->VSFlexGrid4, *w, &hyd::frmbcde::VSFlexGrid4_Click);
      ClickRows(w->VSFlexGrid6, *w, &hyd::frmbcde::VSFlexGrid6_Click);
      // 全部代号, 补充代号, 空闲代号, 定额代号.
      w->Command11_Click();
      w->Command12_Click();
      w->Command13_Click();
      w->Command15_Click();
      for (int i = 0; i < w->Combo5.ListCount(); ++i) {
        w->Combo5.SetListIndex(i);
        w->Combo5_Click();
      }
    }
  }
  return 0;
}

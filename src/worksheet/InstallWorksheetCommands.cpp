#include "worksheet/InstallWorksheetCommands.h"

#include "mainwindow/HydBudget.h"

namespace hyd {

void InstallWorksheetCommands(HydBudget& program) {
  using Procedure = void (*)(frmzhuct&);
  const std::pair<const char*, Procedure> procedures[] = {
      {"Chrh", [](frmzhuct& w) { w.Chrh(); }},
      {"Gljcrqh", [](frmzhuct& w) { w.Gljcrqh(); }},
      {"shchh", [](frmzhuct& w) { w.shchh(); }},
      {"cdshdh", [](frmzhuct& w) { w.cdshdh(); }},
      {"Subchex", [](frmzhuct& w) { w.Subchex(); }},
      {"Subhuif", [](frmzhuct& w) { w.Subhuif(); }},
      {"cdchex", [](frmzhuct& w) { w.Subchex(); }},
      {"cdhuif", [](frmzhuct& w) { w.Subhuif(); }},
      {"crx", [](frmzhuct& w) { w.crx_Click(); }},
      {"chrdh", [](frmzhuct& w) { w.chrdh_Click(); }},
      {"fzhih", [](frmzhuct& w) { w.fzhih_Click(); }},
      {"Menushj", [](frmzhuct& w) { w.Menushj_Click(); }},
      {"Menujiangj", [](frmzhuct& w) { w.Menujiangj_Click(); }},
      {"menuxxdctc", [](frmzhuct& w) { w.menuxxdctc_Click(); }},
      {"cdycbfe", [](frmzhuct& w) { w.cdycbfe_Click(); }},
      {"cdxsqbl", [](frmzhuct& w) { w.cdxsqbl_Click(); }},
      {"gcslql", [](frmzhuct& w) { w.gcslql_Click(); }},
      {"qcxmfl", [](frmzhuct& w) { w.qcxmfl_Click(); }},
      {"qcxmtz", [](frmzhuct& w) { w.qcxmtz_Click(); }},
      {"jshldyx", [](frmzhuct& w) { w.jshldyx_Click(); }},
      {"cdhsrcwjc", [](frmzhuct& w) { w.cdhsrcwjc_Click(); }},
      {"cdxmslqfjc", [](frmzhuct& w) { w.cdxmslqfjc_Click(); }},
      {"cdxjqjjh", [](frmzhuct& w) { w.cdxjqjjh_Click(); }},
      {"cdtjzxzdj", [](frmzhuct& w) { w.cdtjzxzdj_Click(); }},
      {"zjcd", [](frmzhuct& w) { w.ShowFeeClassMenu(); }},
      {"cdych", [](frmzhuct& w) { w.cdych_Click(); }},
      {"cdxsh", [](frmzhuct& w) { w.cdxsh_Click(); }},
      {"cdqbxs", [](frmzhuct& w) { w.cdqbxs_Click(); }},
      {"cdycxm", [](frmzhuct& w) { w.cdycxm_Click(); }},
      {"Cdycgjxm1", [](frmzhuct& w) { w.Cdycgjxm_Click(1); }},
      {"Cdycgjxm2", [](frmzhuct& w) { w.Cdycgjxm_Click(2); }},
      {"Cdycgjxm3", [](frmzhuct& w) { w.Cdycgjxm_Click(3); }},
      {"Cdycgjxm4", [](frmzhuct& w) { w.Cdycgjxm_Click(4); }},
      {"Cdycgjxm5", [](frmzhuct& w) { w.Cdycgjxm_Click(5); }},
      {"Cdycgjxm6", [](frmzhuct& w) { w.Cdycgjxm_Click(6); }},
      {"Cdycgjxm7", [](frmzhuct& w) { w.Cdycgjxm_Click(7); }},
      {"Cdycgjxm8", [](frmzhuct& w) { w.Cdycgjxm_Click(8); }},
      {"Cdycgjxm9", [](frmzhuct& w) { w.Cdycgjxm_Click(9); }},
      {"scx", [](frmzhuct& w) { w.scx_Click(); }},
      {"cdtddoh", [](frmzhuct& w) { w.cdtddoh_Click(); }},
      {"cdqxtd", [](frmzhuct& w) { w.cdqxtd_Click(); }},
      {"cdxmjfuz", [](frmzhuct& w) { w.cdxmjfuz(); }},
      {"cdxmjnt", [](frmzhuct& w) { w.cdxmjnt(); }},
      {"Subhkfuz", [](frmzhuct& w) { w.Subhkfuz(); }},
      {"Subhknt", [](frmzhuct& w) { w.Subhknt(); }},
      {"Subasxbh", [](frmzhuct& w) { w.Subasxbh(); }},
      {"Subqdhcr", [](frmzhuct& w) { w.Subqdhcr(); }},
      {"gljslcdj", [](frmzhuct& w) { w.gljslcdj(); }},
      {"jianq", [](frmzhuct& w) { w.jianq_Click(); }},
      {"fuzhi", [](frmzhuct& w) { w.fuzhi_Click(); }},
      {"niant", [](frmzhuct& w) { w.niant_Click(); }},
      {"shch", [](frmzhuct& w) { w.shch_Click(); }},
      {"yjhcw", [](frmzhuct& w) { w.yjhcw_Click(); }},
      {"cdszbghh", [](frmzhuct& w) { w.cdszbghh_Click(); }},
      {"cdsbjjd", [](frmzhuct& w) { w.cdsbjjd_Click(); }},
      {"cdsxssj", [](frmzhuct& w) { w.cdsxssj_Click(); }},
      {"cdsxsxs", [](frmzhuct& w) { w.cdsxsxs_Click(); }},
      {"cdsjdzk", [](frmzhuct& w) { w.cdsjdzk_Click(); }},
  };
  program.Services.Menuxsjdxs_Click = [](frmzhuct& w) { w.SwitchTableForm(); };
  for (const auto& entry : procedures) {
    // A copy of the pair's function, not the binding: the fuzz build's clang cannot capture one.
    const auto procedure = entry.second;
    program.Commands.Register(entry.first, [&program, procedure] { procedure(program.frmzhuct.Get()); });
  }
}

}  // namespace hyd

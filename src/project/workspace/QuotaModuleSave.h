#pragma once
// 存为临时模块: the quota rows directly below the worksheet's current item saved as a quota module.
namespace hyd {

class frmzhuct;

// frmzhuct.gjlswlsmk. The save dialog comes first; the file must stay in the module folder.
void gjlswlsmk(frmzhuct& main);

}  // namespace hyd

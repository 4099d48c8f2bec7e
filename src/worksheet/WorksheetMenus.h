#pragma once
// The worksheet's pop-up menus: 右键菜单 with its 增加行 items and the outline tree's 树形右键.
// Each item runs its command through the program's command table.
namespace hyd {
class frmzhuct;
namespace worksheet {
void BuildWorksheetMenus(frmzhuct& window);
}
}  // namespace hyd

#pragma once
// The windows and menus of the workspace part, one set per program (HydBudget::Module).
#include "platform/ui/FormSlot.h"
#include "platform/ui/MenuItem.h"
#include "project/workspace/frmbjdemk.h"
#include "project/workspace/frmdkdemk.h"
#include "project/workspace/frmdkxmmk.h"

namespace hyd {

class HydBudget;

struct WorkspaceWindows {
  explicit WorkspaceWindows(HydBudget& program);

  ui::FormSlot<hyd::frmbjdemk> frmbjdemk;
  ui::FormSlot<hyd::frmdkdemk> frmdkdemk;
  ui::FormSlot<hyd::frmdkxmmk> frmdkxmmk;

  // The favourites tree's pop-up menu "收藏夹".
  ui::MenuItem menuscjcd{"menuscjcd", "收藏夹"};
  ui::MenuItem menutjscj{"menutjscj", "添加收藏夹"};
  ui::MenuItem menusxscj{"menusxscj", "刷新收藏夹"};
  ui::MenuItem menuFavouritesSeparator{"menuFavouritesSeparator", "-"};
  ui::MenuItem menuscscj{"menuscscj", "移除收藏夹"};
};

}  // namespace hyd

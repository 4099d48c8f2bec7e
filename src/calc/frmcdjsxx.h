#pragma once
// The data-information window "数据信息": a floating, top-most tool window over the worksheet with
// the calculation report or a check list on its first tab and the statistics lists on its
// second. Modeless; the commands that show it write their text into Text1 after showing it.
#include "platform/grid/Grid.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;

class frmcdjsxx : public ui::Form {
 public:
  explicit frmcdjsxx(HydBudget& program);

  ui::CommandButton Command1{"Command1"};  // 设置
  ui::TabControl SSTab1{"SSTab1"};
  ui::TextBox Text1{"Text1"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  ui::MenuItem menudjcd{"menudjcd", "菜单"};
  ui::MenuItem menujsxx{"menujsxx", "计算信息"};
  ui::MenuItem menuSep1{"menuSep1", "-"};
  ui::MenuItem menusyxbl{"menusyxbl", "所有项费用比例"};
  ui::MenuItem menuzxfybl{"menuzxfybl", "章项费用比例"};
  ui::MenuItem menuxmfb{"menuxmfb", "项目费用比例"};
  ui::MenuItem menusyxsl{"menusyxsl", "所有项数量"};
  ui::MenuItem menuSep2{"menuSep2", "-"};
  ui::MenuItem menufxbl{"menufxbl", "分析选定项比例"};
  ui::MenuItem menuSep3{"menuSep3", "-"};
  ui::MenuItem menugb{"menugb", "关闭"};

  void Form_Load();
  void Form_Resize();
  void Form_KeyPress(int& keyAscii);
  void menujsxx_Click();
  void menusyxbl_Click();
  void menuzxfybl_Click();
  void menuxmfb_Click();
  void menusyxsl_Click();
  void menufxbl_Click();
  void menugb_Click();
  void VSFlexGrid1_Click();

 private:
  void BuildControls();
  void ConnectHandlers();
  // The frame the four lists share, around the list builder; failure shows `failure`.
  template <typename Build>
  void RunList(Build build, const char* failure);

  HydBudget& program_;
};

}  // namespace hyd

#pragma once
// The project module window "项目模块": the worksheet rows of another, saved project shown
// read-only in the module grid, from which rows are copied ("引用") into the open project after
// the worksheet's current row, by hand or for every matching item at once. A top-most tool window,
// modeless, floating over the right-hand side of the main window.
#include <cstdint>
#include <map>
#include <string>

#include "platform/grid/Grid.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/MenuItem.h"

namespace hyd {

class HydBudget;
class frmzhuct;

class frmdkxmmk : public ui::Form {
 public:
  explicit frmdkxmmk(HydBudget& program);

  grid::Grid VSFlexGrid1{"VSFlexGrid1"};  // the module grid
  ui::CommandButton Command1{"Command1"};  // 打开
  ui::CommandButton Command2{"Command2"};  // 引用
  ui::CommandButton Command3{"Command3"};  // 关闭
  ui::CheckBox Check1{"Check1"};  // 数量
  ui::CheckBox Check2{"Check2"};  // 费率
  ui::CheckBox Check3{"Check3"};  // 调整

  ui::MenuItem menuyjcd{"menuyjcd", "右键菜单"};
  ui::MenuItem menudkwj{"menudkwj", "打开文件"};
  ui::MenuItem menuSeparator1{"menuSeparator1", "-"};
  ui::MenuItem menubbkxyy{"menubbkxyy", "不含本行引用"};
  ui::MenuItem menubkxyy{"menubkxyy", "包括本行引用"};
  ui::MenuItem menuSeparator2{"menuSeparator2", "-"};
  ui::MenuItem menumhzdyy{"menumhzdyy", "模糊自动引用"};
  ui::MenuItem menujqzdyy{"menujqzdyy", "精确自动引用"};
  ui::MenuItem menuSeparator3{"menuSeparator3", "-"};
  ui::MenuItem menugbi{"menugbi", "关闭"};

  // 1: the referencing starts at the module row after the current one.
  int16_t ExcludeCurrentRow = 0;

  void Form_Load();
  void Form_Resize();
  void Form_KeyDown(int& keyCode, int shift);
  // 打开: another project file into the module grid.
  void Command1_Click();
  // 引用 (also the grid's double-click and 包括本行引用).
  void Command2_Click();
  void menubbkxyy_Click();
  void VSFlexGrid1_Click();
  void VSFlexGrid1_MouseUp(int button, int shift, float x, float y);
  void VSFlexGrid1_AfterRowColChange(int oldRow, int oldCol, int newRow, int newCol);

  // Outline form on and off.
  void Subbgxszh11();
  void Subbgxszh22();
  // Copies the block at the module grid's current row after the worksheet's current row.
  void SubHyy();
  // Copies the quota rows after the module grid's current row under the worksheet's current row.
  void SubZDyy();
  // 精确自动引用 (exact) and 模糊自动引用: quota rows for every item of the worksheet without any.
  void AutoReference(bool exact);

 private:
  frmzhuct& Main() const;
  ui::Host& HostOf() const;
  // After rows were copied: references to rows inside the copied block follow them to their new
  // RowIds. True when a copied formula names a row outside the block (left as it is).
  bool RemapCopiedFormulas(const std::map<long, long>& newIds, const std::vector<int>& rows);
  // The one message for references left pointing outside what was copied.
  void TellOutsideReferences();
  // The end of a referencing that wrote rows.
  void MarkReferenced();

  HydBudget& program_;
  bool outsideReferences_ = false;  // met during the running automatic scan
};

}  // namespace hyd

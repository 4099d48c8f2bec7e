#pragma once
// 养路费及车船使用税: the road maintenance fee and vehicle and vessel use tax that one shift of each
// road-going machine carries, from rates, chargeable tonnages and working time, or taken from a
// vehicle fee standard file. 确定 puts the totals into the price window's machine table (and each
// machine's MachineRoadTaxRow) and has the window price its shifts again. Modal over the budget
// unit-price window.
#include <string>
#include <vector>

#include "otherfees/NumberCells.h"
#include "platform/grid/Grid.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TabControl.h"

namespace hyd {

class HydBudget;
class frmysdj;

class frmylccsy : public ui::Form {
 public:
  explicit frmylccsy(HydBudget& program);

  ui::TabControl SSTab1{"SSTab1"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};  // the project's machines
  grid::Grid VSFlexGrid2{"VSFlexGrid2"};  // one standard file
  ui::CommandButton Command4{"Command4"};  // 删除
  ui::CommandButton Command3{"Command3"};  // 采用
  ui::CommandButton Command2{"Command2"};  // 保存养路 / 另存养路
  ui::CommandButton Command1{"Command1"};  // 确定
  ui::Label Label1{"Label1"};
  ui::ComboBox Combo1{"Combo1"};           // the standard files

  // The machine codes of the road-fee machine list, entries 1 to 500.
  std::vector<long> RoadFeeMachineCodes;

  void Form_Load();
  void Form_Resize();
  void Form_KeyPress(int& keyAscii);
  void SSTab1_Click(int previousTab);
  void Combo1_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  // The total of the current row of each table.
  void Bg1js();
  void Bg2js();

 private:
  void SetUpTable(grid::Grid& g);
  void TableEditing(grid::Grid& g);
  void TableEdited(grid::Grid& g, int row, int col, void (frmylccsy::*total)());
  void Total(grid::Grid& g);
  frmysdj* PriceWindow() const;

  HydBudget& program_;
  // The figure cells refuse what no number holds and keep what they held.
  otherfees::NumberCells numberCells_;
  // 删除 was confirmed: the standard and the price window's road fees go at 确定.
  bool deletionPending_ = false;
};

}  // namespace hyd

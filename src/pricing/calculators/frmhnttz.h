#pragma once
// 混凝土配比调整: the materials of one mix row of the price window converted from one sand kind to
// another (coarse to medium or fine and back, or between the coarse grades) with the cement,
// stone and water that go with the change; the quantities can be corrected by hand. 确定 writes
// the materials back into that row. Modal over the budget unit-price window.
#include "platform/grid/Grid.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;

class frmhnttz : public ui::Form {
 public:
  explicit frmhnttz(HydBudget& program);

  ui::Label Label1{"Label1"};
  ui::TextBox Text1{"Text1"};
  ui::Label Label2{"Label2"};
  ui::ComboBox Combo1{"Combo1"};           // the sand kinds
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};   // the materials
  ui::CommandButton Command1{"Command1"};  // 恢复
  ui::CommandButton Command2{"Command2"};  // 确定

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Combo1_Click();
  void Command1_Click();
  void Command2_Click();

 private:
  void AddMaterial(long code, double quantity);

  HydBudget& program_;
  // The row of the price window's mix grid the window works on (0: none).
  int targetRow_ = 0;
};

}  // namespace hyd

#pragma once
// "打开定额模块": the quotas of a saved quota module, each with a tick, added below the worksheet's
// current row with one fee class for all of them. Modal, owned by the main window.
#include "platform/grid/Grid.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"

namespace hyd {

class HydBudget;

class frmdkdemk : public ui::Form {
 public:
  explicit frmdkdemk(HydBudget& program);

  ui::Frame Frame1{"Frame1"};
  ui::Label Label1{"Label1"};
  ui::ComboBox Combo1{"Combo1"};  // the modules, file names with ".txt"
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  ui::Label Label2{"Label2"};
  ui::ComboBox Combo2{"Combo2"};  // the fee class of every inserted quota
  ui::CommandButton Command1{"Command1"};  // 确定
  ui::CommandButton Command2{"Command2"};  // 关闭

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  // Shows the module named in Combo1.
  void Combo1_Click();
  void Command1_Click();
  void VSFlexGrid1_Click();

 private:
  HydBudget& program_;
};

}  // namespace hyd

#pragma once
// "自定义计算式": the cost tokens of a quota row and the five formulas that, when chosen, replace the
// built-in fee chain of the row costing (measures, indirect fee, profit, tax, the
// construction-installation cost).
#include "platform/grid/Grid.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/OptionButton.h"

namespace hyd {

class HydBudget;

class frmzdyjss : public ui::Form {
 public:
  explicit frmzdyjss(HydBudget& program);

  ui::Frame Frame1{"Frame1"};
  grid::Grid VSFlexGrid1{"VSFlexGrid1"};
  ui::OptionButton Option1{"Option1"};  // 默认值
  ui::OptionButton Option2{"Option2"};  // 自定义
  ui::CommandButton Command1{"Command1"};
  ui::CommandButton Command2{"Command2"};

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Option1_Click();
  void VSFlexGrid1_Click();
  void Command1_Click();

 private:
  void SetEditability();

  HydBudget& program_;
};

}  // namespace hyd

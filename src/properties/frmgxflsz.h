#pragma once
// 各项费率设置: switches single fees of the fee chain on or off for many quota rows at once, by
// whether the rows have a fee class. Every chosen row gets the same switch text in FeeSwitches.
#include <string>

#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/OptionButton.h"

namespace hyd {

class HydBudget;

class frmgxflsz : public ui::Form {
 public:
  explicit frmgxflsz(HydBudget& program);

  ui::Frame Frame1{"Frame1"};               // 定额类型
  ui::OptionButton Option1{"Option1"};      // 未取费定额
  ui::OptionButton Option2{"Option2"};      // 已取费定额
  ui::OptionButton Option3{"Option3"};      // 全部定额
  ui::Frame Frame2{"Frame2"};               // 费率类型
  ui::ControlArray<ui::CheckBox> Check1{"Check1"};  // 措施费 … 税费率, fields 2 to 7
  ui::CommandButton Command3{"Command3"};   // 默认
  ui::CommandButton Command1{"Command1"};   // 确定
  ui::CommandButton Command2{"Command2"};   // 取消

  void Form_KeyPress(int& keyAscii);
  void Command1_Click();
  void Command3_Click();

  // "222" and the six ticks as the costing reads them.
  std::string SwitchText();

 private:
  HydBudget& program_;
  bool focusGiven_ = false;
};

}  // namespace hyd

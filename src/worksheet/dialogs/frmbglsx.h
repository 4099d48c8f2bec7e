#pragma once
// The column properties dialog "列属性": a check list of the worksheet columns a user may show or
// hide, and the switch that shows the fee-rate columns while a fee class is being set. 确定 gives
// every ticked column its standard width and every cleared one width 0.
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListBox.h"

namespace hyd {

class HydBudget;

class frmbglsx : public ui::Form {
 public:
  explicit frmbglsx(HydBudget& program);

  ui::ListBox List1{"List1"};
  ui::CheckBox Check1{"Check1"};           // 分项取费时显示费率数据
  ui::CommandButton Command1{"Command1"};  // 确定
  ui::CommandButton Command2{"Command2"};  // 默认值
  ui::CommandButton Command3{"Command3"};  // 全选

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();

 private:
  HydBudget& program_;
};

// The width 确定 gives a shown worksheet column.
double StandardColumnWidth(int column);

}  // namespace hyd

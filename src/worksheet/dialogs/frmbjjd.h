#pragma once
// The edit node dialog "编辑节点": the plain fields of one worksheet row in a form (level, item
// number, name, unit, quantity, remark; on a quota row also its fee class and quota quantity).
// 确定 checks the entries against the row's kind and writes them back with the row's level style;
// nothing of the row changes before the checks pass.
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;

class frmbjjd : public ui::Form {
 public:
  explicit frmbjjd(HydBudget& program);

  ui::ControlArray<ui::Label> Label1{"Label1"};    // captions of worksheet columns 0 to 7
  ui::ControlArray<ui::TextBox> Text1{"Text1"};    // 0-6 columns 0 to 6, 7 the remark, 8 the quota quantity
  ui::ComboBox Combo1{"Combo1"};                   // the fee class
  ui::Label Label2{"Label2"};                      // unit and library tag of a quota row
  ui::Label Label3{"Label3"};                      // "备注"
  ui::CommandButton Command1{"Command1"};          // 确定
  ui::CommandButton Command2{"Command2"};          // 取消

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Command1_Click();

 private:
  // The row's entries checked; false after the refusal was shown.
  bool EntriesPass(int row);
  void WriteRow(int row);

  HydBudget& program_;
};

}  // namespace hyd

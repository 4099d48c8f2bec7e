#pragma once
// The special symbols palette "特殊符号": a small top-most window of 36 symbol buttons; a click
// appends the button's symbol to the text of the worksheet's current cell. 编辑 > 插入特殊符号
// shows and hides it, its check mark set exactly while the palette is up.
#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

namespace hyd {

class HydBudget;

class frmcrtsfh : public ui::Form {
 public:
  explicit frmcrtsfh(HydBudget& program);

  ui::ControlArray<ui::CommandButton> Command2{"Command2"};  // the symbols
  ui::CommandButton Command1{"Command1"};                    // "Esc"

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Form_Unload(int& cancel);
  void Command2_Click(int index);
  void Command1_Click();

 private:
  HydBudget& program_;
};

}  // namespace hyd

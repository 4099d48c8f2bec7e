#pragma once
// 工程类别划分: read-only notes on which kinds of works belong to which fee category, opened from
// the fee-class list. Sizable, so that the text can be read at length.
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;

class frmgclbhf : public ui::Form {
 public:
  explicit frmgclbhf(HydBudget& program);

  ui::TextBox Text1{"Text1"};
  ui::CommandButton Command1{"Command1"};  // 关闭

  void Form_Load();
  void Form_Resize();
  void Form_KeyPress(int& keyAscii);
};

}  // namespace hyd

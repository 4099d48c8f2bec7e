#pragma once
// "保险费设置": the all-risk and liability insurance rates and the contingency of a bill of
// quantities, written into the insurance rows and the contingency row at once.
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"

namespace hyd {

class HydBudget;

class frmbxf : public ui::Form {
 public:
  explicit frmbxf(HydBudget& program);

  ui::Frame Frame1{"Frame1"};  // 工程一切险
  ui::Label Label1{"Label1"};
  ui::TextBox Text1{"Text1"};  // all-risk rate ‰
  ui::Frame Frame2{"Frame2"};  // 第三者责任险
  ui::Label Label2{"Label2"};
  ui::TextBox Text2{"Text2"};  // insured amount
  ui::Label Label3{"Label3"};
  ui::TextBox Text3{"Text3"};  // liability rate ‰
  ui::Frame Frame3{"Frame3"};  // 不可预见费
  ui::OptionButton Option1{"Option1"};
  ui::TextBox Text4{"Text4"};
  ui::OptionButton Option2{"Option2"};
  ui::TextBox Text5{"Text5"};
  ui::CommandButton Command1{"Command1"};
  ui::CommandButton Command2{"Command2"};

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Command1_Click();
  void Command2_Click();
  void Option1_Click();
  void Option2_Click();

 private:
  HydBudget& program_;
};

}  // namespace hyd

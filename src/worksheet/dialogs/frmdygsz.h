#pragma once
// The cell settings dialog "单元格设置": alignment, bold, italic, underline, fill colour and text
// colour of the worksheet's current cell, applied together by 确定.
#include <cstdint>

#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"

namespace hyd {

class HydBudget;

class frmdygsz : public ui::Form {
 public:
  explicit frmdygsz(HydBudget& program);

  ui::Frame Frame1{"Frame1"};  // 对齐方式
  ui::OptionButton Option1{"Option1"};
  ui::OptionButton Option2{"Option2"};
  ui::OptionButton Option3{"Option3"};
  ui::OptionButton Option4{"Option4"};
  ui::Frame Frame2{"Frame2"};  // 格式设置
  ui::CheckBox Check1{"Check1"};
  ui::CheckBox Check2{"Check2"};
  ui::CheckBox Check3{"Check3"};
  ui::Frame Frame3{"Frame3"};  // 颜色设置
  ui::CommandButton Command2{"Command2"};  // 填充
  ui::PictureBox Picture1{"Picture1"};     // the fill colour
  ui::CommandButton Command3{"Command3"};  // 文字
  ui::PictureBox Picture2{"Picture2"};     // the text colour
  ui::CommandButton Command4{"Command4"};  // 默认
  ui::CommandButton Command1{"Command1"};  // 确定

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();

 private:
  void ChooseColour(ui::PictureBox& swatch);

  HydBudget& program_;
  int32_t lastChosen_ = 0;  // what the colour chooser starts from: black at first
};

}  // namespace hyd

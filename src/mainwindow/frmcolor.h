#pragma once
// The options dialog "属性设置": the display settings and a few properties of the worksheet grid
// on six tabs, the display schemes of the settings file, and the defaults button. 确定 copies
// every control back into DisplaySettings and restyles the main window's grids at once; 取消 or
// Esc close without applying. Modal over the main window; built afresh at every opening.
//
// Only saving a display scheme writes the settings file. The grid-colour and grid-picture pickers
// store into DisplaySettings at once, whatever button then closes the dialog.
#include <cstdint>
#include <string>

#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Label.h"
#include "platform/ui/Line.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/UpDown.h"

namespace hyd {

class HydBudget;
struct ModPubVar;

class frmcolor : public ui::Form {
 public:
  explicit frmcolor(HydBudget& program);

  ui::TabControl SSTab1{"SSTab1"};
  ui::ControlArray<ui::Frame> Frame1{"Frame1"};
  ui::ControlArray<ui::Label> Label1{"Label1"};
  // 字体行高
  ui::TextBox Text1{"Text1"};  // header font
  ui::CommandButton Command2{"Command2"};
  ui::TextBox Text2{"Text2"};  // grid font
  ui::CommandButton Command8{"Command8"};
  ui::TextBox Text3{"Text3"};  // caption-row height
  ui::UpDown UpDown1{"UpDown1"};
  ui::TextBox Text4{"Text4"};  // row height
  ui::UpDown UpDown2{"UpDown2"};
  ui::OptionButton Option1{"Option1"};
  ui::OptionButton Option2{"Option2"};
  ui::ComboBox Combo1{"Combo1"};  // scheme names
  ui::TextBox Text5{"Text5"};     // a new scheme's name
  ui::CommandButton Command13{"Command13"};
  // 颜色
  ui::PictureBox Picture5{"Picture5"};
  ui::CommandButton Command10{"Command10"};
  ui::PictureBox Picture6{"Picture6"};
  ui::CommandButton Command11{"Command11"};
  ui::PictureBox Picture7{"Picture7"};
  ui::CommandButton Command12{"Command12"};
  ui::PictureBox Picture3{"Picture3"};
  ui::CommandButton Command7{"Command7"};
  ui::ControlArray<ui::PictureBox> Picture1{"Picture1"};  // 0..8 levels 1-9, 9 quota rows
  ui::ControlArray<ui::CommandButton> Command4{"Command4"};
  // 对齐
  ui::ComboBox Combo2{"Combo2"};
  ui::ComboBox Combo3{"Combo3"};
  ui::ComboBox Combo4{"Combo4"};
  ui::ComboBox Combo5{"Combo5"};
  ui::CheckBox Check10{"Check10"};
  ui::PictureBox Picture4{"Picture4"};
  ui::CommandButton Command5{"Command5"};
  // 图片
  ui::TextBox Text6{"Text6"};
  ui::CommandButton Command14{"Command14"};
  ui::PictureBox Picture8{"Picture8"};
  ui::TextBox Text8{"Text8"};
  ui::CommandButton Command15{"Command15"};
  ui::PictureBox Picture9{"Picture9"};
  ui::Line Line1{"Line1"};
  ui::Line Line2{"Line2"};
  // 数值
  ui::ComboBox Combo7{"Combo7"};
  ui::ComboBox Combo8{"Combo8"};
  ui::ComboBox Combo10{"Combo10"};
  ui::ComboBox Combo6{"Combo6"};
  ui::CheckBox Check1{"Check1"};
  ui::TextBox Text7{"Text7"};
  ui::CheckBox Check2{"Check2"};
  ui::ComboBox Combo9{"Combo9"};
  ui::CheckBox Check4{"Check4"};
  ui::CheckBox Check6{"Check6"};
  // 保存
  ui::CheckBox Check5{"Check5"};
  ui::TextBox Text9{"Text9"};
  ui::UpDown UpDown3{"UpDown3"};
  // Buttons
  ui::CommandButton Command3{"Command3"};  // 默认值
  ui::CommandButton Command1{"Command1"};  // 确定
  ui::CommandButton Command9{"Command9"};  // 取消

  void Form_Load();
  void Form_KeyPress(int& keyAscii);
  void Combo1_Click();
  void Command13_Click();
  void Command3_Click();
  void Command1_Click();
  void Command9_Click();
  void Check5_Click();
  void UpDown3_DownClick();
  void Text7_Change();
  void Check10_Click();
  // Algorithm of the pickers: the colour dialog opens on the colour last chosen with it.
  void PickColour(ui::PictureBox& swatch);
  void PickFont(ui::TextBox& sample);
  void PickPicture(ui::TextBox& path, ui::PictureBox& preview);

 private:
  void BuildControls();
  void ConnectHandlers();
  // The scheme line of the controls, name first.
  std::string SchemeLine();
  void ApplyToMainWindow();

  HydBudget& program_;
  ModPubVar& pub_;
  int32_t lastColour_ = 0;
};

}  // namespace hyd

/*
 * Shows a fixed, read-only explanation of the fee categories in a resizable window. The
 * constructor builds the controls and connects the events, Load fills in the text, and Resize lays
 * both controls out again from the form's current size. No project data is read or changed.
 */
#include "properties/frmgclbhf.h"

#include <exception>

#include "mainwindow/HydBudget.h"
#include "properties/DialogFrame.h"

namespace hyd {

namespace {

// The button keeps these distances from the right and bottom edges; the text fills the rest.
constexpr float kButtonWidth = 1095, kButtonHeight = 375;
// Measured to the button's left and top, so its own size is included: 1335 - 1095 leaves 240 on
// its right.
constexpr float kRightGap = 1335, kBottomGap = 900;
constexpr float kTextGap = 120;

constexpr const char* kFeeCategoryNotes =
    "******** 费率工程类别说明 ********\r\n"
    "\r\n"
    "(1) 土石方工程\r\n"
    "    包括土石方开挖（含隧洞开挖）、土石方填筑、砌石、抛石等工程。\r\n"
    "(2) 混凝土工程\r\n"
    "    包括现浇和预制混凝土、钢筋、锚筋（杆）、喷混凝土、伸缩缝、止水、防水层及温控措施等工程。\r\n"
    "(3) 基础处理工程\r\n"
    "    包括钻孔灌浆及防渗墙等工程。\r\n"
    "(4) 疏浚工程\r\n"
    "    指用挖泥船对江河、湖泊进行疏浚的工程。\r\n"
    "(5) 安装工程\r\n"
    "    包括机电设备安装工程和金属结构设备制作及安装工程。\r\n"
    "\r\n"
    "----------------------------------------\r\n"
    "以上摘自浙江省水利水电工程费用定额的有关规定\r\n"
    "----------------------------------------\r\n";

}  // namespace

frmgclbhf::frmgclbhf(HydBudget& program) : Form(program.App, "frmgclbhf") {
  SetCaption("工程类别划分");
  SetBorderStyle(ui::kBorderSizable);
  SetMinButton(false);
  SetMaxButton(true);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartCenterScreen);
  // The form sees keys before the focused control, so Esc works from inside the text box.
  SetKeyPreview(true);
  Move(0, 0, 6600, 5400);
  Add(Text1);
  Text1.SetMultiLine(true);
  Text1.SetScrollBars(2);  // vertical
  Text1.SetLocked(true);
  Add(Command1);
  Command1.SetCaption("关闭");
  Load.Connect([this] { Form_Load(); });
  Resize.Connect([this] { Form_Resize(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Command1.Click.Connect([this] { Unload(); });
  // The Move above ran before Resize was connected, so the first layout is done here.
  Form_Resize();
}

void frmgclbhf::Form_Load() {
  try {
    Text1.SetText(kFeeCategoryNotes);
  } catch (const std::exception&) {
  }
}

void frmgclbhf::Form_Resize() {
  try {
    const float left = Width() - kRightGap, top = Height() - kBottomGap;
    if (left > 0 && top > 0) Command1.Move(left, top, kButtonWidth, kButtonHeight);
    // At 6600 by 5400 the button's top is 4500 and the text gets 6480 by 4380. A form too small
    // for a positive size leaves the text box as it was.
    const float width = Width() - kTextGap, height = top - kTextGap;
    if (width > 0 && height > 0) Text1.Move(0, 0, width, height);
  } catch (const std::exception&) {
  }
}

// Esc closes; Enter does nothing here.
void frmgclbhf::Form_KeyPress(int& keyAscii) { properties::ConfirmOrClose(*this, keyAscii, {}); }

}  // namespace hyd

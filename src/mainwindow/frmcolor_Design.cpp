// The options dialog as designed: six tabs of controls, the three buttons below them.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmcolor.h"
#include "platform/vb/Numbers.h"

namespace hyd {

// Assembles the options dialog's window in two passes: first the controls are created, placed and
// captioned, then their events are tied to the handler methods. The order matters, because the
// event pass indexes the control arrays that the first pass fills. It also means that texts and
// values set while building reach no handler. No settings are read here; Form_Load runs when the
// form raises Load. Most pickers share one routine for each kind of choice, and the spinners share
// one stepping function.
frmcolor::frmcolor(HydBudget& program) : Form(program.App, "frmcolor"), program_(program), pub_(program.ModPubVar) {
  SetCaption("属性设置");
  SetBorderStyle(ui::kBorderFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartCenterOwner);
  // Lets the form see keystrokes before the focused control does, so Form_KeyPress works whichever
  // box has the focus.
  SetKeyPreview(true);
  Move(0, 0, 6600, 5400);
  BuildControls();
  ConnectHandlers();
}

// Lays out every control through three local helpers. Positions are relative to the container: a
// control inside a frame counts from that frame's corner, one without a frame from the tab
// control's. Text1 at left 1080 in a frame at left 120 therefore stands 1200 from the edge of the
// tab control.
void frmcolor::BuildControls() {
  Add(SSTab1);
  SSTab1.Move(120, 120, 6255, 4215);
  SSTab1.SetTabs(6);
  SSTab1.SetTabsPerRow(6);
  const char* tabs[] = {"字体行高", "颜色", "对齐", "图片", "数值", "保存"};
  for (int tab = 0; tab < 6; ++tab) SSTab1.SetTabCaption(tab, tabs[tab]);

  // Frames get their array index from the order of these calls, so inserting one renumbers those
  // after it.
  int frames = 0;
  auto frame = [&](int tab, std::string caption, float left, float top, float width, float height) -> ui::Frame& {
    ui::Frame& f = Frame1.Load(frames++);
    Add(f, &SSTab1);
    SSTab1.Place(f, tab);
    f.SetCaption(std::move(caption));
    f.Move(left, top, width, height);
    return f;
  };
  int labels = 0;
  // With a null container the label goes straight onto the tab page and needs Place to belong to
  // that tab. Inside a frame the tab argument is ignored, since the frame has already been placed.
  auto label = [&](ui::Control* container, int tab, std::string caption, float left, float top, float width) {
    ui::Label& l = Label1.Load(labels++);
    Add(l, container ? container : &SSTab1);
    if (!container) SSTab1.Place(l, tab);
    l.SetCaption(std::move(caption));
    l.Move(left, top, width, 255);
  };
  // Same container rule as for labels, but for controls that are form members or already loaded
  // array elements, so nothing is created here.
  auto put = [&](ui::Control& control, ui::Control* container, int tab, float left, float top, float width,
                 float height) {
    Add(control, container ? container : &SSTab1);
    if (!container) SSTab1.Place(control, tab);
    control.Move(left, top, width, height);
  };

  // 字体行高
  ui::Frame& fonts = frame(0, "字体行高", 120, 480, 3600, 2055);
  label(&fonts, 0, "表头字体", 120, 330, 960);
  put(Text1, &fonts, 0, 1080, 300, 1920, 315);
  put(Command2, &fonts, 0, 3060, 300, 375, 315);
  label(&fonts, 0, "表格字体", 120, 750, 960);
  put(Text2, &fonts, 0, 1080, 720, 1920, 315);
  put(Command8, &fonts, 0, 3060, 720, 375, 315);
  label(&fonts, 0, "表头行高", 120, 1170, 960);
  put(Text3, &fonts, 0, 1080, 1140, 1680, 315);
  put(UpDown1, &fonts, 0, 2760, 1140, 240, 315);
  label(&fonts, 0, "表格行高", 120, 1590, 960);
  put(Text4, &fonts, 0, 1080, 1560, 1680, 315);
  put(UpDown2, &fonts, 0, 2760, 1560, 240, 315);
  // Locked against typing: each box shows a sample, and its font is chosen with the button beside
  // it.
  for (ui::TextBox* sample : {&Text1, &Text2}) {
    sample->SetLocked(true);
    sample->SetAlignment(2);
  }
  Text1.SetText("表头字体");
  Text2.SetText("表格字体");
  Command2.SetCaption("…");
  Command8.SetCaption("…");
  // These limits act only when an arrow is clicked; a number typed into the box is not checked
  // against them here.
  for (ui::UpDown* spin : {&UpDown1, &UpDown2}) {
    spin->SetMin(300);
    spin->SetMax(900);
    spin->SetIncrement(15);
  }
  ui::Frame& usage = frame(0, "软件使用情况", 3840, 480, 2280, 1035);
  put(Option1, &usage, 0, 120, 300, 2040, 255);
  Option1.SetCaption("本软件使用熟练者");
  put(Option2, &usage, 0, 120, 630, 2040, 255);
  Option2.SetCaption("本软件使用一般者");
  Option2.SetValue(true);
  ui::Frame& schemes = frame(0, "方案", 120, 2640, 6000, 1335);
  put(Combo1, &schemes, 0, 120, 330, 5760, 315);
  put(Text5, &schemes, 0, 120, 780, 5280, 315);
  put(Command13, &schemes, 0, 5505, 780, 375, 315);
  Command13.SetCaption("存");
  Command13.SetToolTipText("保存方案");

  // 颜色
  ui::Frame& gridColours = frame(1, "表格颜色", 120, 480, 2640, 2055);
  // Rows pair up by position with gridLabels, so both lists must keep the same order. Row 2 is
  // Picture7 with Command12, labelled 表格网线颜色.
  const std::pair<ui::PictureBox*, ui::CommandButton*> gridSwatches[] = {
      {&Picture5, &Command10}, {&Picture6, &Command11}, {&Picture7, &Command12}, {&Picture3, &Command7}};
  const char* gridLabels[] = {"表格背景色", "表格底色", "表格网线颜色", "节点颜色"};
  for (int i = 0; i < 4; ++i) {
    const float top = 330 + 420.0f * i;
    label(&gridColours, 1, gridLabels[i], 120, top, 1200);
    // The swatch and its button sit 30 above the label's top, which brings the shorter label level
    // with them.
    put(*gridSwatches[i].first, &gridColours, 1, 1380, top - 30, 720, 315);
    put(*gridSwatches[i].second, &gridColours, 1, 2160, top - 30, 375, 315);
    gridSwatches[i].second->SetCaption("…");
  }
  ui::Frame& levelColours = frame(1, "项目节颜色", 2880, 480, 3240, 2475);
  // Ten swatches in two columns of five. For i = 7 the column is the right one at 1680, the top is
  // 330 + 420 * 2 = 1170 and the caption reads "8级 字颜色"; i = 9 ends the column with the quota
  // rows' colour.
  for (int i = 0; i <= 9; ++i) {
    const bool right = i >= 5;
    const float left = right ? 1680 : 120;
    const float top = 330 + 420.0f * (right ? i - 5 : i);
    label(&levelColours, 1, i == 9 ? "细目字颜色" : std::to_string(i + 1) + "级 字颜色", left, top, 900);
    // The loop index becomes the array index for both swatch and button, and the click handlers
    // rely on that match.
    ui::PictureBox& swatch = Picture1.Load(i);
    put(swatch, &levelColours, 1, left + 900, top - 30, 300, 315);
    ui::CommandButton& picker = Command4.Load(i);
    put(picker, &levelColours, 1, left + 1230, top - 30, 300, 315);
    picker.SetCaption("…");
  }

  // 对齐
  ui::Frame& alignment = frame(2, "对齐", 120, 480, 3600, 2055);
  const std::pair<ui::ComboBox*, const char*> aligns[] = {
      {&Combo2, "项或章号"}, {&Combo3, "目或节号"}, {&Combo4, "节或小节号"}, {&Combo5, "定额名称"}};
  for (int i = 0; i < 4; ++i) {
    const float top = 330 + 420.0f * i;
    label(&alignment, 2, aligns[i].second, 120, top, 1200);
    put(*aligns[i].first, &alignment, 2, 1380, top - 30, 2040, 315);
  }
  ui::Frame& other = frame(2, "其他设置", 3840, 480, 2280, 1035);
  put(Check10, &other, 2, 120, 330, 1320, 255);
  Check10.SetCaption("选定行底色");
  Check10.SetToolTipText("工作表选定行显示颜色");
  put(Picture4, &other, 2, 1440, 300, 360, 315);
  put(Command5, &other, 2, 1830, 300, 375, 315);
  Command5.SetCaption("…");
  // Starts disabled, and nothing in this function enables it again, so the row colour cannot be
  // picked until other code does so.
  Command5.SetEnabled(false);

  // 图片
  label(nullptr, 3, "表格图片路径", 240, 540, 1200);
  put(Text6, nullptr, 3, 1440, 510, 4200, 315);
  put(Command14, nullptr, 3, 5700, 510, 375, 315);
  put(Picture8, nullptr, 3, 1440, 900, 2400, 1200);
  put(Line1, nullptr, 3, 120, 2220, 6000, 0);
  put(Line2, nullptr, 3, 120, 2235, 6000, 0);
  label(nullptr, 3, "启动图片", 240, 2400, 1200);
  put(Text8, nullptr, 3, 1440, 2370, 4200, 315);
  put(Command15, nullptr, 3, 5700, 2370, 375, 315);
  put(Picture9, nullptr, 3, 1440, 2760, 2400, 1200);
  Picture9.SetToolTipText("310×190图像");
  // Typing is blocked so that a path cannot drift away from the preview below it.
  for (ui::TextBox* path : {&Text6, &Text8}) path->SetLocked(true);
  Command14.SetCaption("…");
  Command15.SetCaption("…");

  // 数值
  ui::Frame& decimals = frame(4, "小数位数", 120, 480, 2640, 1035);
  label(&decimals, 4, "单价保留位数", 120, 330, 1200);
  put(Combo7, &decimals, 4, 1380, 300, 1140, 315);
  label(&decimals, 4, "建安费位数", 120, 690, 1200);
  put(Combo8, &decimals, 4, 1380, 660, 1140, 315);
  ui::Frame& numbers = frame(4, "其他设置", 2880, 480, 3240, 3615);
  label(&numbers, 4, "锁定表格行", 120, 330, 1200);
  put(Combo10, &numbers, 4, 1380, 300, 1740, 315);
  label(&numbers, 4, "固定行列属性", 120, 750, 1200);
  put(Combo6, &numbers, 4, 1380, 720, 1740, 315);
  put(Check1, &numbers, 4, 120, 1140, 3000, 255);
  Check1.SetCaption("项目节名称自动换行");
  label(&numbers, 4, "主表格固定列数", 120, 1530, 1380);
  put(Text7, &numbers, 4, 1500, 1500, 600, 315);
  put(Check2, &numbers, 4, 120, 1920, 3000, 255);
  Check2.SetCaption("项目按单价算合价");
  put(Combo9, &numbers, 4, 120, 2280, 3000, 315);
  Combo9.SetToolTipText("重新启动软件后生效");
  put(Check4, &numbers, 4, 120, 2700, 3000, 255);
  Check4.SetCaption("暂不刷新计算式");
  Check4.SetToolTipText("不刷新计算式,加快输入速度");
  put(Check6, &numbers, 4, 120, 3060, 3000, 255);
  Check6.SetCaption("不显示定额查找");
  Check6.SetToolTipText("显示定额查找框");

  // 保存
  ui::Frame& saving = frame(5, "保存时间", 120, 480, 6000, 855);
  put(Check5, &saving, 5, 120, 360, 2160, 255);
  Check5.SetCaption("自动保存时间间隔");
  put(Text9, &saving, 5, 2400, 330, 720, 315);
  put(UpDown3, &saving, 5, 3120, 330, 240, 315);
  UpDown3.SetMin(0);
  UpDown3.SetMax(60);
  UpDown3.SetIncrement(1);
  label(&saving, 5, "分钟(M)", 3480, 360, 900);

  // Added to the form rather than the tab control, so they stay visible on every tab. Their top of
  // 4485 clears the tab control, which ends at 120 + 4215 = 4335.
  const std::pair<ui::CommandButton*, const char*> buttons[] = {
      {&Command3, "默认值"}, {&Command1, "确定"}, {&Command9, "取消"}};
  const float lefts[] = {120, 3960, 5205};
  for (int i = 0; i < 3; ++i) {
    Add(*buttons[i].first);
    buttons[i].first->SetCaption(buttons[i].second);
    buttons[i].first->Move(lefts[i], 4485, 1095, 375);
  }
}

void frmcolor::ConnectHandlers() {
  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Combo1.Click.Connect([this] { Combo1_Click(); });
  Command13.Click.Connect([this] { Command13_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command9.Click.Connect([this] { Command9_Click(); });
  Check5.Click.Connect([this] { Check5_Click(); });
  Check10.Click.Connect([this] { Check10_Click(); });
  Text7.Change.Connect([this] { Text7_Change(); });
  // The spinners step the number in their boxes, within their range.
  auto step = [](ui::UpDown& spin, ui::TextBox& box, int direction) {
    const long value = std::lround(vb::Val(box.Text())) + direction * spin.Increment();
    box.SetText(std::to_string(std::clamp<long>(value, spin.Min(), spin.Max())));
  };
  const std::pair<ui::UpDown*, ui::TextBox*> spins[] = {{&UpDown1, &Text3}, {&UpDown2, &Text4}, {&UpDown3, &Text9}};
  for (const auto& pair : spins) {
    ui::UpDown* spin = pair.first;  // plain copies: the fuzz build's clang cannot capture a binding
    ui::TextBox* box = pair.second;
    // The pointers are captured by value because the loop variables and the spins array are gone
    // when a click arrives; the controls they point to are members of the form.
    spin->UpClick.Connect([spin, box, step] { step(*spin, *box, 1); });
    spin->DownClick.Connect([spin, box, step] { step(*spin, *box, -1); });
  }
  // The auto-save spinner's down arrow also follows the number with the tick.
  UpDown3.DownClick.Connect([this, step] {
    step(UpDown3, Text9, -1);
    UpDown3_DownClick();
  });
  // The index is captured by value, so each button keeps its own swatch.
  for (int i = 0; i <= 9; ++i) Command4(i).Click.Connect([this, i] { PickColour(Picture1(i)); });
  // These pairs must match gridSwatches in BuildControls, or a button would recolour a swatch in
  // another row.
  Command10.Click.Connect([this] { PickColour(Picture5); });
  Command11.Click.Connect([this] { PickColour(Picture6); });
  Command12.Click.Connect([this] { PickColour(Picture7); });
  Command7.Click.Connect([this] { PickColour(Picture3); });
  Command5.Click.Connect([this] { PickColour(Picture4); });
  Command2.Click.Connect([this] { PickFont(Text1); });
  Command8.Click.Connect([this] { PickFont(Text2); });
  // Path box and preview are passed together so that one choice can update both.
  Command14.Click.Connect([this] { PickPicture(Text6, Picture8); });
  Command15.Click.Connect([this] { PickPicture(Text8, Picture9); });
}

}  // namespace hyd

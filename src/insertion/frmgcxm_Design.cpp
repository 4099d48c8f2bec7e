// The controls of the quota library browser, their captions and geometry (twips), and its layout.
#include "insertion/frmgcxm.h"

#include "mainwindow/HydBudget.h"

namespace hyd {

// Builds the window once and then keeps its layout in step with its size. The constructor places
// the controls before it connects their events, so nothing raised while building reaches a
// handler. ConnectHandlers routes mouse and keyboard to the same few methods, giving each list
// several ways to do one thing. Form_Resize recomputes the geometry from the window's current
// width and height, working from the outer frames to the controls inside them, so its steps depend
// on their order.
frmgcxm::frmgcxm(HydBudget& program) : Form(program.App, "frmgcxm"), program_(program) {
  SetCaption("定额编号名称");
  SetMinButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartCenterOwner);
  SetKeyPreview(true);
  Move(0, 0, 9900, 6645);
  BuildControls();
  ConnectHandlers();
}

void frmgcxm::BuildControls() {
  // A null container puts the control on the form itself; otherwise left and top count from the
  // container's corner. The control is added before it is moved.
  auto place = [this](ui::Control& c, ui::Control* container, float left, float top, float width, float height) {
    Add(c, container);
    c.Move(left, top, width, height);
  };
  place(Frame1, nullptr, 60, 40, 5775, 1095);
  Frame1.SetCaption("选择项目");
  place(Label1, &Frame1, 120, 400, 975, 255);
  Label1.SetCaption("选择定额");
  place(Combo1, &Frame1, 960, 360, 4695, 300);
  place(Label2, &Frame1, 120, 760, 855, 255);
  Label2.SetCaption("选择章号");
  place(Combo2, &Frame1, 960, 720, 4695, 300);

  place(Frame2, nullptr, 60, 1220, 5775, 2055);
  Frame2.SetCaption("选择节");
  place(List1, &Frame2, 120, 240, 5535, 1680);
  // Lies over the right part of List1 and ends at the same right edge: 120 + 5535 = 3600 + 2055 =
  // 5655. It therefore has to stay hidden while it has nothing to show.
  place(Text2, &Frame2, 3600, 240, 2055, 1695);
  Text2.SetMultiLine(true);
  Text2.SetScrollBars(2);
  Text2.SetLocked(true);

  place(Frame3, nullptr, 60, 3360, 5775, 2775);
  Frame3.SetCaption("选择定额表号");
  place(List2, &Frame3, 120, 240, 5535, 2400);
  List2.SetToolTipText("请双击选定");
  // Overlaps the bottom of List2, both ending at 2640, so making it visible would cover quota
  // lines.
  place(List4, &Frame3, 120, 1680, 5535, 960);
  List4.SetVisible(false);

  place(Frame4, nullptr, 5880, 40, 3975, 3230);
  Frame4.SetCaption("章节说明");
  place(Text1, &Frame4, 120, 240, 3735, 2895);
  Text1.SetMultiLine(true);
  Text1.SetScrollBars(2);
  Text1.SetLocked(true);
  // Same rectangle as Frame4; ShowNotesFrame and ShowContentsFrame decide which of the two is
  // seen.
  place(Frame7, nullptr, 5880, 40, 3975, 3230);
  Frame7.SetCaption("定额内容");
  place(VSFlexGrid1, &Frame7, 120, 240, 3735, 2895);

  place(Frame6, nullptr, 5880, 3360, 3975, 2775);
  Frame6.SetCaption("选定的定额表号");
  place(List3, &Frame6, 120, 240, 3735, 2400);
  List3.SetToolTipText("双击为删除");

  place(Command4, nullptr, 0, 6240, 975, 375);
  Command4.SetCaption("查找");
  place(Text3, nullptr, 1005, 6300, 4815, 270);
  Text3.SetBackColor(0xFFFFFF);
  Text3.SetToolTipText("最多为3个关键词，空格分隔");
  place(Command1, nullptr, 6960, 6240, 975, 375);
  Command1.SetCaption("确定");
  Command1.SetToolTipText("添加选定的细目");
  place(Command2, nullptr, 7920, 6240, 975, 375);
  Command2.SetCaption("选定");
  Command2.SetToolTipText("替换为选定的细目");
  place(Command3, nullptr, 8880, 6240, 975, 375);
  Command3.SetCaption("取消");
  Command3.SetToolTipText("不添加选定的细目");
}

void frmgcxm::ConnectHandlers() {
  Load.Connect([this] { Form_Load(); });
  Resize.Connect([this] { Form_Resize(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Combo1.Click.Connect([this] { Combo1_Click(); });
  Combo2.Click.Connect([this] { Combo2_Click(); });
  List1.Click.Connect([this] { List1_Click(); });
  List2.Click.Connect([this] { List2_Click(); });
  List2.DblClick.Connect([this] { ChooseQuota(); });
  // 13 is Enter, which chooses like a double click.
  List2.KeyPress.Connect([this](int& keyAscii) {
    if (keyAscii == 13) ChooseQuota();
  });
  // Button 2 is the right one. The pointer position is ignored: ChooseQuota takes the list's
  // current entry, which need not be the line under the pointer.
  List2.MouseUp.Connect([this](int button, int, float, float) {
    if (button == 2) ChooseQuota();
  });
  List3.Click.Connect([this] { List3_Click(); });
  List3.DblClick.Connect([this] { RemoveChosenQuota(); });
  List3.KeyPress.Connect([this](int& keyAscii) {
    if (keyAscii == 13) RemoveChosenQuota();
  });
  // As in List2, the right button acts on the current entry, here removing it, wherever in the
  // list it is released.
  List3.MouseUp.Connect([this](int button, int, float, float) {
    if (button == 2) RemoveChosenQuota();
  });
  // cancel is passed on by reference, so a value set in the handler would reach the grid.
  VSFlexGrid1.BeforeRowColChange.Connect([this](int oldRow, int oldCol, int newRow, int newCol, bool& cancel) {
    VSFlexGrid1_BeforeRowColChange(oldRow, oldCol, newRow, newCol, cancel);
  });
  VSFlexGrid1.AfterRowColChange.Connect([this](int oldRow, int oldCol, int newRow, int newCol) {
    VSFlexGrid1_AfterRowColChange(oldRow, oldCol, newRow, newCol);
  });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
  Command4.Click.Connect([this] { Command4_Click(); });
  Text3.GotFocus.Connect([this] { Text3_GotFocus(); });
  Text3.KeyPress.Connect([this](int& keyAscii) {
    if (keyAscii == 13) Command4_Click();
  });
}

// The left and right columns both end 940 twips above the window's height. At height 7095 and
// Frame1 height 1095, Frame2 gets 2055, Frame3 starts at 3350 and is 2805 high, ending at 6155; on
// the right, Frame4 gets 3902.25 and Frame6 runs from 4002.25 to 6155 as well.
void frmgcxm::Form_Resize() {
  const float w = Width();
  const float h = Height();
  // Each size is set only when it comes out positive; a failure leaves the rest as it was.
  auto set = [](ui::Control& c, void (ui::Control::*setter)(float), float value) {
    // A skipped value keeps the control's previous size or position, and later steps that read it
    // back go on from that one.
    if (value > 0) (c.*setter)(value);
  };
  try {
    // The left frames take a fixed share of the width: 10080 gives 5775. This comes first because
    // the lists, the combo boxes and the whole right side are derived from these widths.
    for (ui::Control* frame : {&Frame1, &Frame2, &Frame3}) set(*frame, &ui::Control::SetWidth, w * 5775 / 10080);
    set(List1, &ui::Control::SetWidth, Frame2.Width() - 240);
    set(List2, &ui::Control::SetWidth, Frame2.Width() - 240);
    set(Combo1, &ui::Control::SetWidth, Frame1.Width() - Label1.Width() - 100);
    set(Combo2, &ui::Control::SetWidth, Frame1.Width() - Label1.Width() - 100);

    set(Frame2, &ui::Control::SetHeight, h * 2055 / 7095);
    set(List1, &ui::Control::SetHeight, Frame2.Height() - 280);
    set(Frame3, &ui::Control::SetHeight, h - Frame1.Height() - Frame2.Height() - 1140);
    set(Frame3, &ui::Control::SetTop, Frame2.Height() + Frame1.Height() + 200);
    set(List2, &ui::Control::SetHeight, Frame3.Height() - 280);

    set(Frame4, &ui::Control::SetWidth, w - Frame1.Width() - 280);
    set(Frame6, &ui::Control::SetWidth, w - Frame1.Width() - 280);
    set(Frame4, &ui::Control::SetLeft, Frame1.Width() + 100);
    set(Frame6, &ui::Control::SetLeft, Frame1.Width() + 100);
    set(Text1, &ui::Control::SetWidth, Frame4.Width() - 240);
    set(List3, &ui::Control::SetWidth, Frame4.Width() - 240);

    set(Frame4, &ui::Control::SetHeight, h * 0.55f);
    set(Text1, &ui::Control::SetHeight, Frame4.Height() - 340);
    set(Frame6, &ui::Control::SetTop, Frame4.Height() + 100);
    set(Frame6, &ui::Control::SetHeight, h - Frame4.Top() - Frame4.Height() - 1000);
    set(List3, &ui::Control::SetHeight, Frame6.Height() - 280);

    set(Frame7, &ui::Control::SetLeft, Frame4.Left());
    set(Frame7, &ui::Control::SetHeight, Frame4.Height());
    set(Frame7, &ui::Control::SetWidth, Frame4.Width());
    set(VSFlexGrid1, &ui::Control::SetHeight, Frame7.Height() - 340);
    set(VSFlexGrid1, &ui::Control::SetWidth, Frame7.Width() - 240);
    // Column 1 takes what the others leave: they need 550 + 530 + 670 = 1750, and 350 more is kept
    // spare. A grid 3785 wide gives it 1685. The column count is checked because the four columns
    // exist only once Form_Load has set them.
    if (VSFlexGrid1.Cols() > 1 && VSFlexGrid1.Width() - 2100 > 0)
      VSFlexGrid1.SetColWidth(1, static_cast<int>(VSFlexGrid1.Width() - 2100));

    // 845 below the full height leaves 95 twips between the frames' lower edge at h - 940 and the
    // buttons. Sideways, each button is placed from the one before, so Command1 must be moved
    // first: at width 10080 they stand at 7020, 7980 and 8940.
    for (ui::Control* button : {&Command1, &Command2, &Command3, &Command4}) set(*button, &ui::Control::SetTop, h - 845);
    set(Text3, &ui::Control::SetTop, Command4.Top() + 60);
    set(Command1, &ui::Control::SetLeft, w - 3060);
    // The buttons overlap by 15 twips.
    set(Command2, &ui::Control::SetLeft, Command1.Left() + Command1.Width() - 15);
    set(Command3, &ui::Control::SetLeft, Command2.Left() + Command2.Width() - 15);
    set(Text3, &ui::Control::SetWidth, Frame3.Width() - 1000);

    set(Text2, &ui::Control::SetHeight, List1.Height());
    // Keeps Text2 flush with the right edge of List1, as in the design: 120 + 5535 - 2055 = 3600.
    // If the list is no wider than Text2, the old position stays.
    if (List1.Width() > Text2.Width()) set(Text2, &ui::Control::SetLeft, List1.Left() + List1.Width() - Text2.Width());
  } catch (const std::exception&) {
  }
}

}  // namespace hyd

// The main window's layout: the pass that follows every change of its size, the three pane
// splitters and the data-tab splitter, the frames of the data tab and the view switches. The
// arithmetic is PaneLayout's; these procedures copy the controls in and out around each step.
#include <exception>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "platform/vb/Math.h"

namespace hyd {

namespace {

constexpr int kLeftButton = 1;
constexpr int32_t kDraggedBarColor = 0x808080;
// The high bit marks the value as a system colour index, not an RGB triple. The literal does not
// fit a signed 32-bit integer, so it is written unsigned and cast.
constexpr int32_t kButtonFace = static_cast<int32_t>(0x8000000Fu);

PaneRect RectOf(const ui::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// Moves a control only when its rectangle really differs, so a layout step that leaves a pane
// where it was causes no Move call for it.
void Place(ui::Control& c, const PaneRect& r) {
  if (RectOf(c) != r) c.Move(r.Left, r.Top, r.Width, r.Height);
}

}  // namespace

// Copies the controls' geometry into plain values that the layout arithmetic can change without
// touching the window. The snapshot goes stale as soon as a control moves, so each layout step
// takes a fresh one and applies it before the next step captures.
PaneLayout frmzhuct::CapturePaneLayout() const {
  PaneLayout l;
  l.CoolBarVisible = CoolBar1.Visible();
  l.StatusBarVisible = StatusBar1.Visible();
  // The mode and TaskSplitterTop are the form's own members, not properties of a control. They
  // travel through the snapshot so that a layout step can read and change them like the
  // rectangles.
  l.PaneLayoutMode = PaneLayoutMode;
  l.TaskSplitterTop = TaskSplitterTop;
  l.CoolBar1 = RectOf(CoolBar1);
  l.Band2Width = CoolBar1.Bands()(2).Width();
  l.Text5 = RectOf(Text5);
  l.VSFlexGrid1 = RectOf(VSFlexGrid1);
  l.TreeView4 = RectOf(TreeView4);
  l.Pic1 = RectOf(Pic1);
  l.SSTab1 = RectOf(SSTab1);
  l.Picture1 = RectOf(Picture1);
  l.VSFlexGrid5 = RectOf(VSFlexGrid5);
  l.VSFlexGrid7 = RectOf(VSFlexGrid7);
  l.VSFlexGrid8 = RectOf(VSFlexGrid8);
  l.Picture2 = RectOf(Picture2);
  l.CoolBar2 = RectOf(CoolBar2);
  l.VSFlexGrid6 = RectOf(VSFlexGrid6);
  l.StatusBar1 = RectOf(StatusBar1);
  l.TreeView1 = RectOf(TreeView1);
  l.TreeView3 = RectOf(TreeView3);
  l.TreeView5 = RectOf(TreeView5);
  l.Frame1 = RectOf(Frame1);
  l.Frame2 = RectOf(Frame2);
  l.Frame3 = RectOf(Frame3);
  l.Frame4 = RectOf(Frame4);
  l.VSFlexGrid2 = RectOf(VSFlexGrid2);
  l.VSFlexGrid3 = RectOf(VSFlexGrid3);
  l.Text1 = RectOf(Text1);
  l.Text2 = RectOf(Text2);
  l.Text3 = RectOf(Text3);
  l.Text4 = RectOf(Text4);
  l.Combo1 = RectOf(Combo1);
  l.imgSplitter = RectOf(imgSplitter);
  l.picSplitter = RectOf(picSplitter);
  l.VSFlexGrid2Col1Width = static_cast<float>(VSFlexGrid2.ColWidth(1));
  l.VSFlexGrid3Col1Width = static_cast<float>(VSFlexGrid3.ColWidth(1));
  l.PicSplitterVisible = picSplitter.Visible();
  return l;
}

// Counterpart of CapturePaneLayout. CoolBarVisible and StatusBarVisible are input only and are not
// written back, so a caller that shows or hides either bar must do it on the control before
// capturing.
void frmzhuct::ApplyPaneLayout(const PaneLayout& l) {
  PaneLayoutMode = l.PaneLayoutMode;
  TaskSplitterTop = l.TaskSplitterTop;
  Place(CoolBar1, l.CoolBar1);
  if (CoolBar1.Bands()(2).Width() != l.Band2Width) CoolBar1.Bands()(2).SetWidth(l.Band2Width);
  Place(Text5, l.Text5);
  Place(VSFlexGrid1, l.VSFlexGrid1);
  Place(TreeView4, l.TreeView4);
  Place(Pic1, l.Pic1);
  Place(SSTab1, l.SSTab1);
  Place(Picture1, l.Picture1);
  Place(VSFlexGrid5, l.VSFlexGrid5);
  Place(VSFlexGrid7, l.VSFlexGrid7);
  Place(VSFlexGrid8, l.VSFlexGrid8);
  Place(Picture2, l.Picture2);
  Place(CoolBar2, l.CoolBar2);
  Place(VSFlexGrid6, l.VSFlexGrid6);
  Place(StatusBar1, l.StatusBar1);
  Place(TreeView1, l.TreeView1);
  Place(TreeView3, l.TreeView3);
  Place(TreeView5, l.TreeView5);
  Place(Frame1, l.Frame1);
  Place(Frame2, l.Frame2);
  Place(Frame3, l.Frame3);
  Place(Frame4, l.Frame4);
  Place(VSFlexGrid2, l.VSFlexGrid2);
  Place(VSFlexGrid3, l.VSFlexGrid3);
  Place(Text1, l.Text1);
  Place(Text2, l.Text2);
  Place(Text3, l.Text3);
  Place(Text4, l.Text4);
  Place(Combo1, l.Combo1);
  Place(imgSplitter, l.imgSplitter);
  Place(picSplitter, l.picSplitter);
  if (VSFlexGrid2.ColWidth(1) != l.VSFlexGrid2Col1Width) VSFlexGrid2.SetColWidth(1, l.VSFlexGrid2Col1Width);
  if (VSFlexGrid3.ColWidth(1) != l.VSFlexGrid3Col1Width) VSFlexGrid3.SetColWidth(1, l.VSFlexGrid3Col1Width);
  picSplitter.SetVisible(l.PicSplitterVisible);
}

// ---- The layout pass ------------------------------------------------------------------------

void frmzhuct::Form_Resize() {
  try {
    // The task pane is placed first, and the steps below start from the controls as this one
    // leaves them.
    PaneLayout l = CapturePaneLayout();
    PlaceTaskPane(l, Width(), Height());
    ApplyPaneLayout(l);
  } catch (const std::exception&) {
    // The remaining steps would work from a task pane that was not placed, so a failure here ends
    // the whole pass.
    return;
  }
  // The order matters because each call captures what the previous one applied. Each also catches
  // its own exceptions and reports them in a message, so a failure in one does not stop the next.
  SubFrmcc40();
  SubFrmcc41();
  SubFrmcc42();
  try {
    PaneLayout l = CapturePaneLayout();
    PlaceTaskSplitter(l);
    ApplyPaneLayout(l);
  } catch (const std::exception&) {
  }
}

void frmzhuct::SubFrmcc40() {
  try {
    PaneLayout l = CapturePaneLayout();
    // The hyd:: qualifier is needed: inside the class the bare name finds this member function,
    // which takes no arguments, and hides the free function of the same name. The same holds for
    // the three procedures below.
    hyd::SubFrmcc40(l, Height());
    ApplyPaneLayout(l);
  } catch (const std::exception&) {
    GetHost().MsgBox("在主窗体尺寸调整时出错,请再试试", ui::kOkOnly, ui::kInformation, kInformationTitle);
  }
}

void frmzhuct::SubFrmcc41() {
  try {
    PaneLayout l = CapturePaneLayout();
    hyd::SubFrmcc41(l, Height());
    ApplyPaneLayout(l);
  } catch (const std::exception&) {
    GetHost().MsgBox("在上下尺寸调整时出错,请再试试", ui::kOkOnly, ui::kInformation, kInformationTitle);
  }
}

void frmzhuct::SubFrmcc42() {
  try {
    PaneLayout l = CapturePaneLayout();
    hyd::SubFrmcc42(l, Width());
    ApplyPaneLayout(l);
  } catch (const std::exception&) {
    GetHost().MsgBox("在左右尺寸调整时出错,请再试试", ui::kOkOnly, ui::kInformation, kInformationTitle);
  }
}

void frmzhuct::SizeControls(float ghostTop) {
  try {
    PaneLayout l = CapturePaneLayout();
    // A false result discards the snapshot, and the controls stay as they were.
    if (hyd::SizeControls(l, ghostTop)) ApplyPaneLayout(l);
  } catch (const std::exception&) {
  }
}

// ---- The three pane splitters -----------------------------------------------------------------

void frmzhuct::MoveSplitterBar(ui::PictureBox& bar, int32_t& anchor, float coordinate) {
  if (anchor == kNoDrag) return;
  const int32_t rounded = vb::CLng(static_cast<double>(coordinate));
  if (rounded == anchor) return;
  // The bar's leading edge follows the mouse; no limit applies and no other pane follows yet.
  if (&bar == &Pic1) Pic1.Move(Pic1.Left() + coordinate, SSTab1.Top(), 60, SSTab1.Height());
  else if (&bar == &Picture1) Picture1.Move(VSFlexGrid1.Left(), Picture1.Top() + coordinate, VSFlexGrid1.Width(), 60);
  else Picture2.Move(Picture2.Left() + coordinate, VSFlexGrid5.Top(), 60, VSFlexGrid5.Height());
  anchor = rounded;
}

void frmzhuct::ReleaseSplitterBar(ui::PictureBox& bar, int32_t& anchor, float coordinate) {
  if (anchor == kNoDrag) return;
  // The last move has to come before the anchor is cleared, because MoveSplitterBar does nothing
  // once it reads kNoDrag. Clearing it before the layout runs means that an exception there cannot
  // leave the bar stuck to the mouse.
  MoveSplitterBar(bar, anchor, coordinate);
  anchor = kNoDrag;
  bar.SetBackColor(kButtonFace);
  SplitterReleased(bar);
}

void frmzhuct::SplitterReleased(ui::PictureBox& bar) {
  // The task splitter needs the full pass after its position is limited. The other two bars each
  // need only the one step that arranges the panes around them.
  if (&bar == &Pic1) {
    PaneLayout l = CapturePaneLayout();
    ClampTaskSplitter(l, Width());
    // Form_Resize takes its own snapshot from the controls, so the limited position must reach
    // them first or it would be lost.
    ApplyPaneLayout(l);
    Form_Resize();
  } else if (&bar == &Picture1) {
    SubFrmcc41();
  } else {
    SubFrmcc42();
  }
}

namespace {

// A press with the left button starts a drag; any other button ends one under way.
template <typename Release>
void PressSplitterBar(ui::PictureBox& bar, int32_t& anchor, int button, float coordinate, Release release) {
  if (button == kLeftButton) {
    bar.SetBackColor(kDraggedBarColor);
    // Starting from the press position keeps the bar still until the mouse reports a different
    // rounded coordinate.
    anchor = vb::CLng(static_cast<double>(coordinate));
    return;
  }
  // The callback returns at once when no drag is under way, so pressing another button on a
  // resting bar triggers no layout.
  release();
  anchor = kNoDrag;
}

}  // namespace

void frmzhuct::Pic1_MouseDown(int button, int shift, float x, float y) {
  try {
    // Any press places the task pane by hand from now on.
    PaneLayoutMode = kUserPlacedLayout;
    PressSplitterBar(Pic1, Pic1Anchor, button, x, [&] { ReleaseSplitterBar(Pic1, Pic1Anchor, x); });
  } catch (const std::exception&) {
  }
}

void frmzhuct::Pic1_MouseMove(int button, int shift, float x, float y) {
  try {
    // The button argument is not consulted; the anchor alone tells whether a drag is under way.
    MoveSplitterBar(Pic1, Pic1Anchor, x);
  } catch (const std::exception&) {
  }
}

void frmzhuct::Pic1_MouseUp(int button, int shift, float x, float y) {
  try {
    ReleaseSplitterBar(Pic1, Pic1Anchor, x);
  } catch (const std::exception&) {
  }
}

void frmzhuct::Picture1_MouseDown(int button, int shift, float x, float y) {
  try {
    // This bar moves vertically, so y is passed where the other two bars pass x.
    PressSplitterBar(Picture1, Picture1Anchor, button, y, [&] { ReleaseSplitterBar(Picture1, Picture1Anchor, y); });
  } catch (const std::exception&) {
  }
}

void frmzhuct::Picture1_MouseMove(int button, int shift, float x, float y) {
  try {
    MoveSplitterBar(Picture1, Picture1Anchor, y);
  } catch (const std::exception&) {
  }
}

void frmzhuct::Picture1_MouseUp(int button, int shift, float x, float y) {
  try {
    ReleaseSplitterBar(Picture1, Picture1Anchor, y);
  } catch (const std::exception&) {
  }
}

void frmzhuct::Picture1_DblClick() {
  try {
    // Two double-clicks switch between the lower panes pushed to the bottom and the standard split.
    const double h = Height();
    // With a height of 10000 and a status bar of 300, a bar at 7000 is above the 8000 mark and
    // goes to 10000 - 300 - 800 = 8900. From 8900 it goes back to 7000. A window too low for the
    // 800 margin leaves the bar where it is.
    if (Picture1.Top() >= 0.8 * h) Picture1.SetTop(static_cast<float>(0.7 * h));
    else if (h - StatusBar1.Height() - 800 > 0) Picture1.SetTop(static_cast<float>(h - StatusBar1.Height() - 800));
    // Reads the new Top from the control and fits the panes to it.
    SubFrmcc41();
  } catch (const std::exception&) {
  }
}

void frmzhuct::Picture2_MouseDown(int button, int shift, float x, float y) {
  try {
    PressSplitterBar(Picture2, Picture2Anchor, button, x, [&] { ReleaseSplitterBar(Picture2, Picture2Anchor, x); });
  } catch (const std::exception&) {
  }
}

void frmzhuct::Picture2_MouseMove(int button, int shift, float x, float y) {
  try {
    MoveSplitterBar(Picture2, Picture2Anchor, x);
  } catch (const std::exception&) {
  }
}

void frmzhuct::Picture2_MouseUp(int button, int shift, float x, float y) {
  try {
    ReleaseSplitterBar(Picture2, Picture2Anchor, x);
  } catch (const std::exception&) {
  }
}

// ---- The data tab -------------------------------------------------------------------------------

void frmzhuct::imgSplitter_MouseDown(int button, int shift, float x, float y) {
  try {
    // picSplitter is a ghost that stands in for the real splitter during the drag. It takes over
    // the position before it is shown, and the panes stay put until the button is released.
    picSplitter.Move(imgSplitter.Left(), imgSplitter.Top(), imgSplitter.Width(), imgSplitter.Height());
    picSplitter.SetVisible(true);
    DataSplitterMoving = true;
  } catch (const std::exception&) {
  }
}

void frmzhuct::imgSplitter_MouseMove(int button, int shift, float x, float y) {
  try {
    if (!DataSplitterMoving) return;
    // imgSplitter itself does not move during the drag, so y is always relative to the same
    // origin. With its Top at 3000, a y of -3500 gives -500, which is held at 0.
    const float p = imgSplitter.Top() + y;
    picSplitter.SetTop(p < 0 ? 0 : p > Height() ? Height() : p);
  } catch (const std::exception&) {
  }
}

void frmzhuct::imgSplitter_MouseUp(int button, int shift, float x, float y) {
  try {
    // SizeControls captures the ghost while it is still visible, and applying a snapshot writes
    // that visibility back, so the ghost is hidden afterwards. SizeControls swallows its own
    // exceptions, so the drag ends even when the layout fails.
    SizeControls(picSplitter.Top());
    picSplitter.SetVisible(false);
    DataSplitterMoving = false;
  } catch (const std::exception&) {
  }
}

void frmzhuct::Frame4_DblClick() {
  try {
    PaneLayout l = CapturePaneLayout();
    GrowQuotaDataFrame(l);
    ApplyPaneLayout(l);
  } catch (const std::exception&) {
  }
}

void frmzhuct::SSTab1_Click(int previousTab) {
  try {
    // The hint appears only on the tab where SSTab1_DblClick acts. Tab indexes start at 0, so 3 is
    // the fourth tab.
    SSTab1.SetToolTipText(SSTab1.Tab() == 3 ? "双击本页在行/查找/定额数据之间切换" : "");
  } catch (const std::exception&) {
  }
}

void frmzhuct::SSTab1_DblClick() {
  try {
    if (SSTab1.Tab() != 3) return;
    // 行数据, then 搜索 with 替换, then 定额数据 (with its splitter), then 行数据 again.
    imgSplitter.SetVisible(false);
    // The frames' visibility is itself the state of the cycle; no separate variable records it.
    // The last branch also catches the case where neither Frame1 nor Frame2 is visible and returns
    // to Frame1.
    if (Frame1.Visible()) {
      Frame1.SetVisible(false);
      Frame2.SetVisible(true);
      Frame3.SetVisible(true);
      Frame4.SetVisible(false);
    } else if (Frame2.Visible()) {
      Frame1.SetVisible(false);
      Frame2.SetVisible(false);
      Frame3.SetVisible(false);
      Frame4.SetVisible(true);
      imgSplitter.SetVisible(true);
    } else {
      Frame1.SetVisible(true);
      Frame2.SetVisible(false);
      Frame3.SetVisible(false);
      Frame4.SetVisible(false);
    }
    PaneLayout l = CapturePaneLayout();
    ResetDataTabHeights(l);
    ApplyPaneLayout(l);
  } catch (const std::exception&) {
  }
}

// ---- View switches ------------------------------------------------------------------------------

void frmzhuct::cdgjl_Click() {
  try {
    // The menu's check mark holds the state, and the bar's visibility is set from it, so both must
    // change together.
    const bool shown = cdgjl.Checked();
    CoolBar1.SetVisible(!shown);
    cdgjl.SetChecked(!shown);
    // Must follow SetVisible, because the pass reads the bar's visibility from the control.
    Form_Resize();
  } catch (const std::exception&) {
  }
}

void frmzhuct::cdztl_Click() {
  try {
    const bool shown = cdztl.Checked();
    StatusBar1.SetVisible(!shown);
    cdztl.SetChecked(!shown);
    Form_Resize();
  } catch (const std::exception&) {
  }
}

void frmzhuct::SwitchTaskPane() {
  PaneLayout l = CapturePaneLayout();
  // A checked czxdao means the pane is shown. The mark and the tool bar button change only after
  // the placement, so an exception while placing the pane leaves both as they were. The button is
  // pressed while the pane is hidden.
  if (czxdao.Checked()) {
    // A strip at the right edge keeps the tab strip and the collapse button within reach.
    PlaceHiddenTaskPane(l, Width());
    ApplyPaneLayout(l);
    Form_Resize();
    czxdao.SetChecked(false);
    Toolbar1.Buttons()(37).SetValue(ui::kTbrPressed);
  } else {
    PlaceShownTaskPane(l, Width());
    ApplyPaneLayout(l);
    Form_Resize();
    czxdao.SetChecked(true);
    Toolbar1.Buttons()(37).SetValue(ui::kTbrUnpressed);
  }
}

void frmzhuct::czxdao_Click() {
  try {
    SwitchTaskPane();
  } catch (const std::exception&) {
  }
}

void frmzhuct::Command1_Click() { czxdao_Click(); }

}  // namespace hyd

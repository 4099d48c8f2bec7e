// The main window's layout: rectangles from the window's size, the splitters, the data tab and
// the view switches.
#include <gtest/gtest.h>

#include "mainwindow/PaneLayout.h"
#include "ProgramFixture.h"

namespace hyd {
// How a failed comparison shows a rectangle.
void PrintTo(const PaneRect& r, std::ostream* os) {
  *os << "(" << r.Left << ", " << r.Top << ", " << r.Width << ", " << r.Height << ")";
}
}  // namespace hyd

namespace {

using hyd::PaneLayout;
using hyd::PaneRect;

// Reads a live control's place as a PaneRect. The first group of tests runs the layout functions
// on a plain PaneLayout without a window; the second works the real window's splitters, menus and
// tabs, and through this function its controls can be compared with the same rectangles.
PaneRect Rect(const ui::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

// Starts from the designed layout on every call, so sizes that a pass leaves alone are the
// designed ones. LayoutPass changes its argument in place, and a second pass on the same object
// builds on the first.
PaneLayout AutomaticPass(double w, double h) {
  PaneLayout l = hyd::DesignedPaneLayout();
  l.PaneLayoutMode = 1;
  hyd::LayoutPass(l, w, h);
  return l;
}

// The window of 15000 × 11000 twips with a cool bar 780 and a status bar 375 high.
TEST(PaneLayoutPass, WideWindow) {
  const PaneLayout l = AutomaticPass(15000, 11000);
  EXPECT_EQ(l.CoolBar1.Width, 14860);
  EXPECT_EQ(l.Band2Width, 14620);
  EXPECT_EQ(l.Text5.Width, 4740);
  // The right edge is 11845 + 3135 = 14980, 20 short of the window. The height is 11000 less the
  // cool bar's 780, the status bar's 375 and another 700.
  EXPECT_EQ(l.SSTab1, (PaneRect{11845, 780, 3135, 9145}));
  EXPECT_EQ(l.TreeView1, (PaneRect{120, 480, 2895, 8530}));
  EXPECT_EQ(l.TreeView5.Height, 8530);
  EXPECT_EQ(l.Frame1.Height, 2775);
  EXPECT_EQ(l.Text1, (PaneRect{120, 3355, 2895, 5660}));
  EXPECT_EQ(l.Pic1, (PaneRect{11785, 780, 60, 9145}));
  EXPECT_EQ(l.TaskSplitterTop, 780);
  // Ends at 11765, 20 left of the bar at 11785. The height reaches down to the row splitter at 0.7
  // × 11000 = 7700.
  EXPECT_EQ(l.VSFlexGrid1, (PaneRect{40, 780, 11725, 6920}));
  EXPECT_EQ(l.TreeView4, l.VSFlexGrid1);
  EXPECT_EQ(l.Picture1, (PaneRect{0, 7700, 11725, 60}));
  EXPECT_EQ(l.VSFlexGrid5, (PaneRect{40, 7780, 9555, 2125}));
  EXPECT_EQ(l.Picture2, (PaneRect{9600, 7780, 60, 2125}));
  EXPECT_EQ(l.VSFlexGrid7, (PaneRect{4095, 7780, 5500, 2125}));
  EXPECT_EQ(l.VSFlexGrid8, l.VSFlexGrid7);
  EXPECT_EQ(l.CoolBar2, (PaneRect{9680, 7780, 405, 2125}));
  // Fills what remains between the tool strip's end, 9680 + 405 = 10085, and the worksheet's right
  // edge at 11765.
  EXPECT_EQ(l.VSFlexGrid6, (PaneRect{10085, 7780, 1680, 2125}));
  EXPECT_EQ(l.VSFlexGrid2.Width, 2655);
  EXPECT_EQ(l.VSFlexGrid2Col1Width, 1835);
  EXPECT_EQ(l.VSFlexGrid3Col1Width, 1000);  // a grid of 4050 or less keeps its column 1
  EXPECT_EQ(l.imgSplitter.Top, 3255);
  EXPECT_FALSE(l.PicSplitterVisible);
}

// Narrower than 11850: the cool bar keeps 11700 and runs past the right edge; the lower splitter
// stops 400 left of the task pane's bar; the properties grid has no room left and keeps its width.
TEST(PaneLayoutPass, NarrowWindow) {
  const PaneLayout l = AutomaticPass(10000, 7000);
  EXPECT_EQ(l.CoolBar1.Width, 11700);
  EXPECT_EQ(l.Band2Width, 11460);
  EXPECT_EQ(l.Text5.Width, 1580);
  EXPECT_EQ(l.SSTab1, (PaneRect{6845, 780, 3135, 5145}));
  EXPECT_EQ(l.Pic1, (PaneRect{6785, 780, 60, 5145}));
  EXPECT_EQ(l.Text1, (PaneRect{120, 3355, 2895, 1660}));
  EXPECT_EQ(l.VSFlexGrid1, (PaneRect{40, 780, 6725, 4120}));
  EXPECT_EQ(l.Picture1.Top, 4900);
  EXPECT_EQ(l.Picture2.Left, 6385);
  EXPECT_EQ(l.VSFlexGrid5, (PaneRect{40, 4980, 6340, 925}));
  EXPECT_EQ(l.VSFlexGrid7, (PaneRect{1540, 4980, 4840, 925}));
  EXPECT_EQ(l.CoolBar2.Left, 6465);
  // The grid would start at 6870, but the worksheet already ends at 6765; with -105 left, the
  // designed width of 2535 stays.
  EXPECT_EQ(l.VSFlexGrid6, (PaneRect{6870, 4980, 2535, 925}));
}

TEST(PaneLayoutPass, TinyWindowKeepsTheBoundsAndTheLastSizes) {
  // The wide pass comes first so that the sizes kept below can be told from the designed ones.
  PaneLayout l = AutomaticPass(15000, 11000);
  hyd::LayoutPass(l, 2500, 400);
  // At W <= 3000 the task-pane bar has no upper bound: it stays right of the window.
  EXPECT_EQ(l.Pic1.Left, 11785);
  // The worksheet keeps 1400 twips of height and the lower splitter stands at 1600.
  EXPECT_EQ(l.Picture1.Top, 780 + 1400);
  EXPECT_EQ(l.VSFlexGrid1.Height, 1400);
  EXPECT_EQ(l.Picture2.Left, 1600);
  // Sizes that come out below 1 stay as they were.
  EXPECT_EQ(l.SSTab1.Height, 9145);
  EXPECT_EQ(l.VSFlexGrid5.Height, 2125);
}

TEST(PaneLayoutPass, UserPlacedPaneStretchesToTheRightEdge) {
  PaneLayout l = AutomaticPass(15000, 11000);
  l.PaneLayoutMode = hyd::kUserPlacedLayout;
  l.Picture1.Top = 6000;
  hyd::LayoutPass(l, 17000, 11000);
  // In this mode the left edge stays and the width takes up the change: 17000 - 11845 - 20 = 5135.
  EXPECT_EQ(l.SSTab1.Left, 11845);
  EXPECT_EQ(l.SSTab1.Width, 17000 - 11845 - 20);
  EXPECT_EQ(l.VSFlexGrid1.Width, 11725);
  EXPECT_EQ(l.Picture1.Top, 6000);  // kept within its limits
  // The grid is now wider than 4050, so its column 1 follows the width instead of keeping 1000.
  EXPECT_EQ(l.VSFlexGrid3Col1Width, l.VSFlexGrid3.Width - 3550);
}

TEST(PaneLayoutPass, DataTabSplitterAboveTheFrameChangesNothing) {
  PaneLayout l = AutomaticPass(15000, 11000);
  const PaneLayout before = l;
  // The result tells whether the position was accepted; on false the whole layout must be
  // unchanged, which the next line compares.
  EXPECT_FALSE(hyd::SizeControls(l, l.Frame4.Top - 1));
  EXPECT_EQ(l, before);
}

TEST(PaneLayoutPass, QuotaDataFrameGrowsOnlyWhileMoreThan2000Remain) {
  PaneLayout l = AutomaticPass(15000, 11000);
  // Exactly 2000 remain here, which is not enough. One twip less in height leaves 2001, and the
  // frame grows by 1000, ending 1001 short of the tab.
  l.Frame4.Height = l.SSTab1.Height - 2000;
  hyd::GrowQuotaDataFrame(l);
  EXPECT_EQ(l.Frame4.Height, l.SSTab1.Height - 2000);
  l.Frame4.Height -= 1;
  hyd::GrowQuotaDataFrame(l);
  EXPECT_EQ(l.Frame4.Height, l.SSTab1.Height - 1001);
}

// ---- On the main window -----------------------------------------------------------------------

class MainWindowLayout : public test::ProgramFixture {
 protected:
  void SetUp() override {
    // Written before Start, because the window takes its size from these settings; the expected
    // values below hold for 15000 × 11000.
    WriteFile("hydbudget.ini", {"[Project]", "[Settings]", "MainTop=0", "MainHeight=11000", "MainLeft=0",
                                "MainWidth=15000"});
    main_ = &Start();
    ASSERT_EQ(main_->Width(), 15000);
    ASSERT_TRUE(host.Prompts().empty());
  }
  hyd::frmzhuct& M() { return *main_; }
  // Presses, moves and releases the left button at coordinates relative to the bar, along y for a
  // bar that moves up and down and along x otherwise.
  void Drag(ui::Control& bar, float from, float to, bool vertical) {
    if (vertical) {
      bar.UserMouseDown(1, 0, 0, from);
      bar.UserMouseMove(1, 0, 0, to);
      bar.UserMouseUp(1, 0, 0, to);
    } else {
      bar.UserMouseDown(1, 0, from, 0);
      bar.UserMouseMove(1, 0, to, 0);
      bar.UserMouseUp(1, 0, to, 0);
    }
  }

 private:
  hyd::frmzhuct* main_ = nullptr;
};

TEST_F(MainWindowLayout, StartsAsThePassPlacesIt) {
  // The window must arrive at the same numbers as the pass run on its own, which ties the first
  // group of tests to the real controls.
  const PaneLayout expected = AutomaticPass(15000, 11000);
  EXPECT_EQ(Rect(M().SSTab1), expected.SSTab1);
  EXPECT_EQ(Rect(M().VSFlexGrid1), expected.VSFlexGrid1);
  EXPECT_EQ(Rect(M().VSFlexGrid6), expected.VSFlexGrid6);
  EXPECT_EQ(Rect(M().Pic1), expected.Pic1);
  EXPECT_EQ(M().VSFlexGrid2.ColWidth(1), 1835);
  EXPECT_EQ(M().CoolBar1.Bands()(2).Width(), 14620);
  EXPECT_EQ(M().PaneLayoutMode, 1);
}

TEST_F(MainWindowLayout, ResizingFollowsInAutomaticMode) {
  M().UserResize(10000, 7000);
  // VSFlexGrid6 is left out on purpose of the comparison: without room it keeps its last width,
  // which differs between a resized window and a fresh pass.
  const PaneLayout expected = AutomaticPass(10000, 7000);
  EXPECT_EQ(Rect(M().SSTab1), expected.SSTab1);
  EXPECT_EQ(Rect(M().VSFlexGrid5), expected.VSFlexGrid5);
  EXPECT_EQ(Rect(M().Pic1), expected.Pic1);
}

TEST_F(MainWindowLayout, DraggingTheTaskPaneSplitterPlacesThePaneByHand) {
  // The grab point does not count: pressed at 30 and released at -2000, the bar goes from 11785 to
  // 9785, a full 2000.
  Drag(M().Pic1, 30, -2000, false);
  EXPECT_EQ(M().Pic1Anchor, hyd::kNoDrag);
  EXPECT_EQ(M().PaneLayoutMode, hyd::kUserPlacedLayout);
  EXPECT_EQ(M().Pic1.BackColor(), static_cast<int32_t>(0x8000000Fu));
  EXPECT_EQ(Rect(M().Pic1), (PaneRect{9785, 780, 60, 9145}));
  // The pane starts right of the bar, 9785 + 60, and still ends at 14980, so it gains the 2000
  // that the worksheet loses.
  EXPECT_EQ(Rect(M().SSTab1), (PaneRect{9845, 780, 5135, 9145}));
  EXPECT_EQ(M().TreeView3.Width(), 4895);
  EXPECT_EQ(M().VSFlexGrid3.ColWidth(1), 1105);
  EXPECT_EQ(M().VSFlexGrid1.Width(), 9725);
  EXPECT_EQ(M().Picture2.Left(), 9385);  // 400 left of the bar
  // From now on a wider window widens the task pane, not the worksheet.
  M().UserResize(16000, 11000);
  // 16000 - 9845 - 20 = 6135.
  EXPECT_EQ(M().SSTab1.Width(), 6135);
  EXPECT_EQ(M().VSFlexGrid1.Width(), 9725);
}

TEST_F(MainWindowLayout, TaskPaneSplitterIsClampedOnRelease) {
  // The drag would end at -8215 and is held at 2000; the other way the bar stops 300 short of the
  // window's right edge.
  Drag(M().Pic1, 0, -20000, false);
  EXPECT_EQ(M().Pic1.Left(), 2000);
  Drag(M().Pic1, 0, 20000, false);
  EXPECT_EQ(M().Pic1.Left(), 15000 - 300);
}

TEST_F(MainWindowLayout, SingleClickOnTheTaskPaneSplitterSwitchesToUserPlaced) {
  M().Pic1.UserClick();
  EXPECT_EQ(M().PaneLayoutMode, hyd::kUserPlacedLayout);
  // The click changes the mode alone; the bar has not moved.
  EXPECT_EQ(M().Pic1.Left(), 11785);
}

TEST_F(MainWindowLayout, DraggingTheRowSplitter) {
  Drag(M().Picture1, 30, -1000, true);
  EXPECT_EQ(M().Picture1.Top(), 6700);
  EXPECT_EQ(M().VSFlexGrid1.Height(), 5920);
  EXPECT_EQ(M().VSFlexGrid5.Top(), 6780);
  // The lower grids keep their bottom edge at 9905, so 1000 twips less above become 1000 more
  // below.
  EXPECT_EQ(M().VSFlexGrid5.Height(), 3125);
  EXPECT_EQ(M().VSFlexGrid6.Height(), 3125);
  // Below its lowest place it stops there.
  Drag(M().Picture1, 0, 5000, true);
  EXPECT_EQ(M().Picture1.Top(), 11000 - 375 - 800);
  // In automatic mode the next change of size puts it back at 0.7 × H.
  M().UserResize(15000, 10000);
  // Dragging this splitter leaves the layout mode automatic, unlike dragging the task pane's bar.
  EXPECT_EQ(M().Picture1.Top(), 7000);
}

TEST_F(MainWindowLayout, DoubleClickOnTheRowSplitterPushesTheLowerPanesAway) {
  M().Picture1.UserDblClick();
  EXPECT_EQ(M().Picture1.Top(), 9825);
  EXPECT_EQ(M().VSFlexGrid1.Height(), 9825 - 780);
  M().Picture1.UserDblClick();
  // A second double-click returns it to 0.7 × 11000, not to a remembered place.
  EXPECT_EQ(M().Picture1.Top(), 7700);
}

TEST_F(MainWindowLayout, DraggingTheLowerSplitter) {
  Drag(M().Picture2, 30, -3000, false);
  EXPECT_EQ(M().Picture2.Left(), 6600);
  EXPECT_EQ(M().VSFlexGrid5.Width(), 6555);
  EXPECT_EQ(Rect(M().VSFlexGrid7), (PaneRect{1540, 7780, 5055, 2125}));
  EXPECT_EQ(M().CoolBar2.Left(), 6680);
  // The strip moves along to 6680 and ends at 7085; the properties grid takes the rest up to
  // 11765.
  EXPECT_EQ(Rect(M().VSFlexGrid6), (PaneRect{7085, 7780, 4680, 2125}));
  Drag(M().Picture2, 0, -9000, false);
  EXPECT_EQ(M().Picture2.Left(), 1600);
}

TEST_F(MainWindowLayout, RightButtonPressEndsADragWhereTheMouseIs) {
  M().Picture2.UserMouseDown(1, 0, 0, 0);
  M().Picture2.UserMouseMove(1, 0, -1000, 0);
  // The panes follow on release, but the bar itself already moves, and its darker colour marks the
  // running drag.
  EXPECT_EQ(M().Picture2.Left(), 8600);
  EXPECT_EQ(M().Picture2.BackColor(), 0x808080);
  M().Picture2.UserMouseDown(2, 0, -1500, 0);
  EXPECT_EQ(M().Picture2Anchor, hyd::kNoDrag);
  // The press at -1500 counts from where the bar now stands: 8600 - 1500 = 7100.
  EXPECT_EQ(M().Picture2.Left(), 7100);
  EXPECT_EQ(M().VSFlexGrid5.Width(), 7055);
  // The release that follows finds no drag.
  M().Picture2.UserMouseUp(2, 0, -3000, 0);
  EXPECT_EQ(M().Picture2.Left(), 7100);
}

TEST_F(MainWindowLayout, DataTabCyclesItsFramesOnDoubleClick) {
  M().SSTab1.UserSelectTab(3);
  EXPECT_EQ(M().SSTab1.ToolTipText(), "双击本页在行/查找/定额数据之间切换");
  // The row data alone at start: search and replace lie over it and would leave it a strip.
  EXPECT_TRUE(M().Frame1.Visible());
  EXPECT_FALSE(M().Frame2.Visible());
  EXPECT_FALSE(M().Frame3.Visible());
  // The frames come in a ring: row data, then search with replace, then quota data, then row data
  // again.
  M().SSTab1.UserDblClick();
  EXPECT_FALSE(M().Frame1.Visible());
  EXPECT_TRUE(M().Frame2.Visible());
  EXPECT_TRUE(M().Frame3.Visible());
  EXPECT_FALSE(M().imgSplitter.Visible());
  M().SSTab1.UserDblClick();
  EXPECT_TRUE(M().Frame4.Visible());
  EXPECT_FALSE(M().Frame2.Visible());
  EXPECT_TRUE(M().imgSplitter.Visible());
  M().SSTab1.UserDblClick();
  EXPECT_TRUE(M().Frame1.Visible());
  EXPECT_FALSE(M().Frame4.Visible());
  M().SSTab1.UserSelectTab(0);
  EXPECT_EQ(M().SSTab1.ToolTipText(), "");
  M().SSTab1.UserDblClick();  // elsewhere nothing happens
  EXPECT_TRUE(M().Frame1.Visible());
  EXPECT_FALSE(M().Frame2.Visible());
}

TEST_F(MainWindowLayout, DataTabSplitterAndTheQuotaDataFrame) {
  M().SSTab1.UserSelectTab(3);
  // Two double-clicks lead from the row data past search and replace to Frame4.
  M().SSTab1.UserDblClick();
  M().SSTab1.UserDblClick();
  ASSERT_TRUE(M().Frame4.Visible());
  ASSERT_EQ(M().imgSplitter.Top(), 3255);

  M().imgSplitter.UserMouseDown(1, 0, 0, 0);
  EXPECT_TRUE(M().picSplitter.Visible());
  M().imgSplitter.UserMouseMove(1, 0, 0, 500);
  // During the drag only picSplitter follows the mouse; imgSplitter and the frame take their new
  // places on release.
  EXPECT_EQ(M().picSplitter.Top(), 3755);
  M().imgSplitter.UserMouseUp(1, 0, 0, 500);
  EXPECT_FALSE(M().picSplitter.Visible());
  EXPECT_FALSE(M().DataSplitterMoving);
  EXPECT_EQ(M().Frame4.Height(), 3275);
  EXPECT_EQ(M().imgSplitter.Top(), 3755);
  EXPECT_EQ(M().VSFlexGrid3.Height(), 2915);
  // The top moves to 3755 + 60 and the bottom stays at 9015, so the text shrinks by what the frame
  // gains, apart from the gap.
  EXPECT_EQ(Rect(M().Text1), (PaneRect{120, 3815, 2895, 5200}));

  // Released above the frame: nothing changes.
  M().imgSplitter.UserMouseDown(1, 0, 0, 0);
  M().imgSplitter.UserMouseMove(1, 0, 0, -3500);
  M().imgSplitter.UserMouseUp(1, 0, 0, -3500);
  EXPECT_EQ(M().Frame4.Height(), 3275);

  M().Frame4.UserDblClick();
  // 9145 - 3275 = 5870 remain, more than 2000, so the double-click adds 1000.
  EXPECT_EQ(M().Frame4.Height(), 4275);
  EXPECT_EQ(M().VSFlexGrid3.Height(), 3915);
  EXPECT_EQ(M().Text1.Top(), 4855);
  EXPECT_EQ(M().imgSplitter.Top(), 4755);

  // The next switch of frames undoes the resize.
  M().SSTab1.UserDblClick();
  EXPECT_EQ(M().Frame4.Height(), 2775);
  EXPECT_EQ(M().Text1.Top(), 3355);
}

TEST_F(MainWindowLayout, HidingTheToolBar) {
  M().cdgjl.UserClick();
  EXPECT_FALSE(M().CoolBar1.Visible());
  EXPECT_FALSE(M().cdgjl.Checked());
  EXPECT_EQ(M().VSFlexGrid1.Top(), 0);
  // The pane moves up by the cool bar's 780 and gains that height, so its bottom edge stays at
  // 9925.
  EXPECT_EQ(Rect(M().SSTab1), (PaneRect{11845, 0, 3135, 9925}));
  EXPECT_EQ(M().Pic1.Top(), 1);
  // The row splitter stays at 7700, and the worksheet now reaches it from 0.
  EXPECT_EQ(M().VSFlexGrid1.Height(), 7700);
  M().cdgjl.UserClick();
  EXPECT_TRUE(M().CoolBar1.Visible());
  EXPECT_EQ(Rect(M().SSTab1), (PaneRect{11845, 780, 3135, 9145}));
  EXPECT_EQ(M().Pic1.Top(), 780);
}

TEST_F(MainWindowLayout, HidingTheStatusBar) {
  M().cdztl.UserClick();
  EXPECT_FALSE(M().StatusBar1.Visible());
  // The status bar's 375 go to the task pane and, below, to the lower grids.
  EXPECT_EQ(M().SSTab1.Height(), 9520);
  EXPECT_EQ(M().VSFlexGrid5.Height(), 2500);
  // The row splitter's lowest place still counts the status bar.
  M().Picture1.UserDblClick();
  EXPECT_EQ(M().Picture1.Top(), 11000 - 375 - 800);
}

TEST_F(MainWindowLayout, HidingAndShowingTheTaskPane) {
  M().czxdao.UserClick();
  EXPECT_FALSE(M().czxdao.Checked());
  EXPECT_EQ(M().PaneLayoutMode, hyd::kUserPlacedLayout);
  // Hiding leaves a strip of 240 at the right edge rather than making the tab invisible; the bar
  // and the worksheet move out to it.
  EXPECT_EQ(Rect(M().SSTab1), (PaneRect{14740, 780, 240, 9145}));
  EXPECT_EQ(M().Pic1.Left(), 14680);
  EXPECT_EQ(M().VSFlexGrid1.Width(), 14620);
  EXPECT_EQ(M().Toolbar1.Buttons()(37).Value(), ui::kTbrPressed);
  // The collapse button shows it again.
  M().Command1.UserClick();
  EXPECT_TRUE(M().czxdao.Checked());
  // Showing it again does not restore the starting place: the pane comes back 80 wider, at 3215
  // instead of 3135.
  EXPECT_EQ(Rect(M().SSTab1), (PaneRect{11765, 780, 3215, 9145}));
  EXPECT_EQ(M().Pic1.Left(), 11705);
  EXPECT_EQ(M().Toolbar1.Buttons()(37).Value(), ui::kTbrUnpressed);
}

TEST_F(MainWindowLayout, ExpandButtonOfTheToolBarSwitchesTheTaskPane) {
  // The tool bar's button, the menu item and the collapse button work on the same state, so the
  // check mark and the pressed look must change together.
  M().Toolbar1.UserClickButton(M().Toolbar1.Buttons()("扩展"));
  EXPECT_FALSE(M().czxdao.Checked());
  EXPECT_EQ(M().SSTab1.Width(), 240);
  EXPECT_EQ(M().Toolbar1.Buttons()(37).Value(), ui::kTbrPressed);
  M().Toolbar1.UserClickButton(M().Toolbar1.Buttons()("扩展"));
  EXPECT_TRUE(M().czxdao.Checked());
  EXPECT_EQ(M().Toolbar1.Buttons()(37).Value(), ui::kTbrUnpressed);
}

}  // namespace

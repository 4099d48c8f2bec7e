// The item insertion window's frame: its tabs and controls, the set-up at load, the layout, Esc
// and the docking at the screen edges.
#include "insertion/frmxmtj.h"

#include <cmath>
#include <exception>

#include "insertion/BoqTemplate.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "project/workspace/QuotaModuleFile.h"

namespace hyd {

namespace {

constexpr const char* kProblemTitle = "问题提示";

// A null parent makes a top-level group; otherwise parent is the key of a node that stands earlier
// in the table. The text does double duty: TreeView4_Click finds the codes to list by comparing it
// with the texts of kResourceRanges, so both tables must be changed together.
struct ResourceGroupNode {
  const char* key;
  const char* text;
  const char* parent;
};
// 材料 and 机械台班 have no range in kResourceRanges, so a click on them lists nothing; 人工 is the one
// top-level group with codes of its own.
constexpr ResourceGroupNode kResourceGroups[] = {
    {"1glj", "人工", nullptr},
    {"10glj", "材料", nullptr},
    {"10glj1", "水泥", "10glj"},
    {"10glj2", "钢材", "10glj"},
    {"10glj3", "木材", "10glj"},
    {"10glj4", "火工用品", "10glj"},
    {"10glj5", "燃料", "10glj"},
    {"10glj6", "地方材料", "10glj"},
    {"10glj8", "砼制品、组价材料", "10glj"},
    {"10glj9", "混凝土", "10glj"},
    {"10glj10", "砂浆", "10glj"},
    {"10glj11", "安装定额材料", "10glj"},
    {"400glj", "机械台班", nullptr},
    {"400glj1", "土、石方工程机械", "400glj"},
    {"400glj2", "打桩、钻孔机械", "400glj"},
    {"400glj3", "石料加工机械", "400glj"},
    {"400glj4", "混凝土及灰浆机械", "400glj"},
    {"400glj5", "路面工程机械", "400glj"},
    {"400glj6", "水平运输机械", "400glj"},
    {"400glj7", "起重及垂直运输机械", "400glj"},
    {"400glj8", "工程船舶", "400glj"},
    {"400glj9", "动力机械", "400glj"},
    {"400glj10", "泵类机械", "400glj"},
    {"400glj11", "制冷机械", "400glj"},
    {"400glj12", "钢材加工机械", "400glj"},
    {"400glj13", "其他机械", "400glj"},
    {"400glj14", "安装定额机械", "400glj"},
    {"400glj15", "其他", "400glj"},
};

}  // namespace

// The handlers hold this and reach the program through the stored reference, so the HydBudget
// object must outlive the window.
frmxmtj::frmxmtj(HydBudget& program) : Form(program.App, "frmxmtj"), program_(program) {
  BuildControls();
  ConnectHandlers();
}

void frmxmtj::BuildControls() {
  SetCaption("项目添加");
  SetBorderStyle(5);  // sizable tool window
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetKeyPreview(true);
  Move(0, 0, 5340, 7230);
  // Left and top count from the container: Combo2 at 100, 240 lies inside Frame4, which itself
  // stands at 120, 6090. A null container puts the control on the form.
  auto place = [this](ui::Control& c, ui::Control* container, float left, float top, float width, float height) {
    Add(c, container);
    c.Move(left, top, width, height);
  };
  // For controls that stand directly on a tab page. What lies inside a frame goes through place
  // alone, because it follows its frame.
  auto onTab = [&](ui::Control& c, int tab, float left, float top, float width, float height) {
    place(c, &SSTab4, left, top, width, height);
    SSTab4.Place(c, tab);
  };
  place(SSTab4, nullptr, 0, 0, 5240, 6830);
  SSTab4.SetTabs(5);
  SSTab4.SetTabsPerRow(5);
  // The position in this array is the tab number used by the onTab calls below and by SetTab in
  // Form_Load, so a new order means renumbering both.
  const char* captions[] = {"添清单", "添概预", "添定额", "添模块", "工料机"};
  for (int i = 0; i < 5; ++i) SSTab4.SetTabCaption(i, captions[i]);
  Add(Timer1);
  Timer1.SetInterval(100);

  onTab(TreeView2, 0, 120, 420, 5000, 5500);
  TreeView2.SetToolTipText("请双击选定");
  onTab(Frame4, 0, 120, 6090, 5000, 615);
  Frame4.SetCaption("工程类别");
  place(Combo2, &Frame4, 100, 240, 4800, 300);
  Combo2.SetStyle(ui::kDropDownList);

  onTab(TreeView3, 1, 120, 420, 5000, 5500);
  TreeView3.SetToolTipText("请双击选定");
  onTab(Frame1, 1, 120, 6090, 5000, 615);
  Frame1.SetCaption("工程类别");
  place(Combo5, &Frame1, 100, 240, 4800, 300);
  Combo5.SetStyle(ui::kDropDownList);

  onTab(Frame5, 2, 120, 420, 5000, 1080);
  Frame5.SetCaption("选择项目");
  place(Label10, &Frame5, 120, 300, 735, 255);
  Label10.SetCaption("选择定额");
  place(Combo3, &Frame5, 960, 240, 2300, 300);
  place(Text1, &Frame5, 3280, 240, 1200, 300);
  Text1.SetToolTipText("定额搜索输入框");
  place(Command2, &Frame5, 4500, 220, 400, 340);
  Command2.SetCaption("搜");
  Command2.SetToolTipText("定额搜索");
  place(Label11, &Frame5, 120, 700, 735, 255);
  Label11.SetCaption("选择章号");
  place(Combo4, &Frame5, 960, 640, 3920, 300);
  onTab(Frame6, 2, 120, 1560, 5000, 1800);
  Frame6.SetCaption("选择节号");
  place(List1, &Frame6, 120, 240, 4760, 1440);
  onTab(Frame7, 2, 120, 3420, 5000, 3300);
  Frame7.SetCaption("选择定额表号");
  place(List2, &Frame7, 120, 240, 4760, 2980);
  List2.SetToolTipText("请双击选定");

  onTab(Frame3, 3, 120, 420, 5055, 2895);
  Frame3.SetCaption("模块名称");
  place(List3, &Frame3, 120, 240, 4815, 2595);
  // Serves only to read the module folder: Form_Load points it there and copies the names it finds
  // into List3.
  place(File1, &Frame3, 120, 240, 1000, 600);
  File1.SetVisible(false);
  onTab(Command1, 3, 120, 3380, 735, 330);
  Command1.SetCaption("添加");
  Command1.SetToolTipText("添加定额");
  onTab(Label1, 3, 960, 3480, 600, 255);
  Label1.SetCaption("费率号");
  onTab(Combo1, 3, 1560, 3440, 1575, 300);
  onTab(Label2, 3, 3240, 3480, 1800, 255);
  Label2.SetAutoSize(true);
  onTab(Frame8, 3, 120, 3840, 5055, 3135);
  Frame8.SetCaption("定额名称");
  place(VSFlexGrid1, &Frame8, 120, 240, 4815, 2795);

  onTab(TreeView4, 4, 120, 480, 5055, 1935);
  onTab(VSFlexGrid2, 4, 120, 2520, 5055, 4575);
  VSFlexGrid2.SetToolTipText("双击添加工料机");
}

void frmxmtj::ConnectHandlers() {
  Load.Connect([this] { Form_Load(); });
  Resize.Connect([this] { Form_Resize(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  // Clears the menu mark that goes with the window, as Esc does in Form_KeyPress. An exception is
  // swallowed so that it does not leave the unload handler.
  UnloadEvent.Connect([this](int&) {
    try {
      if (program_.frmzhuct->menutjxmj.Checked()) program_.frmzhuct->menutjxmj.SetChecked(false);
    } catch (const std::exception&) {
    }
  });
  Timer1.Tick.Connect([this] { Timer1_Timer(); });
  // Gives a tree or list three ways to insert: double click, Enter (13) and the right button (2).
  // The pointer's position is not passed on, so the insertion works from the control's selection.
  // Each handler keeps its own copy of insert, so the function passed in may be a temporary.
  auto onInsertKeys = [](ui::Control& c, std::function<void()> insert) {
    c.DblClick.Connect([insert] { insert(); });
    c.KeyPress.Connect([insert](int& keyAscii) {
      if (keyAscii == 13) insert();
    });
    c.MouseDown.Connect([insert](int button, int, float, float) {
      if (button == 2) insert();
    });
  };
  // e is both the index of the offered text and the edition number LoadTemplate takes. A text that
  // matches no edition leaves the tree as it is.
  Combo2.Click.Connect([this] {
    const std::string text = text::Trim(Combo2.Text());
    for (int e = 0; e < 3; ++e)
      if (text == insertion::BoqEditionOf(static_cast<insertion::BoqEdition>(e)).choice) LoadTemplate(e);
  });
  onInsertKeys(TreeView2, [this] { Subsjqd(); });
  // These three texts must equal the ones Form_Load adds to the box; a text that matches none of
  // them changes nothing.
  Combo5.Click.Connect([this] {
    const std::string text = text::Trim(Combo5.Text());
    if (text == "水利水电枢纽工程") Tjxmjslsn();
    else if (text == "引水河道工程") Tjxmjqtsl();
    else if (text == "征地环境部分") Tjxmjymbf();
  });
  onInsertKeys(TreeView3, [this] { Subsjxmj(); });
  Combo3.Click.Connect([this] { Combo3_Click(); });
  Combo4.Click.Connect([this] { Combo4_Click(); });
  List1.Click.Connect([this] { List1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  onInsertKeys(List2, [this] { Subsjdeh(); });
  List3.Click.Connect([this] { List3_Click(); });
  VSFlexGrid1.Click.Connect([this] { VSFlexGrid1_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  TreeView4.NodeClick.Connect([this](ui::Node&) { TreeView4_Click(); });
  VSFlexGrid2.DblClick.Connect([this] { VSFlexGrid2_DblClick(); });
}

// stage tells the catch block how far loading came: 0 placing the window, 1 the item trees, 2 the
// quota lists and the module grid, 3 the module folder and the resource tab. Tjxmjslsn, Tjxmj07b
// and tjxmjd handle their own exceptions, so what arrives here comes from the calls around them.
void frmxmtj::Form_Load() {
  int stage = 0;
  try {
    frmzhuct& main = program_.frmzhuct.Get();
    ModPubVar& pub = program_.ModPubVar;
    // Read before SetTopMost changes the window. With wm 15300, lm 0 and wx 5250, x becomes 1000 -
    // 300 + 0 = 700.
    const double wm = main.Width(), lm = main.Left(), tm = main.Top();
    const double tg = main.VSFlexGrid1.Top(), hs = main.SSTab1.Height(), wx = Width();
    // Beside the worksheet at the main window's right edge; the divisors place it as designed.
    const int x = static_cast<int>(std::floor(wm / 15.3 - wx / 17.5 + lm / 15.3));
    // With tg 1200 and tm 400, y is 1600 / 8 = 200.
    const int y = static_cast<int>(std::floor((tg + tm) / 8));
    const int height = static_cast<int>(std::floor(hs / 15));
    stage = 1;
    // The measures are pixels here, not the twips of BuildControls: 320 pixels are 4800 twips,
    // narrower than the 5340 set there.
    SetTopMost(x, y, 320, height);

    Combo2.Clear();
    for (int e = 0; e < 3; ++e) Combo2.AddItem(insertion::BoqEditionOf(static_cast<insertion::BoqEdition>(e)).choice);
    Combo5.Clear();
    for (const char* choice : {"水利水电枢纽工程", "引水河道工程", "征地环境部分"}) Combo5.AddItem(choice);
    // Kind 1 opens with the first item table and kind 3 with the 2007 template; for other kinds
    // both trees wait for a choice in their box. The loading method is called outright, so filling
    // the tree does not depend on SetText raising Click.
    const int kind = pub.ProjectState.ProjectKind;
    if (kind == 1) {
      Combo5.SetText("水利水电枢纽工程");
      Tjxmjslsn();
    } else if (kind == 3) {
      Combo2.SetText(insertion::BoqEditionOf(insertion::BoqEdition::k2007).choice);
      Tjxmj07b();
    }
    stage = 2;
    tjxmjd();
    Text1.SetText("");
    SSTab4.SetTab(kind == 3 ? 0 : 1);

    const DisplaySettings& display = pub.DisplaySettings;
    VSFlexGrid1.SetCols(6);
    VSFlexGrid1.SetRows(2);
    VSFlexGrid1.SetFixedRows(1);
    VSFlexGrid1.SetFixedCols(1);
    // Columns 2 to 4 have width 0 but are in use: they hold quantity, unit and library tag, which
    // VSFlexGrid1_Click shows in Label2 and Command1_Click copies to the worksheet. Column 5
    // carries the tick that decides whether a quota is inserted.
    const char* moduleCaptions[] = {"定额号", "细目名称", "数量", "单位", "定额名", "选择"};
    const double moduleWidths[] = {900, 2300, 0, 0, 0, 650};
    for (int c = 0; c < 6; ++c) {
      VSFlexGrid1.SetTextMatrix(0, c, moduleCaptions[c]);
      VSFlexGrid1.SetColWidth(c, moduleWidths[c]);
      if (c != 1) VSFlexGrid1.SetColAlignment(c, grid::kAlignCenterCenter);
    }
    VSFlexGrid1.SetCell(grid::CellAlignment, 0, 0, 0, 5, grid::kAlignCenterCenter);
    VSFlexGrid1.SetRowHeightMin(260);
    VSFlexGrid1.SetEditable(grid::kEditKeyboardMouse);
    for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2}) {
      g->SetBackColor(display.GridBackColor);
      g->SetBackColorFixed(display.GridFixedColor);
      g->SetGridColor(display.GridLineColor);
    }
    Combo1.Clear();
    const FeeRateSet& fees = pub.ProjectRecords.FeeRateSet;
    // Blank classes are left out, so an entry's position is not its class number. Command1_Click
    // takes the class from the number at the front of the text instead.
    for (long k = 1; k <= 29; ++k)
      if (!text::Trim(fees.FeeClassNames[k]).empty()) Combo1.AddItem(fees.FeeClassNames[k]);
    Combo1.SetText(fees.FeeClassNames[1]);
    Label2.SetCaption("");

    stage = 3;
    // List3 receives what File1 lists, and List3_Click joins the chosen name to the same
    // QuotaModuleFolder path again. Both places must keep using that folder.
    File1.SetPattern("*.txt");
    File1.SetPath(workspace::QuotaModuleFolder(App().Path()));
    for (int i = 0; i < File1.ListCount(); ++i) List3.AddItem(File1.List(i));

    TreeView4.Nodes().Clear();
    // One pass is enough because each parent stands before its children in the table; Add needs
    // the parent's key to exist already.
    for (const ResourceGroupNode& n : kResourceGroups) {
      if (n.parent) TreeView4.Nodes().Add(std::string(n.parent), ui::kTvwChild, n.key, n.text, 5, 6);
      else TreeView4.Nodes().Add(n.key, n.text, 3, 4);
    }
    VSFlexGrid2.SetCols(4);
    // One blank row stays under the header until a group is chosen; its empty code reads as 0,
    // which VSFlexGrid2_DblClick ignores.
    VSFlexGrid2.SetRows(2);
    VSFlexGrid2.SetFixedRows(1);
    VSFlexGrid2.SetFixedCols(1);
    const char* resourceCaptions[] = {"代号", "工料机名称", "单位", "限价"};
    const double resourceWidths[] = {600, 2000, 600, 900};
    const int resourceAlign[] = {grid::kAlignCenterCenter, grid::kAlignLeftCenter, grid::kAlignCenterCenter,
                                 grid::kAlignRightCenter};
    for (int c = 0; c < 4; ++c) {
      VSFlexGrid2.SetTextMatrix(0, c, resourceCaptions[c]);
      VSFlexGrid2.SetColWidth(c, resourceWidths[c]);
      VSFlexGrid2.SetColAlignment(c, resourceAlign[c]);
    }
    VSFlexGrid2.SetCell(grid::CellAlignment, 0, 0, 0, 3, grid::kAlignCenterCenter);
    VSFlexGrid2.SetEditable(grid::kEditKeyboard);
  } catch (const std::exception&) {
    // Indexed by stage. The null at 0 keeps a failure while placing the window silent.
    const char* messages[] = {nullptr, "在添加项目节名称是出错，请检查项目节文件是否存在或重新安装软件。",
                              "在添加定额名称时出错，请检查定额数据文件夹是否存在或重新安装软件。",
                              "读取文件时出错，请检查定额模块文件夹是否存在或重新安装软件。"};
    if (messages[stage]) GetHost().MsgBox(messages[stage], ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
  // Outside the try block, so docking works even when part of the loading failed.
  Timer1.SetEnabled(true);
}

// Esc (27) hides the window instead of unloading it, so its lists, selections and place are kept.
// The form's key preview lets it see the key while one of its controls has the focus.
void frmxmtj::Form_KeyPress(int& keyAscii) {
  if (keyAscii != 27) return;
  try {
    program_.frmzhuct->menutjxmj.SetChecked(false);
    Hide();
  } catch (const std::exception&) {
  }
}

// The quota, module and resource insertions ask this first and stop on true, before they set
// CurrentRow or touch the sheet.
bool frmxmtj::OutlineShown() {
  if (!program_.frmzhuct->TreeView4.Visible()) return false;
  GetHost().MsgBox("请转换到表格状态下进行项目节的添加。", ui::kOkOnly, ui::kInformation, "信息提示");
  return true;
}

// Recomputes the layout in twips from the tab control's new size. Later lines copy widths set by
// earlier ones, so the order matters, and an exception leaves the remaining controls as they were.
void frmxmtj::Form_Resize() {
  try {
    // Skips a size that is zero or negative: in a window made too small a control keeps its last
    // measure instead of receiving an invalid one.
    auto positive = [](double v, auto set) {
      if (v > 0) set(static_cast<float>(v));
    };
    // A window 7230 high and 5340 wide gives a tab control of 6830 by 5240, the sizes set in
    // BuildControls.
    SSTab4.SetHeight(Height() - 400);
    SSTab4.SetWidth(Width() - 100);
    const double h = SSTab4.Height(), w = SSTab4.Width();
    // Both item tabs share one layout: tree on top, frame with the box below. With h 6830 the tree
    // is 5510 high and the frame starts at 6095.
    const std::pair<ui::TreeView*, std::pair<ui::Frame*, ui::ComboBox*>> trees[] = {{&TreeView2, {&Frame4, &Combo2}},
                                                                                  {&TreeView3, {&Frame1, &Combo5}}};
    for (const auto& entry : trees) {
      ui::TreeView* tree = entry.first;
      ui::Frame* box = entry.second.first;
      ui::ComboBox* combo = entry.second.second;
      positive(h - 1320, [&](float v) { tree->SetHeight(v); });
      positive(h - 735, [&](float v) { box->SetTop(v); });
      positive(w - 240, [&](float v) { tree->SetWidth(v); });
      box->SetWidth(tree->Width());
      positive(box->Width() - 200, [&](float v) { combo->SetWidth(v); });
    }
    // The frame starts at 3420, so this height ends it 600 above the bottom of the tab control:
    // with h 6830 it is 2810 high and List2 gets 2490.
    positive(h - 4020, [&](float v) { Frame7.SetHeight(v); });
    positive(Frame7.Height() - 320, [&](float v) { List2.SetHeight(v); });
    if (w - 240 > 0) {
      Frame5.SetWidth(static_cast<float>(w - 240));
      // The 2700 cover Combo3's left 960, the search box 1200, the button 400, two gaps of 20 and
      // a margin of 100. With the frame 5000 wide, Combo3 gets 2300, Text1 starts at 3280 and
      // Command2 at 4500.
      positive(Frame5.Width() - 2700, [&](float v) { Combo3.SetWidth(v); });
      positive(Frame5.Width() - 1080, [&](float v) { Combo4.SetWidth(v); });
      Text1.SetLeft(Combo3.Left() + Combo3.Width() + 20);
      Command2.SetLeft(Text1.Left() + Text1.Width() + 20);
      Frame6.SetWidth(static_cast<float>(w - 240));
      positive(Frame6.Width() - 240, [&](float v) { List1.SetWidth(v); });
      Frame7.SetWidth(static_cast<float>(w - 240));
      positive(Frame7.Width() - 240, [&](float v) { List2.SetWidth(v); });
    }
    // These widths come from Frame5 and List1, so they must follow the block above.
    Frame3.SetWidth(Frame5.Width());
    Frame8.SetWidth(Frame5.Width());
    List3.SetWidth(List1.Width());
    VSFlexGrid1.SetWidth(List1.Width());
    positive(Frame3.Height() - 300, [&](float v) { List3.SetHeight(v); });
    // Frame8 starts at 3840 and so ends 120 above the tab control's bottom edge; VSFlexGrid2,
    // starting at 2520, does the same with its 2640.
    positive(h - 3960, [&](float v) { Frame8.SetHeight(v); });
    positive(Frame8.Height() - 340, [&](float v) { VSFlexGrid1.SetHeight(v); });
    TreeView4.SetWidth(TreeView2.Width());
    VSFlexGrid2.SetWidth(TreeView2.Width());
    positive(h - 2640, [&](float v) { VSFlexGrid2.SetHeight(v); });
  } catch (const std::exception&) {
  }
}

// Runs at each tick, also while the window is hidden. It notes whether the mouse is over the
// window, then tries the top, left, right and bottom edges in turn, moving the window out of sight
// or back.
void frmxmtj::Timer1_Timer() {
  ui::Host& host = GetHost();
  // If the cursor cannot be read, the position of the last successful tick is used.
  int x = lastCursorX_, y = lastCursorY_;
  try {
    const ui::PixelPoint p = host.CursorPos();
    x = lastCursorX_ = p.x;
    y = lastCursorY_ = p.y;
  } catch (const std::exception&) {
  }
  double sw = 0, sh = 0;
  try {
    const ui::ScreenExtent s = host.ScreenSize();
    sw = s.width;
    sh = s.height;
  } catch (const std::exception&) {
  }
  // Positions in twips, compared in pixels (15 twips to the pixel); each edge hides first, then
  // shows, read afresh.
  auto l = [this] { return Left() / 15.0; };
  auto t = [this] { return Top() / 15.0; };
  auto w = [this] { return Width() / 15.0; };
  auto h = [this] { return Height() / 15.0; };
  // Guards each move on its own, so an exception at one edge does not keep the others from being
  // tried.
  auto step = [](auto f) {
    try {
      f();
    } catch (const std::exception&) {
    }
  };
  // It slides away only once the mouse has been over it and left, and never while it has the
  // keyboard: the user has seen it and is not typing into it.
  if (l() <= x && x <= l() + w() && t() <= y && y <= t() + h()) mouseWasOver_ = true;
  // A window that is shown again must first be visited by the mouse before it may slide away.
  if (!Visible()) mouseWasOver_ = false;
  const bool mayHide = mouseWasOver_ && App().ActiveForm() != this;
  // Kept to be compared at the end of the tick: any change of place, out or back, resets
  // mouseWasOver_.
  const float left = Left(), top = Top();
  // Leaves a strip of 50 twips, about 3 pixels. A window 6000 high goes to -5950 and its lower
  // edge stays at 50; Top remains below 0, so the next step still recognises it as docked here.
  step([&] {
    if (mayHide && Top() <= 0 && (y > t() + h() || x > l() + w() || x < l())) SetTop(-Height() + 50);
  });
  // The limit of 3 pixels matches the strip left in sight.
  step([&] {
    if (Top() <= 0 && l() < x && x < l() + w() && y < 3) SetTop(0);
  });
  step([&] {
    if (mayHide && Left() <= 0 && (y > t() + h() || y < t() || x > l() + w())) SetLeft(-Width() + 50);
  });
  step([&] {
    if (Left() <= 0 && t() < y && y < t() + h() && x < 3) SetLeft(0);
  });
  // On a screen 28800 twips (1920 pixels) wide the window goes to 28750, and the next step brings
  // it back once x is above 1917. It then stands at sw - Width(), which still counts as docked.
  step([&] {
    if (mayHide && Left() >= sw - Width() && (y > t() + h() || y < t() || x < l()))
      SetLeft(static_cast<float>(sw - 50));
  });
  step([&] {
    if (Left() >= sw - Width() && x > sw / 15 - 3 && t() < y && y < t() + h())
      SetLeft(static_cast<float>(sw - Width()));
  });
  // Goes 50 twips beyond the lower edge, so no strip remains; the next step finds the window by
  // its stored place and the cursor in the lowest pixels.
  step([&] {
    if (mayHide && Top() >= sh - Height() && (y < t() || x > l() + w() || x < l()))
      SetTop(static_cast<float>(sh + 50));
  });
  step([&] {
    if (Top() >= sh - Height() && l() < x && x < l() + w() && y > sh / 15 - 3)
      SetTop(static_cast<float>(sh - Height()));
  });
  // Moved either way, it waits for the mouse again.
  if (Left() != left || Top() != top) mouseWasOver_ = false;
}

}  // namespace hyd

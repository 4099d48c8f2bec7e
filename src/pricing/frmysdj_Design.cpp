// The price window's controls, its set-up at load and its layout on resize.
#include <algorithm>
#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"
#include "pricing/frmysdj.h"

namespace hyd {

using namespace pricing;

// Builds the unit-price window and carries it from load to close. The constructor creates controls
// and menus first and connects the handlers last. At load the grids get their columns, Subgljsx
// fills them, and the resource tables are then copied into atOpen_. The window works on the
// program's shared tables directly, so giving up means comparing the typed codes with that copy
// and putting them back. On resize the tab follows the window, the grids follow the tab and the
// buttons follow the grids, so those steps depend on their order.
frmysdj::frmysdj(HydBudget& program) : Form(program.App, "frmysdj"), program_(program) {
  SetCaption("预算单价");
  SetBorderStyle(ui::kBorderSizable);
  SetStartUpPosition(ui::kStartCenterOwner);
  // The form sees key presses before the focused control does, which lets Form_KeyPress act on
  // Enter and Esc wherever the focus is.
  SetKeyPreview(true);
  Move(0, 0, 7965, 5955);
  BuildControls();
  BuildMenus();
  ConnectHandlers();
}

void frmysdj::BuildControls() {
  Add(SSTab1);
  SSTab1.SetTabs(4);
  SSTab1.SetTabsPerRow(4);
  const char* tabs[] = {"人工材料", "机械台班", "砼砂浆", "单价文件"};
  for (int t = 0; t < 4; ++t) SSTab1.SetTabCaption(t, tabs[t]);
  SSTab1.Move(0, 0, 7935, 5415);

  // One row of the layout tables: positions and sizes in twips. The page counts only for controls
  // on the tab, and an empty tip leaves the control without a tooltip.
  struct Placed {
    ui::Control& control;
    int page;
    float left, top, width, height;
    const char* tip;
  };
  // Some places are shared on purpose: Command11 and Command15 both stand at 4440, Text4 and
  // Command14 both at 2520, so one of each pair has to be hidden. Command13 is the lowest here,
  // ending at 4920 + 375 = 5295, the figure Form_Resize uses for the least tab height. Moving it
  // means changing that constant too.
  const Placed onTabs[] = {
      {VSFlexGrid1, 0, 120, 480, 6615, 4815, "参与是指材料参与乘系数"},
      {VSFlexGrid2, 1, 120, 480, 7670, 4815, "定额数量可修改"},
      {VSFlexGrid4, 2, 120, 480, 7680, 4815, ""},
      {VSFlexGrid3, 3, 120, 480, 6615, 4815, ""},
      {Check3, 0, 6840, 500, 1040, 255, "点击参考价,已输入预算价不与基价相同"},
      {Check4, 0, 6840, 840, 1040, 255, "选中后,单价计算中自采材料另补差价"},
      {Label3, 0, 6765, 1320, 1095, 375, ""},
      {Text3, 0, 6840, 1680, 975, 270, "20.05"},
      {Label4, 0, 6765, 2160, 1095, 375, ""},
      {Text4, 0, 6840, 2520, 975, 270, "35"},
      {Command10, 0, 6840, 3000, 975, 375, "反查相关项目"},
      {Command16, 0, 6840, 3480, 975, 375, "风水电价格计算"},
      {Command9, 0, 6840, 3960, 975, 375, "材料预算单价计算"},
      {Command11, 0, 6840, 4440, 975, 375, "计算机械台班费"},
      // 养路车船 takes the free place above 反查项目 rather than the one 计算台班 holds.
      {Command14, 0, 6840, 2520, 975, 375, "设置养路费及车船使用税"},
      {Command15, 0, 6840, 4440, 975, 375, "计算砼砂浆单价"},
      {Command13, 0, 6840, 4920, 975, 375, "保存为独立的单价文件"},
      {Check1, 3, 6840, 3600, 855, 255, "选定后打开即覆盖材料单价"},
      {Check2, 3, 6840, 3960, 975, 255, "选定后即覆盖自采材料单价"},
      {Command7, 3, 6840, 4440, 975, 375, "打开其他文件的单价"},
      {Command8, 3, 6840, 4920, 975, 375, "采用本单价"},
  };
  // A control on the tab is added with SSTab1 as its parent and then assigned to its page; a null
  // parent puts it on the form itself. The coordinates are given after the parent is known.
  auto place = [this](const Placed& p, bool onTab) {
    Add(p.control, onTab ? &SSTab1 : nullptr);
    if (onTab) SSTab1.Place(p.control, p.page);
    p.control.Move(p.left, p.top, p.width, p.height);
    if (*p.tip) p.control.SetToolTipText(p.tip);
  };
  for (const Placed& p : onTabs) place(p, true);
  // Label1, Text1 and Command4 take exactly the places of Label2, Text2 and Command12. The two
  // coefficient entries are shown in turn, so whoever shows one set must hide the other, as
  // Form_Load does.
  const Placed onWindow[] = {
      {Command6, 0, 0, 5520, 375, 375, ""},
      {Command1, 0, 480, 5520, 855, 375, "本项目用到的工料机"},
      {Command2, 0, 1320, 5520, 855, 375, "所有的工料机"},
      {Command5, 0, 2160, 5520, 855, 375, "工料机预算价与基价相同"},
      {Label1, 0, 3480, 5640, 1335, 255, ""},
      {Text1, 0, 4920, 5600, 855, 270, "一般本系数为：1"},
      {Command4, 0, 5760, 5600, 615, 300, "将不变费用乘系数"},
      {Label2, 0, 3480, 5640, 1335, 255, ""},
      {Text2, 0, 4920, 5600, 855, 270, ""},
      {Command12, 0, 5760, 5600, 615, 300, "材料预算价乘系数"},
      {Command3, 0, 6840, 5520, 975, 375, ""},
  };
  for (const Placed& p : onWindow) place(p, false);

  Check1.SetCaption("材料价");
  Check2.SetCaption("自采价");
  Check3.SetCaption("输后预算");
  Check4.SetCaption("另补差价");
  Label1.SetCaption("不变费用调整系数");
  Label2.SetCaption("材料预算价乘系数");
  Label3.SetCaption("工程船舶人工(元/工日)");
  Label4.SetCaption("潜水设备人工(元/工日)");
  Label1.SetAutoSize(true);
  Label2.SetAutoSize(true);
  // The two labour prices start hidden; Form_Load still fills their boxes, so the values are there
  // when the boxes are shown.
  Label3.SetVisible(false);
  Label4.SetVisible(false);
  Text3.SetVisible(false);
  Text4.SetVisible(false);
  for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4}) box->SetAlignment(2);  // centred
  const std::pair<ui::CommandButton*, const char*> captions[] = {
      {&Command1, "用到项"},   {&Command2, "所有项"},   {&Command3, "确定"},     {&Command4, "调整"},
      {&Command5, "参考价"},   {&Command6, "？"},       {&Command7, "打开"},     {&Command8, "采用"},
      {&Command9, "单价计算"}, {&Command10, "反查项目"}, {&Command11, "计算台班"}, {&Command12, "调整"},
      {&Command13, "保存单价"}, {&Command14, "养路车船"}, {&Command15, "计算配比"}, {&Command16, "风水电价"},
  };
  for (const auto& [button, caption] : captions) button->SetCaption(caption);
}

// The two parent menus are added invisible, so they do not appear as headings in the menu bar.
// Mind the near-identical names: menufctxm belongs to the first menu, menufcxm to the second, and
// each has its own handler.
void frmysdj::BuildMenus() {
  menucsx0.SetCaption("粗砂改粗砂Ⅰ");
  menucsx1.SetCaption("粗砂改粗砂Ⅱ");
  menucsx2.SetCaption("粗砂改粗砂Ⅲ");
  AddMenu(menucgzh);
  menucgzh.SetVisible(false);
  // The order of this list is the order in which the entries are added to the menu.
  for (ui::MenuItem* item : {&menufctxm, &sy3, &menupbtz, &menuphbzc, &sy5, &menucgz, &menucgx, &sy4, &menucsx0,
                             &menucsx1, &menucsx2, &sy1, &menuhycs})
    menucgzh.Add(*item);
  AddMenu(menujxtb);
  menujxtb.SetVisible(false);
  for (ui::MenuItem* item : {&menufcxm, &sy2, &menujxtbzc, &sy6, &menusrysj, &menuhyjxtb}) menujxtb.Add(*item);
}

void frmysdj::ConnectHandlers() {
  Load.Connect([this] { Form_Load(); });
  Resize.Connect([this] { Form_Resize(); });
  KeyPress.Connect([this](int& k) { Form_KeyPress(k); });
  SSTab1.Click.Connect([this](int) { SSTab1_Click(); });
  // Pointers to member functions let one loop connect all sixteen buttons; a new button needs a
  // row here or its click does nothing.
  const std::pair<ui::CommandButton*, void (frmysdj::*)()> buttons[] = {
      {&Command1, &frmysdj::Command1_Click},   {&Command2, &frmysdj::Command2_Click},
      {&Command3, &frmysdj::Command3_Click},   {&Command4, &frmysdj::Command4_Click},
      {&Command5, &frmysdj::Command5_Click},   {&Command6, &frmysdj::Command6_Click},
      {&Command7, &frmysdj::Command7_Click},   {&Command8, &frmysdj::Command8_Click},
      {&Command9, &frmysdj::Command9_Click},   {&Command10, &frmysdj::Command10_Click},
      {&Command11, &frmysdj::Command11_Click}, {&Command12, &frmysdj::Command12_Click},
      {&Command13, &frmysdj::Command13_Click}, {&Command14, &frmysdj::Command14_Click},
      {&Command15, &frmysdj::Command15_Click}, {&Command16, &frmysdj::Command16_Click},
  };
  // The init-capture copies the member pointer into the lambda. A structured binding cannot be
  // captured by plain name in C++17, and a reference to it would dangle once the loop moves on.
  for (const auto& [button, handler] : buttons) button->Click.Connect([this, h = handler] { (this->*h)(); });
  // Check1 and Check2 have no handler because Command7_Click reads their state at the moment a
  // file is opened; Check4 acts on the click itself.
  Check4.Click.Connect([this] { Check4_Click(); });

  VSFlexGrid1.KeyPress.Connect([this](int& k) { VSFlexGrid1_KeyPress(k); });
  // Remembers the cell and its text before the user types, since the old text is gone from the
  // grid once the edit is done. The unnamed bool is the cancel flag; leaving it alone lets the
  // edit go ahead.
  VSFlexGrid1.StartEdit.Connect([this](int r, int c, bool&) {
    editRow_ = r;
    editCol_ = c;
    editText_ = VSFlexGrid1.TextMatrix(r, c);
  });
  VSFlexGrid1.KeyDownEdit.Connect([this](int r, int c, int& k, int s) { VSFlexGrid1_KeyDownEdit(r, c, k, s); });
  // The last argument is passed on by reference, so the handler can refuse the move to another
  // cell by setting it. The other grids' BeforeRowColChange connections work the same way.
  VSFlexGrid1.BeforeRowColChange.Connect(
      [this](int a, int b, int c, int d, bool& x) { VSFlexGrid1_BeforeRowColChange(a, b, c, d, x); });
  VSFlexGrid1.AfterRowColChange.Connect([this](int a, int b, int c, int d) { VSFlexGrid1_AfterRowColChange(a, b, c, d); });
  VSFlexGrid1.AfterEdit.Connect([this](int r, int c) { VSFlexGrid1_AfterEdit(r, c); });
  VSFlexGrid1.DblClick.Connect([this] { VSFlexGrid1_DblClick(); });
  VSFlexGrid2.BeforeRowColChange.Connect(
      [this](int a, int b, int c, int d, bool& x) { VSFlexGrid2_BeforeRowColChange(a, b, c, d, x); });
  VSFlexGrid2.AfterRowColChange.Connect([this](int a, int b, int c, int d) { VSFlexGrid2_AfterRowColChange(a, b, c, d); });
  VSFlexGrid2.AfterEdit.Connect([this](int r, int c) { VSFlexGrid2_AfterEdit(r, c); });
  VSFlexGrid2.DblClick.Connect([this] { VSFlexGrid2_DblClick(); });
  VSFlexGrid2.KeyPress.Connect([this](int& k) { VSFlexGrid2_KeyPress(k); });
  VSFlexGrid2.MouseUp.Connect([this](int b, int s, float x, float y) { VSFlexGrid2_MouseUp(b, s, x, y); });
  VSFlexGrid3.Click.Connect([this] { VSFlexGrid3_Click(); });
  VSFlexGrid3.KeyPress.Connect([this](int& k) { VSFlexGrid3_KeyPress(k); });
  VSFlexGrid3.BeforeRowColChange.Connect(
      [this](int a, int b, int c, int d, bool& x) { VSFlexGrid3_BeforeRowColChange(a, b, c, d, x); });
  VSFlexGrid3.AfterRowColChange.Connect([this](int a, int b, int c, int d) { VSFlexGrid3_AfterRowColChange(a, b, c, d); });
  VSFlexGrid4.BeforeRowColChange.Connect(
      [this](int a, int b, int c, int d, bool& x) { VSFlexGrid4_BeforeRowColChange(a, b, c, d, x); });
  VSFlexGrid4.AfterRowColChange.Connect([this](int a, int b, int c, int d) { VSFlexGrid4_AfterRowColChange(a, b, c, d); });
  VSFlexGrid4.DblClick.Connect([this] { VSFlexGrid4_DblClick(); });
  VSFlexGrid4.MouseUp.Connect([this](int b, int s, float x, float y) { VSFlexGrid4_MouseUp(b, s, x, y); });

  menufctxm.Click.Connect([this] { menufctxm_Click(); });
  menupbtz.Click.Connect([this] { menupbtz_Click(); });
  menuphbzc.Click.Connect([this] { menuphbzc_Click(); });
  menucgz.Click.Connect([this] { menucgz_Click(); });
  menucgx.Click.Connect([this] { menucgx_Click(); });
  // The three sand entries share one handler and differ by the index passed: 0, 1 and 2 stand for
  // 粗砂Ⅰ, Ⅱ and Ⅲ.
  menucsx0.Click.Connect([this] { menucsx_Click(0); });
  menucsx1.Click.Connect([this] { menucsx_Click(1); });
  menucsx2.Click.Connect([this] { menucsx_Click(2); });
  menuhycs.Click.Connect([this] { menuhycs_Click(); });
  menufcxm.Click.Connect([this] { menufcxm_Click(); });
  menujxtbzc.Click.Connect([this] { menujxtbzc_Click(); });
  menusrysj.Click.Connect([this] { menusrysj_Click(); });
  menuhyjxtb.Click.Connect([this] { menuhyjxtb_Click(); });
}

ModPubVar& frmysdj::Pub() const { return program_.ModPubVar; }
// Hands out the live tables, not a copy, and does so writable even from a const method. Whatever
// is stored through it is seen at once by the rest of the program.
ResourceTables& frmysdj::Tables() const { return program_.ModPubVar.ResourceTables; }

void frmysdj::Fail(const char* message, const char* title) {
  GetHost().MsgBox(message, ui::kOkOnly, ui::kInformation, title);
}

bool frmysdj::RunWindow(const char* command) { return program_.Commands.Run(command); }

namespace {

// Caption, width in twips and alignment of one grid column; the position in the array is the
// column number.
struct ColumnSpec {
  const char* caption;
  double width;
  int align;
};

// Captions, widths and alignments of a grid with one caption row, 300 twips high.
template <std::size_t N>
void SetColumns(grid::Grid& g, const ColumnSpec (&cols)[N]) {
  // N comes from the array's length, so the grid must already have at least that many columns.
  // SetUpGrids therefore calls SetCols before SetColumns.
  for (int c = 0; c < static_cast<int>(N); ++c) {
    g.SetColWidth(c, cols[c].width);
    g.SetColAlignment(c, cols[c].align);
    g.SetFixedAlignment(c, grid::kAlignCenterCenter);
    g.SetTextMatrix(0, c, cols[c].caption);
  }
  g.SetRowHeight(0, 300);
}

}  // namespace

// Gives the four grids their size, captions and look, without any data. It has to run before
// Subgljsx, which writes into these columns and relies on the cleared rows.
void frmysdj::SetUpGrids() {
  const DisplaySettings& d = Pub().DisplaySettings;
  // The look shared by the four grids. The cell, caption and line colours come from the program's
  // display settings and are read again whenever the window loads.
  auto common = [&d](grid::Grid& g) {
    g.SetFontName("宋体");
    g.SetFontSize(9);
    g.SetBackColorBkg(0xE0E0E0);
    g.SetAllowUserResizing(grid::kResizeBoth);
    g.SetBackColor(d.GridBackColor);
    g.SetBackColorFixed(d.GridFixedColor);
    g.SetGridColor(d.GridLineColor);
  };

  // The local variable g1 does not hide the column constants in g1::Cols: a name before :: is
  // looked up among namespaces and types only. The same holds for g2, g3 and g4 below.
  grid::Grid& g1 = VSFlexGrid1;
  g1.Clear();
  g1.SetRows(5);
  g1.SetCols(g1::Cols);
  const ColumnSpec cols1[] = {{"序号", 500, grid::kAlignCenterCenter},     {"人工材料名称", 1500, grid::kAlignLeftCenter},
               {"代号", 500, grid::kAlignCenterCenter},     {"单位", 600, grid::kAlignCenterCenter},
               {"限价", 700, grid::kAlignRightCenter},      {"预算价", 850, grid::kAlignRightCenter},
               {"另补差", 700, grid::kAlignRightCenter},    {"参与", 450, grid::kAlignCenterCenter},
               {"主材", 450, grid::kAlignCenterCenter}};
  SetColumns(g1, cols1);
  common(g1);

  grid::Grid& g2 = VSFlexGrid2;
  g2.Clear();
  g2.SetCols(g2::Cols);
  g2.SetRows(6);
  // Two caption rows, so machine data starts at row 2. The two frozen columns keep serial number
  // and name in view while the wide cost columns scroll.
  g2.SetFixedRows(2);
  g2.SetFrozenCols(2);
  for (int c = 0; c < g2::Cols; ++c) {
    g2.SetColAlignment(c, c == 1 ? grid::kAlignGeneral : (c == 0 || c == 2 || c == 3) ? grid::kAlignCenterCenter
                                                                                     : grid::kAlignRightCenter);
    if (c >= 1) g2.SetFixedAlignment(c, grid::kAlignCenterCenter);
  }
  // Widths for columns 0 to 8 only. They add up to 8100 twips, already more than the grid's 7670,
  // before the sixteen columns of 600 that follow, so the grid scrolls sideways.
  const double widths2[] = {500, 2500, 500, 600, 800, 800, 1000, 700, 700};
  for (int c = 0; c <= 8; ++c) g2.SetColWidth(c, widths2[c]);
  for (int c = 9; c <= 24; ++c) g2.SetColWidth(c, 600);
  // Neighbouring cells with equal text are drawn as one. Captions that span both rows are
  // therefore written twice, and 一类费用(元) is written in columns 7 and 8 of row 0 to span the pair.
  // Changing one copy of a caption splits the cell.
  g2.SetMergeCells(grid::kMergeFree);
  for (int c : {0, 1, 2, 3, 4, 5, 6, 25, 26}) g2.SetMergeCol(c, true);
  g2.SetMergeRow(0, true);
  const char* same[] = {"序号", "机械规格名称", "代号", "单位", "限价", "预算价", "养路费及车船使用税"};
  for (int c = 0; c <= 6; ++c) {
    g2.SetTextMatrix(0, c, same[c]);
    g2.SetTextMatrix(1, c, same[c]);
  }
  g2.SetTextMatrix(0, 7, "一类费用(元)");
  g2.SetTextMatrix(0, 8, "一类费用(元)");
  g2.SetTextMatrix(1, 7, "定额");
  g2.SetTextMatrix(1, 8, "调整值");
  // Columns 9 to 24 are eight pairs, the odd column holding the quantity and the even one its
  // amount: 9 is 定额, 10 is 金额.
  for (int c = 9; c <= 24; ++c) g2.SetTextMatrix(1, c, c % 2 ? "定额" : "金额");
  for (int r = 0; r <= 1; ++r) {
    g2.SetTextMatrix(r, 25, "二类费用合计(元)");
    g2.SetTextMatrix(r, 26, "补差(元)");
  }
  common(g2);

  grid::Grid& g3 = VSFlexGrid3;
  g3.Clear();
  g3.SetRows(10);
  g3.SetCols(g3::Cols);
  const ColumnSpec cols3[] = {{"序号", 500, grid::kAlignCenterCenter},      {"人工材料名称", 2700, grid::kAlignLeftCenter},
               {"代号", 500, grid::kAlignCenterCenter},      {"单位", 700, grid::kAlignCenterCenter},
               {"限价(元)", 900, grid::kAlignRightCenter},   {"预算价(元)", 960, grid::kAlignRightCenter}};
  SetColumns(g3, cols3);
  common(g3);

  grid::Grid& g4 = VSFlexGrid4;
  g4.Clear();
  g4.SetRows(6);
  g4.SetCols(g4::Cols);
  g4.SetFrozenCols(2);
  g4.SetRowHeight(0, 300);
  g4.SetTextMatrix(0, g4::Serial, "序号");
  g4.SetTextMatrix(0, g4::Code, "代号");
  g4.SetTextMatrix(0, g4::Name, "砼砂浆名称");
  // A mix's materials take two columns each, code and then quantity. The pair index counts from 0
  // and the caption from 1, so pair 0 is headed 材料1.
  for (int pair = 0; pair < g4::Pairs; ++pair) {
    const int c = g4::CodeCol(pair);
    g4.SetTextMatrix(0, c, "材料" + std::to_string(pair + 1));
    g4.SetTextMatrix(0, c + 1, "定额数量");
    g4.SetColWidth(c, 800);
    g4.SetColWidth(c + 1, 800);
  }
  g4.SetTextMatrix(0, g4::Price, "预算价");
  g4.SetTextMatrix(0, g4::Difference, "补差");
  g4.SetColWidth(g4::Price, 800);
  for (int c = 0; c < g4::Cols; ++c) {
    if (c != g4::Name) g4.SetColAlignment(c, grid::kAlignCenterCenter);
    g4.SetFixedAlignment(c, grid::kAlignCenterCenter);
  }
  g4.SetColWidth(0, 600);
  g4.SetColWidth(1, 700);
  g4.SetColWidth(2, 3100);
  common(g4);
}

// Sets the window's starting state, then fills it. The snapshot is cleared first and taken last:
// if loading fails midway, atOpen_ stays empty and closing asks no question and restores nothing.
void frmysdj::Form_Load() {
  atOpen_.reset();
  typedCodes_.clear();
  try {
    const ResourceTables& t = Tables();
    Text1.SetText(vb::StrTrim(t.FixedCostFactor));
    Text3.SetText(vb::StrTrim(t.ShipCrewLabourPrice));
    Text4.SetText(vb::StrTrim(t.DiverLabourPrice));
    // The material coefficient is offered first; the fixed-cost factor waits for the machine tab.
    for (ui::Control* c : {static_cast<ui::Control*>(&Label1), static_cast<ui::Control*>(&Text1),
                           static_cast<ui::Control*>(&Command4)})
      c->SetVisible(false);
    for (ui::Control* c : {static_cast<ui::Control*>(&Text2), static_cast<ui::Control*>(&Command12),
                           static_cast<ui::Control*>(&Label2)})
      c->SetVisible(true);
    Text2.SetText("");
    SSTab1.SetTab(0);
    for (ui::Control* c : {static_cast<ui::Control*>(&Command7), static_cast<ui::Control*>(&Command8),
                           static_cast<ui::Control*>(&Check1), static_cast<ui::Control*>(&Check2)})
      c->SetVisible(false);
    // Only the buttons of the first tab are on show.
    Command15.SetVisible(false);
    Check3.SetValue(ui::kChecked);
    // Any non-zero stored value counts as ticked.
    Check4.SetValue(t.SelfProducedExtraDifference != 0 ? ui::kChecked : ui::kUnchecked);
    // What opens a window of another part is greyed until that part is there.
    const std::pair<ui::Control*, const char*> opens[] = {
        {&Command9, "frmcldjjs"}, {&Command10, "frmfcxm"},  {&Command14, "frmylccsy"},  {&Command16, "frmfsd"},
        {&menufcxm, "frmfcxm"},   {&menufctxm, "frmfcxm"},  {&menupbtz, "frmhnttz"},     {&menujxtbzc, "frmphbzc"},
        {&menuphbzc, "frmphbzc"}};
    // Looked up afresh at every load. One missing command can grey several controls: without
    // frmfcxm, Command10, menufcxm and menufctxm are all disabled.
    for (const auto& [control, command] : opens) control->SetEnabled(program_.Commands.Has(command));
    SetUpGrids();
    Subgljsx();
    OpenTallEnoughForTheList();
    // Copies the whole tables, and only after Subgljsx, which itself writes default names, units
    // and cached composition lines. Taken earlier, those would look like the user's changes.
    atOpen_ = Tables();
  } catch (const std::exception&) {
    Fail("在加载预算单价窗体时出错,请稍后再试", "问题提示");
  }
}

// A long list opens the window tall enough to show it, as far as the screen allows (the designed
// size showed 18 rows of a 42-row list); a size the user gives the window is kept by the host.
void frmysdj::OpenTallEnoughForTheList() {
  constexpr int kRowsDesigned = 18;
  // Caption rows are left out, but the blank row that Subgljsx keeps at the end is counted, so 18
  // resources give 19 and the window already grows by one row.
  const int listed = VSFlexGrid1.Rows() - VSFlexGrid1.FixedRows();
  if (listed <= kRowsDesigned) return;
  const double room = App().ScreenHeight() - 1800;  // the desktop's panel and the window's frame
  const double wanted = Height() + (listed - kRowsDesigned) * VSFlexGrid1.RowHeight(1);
  // Caps the wish at the screen's room but never goes below the present height. With 42 rows of
  // 240 twips, 5955 + 24 × 240 = 11715; a screen of 12000 leaves 10200, which wins. On a screen
  // with less room than 5955 the height stays and no move is made.
  const double height = std::min(wanted, std::max<double>(Height(), room));
  if (height > Height()) Move(Left(), Top(), Width(), static_cast<float>(height));
}

namespace {

// The code's prices and entries as they were in `from` (a machine's shift data too).
void RestoreCode(ResourceTables& t, const ResourceTables& from, long code) {
  // A number that is not a resource code is passed over, since it would index outside the tables.
  if (!ResourceTables::IsCode(code)) return;
  t.ResourceName[code] = from.ResourceName[code];
  t.ResourceUnit[code] = from.ResourceUnit[code];
  t.ResourceLimitPrice[code] = from.ResourceLimitPrice[code];
  t.ResourceBudgetPrice[code] = from.ResourceBudgetPrice[code];
  t.OverLimitDifference[code] = from.OverLimitDifference[code];
  t.ExtraPriceDifference[code] = from.ExtraPriceDifference[code];
  const long m = ResourceTables::MachineIndex(code);
  // The index is worked out for materials as well and then falls outside the machine arrays;
  // Contains is what keeps those codes from touching them.
  if (t.MachineRoadTax.Contains(m)) t.MachineRoadTax[m] = from.MachineRoadTax[m];
  if (t.MachineComposition.Contains(m)) t.MachineComposition[m] = from.MachineComposition[m];
  if (t.MachineRoadTaxRow.Contains(m)) t.MachineRoadTaxRow[m] = from.MachineRoadTaxRow[m];
}

bool SameCode(const ResourceTables& a, const ResourceTables& b, long code) {
  // Something that is not a code counts as unchanged, in step with RestoreCode, which ignores it.
  // The two functions must cover the same fields: one restored but not compared here would be left
  // changed without a question.
  if (!ResourceTables::IsCode(code)) return true;
  const long m = ResourceTables::MachineIndex(code);
  const bool machine = a.MachineComposition.Contains(m);
  return a.ResourceName[code] == b.ResourceName[code] && a.ResourceUnit[code] == b.ResourceUnit[code] &&
         a.ResourceLimitPrice[code] == b.ResourceLimitPrice[code] &&
         a.ResourceBudgetPrice[code] == b.ResourceBudgetPrice[code] &&
         a.OverLimitDifference[code] == b.OverLimitDifference[code] &&
         a.ExtraPriceDifference[code] == b.ExtraPriceDifference[code] &&
         (!machine || (a.MachineRoadTax[m] == b.MachineRoadTax[m] && a.MachineComposition[m] == b.MachineComposition[m] &&
                       a.MachineRoadTaxRow[m] == b.MachineRoadTaxRow[m]));
}

}  // namespace

// Only what was typed into the window's grids is given back: a calculator's confirmed prices,
// stored while the window was open, stay.
void frmysdj::CloseGivingUpChanges() {
  bool changed = false;
  // Compares values rather than noting that typing happened: a price changed from 20.05 to 21 and
  // back to 20.05 raises no question. Without a snapshot changed stays false, so atOpen_ is not
  // dereferenced further down either.
  if (atOpen_)
    for (long code : typedCodes_) changed = changed || !SameCode(Tables(), *atOpen_, code);
  if (changed) {
    // Any answer but yes leaves the window open with the entries still in the tables.
    if (GetHost().MsgBox("输入的内容还没有保存，是否放弃？", ui::kYesNo, ui::kQuestion, "单价问题") != ui::kAnswerYes)
      return;
    for (long code : typedCodes_) RestoreCode(Tables(), *atOpen_, code);
  }
  Unload();
}

// Lays the window out from its present size. The limits on h and w keep a very small or minimised
// window from producing negative sizes; the affected control then keeps its last size. An
// exception ends the layout quietly.
void frmysdj::Form_Resize() {
  try {
    const float h = Height(), w = Width();
    // Never so low that it cuts the buttons beside the grids (保存单价 and 采用本单价 stand lowest,
    // 4920 to 5295): at the window's own height the tab ended 10 twips above their bottom edge.
    constexpr float kLeastTabHeight = 5295 + 90;
    // At the designed height 5955 - 940 = 5015 is below the minimum, so the tab gets 5385 and the
    // grids 5385 - 620 = 4765. The tab starts to follow the window above a height of 6325.
    if (h > 940) SSTab1.SetHeight(std::max(h - 940, kLeastTabHeight));
    if (SSTab1.Height() > 620) {
      const float gh = SSTab1.Height() - 620;
      for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3}) g->SetHeight(gh);
    }
    if (w > 200) SSTab1.SetWidth(w - 200);
    if (SSTab1.Width() > 240) VSFlexGrid2.SetWidth(SSTab1.Width() - 240);
    // Leaves a strip beside the grid for the buttons. At a width of 7965 the tab is 7765 wide and
    // the grid 7765 - 975 - 280 = 6510.
    if (SSTab1.Width() - Command8.Width() - 280 > 0) {
      VSFlexGrid3.SetWidth(SSTab1.Width() - Command8.Width() - 280);
      VSFlexGrid1.SetWidth(VSFlexGrid3.Width());
    }
    const float buttonsTop = SSTab1.Top() + SSTab1.Height() + 100;
    for (ui::Control* c : {static_cast<ui::Control*>(&Command1), static_cast<ui::Control*>(&Command2),
                           static_cast<ui::Control*>(&Command3), static_cast<ui::Control*>(&Command5),
                           static_cast<ui::Control*>(&Command6)})
      c->SetTop(buttonsTop);
    if (w > 1260) Command3.SetLeft(w - 1260);
    // The grids start at 120, so 200 leaves a gap of 80 before the buttons: with a grid of 6510
    // they stand at 6710.
    const float side = VSFlexGrid3.Width() + 200;
    for (ui::Control* c : {static_cast<ui::Control*>(&Command7), static_cast<ui::Control*>(&Command8),
                           static_cast<ui::Control*>(&Command9), static_cast<ui::Control*>(&Command11),
                           static_cast<ui::Control*>(&Command13), static_cast<ui::Control*>(&Command14),
                           static_cast<ui::Control*>(&Command15), static_cast<ui::Control*>(&Command10),
                           static_cast<ui::Control*>(&Command16)})
      c->SetLeft(side);
    // Both coefficient sets are moved together, shown or not, so that they still cover the same
    // place when one replaces the other.
    Label1.SetTop(buttonsTop + 120);
    Text1.SetTop(buttonsTop + 80);
    Command4.SetTop(Text1.Top());
    Label2.SetTop(Label1.Top());
    Text2.SetTop(Text1.Top());
    Command12.SetTop(Command4.Top());
    if (Command7.Left() > 65) Label3.SetLeft(Command7.Left() - 65);
    Label4.SetLeft(Label3.Left());
    Text3.SetLeft(Command7.Left() + 10);
    Text4.SetLeft(Command7.Left() + 10);
    // The check boxes borrow the left edge of buttons moved in the loop above, so these lines must
    // stay after it.
    Check3.SetLeft(Command11.Left());
    Check4.SetLeft(Command11.Left());
    Check1.SetLeft(Command13.Left());
    Check2.SetLeft(Command14.Left());
    // Grid 4 was left out of the height loop because it copies grid 2's finished width and height
    // here.
    VSFlexGrid4.Move(VSFlexGrid4.Left(), VSFlexGrid4.Top(), VSFlexGrid2.Width(), VSFlexGrid2.Height());
  } catch (const std::exception&) {
  }
}

// Enter commits, Esc closes without committing; other keys pass on.
void frmysdj::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 13) {
    // Zeroing the key uses it up, so the focused control does not act on it as well.
    keyAscii = 0;
    Command3_Click();
  } else if (keyAscii == 27) {
    keyAscii = 0;
    CloseGivingUpChanges();
  }
}

}  // namespace hyd

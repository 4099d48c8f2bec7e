// The material price calculator's controls, its load, layout, tab switch and confirmation.
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/ui/Keys.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"
#include "pricing/calculators/CalculatorWindows.h"
#include "pricing/calculators/MaterialPriceRecords.h"
#include "pricing/calculators/frmcldjjs.h"
#include "pricing/frmysdj.h"
#include "shared/NumberEntry.h"

namespace hyd {

using namespace matcalc;

namespace {

// One column's captions and width. The pointers only borrow their text, so captions built at run
// time must outlive the call to SetCaptions.
struct ColumnSpec {
  const char* top;
  const char* bottom;  // nullptr: the same as the top
  double width;
};

constexpr const char* kCrLf = "\r\n";
constexpr double kTwoLineCaptionRow = 540;

// Sets widths and captions for the first `count` columns. A column without a bottom caption gets
// its top text in both caption rows, and those equal texts are what lets the grid merge the two
// cells into one.
void SetCaptions(grid::Grid& g, const ColumnSpec* cols, int count, int headerRows) {
  for (int c = 0; c < count; ++c) {
    g.SetColWidth(c, cols[c].width);
    g.SetTextMatrix(0, c, cols[c].top);
    // With a single caption row, row 1 already belongs to the data and must not be written.
    if (headerRows > 1) g.SetTextMatrix(1, c, cols[c].bottom ? cols[c].bottom : cols[c].top);
    g.SetFixedAlignment(c, grid::kAlignCenterCenter);
  }
}

}  // namespace

frmcldjjs::frmcldjjs(HydBudget& program) : Form(program.App, "frmcldjjs"), program_(program) {
  SetCaption("材料单价计算");
  SetBorderStyle(ui::kBorderSizable);
  SetMinButton(false);
  SetStartUpPosition(ui::kStartCenterOwner);
  // Lets the form see key presses before the focused control does, which Form_KeyPress needs to
  // catch Escape anywhere in the window.
  SetKeyPreview(true);
  Move(0, 0, 8130, 5955);
  BuildControls();
  ConnectHandlers();
}

void frmcldjjs::BuildControls() {
  Add(SSTab1);
  SSTab1.SetTabs(4);
  SSTab1.SetTabsPerRow(4);
  // These texts are also keys: SSTab1_Click, Combo1_Click, Command1_Click and Command4_Click
  // compare the current caption with them. A caption changed here must be changed there too, or
  // its page stops responding.
  const char* tabs[] = {"材料单价", "自采材料", "运输费用", "原价计算"};
  for (int t = 0; t < 4; ++t) SSTab1.SetTabCaption(t, tabs[t]);
  SSTab1.Move(0, 0, 8055, 5415);

  // One control's start position and page. The left and top of a control on a page count from the
  // tab control, those of the others from the window.
  struct Placed {
    ui::Control& control;
    int page;  // -1: on the window below the tabs
    float left, top, width, height;
    const char* tip;
  };
  // These positions hold until the first resize; Form_Resize then works out most of them again
  // from the window's size, so a lasting change of layout has to be made in both places.
  const Placed placed[] = {
      {VSFlexGrid1, 0, 120, 480, 7815, 4815, "原材料采保费率3%，工地仓库保管费率为1.5%"},
      {VSFlexGrid2, 1, 120, 480, 7815, 2655, ""},
      {TreeView1, 1, 120, 3240, 3735, 2025, "请选定 第八章采集及加工"},
      {List1, 1, 3960, 3240, 3975, 2040, "双击选定定额"},
      {VSFlexGrid3, 2, 120, 480, 7815, 2655, ""},
      {List2, 2, 120, 3240, 6735, 2040, "双击为选定本运输方案"},
      {Command3, 2, 6960, 3240, 975, 375, "删除本选定的行"},
      {Command6, 2, 6960, 3600, 975, 375, "采用本材料的运价"},
      {Label2, 2, 6960, 4080, 975, 375, ""},
      {Command5, 2, 6960, 4560, 975, 375, "查找运输费用方案"},
      {Command8, 2, 6960, 4920, 975, 375, "保存本运输费用方案"},
      {VSFlexGrid4, 3, 120, 480, 7815, 2655, ""},
      {List3, 3, 120, 3240, 6735, 2040, "双击为选定本原价方案"},
      {Command7, 3, 6960, 3240, 975, 375, "删除本选定的行"},
      {Command9, 3, 6960, 3600, 975, 375, "采用本材料的原价"},
      {Label3, 3, 6960, 4080, 975, 375, ""},
      {Command10, 3, 6960, 4560, 975, 375, "查找原价计算方案"},
      {Command11, 3, 6960, 4920, 975, 375, "保存本原价计算方案"},
      // The box names no material until one is chosen: its tip says what it is for.
      {Combo1, -1, 120, 5560, 2775, 300, "选择要计算单价的材料"},
      {Label1, -1, 3000, 5625, 1215, 255, ""},
      {Text1, -1, 4200, 5580, 735, 270, "一般本费率为：0，公路为15%。"},
      {Command1, -1, 5160, 5520, 975, 375, "删除本选定的行"},
      {Command4, -1, 6120, 5520, 975, 375, "采用本材料单价"},
      {Command2, -1, 7080, 5520, 975, 375, ""},
  };
  for (const Placed& p : placed) {
    // A control with page -1 gets no parent control and so stays visible whichever tab is in
    // front, unless SSTab1_Click hides it.
    Add(p.control, p.page >= 0 ? &SSTab1 : nullptr);
    if (p.page >= 0) SSTab1.Place(p.control, p.page);
    p.control.Move(p.left, p.top, p.width, p.height);
    if (*p.tip) p.control.SetToolTipText(p.tip);
  }
  const std::pair<ui::CommandButton*, const char*> captions[] = {
      {&Command1, "删除"},     {&Command2, "确定"},     {&Command3, "删除本行"},  {&Command4, "采用"},
      {&Command5, "查找方案"}, {&Command6, "采用运价"}, {&Command7, "删除本行"},  {&Command8, "保存方案"},
      {&Command9, "采用原价"}, {&Command10, "查找方案"}, {&Command11, "保存方案"},
  };
  for (const auto& [button, caption] : captions) button->SetCaption(caption);
  Label1.SetCaption("现场经费(%)＝");
  Label2.SetCaption("点击材料单价确定代号");
  Label3.SetCaption("点击材料单价确定代号");
  // The colour value keeps blue in its highest byte and red in its lowest, so 0x800000 is a blue
  // of 128 and not a red.
  constexpr int32_t kDarkBlue = 0x800000;  // RGB(0, 0, 128)
  Label2.SetForeColor(kDarkBlue);
  Label3.SetForeColor(kDarkBlue);
}

// Ties the events to the methods once, from the constructor. The closures hold `this` and pointers
// to member grids, which live as long as the form.
void frmcldjjs::ConnectHandlers() {
  Load.Connect([this] { Form_Load(); });
  Resize.Connect([this] { Form_Resize(); });
  KeyPress.Connect([this](int& k) { Form_KeyPress(k); });
  SSTab1.Click.Connect([this](int) { SSTab1_Click(); });
  Combo1.Click.Connect([this] { Combo1_Click(); });
  const std::pair<ui::CommandButton*, void (frmcldjjs::*)()> buttons[] = {
      {&Command1, &frmcldjjs::Command1_Click},   {&Command2, &frmcldjjs::Command2_Click},
      {&Command3, &frmcldjjs::Command3_Click},   {&Command4, &frmcldjjs::Command4_Click},
      {&Command5, &frmcldjjs::Command5_Click},   {&Command6, &frmcldjjs::Command6_Click},
      {&Command7, &frmcldjjs::Command7_Click},   {&Command8, &frmcldjjs::Command8_Click},
      {&Command9, &frmcldjjs::Command9_Click},   {&Command10, &frmcldjjs::Command10_Click},
      {&Command11, &frmcldjjs::Command11_Click},
  };
  // The method pointer is copied into the closure because `handler` refers to an element of the
  // local array, which is gone by the time a button is clicked.
  for (const auto& [button, handler] : buttons) button->Click.Connect([this, h = handler] { (this->*h)(); });

  VSFlexGrid1.Click.Connect([this] { VSFlexGrid1_Click(); });
  VSFlexGrid1.AfterRowColChange.Connect([this](int a, int b, int c, int d) { VSFlexGrid1_AfterRowColChange(a, b, c, d); });
  VSFlexGrid1.AfterEdit.Connect([this](int r, int c) { VSFlexGrid1_AfterEdit(r, c); });
  VSFlexGrid2.Click.Connect([this] { VSFlexGrid2_Click(); });
  VSFlexGrid2.AfterRowColChange.Connect([this](int a, int b, int c, int d) { VSFlexGrid2_AfterRowColChange(a, b, c, d); });
  VSFlexGrid2.AfterEdit.Connect([this](int r, int c) { VSFlexGrid2_AfterEdit(r, c); });
  // Each grid hands its cell to numberCells_ before an edit begins. TakeNumberCell calls Take on
  // the same object afterwards, so a grid left out here would reach that check without the first
  // half of the pair.
  for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3, &VSFlexGrid4})
    g->BeforeEdit.Connect([this, g](int r, int c, bool&) { numberCells_.Remember(*g, r, c); });
  for (grid::Grid* g : {&VSFlexGrid3, &VSFlexGrid4}) {
    g->Click.Connect([this, g] { SheetClick(*g); });
    g->AfterEdit.Connect([this, g](int r, int c) { SheetAfterEdit(*g, r, c); });
    // The third argument is the row just entered; the old position and the new column do not
    // matter for adding a blank row.
    g->AfterRowColChange.Connect([this, g](int, int, int r, int) { SheetAfterRowColChange(*g, r); });
  }
  TreeView1.NodeClick.Connect([this](ui::Node& node) { TreeView1_NodeClick(node); });
  List1.DblClick.Connect([this] { List1_DblClick(); });
  List2.DblClick.Connect([this] { List2_DblClick(); });
  List3.DblClick.Connect([this] { List3_DblClick(); });
}

ModPubVar& frmcldjjs::Pub() const { return program_.ModPubVar; }
ResourceTables& frmcldjjs::Tables() const { return program_.ModPubVar.ResourceTables; }

// Null when there is no price window to work with, so callers test the result before using its
// grid.
frmysdj* frmcldjjs::PriceWindow() const { return calculators::OpenPriceWindow(program_); }

void frmcldjjs::Message(const std::string& text, const char* title) {
  GetHost().MsgBox(text, ui::kOkOnly, ui::kInformation, title);
}

// Only an explicit Yes returns true; any other answer leaves the data untouched.
bool frmcldjjs::Ask(const std::string& text) {
  return GetHost().MsgBox(text, ui::kYesNo, ui::kInformation, "问题提示") == ui::kAnswerYes;
}

// Rebuilds the sheet empty, with two caption rows and one blank data row. It has to run before
// LoadBuildUpRecords, because Clear would wipe loaded materials.
void frmcldjjs::SetUpBuildUpSheet() {
  grid::Grid& g = VSFlexGrid1;
  // These captions are kept in named strings because `cols` stores only their c_str() pointers,
  // which must stay valid until SetCaptions has run.
  const std::string unitFreight = std::string("单位运费") + kCrLf + "(元)";
  const std::string rate = std::string("费 率") + kCrLf + "（%）";
  const std::string amount = std::string("金 额") + kCrLf + "（元）";
  const std::string total = std::string("原价运") + kCrLf + "费合计" + kCrLf + "（元）";
  const std::string packaging = std::string("包装品") + kCrLf + "回  收" + kCrLf + "价  值";
  const std::string budget = std::string("预算单价") + kCrLf + "（元）";
  // The order of the entries is the order of the columns that the bu constants index, so an entry
  // moved or inserted here shifts the captions away from their data.
  const ColumnSpec cols[bu::Cols] = {
      {"序号", nullptr, 300},          {"规格名称", nullptr, 1800},        {"代号", nullptr, 400},
      {"单位", nullptr, 400},          {"原价(元)", nullptr, 900},         {"运   杂   费", "供应地点", 900},
      {"运   杂   费", "运输方式", 900}, {"运   杂   费", "毛重系数", 900},  {"运   杂   费", "运价(元/t.km)", 800},
      {"运   杂   费", "运距(Km)", 800}, {"运   杂   费", "装卸单价", 900},  {"运   杂   费", "装卸次数", 900},
      {"运   杂   费", "其他费用", 900}, {"运   杂   费", unitFreight.c_str(), 900},
      {total.c_str(), nullptr, 900},   {"场外运输损耗", rate.c_str(), 700}, {"场外运输损耗", amount.c_str(), 700},
      {"采购及保管费", rate.c_str(), 700}, {"采购及保管费", amount.c_str(), 700},
      {packaging.c_str(), nullptr, 700}, {budget.c_str(), nullptr, 900},
  };
  g.Clear();
  g.SetCols(bu::Cols);
  g.SetRows(3);
  g.SetFixedRows(2);
  g.SetFixedCols(1);
  g.SetEditable(grid::kEditKeyboardMouse);
  g.SetRowHeightMin(250);
  g.SetRowHeight(1, 500);
  g.SetWordWrap(true);
  SetCaptions(g, cols, bu::Cols, 2);
  for (int c : {bu::Serial, bu::Code, bu::Unit}) g.SetColAlignment(c, grid::kAlignCenterCenter);
  // Restricted: data rows never join, their serial numbers differ.
  g.SetMergeCells(grid::kMergeRestrict);
  // Equal neighbours in the top row join, which makes one heading of the nine "运   杂   费" columns,
  // 5 to 13.
  g.SetMergeRow(0, true);
  // These are the columns without a bottom caption; their two equal caption cells join vertically.
  // The others keep two separate lines, for example 15 and 16 with rate and amount under one
  // heading.
  for (int c : {0, 1, 2, 3, 4, 14, 19, 20}) g.SetMergeCol(c, true);
}

// Starts with twelve columns: ten for the row itself and one pair of quota and amount under
// "1,人工". Later code walks the pairs in steps of two up to the grid's last column, so further
// pairs must follow the same pattern.
void frmcldjjs::SetUpSelfProducedSheet() {
  grid::Grid& g = VSFlexGrid2;
  const std::string quantity = std::string("工程") + kCrLf + "数量";
  const ColumnSpec cols[12] = {
      {"序号", nullptr, 500},         {"定额号", nullptr, 800},      {quantity.c_str(), nullptr, 500},
      {"材料规格名称", nullptr, 1400}, {"代号", nullptr, 600},        {"单位", nullptr, 500},
      {"料场单价(元)", nullptr, 880}, {"现场经费(元)", nullptr, 880}, {"高原施工", "增加费(元)", 900},
      {"补差(元)", nullptr, 800},     {"1,人工", "定额", 800},       {"1,人工", "金额", 800},
  };
  g.Clear();
  g.SetCols(12);
  g.SetRows(3);
  g.SetFixedRows(2);
  g.SetFixedCols(1);
  g.SetEditable(grid::kEditKeyboardMouse);
  // "增加费(元)" wraps into two lines in its column.
  g.SetRowHeight(1, kTwoLineCaptionRow);
  g.SetWordWrap(true);
  SetCaptions(g, cols, 12, 2);
  for (int c : {0, 1, 2, 4, 5}) g.SetColAlignment(c, grid::kAlignCenterCenter);
  // Restricted: data rows never join, their serial numbers differ.
  g.SetMergeCells(grid::kMergeRestrict);
  g.SetMergeRow(0, true);
  // Column 8 is left out because its caption is split over both rows; columns 10 and 11 have
  // separate captions below a shared heading.
  for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 9}) g.SetMergeCol(c, true);
  // The tip tells the user whether the quarry price contains the 补差 amount: with the setting at 1
  // it does not, otherwise it does.
  g.SetToolTipText(Tables().SelfProducedExtraDifference == 1
                       ? "点击列表框添加材料,定额可修改,最多396行(料场单价不包括补差)"
                       : "点击列表框添加材料,定额可修改,最多396行(料场单价包括补差)");
}

namespace {

// The routes and sources sheets: one caption row 400 high, the code column centred.
void SetUpOneMaterialSheet(grid::Grid& g, const ColumnSpec* cols, int count) {
  // Leaves one blank data row. Its column 0 is where the sheet keeps the code of the material it
  // belongs to, so row 1 has to exist at all times.
  g.Clear();
  g.SetCols(count);
  g.SetRows(2);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  // Tall enough for the two lines that the narrow captions ("运价(元/t.km)", "装卸次数") wrap into.
  g.SetRowHeight(0, kTwoLineCaptionRow);
  g.SetWordWrap(true);
  SetCaptions(g, cols, count, 1);
  g.SetColAlignment(0, grid::kAlignCenterCenter);
}

}  // namespace

// Column 0 holds the code in row 1 only. Columns 1 to 9 are the route's own cells, and the weight
// in column 9 is one of those KeyColumns tests to see whether a row is in use.
void frmcldjjs::Bg3csh() {
  const ColumnSpec cols[10] = {
      {"代号", nullptr, 450},        {"起讫地点", nullptr, 1400},   {"运输工具", nullptr, 900},
      {"运价(元/t.km)", nullptr, 900}, {"运距(km)", nullptr, 800},  {"装卸费单价", nullptr, 750},
      {"装卸次数", nullptr, 500},    {"其他费用", nullptr, 500},    {"运价增加(%)", nullptr, 700},
      {"加权系数", nullptr, 500},
  };
  SetUpOneMaterialSheet(VSFlexGrid3, cols, 10);
}

// The same layout for sources, with the weight in column 3.
void frmcldjjs::SetUpSourceSheet() {
  const ColumnSpec cols[4] = {
      {"代号", nullptr, 450}, {"供应地点", nullptr, 2000}, {"供应价(元)", nullptr, 1200}, {"加权系数", nullptr, 1200}};
  SetUpOneMaterialSheet(VSFlexGrid4, cols, 4);
}

// Offers the materials listed in the price window, in its row order. Without that window the
// picker stays empty, and no new material can be chosen.
void frmcldjjs::FillMaterialPicker() {
  Combo1.SetText("");
  Combo1.Clear();
  frmysdj* prices = PriceWindow();
  if (!prices) return;
  const grid::Grid& g = prices->VSFlexGrid1;
  const ResourceTables& t = Tables();
  for (int r = 1; r < g.Rows(); ++r) {
    const double code = vb::Val(g.TextMatrix(r, pricing::g1::Code));
    // The range is tested before the conversion to long, so the table lookup below stays within
    // codes 4 to 1000.
    if (code < 4 || code > 1000) continue;
    const long c = static_cast<long>(code);
    // A fractional code is dropped: 12.5 converts to 12, which differs. Resources measured in 元
    // are sums of money without a unit price to build up.
    if (c != code || t.ResourceUnit[c] == "元") continue;
    // The code comes first because Combo1_Click reads it back with Val, which stops at the comma:
    // "123,  ..." gives 123.
    Combo1.AddItem(vb::CStr(code) + ",  " + t.ResourceName[c]);
  }
}

// Puts each stored record into the first row without a name. Codes are visited in ascending order,
// so the sheet comes out in the same order that PickBuildUpMaterial sorts it into.
void frmcldjjs::LoadBuildUpRecords() {
  grid::Grid& g = VSFlexGrid1;
  const ResourceTables& t = Tables();
  for (long code = 1; code <= 1000; ++code) {
    if (t.MaterialPriceBuildUp[code].empty()) continue;
    int r = bu::FirstRow;
    while (r < g.Rows() && !g.TextMatrix(r, bu::Name).empty()) ++r;
    if (r >= g.Rows()) g.SetRows(r + 1);
    const std::vector<std::string> cells = BuildUpCells(t.MaterialPriceBuildUp[code]);
    // The cells are indexed without a check, so BuildUpCells has to return at least bu::Cols of
    // them.
    for (int c = 0; c < bu::Cols; ++c) g.SetTextMatrix(r, c, cells[c]);
    // Keeps a blank row below the data. The first record fills row 2 and adds row 3, the second
    // fills row 3 and adds row 4, and the last row is blank at the end.
    g.AddItem("");
  }
}

// Each sheet is set up before its records are loaded, as the setup clears it. An exception skips
// the remaining steps, so the later sheets may be without captions after the message.
void frmcldjjs::Form_Load() {
  try {
    SSTab1.SetTab(0);
    VSFlexGrid1.SetVisible(true);
    // The window opens on the first page; these controls wait for SSTab1_Click to show them with
    // their own page.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&TreeView1, &List1, &VSFlexGrid2, &VSFlexGrid3,
                                                             &VSFlexGrid4, &Command5, &Command8, &Command10, &Command11})
      c->SetVisible(false);
    for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3, &VSFlexGrid4}) {
      g->SetFontSize(9);
      g->SetAllowUserResizing(grid::kResizeBoth);
      calculators::TakeGridColours(*g, program_);
    }
    SetUpBuildUpSheet();
    FillMaterialPicker();
    LoadBuildUpRecords();
    SetUpSelfProducedSheet();
    BuildQuotaTree();
    // A rate of 0 is shown as an empty box, which Val reads as 0 again.
    Text1.SetText(Tables().SelfProducedSiteFeeRate != 0 ? vb::CStr(Tables().SelfProducedSiteFeeRate) : "");
    LoadSelfProducedRecords();
    Bg3csh();
    SetUpSourceSheet();
  } catch (const std::exception&) {
    Message("在启动材料单价和自采材料单价计算时出错，请再试试。", "问题提示");
  }
}

// Lays the window out from the outside in: tab control, sheets, lists, buttons. Later positions
// are read from controls already moved, so the order of these lines matters.
void frmcldjjs::Form_Resize() {
  try {
    const float w = Width(), h = Height();
    // Applies a size or position only when it is above zero. In a window 1000 wide, Command2 would
    // land at -170, so it stays where it was.
    auto positive = [](float v, auto set) {
      if (v > 0) set(v);
    };
    positive(w - 1170, [this](float v) { Command2.SetLeft(v); });
    positive(h - 940, [this](float v) { SSTab1.SetHeight(v); });
    positive(w - 195, [this](float v) { SSTab1.SetWidth(v); });
    // Read back from the control instead of computed again, because either size may have been left
    // unchanged just above.
    const float tabW = SSTab1.Width(), tabH = SSTab1.Height();
    positive(tabW - 240, [this](float v) { VSFlexGrid1.SetWidth(v); });
    positive(tabH - 600, [this](float v) { VSFlexGrid1.SetHeight(v); });
    VSFlexGrid2.SetWidth(VSFlexGrid1.Width());
    VSFlexGrid2.SetHeight(tabH / 2);
    // With a tab height of 5000 and the sheet's top at 480, the sheet is 2500 high, the list
    // starts at 3040 and gets a height of 1920, ending 40 above the edge.
    List1.SetTop(VSFlexGrid2.Top() + VSFlexGrid2.Height() + 60);
    positive(tabH - List1.Top() - 40, [this](float v) { List1.SetHeight(v); });
    TreeView1.SetTop(List1.Top());
    TreeView1.SetHeight(List1.Height());
    TreeView1.SetWidth(tabW / 2);
    List1.SetLeft(TreeView1.Width() + 160);
    positive(tabW - List1.Left() - 100, [this](float v) { List1.SetWidth(v); });
    VSFlexGrid3.SetWidth(VSFlexGrid2.Width());
    VSFlexGrid3.SetHeight(VSFlexGrid2.Height());
    VSFlexGrid4.SetWidth(VSFlexGrid1.Width());
    VSFlexGrid4.SetHeight(VSFlexGrid3.Height());
    List2.SetTop(List1.Top());
    positive(tabW - 1320, [this](float v) { List2.SetWidth(v); });
    List2.SetHeight(List1.Height());
    // The scheme lists of the two pages share one place, as only one page shows at a time.
    List3.Move(List3.Left(), List2.Top(), List2.Width(), List2.Height());
    Command3.SetTop(List2.Top());
    Command6.SetTop(Command3.Top() + 375);
    // 查找方案 and 保存方案 stand 960 below 采用运价, but never lower than the foot of the scheme
    // list: at the window's own size that would put 保存方案 partly below the tab's edge.
    Command5.SetTop(std::min(Command6.Top() + 960, List2.Top() + List2.Height() - 2 * 375));
    // On a tab 5000 high the list runs from 3040 to 4960. Command5 would stand at 4375 but is held
    // at 4210, so this button starts at 4585 and, being 375 high, ends level with the list.
    Command8.SetTop(Command5.Top() + 375);
    positive(tabW - 1095, [this](float v) { Command3.SetLeft(v); });
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command6, &Command5, &Command8, &Label2, &Command7,
                                                             &Command9, &Command10, &Command11, &Label3})
      c->SetLeft(Command3.Left());
    // The hint sits 480 below Command6 unless Command5 has been pulled up too far for that: with
    // the same figures it is placed at 3835, not 3895, and ends exactly where Command5 begins.
    Label2.SetTop(std::min(Command6.Top() + 480, Command5.Top() - Label2.Height()));
    // The source page repeats the button positions of the route page.
    Command7.SetTop(Command3.Top());
    Command9.SetTop(Command6.Top());
    Command10.SetTop(Command5.Top());
    Command11.SetTop(Command8.Top());
    Label3.SetTop(Label2.Top());
    // The bottom row hangs from the tab's height, so it has to follow the resizing of the tab.
    Command1.SetTop(tabH + 105);
    Command2.SetTop(Command1.Top());
    Command4.SetTop(Command1.Top());
    Combo1.SetTop(Command1.Top() + 40);
    Label1.SetTop(Combo1.Top() + 60);
    Text1.SetTop(Combo1.Top() + 20);
  } catch (const std::exception&) {
  }
}

void frmcldjjs::Form_KeyPress(int& keyAscii) {
  try {
    // Leaves without Confirm, so unsaved changes on the build-up and self-produced sheets are
    // dropped. Prices already adopted, and routes or sources already stored by Ysubc and Yjabc,
    // stay in the project.
    if (keyAscii == ui::kKeyEscape) Unload();
  } catch (const std::exception&) {
  }
}

void frmcldjjs::SSTab1_Click() {
  try {
    // All page buttons are hidden first; those of the current page are shown again below.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command3, &Command5, &Command6, &Command8, &Command7,
                                                             &Command9, &Command10, &Command11})
      c->SetVisible(false);
    const std::string& tab = SSTab1.Caption();
    const bool buildUp = tab == "材料单价", selfProduced = tab == "自采材料";
    const bool routes = tab == "运输费用", sources = tab == "原价计算";
    VSFlexGrid1.SetVisible(buildUp);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&TreeView1, &List1, &VSFlexGrid2})
      c->SetVisible(selfProduced);
    // The picker, fee rate, delete and adopt controls serve two pages, so they disappear on the
    // other two.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Combo1, &Text1, &Label1, &Command1, &Command4})
      c->SetVisible(buildUp || selfProduced);
    VSFlexGrid3.SetVisible(routes);
    VSFlexGrid4.SetVisible(sources);
    for (ui::Control* c : {&Command3, &Command5, &Command6, &Command8}) c->SetVisible(routes);
    for (ui::Control* c : {&Command7, &Command9, &Command10, &Command11}) c->SetVisible(sources);
    // The hint to click a material stays until row 1 of the sheet holds a code; SheetClick refuses
    // editing until then.
    if (routes) Label2.SetCaption(vb::Val(VSFlexGrid3.TextMatrix(1, 0)) == 0 ? "点击材料单价确定代号" : "");
    if (sources) Label3.SetCaption(vb::Val(VSFlexGrid4.TextMatrix(1, 0)) == 0 ? "点击材料单价确定代号" : "");
    Command2.SetVisible(true);
  } catch (const std::exception&) {
  }
}

void frmcldjjs::Combo1_Click() {
  const double picked = vb::Val(Combo1.Text());
  // Tested before the conversion, because a double outside the range of long cannot be converted
  // reliably. Anything out of range becomes -1.
  const long code = picked >= 0 && picked <= ResourceTables::kMaxCode ? static_cast<long>(picked) : -1;
  const std::string& tab = SSTab1.Caption();
  if (tab == "材料单价") PickBuildUpMaterial(code);
  else if (tab == "自采材料") PickSelfProducedMaterial(code);
}

// Every record is built aside first and put in place only once all of them are: a failure half
// way leaves the project's records as they were, and says so.
bool frmcldjjs::TakeNumberCell(grid::Grid& g, int row, int col) {
  // Stays empty when the column is not a checked figure, and the edit then passes as it is.
  // Otherwise it names the figure in the message that Take may show, and Take decides whether the
  // entry stands.
  std::string field;
  EntrySign sign = EntrySign::kNotNegative;
  if (&g == &VSFlexGrid1) {
    static constexpr std::pair<int, const char*> kInputs[] = {
        {bu::Price, "原价"},         {bu::Gross, "毛重系数"},          {bu::Rate, "运价"},
        {bu::Distance, "运距"},      {bu::Handling, "装卸单价"},       {bu::Handlings, "装卸次数"},
        {bu::Other, "其他费用"},     {bu::LossRate, "场外运输损耗费率"}, {bu::StoreRate, "采购及保管费费率"},
        {bu::Packaging, "包装品回收价值"},
    };
    for (const auto& [c, name] : kInputs)
      if (c == col) field = name;
  } else if (&g == &VSFlexGrid2) {
    // From FirstPair on, the columns at even distances hold the quotas that are typed in; the
    // amounts between them are not checked here.
    if (col == sp::Quantity) field = "工程数量";
    else if (col == sp::Plateau) field = "高原施工增加费";
    else if (col == sp::Difference) field = "补差", sign = EntrySign::kAny;  // a difference may lower the price
    else if (col >= sp::FirstPair && (col - sp::FirstPair) % 2 == 0) field = "“" + g.TextMatrix(0, col) + "”的定额";
  } else if (col >= 3) {
    // The routes' figures from 运价 on, the sources' price and weight; place and vehicle are text.
    field = text::Replace(g.TextMatrix(0, col), "\r\n", "");
  }
  if (field.empty()) return true;
  // The first two grids have two caption rows and the others one, so row 2 of the first and row 1
  // of the third are both reported as 1.
  const int serial = &g == &VSFlexGrid1 || &g == &VSFlexGrid2 ? row - 1 : row;
  return numberCells_.Take(g, row, col, otherfees::RowField(serial, field), sign, GetHost());
}

// Saves the sheets to the project and closes the window. Build-up and self-produced records are
// gathered in local lists before their tables are cleared, so an exception while gathering leaves
// those tables as they were and the window open.
void frmcldjjs::Confirm() {
  // An empty text means the rate is acceptable. This comes first, so a bad rate stops the save
  // before anything is recalculated or stored.
  if (const std::string problem = NumberEntryProblem(Text1.Text(), "现场经费费率", EntrySign::kNotNegative);
      !problem.empty()) {
    Message(problem, "问题提示");
    return;
  }
  try {
    ResourceTables& t = Tables();
    Bg1yd();
    std::vector<std::pair<long, std::string>> buildUps;
    const grid::Grid& g1 = VSFlexGrid1;
    for (int r = bu::FirstRow; r < g1.Rows() - 1; ++r) {
      // A row without a name is not a material and is left out of the records.
      if (g1.TextMatrix(r, bu::Name).empty()) continue;
      const double code = vb::Val(g1.TextMatrix(r, bu::Code));
      if (code < 1 || code > 1000) vb::Raise(vb::kSubscriptOutOfRange);
      std::vector<std::string> cells(bu::Cols);
      // The calculated columns are stored along with the inputs, which is why Bg1yd runs before
      // the rows are read.
      for (int c = 0; c < bu::Cols; ++c) cells[c] = g1.TextMatrix(r, c);
      buildUps.emplace_back(static_cast<long>(code), BuildUpEntry(cells));
    }
    // Has to come before the self-produced rows are read, so that they are stored as it leaves
    // them.
    Zczljsz();
    const double rate = vb::Val(Text1.Text());
    std::vector<std::string> selfProduced;
    const grid::Grid& g2 = VSFlexGrid2;
    for (int r = sp::FirstRow; r < g2.Rows() - 1; ++r) {
      std::vector<std::string> firstTen(sp::FirstPair);
      for (int c = 0; c < sp::FirstPair; ++c) firstTen[c] = g2.TextMatrix(r, c);
      std::vector<SelfProducedPair> pairs;
      // A quota is taken only when its amount column exists too. The resource code comes from the
      // caption: Val turns "1,人工" into 1.
      for (int c = sp::FirstPair; c + 1 < g2.Cols(); c += 2)
        pairs.push_back({vb::FixTo<long>(vb::Val(g2.TextMatrix(0, c))), g2.TextMatrix(r, c)});
      selfProduced.push_back(SelfProducedEntry(firstTen, pairs));
    }
    // The table takes records 1 to 1000; a longer sheet is refused here, before the old records
    // are cleared.
    if (selfProduced.size() > 1000) vb::Raise(vb::kSubscriptOutOfRange);
    // These write straight to the project's route and source records, and only when the sheet
    // belongs to a material.
    if (vb::Val(VSFlexGrid3.TextMatrix(1, 0)) > 0) Ysubc();
    if (vb::Val(VSFlexGrid4.TextMatrix(1, 0)) > 0) Yjabc();
    bool selfProducedChanged = false;
    for (long i = 1; i <= 1000; ++i) {
      // Records past the end of the sheet are compared with an empty text, so a deleted row also
      // counts as a change. The comparison must come before the clearing below, which destroys the
      // old text.
      const std::string& now = i <= static_cast<long>(selfProduced.size()) ? selfProduced[i - 1] : std::string();
      if (t.SelfProducedRows[i] != now) selfProducedChanged = true;
      t.MaterialPriceBuildUp[i].clear();
      t.SelfProducedRows[i].clear();
    }
    // Appends instead of assigning, so two rows with the same code both stay in that code's
    // record.
    for (auto& [code, entry] : buildUps) t.MaterialPriceBuildUp[code] += entry;
    for (std::size_t i = 0; i < selfProduced.size(); ++i) t.SelfProducedRows[static_cast<long>(i) + 1] = selfProduced[i];
    t.SelfProducedSiteFeeRate = rate;
    Pub().ProjectState.ProjectModified = 1;
    // The resources of the self-produced rows count as in use: the next calculation collects again.
    if (selfProducedChanged) Pub().ProjectState.ProjectCalculated = 0;
    Unload();
  } catch (const std::exception&) {
    Message("在保存材料单价计算结果时出错，请再试试。", "问题提示");
  }
}

void frmcldjjs::Command2_Click() { Confirm(); }

}  // namespace hyd

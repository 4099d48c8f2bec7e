// The editor's controls, its lists' set-up, the loading and the tab strip.
#include <exception>
#include <initializer_list>
#include <span>

#include "mainwindow/HydBudget.h"
#include "mainwindow/ProgramTexts.h"
#include "otherfees/TabbedDialog.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "pricing/supplementary/LibraryFileSet.h"
#include "pricing/supplementary/SupplementaryLists.h"
#include "pricing/supplementary/frmbcde.h"
#include "properties/DialogFrame.h"
#include "shared/Splitters.h"

namespace hyd {

using otherfees::PutOnTab;
using namespace supplementary;

// The handlers are connected after the controls are built, so no event raised during the building
// reaches them. The lists get their columns and rows later, in Form_Load.
frmbcde::frmbcde(HydBudget& program) : Form(program.App, "frmbcde"), program_(program) {
  properties::SetFixedDialogFrame(*this, "补充定额", 8460, 5610);
  BuildControls();
  ConnectHandlers();
}

// A reference into the program's own tables, not a copy: a change made through it is a change for
// the whole program, even though this method is const.
ResourceTables& frmbcde::Tables() const { return program_.ModPubVar.ResourceTables; }

void frmbcde::Tell(std::string_view text, std::string_view title, int icon) {
  GetHost().MsgBox(text, ui::kOkOnly, icon, title);
}

bool frmbcde::Ask(std::string_view text, int icon, std::string_view title) {
  return GetHost().MsgBox(text, ui::kYesNo, icon, title) == ui::kAnswerYes;
}

void frmbcde::TellTwo(std::string_view first, std::string_view second) {
  Tell(std::string(first) + "\r\n\r\n" + std::string(second));
}

void frmbcde::BuildControls() {
  Add(SSTab1);
  // The order of these captions fixes the page numbers 0 to 5 that the placement table below, the
  // caption array and the tab tests in SSTab1_Click use. Moving a tab means changing all of them.
  otherfees::SetUpTabs(SSTab1, {"补充材料", "补充机械", "补充定额", "企业工料机", "代号查询", "英文名称"});
  SSTab1.Move(0, 0, 8415, 5055);

  struct Placed {
    ui::Control& control;
    ui::Control* in;  // a frame, or the tab page itself
    int page;
    float left, top, width, height;
    const char* tip;
  };
  // Each frame is listed before the controls that sit in it, and their positions count from the
  // frame's corner. Frame8 and Frame10 have the same rectangle on page 2, so only one of them can
  // be seen at a time. Text10 lies over the lower part of VSFlexGrid7: both end at 3300 (2040 +
  // 1260 and 240 + 3060).
  const Placed placed[] = {
      // 补充材料
      {Frame1, nullptr, 0, 120, 420, 8175, 735, ""},
      {Frame2, nullptr, 0, 120, 1215, 4020, 3360, ""},
      {VSFlexGrid1, &Frame2, 0, 60, 240, 3900, 3060, ""},
      {Frame3, nullptr, 0, 4275, 1215, 4020, 3360, ""},
      {VSFlexGrid2, &Frame3, 0, 60, 240, 3900, 3060, ""},
      // 补充机械
      {Frame4, nullptr, 1, 120, 420, 8175, 735, ""},
      {Frame5, nullptr, 1, 120, 1215, 3870, 3360, ""},
      {VSFlexGrid3, &Frame5, 1, 60, 240, 3750, 3060, ""},
      {Frame6, nullptr, 1, 4125, 1215, 4170, 3360, ""},
      {VSFlexGrid5, &Frame6, 1, 60, 240, 4050, 2130, ""},
      {VSFlexGrid4, &Frame6, 1, 60, 2430, 4050, 870, ""},
      // 补充定额
      {Frame7, nullptr, 2, 120, 420, 8175, 735, ""},
      {Frame8, nullptr, 2, 120, 1215, 3780, 3360, ""},
      {VSFlexGrid6, &Frame8, 2, 60, 240, 3660, 3060, ""},
      {Frame10, nullptr, 2, 120, 1215, 3780, 3360, ""},
      {Text11, &Frame10, 2, 60, 240, 2880, 300, "输入名称或代号"},
      {Command16, &Frame10, 2, 3000, 225, 720, 330, "查询"},
      {VSFlexGrid10, &Frame10, 2, 60, 600, 3660, 2700, "双击选取工料机"},
      {Frame9, nullptr, 2, 4035, 1215, 4260, 3360, ""},
      {VSFlexGrid7, &Frame9, 2, 60, 240, 4140, 3060, "双击删除工料机"},
      {Text10, &Frame9, 2, 60, 2040, 4140, 1260, "在框中写入定额说明，然后点说明保存。"},
      // 企业工料机
      {Label13, nullptr, 3, 240, 480, 855, 255, ""},
      {Combo5, nullptr, 3, 1095, 435, 3000, 300, ""},
      {VSFlexGrid8, nullptr, 3, 120, 840, 5400, 2220, ""},
      {Label14, nullptr, 3, 240, 3120, 1800, 255, ""},
      {VSFlexGrid9, nullptr, 3, 120, 3420, 5400, 1140, ""},
      {Command6, nullptr, 3, 5760, 840, 1200, 375, "采用该省的补充工料机"},
      {Command7, nullptr, 3, 5760, 1320, 1200, 375, "恢复软件内置的补充工料机"},
      {Command8, nullptr, 3, 5760, 3420, 1200, 375, "显示本文件采用的补充工料机"},
      // 代号查询
      {VSFlexGrid11, nullptr, 4, 120, 420, 6840, 4155, "编辑后保存,供本次使用"},
      {Command11, nullptr, 4, 7080, 480, 1200, 375, "显示所有工料机"},
      {Command14, nullptr, 4, 7080, 960, 1200, 375, ""},
      {Command15, nullptr, 4, 7080, 1440, 1200, 375, "显示部颁定额使用的工料机代号"},
      {Command12, nullptr, 4, 7080, 1920, 1200, 375, "显示已经使用的补充工料机"},
      {Command13, nullptr, 4, 7080, 2400, 1200, 375, "显示未设置的工料机代号"},
  };
  for (const Placed& p : placed) {
    PutOnTab(*this, SSTab1, p.control, p.in, p.page, p.left, p.top, p.width, p.height);
    // An empty tip means none is set. The test reads the first character, so a row needs "" here
    // and not a null pointer.
    if (*p.tip) p.control.SetToolTipText(p.tip);
  }
  // The entry frame of each of the first three tabs: name, code, unit and price, each box after
  // its caption, in one row.
  const struct {
    ui::Frame& frame;
    ui::Label* labels[4];
    ui::Control* boxes[4];
    float widths[4];
  } entries[] = {
      {Frame1, {&Label1, &Label2, &Label3, &Label4}, {&Text1, &Text2, &Combo1, &Text3}, {2640, 720, 1050, 1080}},
      {Frame4, {&Label5, &Label6, &Label7, &Label8}, {&Text4, &Text5, &Combo2, &Text6}, {2640, 720, 1050, 1080}},
      {Frame7, {&Label9, &Label10, &Label11, &Label12}, {&Text7, &Text8, &Combo3, &Text9}, {2880, 720, 1050, 840}},
  };
  // x runs along the row: caption, box, then a gap of 105. In Frame1 the first box starts at 120 +
  // 795 = 915 and ends at 3555, so the second caption starts at 3660. The four box widths add up
  // to 5490 in every frame, which puts the right edge of the last box at 8025, inside the frame's
  // 8175. Widening one box means narrowing another.
  for (const auto& e : entries) {
    float x = 120;
    for (int i = 0; i < 4; ++i) {
      const float labelWidth = i == 0 ? 795 : 435;
      Add(*e.labels[i], &e.frame);
      e.labels[i]->Move(x, 330, labelWidth, 255);
      Add(*e.boxes[i], &e.frame);
      e.boxes[i]->Move(x + labelWidth, 285, e.widths[i], 300);
      x += labelWidth + e.widths[i] + 105;
    }
  }
  // The ranges in these two tips agree with FillResourceLists, which takes codes from 1000 up as
  // machines and lower ones as labour or materials.
  Text2.SetToolTipText("人工代号1～9/材料代号10～999");
  Text5.SetToolTipText("机械代号1000～2499");
  Combo3.SetToolTipText("请输入定额单位");
  Text9.SetToolTipText("基价自动计算");
  // The bottom row, left to right, over the foot of the tab strip: the window leaves no room
  // below it.
  const struct {
    ui::CommandButton& button;
    const char* caption;
    const char* tip;
  } bottom[] = {
      {Command5, "工料机", "显示所有工料机"}, {Command9, "定额说明", "显示补充定额说明"},
      {Command10, "说明保存", "保存补充定额的说明"}, {Command4, "删除", ""},
      {Command3, "排序", "计算补充定额基价"}, {Command1, "生效", ""},
      {Command2, "关闭", ""},
  };
  // Seven buttons of 975 at steps of 1035 leave gaps of 60. The last starts at 1200 + 6 × 1035 =
  // 7410 and ends at 8385, just inside the strip's width of 8415; the row ends at 4680 + 375 =
  // 5055, level with the foot of the strip. An eighth button would not fit at this step.
  float left = 1200;
  for (const auto& b : bottom) {
    Add(b.button);
    b.button.SetCaption(b.caption);
    if (*b.tip) b.button.SetToolTipText(b.tip);
    b.button.Move(left, 4680, 975, 375);
    left += 1035;
  }

  const std::pair<ui::Frame*, const char*> frames[] = {
      {&Frame1, "材料规格"}, {&Frame2, "部颁定额材料"}, {&Frame3, "补充材料"},   {&Frame4, "机械名称"},
      {&Frame5, "部颁定额机械"}, {&Frame6, "补充机械"}, {&Frame7, "定额名称"},   {&Frame8, "补充定额号"},
      {&Frame9, "补充定额构成"}, {&Frame10, "工料机名称"},
  };
  for (const auto& [frame, caption] : frames) frame->SetCaption(caption);
  const std::pair<ui::Label*, const char*> labels[] = {
      {&Label1, "材料名称"}, {&Label2, "代号"}, {&Label3, "单位"}, {&Label4, "限价"},
      {&Label5, "机械名称"}, {&Label6, "代号"}, {&Label7, "单位"}, {&Label8, "限价"},
      {&Label9, "定额名称"}, {&Label10, "代号"}, {&Label11, "单位"}, {&Label12, "基价"},
      {&Label13, "省份名称"}, {&Label14, "本文件补充工料机"},
  };
  for (const auto& [label, caption] : labels) label->SetCaption(caption);
  const std::pair<ui::CommandButton*, const char*> captions[] = {
      {&Command6, "采用企业"},  {&Command7, "恢复默认"}, {&Command8, "显示补充"},
      {&Command11, "所有代号"}, {&Command14, "还原名称"}, {&Command15, "部颁代号"},
      {&Command12, "补充代号"}, {&Command13, "空缺代号"}, {&Command16, "查"},
  };
  for (const auto& [button, caption] : captions) button->SetCaption(caption);
  // Locked against typing only; the program can still put the computed base price in.
  Text9.SetLocked(true);
  Text10.SetMultiLine(true);
  Text10.SetScrollBars(2);
}

void frmbcde::ConnectHandlers() {
  Load.Connect([this] { Form_Load(); });
  // The key is passed by reference because Form_KeyPress sets it to 0 to swallow it.
  KeyPress.Connect([this](int& k) { Form_KeyPress(k); });
  SSTab1.Click.Connect([this](int) { SSTab1_Click(); });
  const std::pair<ui::CommandButton*, void (frmbcde::*)()> buttons[] = {
      {&Command1, &frmbcde::Command1_Click},   {&Command2, &frmbcde::Command2_Click},
      {&Command3, &frmbcde::Command3_Click},   {&Command4, &frmbcde::Command4_Click},
      {&Command5, &frmbcde::Command5_Click},   {&Command6, &frmbcde::Command6_Click},
      {&Command7, &frmbcde::Command7_Click},   {&Command8, &frmbcde::Command8_Click},
      {&Command9, &frmbcde::Command9_Click},   {&Command10, &frmbcde::Command10_Click},
      {&Command11, &frmbcde::Command11_Click}, {&Command12, &frmbcde::Command12_Click},
      {&Command13, &frmbcde::Command13_Click}, {&Command14, &frmbcde::Command14_Click},
      {&Command15, &frmbcde::Command15_Click}, {&Command16, &frmbcde::Command16_Click},
  };
  // The handler pointer is copied into the lambda, since the array is local and gone by the time a
  // button is clicked.
  for (const auto& [button, handler] : buttons) button->Click.Connect([this, h = handler] { (this->*h)(); });
  Combo5.Click.Connect([this] { Combo5_Click(); });

  VSFlexGrid1.Click.Connect([this] { VSFlexGrid1_Click(); });
  VSFlexGrid2.Click.Connect([this] { VSFlexGrid2_Click(); });
  VSFlexGrid3.Click.Connect([this] { VSFlexGrid3_Click(); });
  VSFlexGrid4.Click.Connect([this] { VSFlexGrid4_Click(); });
  VSFlexGrid6.Click.Connect([this] { VSFlexGrid6_Click(); });
  // A click, a move to another cell and a finished edit all lead to bg5yd, so it must cope with
  // being run more than once for one action of the user.
  VSFlexGrid5.Click.Connect([this] { bg5yd(); });
  VSFlexGrid5.AfterRowColChange.Connect([this](int, int, int, int) { bg5yd(); });
  VSFlexGrid5.AfterEdit.Connect([this](int, int) { bg5yd(); });
  // Only a click disables 删除 here; the two connections below call bg7yd alone.
  VSFlexGrid7.Click.Connect([this] {
    Command4.SetEnabled(false);
    bg7yd();
  });
  VSFlexGrid7.AfterRowColChange.Connect([this](int, int, int, int) { bg7yd(); });
  VSFlexGrid7.AfterEdit.Connect([this](int, int) { bg7yd(); });
  VSFlexGrid7.DblClick.Connect([this] { VSFlexGrid7_DblClick(); });
  VSFlexGrid10.DblClick.Connect([this] { VSFlexGrid10_DblClick(); });
  VSFlexGrid11.Click.Connect([this] { Subbg11yd(); });
  VSFlexGrid11.AfterRowColChange.Connect([this](int, int, int, int) { Subbg11yd(); });
  VSFlexGrid11.AfterEdit.Connect([this](int r, int c) { VSFlexGrid11_AfterEdit(r, c); });
}

namespace {

// One column of a list. The place of an entry in its array is the column number and the length of
// the array is the column count, so code that addresses cells by number depends on the order of
// the arrays below.
struct ColumnSpec {
  const char* caption;
  double width;
  int align;
};

constexpr int kLeft = grid::kAlignLeftCenter;
constexpr int kCentre = grid::kAlignCenterCenter;
constexpr int kRight = grid::kAlignRightCenter;
constexpr int kGeneral = grid::kAlignGeneral;

// Name, code, unit, price: the order in which SetResourceRow writes a material row. The machine
// lists have no unit column, so their price stands in column 2 instead of 3.
constexpr ColumnSpec kMaterialLibrary[] = {{"材料名称", 1880, kLeft}, {"代号", 500, kCentre}, {"单位", 500, kCentre},
                                           {"限价", 600, kRight}};
constexpr ColumnSpec kMaterialSupplement[] = {{"材料名称", 1780, kLeft}, {"代号", 500, kCentre}, {"单位", 500, kCentre},
                                              {"限价", 600, kRight}};
constexpr ColumnSpec kMachineLibrary[] = {{"机械台班名称", 2100, kLeft}, {"代号", 570, kCentre}, {"限价", 780, kRight}};
constexpr ColumnSpec kMachineSupplement[] = {{"机械台班名称", 2140, kLeft}, {"代号", 500, kCentre},
                                             {"限价", 730, kRight}};
// EntryTexts watches column 3, the quantity, as the part of this list that the user fills in.
constexpr ColumnSpec kShiftCosts[] = {{"代号", 500, kCentre}, {"费用名称", 1600, kLeft}, {"单位", 600, kCentre},
                                      {"数量", 830, kRight}};
constexpr ColumnSpec kQuotaList[] = {{"补充定额名称", 2500, kLeft}, {"定额代号", 1000, kCentre}};
// CompositionBasePrice reads the code from column 1 and the quantity from column 3, so these two
// must keep their places.
constexpr ColumnSpec kComposition[] = {{"工料机名称", 1760, kLeft}, {"代号", 530, kCentre}, {"单位", 500, kCentre},
                                       {"数量", 600, kRight}};
constexpr ColumnSpec kEnterprise[] = {{"代号", 500, kCentre}, {"工料机名称", 1700, kGeneral}, {"单位", 600, kCentre},
                                      {"限价", 700, kCentre}, {"台班", 800, kLeft}};
constexpr ColumnSpec kProjectSupplement[] = {{"代号", 500, kCentre}, {"工料机名称", 1700, kGeneral},
                                             {"单位", 600, kCentre}, {"限价", 700, kCentre}};
constexpr ColumnSpec kNameList[] = {{"工料机名称", 1850, kLeft}, {"代号", 530, kCentre}, {"单位", 500, kCentre},
                                    {"限价", 620, kRight}};
// The last column has width 0: it takes no room on the screen, but its cells can still hold text.
constexpr ColumnSpec kCodeQuery[] = {{"序号", 700, kCentre}, {"工料机名称", 3300, kLeft}, {"代号", 800, kCentre},
                                     {"单位", 900, kCentre}, {"限价", 1000, kRight},   {"判断", 0, kRight}};

constexpr const char* kMaterialUnits[] = {"元", "工日", "m",  "m2", "m3", "dm3", "kg", "t",
                                          "度", "个",   "根", "块", "千块", "套", "盏", "株"};
constexpr const char* kMachineUnits[] = {"台班", "组班", "组日", "艘班", "元"};
// Each item joins a number and a unit with a comma, as in "100,m2", so one choice in the box gives
// both.
constexpr const char* kQuotaUnits[] = {
    "1,m",   "10,m",   "100,m",   "1000,m", "1,m2",   "10,m2",  "100,m2",   "1000,m2", "1,m3",   "10,m3",
    "100,m3", "1000,m3", "1,棵",  "10,棵",  "1,根",   "10,根",  "1,块",     "10,块",   "1,t",    "10,t",
    "1,台",  "1,个",   "10,个",   "10,只",  "1,处",   "1,米·股", "1,dm3",   "1,套",    "1,孔",   "1,座",
    "1,t·m", "1,部",   "100,株",  "100,延米", "1,道", "10,道",  "100,道"};

// The shift-cost rows of the machine composition: code and name; the unit is the code's own.
constexpr std::pair<const char*, const char*> kShiftCostRows[] = {
    {"", "不变费用"}, {"2", "人    工"}, {"92", "汽    油"}, {"91", "柴    油"}, {"500", "电"},
    {"501", "风"},    {"502", "水"},     {"98", "煤"},       {"300", "木    柴"}};

// Captions (row 0), widths, alignments, font and colours of one list; rows counts the caption row.
// captionsCentred false centres only the caption of column 1.
void SetUpList(grid::Grid& g, std::span<const ColumnSpec> cols, int rows, int fixedCols, const DisplaySettings& d,
               int editable = grid::kEditNone, bool captionsCentred = true) {
  // Any earlier contents go first, and the column count is set before the loop that addresses the
  // columns by number. Calling this again on a filled list therefore starts it afresh with the
  // given number of rows.
  g.Clear();
  g.SetCols(static_cast<int>(cols.size()));
  g.SetRows(rows);
  g.SetFixedRows(1);
  g.SetFixedCols(fixedCols);
  for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
    g.SetColWidth(c, cols[c].width);
    g.SetColAlignment(c, cols[c].align);
    g.SetTextMatrix(0, c, cols[c].caption);
    if (captionsCentred || c == 1) g.SetFixedAlignment(c, kCentre);
  }
  g.SetFontName("宋体");
  g.SetFontSize(9);
  g.SetBackColor(d.GridBackColor);
  g.SetBackColorFixed(d.GridFixedColor);
  g.SetGridColor(d.GridLineColor);
  g.SetAllowUserResizing(grid::kResizeBoth);
  g.SetSelectionMode(grid::kSelectionFree);
  g.SetEditable(editable);
}

}  // namespace

void frmbcde::SetUpLists() {
  const DisplaySettings& d = program_.ModPubVar.DisplaySettings;
  // Passes no edit mode, so the lists set up through it start with editing off.
  auto setUp = [&d](grid::Grid& g, std::span<const ColumnSpec> cols, int rows, int fixedCols) {
    SetUpList(g, cols, rows, fixedCols, d);
  };
  // Steps 2 to 4 of the loading: the entry boxes and their unit lists with them.
  setUp(VSFlexGrid1, kMaterialLibrary, 2, 0);
  // Two rows are the caption and one empty row. FillResourceLists and FillQuotaList write their
  // first entry into that empty row, so a list they fill must not start with fewer.
  setUp(VSFlexGrid2, kMaterialSupplement, 2, 0);
  for (ui::TextBox* box : {&Text1, &Text2, &Text3}) box->SetText("");
  Combo1.Clear();
  for (const char* unit : kMaterialUnits) Combo1.AddItem(unit);

  setUp(VSFlexGrid3, kMachineLibrary, 2, 0);
  setUp(VSFlexGrid4, kMachineSupplement, 2, 0);
  setUp(VSFlexGrid5, kShiftCosts, 10, 1);
  // Ten rows are the caption and the nine entries of kShiftCostRows, hence r - 1 as the index. A
  // new cost row needs the row count, this limit and the array changed together.
  for (int r = 1; r <= 9; ++r) {
    const auto& [code, name] = kShiftCostRows[r - 1];
    VSFlexGrid5.SetTextMatrix(r, 0, code);
    VSFlexGrid5.SetTextMatrix(r, 1, name);
    const long c = vb::FixTo<long>(vb::Val(code));
    // Row 1 has an empty code, which reads as 0, so its unit is given here and not looked up. The
    // others take theirs from the table: row 2 with code "2" shows ResourceUnit[2].
    VSFlexGrid5.SetTextMatrix(r, 2, r == 1 ? std::string("元") : Tables().ResourceUnit[c]);
  }
  for (ui::TextBox* box : {&Text4, &Text5, &Text6}) box->SetText("");
  Combo2.Clear();
  for (const char* unit : kMachineUnits) Combo2.AddItem(unit);

  setUp(VSFlexGrid6, kQuotaList, 2, 0);
  // One caption row and 49 rows for resources.
  setUp(VSFlexGrid7, kComposition, 50, 0);
  for (ui::TextBox* box : {&Text7, &Text8, &Text9}) box->SetText("");
  Combo3.Clear();
  for (const char* unit : kQuotaUnits) Combo3.AddItem(unit);
}

// The order matters: the lists get their columns before they are filled, are filled before
// subgljpx sorts them, and the entry texts are recorded after the boxes have been emptied. An
// exception at any step skips the rest and ends in the message below.
void frmbcde::Form_Load() {
  try {
    Command4.SetEnabled(false);
    SetUpLists();
    SSTab1.SetTab(0);
    Command3.SetVisible(false);
    SetCaption("补充材料  代号必须在1～1000之间");
    FillResourceLists();
    FillQuotaList();
    subgljpx();
    Command5.SetVisible(false);
    // Filling leaves an empty row at the end of each list. The two library lists drop it here,
    // after the filling; the supplementary lists keep theirs, because SortKeepingEmptyRow cuts off
    // the last row and adds it again.
    VSFlexGrid1.SetRows(VSFlexGrid1.Rows() - 1);
    VSFlexGrid3.SetRows(VSFlexGrid3.Rows() - 1);
    const DisplaySettings& d = program_.ModPubVar.DisplaySettings;
    SetUpList(VSFlexGrid8, kEnterprise, 5, 1, d, grid::kEditKeyboardMouse);
    Combo5.Clear();
    Combo5.AddItem(std::string(kEnterpriseProvince));
    SetUpList(VSFlexGrid9, kProjectSupplement, 5, 1, d, grid::kEditKeyboardMouse, false);
    // Frame10 covers the same place as Frame8, so it starts hidden and the list of supplementary
    // quotas is seen first.
    Frame10.SetVisible(false);
    Text11.SetVisible(false);
    Command16.SetVisible(false);
    SetUpList(VSFlexGrid10, kNameList, 3, 0, d);
    Command9.SetVisible(false);
    Command10.SetVisible(false);
    Text10.SetText("");
    Text10.SetVisible(false);
    SetUpList(VSFlexGrid11, kCodeQuery, 3, 1, d);
    // BuildControls puts no control on page 5, so the tab cannot be chosen.
    SSTab1.SetTabEnabled(5, false);
    Text11.SetText("");
    FindStartRow = 1;
    // Recorded last, once the boxes and lists hold their starting texts. Taken earlier, the record
    // would differ from the window and Enter would ask about typing that never happened.
    for (int g = 0; g < kEntryGroups; ++g) KeepAsStored(static_cast<EntryGroup>(g));
  } catch (const std::exception&) {
    Tell("在加载补充定额窗体时出错，请再试试。");
  }
}

void frmbcde::FillResourceLists() {
  const ResourceTables& t = Tables();
  for (long i = 1; i <= 2500; ++i) {
    const long c = t.ResourceCodes[i];
    // A slot without a code is skipped, not taken as the end, so codes after a gap are still
    // listed. The test also keeps c from indexing the other tables with 0 or less.
    if (c <= 0) continue;
    const bool supplementary = t.ResourceSupplementMark[c] < 0;
    const bool machine = c >= 1000;
    // Two tests choose among four lists: code 1500 with a negative mark goes to VSFlexGrid4, and
    // code 50 without one to VSFlexGrid1.
    grid::Grid& g = machine ? (supplementary ? VSFlexGrid4 : VSFlexGrid3) : (supplementary ? VSFlexGrid2 : VSFlexGrid1);
    const int r = g.Rows() - 1;
    SetResourceRow(g, r, machine, t.ResourceName[c], c, t.ResourceUnit[c], PriceText(t.ResourceLimitPrice[c]));
    // The entry went into the empty last row r, and r + 2 rows put a new empty one below it: a
    // list of 2 rows has r = 1 and grows to 3.
    g.SetRows(r + 2);
  }
}

void frmbcde::FillQuotaList() {
  const auto names = program_.Data.Read(kNamesFile);
  if (!names) {
    Tell("文件：" + program_.Data.PathText(kNamesFile) + "  不存在，请重新安装本软件。", "问题提示",
         ui::kExclamation);
    // Only the quota list stays empty; Form_Load carries on with the remaining steps.
    return;
  }
  for (const std::string& line : names->Lines()) {
    const std::vector<std::string> f = SplitRecord(line, Splitter::QuotaRecord);
    const int r = VSFlexGrid6.Rows() - 1;
    // The record has the number before the name and the list shows them the other way round. The
    // number must land in column 1, which is the column SortKeepingEmptyRow sorts by.
    VSFlexGrid6.SetTextMatrix(r, 0, FieldOf(f, 2));
    VSFlexGrid6.SetTextMatrix(r, 1, FieldOf(f, 1));
    VSFlexGrid6.SetRows(r + 2);
  }
}

// The library lists are left in the order of the code table. An exception ends the pass without a
// message, so the lists after the failing one are not sorted and the caller goes on.
void frmbcde::subgljpx() {
  try {
    for (grid::Grid* g : {&VSFlexGrid2, &VSFlexGrid4, &VSFlexGrid6}) SortKeepingEmptyRow(*g);
  } catch (const std::exception&) {
  }
}

// The buttons are first put into the state that suits the first two tabs, then changed for the
// others, so the result does not depend on which tab was left.
void frmbcde::SSTab1_Click() {
  Command1.SetVisible(true);
  Command4.SetVisible(true);
  Command5.SetVisible(false);
  Command9.SetVisible(false);
  Command10.SetVisible(false);
  static constexpr const char* kCaptions[] = {
      "补充材料  代号必须在1～1000之间", "补充机械  代号必须在1000～2499之间", "补充定额  代号必须大于90000",
      "补充定额", "补充定额  工料代号1～1000、机械代号1001～2499", "补充定额  工料机代号转英文"};
  const int tab = SSTab1.Tab();
  // Keeps the index inside the six captions.
  if (tab < 0 || tab > 5) return;
  SetCaption(kCaptions[tab]);
  if (tab <= 2) {
    Command3.SetVisible(tab == 2);
    Command4.SetEnabled(false);
    if (tab == 2) {
      Command5.SetVisible(true);
      Command9.SetVisible(true);
      // The button that saves a note shows only while the note box itself is open, so coming back
      // to this tab restores the pair as it was.
      Command10.SetVisible(Text10.Visible());
    }
  } else {
    // With the note buttons already hidden above, tabs 3 to 5 keep only 关闭 in the bottom row.
    for (ui::CommandButton* b : {&Command1, &Command3, &Command4, &Command5}) b->SetVisible(false);
  }
}

std::string frmbcde::EntryTexts(EntryGroup group) const {
  std::string texts;
  // The mark after each text keeps the box limits in the result. Without it, "12" and "3" would
  // join to the same string as "1" and "23", and a change that moved a character between boxes
  // would go unnoticed.
  auto add = [&texts](const std::string& t) { texts += t + '\x1f'; };
  auto addColumns = [&add](const grid::Grid& g, int from, int to) {
    // Starts below the caption row, which is not an entry.
    for (int r = 1; r < g.Rows(); ++r)
      for (int c = from; c <= to; ++c) add(g.TextMatrix(r, c));
  };
  // The note is handled by the default branch, so a new group needs a case of its own or it would
  // be compared by the note's text.
  switch (group) {
    case kMaterialEntries:
      for (const ui::TextBox* box : {&Text1, &Text2, &Text3}) add(box->Text());
      add(Combo1.Text());
      break;
    case kMachineEntries:
      for (const ui::TextBox* box : {&Text4, &Text5, &Text6}) add(box->Text());
      add(Combo2.Text());
      addColumns(VSFlexGrid5, 3, 3);
      break;
    case kQuotaEntries:
      // The base price is worked out from the composition, never typed.
      for (const ui::TextBox* box : {&Text7, &Text8}) add(box->Text());
      add(Combo3.Text());
      addColumns(VSFlexGrid7, 0, 3);
      break;
    default: add(Text10.Text()); break;
  }
  return texts;
}

// Has to follow every filling or storing of a group by the program; otherwise HoldsUnstoredEntries
// takes the program's own texts for typing.
void frmbcde::KeepAsStored(EntryGroup group) { storedEntries_[group] = EntryTexts(group); }

// Looks at all groups, whichever tab is open, so typing on a tab the user has left still counts.
// The loop relies on the enumerators running from 0 with kEntryGroups last.
bool frmbcde::HoldsUnstoredEntries() const {
  for (int g = 0; g < kEntryGroups; ++g)
    if (EntryTexts(static_cast<EntryGroup>(g)) != storedEntries_[g]) return true;
  return false;
}

void frmbcde::Form_KeyPress(int& keyAscii) {
  try {
    if (keyAscii == ui::kKeyReturn) {
      // Cleared before the question, so the key is swallowed even if the user chooses to stay.
      keyAscii = 0;
      // Enter closes the window; typing that no 生效 or 说明保存 has stored is not dropped unasked.
      if (HoldsUnstoredEntries() && !Ask(kDiscardTypingQuestion, ui::kQuestion)) return;
      Command2_Click();
    } else if (keyAscii == ui::kKeyEscape) {
      keyAscii = 0;
      // Escape closes at once, without the question that Enter asks.
      Unload();
    }
  } catch (const std::exception&) {
  }
}

void frmbcde::Command2_Click() { Unload(); }

}  // namespace hyd

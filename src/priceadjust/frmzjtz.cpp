/*
 * Lays out the three-tab dialog in code, connects its events and fills its grids when it loads.
 * Loading copies the bill rows of the main worksheet into VSFlexGrid1, leaving out the quota rows
 * beneath them, and gives VSFlexGrid2 its headings only. The order is fixed: columns first, then
 * item rows, then subtotals, because the subtotals read the copied amounts and turn the spare last
 * row into the total row. A hidden row identifier copied with each item lets the analysis find its
 * worksheet row again. After loading, handlers switch the controls with the tab, answer Enter and
 * Escape, and stretch the layout.
 */
#include "priceadjust/frmzjtz.h"

#include <exception>
#include <initializer_list>
#include <utility>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/ui/Keys.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace col = worksheet_columns;
namespace ic = item_col;

namespace {

// The positions in the constructor assume this form size, and Form_Resize measures growth against
// it, so a change here must be matched in both places.
constexpr float kDesignWidth = 8850, kDesignHeight = 5730;
constexpr int32_t kDarkBlue = 0x800000;  // BGR

// How one grid column looks; a width of 0 hides the column while its text stays readable to the
// code.
struct ColumnLook {
  const char* caption;
  int width;
  int alignment;
};

// Columns 4 to 14 of the item grid; 0 to 3 take the worksheet's captions and widths.
constexpr ColumnLook kItemColumns[] = {
    {"单位", 500, grid::kAlignCenterCenter},     {"数量", 900, grid::kAlignRightCenter},
    {"单价", 900, grid::kAlignRightCenter},     {"金额(元)", 1080, grid::kAlignRightCenter},
    {"人工系数", 900, grid::kAlignRightCenter}, {"材料系数", 900, grid::kAlignRightCenter},
    {"机械系数", 900, grid::kAlignRightCenter}, {"标识", 0, grid::kAlignRightCenter},
    {"其他标识", 0, grid::kAlignRightCenter},   {"现单价", 900, grid::kAlignRightCenter},
    {"现金额", 1080, grid::kAlignRightCenter},
};

// The position in this table is the column number. AppendCostRow writes by the same positions,
// with the fourteen cost amounts in columns 5 to 18 and the unit price in 19, so reordering
// entries here would put headings over the wrong figures.
constexpr ColumnLook kAnalysisColumns[] = {
    {"序号", 600, 0},       {"工程名称", 2300, 0}, {"定额号", 1000, 0},       {"单位", 900, 0},
    {"工程量", 900, 0},     {"定额基价", 900, 0},  {"人工费", 900, 0},         {"材料费", 900, 0},
    {"机械费", 900, 0},     {"直接费合计", 1000, 0}, {"措施费", 900, 0},       {"现场经费", 900, 0},
    {"直接工程费", 900, 0}, {"定额直接工程费", 900, 0}, {"间接费", 900, 0},   {"新增费用", 900, 0},
    {"利润", 900, 0},       {"综合税金", 900, 0},  {"建安费合计", 1000, 0},    {"单价", 900, 0},
};

// Val gives 0 for an empty cell and for text that doesn't start with a number, so a comparison
// with 0 also covers blank cells.
double Value(const grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }
std::string Cents(double x) { return vb::CStr(vb::RoundUp(x, 2, 0.50001)); }

void ColourGrid(grid::Grid& g, const DisplaySettings& d) {
  g.SetRowHeightMin(260);
  g.SetBackColor(d.GridBackColor);
  g.SetBackColorFixed(d.GridFixedColor);
  g.SetGridColor(d.GridLineColor);
}

}  // namespace

// Containers are added before the controls placed in them, and the events are connected last, once
// the controls they act on are in place.
frmzjtz::frmzjtz(HydBudget& program) : Form(program.App, "frmzjtz"), program_(program), pub_(program.ModPubVar) {
  SetCaption("总价调整");
  SetMinButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartCenterOwner);
  SetKeyPreview(true);
  Move(0, 0, kDesignWidth, kDesignHeight);
  // Adds, assigns and positions a control in one step. Pass tab as -1 for a control inside a frame
  // or directly on the form; only direct children of SSTab1 are given a tab number.
  auto place = [this](ui::Control& c, ui::Control* container, int tab, float left, float top, float width,
                      float height) {
    Add(c, container);
    if (tab >= 0) SSTab1.Place(c, tab);
    c.Move(left, top, width, height);
  };

  Add(SSTab1);
  SSTab1.Move(60, 60, 8610, 4740);
  SSTab1.SetTabs(3);
  SSTab1.SetTabsPerRow(3);
  const char* tabs[] = {"单价费率调整", "定额调整", "其他信息"};
  for (int t = 0; t < 3; ++t) SSTab1.SetTabCaption(t, tabs[t]);

  // 单价费率调整
  place(Frame3, &SSTab1, 0, 120, 420, 4680, 4200);
  Frame3.SetCaption("各项费用");
  place(Text5, &Frame3, -1, 120, 240, 4440, 3840);
  Text5.SetMultiLine(true);
  Text5.SetScrollBars(3);
  Text5.SetLocked(true);
  place(Frame1, &SSTab1, 0, 4920, 420, 3570, 1140);
  Frame1.SetCaption("调价方法");
  place(Label1, &Frame1, -1, 120, 330, 1200, 255);
  Label1.SetCaption("单价乘系数");
  place(Text1, &Frame1, -1, 1380, 280, 2000, 300);
  Text1.SetToolTipText("材料单价乘系数");
  place(Label2, &Frame1, -1, 120, 730, 1200, 255);
  Label2.SetCaption("费率乘系数");
  place(Text2, &Frame1, -1, 1380, 680, 2000, 300);
  Text2.SetToolTipText("综合费率乘系数");
  place(Frame2, &SSTab1, 0, 4920, 1660, 3570, 1140);
  Frame2.SetCaption("调整结果");
  place(Label3, &Frame2, -1, 120, 330, 1200, 255);
  Label3.SetCaption("调整前金额");
  place(Text3, &Frame2, -1, 1380, 280, 2000, 300);
  Text3.SetLocked(true);
  place(Label4, &Frame2, -1, 120, 730, 1200, 255);
  Label4.SetCaption("调整后金额");
  place(Text4, &Frame2, -1, 1380, 680, 2000, 300);
  Text4.SetLocked(true);
  place(Label5, &SSTab1, 0, 4920, 2900, 3570, 1020);
  Label5.SetCaption("    在进行总价调整后，请检查预算单价和费率数据，以免引起错误。       慎重使用本功能！");
  Label5.SetForeColor(kDarkBlue);
  place(Command1, &SSTab1, 0, 5400, 4080, 1200, 420);
  Command1.SetCaption("计算");
  place(Command2, &SSTab1, 0, 6960, 4080, 1200, 420);
  Command2.SetCaption("恢复");

  // 定额调整
  place(VSFlexGrid1, &SSTab1, 1, 120, 420, 8370, 4200);
  VSFlexGrid1.SetToolTipText("定额数据乘系数");

  // 其他信息
  place(Frame5, &SSTab1, 2, 120, 420, 5760, 4200);
  Frame5.SetCaption("调整前后信息");
  place(VSFlexGrid2, &Frame5, -1, 60, 240, 5640, 3900);
  place(Frame4, &SSTab1, 2, 6000, 420, 2490, 3540);
  Frame4.SetCaption("分项信息");
  Add(Text6, &Frame4);
  // The index here is also the Text6 index that other methods rely on: box 3 holds the quantity
  // that Subdjfx divides by, and box 6 receives the analysed price. Label14 stands before Label13
  // so that the amount is box 5 and the new price box 6.
  ui::Label* boxLabels[] = {&Label7, &Label8, &Label9, &Label10, &Label11, &Label14, &Label13};
  const char* boxCaptions[] = {"编号", "项目名称", "单位", "数量", "调整前单价", "分项金额", "调整后单价"};
  for (int i = 0; i < 7; ++i) {
    place(*boxLabels[i], &Frame4, -1, 100, 280 + 380 * i, 1000, 255);
    boxLabels[i]->SetCaption(boxCaptions[i]);
    ui::TextBox& box = Text6.Load(i);
    box.Move(1100, 240 + 380 * i, 1290, 300);
  }
  // Two lines: the note of three coefficients is wider than the frame.
  place(Label12, &Frame4, -1, 100, 2940, 2290, 480);
  Label12.SetCaption("调整系数=");
  place(Command6, &SSTab1, 2, 6000, 4080, 1200, 420);
  Command6.SetCaption("分析");

  // Under the tabs
  place(Label6, nullptr, -1, 120, 4950, 3600, 255);
  Label6.SetCaption("求和=");
  place(Command4, nullptr, -1, 4080, 4880, 1000, 400);
  Command4.SetCaption("恢复");
  Command4.SetToolTipText("删除定额调整系数");
  place(Command5, nullptr, -1, 5160, 4880, 1000, 400);
  Command5.SetCaption("节同章");
  Command5.SetToolTipText("节或小节调整系数与章相同");
  place(Command7, nullptr, -1, 6240, 4880, 1000, 400);
  Command7.SetCaption("分析");
  Command7.SetToolTipText("分析本节单价");
  place(Command3, nullptr, -1, 7440, 4880, 1140, 400);
  Command3.SetCaption("确定");

  // The top-level item is hidden so that it serves only as the container of the pop-up commands.
  for (ui::MenuItem* item : {&ztfxdj, &menuqbfx, &ztsep1, &zthfbx, &ztsep2, &ztxstz}) ztyjcd.Add(*item);
  ztyjcd.SetVisible(false);
  AddMenu(ztyjcd);

  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Resize.Connect([this] { Form_Resize(); });
  SSTab1.Click.Connect([this](int) { SSTab1_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
  Command4.Click.Connect([this] { Command4_Click(); });
  Command5.Click.Connect([this] { Command5_Click(); });
  Command6.Click.Connect([this] { Command6_Click(); });
  Command7.Click.Connect([this] { Command7_Click(); });
  ztfxdj.Click.Connect([this] { ztfxdj_Click(); });
  menuqbfx.Click.Connect([this] { menuqbfx_Click(); });
  zthfbx.Click.Connect([this] { zthfbx_Click(); });
  ztxstz.Click.Connect([this] { ztxstz_Click(); });
  // Both events are needed: moving by keyboard raises no click, and clicking the cell that is
  // already current changes no row or column.
  VSFlexGrid1.Click.Connect([this] { Subbg1yd(); });
  VSFlexGrid1.AfterRowColChange.Connect([this](int, int, int, int) { Subbg1yd(); });
  VSFlexGrid1.AfterEdit.Connect([this](int r, int c) { VSFlexGrid1_AfterEdit(r, c); });
  VSFlexGrid1.MouseDown.Connect([this](int button, int, float x, float y) { VSFlexGrid1_MouseDown(button, x, y); });
  // One handler serves both grids because GetSelection1 picks the grid from the active tab. The
  // corners it returns are not needed here, only the sum it puts into Label6.
  for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2})
    g->MouseUp.Connect([this](int, int, float, float) {
      int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
      GetSelection1(r1, c1, r2, c2);
    });
}

// Fills the dialog from the project's stored adjustment and the current worksheet. The grid steps
// must stay in this order, and the outline levels come last because they are read from the
// finished rows.
void frmzjtz::Form_Load() {
  try {
    const PriceAdjustment& a = pub_.ProjectRecords.PriceAdjustment;
    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4}) box->SetText("");
    // The factors as typed ("0.93", never ".93").
    Text1.SetText(vb::CStr(a.PriceAdjustUnitFactor));
    Text2.SetText(vb::CStr(a.PriceAdjustFeeFactor));
    // A factor left at 1 by a later 计算 must not hide an adjustment still in force: the flags say.
    const bool inForce = a.PriceAdjustUnitFactor != 1 || a.PriceAdjustFeeFactor != 1 ||
                         a.PricesAdjustedFlag == 66 || a.FeesAdjustedFlag == 66;
    // While an adjustment is in force the worksheet shows the adjusted price: the one before it
    // was kept when it was made.
    const double before = inForce && a.UnadjustedTotal != 0 ? a.UnadjustedTotal
                                                            : Value(sheet, sheet.Rows() - 1, col::BuildInstallCost);
    // With an adjustment in force and a stored total of 1000000, this shows 1000000 even though
    // the last worksheet row now holds the adjusted price. With no stored total, or no adjustment,
    // it shows the worksheet's own figure.
    Text3.SetText(vb::CStr(before));
    Text5.SetText(pub_.ProjectCostTotals.CalculationReport);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command4, &Command5, &Command7, &Label6})
      c->SetVisible(false);
    Label6.SetCaption("求和=");
    for (int i = 0; i <= 6; ++i) Text6(i).SetText("");
    // Restoring is offered only while an adjustment is in force; ApplyFactors enables the button
    // again when it applies a new one.
    Command2.SetEnabled(inForce);
    SetUpItemGrid();
    FillItemRows();
    WriteSubtotals();
    SetUpAnalysisGrid();
    SSTab1.SetTab(0);
    // The starting state for tab 0 is set directly here; SSTab1_Click does the same switching for
    // later tab changes.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Frame4, &Frame5, &Command6}) c->SetVisible(false);
    grid::Grid& g = VSFlexGrid1;
    g.SetOutlineBar(grid::kOutlineBarComplete);
    for (int r = 1; r < g.Rows(); ++r) {
      // The total row has no level text, so it gets outline level 0, above the chapters at level
      // 1.
      g.SetIsSubtotal(r, true);
      g.SetRowOutlineLevel(r, static_cast<int>(vb::CLng(Value(g, r, ic::Level))));
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在启动总价调整窗体时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void frmzjtz::SetUpItemGrid() {
  grid::Grid& g = VSFlexGrid1;
  const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  g.SetCols(ic::kCount);
  g.SetRows(2);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  // The first four captions and widths are read from the worksheet, so they follow whatever it
  // shows when the dialog opens.
  for (int c = 0; c <= 3; ++c) {
    g.SetTextMatrix(0, c, text::Trim(sheet.TextMatrix(0, c)));
    g.SetColWidth(c, sheet.ColWidth(c));
  }
  g.SetColAlignment(ic::Fixed, grid::kAlignCenterCenter);
  g.SetColAlignment(ic::Level, grid::kAlignCenterCenter);
  g.SetColAlignment(ic::Number, grid::kAlignLeftCenter);
  g.SetColAlignment(ic::Name, grid::kAlignLeftCenter);
  for (int c = ic::Unit; c < ic::kCount; ++c) {
    // The table starts at the unit column: grid column 4 reads entry 0 and column 14 reads entry
    // 10.
    const ColumnLook& column = kItemColumns[c - ic::Unit];
    g.SetTextMatrix(0, c, column.caption);
    g.SetColWidth(c, column.width);
    g.SetColAlignment(c, column.alignment);
  }
  for (int c = 0; c < ic::kCount; ++c) g.SetFixedAlignment(c, grid::kAlignCenterCenter);
  ColourGrid(g, pub_.DisplaySettings);
}

// Copies the bill rows and keeps one empty row below the last copy, which WriteSubtotals turns
// into the total row. Grid rows and worksheet rows don't run in step because quota rows are
// skipped, so r and w are counted separately.
void frmzjtz::FillItemRows() {
  grid::Grid& g = VSFlexGrid1;
  const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  PriceAdjustment& a = pub_.ProjectRecords.PriceAdjustment;
  const DisplaySettings& display = pub_.DisplaySettings;
  int r = 0;
  for (int w = 1; w <= sheet.Rows() - 2; ++w) {
    // The row with identifier 8 ends the list; neither it nor anything below it is copied.
    if (Value(sheet, w, col::RowId) == 8) break;
    // Rows numbered 10000 or more belong to the item above them. Subdjfx reads them straight from
    // the worksheet, so they are not listed here.
    if (Value(sheet, w, col::QuotaNumber) >= 10000) continue;
    ++r;
    if (g.Rows() < r + 1) g.SetRows(r + 1);
    auto trimmed = [&](int c) { return text::Trim(sheet.TextMatrix(w, c)); };
    g.SetTextMatrix(r, ic::Fixed, trimmed(col::Fixed));
    g.SetTextMatrix(r, ic::Level, trimmed(col::Level));
    const long level = vb::CLng(Value(sheet, w, col::Level));
    g.SetTextMatrix(r, ic::Number, display.LevelNamePrefix[level] + trimmed(col::ItemNumber));
    g.SetTextMatrix(r, ic::Name, trimmed(col::Name));
    g.SetTextMatrix(r, ic::Unit, trimmed(col::Unit));
    const double q = Value(sheet, w, col::Quantity), p = Value(sheet, w, col::UnitPrice);
    g.SetTextMatrix(r, ic::Quantity, q == 0 ? std::string() : vb::CStr(q));
    g.SetTextMatrix(r, ic::UnitPrice, p == 0 ? std::string() : vb::CStr(p));
    // A quantity of 3 at 12.5 gives 37.5. A zero product leaves the cell empty, and the 8001 and
    // 8002 rows further down may replace the amount.
    if (q * p != 0) g.SetTextMatrix(r, ic::Amount, vb::StrTrim(vb::RoundUp(q * p, 2, 0.50001)));

    a.LabourFactor = a.MaterialFactor = a.MachineFactor = 0;
    const std::string coefficients = trimmed(col::QuotaQuantity);
    const double v = vb::Val(coefficients);
    double three[3] = {0, 0, 0};
    // A leading 3322 marks a record that carries separate labour, material and machine factors
    // after it. Any other nonzero number applies to all three, so 0.9 fills the three cells with
    // 0.9.
    if (v == 3322) {
      const std::vector<std::string> f = SplitRecord(coefficients, Splitter::ResourceFactors);
      for (int k = 0; k < 3; ++k) three[k] = vb::Val(FieldOf(f, static_cast<std::size_t>(k + 2)));
    } else if (v != 0) {
      three[0] = three[1] = three[2] = v;
    }
    a.LabourFactor = three[0];
    a.MaterialFactor = three[1];
    a.MachineFactor = three[2];
    // A zero factor stays blank, which Subdjfx later treats as a factor of 1.
    for (int k = 0; k < 3; ++k)
      if (three[k] != 0) g.SetTextMatrix(r, ic::Labour + k, vb::CStr(three[k]));

    // The identifier goes into a zero-width column and is the only link from this row back to its
    // worksheet row.
    g.SetTextMatrix(r, ic::RowId, vb::CStr(Value(sheet, w, col::RowId)));
    const std::string kind = trimmed(col::RowKind);
    const double kindValue = vb::Val(kind);
    // These kinds take their amount from the worksheet's cost column instead of quantity times
    // price, and the kind is kept in the hidden mark column.
    if (kindValue == 8001 || kindValue == 8002) {
      const double amount = Value(sheet, w, col::BuildInstallCost);
      if (amount != 0) g.SetTextMatrix(r, ic::Amount, vb::CStr(amount));
      g.SetTextMatrix(r, ic::Mark, vb::CStr(kindValue));
    } else if (kind == "DJ") {
      g.SetTextMatrix(r, ic::Mark, "DJ");
    }
    const int32_t colour = sheet.Cell(grid::CellForeColor, w, col::Name);
    g.SetCell(grid::CellForeColor, r, 0, r, ic::kCount - 1, colour);
    // After item 5 the grid has 7 rows, 0 to 6, with row 6 empty. If no item is copied, the row
    // left by SetUpItemGrid takes that part.
    g.SetRows(r + 2);
  }
}

// Each level 1 row receives the sum of the rows below it up to the next level 1 row, while the
// grand total adds only the other rows, so chapter sums aren't counted twice. Items of 100 and 50
// under one chapter and 30 under the next give 150, 30 and a total of 180.
void frmzjtz::WriteSubtotals() {
  grid::Grid& g = VSFlexGrid1;
  const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  const int n = g.Rows();
  double total = 0;
  for (int i = 1; i <= n - 2; ++i) {
    if (Value(g, i, ic::Level) != 1) {
      total += Value(g, i, ic::Amount);
      continue;
    }
    double sum = 0;
    for (int j = i + 1; j <= n - 2 && Value(g, j, ic::Level) != 1; ++j) sum += Value(g, j, ic::Amount);
    // A chapter whose rows add up to 0 keeps the amount FillItemRows gave it.
    if (sum != 0) g.SetTextMatrix(i, ic::Amount, Cents(sum));
  }
  const int totalRow = n - 1;
  // The caption comes from the ninth worksheet row from the bottom, so this offset depends on the
  // number of closing rows there.
  g.SetTextMatrix(totalRow, ic::Name, sheet.TextMatrix(sheet.Rows() - 9, col::Name));
  g.SetTextMatrix(totalRow, ic::Unit, "元");
  g.SetTextMatrix(totalRow, ic::Amount, Cents(total));
}

// Row 1 is left empty on purpose: AppendCostRow writes into the last empty row and then adds a new
// one.
void frmzjtz::SetUpAnalysisGrid() {
  grid::Grid& g = VSFlexGrid2;
  g.SetCols(20);
  g.SetRows(2);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  for (int c = 0; c < 20; ++c) {
    g.SetTextMatrix(0, c, kAnalysisColumns[c].caption);
    g.SetColWidth(c, kAnalysisColumns[c].width);
    g.SetColAlignment(c, c == 1 ? grid::kAlignLeftCenter : grid::kAlignCenterCenter);
    g.SetFixedAlignment(c, grid::kAlignCenterCenter);
  }
  ColourGrid(g, pub_.DisplaySettings);
}

// Shows the group of controls that belongs to the active tab and hides the other two. Command4,
// Command5, Command7 and Label6 sit on the form itself, below the tabs, so the tab control can't
// hide them.
void frmzjtz::SSTab1_Click() {
  try {
    SetCaption("总价调整");
    ui::Control* const factorTab[] = {&Command1, &Command2, &Frame1, &Frame2, &Frame3, &Label5};
    ui::Control* const itemTab[] = {&Command4, &Command5, &Command7};
    ui::Control* const analysisTab[] = {&Frame4, &Frame5, &Command6};
    const int tab = SSTab1.Tab();
    for (ui::Control* c : factorTab) c->SetVisible(tab == 0);
    for (ui::Control* c : itemTab) c->SetVisible(tab == 1);
    for (ui::Control* c : analysisTab) c->SetVisible(tab == 2);
    Label6.SetVisible(tab != 0);
    // The plain title set above is replaced only on the coefficient tab, so leaving that tab drops
    // the reminder.
    if (tab == 1) SetCaption("总价调整  系数不能为0或1");
  } catch (const std::exception&) {
    GetHost().MsgBox("在点击页面，隐藏和显示按钮时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// Key preview brings keys here before the focused control. Enter runs the confirm button and
// Escape closes without it; zeroing the code keeps the key from reaching the control.
void frmzjtz::Form_KeyPress(int& keyAscii) {
  if (keyAscii == ui::kKeyReturn) {
    keyAscii = 0;
    Command3_Click();
  } else if (keyAscii == ui::kKeyEscape) {
    keyAscii = 0;
    Unload();
  }
}

// Sizes are worked out from the design size rather than the previous size, so repeated resizing
// doesn't drift. A form 9850 wide gives dw = 1000 and a tab control 9610 wide.
void frmzjtz::Form_Resize() {
  try {
    const float dw = Width() - kDesignWidth, dh = Height() - kDesignHeight;
    // A control that would shrink to nothing, as in a very small window, keeps its last position
    // and size.
    auto fit = [](ui::Control& c, float left, float top, float width, float height) {
      if (width > 0 && height > 0) c.Move(left, top, width, height);
    };
    fit(SSTab1, 60, 60, 8610 + dw, 4740 + dh);
    fit(VSFlexGrid1, 120, 420, 8370 + dw, 4200 + dh);
    fit(Frame3, 120, 420, 4680 + dw, 4200 + dh);
    fit(Text5, 120, 240, 4440 + dw, 3840 + dh);
    fit(Frame5, 120, 420, 5760 + dw, 4200 + dh);
    fit(VSFlexGrid2, 60, 240, 5640 + dw, 3900 + dh);
    // The buttons under the tabs keep their distances from the right and bottom edges.
    const std::pair<ui::Control*, float> buttons[] = {{&Command4, 4080}, {&Command5, 5160}, {&Command7, 6240},
                                                      {&Command3, 7440}};
    for (const auto& button : buttons)
      if (button.second + dw > 0 && 4880 + dh > 0)
        button.first->Move(button.second + dw, 4880 + dh, button.first->Width(), button.first->Height());
    if (4950 + dh > 0) Label6.Move(120, 4950 + dh, 3600, 255);
  } catch (const std::exception&) {
  }
}

}  // namespace hyd

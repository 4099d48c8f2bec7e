/*
 * Shows a fixed table of kinds of works and turns the chosen column into a project class.
 * Form_Load copies kKinds into a read-only grid, and the user picks by standing in one of the
 * three class columns. TakeCurrentColumn then passes the class and its profit rate to the
 * properties window, whose cells change at once while the project record waits for that window's
 * own confirmation.
 */
#include "properties/frmqflb.h"

#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/grid/FitColumns.h"
#include "properties/DialogFrame.h"
#include "properties/frmgczy.h"

namespace hyd {

namespace {

// Name, unit and the bounds of the three classes; "" is an empty cell.
constexpr const char* kKinds[21][5] = {
    {"拦河大坝（各种坝型）坝高", "m", "＞70", "70～30", "≤30"},
    {"地面式厂房：装机容量", "万kW", "＞2.5", "2.5～1", "≤1"},
    {"机电设备安装：装机容量", "万kW", "＞2.5", "≤2.5", ""},
    {"压力钢管制安：设计水头", "m", "＞100", "≤100", ""},
    {"钢闸门制安：单孔孔口面积", "m2", "＞75", "≤75", ""},
    {"水闸：设计流量", "m3/s", "＞1000", "1000～100", "≤100"},
    {"船闸：", "吨级", "＞100", "≤100", ""},
    {"泵站：单泵流量", "m3/s", "＞30", "30～10", "≤10"},
    {"隧洞：相邻工作面长度", "km", "＞3", "1～3", "≤1"},
    {"渡槽：最大高度/单跨长度", "m", "＞20/＞30", "≤20/≤30", ""},
    {"渠道", "", "", "", "各类"},
    {"倒虹吸、箱涵管等：设计流量", "m3/s", "＞20", "≤20", ""},
    {"堤防、海塘：工程等级", "", "", "1级", "2级以下"},
    {"机械疏浚：土方量", "万m3", "", "＞50", "≤50"},
    {"围垦工程", "万亩", "", "＞2", "≤2"},
    {"地下洞室及地下式厂房", "", "深、复杂", "较复杂", "一般"},
    {"单独基础处理", "", "", "非常规", "常规"},
    {"水库除险加固工程", "", "", "复杂", "一般"},
    {"单独护岸、土石方工程", "", "", "", "各类"},
    {"砼管道安装", "", "", "各类", ""},
    {"其他单项建筑物", "", "", "较大", "较小"},
};

// The profit is text because it goes into a grid cell as it stands.
struct ClassChoice {
  const char* projectClass;
  const char* profit;
};
// By column 3, 4 and 5.
constexpr ClassChoice kChoices[3] = {{"一类工程", "7"}, {"二类工程", "6"}, {"三类工程", "5"}};

}  // namespace

// Only a reference to the properties window is kept, so that window must outlive this one.
frmqflb::frmqflb(HydBudget& program, frmgczy& properties)
    : Form(program.App, "frmqflb"), program_(program), properties_(properties) {
  properties::SetFixedDialogFrame(*this, "取费列表", 6240, 6720);
  Add(VSFlexGrid1);
  VSFlexGrid1.Move(60, 60, 6000, 5600);
  VSFlexGrid1.SetToolTipText("双击为选定");
  Add(Command1);
  Command1.SetCaption("确定");
  Command1.Move(4900, 5780, 1100, 380);
  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  VSFlexGrid1.DblClick.Connect([this] { VSFlexGrid1_DblClick(); });
  Command1.Click.Connect([this] { Command1_Click(); });
}

void frmqflb::Form_Load() {
  try {
    grid::Grid& g = VSFlexGrid1;
    const DisplaySettings& display = program_.ModPubVar.DisplaySettings;
    g.SetCols(6);
    // One caption row and the 21 kinds. A kind added to kKinds also needs this count and the loop
    // bound below raised.
    g.SetRows(22);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetEditable(grid::kEditNone);
    g.SetAllowUserResizing(grid::kResizeBoth);
    g.SetBackColor(display.GridBackColor);
    g.SetBackColorFixed(display.GridFixedColor);
    g.SetGridColor(display.GridLineColor);
    const char* captions[] = {"序号", "工  程  名  称", "单位", "一类工程", "二类工程", "三类工程"};
    const double widths[] = {600, 2400, 700, 900, 900, 900};
    for (int c = 0; c < 6; ++c) {
      g.SetTextMatrix(0, c, captions[c]);
      g.SetColWidth(c, widths[c]);
      g.SetColAlignment(c, c == 1 ? grid::kAlignLeftCenter : grid::kAlignCenterCenter);
      g.SetFixedAlignment(c, grid::kAlignCenterCenter);
    }
    for (int r = 1; r <= 21; ++r) {
      g.SetTextMatrix(r, 0, std::to_string(r));
      // Row and column are both one ahead of the table, because of the caption row and the number
      // column. Grid row 5, column 4 shows kKinds[4][3], "≤75".
      for (int c = 1; c <= 5; ++c) g.SetTextMatrix(r, c, kKinds[r - 1][c - 1]);
    }
    // The three class columns, the ones to choose from, show whole from the start.
    grid::WidenLayoutToShowColumns(*this, g, {}, {&Command1});
  } catch (const std::exception&) {
  }
}

bool frmqflb::TakeCurrentColumn() {
  const int c = VSFlexGrid1.Col();
  // The range check guards the index into kChoices: column 4 gives entry 1, 二类工程 with 6. The row
  // plays no part, so an empty cell in a class column still selects that class.
  if (c < 3 || c > 5) return false;
  properties_.TakeProjectClass(kChoices[c - 3].projectClass, kChoices[c - 3].profit);
  return true;
}

void frmqflb::VSFlexGrid1_DblClick() {
  // A double click outside the class columns leaves the window open for another try.
  if (TakeCurrentColumn()) Unload();
}

void frmqflb::Command1_Click() {
  // The result is ignored on purpose: the button closes the window even when no class column is
  // current, and the properties then stay unchanged.
  TakeCurrentColumn();
  Unload();
}

void frmqflb::Form_KeyPress(int& keyAscii) {
  properties::ConfirmOrClose(*this, keyAscii, [this] { Command1_Click(); });
}

}  // namespace hyd

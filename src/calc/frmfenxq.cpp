/*
 * Breaks down the cost of one worksheet row into sixteen summary boxes and three detail grids, one
 * tab each. The row is ProjectState.CurrentRow, set from the worksheet's cursor on loading and
 * moved by the previous and next buttons, which take the cursor along. Each move ends in Analyse,
 * which has the calculation fill the grids and boxes_ and then copies boxes_ into the text boxes.
 * The other commands work on what is displayed: one copies the open tab as text, one turns the
 * amounts into amounts per unit, and a mouse selection in a grid is summed in a label.
 */
#include "calc/frmfenxq.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "calc/Calculation.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace col = worksheet_columns;

namespace {

struct BoxPlace {
  // Index into both Text and Captions, 1 to 16.
  int box;
  const char* caption;
  int frame;   // 1 or 2
  int column;  // 0 or 1
  int line;
};
// Must stay sorted by box number without gaps, since CopyText finds the caption of a box at index
// box - 1: box 12 is entry 11.
constexpr BoxPlace kBoxes[] = {
    {1, "项目编号", 1, 0, 0},   {2, "项目单位", 1, 0, 1},   {3, "项目金额", 1, 0, 2},
    {4, "项目名称", 1, 1, 0},   {5, "项目数量", 1, 1, 1},   {6, "项目单价", 1, 1, 2},
    {7, "人工费合计", 2, 0, 0}, {8, "材料费合计", 2, 0, 1}, {9, "机械费合计", 2, 0, 2},
    {10, "措施费合计", 2, 0, 3}, {11, "现场经费", 2, 0, 4}, {12, "间接费合计", 2, 1, 0},
    {13, "利润", 2, 1, 1},      {14, "材料补差", 2, 1, 2},  {15, "税金", 2, 1, 3},
    {16, "合    计", 2, 1, 4},
};
// The order of the summary lines of 复制.
constexpr int kCopyOrder[] = {1, 4, 2, 5, 3, 6, 7, 8, 9, 10, 11, 12, 14, 13, 15, 16};

bool IsBlank(std::string_view s) { return text::Trim(s).empty(); }

// One line per grid row under the heading, cells joined by commas. Blank cells before the first
// filled one are dropped, while later blanks keep their comma: "", "A", "", "5" becomes "A,,5". A
// wholly blank row still gives a line, so the row count is kept.
std::string GridLines(const grid::Grid& g, const char* head) {
  std::string out = head;
  for (int r = 0; r < g.Rows(); ++r) {
    std::string line;
    bool started = false;
    for (int c = 0; c < g.Cols(); ++c) {
      const grid::TextRef cell = g.TextMatrix(r, c);
      if (!started) {
        // Overwrites rather than appends, which is what drops the leading blanks.
        line = cell;
        started = !IsBlank(line);
      } else {
        line += "," + cell;
      }
    }
    out += "\r\n" + line;
  }
  return out;
}

}  // namespace

frmfenxq::frmfenxq(HydBudget& program) : Form(program.App, "frmfenxq"), program_(program) {
  SetCaption("分析器");
  SetMinButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartCenterOwner);
  SetKeyPreview(true);
  // The design size is the inside of the window; the resize rule below works on the outer size,
  // at which it gives the tab control and the buttons their designed places (7575 × 4335, buttons
  // at 4440). At the inside size the rule would cut the tab under the last rows of the summary.
  Move(0, 0, 7650 + 90, 4860 + 375);
  for (int k = 1; k <= 16; ++k) {
    Text[k].SetName("Text" + std::to_string(k));
  }
  BuildControls();
  ConnectHandlers();
}

void frmfenxq::BuildControls() {
  Add(SSTab1);
  SSTab1.Move(0, 0, 7575, 4335);
  SSTab1.SetTabs(4);
  SSTab1.SetTabsPerRow(4);
  const char* tabs[] = {"摘要", "建安费", "工料费", "机械费"};
  for (int t = 0; t < 4; ++t) SSTab1.SetTabCaption(t, tabs[t]);
  Add(Frame1, &SSTab1);
  SSTab1.Place(Frame1, 0);
  Frame1.SetCaption("主要数据");
  Frame1.Move(120, 480, 7335, 1455);
  Add(Frame2, &SSTab1);
  SSTab1.Place(Frame2, 0);
  Frame2.SetCaption("其他数据");
  Frame2.Move(120, 2040, 7335, 2175);
  for (const BoxPlace& p : kBoxes) {
    ui::Frame& frame = p.frame == 1 ? Frame1 : Frame2;
    const float top = 360 + 360.0f * p.line;
    ui::Label& label = Captions[p.box];
    Add(label, &frame);
    label.SetCaption(p.caption);
    label.Move(p.column == 0 ? 240 : 3240, top, 1000, 270);
    ui::TextBox& box = Text[p.box];
    Add(box, &frame);
    box.Move(p.column == 0 ? 1320 : 4200, top, p.column == 0 ? 1695 : 3015, 270);
    box.SetAlignment(2);
  }
  ui::FontSpec bold;
  bold.bold = true;
  for (int k : {3, 6}) {
    Text[k].SetFont(bold);
    Text[k].SetForeColor(0xC00000);  // RGB(0, 0, 192)
  }
  Text[4].SetFont(bold);
  Text[4].SetForeColor(0x808000);  // RGB(0, 128, 128)
  Text[16].SetFont(bold);
  Text[16].SetForeColor(0x800080);  // RGB(128, 0, 128)

  // The grids go on tabs 1 to 3 in this order; TabGrid and CopyText rely on the same pairing.
  int tab = 1;
  for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3}) {
    Add(*g, &SSTab1);
    SSTab1.Place(*g, tab++);
    g->Move(120, 480, 7335, 3735);
  }
  const std::pair<ui::CommandButton*, const char*> buttons[] = {
      {&Command5, "单位金额"}, {&Command4, "复制"}, {&Command3, "上一行"}, {&Command2, "下一行"}, {&Command1, "关闭"}};
  const float lefts[] = {2520, 3480, 4440, 5400, 6600};
  for (int i = 0; i < 5; ++i) {
    Add(*buttons[i].first);
    buttons[i].first->SetCaption(buttons[i].second);
    buttons[i].first->Move(lefts[i], 4440, 975, 375);
  }
  Add(Label17);
  Label17.SetAutoSize(true);
  Label17.SetCaption("求和=");
  Label17.Move(120, 4560, 600, 255);
}

void frmfenxq::ConnectHandlers() {
  Load.Connect([this] { Form_Load(); });
  Resize.Connect([this] { Form_Resize(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
  Command4.Click.Connect([this] { Command4_Click(); });
  Command5.Click.Connect([this] { Command5_Click(); });
  SSTab1.Click.Connect([this](int) { SSTab1_Click(); });
  for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3})
    g->MouseUp.Connect([this](int, int, float, float) {
      // The bounds are discarded here; the call is made for the sum it writes into Label17.
      int top = 0, left = 0, bottom = 0, right = 0;
      GetSelection1(top, left, bottom, right);
    });
}

void frmfenxq::Form_Load() {
  ModPubVar& pub = program_.ModPubVar;
  try {
    pub.ProjectState.CurrentRow = program_.frmzhuct->VSFlexGrid1.Row();
    for (int k = 1; k <= 16; ++k) Text[k].SetText("");
    calc::CostAnalysisView view{VSFlexGrid1, VSFlexGrid2, VSFlexGrid3, boxes_, AnalysedResourceQuantities};
    calc::SetUpAnalysisGrids(view);
    const DisplaySettings& d = pub.DisplaySettings;
    for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3}) {
      g->SetRows(50);
      g->SetBackColor(d.GridBackColor);
      g->SetBackColorFixed(d.GridFixedColor);
      g->SetGridColor(d.GridLineColor);
    }
    calc::ClearCostGrid(VSFlexGrid1);
  } catch (const std::exception&) {
    GetHost().MsgBox("在启动分析器时出错", ui::kOkOnly, ui::kInformation, "问题提示");
  }
  // Has to come before the test below, which reads the flag as this call leaves it. With the flag
  // at 0 the window closes without analysing the row.
  calc::Gcxmjs(program_);
  if (pub.ProjectState.ProjectCalculated == 0) {
    Unload();
    return;
  }
  Analyse();
  // The window opens on the summary tab, which has no grid to sum; SSTab1_Click shows the label on
  // the others.
  Label17.SetVisible(false);
}

void frmfenxq::Analyse() {
  calc::CostAnalysisView view{VSFlexGrid1, VSFlexGrid2, VSFlexGrid3, boxes_, AnalysedResourceQuantities};
  // Emptied first, so a box the analysis does not fill shows blank instead of the figure of the
  // row before.
  boxes_ = {};
  calc::AnalyseCurrentRow(program_, view);
  for (int k = 1; k <= 16; ++k) Text[k].SetText(boxes_[k]);
  SetFrameHint();
}

// Adds up labour, material and machine cost from the text boxes themselves, so it must run after
// they are filled. An empty box counts as 0.
void frmfenxq::SetFrameHint() {
  const double sum = vb::Val(Text[7].Text()) + vb::Val(Text[8].Text()) + vb::Val(Text[9].Text());
  Frame2.SetToolTipText("人材机合计＝" + vb::CStr(sum));
}

// The margins reproduce the designed layout at the constructor's size: a width of 7740 puts
// Command1 at 7740 - 1140 = 6600 and Command5 at 6600 - 4080 = 2520. The tab control moves first
// because the grids are sized from it.
void frmfenxq::Form_Resize() {
  try {
    const float w = Width(), h = Height();
    if (w - 165 > 0 && h - 900 > 0) SSTab1.Move(SSTab1.Left(), SSTab1.Top(), w - 165, h - 900);
    const float gw = SSTab1.Width() - 240, gh = SSTab1.Height() - 600;
    if (gw > 0 && gh > 0)
      for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2, &VSFlexGrid3}) g->Move(g->Left(), g->Top(), gw, gh);
    const float top = h - 795, left = w - 1140;
    if (top > 0 && left > 0) {
      Command1.Move(left, top, Command1.Width(), Command1.Height());
      const std::pair<ui::CommandButton*, float> others[] = {
          {&Command2, 1200}, {&Command3, 2160}, {&Command4, 3120}, {&Command5, 4080}};
      for (const auto& [button, offset] : others)
        if (left - offset > 0) button->Move(left - offset, top, button->Width(), button->Height());
      Label17.Move(Label17.Left(), top + 40, Label17.Width(), Label17.Height());
    }
  } catch (const std::exception&) {
  }
}

void frmfenxq::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 27) Unload();
}

void frmfenxq::Command1_Click() { Unload(); }

// On the last row the number stays, and that row is analysed again. Row 0 is never analysed: from
// 0 the step leads to row 1.
void frmfenxq::Command2_Click() {
  try {
    ProjectState& state = program_.ModPubVar.ProjectState;
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const int last = sheet.Rows() - 1;
    if (state.CurrentRow < last) ++state.CurrentRow;
    if (state.CurrentRow >= 1 && state.CurrentRow <= last) {
      sheet.SetRow(state.CurrentRow);
      calc::ClearCostGrid(VSFlexGrid1);
      Analyse();
    }
  } catch (const std::exception&) {
  }
}

// Stops at row 1, which is then analysed again.
void frmfenxq::Command3_Click() {
  try {
    ProjectState& state = program_.ModPubVar.ProjectState;
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    if (state.CurrentRow > 1) --state.CurrentRow;
    if (state.CurrentRow >= 1 && state.CurrentRow <= sheet.Rows() - 1) {
      sheet.SetRow(state.CurrentRow);
      calc::ClearCostGrid(VSFlexGrid1);
      Analyse();
    }
  } catch (const std::exception&) {
  }
}

std::string frmfenxq::CopyText() {
  switch (SSTab1.Tab()) {
    case 1: return GridLines(VSFlexGrid1, "[建安费]");
    case 2: return GridLines(VSFlexGrid2, "[工料费]");
    case 3: return GridLines(VSFlexGrid3, "[机械费]");
    default: break;
  }
  std::string out = "[摘要]";
  for (int box : kCopyOrder) {
    const bool shortSeparator = box >= 7 && box <= 12 ? true : box == 14;
    const std::string caption = kBoxes[box - 1].caption;
    out += "\r\n" + caption + (shortSeparator ? "    ＝" : "      ＝") + Text[box].Text();
  }
  return out;
}

void frmfenxq::Command4_Click() {
  ui::Host& host = GetHost();
  try {
    // Built before the clipboard is cleared, so a failure while collecting the text leaves the
    // user's clipboard as it was.
    const std::string text = CopyText();
    host.ClipboardClear();
    host.ClipboardSetText(text);
    host.MsgBox("已经将数据复制到剪切板，可以粘贴到其他软件中。", ui::kOkOnly, ui::kInformation, "信息提示");
  } catch (const std::exception&) {
    host.MsgBox("在将数据复制到剪切板时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

// Copies the last row of the cost grid, taken as its totals, into boxes 7 to 16. The columns are
// not consecutive: box 9 reads column 7, box 10 column 9. Boxes 1 to 6 are untouched.
void frmfenxq::BoxesFromTotals() {
  const int totals = VSFlexGrid1.Rows() - 1;
  const int columns[] = {5, 6, 7, 9, 10, 12, 14, 15, 17, 18};
  for (int k = 0; k < 10; ++k) Text[7 + k].SetText(VSFlexGrid1.TextMatrix(totals, columns[k]));
}

// Divides the cost grid by the row's quantity to show the cost of one unit, then refreshes the
// boxes and the hint from the divided figures. The other two grids keep their amounts.
void frmfenxq::Command5_Click() {
  try {
    VSFlexGrid1.SetFrozenCols(4);
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const int row = program_.ModPubVar.ProjectState.CurrentRow;
    double b = row >= 1 && row < sheet.Rows() ? vb::Val(sheet.TextMatrix(row, col::Quantity)) : 0;
    // A quantity of 0, or a row outside the worksheet, divides by 1: the amounts are then only
    // rounded.
    if (b == 0) b = 1;
    auto scaled = [b](const std::string& cell, double f) {
      // Rounds to the decimals f stands for, 10000 for four and 1000 for three: 100 over a
      // quantity of 3 gives floor(33333.33 + 0.500001) / 1000 = 33.333. The extra 0.000001 lets a
      // half that floating point left slightly short still round up. A result of 0 becomes an
      // empty cell.
      const double v = std::floor(vb::Val(cell) / b * f + 0.500001) / f;
      return v == 0 ? std::string() : vb::CStr(v);
    };
    for (int r = 2; r < VSFlexGrid1.Rows(); ++r) {
      VSFlexGrid1.SetTextMatrix(r, 4, scaled(VSFlexGrid1.TextMatrix(r, 4), 10000));
      for (int c = 5; c <= 18; ++c) VSFlexGrid1.SetTextMatrix(r, c, scaled(VSFlexGrid1.TextMatrix(r, c), 1000));
    }
    BoxesFromTotals();
    SetFrameHint();
    // A second pass would divide figures already divided: with a quantity of 20, 1000 becomes 50
    // and would then become 2.5.
    Command5.SetEnabled(false);
  } catch (const std::exception&) {
  }
}

void frmfenxq::SSTab1_Click() { Label17.SetVisible(SSTab1.Tab() != 0); }

// The grid of the open tab, or null on the summary tab, which callers must test for.
grid::Grid* frmfenxq::TabGrid() {
  switch (SSTab1.Tab()) {
    case 1: return &VSFlexGrid1;
    case 2: return &VSFlexGrid2;
    case 3: return &VSFlexGrid3;
    default: return nullptr;
  }
}

// Gives the bounds of the selection on the open tab and shows the sum of its cells. On the summary
// tab it returns early, leaving the four arguments and the label as they were.
void frmfenxq::GetSelection1(int& top, int& left, int& bottom, int& right) {
  try {
    grid::Grid* g = TabGrid();
    if (!g) return;
    // The selection can be dragged in either direction, so its anchor may be the larger end: Row 7
    // with RowSel 3 covers rows 3 to 7.
    top = std::min(g->Row(), g->RowSel());
    bottom = std::max(g->Row(), g->RowSel());
    left = std::min(g->Col(), g->ColSel());
    right = std::max(g->Col(), g->ColSel());
    double sum = 0;
    for (int r = top; r <= bottom; ++r)
      for (int c = left; c <= right; ++c) sum += vb::Val(g->TextMatrix(r, c));
    Label17.SetCaption("求和=" + vb::CStr(sum));
  } catch (const std::exception&) {
  }
}

}  // namespace hyd

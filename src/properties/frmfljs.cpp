// The fee-rate window: its design, the class grid's editing and 确定.
#include "properties/frmfljs.h"

#include <exception>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/grid/FitColumns.h"
#include "platform/text/Str.h"
#include "properties/DialogFrame.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "properties/FeeRateTexts.h"
#include "properties/PropertyInput.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;

// Colours carry red in the low byte, as kRed = 255 shows, so 0xFFFFC0 is a pale cyan, not a pale
// yellow.
constexpr int32_t kNameColumnColour = 0xC0FFC0;
constexpr int32_t kTotalColumnColour = 0xFFFFC0;
constexpr int32_t kRed = 255;
constexpr std::string_view kProblemTitle = "问题提示";
constexpr std::string_view kInfoTitle = "信息提示";

struct ColumnDesign {
  const char* caption;
  double width;
};
// The position in this table is the grid column. The totals stand at 9 and 13, matching
// kMeasuresTotalColumn and kIndirectTotalColumn, so a column put in between means changing those
// constants and the sums in RecomputeTotals as well.
constexpr ColumnDesign kColumns[14] = {
    {"序号", 500},     {"工程类别", 1500}, {"环境保护", 800}, {"文明施工", 800}, {"冬雨季施工", 800},
    {"夜间施工", 800}, {"临时设施", 800},  {"进退场费", 800}, {"其它", 800},     {"Σ措施费", 800},
    {"规费", 800},     {"管理费", 800},    {"其它", 800},     {"Σ间接费", 800},
};

constexpr const char* kNotes[] = {
    "  1.措施费费率根据工程项目的工期和临时设施的复杂程度等，按合计取值。",
    "  2.利润：一类工程取7%，二类工程取6%，三类工程取5%。",
    "  3.税金：建设项目在市区的为3.41%，在县城镇的为3.35%，不在市区、县城镇的为3.22%。",
    "  4.新增费率按规定为0。",
};

}  // namespace

frmfljs::frmfljs(HydBudget& program) : Form(program.App, "frmfljs"), program_(program), pub_(program.ModPubVar) {
  SetCaption("费率计算");
  SetBorderStyle(ui::kBorderSizable);
  SetMinButton(false);
  SetShowInTaskbar(false);
  SetStartUpPosition(ui::kStartCenterOwner);
  SetKeyPreview(true);
  // Form_Resize measures growth from this same 9060 by 6060, so the two places must change
  // together.
  Move(0, 0, 9060, 6060);
  BuildControls();
  ConnectHandlers();
}

// Places the controls at their design positions. Form_Resize repeats the positions of those
// outside the frames and tabs, so a control moved here has to be moved there too, or it jumps back
// at the first resize.
void frmfljs::BuildControls() {
  auto put = [this](ui::Control& c, ui::Control* in, float left, float top, float width, float height) {
    Add(c, in);
    c.Move(left, top, width, height);
  };
  put(VSFlexGrid1, nullptr, 120, 120, 8700, 2400);

  // Schemes, files and classes under the grid.
  put(Label1, nullptr, 120, 2650, 800, 255);
  Label1.SetCaption("费率名称");
  put(Text1, nullptr, 920, 2600, 1600, 300);
  put(Label3, nullptr, 2640, 2650, 800, 255);
  Label3.SetCaption("费率方案");
  put(Combo2, nullptr, 3440, 2600, 2600, 300);
  put(Command3, nullptr, 6160, 2590, 1300, 330);
  Command3.SetCaption("保存为标准费率");
  put(Command6, nullptr, 7520, 2590, 1300, 330);
  Command6.SetCaption("删除费率方案");
  put(Command12, nullptr, 120, 2990, 1900, 330);
  Command12.SetCaption("费率保存为独立文件");
  put(Command5, nullptr, 2080, 2990, 2300, 330);
  Command5.SetCaption("打开其他项目的费率方案");
  put(Command15, nullptr, 6160, 2990, 1300, 330);
  Command15.SetCaption("增加工程类别");
  put(Command16, nullptr, 7520, 2990, 1300, 330);
  Command16.SetCaption("删除工程类别");
  put(Command14, nullptr, 5700, 2990, 330, 330);
  Command14.SetEnabled(false);

  // 选择费率: the project's rates.
  put(Frame1, nullptr, 120, 3400, 3700, 1650);
  Frame1.SetCaption("选择费率");
  const std::pair<ui::Label*, ui::Control*> rows[] = {
      {&Label4, &Combo1}, {&Label2, &Text2}, {&Label5, &Text3}, {&Label6, &Text4}, {&Label7, &Text7}};
  const char* captions[] = {"工程类别", "新增费率(%)", "利 润 率(%)", "综合税率(%)", "其他工程费率(%)"};
  // The rows are 285 apart: the fifth box starts at 220 + 4 * 285 = 1360 and ends at 1630, just
  // inside the frame's height of 1650. A sixth row would need a taller frame.
  for (int i = 0; i < 5; ++i) {
    put(*rows[i].first, &Frame1, 120, 250 + i * 285, 1400, 255);
    rows[i].first->SetCaption(captions[i]);
    put(*rows[i].second, &Frame1, 1560, 220 + i * 285, 2000, 270);
  }
  Text2.SetToolTipText("根据编制办法本费率为0");
  // The new-fee rate is normally 0, so the box stays locked until its label is clicked
  // (Label2_Click).
  Text2.SetLocked(true);

  // 乘系数 and 备注 tabs.
  put(SSTab2, nullptr, 3940, 3400, 2400, 1650);
  SSTab2.SetTabs(2);
  SSTab2.SetTabCaption(0, "乘系数");
  SSTab2.SetTabCaption(1, "备注");
  const std::pair<ui::Control*, float> onTab0[] = {{&Text6, 420}, {&Command7, 780}, {&Command9, 1180}};
  for (const auto& [c, top] : onTab0) {
    put(*c, &SSTab2, 150, top, 2100, c == &Text6 ? 300 : 330);
    SSTab2.Place(*c, 0);
  }
  Command7.SetCaption("本列乘系数");
  Command9.SetCaption("所有列乘系数");
  put(Label8, &SSTab2, 150, 450, 2100, 1000);
  SSTab2.Place(Label8, 1);
  Label8.SetCaption("选择不同的列并选取相应部颁费率，或直接输入费率数值。");

  put(Frame2, nullptr, 6460, 3400, 2360, 1650);
  Frame2.SetCaption("备注");
  put(Text5, &Frame2, 60, 240, 2240, 1340);
  Text5.SetMultiLine(true);
  Text5.SetScrollBars(2);
  Text5.SetLocked(true);
  std::string notes;
  for (const char* line : kNotes) notes += std::string(notes.empty() ? "" : "\r\n") + line;
  Text5.SetText(notes);

  put(Check1, nullptr, 120, 5170, 4800, 300);
  Check1.SetCaption("未分项取费的定额，也计算新增费率、利润、税率");
  put(Command13, nullptr, 5700, 5150, 900, 340);
  Command13.SetCaption("说明");
  put(Command1, nullptr, 6760, 5150, 1000, 340);
  Command1.SetCaption("确定");
  Command1.SetToolTipText("确定保存费率");
  put(Command2, nullptr, 7820, 5150, 1000, 340);
  Command2.SetCaption("取消");
  Command2.SetToolTipText("不保存修改后的费率");
  Label9.SetVisible(false);
}

// An edit passes through several of these handlers: StartEdit keeps the cell's old text, KeyPress
// filters the key, and AfterEdit checks the result and may put the old text back.
void frmfljs::ConnectHandlers() {
  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Resize.Connect([this] { Form_Resize(); });
  Combo1.Click.Connect([this] { Combo1_Click(); });
  Combo2.Click.Connect([this] { Combo2_Click(); });
  Label2.Click.Connect([this] { Label2_Click(); });
  VSFlexGrid1.Click.Connect([this] { flbg1yd(); });
  VSFlexGrid1.AfterRowColChange.Connect([this](int, int, int, int) { flbg1yd(); });
  VSFlexGrid1.KeyPress.Connect([this](int& keyAscii) { VSFlexGrid1_KeyPress(keyAscii); });
  VSFlexGrid1.AfterEdit.Connect([this](int r, int c) { VSFlexGrid1_AfterEdit(r, c); });
  VSFlexGrid1.StartEdit.Connect([this](int r, int c, bool&) { RememberCell(r, c); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Unload(); });
  Command3.Click.Connect([this] { Command3_Click(); });
  Command5.Click.Connect([this] { Command5_Click(); });
  Command6.Click.Connect([this] { Command6_Click(); });
  Command7.Click.Connect([this] { Command7_Click(); });
  Command9.Click.Connect([this] { Command9_Click(); });
  Command12.Click.Connect([this] { Command12_Click(); });
  Command13.Click.Connect([this] { Command13_Click(); });
  Command15.Click.Connect([this] { Command15_Click(); });
  Command16.Click.Connect([this] { Command16_Click(); });
}

// Keeps the position along with the text, so that AfterEdit can tell whether the text belongs to
// the cell it is about to restore. A position outside the grid, such as -1 when no cell is
// current, leaves the earlier memory as it is.
void frmfljs::RememberCell(int row, int col) {
  if (row < 0 || col < 0 || row >= VSFlexGrid1.Rows() || col >= VSFlexGrid1.Cols()) return;
  editRow_ = row;
  editCol_ = col;
  editText_ = VSFlexGrid1.TextMatrix(row, col);
}

void frmfljs::Info(std::string_view text) { GetHost().MsgBox(text, ui::kOkOnly, ui::kInformation, kInfoTitle); }

void frmfljs::Form_Load() {
  try {
    const FeeRateSet& fees = pub_.ProjectRecords.FeeRateSet;
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text6, &Text7}) box->SetText("");
    const int16_t kind = pub_.ProjectState.ProjectKind;
    // Hiding the box does not drop its rate: it is still filled below and stored again by 确定.
    if (kind == 1 || kind == 3) {
      Label7.SetVisible(false);
      Text7.SetVisible(false);
    }
    const std::pair<ui::TextBox*, double> rates[] = {
        {&Text2, fees.NewFeeRate}, {&Text3, fees.ProfitRate}, {&Text4, fees.TaxRate}, {&Text7, pub_.ProjectRecords.ProjectProperties.OtherWorksRate}};
    // A rate of 0 leaves its box empty, and an empty box reads as 0 again when the rates are
    // stored.
    for (const auto& [box, rate] : rates)
      if (rate != 0) box->SetText(vb::StrTrim(rate));
    Check1.SetValue(fees.ChargeUnclassedQuotas == 1 ? ui::kChecked : ui::kUnchecked);
    Combo1.Clear();
    Combo2.Clear();
    for (const char* c : {"一类工程", "二类工程", "三类工程"}) Combo1.AddItem(c);

    grid::Grid& g = VSFlexGrid1;
    g.SetCols(14);
    // One header row and kMaxFeeClasses class rows; the name loop below cuts this down to the
    // classes in use.
    g.SetRows(30);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetFrozenCols(1);
    g.SetBackColor(pub_.DisplaySettings.GridBackColor);
    g.SetBackColorFixed(pub_.DisplaySettings.GridFixedColor);
    g.SetGridColor(pub_.DisplaySettings.GridLineColor);
    for (int c = 0; c < 14; ++c) {
      g.SetTextMatrix(0, c, kColumns[c].caption);
      g.SetColWidth(c, kColumns[c].width);
      g.SetFixedAlignment(c, grid::kAlignCenterCenter);
    }
    g.SetColAlignment(0, grid::kAlignCenterCenter);
    // The first blank name ends the table, so classes have to be stored without gaps. If class 15
    // is blank, SetRows(15) leaves the header and classes 1 to 14. With all 29 in use, the pass
    // for k = 30 ends the loop and the grid keeps its 30 rows.
    for (int k = 1; k <= 30; ++k) {
      const std::string name = k <= FeeRateSet::kMaxClass ? fees.FeeClassNames[k] : std::string();
      if (text::Trim(name).empty() || k > properties::kMaxFeeClasses) {
        g.SetRows(k);
        break;
      }
      g.SetTextMatrix(k, 0, std::to_string(k));
      g.SetTextMatrix(k, 1, properties::BareClassName(name));
    }
    // Until the rates have been confirmed once, the classes show with empty cells. The stored line
    // holds all twelve columns, so the totals come from it too and are not summed here.
    if (fees.FeeRatesConfirmed == 1)
      for (int r = 1; r < g.Rows(); ++r)
        properties::SetRateCells(g, r, SplitRecord(fees.FeeClassLines[r], Splitter::Fields20));
    ListSchemes();
    ColourTotals();
    // The rate columns show whole from the start, the screen allowing.
    grid::WidenToShowColumns(*this, VSFlexGrid1);
  } catch (const std::exception&) {
    GetHost().MsgBox("加载费率计算窗体时出错", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

// Colours depend on the row count, so this runs after the rows are set, and again when classes are
// added or loaded.
void frmfljs::ColourTotals() {
  grid::Grid& g = VSFlexGrid1;
  if (g.Rows() < 1 || g.Cols() < 14) return;
  // With the header alone, the range would run from row 1 back to row 0.
  if (g.Rows() > 1) g.SetCell(grid::CellBackColor, 1, 1, g.Rows() - 1, 1, kNameColumnColour);
  for (int c : {properties::kMeasuresTotalColumn, properties::kIndirectTotalColumn}) {
    g.SetCell(grid::CellForeColor, 0, c, 0, c, kRed);
    if (g.Rows() > 1) g.SetCell(grid::CellBackColor, 1, c, g.Rows() - 1, c, kTotalColumnColour);
  }
}

void frmfljs::Form_KeyPress(int& keyAscii) {
  properties::ConfirmOrClose(*this, keyAscii, [this] { Command1_Click(); });
}

void frmfljs::Form_Resize() {
  try {
    // Below the design size nothing moves. Above it the grid and the three boxes grow, and what
    // lies under them keeps its distance from the bottom edge, the buttons from the right one.
    const float dx = Width() - 9060, dy = Height() - 6060;
    if (dx < 0 || dy < 0) return;
    // At 9460 by 6360, dx is 400 and dy is 300: the grid becomes 9100 by 2700 and 确定 moves from
    // 6760, 5150 to 7160, 5450.
    VSFlexGrid1.SetWidth(8700 + dx);
    VSFlexGrid1.SetHeight(2400 + dy);
    struct Placed {
      ui::Control* control;
      float left, top;
      bool right;
    };
    // The last field says whether a control follows the right edge. Controls inside Frame1, Frame2
    // and SSTab2 are not listed, because their positions are relative to the container that moves.
    const Placed placed[] = {
        {&Label1, 120, 2650, false},    {&Text1, 920, 2600, false},     {&Label3, 2640, 2650, false},
        {&Combo2, 3440, 2600, false},   {&Command3, 6160, 2590, true},  {&Command6, 7520, 2590, true},
        {&Command12, 120, 2990, false}, {&Command5, 2080, 2990, false}, {&Command15, 6160, 2990, true},
        {&Command16, 7520, 2990, true}, {&Command14, 5700, 2990, true}, {&Frame1, 120, 3400, false},
        {&SSTab2, 3940, 3400, false},   {&Frame2, 6460, 3400, true},    {&Check1, 120, 5170, false},
        {&Command13, 5700, 5150, true}, {&Command1, 6760, 5150, true},  {&Command2, 7820, 5150, true},
    };
    for (const Placed& p : placed) p.control->Move(p.left + (p.right ? dx : 0), p.top + dy, p.control->Width(), p.control->Height());
  } catch (const std::exception&) {
  }
}

void frmfljs::Combo1_Click() {
  const std::string c = Combo1.Text();
  // The grades 一类, 二类 and 三类 give a profit rate of 7, 6 and 5; with another text in the box
  // nothing is changed.
  const char* profit = c == "一类工程" ? "7" : c == "二类工程" ? "6" : c == "三类工程" ? "5" : nullptr;
  if (!profit) return;
  Text3.SetText(profit);
  // Choosing a grade also clears the new-fee rate, which then reads as 0; the tax rate is left
  // alone.
  Text2.SetText("");
}

void frmfljs::Label2_Click() { Text2.SetLocked(false); }

// Runs on each click and cell change, so both the remembered text and the edit mode follow the
// current cell. The totals cannot be edited, because RecomputeTotals would overwrite whatever was
// typed there.
void frmfljs::flbg1yd() {
  RememberCell(VSFlexGrid1.Row(), VSFlexGrid1.Col());
  const int c = VSFlexGrid1.Col();
  const bool total = c == properties::kMeasuresTotalColumn || c == properties::kIndirectTotalColumn;
  VSFlexGrid1.SetEditable(total ? grid::kEditNone : grid::kEditKeyboard);
}

void frmfljs::VSFlexGrid1_KeyPress(int& keyAscii) {
  // A sign or a point starts the edit too: dropped, "-5" would become 5 without a word.
  if (VSFlexGrid1.Col() != 0 && (keyAscii < '0' || keyAscii > '9') && keyAscii != '-' && keyAscii != '.') keyAscii = 0;
}

void frmfljs::VSFlexGrid1_AfterEdit(int row, int col) {
  // A cell the table cannot hold, or the fee-rate files could not read back, goes back to what it
  // held before the edit.
  if (row >= 1 && row < VSFlexGrid1.Rows()) {
    const std::string problem =
        properties::RateCellProblem(VSFlexGrid1.TextMatrix(row, col), col, row, VSFlexGrid1.TextMatrix(0, col));
    if (!problem.empty()) {
      // If another cell was remembered, its text would be wrong here, so this one is emptied
      // instead.
      VSFlexGrid1.SetTextMatrix(row, col, row == editRow_ && col == editCol_ ? editText_ : std::string());
      Info(problem);
    }
  }
  // Comes after the check, so that a refused entry does not get into the totals.
  Subflbgjs();
  // The rate is rewritten in its standard form: "0.50" becomes "0.5" and "0" becomes empty. Column
  // 1 is left out, since a name that reads as 0 would be wiped.
  if (col != 1 && row >= 1 && row < VSFlexGrid1.Rows())
    VSFlexGrid1.SetTextMatrix(row, col, properties::RateTextOf(VSFlexGrid1.TextMatrix(row, col)));
}

void frmfljs::Subflbgjs() {
  try {
    properties::RecomputeTotals(VSFlexGrid1);
  } catch (const std::exception&) {
    GetHost().MsgBox("在计算综合费率时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

// Stops at the first problem, shows it and moves to the box or cell concerned, so the user meets
// one message at a time. It changes no rates, and Command1_Click calls it before it stores
// anything.
bool frmfljs::RatesAreValid() {
  const std::pair<ui::TextBox*, const char*> boxes[] = {
      {&Text2, "新增费率"}, {&Text3, "利润率"}, {&Text4, "综合税率"}, {&Text7, "其他工程费率"}};
  for (const auto& [box, name] : boxes) {
    if (const std::string problem = properties::PercentageProblem(box->Text(), name); !problem.empty()) {
      Info(problem);
      box->SetFocus();
      return false;
    }
  }
  // Pasted cells pass no edit: the table is looked at whole before anything is stored.
  const grid::Grid& g = VSFlexGrid1;
  for (int r = 1; r < g.Rows(); ++r) {
    // Starts at the name column, because a comma in a pasted name would break the stored lines
    // just as a bad rate would.
    for (int c = 1; c <= properties::kLastRateColumn && c < g.Cols(); ++c) {
      if (const std::string problem = properties::RateCellProblem(g.TextMatrix(r, c), c, r, g.TextMatrix(0, c));
          !problem.empty()) {
        Info(problem);
        VSFlexGrid1.Select(r, c);
        return false;
      }
    }
  }
  return true;
}

// Stores the window's rates in the project in a fixed order: check, sum, build a copy, collect the
// worksheet rows, and only then write. The window closes at the end, so a failure on the way
// leaves it open with the user's entries.
void frmfljs::Command1_Click() {
  try {
    if (!RatesAreValid()) return;
    // The totals are copied into the rate table below, so they are summed again first; pasted
    // cells have not passed through AfterEdit.
    Subflbgjs();
    const grid::Grid& g = VSFlexGrid1;
    const int n = std::min(ClassRows(), properties::kMaxFeeClasses);
    // The new rate set is built whole before anything is written, so a failure half way leaves
    // the project's rates as they were.
    FeeRateSet fees = pub_.ProjectRecords.FeeRateSet;
    fees.NewFeeRate = vb::Val(Text2.Text());
    fees.ProfitRate = vb::Val(Text3.Text());
    fees.TaxRate = vb::Val(Text4.Text());
    fees.ChargeUnclassedQuotas = Check1.Value() == ui::kChecked ? 1 : 0;
    // Each class has three slots in the table. The measures and indirect slots take the grid's two
    // totals, and the site slot is set to 0, as the grid has no column for it.
    for (int k = 1; k <= n; ++k) {
      fees.FeeRateTable[FeeRateSet::MeasuresRateIndex(k)] = vb::Val(g.TextMatrix(k, properties::kMeasuresTotalColumn));
      fees.FeeRateTable[FeeRateSet::SiteRateIndex(k)] = 0;
      fees.FeeRateTable[FeeRateSet::IndirectRateIndex(k)] = vb::Val(g.TextMatrix(k, properties::kIndirectTotalColumn));
    }
    // All slots are emptied, not just the first n: if there were 16 classes and 15 remain, the old
    // name in slot 16 would bring the deleted class back at the next opening.
    for (int k = 1; k <= properties::kMaxFeeClasses; ++k) {
      fees.FeeClassNames[k].clear();
      fees.FeeClassLines[k].clear();
    }
    for (int k = 1; k <= n; ++k) {
      fees.FeeClassLines[k] = properties::RateLine(g, k);
      fees.FeeClassNames[k] = properties::FeeClassName(k, g.TextMatrix(k, 1));
    }
    // From now on Form_Load shows the stored lines instead of empty cells.
    fees.FeeRatesConfirmed = 1;

    // Every classed worksheet row takes its class's rates; a class beyond the table names no
    // rates, and its row is left as it is.
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    // The rows are gathered before the project is changed, so that an error while reading the
    // worksheet still leaves the old rates in force.
    std::vector<std::pair<int, long>> classed;
    for (int r = 1; r < sheet.Rows(); ++r) {
      // Three characters are enough for the number in a stored name: "1  " reads as 1 and "15]" as
      // 15. A row without a class reads as 0 and is passed over.
      const double k = vb::Val(text::Left(sheet.TextMatrix(r, col::FeeClass), 3));
      // The range is tested before the cast, which keeps the conversion valid, and the last
      // comparison lets whole numbers through only: 12.5 names no class.
      if (k >= 1 && k <= FeeRateSet::kMaxClass && k == static_cast<long>(k)) classed.emplace_back(r, static_cast<long>(k));
    }
    pub_.ProjectRecords.FeeRateSet = std::move(fees);
    pub_.ProjectRecords.ProjectProperties.OtherWorksRate = vb::Val(Text7.Text());
    // The copy has been moved from and must not be read any more, so the rows take their rates
    // from the stored set.
    const FeeRateSet& set = pub_.ProjectRecords.FeeRateSet;
    for (const auto& [r, k] : classed) {
      sheet.SetTextMatrix(r, col::MeasuresRate, properties::RateText(set.FeeRateTable[FeeRateSet::MeasuresRateIndex(k)]));
      sheet.SetTextMatrix(r, col::SiteFundsRate, properties::RateText(set.FeeRateTable[FeeRateSet::SiteRateIndex(k)]));
      sheet.SetTextMatrix(r, col::IndirectRate, properties::RateText(set.FeeRateTable[FeeRateSet::IndirectRateIndex(k)]));
    }
    // Has to follow the assignment above, so that the new class names are in the project when the
    // menu is renamed.
    program_.frmzhuct->RenameFeeClassMenu();
    pub_.ProjectState.ProjectModified = 1;
    Unload();
  } catch (const std::exception&) {
    GetHost().MsgBox("在保存费率时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmfljs::Command7_Click() {
  try {
    grid::Grid& g = VSFlexGrid1;
    const int c = g.Col();
    // The number and name columns hold no rates, and the totals are sums of other columns, so none
    // of these is multiplied.
    if (c <= 1 || c == properties::kMeasuresTotalColumn || c == properties::kIndirectTotalColumn || c >= g.Cols()) return;
    const double factor = vb::Val(Text6.Text());
    // Rounds to three decimals: 1.25 times 1.0333 is 1.291625, which becomes 1292.125 after
    // scaling and adding 0.5, then 1292, then 1.292. An empty factor box reads as 0 and so empties
    // the column.
    for (int r = 1; r < g.Rows(); ++r)
      g.SetTextMatrix(r, c, properties::RateText(vb::Int(vb::Val(g.TextMatrix(r, c)) * factor * 1000 + 0.5) / 1000));
    Subflbgjs();
  } catch (const std::exception&) {
    GetHost().MsgBox("在将本列费率乘系数时出错，请再试试。", ui::kOkOnly, ui::kInformation, kProblemTitle);
  }
}

void frmfljs::Command9_Click() {
  try {
    // The old rates are not kept anywhere in the window, so the question comes before the first
    // cell is changed. Closing with 取消 still leaves the project's own rates untouched.
    if (GetHost().MsgBox("表格中所有数据都乘本系数，且是不可恢复的。\r\n你确认吗？", ui::kYesNo, ui::kExclamation,
                         kProblemTitle) != ui::kAnswerYes)
      return;
    grid::Grid& g = VSFlexGrid1;
    const double factor = vb::Val(Text6.Text());
    // The range from column 2 to 13 takes in both totals, which are scaled in place like the
    // rates; 确定 sums them again before storing.
    for (int r = 1; r < g.Rows(); ++r)
      for (int c = properties::kFirstRateColumn; c <= properties::kLastRateColumn; ++c)
        g.SetTextMatrix(r, c, properties::RateText(vb::Int(vb::Val(g.TextMatrix(r, c)) * factor * 1000 + 0.5) / 1000));
  } catch (const std::exception&) {
  }
}

void frmfljs::Command15_Click() {
  try {
    grid::Grid& g = VSFlexGrid1;
    // The limit keeps the table within what 确定 stores and what Form_Load shows again.
    if (ClassRows() >= properties::kMaxFeeClasses) {
      Info("新增的工程类别已达到程序设置的最高，不能再增加。");
    } else {
      g.AddItem("");
      // The new class needs a name from the start: a blank one would end the table at the next
      // loading. Its rates stay empty until typed.
      g.SetTextMatrix(g.Rows() - 1, 1, "新增类别");
      for (int r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, 0, std::to_string(r));
    }
    // The added row has no background colours yet.
    ColourTotals();
  } catch (const std::exception&) {
    GetHost().MsgBox("在新增工程类别时出错，请在试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  }
}

// Removes the current class from the grid only; the project keeps it until 确定. The tests come
// first, so a refusal leaves the table unchanged.
void frmfljs::Command16_Click() {
  try {
    grid::Grid& g = VSFlexGrid1;
    const int r = g.Row();
    if (r < 1 || r >= g.Rows()) return;
    if (r <= properties::kStandardFeeClasses) {
      Info("本行工程类别为软件保留行，不能删除。");
      return;
    }
    // The classes below move up one number; rows of the worksheet that name this class or a
    // later one would take another class's rates at the next 确定.
    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    // Deleting class 16 is refused if a row names class 16 or 17, while a row with class 15 does
    // not matter, as its number stays the same.
    for (int s = 1; s < sheet.Rows(); ++s) {
      if (vb::Val(text::Left(sheet.TextMatrix(s, col::FeeClass), 3)) >= r) {
        Info("有定额使用本工程类别或其后的工程类别，删除后它们将取到别的费率，不能删除。");
        return;
      }
    }
    g.RemoveItem(r);
    // A class's number is its row, so column 0 is written anew to close the gap.
    for (int i = 1; i < g.Rows(); ++i) g.SetTextMatrix(i, 0, std::to_string(i));
  } catch (const std::exception&) {
    GetHost().MsgBox("在删除新增的工程类别时出错，请再试试。", ui::kOkOnly, ui::kInformation, kInfoTitle);
  }
}

void frmfljs::Command13_Click() {
  try {
    // This notes window has two text boxes, so the right one is made visible and the other hidden
    // before Show, which holds this function until the window closes.
    hyd::frmsuom& notes = *program_.frmsuom;
    notes.SetCaption("voze基本建设工程有关说明");
    notes.Text2.SetVisible(true);
    notes.Text1.SetVisible(false);
    notes.Show(true, this);
  } catch (const std::exception&) {
  }
}

// Replaces the whole class table with loaded classes. The project is not touched; the rates take
// effect there with 确定.
void frmfljs::FillClasses(const std::vector<properties::LoadedClass>& classes, bool extraEmptyRow) {
  grid::Grid& g = VSFlexGrid1;
  const std::size_t n = std::min<std::size_t>(classes.size(), properties::kMaxFeeClasses);
  // The empty row is added only while there is room: 28 classes may get one, 29 may not.
  const int extra = extraEmptyRow && n < properties::kMaxFeeClasses ? 1 : 0;
  // Every rate is read before the grid changes: a rate that cannot be read leaves the classes
  // as they were.
  std::vector<std::vector<std::string>> rates(n);
  for (std::size_t i = 0; i < n; ++i)
    for (const std::string& rate : classes[i].rates) rates[i].push_back(properties::RateTextOf(rate));
  // The grid is emptied first, so that nothing of the classes before stays.
  g.SetRows(1);
  // One header row, the classes and the optional empty row: 31 loaded classes give 29 + 1 + 0 = 30
  // rows.
  g.SetRows(static_cast<int>(n) + 1 + extra);
  for (std::size_t i = 0; i < n; ++i) {
    const int r = static_cast<int>(i) + 1;
    g.SetTextMatrix(r, 0, classes[i].number);
    g.SetTextMatrix(r, 1, classes[i].name);
    // A class with fewer than twelve rates leaves its remaining cells empty.
    properties::SetRateCells(g, r, rates[i]);
  }
  // The empty row lies beyond the loaded classes and has no number of its own, so it takes its row
  // index.
  if (extra) g.SetTextMatrix(g.Rows() - 1, 0, std::to_string(g.Rows() - 1));
  ColourTotals();
  // Told last, when the grid already shows the classes that were taken.
  if (classes.size() > n) Info("工程类别最多29个，只取了前29个。");
}

}  // namespace hyd

/*
 * Shows the cost tokens and ten formula slots of the project's fee rate set in one grid, and
 * writes the slots back on confirmation. Form_Load fills the grid from fixed tables and then, in
 * custom mode, from the stored formulas. Edits stay in the grid until Command1_Click copies them
 * to FeeRateSet, so closing with Command2 stores nothing. While the window is open the two option
 * buttons hold the chosen mode, which both SetEditability and Command1_Click read.
 */
#include "otherfees/frmzdyjss.h"

#include <exception>
#include <string>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "properties/DialogFrame.h"
#include "shared/NumberEntry.h"

namespace hyd {

namespace {

// Rows 12 to 21 hold the formulas, below the header, ten token rows and a banner in row 11. kRows
// counts the header, so the last row is 21.
constexpr int kFirstFormulaRow = 12;
constexpr int kRows = 22;

// A row of the ten without an entry here gets no name, and SetEditability keeps unnamed rows
// locked.
struct FormulaRow {
  int row;
  const char* name;
  const char* formula;
};
// The editable formulas: grid row = slot + 9.
constexpr FormulaRow kDefaults[] = {
    {12, "措施费＝", "[Gxfy2]*[Sgxfl(1)]/100"},
    {16, "间接费＝", "[Gxfy6]*[Sgxfl(3)]/100"},
    {18, "利润＝", "([Gxfy6]+[Gxfy7])*[Sgxfl(5)]/100"},
    {19, "税金＝", "([Gxfy6]+[Gxfy7]+[Gxfy9]+[Gxfybc])*[Sgxfl(6)]/100"},
    {21, "建安工程费＝", "[Gxfy6]+[Gxfy7]+[Gxfy9]+[Gxfybc]+[Gxfy10]"},
};

}  // namespace

frmzdyjss::frmzdyjss(HydBudget& program) : Form(program.App, "frmzdyjss"), program_(program) {
  properties::SetFixedDialogFrame(*this, "自定义计算式", 7560, 7200);
  Add(Frame1);
  Frame1.Move(120, 60, 7275, 5985);
  Frame1.SetCaption("变量、计算式");
  Add(VSFlexGrid1, &Frame1);
  VSFlexGrid1.Move(120, 270, 7035, 5595);
  VSFlexGrid1.SetToolTipText("输入时字母保持大小写一致");
  Add(Option1);
  Option1.Move(240, 6240, 1200, 255);
  Option1.SetCaption("默认值");
  Add(Option2);
  Option2.Move(1560, 6240, 1200, 255);
  Option2.SetCaption("自定义");
  Add(Command1);
  Command1.Move(4920, 6180, 1095, 375);
  Command1.SetCaption("确定");
  Add(Command2);
  Command2.Move(6180, 6180, 1095, 375);
  Command2.SetCaption("取消");

  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  // Option2 has no handler of its own: the formulas on show stay as the starting point for
  // editing, and the grid unlocks at its next click or cell change.
  Option1.Click.Connect([this] { Option1_Click(); });
  VSFlexGrid1.Click.Connect([this] { VSFlexGrid1_Click(); });
  // The click handler alone would miss moves by keyboard, and this event alone would miss a click
  // on the cell that is already current.
  VSFlexGrid1.AfterRowColChange.Connect([this](int, int, int, int) { SetEditability(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Unload(); });
}

void frmzdyjss::Form_Load() {
  try {
    grid::Grid& g = VSFlexGrid1;
    const DisplaySettings& display = program_.ModPubVar.DisplaySettings;
    g.SetRows(kRows);
    g.SetCols(4);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetBackColor(display.GridBackColor);
    g.SetBackColorFixed(display.GridFixedColor);
    g.SetGridColor(display.GridLineColor);
    const char* captions[] = {"序号", "变量名称", "变量或基数", "备注"};
    const int widths[] = {500, 1200, 4200, 1100};
    for (int c = 0; c < 4; ++c) {
      g.SetTextMatrix(0, c, captions[c]);
      g.SetColWidth(c, widths[c]);
      g.SetColAlignment(c, c == 0 ? grid::kAlignCenterCenter : grid::kAlignLeftCenter);
      g.SetFixedAlignment(c, grid::kAlignCenterCenter);
    }
    const char* variables[10][3] = {{"人工费＝", "[Sumr]", ""},
                                    {"材料费＝", "[Sumc]", ""},
                                    {"机械费＝", "[Sumj]", ""},
                                    {"直接工程费＝", "[Gxfy2]＝[Sumr]+[Sumc]+[Sumj]", ""},
                                    {"措施费＝", "[Gxfy3]", "[Sgxfl(1)]"},
                                    {"直接费＝", "[Gxfy6]＝[Sumr]+[Sumc]+[Sumj]+[Gxfy3]", ""},
                                    {"间接费＝", "[Gxfy7]", "[Sgxfl(3)]"},
                                    {"利润＝", "[Gxfy9]", "[Sgxfl(5)]"},
                                    {"材料补差＝", "[Gxfybc]", ""},
                                    {"税金＝", "[Gxfy10]", "[Sgxfl(6)]"}};
    for (int r = 1; r <= 10; ++r) {
      g.SetTextMatrix(r, 0, std::to_string(r));
      for (int c = 0; c < 3; ++c) g.SetTextMatrix(r, c + 1, variables[r - 1][c]);
    }
    g.SetTextMatrix(11, 1, "计算式部分：");
    g.SetCell(grid::CellBackColor, 11, 0, 11, 3, 0x00FF00);
    // Numbering starts again at 1 for the formulas: row 12 shows 1 and row 21 shows 10.
    for (int r = kFirstFormulaRow; r < kRows; ++r) g.SetTextMatrix(r, 0, std::to_string(r - 11));
    // The defaults go in first in either mode, because the names come only from this table. Stored
    // formulas then replace column 2 alone.
    for (const FormulaRow& f : kDefaults) {
      g.SetTextMatrix(f.row, 1, f.name);
      g.SetTextMatrix(f.row, 2, f.formula);
    }
    g.SetEditable(grid::kEditNone);
    const FeeRateSet& fees = program_.ModPubVar.ProjectRecords.FeeRateSet;
    // Mode 8 marks custom formulas. Slots 3 to 12 land in rows 12 to 21, and an empty slot blanks
    // the default just written there.
    if (fees.CustomFormulaMode == 8) {
      for (int k = 3; k <= 12; ++k) g.SetTextMatrix(k + 9, 2, text::Trim(fees.CustomFormulas[k]));
      Option2.SetValue(true);
    } else {
      Option1.SetValue(true);
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在启动自定义计算式时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmzdyjss::Option1_Click() {
  try {
    grid::Grid& g = VSFlexGrid1;
    // All ten rows are cleared first, so a formula loaded into a row without a default does not
    // linger.
    for (int r = kFirstFormulaRow; r < g.Rows(); ++r) g.SetTextMatrix(r, 2, "");
    for (const FormulaRow& f : kDefaults) {
      g.SetTextMatrix(f.row, 1, f.name);
      g.SetTextMatrix(f.row, 2, f.formula);
      g.SetTextMatrix(f.row, 3, "");
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在设置为默认值时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmzdyjss::SetEditability() {
  grid::Grid& g = VSFlexGrid1;
  // Locked unless every condition below holds, so a cell unlocked earlier cannot leave the grid
  // open after the selection moves on.
  g.SetEditable(grid::kEditNone);
  const int r = g.Row();
  if (Option2.Value() && r >= kFirstFormulaRow && r < g.Rows() && g.Col() == 2 && !text::Trim(g.TextMatrix(r, 1)).empty())
    g.SetEditable(grid::kEditKeyboardMouse);
}

void frmzdyjss::VSFlexGrid1_Click() { SetEditability(); }

void frmzdyjss::Command1_Click() {
  try {
    FeeRateSet& fees = program_.ModPubVar.ProjectRecords.FeeRateSet;
    // The defaults are not copied into the slots: mode 0 with empty slots stands for them.
    if (Option1.Value()) {
      fees.CustomFormulaMode = 0;
      for (int k = 3; k <= 12; ++k) fees.CustomFormulas[k] = "";
    } else if (Option2.Value()) {
      // A constant no amount holds would price every row beyond its cents: nothing is stored.
      for (int r = kFirstFormulaRow; r < kFirstFormulaRow + 10 && r < VSFlexGrid1.Rows(); ++r) {
        // The message names the formula by its row: "措施费＝" gives "措施费的计算式", while a nameless row
        // 13 gives "第2个的计算式".
        const std::string name = text::Replace(text::Trim(VSFlexGrid1.TextMatrix(r, 1)), "＝", "");
        const std::string field = (name.empty() ? "第" + std::to_string(r - 11) + "个" : name) + "的计算式";
        if (const std::string problem = FormulaConstantProblem(VSFlexGrid1.TextMatrix(r, 2), field); !problem.empty()) {
          GetHost().MsgBox(problem, ui::kOkOnly, ui::kInformation, "问题提示");
          return;
        }
      }
      // The mode changes only after the loop has passed every row, so a refusal leaves both the
      // old mode and the old formulas in place and the window open for correction.
      fees.CustomFormulaMode = 8;
      for (int k = 3; k <= 12; ++k) fees.CustomFormulas[k] = text::Trim(VSFlexGrid1.TextMatrix(k + 9, 2));
    }
    program_.ModPubVar.ProjectState.ProjectModified = 1;
    Unload();
  } catch (const std::exception&) {
    GetHost().MsgBox("在保存自定义计算式时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void frmzdyjss::Form_KeyPress(int& keyAscii) {
  // Confirming from the keyboard goes through Command1_Click too, so it gets the same check of
  // constants as the button.
  properties::ConfirmOrClose(*this, keyAscii, [this] { Command1_Click(); });
}

}  // namespace hyd

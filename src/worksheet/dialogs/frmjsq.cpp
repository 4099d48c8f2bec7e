/*
 * Evaluates an arithmetic expression for the quantity of one worksheet row and, on 确定, stores the
 * rounded value together with the expression and its decimals. Form_Load remembers the row and
 * fills the boxes; each change of text or decimals then runs Evaluate, which resolves cell
 * references through the shared line buffer and moves the marks on the referenced cells.
 * CalculatorPickMode in the project state is non-zero while the calculator is in use and must be
 * back at 0 when it goes. Confirming, cancelling and unloading therefore all pass through Unmark
 * and LeaveRow.
 */
#include "worksheet/dialogs/frmjsq.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "shared/CellReferences.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/PickMode.h"
#include "worksheet/QuantityFormula.h"
#include "worksheet/WorksheetCells.h"
#include "worksheet/WorksheetWindowState.h"

namespace hyd {

namespace col = worksheet_columns;

namespace {

constexpr const char* kWriteFailure = "在给相应的项目赋予数量时出错，请再试试。";

// The number a text starts with, 0 when it starts with none.
double HeadNumber(const std::string& s) { return vb::Val(s); }

// A value strictly between 0 and 1 keeps its "0" before the point; others are shown as they are.
std::string ValueText(double v) {
  std::string s = worksheet::QuantityText(v);
  // QuantityText may give ".5", which becomes "0.5"; the prefix test keeps a text that already has
  // its zero from turning into "00.5".
  if (v > 0 && v < 1 && !s.starts_with("0")) s = "0" + s;
  return s;
}

}  // namespace

// The handlers are connected last, so setting up the controls cannot start an evaluation.
frmjsq::frmjsq(HydBudget& program) : Form(program.App, "frmjsq"), program_(program) {
  SetCaption("表达式计算器");
  SetBorderStyle(ui::kBorderFixedDialog);
  SetMinButton(false);
  SetMaxButton(false);
  SetShowInTaskbar(false);
  SetKeyPreview(true);
  Move(0, 0, 5850, 3900);
  BuildControls();
  ConnectHandlers();
}

void frmjsq::BuildControls() {
  Add(Label3);
  Label3.SetCaption("数值由表达式计算得到，请在下面编辑框内严格按照算术(或函数)表达式的规则输入计算式：");
  Label3.Move(120, 60, 5500, 560);
  Add(Text1);
  Text1.SetMultiLine(true);
  Text1.SetScrollBars(2);  // vertical
  Text1.Move(120, 640, 5500, 700);
  Add(Label1);
  Label1.SetCaption("表达式中允许使用+ - * / ^ () 及 sin cos tan abs log sqr int sec cosec arcsin arccos atn  最多9个变量。");
  Label1.Move(120, 1400, 5500, 560);
  Add(Label2);
  Label2.SetCaption("计算结果：");
  Label2.Move(120, 2060, 1000, 300);
  Add(Text2);
  // Command1_Click reads this box back as the value to store, so it is locked against typing.
  Text2.SetLocked(true);
  Text2.SetAlignment(2);  // centred
  Text2.SetBackColor(static_cast<int32_t>(0x8000000F));
  Text2.Move(1150, 2000, 2200, 360);
  Add(Label4);
  Label4.SetCaption("保留位数：");
  Label4.Move(3500, 2060, 1000, 300);
  Add(Combo1);
  Combo1.Move(4500, 2000, 1120, 360);
  Add(Command1);
  Command1.SetCaption("确定");
  Command1.Move(1100, 2520, 1100, 420);
  Add(Command3);
  Command3.SetCaption("取消");
  Command3.Move(2400, 2520, 1100, 420);
  Add(Command2);
  Command2.SetCaption("清除");
  Command2.SetToolTipText("清除计算式");
  Command2.Move(3700, 2520, 1100, 420);
}

void frmjsq::ConnectHandlers() {
  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  UnloadEvent.Connect([this](int& cancel) { Form_Unload(cancel); });
  Text1.Change.Connect([this] { Text1_Change(); });
  Combo1.Click.Connect([this] { Combo1_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
}

// Finds the row the calculator was opened for, or 0 when there is none. The row id is preferred
// because an index goes stale when rows are inserted or deleted above it; a row with id 0 can only
// be found by its index at load, provided the sheet still reaches that far.
int frmjsq::CalculatorRow() const {
  const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  if (calculatorRowId_ == 0)
    return calculatorRowAtLoad_ >= 1 && calculatorRowAtLoad_ < sheet.Rows() ? calculatorRowAtLoad_ : 0;
  for (int r = 1; r < sheet.Rows(); ++r)
    if (worksheet::CellNumber(sheet, r, col::RowId) == calculatorRowId_) return r;
  return 0;
}

void frmjsq::Form_Load() {
  try {
    frmzhuct& main = program_.frmzhuct.Get();
    grid::Grid& sheet = main.VSFlexGrid1;
    ProjectState& project = program_.ModPubVar.ProjectState;
    // Next to the current cell of the worksheet, below the tool bars.
    int x = static_cast<int>(std::floor(main.Left() / 14.1 + sheet.CellLeft() / 13));
    int y = static_cast<int>(std::floor(main.Top() / 15 + sheet.CellTop() / 13));
    // The cap comes before the comparison with the sheet's top, so that top can still push the
    // window below 450: a Top of 3250 gives 3250 / 6.5 = 500.
    if (y > 450) y = 450;
    if (sheet.Top() / 6.5 > y) y = static_cast<int>(std::lround(sheet.Top() / 6.5));
    SetTopMost(x, y, 390, 260);

    const int row = sheet.Row();
    project.CurrentRow = static_cast<int16_t>(row);
    calculatorRowAtLoad_ = row;
    // An id of 0 makes CalculatorRow fall back on the index saved above.
    calculatorRowId_ = row >= 1 && row < sheet.Rows() ? worksheet::CellNumber(sheet, row, col::RowId) : 0;
    Text1.SetText("");
    Text2.SetText("");
    if (row < 1 || row >= sheet.Rows()) return;
    SetCaption("表达式计算器  " + sheet.TextMatrix(row, col::Name));
    Combo1.Clear();
    for (const char* entry : {"0位", "1位", "2位", "3位", "4位", "5位", "任意"}) Combo1.AddItem(entry);
    Combo1.SetText("2位");
    // The decimals go in before the expression, so that its first evaluation already rounds.
    const grid::TextRef formula = sheet.TextMatrix(row, col::QuantityFormula);
    if (!formula.empty()) {
      // Command1_Click stores expression and decimals joined by a colon: "3*4: 2位" is split into
      // "3*4" for the text box and "2位" for the list.
      const std::size_t colon = formula.find(':');
      if (colon != std::string::npos) {
        Combo1.SetText(text::Trim(formula.substr(colon + 1)));
        Text1.SetText(formula.substr(0, colon));
      } else {
        Text1.SetText(formula);
      }
    } else {
      const grid::TextRef quantity = sheet.TextMatrix(row, col::Quantity);
      // An existing quantity is shown unrounded through 任意; only an empty or zero one takes the
      // default decimals of the row's unit.
      if (HeadNumber(quantity) != 0) Combo1.SetText("任意");
      else Combo1.SetText(worksheet::DefaultDecimals(worksheet::CellTrimmed(sheet, row, col::Unit)));
      const double v = HeadNumber(quantity);
      Text1.SetText(v > 0 && v < 1 ? ValueText(v) : quantity);
    }
    project.CurrentFormulaText = text::Trim(Text1.Text());
    // Set last, once the row and its expression are in place; the early return for an invalid row
    // leaves the mode untouched.
    project.CalculatorPickMode = 8;
  } catch (const std::exception&) {
  }
}

// The expression is handed over through MarkedFormulaText in the project state that the context
// carries, so it has to be set before the call.
void frmjsq::Unmark(const std::string& formula) {
  ModPubVar& pub = program_.ModPubVar;
  pub.ProjectState.MarkedFormulaText = formula;
  FormulaContext context{program_.frmzhuct->VSFlexGrid1, pub.TextRecordBuffer, pub.ProjectState,
                         pub.ProjectCostTotals, pub.RowCostResult, pub.RowRateVector};
  UnmarkFormulaCells(context);
}

// Folds the typed characters, puts the text in LineBuffer, lets ResolveGridReferences work on it
// there, and evaluates what the buffer then holds. The outcome is read from the shared
// EvaluatorResultText, rounded by the chosen decimals and shown in Text2.
void frmjsq::Evaluate() {
  // Evaluate rewrites Text1, whose Change event leads back here; the flag stops that recursion.
  if (evaluating_) return;
  evaluating_ = true;
  try {
    ModPubVar& pub = program_.ModPubVar;
    std::string& result = pub.EvaluatorResultText;
    // Replacing the text below may move the caret, so its place is kept and put back after
    // evaluation, limited to the new length because trimming can shorten the text.
    const long caret = Text1.SelStart();
    if (!text::Trim(Text1.Text()).empty()) {
      const std::string folded = text::Trim(worksheet::ConvertFormulaCharacters(Text1.Text()));
      if (folded != Text1.Text()) Text1.SetText(folded);
      pub.TextRecordBuffer.LineBuffer = folded;
      FormulaContext context{program_.frmzhuct->VSFlexGrid1, pub.TextRecordBuffer, pub.ProjectState,
                             pub.ProjectCostTotals, pub.RowCostResult, pub.RowRateVector};
      ResolveGridReferences(context);
      // Created on first use and kept for later evaluations; it is built on the shared result
      // string that is read below.
      if (!evaluator_) {
        ui::Host& host = program_.GetHost();
        evaluator_ = std::make_unique<Evaluator>(result, [&host] { return host.Now(); },
                                                 program_.frmzhuct->Worksheet().Random);
      }
      evaluator_->Evaluate(pub.TextRecordBuffer.LineBuffer, false);
      Text1.SetSelStart(std::min<long>(caret, text::Len(Text1.Text())));
    } else {
      result.clear();
    }
    // A division by zero leaves no value text: the box then shows nothing rather than an old value.
    const double v = HeadNumber(result);
    const std::string decimals = Combo1.Text();
    // Zero skips rounding and shows the raw result, which keeps a real "0" apart from an empty
    // result. Command1_Click relies on that difference.
    if (v == 0) Text2.SetText(result);
    else if (decimals == "任意") Text2.SetText(ValueText(v));
    else Text2.SetText(ValueText(worksheet::RoundQuantity(v, decimals)));

    FormulaContext context{program_.frmzhuct->VSFlexGrid1, pub.TextRecordBuffer, pub.ProjectState,
                           pub.ProjectCostTotals, pub.RowCostResult, pub.RowRateVector};
    MoveFormulaMarks(context, Text1.Text());
  } catch (const std::exception&) {
  }
  // Reset outside the try block, so a failed evaluation does not block the ones that follow.
  evaluating_ = false;
}

void frmjsq::Text1_Change() { Evaluate(); }
void frmjsq::Combo1_Click() { Evaluate(); }

// Adds a reference to the given sheet cell to the expression, then takes the focus back with the
// caret at the end so typing can go on. Rows below 1 or past the sheet are ignored.
void frmjsq::PickCell(int row, int column) {
  const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  if (row < 1 || row >= sheet.Rows()) return;
  worksheet::InsertReference(Text1, worksheet::CellReferenceText(sheet, row, column));
  SetFocus();
  Text1.SetSelStart(text::Len(Text1.Text()));
}

void frmjsq::LeaveRow() {
  grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  ModPubVar& pub = program_.ModPubVar;
  const int row = CalculatorRow();
  if (row >= 1) {
    // The border call takes no cell of its own and works on the selection, so the quantity cell
    // must be selected first. If the row no longer exists, only the pick mode is reset.
    sheet.Select(row, col::Quantity);
    sheet.CellBorder(pub.DisplaySettings.GridLineColor, 0, 0, 0, 0, 0, 0);
  }
  pub.ProjectState.CalculatorPickMode = 0;
}

// Checks, writes the row, removes the marks, recalculates and closes, in that order. A refused
// cycle or an exception returns early and leaves the window open with the expression still in it.
void frmjsq::Command1_Click() {
  ModPubVar& pub = program_.ModPubVar;
  grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  try {
    const int row = CalculatorRow();
    // Thrown to reach the catch block below, which shows the failure message and keeps the window
    // open.
    if (row < 1) throw std::runtime_error("row gone");
    pub.ProjectState.CurrentRow = static_cast<int16_t>(row);
    const std::string expression = text::Trim(Text1.Text());
    // Refused before anything is written; the window stays open for the formula to be mended.
    if (worksheet::QuantityFormulaCycles(sheet, row, expression)) {
      program_.GetHost().MsgBox(worksheet::kQuantityFormulaCycle, ui::kOkOnly, ui::kInformation, "信息提示");
      return;
    }
    const std::string shown = text::Trim(Text2.Text());
    const double v = HeadNumber(shown);
    // A shown "0" from an expression empties the quantity cell but keeps the formula, and any
    // other number is stored as displayed, rounding included. An empty expression clears only the
    // formula cell. An expression without a numeric result changes neither cell.
    if ((shown == "0" && !expression.empty()) || v != 0) {
      sheet.SetTextMatrix(row, col::Quantity, v == 0 ? "" : ValueText(v));
      sheet.SetTextMatrix(row, col::QuantityFormula, Text1.Text() + ": " + Combo1.Text());
    } else if (expression.empty()) {
      sheet.SetTextMatrix(row, col::QuantityFormula, "");
    }
    if (!expression.empty()) Unmark(expression);
    LeaveRow();
  } catch (const std::exception&) {
    program_.GetHost().MsgBox(kWriteFailure, ui::kOkOnly, ui::kInformation, "信息提示");
    return;
  }
  pub.ProjectState.ProjectModified = 1;
  // Runs after the cells are written so that it works with the new quantity, and is skipped when
  // no such command is registered.
  if (program_.Commands.Has("Subsxjss")) program_.Commands.Run("Subsxjss");
  Unload();
}

void frmjsq::Command3_Click() {
  if (leaving_) return;
  // Set before Unload so that Form_Unload does not repeat the same steps.
  leaving_ = true;
  try {
    const std::string expression = text::Trim(Text1.Text());
    if (!expression.empty()) Unmark(expression);
    LeaveRow();
  } catch (const std::exception&) {
  }
  // Repeated outside the try block because an exception above may have kept LeaveRow from
  // resetting the mode.
  program_.ModPubVar.ProjectState.CalculatorPickMode = 0;
  Unload();
}

// Empties only the boxes; the row keeps its quantity and formula until 确定.
void frmjsq::Command2_Click() {
  try {
    Text1.SetText("");
    Text2.SetText("");
  } catch (const std::exception&) {
    program_.GetHost().MsgBox(kWriteFailure, ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// Enter confirms and Escape cancels. The key is zeroed so that it does not go on to the multi-line
// text box as input.
void frmjsq::Form_KeyPress(int& keyAscii) {
  if (keyAscii == 13) {
    keyAscii = 0;
    program_.ModPubVar.ProjectState.CalculatorPickMode = 0;
    Command1_Click();
  } else if (keyAscii == 27) {
    keyAscii = 0;
    program_.ModPubVar.ProjectState.CalculatorPickMode = 0;
    Command3_Click();
  }
}

void frmjsq::Form_Unload(int& /*cancel*/) {
  program_.ModPubVar.ProjectState.CalculatorPickMode = 0;
  // The cancel steps once more: the tint goes and the quantity cell's frame is reset.
  if (!leaving_) {
    leaving_ = true;
    try {
      const std::string expression = text::Trim(Text1.Text());
      if (!expression.empty()) Unmark(expression);
      LeaveRow();
    } catch (const std::exception&) {
    }
  }
}

}  // namespace hyd

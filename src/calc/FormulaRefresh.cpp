/*
 * Recomputes the quantities whose formulas contain a "[" reference and colours the cells that need
 * attention. RefreshPass goes once down the sheet, and RefreshQuantityFormulas repeats it while
 * quantities still change. Data passes through shared buffers: the expression goes into
 * LineBuffer, ResolveGridReferences works on it there, and the evaluator's result is read from
 * resultText. These steps must stay in this order for each row.
 */
#include "calc/FormulaRefresh.h"

#include <exception>
#include <string>

#include "calc/CalcProgram.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "shared/Evaluator.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/QuantityFormula.h"

namespace hyd::calc {

namespace col = worksheet_columns;

namespace {

// The short number text, with one "0" before the point of a value between 0 and 1 (-.25 stays).
std::string RefreshNumberText(double v) {
  std::string t = vb::StrTrim(v);
  if (v > 0 && v < 1) t = "0" + t;
  return t;
}

// quantityChanged asks for another pass; formulaFailed only makes the project count as modified.
struct PassOutcome {
  bool quantityChanged = false;
  bool formulaFailed = false;
};

PassOutcome RefreshPass(FormulaContext& ctx, Evaluator& evaluator, std::string& resultText) {
  grid::Grid& sheet = ctx.worksheet;
  PassOutcome outcome;
  for (int i = 1; i < sheet.Rows(); ++i) {
    const std::string p = text::Trim(sheet.TextMatrix(i, col::QuantityFormula));
    if (p.empty()) {
      // Clears the mark left by a formula that has since been deleted; a cell of any other colour
      // is left alone.
      if (sheet.Cell(grid::CellBackColor, i, col::Quantity) == kFormulaProblemColor)
        sheet.SetCell(grid::CellBackColor, i, col::Quantity, i, col::Quantity, 0);
      continue;
    }
    // A formula without a reference does not depend on other cells, so it is not evaluated again
    // here.
    if (p.find('[') == std::string::npos) continue;

    const worksheet::QuantityFormulaParts parts = worksheet::SplitQuantityFormula(p);
    ctx.records.LineBuffer = parts.expression;
    ResolveGridReferences(ctx);
    evaluator.Evaluate(ctx.records.LineBuffer, false);
    const bool failed = evaluator.Error() != 0;
    const std::string before = sheet.TextMatrix(i, col::Quantity);
    if (failed) {
      // The previous quantity stays; the colour shows that the formula needs looking at.
      outcome.formulaFailed = true;
    } else {
      // Read only after a successful evaluation, since resultText is shared between rows.
      const double v = vb::Val(resultText);
      std::string written;
      if (v != 0) {
        const double rounded = worksheet::RoundQuantity(v, parts.decimals);
        // A result that is 0, or becomes 0 by rounding, leaves the quantity cell empty.
        if (rounded != 0) written = RefreshNumberText(rounded);
      }
      // Compares texts, not numbers: a cell holding "2.50" is rewritten as "2.5" and counts as
      // changed.
      if (written != before) {
        sheet.SetTextMatrix(i, col::Quantity, written);
        outcome.quantityChanged = true;
      }
    }
    // A missing reference marks the cell even when the evaluation succeeded and a quantity was
    // written.
    const bool marked = failed || ctx.state.FormulaReferenceMissing == 1;
    sheet.SetCell(grid::CellBackColor, i, col::Quantity, i, col::Quantity, marked ? kFormulaProblemColor : 0);
  }
  return outcome;
}

}  // namespace

void RefreshQuantityFormulas(FormulaContext& ctx, Evaluator& evaluator, std::string& resultText) {
  grid::Grid& sheet = ctx.worksheet;
  int formulaRows = 0;
  for (int i = 1; i < sheet.Rows(); ++i)
    if (text::Trim(sheet.TextMatrix(i, col::QuantityFormula)).find('[') != std::string::npos) ++formulaRows;
  bool modified = false;
  // A formula may use a quantity that is refreshed further down, so one pass may not be enough.
  // The number of formula rows limits the passes, which also ends formulas that refer to each
  // other in a circle. Without such rows one pass still runs to clear old marks.
  for (int pass = 0; pass < (formulaRows > 0 ? formulaRows : 1); ++pass) {
    const PassOutcome outcome = RefreshPass(ctx, evaluator, resultText);
    modified = modified || outcome.quantityChanged || outcome.formulaFailed;
    if (!outcome.quantityChanged) break;
  }
  if (modified) ctx.state.ProjectModified = 1;
}

void Subsxjss(HydBudget& program) {
  ModPubVar& pub = program.ModPubVar;
  try {
    // The context refers to the program's own sheet and buffers; EvaluatorResultText must be the
    // text that the main evaluator fills.
    FormulaContext ctx{program.frmzhuct->VSFlexGrid1, pub.TextRecordBuffer, pub.ProjectState,
                       pub.ProjectCostTotals, pub.RowCostResult, pub.RowRateVector};
    RefreshQuantityFormulas(ctx, MainEvaluator(program), pub.EvaluatorResultText);
  } catch (const std::exception&) {
    program.GetHost().MsgBox("在刷新计算式时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void Menusxjss(HydBudget& program) {
  ui::StatusPanel& panel2 = program.frmzhuct->StatusBar1.Panels()("stazt2");
  panel2.SetText("正在刷新");
  Subsxjss(program);
  panel2.SetText("完成刷新");
}

}  // namespace hyd::calc

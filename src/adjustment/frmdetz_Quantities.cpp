// The quantity grid of 工料机调整 and the result grid of 调整结果: typed quantities (also as
// expressions), each kept equal on the other grid's row of the same code.
#include <exception>

#include "adjustment/frmdetz.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "shared/Evaluator.h"
#include "worksheet/WorksheetCells.h"
#include "worksheet/WorksheetWindowState.h"

namespace hyd {

namespace rc = adjustment::result_col;

namespace {

using adjustment::CodeAt;
using adjustment::FirstRowWithCode;

}  // namespace

// The value of "=…" / "＝…" through the dialog's one evaluator; 0 when it fails.
double frmdetz::QuantityExpressionValue(const std::string& trimmed) {
  const std::size_t sign = trimmed[0] == '=' ? 1 : std::string("＝").size();
  std::string& result = program_.ModPubVar.EvaluatorResultText;
  try {
    if (!evaluator_) {
      ui::Host& host = program_.GetHost();
      evaluator_ = std::make_unique<Evaluator>(result, [&host] { return host.Now(); },
                                               program_.frmzhuct->Worksheet().Random);
    }
    evaluator_->Evaluate(trimmed.substr(sign), false);
    if (evaluator_->Error() != 0) return 0;
    return vb::Val(result);
  } catch (const vb::Error&) {
    return 0;
  }
}

std::string frmdetz::RoundedQuantityText(double v) { return vb::CStr(vb::Int(v * 10000 + 0.5) / 10000); }

// 数量调整 typed on 工料机调整: always a number, or nothing on a line without a code.
void frmdetz::TypedQuantity(int r) {
  const long c = CodeAt(VSFlexGrid1, r);
  const std::string t = text::Trim(VSFlexGrid1.TextMatrix(r, 4));
  if (worksheet::StartsWithEquals(t)) {
    const double v = QuantityExpressionValue(t);
    if (v != 0) VSFlexGrid1.SetTextMatrix(r, 4, RoundedQuantityText(v));
  }
  // Whatever is not a number stands as 0, so the stored adjustment is always a number.
  if (!text::Trim(VSFlexGrid1.TextMatrix(r, 4)).empty())
    VSFlexGrid1.SetTextMatrix(r, 4, vb::CStr(vb::Val(VSFlexGrid1.TextMatrix(r, 4))));
  if (c == 0) VSFlexGrid1.SetTextMatrix(r, 4, "");
  const int target = FirstRowWithCode(VSFlexGrid5, c);
  if (target > 0) VSFlexGrid5.SetTextMatrix(target, rc::Typed, VSFlexGrid1.TextMatrix(r, 4));
}

void frmdetz::VSFlexGrid5_AfterEdit(int r, int col) {
  try {
    if (col == rc::Typed) {
      const std::string t = text::Trim(VSFlexGrid5.TextMatrix(r, col));
      if (worksheet::StartsWithEquals(t)) {
        const double v = QuantityExpressionValue(t);
        if (v != 0) VSFlexGrid5.SetTextMatrix(r, col, RoundedQuantityText(v));
      }
    }
    const int target = FirstRowWithCode(VSFlexGrid1, CodeAt(VSFlexGrid5, r));
    if (target > 0) VSFlexGrid1.SetTextMatrix(target, 4, VSFlexGrid5.TextMatrix(r, rc::Typed));
  } catch (const std::exception&) {
    GetHost().MsgBox("在编辑定额数据时出错，请检查后再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// Only 数量调整 of a real resource takes typing; 2499 is priced by its composition alone.
void frmdetz::VSFlexGrid5_AfterRowColChange() {
  const int r = VSFlexGrid5.Row();
  const long code = r >= 1 ? CodeAt(VSFlexGrid5, r) : 0;
  const bool editable = VSFlexGrid5.Col() == rc::Typed && code >= 1 && code <= 5999 && code != 2499;
  VSFlexGrid5.SetEditable(editable ? grid::kEditKeyboardMouse : grid::kEditNone);
}

}  // namespace hyd

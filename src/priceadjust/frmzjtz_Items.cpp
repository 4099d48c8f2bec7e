// Tab 定额调整: the item coefficients typed, derived from a target price, copied from a chapter,
// cleared, and written to the worksheet by 确定.
#include <algorithm>
#include <exception>
#include <string>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "priceadjust/frmzjtz.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace col = worksheet_columns;
namespace ic = item_col;

namespace {

// Numbers are read from the cell text each time, so an empty cell counts as 0 in the tests below.
double Value(const grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }
bool IsChapter(const grid::Grid& g, int r) { return !text::Trim(g.TextMatrix(r, ic::Fixed)).empty(); }
// Labour to Machine must stay adjacent columns: this range test and the loops that add k to Labour
// both rely on it.
bool IsCoefficient(int c) { return c >= ic::Labour && c <= ic::Machine; }

// The item's column 18: "3322," and the three coefficients as short text (an empty one "0"), or
// nothing when none is set.
std::string SectionCoefficientsText(const grid::Grid& g, int r) {
  double three[3];
  bool any = false;
  for (int k = 0; k < 3; ++k) {
    three[k] = Value(g, r, ic::Labour + k);
    any = any || three[k] != 0;
  }
  // Coefficients 1.2, empty and 0.9 give "3322,1.2,0,.9"; a row with none gives empty text, which
  // clears what the worksheet held.
  if (!any) return {};
  return "3322," + vb::StrTrim(three[0]) + "," + vb::StrTrim(three[1]) + "," + vb::StrTrim(three[2]);
}

}  // namespace

// An edited coefficient only triggers the recalculation. An edited new unit price or new amount is
// first turned back into one coefficient for labour, material and machine alike, which then takes
// the same route.
void frmzjtz::VSFlexGrid1_AfterEdit(int r, int c) {
  try {
    grid::Grid& g = VSFlexGrid1;
    const double oldPrice = Value(g, r, ic::UnitPrice), oldAmount = Value(g, r, ic::Amount);
    if (c >= ic::Labour) {
      const double v = Value(g, r, c);
      // Both 0 and 1 mean no adjustment and are shown as an empty cell, so a typed 1 is later
      // saved like a coefficient that was never set.
      if (v == 0 || v == 1) {
        g.SetTextMatrix(r, c, "");
      } else if (v < 0 && IsCoefficient(c)) {
        // A negative coefficient would turn costs into credits.
        g.SetTextMatrix(r, c, "");
        GetHost().MsgBox("调整系数不能为负数，请重新输入。", ui::kOkOnly, ui::kInformation, "信息提示");
      }
    }
    // Reached after a refused value too, so the prices are worked out again from the emptied cell.
    if (IsCoefficient(c)) {
      Subdjfx();
      RefreshNewPrice(r);
      return;
    }
    if (c != ic::NewUnitPrice && c != ic::NewAmount) return;
    const double typed = Value(g, r, c);
    // Stays 0 when the target or the old figure is 0, which avoids the division and makes the test
    // below leave without a change.
    double ratio = 0;
    if (c == ic::NewUnitPrice && typed != 0 && oldPrice != 0) ratio = typed / oldPrice;
    if (c == ic::NewAmount && typed != 0 && oldAmount != 0) ratio = typed / oldAmount;
    // A target of the other sign would need a negative coefficient.
    if (ratio <= 0 || ratio == 1) return;
    // Four places are kept: a target of 130 against 120 gives 1.08333, stored as 1.0833. The price
    // recomputed from it may therefore miss the typed target slightly.
    const double coefficient = vb::RoundUp(ratio, 4, 0.50001);
    for (int k = ic::Labour; k <= ic::Machine; ++k) g.SetTextMatrix(r, k, vb::CStr(coefficient));
    Subdjfx();
    RefreshNewPrice(r);
  } catch (const std::exception&) {
    GetHost().MsgBox("在进行单价调整时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmzjtz::VSFlexGrid1_MouseDown(int button, float, float) {
  try {
    grid::Grid& g = VSFlexGrid1;
    // The pointer may be over the captions or outside the rows; clamping keeps the selection on a
    // data cell.
    const int r = std::clamp(g.MouseRow(), 1, g.Rows() - 1);
    const int c = std::clamp(g.MouseCol(), 1, g.Cols() - 1);
    // The cell is selected before the menu opens because ztxstz_Click works from the grid's
    // current row, not from the mouse position.
    if (g.Row() != r || g.Col() != c) g.Select(r, c);
    if (button == grid::kRightButton) PopupMenu(ztyjcd);
  } catch (const std::exception&) {
  }
}

void frmzjtz::Command3_Click() {
  // Two factors of 1 change nothing and skip ApplyFactors; an empty box reads 0 and so does go
  // through it.
  if (vb::Val(Text1.Text()) != 1 || vb::Val(Text2.Text()) != 1) {
    // A refused factor leaves the window open to be corrected.
    if (!ApplyFactors()) return;
  }
  try {
    PriceAdjustment& a = pub_.ProjectRecords.PriceAdjustment;
    a.PriceAdjustUnitFactor = vb::Val(Text1.Text());
    a.PriceAdjustFeeFactor = vb::Val(Text2.Text());
    const grid::Grid& g = VSFlexGrid1;
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    for (int r = 1; r < TotalRow(); ++r) {
      const double id = Value(g, r, ic::RowId);
      for (int w = 1; w < sheet.Rows(); ++w) {
        // Items are matched to worksheet rows by row id, not by position. Rows with a quota number
        // of 10000 or more are passed over even when the id agrees, and the first match ends the
        // search.
        if (Value(sheet, w, col::RowId) != id || Value(sheet, w, col::QuotaNumber) >= 10000) continue;
        sheet.SetTextMatrix(w, col::QuotaQuantity, SectionCoefficientsText(g, r));
        break;
      }
    }
    // Set once all the items are written, before the window is unloaded.
    pub_.ProjectState.ProjectModified = 1;
    Unload();
  } catch (const std::exception&) {
    GetHost().MsgBox("在保存定额调整系数时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// After a confirmation, empties the coefficients and new prices of this grid on all rows from 1,
// chapter rows included. The worksheet keeps its values until Command3_Click writes them.
void frmzjtz::Command4_Click() {
  try {
    if (GetHost().MsgBox("删除所有的定额（工料机）乘系数，确定吗?", ui::kYesNo, ui::kInformation, "信息提示") !=
        ui::kAnswerYes)
      return;
    grid::Grid& g = VSFlexGrid1;
    for (int r = 1; r < g.Rows(); ++r)
      for (int c : {ic::Labour, ic::Material, ic::Machine, ic::NewUnitPrice, ic::NewAmount}) g.SetTextMatrix(r, c, "");
  } catch (const std::exception&) {
    GetHost().MsgBox("在取消全部系数时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// Walks down from `first`, remembering the coefficients of the latest chapter row and writing them
// into the item rows under it. With oneChapter the walk stops at the next chapter row; item rows
// met before a chapter row are left alone.
void frmzjtz::CopyChapterCoefficients(int first, bool oneChapter) {
  grid::Grid& g = VSFlexGrid1;
  double chapter[3] = {0, 0, 0};
  bool inChapter = false;
  for (int r = first; r < TotalRow(); ++r) {
    if (IsChapter(g, r)) {
      if (oneChapter && r != first) return;
      inChapter = true;
      for (int k = 0; k < 3; ++k) {
        const double v = Value(g, r, ic::Labour + k);
        // All three are reassigned at each chapter row, so nothing carries over from the chapter
        // before; 0 and 1 both count as not set.
        chapter[k] = v != 0 && v != 1 ? v : 0;
      }
      continue;
    }
    if (!inChapter || Value(g, r, ic::Amount) == 0) continue;
    const double mark = Value(g, r, ic::Mark);
    if (mark == 8001 || mark == 8002) continue;
    // Only coefficients the chapter has are copied: with 1.1, empty and 0.9 an item gets 1.1 for
    // labour and 0.9 for machine, and keeps its own material value.
    for (int k = 0; k < 3; ++k)
      if (chapter[k] != 0) g.SetTextMatrix(r, ic::Labour + k, vb::CStr(chapter[k]));
  }
}

void frmzjtz::Command5_Click() {
  try {
    CopyChapterCoefficients(1, false);
  } catch (const std::exception&) {
    GetHost().MsgBox("在使节或小节调整值与章相同时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmzjtz::ztxstz_Click() {
  try {
    const int r = VSFlexGrid1.Row();
    // The copy has to start on a chapter row, since that row supplies the coefficients; on any
    // other row the command does nothing.
    if (!IsChapter(VSFlexGrid1, r)) return;
    CopyChapterCoefficients(r, true);
  } catch (const std::exception&) {
    GetHost().MsgBox("在使节或小节调整值与章相同时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

}  // namespace hyd

// The unit-price analysis of an item before and after its coefficients (tab 其他信息 and the
// item grid's commands), the row refresh and the selection sum.
#include <algorithm>
#include <exception>
#include <string>

#include "calc/Calculation.h"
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

double Value(const grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }
// Returns a number for further arithmetic, unlike the helper of the same name in frmzjtz.cpp,
// which returns text.
double Cents(double x) { return vb::RoundUp(x, 2, 0.50001); }

// Where AppendCostRow puts the last of its fourteen amounts: 5 + 13 = 18.
constexpr int kInstallTotalCol = 18;

// Writes one quota row's costs into the empty last row, then adds a new empty row for the next
// call. The row index doubles as the sequence number.
void AppendCostRow(grid::Grid& g, const grid::Grid& sheet, int quotaRow, const RowCostResult& cost) {
  const int r = g.Rows() - 1;  // the empty row below the last one written
  g.SetTextMatrix(r, 0, std::to_string(r));
  g.SetTextMatrix(r, 1, text::Trim(sheet.TextMatrix(quotaRow, col::Name)));
  g.SetTextMatrix(r, 2, text::Trim(sheet.TextMatrix(quotaRow, col::QuotaNumber)));
  g.SetTextMatrix(r, 3, text::Trim(sheet.TextMatrix(quotaRow, col::Unit)));
  g.SetTextMatrix(r, 4, text::Trim(sheet.TextMatrix(quotaRow, col::Quantity)));
  // The order must match the headings of columns 5 to 18 in kAnalysisColumns.
  const double amounts[] = {cost.RowQuotaBasePrice, cost.RowLabourCost,      cost.RowMaterialCost,
                            cost.RowMachineCost,    cost.RowDirectWorksCost, cost.RowMeasuresFee,
                            cost.RowSiteFee,        cost.RowDirectCost,      cost.RowQuotaDirectCost,
                            cost.RowIndirectFee,    cost.RowNewFee,          cost.RowProfit,
                            cost.RowTax,            cost.RowInstallTotal};
  for (int k = 0; k < 14; ++k) g.SetTextMatrix(r, 5 + k, vb::CStr(Cents(amounts[k])));
  const double quantity = Value(sheet, quotaRow, col::Quantity);
  // A total of 1234.5 for a quantity of 10 gives 123.45; a zero quantity leaves the cell blank
  // instead of dividing.
  g.SetTextMatrix(r, 19, quantity == 0 ? std::string() : vb::CStr(Cents(cost.RowInstallTotal / quantity)));
  g.SetRows(r + 2);
}

}  // namespace

// Puts the current row's factors into the shared adjustment record, finds the item in the
// worksheet, costs each quota row below it and divides the sum by the item's quantity. The
// quantity comes from Text6(3), so Subbg1yd must have run for this row first.
void frmzjtz::Subdjfx() {
  grid::Grid& g = VSFlexGrid2;
  try {
    // Shrinking to the heading row drops the previous analysis; the second call provides the empty
    // row that AppendCostRow needs.
    g.SetRows(1);
    g.SetRows(2);
    const int r = VSFlexGrid1.Row();
    PriceAdjustment& f = pub_.ProjectRecords.PriceAdjustment;
    // Blank or zero coefficient cells leave the factor at 1, so the costs are not scaled by them.
    f.LabourFactor = f.MaterialFactor = f.MachineFactor = 1;
    double* factors[] = {&f.LabourFactor, &f.MaterialFactor, &f.MachineFactor};
    for (int k = 0; k < 3; ++k)
      if (const double v = Value(VSFlexGrid1, r, ic::Labour + k); v != 0) *factors[k] = v;

    const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    const double id = Value(VSFlexGrid1, r, ic::RowId);
    int item = 0;
    // Row identifiers start above 0: the total row's empty 标识 names no row.
    if (id > 0)
      for (int w = 1; w < sheet.Rows(); ++w)
        if (Value(sheet, w, col::RowId) == id) {
          item = w;
          break;
        }
    // An item that isn't found leaves the analysis empty and the price at 0.
    if (item > 0 && item < sheet.Rows() - 1) {
      for (int w = item + 1; w < sheet.Rows(); ++w) {
        const double number = Value(sheet, w, col::QuotaNumber);
        // The item's quota rows are the unbroken run numbered 10000 or more; the first lower
        // number ends it. A row numbered exactly 10000 is passed over without ending the run.
        if (number < 10000) break;
        if (number == 10000) continue;
        // The row to be costed is handed over through shared state, and its result is copied out
        // before the next pass.
        pub_.ProjectState.CostRow = w;
        calc::Gcjafjs(program_);
        AppendCostRow(g, sheet, w, pub_.RowCostResult);
      }
    }
    double sum = 0;
    // Adds the rounded amounts shown in the grid, so the price agrees with the visible figures.
    // The empty last row counts as 0.
    for (int i = 1; i < g.Rows(); ++i) sum += Value(g, i, kInstallTotalCol);
    const double quantity = vb::Val(Text6(3).Text());
    // A sum of 1000 over a quantity of 8 gives 125.
    analysedPrice_ = quantity == 0 ? 0 : Cents(sum / quantity);
    Text6(6).SetText(vb::StrTrim(analysedPrice_));
  } catch (const std::exception&) {
    GetHost().MsgBox("在分析分项信息时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// Uses the price of the last analysis, so Subdjfx must have run for the same row just before. Zero
// results are shown as blanks.
void frmzjtz::RefreshNewPrice(int r) {
  grid::Grid& g = VSFlexGrid1;
  const double amount = Cents(Value(g, r, ic::Quantity) * analysedPrice_);
  g.SetTextMatrix(r, ic::NewUnitPrice, analysedPrice_ == 0 ? std::string() : vb::StrTrim(analysedPrice_));
  g.SetTextMatrix(r, ic::NewAmount, amount == 0 ? std::string() : vb::StrTrim(amount));
}

void frmzjtz::Subbg1yd() {
  try {
    grid::Grid& g = VSFlexGrid1;
    const int r = g.Row();
    // Only cells from the labour coefficient rightwards can be edited; the columns copied from the
    // worksheet are locked.
    g.SetEditable(g.Col() >= ic::Labour ? grid::kEditKeyboardMouse : grid::kEditNone);
    Text6(0).SetText(text::Trim(g.TextMatrix(r, ic::Fixed)) + text::Trim(g.TextMatrix(r, ic::Level)) +
                     text::Trim(g.TextMatrix(r, ic::Number)));
    const int boxColumns[] = {ic::Name, ic::Unit, ic::Quantity, ic::UnitPrice, ic::Amount};
    for (int i = 0; i < 5; ++i) Text6(i + 1).SetText(g.TextMatrix(r, boxColumns[i]));
    double three[3];
    for (int k = 0; k < 3; ++k) {
      const double v = Value(g, r, ic::Labour + k);
      // Blank, zero or negative coefficients appear as 1 in the note.
      three[k] = v > 0 ? v : 1;
    }
    Label12.SetCaption("定额乘系数：[工=" + vb::StrTrim(three[0]) + "] [料=" + vb::StrTrim(three[1]) + "] [机=" +
                       vb::StrTrim(three[2]) + "]");
    ztxstz.SetEnabled(!text::Trim(g.TextMatrix(r, ic::Fixed)).empty());
  } catch (const std::exception&) {
  }
}

// Fills the analysis tab only; Command7_Click also writes the result into the item row.
void frmzjtz::Command6_Click() {
  try {
    Subdjfx();
  } catch (const std::exception&) {
  }
}

void frmzjtz::Command7_Click() {
  try {
    Subdjfx();
    RefreshNewPrice(VSFlexGrid1.Row());
  } catch (const std::exception&) {
  }
}

void frmzjtz::ztfxdj_Click() { Command7_Click(); }

// Subbg1yd is called before each analysis because it loads the quantity that Subdjfx divides by.
// The loop ends on the total row, which stays the current row.
void frmzjtz::menuqbfx_Click() {
  try {
    grid::Grid& g = VSFlexGrid1;
    for (int r = 1; r < g.Rows(); ++r) {
      g.SetRow(r);
      Subbg1yd();
      Subdjfx();
      RefreshNewPrice(r);
    }
  } catch (const std::exception&) {
  }
}

// The coefficients are cleared before the analysis so that it runs with factors of 1. The result
// replaces the unit price and amount themselves, not the new-price columns.
void frmzjtz::zthfbx_Click() {
  try {
    grid::Grid& g = VSFlexGrid1;
    const int r = g.Row();
    for (int c : {ic::Labour, ic::Material, ic::Machine}) g.SetTextMatrix(r, c, "");
    Subdjfx();
    g.SetTextMatrix(r, ic::UnitPrice, vb::StrTrim(analysedPrice_));
    g.SetTextMatrix(r, ic::Amount, vb::StrTrim(Cents(Value(g, r, ic::Quantity) * analysedPrice_)));
  } catch (const std::exception&) {
  }
}

void frmzjtz::GetSelection1(int& row1, int& col1, int& row2, int& col2) {
  try {
    grid::Grid& g = SSTab1.Tab() == 2 ? VSFlexGrid2 : VSFlexGrid1;
    g.GetSelection(row1, col1, row2, col2);
    double sum = 0;
    // The selection may have been dragged upwards or to the left, so its corners are put in order
    // first. Cells without a leading number add 0.
    for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
      for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c) sum += Value(g, r, c);
    Label6.SetCaption("求和=" + vb::StrTrim(sum));
  } catch (const std::exception&) {
  }
}

}  // namespace hyd

/*
 * Breaks the cost of the current worksheet row down into a grid of costed quota rows with a totals
 * row, two resource lists and a set of text boxes. For each quota row the section's multipliers
 * are set first, Gcjafjs then costs the row, its figures are copied out of the shared
 * RowCostResult, and its resources are added to one array of quantities by code. That array fills
 * both resource grids once all rows are done. The multipliers, CostRow and RowCostResult are
 * shared program state that an analysis overwrites. The grids must be set up, and the cost grid
 * emptied, before an analysis.
 */
#include "calc/CostAnalysis.h"

#include <cmath>
#include <exception>

#include "calc/CalcCells.h"
#include "calc/Calculation.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"

namespace hyd::calc {

namespace col = worksheet_columns;

namespace {

// Columns 0 to 19 carry captions; column 20 has none and is given width 0.
constexpr int kCostCols = 21;
constexpr int kResourceCols = 8;

double Value(const grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }
bool Blank(const grid::Grid& g, int r, int c) { return text::Trim(g.TextMatrix(r, c)).empty(); }

void SetUpResourceGrid(grid::Grid& g, const char* nameCaption) {
  g.SetCols(kResourceCols);
  g.SetRows(3);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetRowHeight(0, 500);
  const char* captions[kResourceCols] = {"序号", "代号", nameCaption, "单位", "数量", "限价(元)",
                                         "预算价\r\n(元)", "预算金额\r\n(元)"};
  const double widths[kResourceCols] = {300, 500, 2000, 600, 860, 860, 860, 1000};
  for (int c = 0; c < kResourceCols; ++c) {
    g.SetTextMatrix(0, c, captions[c]);
    g.SetColWidth(c, widths[c]);
    g.SetColAlignment(c, c == 2 ? grid::kAlignLeftCenter : grid::kAlignCenterCenter);
    g.SetFixedAlignment(c, grid::kAlignCenterCenter);
  }
}

// An item row sets the multipliers of the quota rows below it, as the pricing pass does.
void SetSectionFactorsFor(HydBudget& program, int firstQuotaRow) {
  // Searches upwards from the row above firstQuotaRow, passing over quota rows and rows with
  // neither Fixed, Level nor ItemNumber. The first item row met decides, even if its cell leaves
  // all three factors at 1.
  grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  PriceAdjustment& f = program.ModPubVar.ProjectRecords.PriceAdjustment;
  f.LabourFactor = f.MaterialFactor = f.MachineFactor = 1.0;
  for (int r = firstQuotaRow - 1; r >= 1; --r) {
    if (Value(sheet, r, col::QuotaNumber) >= 10000) continue;
    if (Blank(sheet, r, col::Fixed) && Blank(sheet, r, col::Level) && Blank(sheet, r, col::ItemNumber)) continue;
    const std::string cell = text::Trim(sheet.TextMatrix(r, col::QuotaQuantity));
    const double v = vb::Val(cell);
    // A cell starting with 3322 gives each factor its own field, and a zero field leaves that
    // factor at 1: fields 2 to 4 of 1.1, 0 and 1.2 give labour 1.1, material 1 and machine 1.2.
    if (v == 3322) {
      const FieldList fields(cell, 6);
      if (fields.Value(2) != 0) f.LabourFactor = fields.Value(2);
      if (fields.Value(3) != 0) f.MaterialFactor = fields.Value(3);
      if (fields.Value(4) != 0) f.MachineFactor = fields.Value(4);
    } else if (v != 0 && v != 1) {
      f.LabourFactor = f.MaterialFactor = f.MachineFactor = v;
    }
    return;
  }
}

// Reads the shared RowCostResult, so it has to run before another row is costed.
void WriteCostRow(HydBudget& program, grid::Grid& g, int gridRow, int quotaRow) {
  grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
  const RowCostResult& cost = program.ModPubVar.RowCostResult;
  auto r2 = [](double x) { return vb::CStr(AnalysisRound(x, 2)); };
  // Two heading rows come first, so grid row 2 is numbered 1.
  g.SetTextMatrix(gridRow, 0, std::to_string(gridRow - 1));
  g.SetTextMatrix(gridRow, 1, sheet.TextMatrix(quotaRow, col::QuotaNumber));
  g.SetTextMatrix(gridRow, 2, text::Trim(sheet.TextMatrix(quotaRow, col::Name)));
  g.SetTextMatrix(gridRow, 3, sheet.TextMatrix(quotaRow, col::Unit));
  g.SetTextMatrix(gridRow, 4, sheet.TextMatrix(quotaRow, col::Quantity));
  // The order here is that of grid columns 5 to 15.
  const double amounts[] = {cost.RowLabourCost,  cost.RowMaterialCost, cost.RowMachineCost,
                            cost.RowDirectWorksCost, cost.RowMeasuresFee, cost.RowSiteFee,
                            cost.RowDirectCost, cost.RowIndirectFee,   cost.RowNewFee,
                            cost.RowProfit,     cost.RowPriceDifference};
  for (int k = 0; k < 11; ++k) g.SetTextMatrix(gridRow, 5 + k, r2(amounts[k]));
  g.SetTextMatrix(gridRow, 16, "0");
  g.SetTextMatrix(gridRow, 17, r2(cost.RowTax));
  g.SetTextMatrix(gridRow, 18, r2(cost.RowInstallTotal));
  const double quantity = Value(sheet, quotaRow, col::Quantity);
  g.SetTextMatrix(gridRow, 19, quantity != 0 ? r2(cost.RowInstallTotal / quantity) : std::string());
}

// CostRow has to name the row before Gcjafjs is called, and the result is written out before the
// next call replaces it.
void CostAndAdd(HydBudget& program, CostAnalysisView& view, int gridRow, int quotaRow) {
  program.ModPubVar.ProjectState.CostRow = quotaRow;
  Gcjafjs(program);
  WriteCostRow(program, view.costs, gridRow, quotaRow);
  AddRowResources(program, quotaRow, view.quantities);
}

// A row counts as used when its column 2 holds text. With no empty one the result is g.Rows(), and
// the caller has to add that row before writing.
int FirstEmptyName(const grid::Grid& g, int from) {
  int r = from;
  while (r < g.Rows() && !g.TextMatrix(r, 2).empty()) ++r;
  return r;
}

void FillResourceGrid(HydBudget& program, grid::Grid& g, const vb::Array<double>& q, bool machines) {
  const ResourceTables& res = program.ModPubVar.ResourceTables;
  // Emptied before shrinking, so the rows that remain hold no texts of the last analysis.
  for (int r = 1; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
  g.SetRows(3);
  int row = 1;
  for (int c = 1; c <= 6000; ++c) {
    // Machines are codes 1001 to 2500; the other grid takes 1 to 999 and 4001 to 5999.
    const bool listed = machines ? (c >= 1001 && c <= 2500) : ((c > 0 && c < 1000) || (c > 4000 && c < 6000));
    if (!listed || q[c] == 0) continue;
    if (row + 2 > g.Rows()) g.SetRows(row + 2);
    g.SetTextMatrix(row, 0, std::to_string(row));
    g.SetTextMatrix(row, 1, std::to_string(c));
    g.SetTextMatrix(row, 2, res.ResourceName[c]);
    g.SetTextMatrix(row, 3, res.ResourceUnit[c]);
    g.SetTextMatrix(row, 4, vb::CStr(AnalysisRound(q[c], 3)));
    g.SetTextMatrix(row, 5, vb::CStr(res.ResourceLimitPrice[c]));
    g.SetTextMatrix(row, 6, vb::CStr(res.ResourceBudgetPrice[c]));
    // The amount comes from the unrounded quantity, so it can differ slightly from price times the
    // quantity shown.
    g.SetTextMatrix(row, 7, vb::CStr(AnalysisRound(res.ResourceBudgetPrice[c] * q[c], 2)));
    ++row;
    // Keeps an empty row and a totals row below the list: after two resources row is 3, the grid
    // has 5 rows, row 3 stays empty and row 4 takes the total.
    g.SetRows(row + 2);
  }
  const int last = g.Rows() - 1;
  g.SetTextMatrix(last, 2, "合 计");
  double sum = 0;
  // Adds the amounts as shown, already rounded to 2 places, so the total agrees with the column.
  for (int r = 1; r < last; ++r) sum += Value(g, r, 7);
  g.SetTextMatrix(last, 7, vb::CStr(sum));
}

// Starts at column 4 because the columns before it hold numbers, names and units, not figures. The
// totals row is included.
void BlankZeros(grid::Grid& g, int fromRow) {
  for (int r = fromRow; r < g.Rows(); ++r)
    for (int c = 4; c < g.Cols(); ++c)
      if (vb::Val(g.TextMatrix(r, c)) == 0) g.SetTextMatrix(r, c, "");
}

}  // namespace

// Halves go up, towards positive infinity: to one place 0.25 gives 0.3 and -0.25 gives -0.2.
double AnalysisRound(double x, int decimals) {
  const double f = decimals == 3 ? 1000 : std::pow(10.0, decimals);
  return std::floor(x * f + 0.5) / f;
}

void SetUpAnalysisGrids(CostAnalysisView& view) {
  grid::Grid& g = view.costs;
  g.SetCols(kCostCols);
  g.SetRows(3);
  // Row 0 holds the captions and row 1 the column numbers, so costed rows start at row 2.
  g.SetFixedRows(2);
  g.SetFixedCols(1);
  g.SetRowHeight(0, 500);
  const char* captions[kCostCols] = {"序号",   "定额代号", "项目名称", "单位",     "数量",     "人工费",
                                     "材料费", "机械费",   "直接工程费合计", "措施费", "现场经费",
                                     "直接费合计", "间接费", "新增费用", "利润",   "材料补差",
                                     "其他费用", "税率",   "建安工程费合计", "单价", ""};
  for (int c = 0; c < kCostCols; ++c) {
    g.SetTextMatrix(0, c, captions[c]);
    if (c >= 1) g.SetTextMatrix(1, c, std::to_string(c));
    double width = 900;
    if (c == 0) width = 300;
    else if (c == 1) width = 860;
    else if (c == 2) width = 3500;
    else if (c == 3) width = 600;
    else if (c == 4) width = 700;
    else if (c == 18) width = 1100;
    else if (c == 20) width = 0;
    g.SetColWidth(c, width);
    g.SetColAlignment(c, c == 2 ? grid::kAlignLeftCenter : grid::kAlignCenterCenter);
    g.SetFixedAlignment(c, grid::kAlignCenterCenter);
  }
  SetUpResourceGrid(view.materials, "工料名称");
  SetUpResourceGrid(view.machines, "机械名称");
}

// AnalyseCurrentRow does not empty this grid itself: it looks for the first unused row, so costed
// rows left here would be summed again with the new ones.
void ClearCostGrid(grid::Grid& costs) {
  for (int r = 2; r < costs.Rows(); ++r)
    for (int c = 0; c < costs.Cols(); ++c) costs.SetTextMatrix(r, c, "");
  costs.SetRows(3);
}

// Adds to the quantities and never resets them, so calls for several rows accumulate. Pairs added
// before an exception stay added.
void AddRowResources(HydBudget& program, int row, vb::Array<double>& quantities) {
  try {
    grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
    const std::string composition = text::Trim(sheet.TextMatrix(row, col::QuotaComposition));
    const FieldList fields(composition, 199);
    // The code and consumption pairs start at field 1 for a RowKind of 1 or more, else at field 2.
    const int first = Value(sheet, row, col::RowKind) >= 1 ? 1 : 2;
    const double q = Value(sheet, row, col::QuotaQuantity);
    const double n = Value(sheet, row, col::Quantity);
    // The quota quantity is the divisor below.
    if (q == 0) return;
    const double labourFactor = program.ModPubVar.ProjectRecords.ProjectProperties.BuildingLabourFactor;
    for (int k = first; k + 1 < 200; k += 2) {
      const double codeValue = fields.Value(k);
      if (codeValue >= 6000 || codeValue < 0) break;
      const int code = static_cast<int>(std::nearbyint(codeValue));
      // Checked again after rounding: 5999.6 passes the first test but becomes 6000.
      if (code >= 6000 || code < 0) break;
      double consumption = fields.Value(k + 1);
      // Codes up to 9 are scaled by the project's building labour factor.
      if (code <= 9) consumption *= labourFactor;
      // Consumption is per quota quantity: 250 units at 4 per 100 add 250 * 4 / 100 = 10.
      quantities[code] += n * consumption / q;
    }
  } catch (const std::exception&) {
    // An unreadable composition ends this row's walk only.
  }
}

void AnalyseCurrentRow(HydBudget& program, CostAnalysisView& view) {
  try {
    grid::Grid& sheet = program.frmzhuct->VSFlexGrid1;
    // AddRowResources only adds, so the last analysis has to be wiped first.
    for (long c = 1; c <= 6000; ++c) view.quantities[c] = 0;
    const int row = program.ModPubVar.ProjectState.CurrentRow;
    if (row < 1 || row >= sheet.Rows()) return;
    AnalysisBoxes& b = view.boxes;
    b[1] = sheet.TextMatrix(row, col::QuotaNumber);
    // The first of these cells with text replaces the quota number in box 1.
    for (int c : {col::Fixed, col::Level, col::ItemNumber})
      if (!sheet.TextMatrix(row, c).empty()) {
        b[1] = sheet.TextMatrix(row, c);
        break;
      }
    b[4] = text::Trim(sheet.TextMatrix(row, col::Name));
    b[2] = sheet.TextMatrix(row, col::Unit);
    b[5] = sheet.TextMatrix(row, col::Quantity);
    b[3] = sheet.TextMatrix(row, col::BuildInstallCost);
    b[6] = sheet.TextMatrix(row, col::UnitPrice);

    grid::Grid& g = view.costs;
    if (Value(sheet, row, col::QuotaNumber) < 10000) {
      // Passing row + 1 makes the upward search begin at the item row itself, so its own factors
      // count.
      if (row + 1 < sheet.Rows()) SetSectionFactorsFor(program, row + 1);
      for (int r = row + 1; r < sheet.Rows(); ++r) {
        // Only the unbroken run of quota rows directly below the item is analysed.
        if (Value(sheet, r, col::QuotaNumber) < 10000) break;
        const int next = FirstEmptyName(g, 2);
        if (next >= g.Rows()) g.SetRows(next + 1);
        CostAndAdd(program, view, next, r);
        // Leaves a spare empty row for the next quota row, or for the gap above the totals.
        g.SetRows(g.Rows() + 1);
      }
    } else {
      SetSectionFactorsFor(program, row);
      CostAndAdd(program, view, 2, row);
    }

    const int e = FirstEmptyName(g, 2);
    // Row e stays empty as a gap: with costed rows 2 and 3, e is 4 and the totals stand in row 5.
    g.SetRows(e + 2);
    const int totals = e + 1;
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(totals, c, "");
    g.SetTextMatrix(totals, 2, "合计");
    for (int c = 5; c <= 18; ++c) {
      double sum = 0;
      for (int r = 2; r <= e; ++r) sum += Value(g, r, c);
      if (sum != 0) g.SetTextMatrix(totals, c, vb::CStr(sum));
    }
    const double quantity = vb::Val(b[5]);
    // Divides by the selected row's own quantity, which for an item is the item's and not that of
    // its quota rows.
    if (quantity != 0) g.SetTextMatrix(totals, 19, vb::CStr(AnalysisRound(Value(g, totals, 18) / quantity, 2)));
    // Boxes 7 to 16 take these totals in this order; columns 8, 11, 13 and 16 have no box.
    const int boxColumns[] = {5, 6, 7, 9, 10, 12, 14, 15, 17, 18};
    for (int k = 0; k < 10; ++k) b[7 + k] = g.TextMatrix(totals, boxColumns[k]);

    FillResourceGrid(program, view.materials, view.quantities, false);
    FillResourceGrid(program, view.machines, view.quantities, true);
    // Comes after the sums and boxes, which read the grid's texts.
    BlankZeros(g, 2);
    BlankZeros(view.materials, 1);
    BlankZeros(view.machines, 1);
  } catch (const std::exception&) {
    // What was written stays on screen.
  }
}

}  // namespace hyd::calc

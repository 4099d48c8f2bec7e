#include "worksheet/BulkRowEdits.h"

#include <initializer_list>

#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace col = worksheet_columns;

namespace {

void EmptyColumns(grid::Grid& sheet, int row, std::initializer_list<int> columns) {
  for (int c : columns) sheet.SetTextMatrix(row, c, "");
}

}  // namespace

void ClearQuantities(grid::Grid& sheet) {
  for (int r = 1; r < sheet.Rows(); ++r) EmptyColumns(sheet, r, {col::Quantity, col::QuantityFormula});
}

void ClearFeeRates(grid::Grid& sheet) {
  for (int r = 1; r < sheet.Rows(); ++r)
    EmptyColumns(sheet, r, {col::FeeClass, col::MeasuresRate, col::SiteFundsRate, col::IndirectRate});
}

void ClearQuotaAdjustments(grid::Grid& sheet) {
  for (int r = 1; r < sheet.Rows(); ++r) {
    if (!IsQuotaRow(sheet, r) || CellNumber(sheet, r, col::RowKind) <= 0) continue;
    EmptyColumns(sheet, r,
                 {col::RowKind, col::AdjustmentNote, col::QuotaSubstitution, col::QuotaCombination,
                  col::QuotaComposition, col::PriceOverrides});
  }
}

bool GiveQuotaRowsItemQuantities(grid::Grid& sheet, int lastRow) {
  double quantity = 0;
  std::string unit;
  bool wrote = false;
  for (int r = 1; r <= lastRow && r < sheet.Rows(); ++r) {
    if (!sheet.TextMatrix(r, col::Fixed).empty() || !sheet.TextMatrix(r, col::Level).empty() ||
        !sheet.TextMatrix(r, col::ItemNumber).empty()) {
      quantity = CellNumber(sheet, r, col::Quantity);
      unit = CellTrimmed(sheet, r, col::Unit);
    }
    if (!IsQuotaRow(sheet, r) || CellNumber(sheet, r, col::Quantity) != 0) continue;
    std::string written;
    if (quantity != 0) written = DecimalText(quantity);
    if (CellTrimmed(sheet, r, col::Unit) == "t" && unit == "kg") written = DecimalText(quantity / 1000);
    if (quantity == 0) written.clear();
    sheet.SetTextMatrix(r, col::Quantity, written);
    wrote = true;
  }
  return wrote;
}

}  // namespace hyd::worksheet

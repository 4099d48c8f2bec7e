/*
 * Finds the worksheet row that a store from the panes may write, or 0 when the sheet has changed
 * since they were filled.
 */
#include "quotapanels/QuotaPanelGuard.h"

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "quota/FieldNumbers.h"
#include "quotapanels/QuotaPanelState.h"
#include "shared/WorksheetColumns.h"

namespace hyd::quotapanels {

namespace col = worksheet_columns;

int StorablePanelRow(frmzhuct& main) {
  const QuotaPanelState& panel = main.Program().Module<QuotaPanelState>();
  const grid::Grid& sheet = main.VSFlexGrid1;
  const int row = panel.PanelRow;
  if (row < 1 || row >= sheet.Rows() || sheet.Row() != row) return 0;
  // The index alone is not enough: after an insertion above, the same index can hold another
  // quota.
  if (sheet.TextMatrix(row, col::RowId) != panel.PanelRowId) return 0;
  if (sheet.TextMatrix(row, col::QuotaNumber) != panel.PanelQuotaNumber) return 0;
  if (FieldNumber(panel.PanelQuotaNumber) < 10000) return 0;
  return row;
}

}  // namespace hyd::quotapanels

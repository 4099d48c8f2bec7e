// The pane tool bar Toolbar4: store, insert an empty line, insert a line with a new code, delete
// a line, and return the panes to the library state.
#include <string>

#include "mainwindow/HydBudget.h"
#include "mainwindow/ModPubVar.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/Str.h"
#include "quotapanels/PanelCells.h"
#include "quotapanels/QuotaPanelHandlers.h"
#include "quotapanels/QuotaPanelState.h"
#include "shared/WorksheetColumns.h"

namespace hyd::quotapanels {

namespace {

namespace col = worksheet_columns;

// Inserts an empty line below the current line; its row number.
int InsertLineAfterCurrent(grid::Grid& g) {
  int b = g.Row();
  if (b < 0) b = 0;
  if (b > g.Rows() - 1) b = g.Rows() - 1;
  g.AddItem("", b + 1);
  g.SetCell(grid::CellBackColor, b + 1, 0, b + 1, g.Cols() - 1, kAddedLineColor);
  return b + 1;
}

void InsertEmptyLine(frmzhuct& main) {
  if (main.VSFlexGrid7.Visible()) main.VSFlexGrid7.SetVisible(false);
  if (!main.VSFlexGrid8.Visible()) main.VSFlexGrid8.SetVisible(true);
  InsertLineAfterCurrent(main.VSFlexGrid5);
  grid::Grid& list = main.VSFlexGrid8;
  if (list.Rows() > 1 && Code(list, 1, 0) != 0) return;
  const ResourceTables& tables = main.Pub().ResourceTables;
  int n = 1;
  for (long c = 1; c <= 549; ++c) {
    if (text::Trim(tables.ResourceName[c]).empty()) continue;
    if (n >= list.Rows()) list.SetRows(n + 1);
    list.SetTextMatrix(n, kCode, DecimalText(c));
    list.SetTextMatrix(n, kResourceName, text::Trim(tables.ResourceName[c]));
    list.SetTextMatrix(n, kUnit, text::Trim(tables.ResourceUnit[c]));
    list.SetTextMatrix(n, kLimitPrice, NonZeroText(tables.ResourceLimitPrice[c]));
    list.SetTextMatrix(n, kBudgetPrice, NonZeroText(tables.ResourceBudgetPrice[c]));
    list.SetRows(n + 2);
    ++n;
  }
}

void InsertCodedLine(frmzhuct& main) {
  const int line = InsertLineAfterCurrent(main.VSFlexGrid5);
  ResourceTables& tables = main.Pub().ResourceTables;
  const auto free = [&tables](long c) { return text::Trim(tables.ResourceName[c]).empty() && tables.ResourceCodes[c] == 0; };
  long found = 0;
  for (long c = 410; c <= 549 && found == 0; ++c)
    if (free(c)) found = c;
  for (long c = 300; c <= 409 && found == 0; ++c)
    if (free(c)) found = c;
  if (found == 0) return;
  main.VSFlexGrid5.SetTextMatrix(line, kCode, DecimalText(found));
  tables.ResourceCodes[found] = static_cast<int16_t>(found);
  tables.ResourceSupplementMark[found] = -1;
  tables.ResourceInUse[found] = static_cast<int16_t>(found);
}

void DeleteLine(frmzhuct& main) {
  grid::Grid& g = main.VSFlexGrid5;
  const int r = g.Row();
  if (r < 1 || r >= g.Rows()) return;
  if (Blank(g, r, kQuotaConsumption)) g.RemoveItem(r);
  else g.SetTextMatrix(r, kQuantityAdjustment, "0");
}

void RestoreLibraryState(frmzhuct& main) {
  grid::Grid& g = main.VSFlexGrid5;
  const ResourceTables& tables = main.Pub().ResourceTables;
  for (int r = 1; r < g.Rows(); ++r) {
    g.SetTextMatrix(r, kQuantityAdjustment, "");
    g.SetTextMatrix(r, kAdjustedResult, DecimalText(Number(g, r, kQuotaConsumption)));
    g.SetTextMatrix(r, kCombinationShare, "");
    g.SetTextMatrix(r, kChoice, "");
    const long k = Code(g, r, kReplacedCode);
    if (k > 0 && k <= ResourceTables::kMaxCode) {
      g.SetTextMatrix(r, kCode, DecimalText(k));
      g.SetTextMatrix(r, kResourceName, text::Trim(tables.ResourceName[k]));
      g.SetTextMatrix(r, kUnit, text::Trim(tables.ResourceUnit[k]));
      g.SetTextMatrix(r, kLimitPrice, NonZeroText(tables.ResourceLimitPrice[k]));
      g.SetTextMatrix(r, kBudgetPrice, NonZeroText(tables.ResourceBudgetPrice[k]));
      g.SetTextMatrix(r, kReplacedCode, "");
    }
  }
  grid::Grid& props = main.VSFlexGrid6;
  for (int r = 1; r < props.Rows(); ++r) props.SetTextMatrix(r, 1, "");
  for (int i = 0; i < main.List6.ListCount(); ++i) main.List6.SetSelected(i, true);
  FeeSwitchSummary(main);
  for (int r : {kLabourRow, kMaterialRow, kMachineRow})
    if (r < props.Rows()) props.SetTextMatrix(r, 1, "1.00");
}

}  // namespace

void PanelToolbarClick(frmzhuct& main, const std::string& key) {
  const int row = main.Program().Module<QuotaPanelState>().PanelRow;
  if (row < 1 || row >= main.VSFlexGrid1.Rows()) return;
  if (text::Trim(main.VSFlexGrid1.TextMatrix(row, col::QuotaNumber)).empty()) return;
  // Each action goes as far as it can; a failing step leaves the panes as they got.
  try {
    if (key == "保存") main.Subbg5bc();
    else if (key == "插入") InsertEmptyLine(main);
    else if (key == "增加") InsertCodedLine(main);
    else if (key == "删除") DeleteLine(main);
    else if (key == "恢复") RestoreLibraryState(main);
  } catch (...) {
  }
}

}  // namespace hyd::quotapanels

/*
 * Turns worksheet rows into the texts and figures the analysis tables share, fills the item
 * selector in one walk over the rows, and sets the sheet shown.
 */
#include "reports/tables/AnalysisFrame.h"

#include <string>
#include <vector>

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {

namespace col = worksheet_columns;

std::string ItemEntryOf(const grid::Grid& ws, int r) {
  return text::Trim(ws.TextMatrix(r, col::ItemNumber)) + "    " + ws.TextMatrix(r, col::Name) + "    /" +
         ws.TextMatrix(r, col::RowId);
}

std::string Whole(double x) { return Plain(vb::Int(x + 0.50001)); }

double QuotaValue(const grid::Grid& ws, int r) { return Value(ws.TextMatrix(r, col::QuotaNumber)); }

std::string FeeRateText(double fee, double direct) {
  // Scaling by 100000, then dividing by 1000, keeps three places of the percentage: fee 1 over
  // direct 3 gives Int(33333.83) / 1000 = 33.333.
  return direct != 0 ? Plain(vb::Int(fee / direct * 100000 + 0.50001) / 1000) : std::string();
}

void ListItemsWithQuotas(const grid::Grid& ws, ui::ComboBox& box) {
  std::vector<std::string> entries;
  // Stops one row short of the end, since each row is judged by the row after it.
  for (int r = 1; r + 1 < ws.Rows(); ++r) {
    if (QuotaValue(ws, r + 1) < 10000) continue;
    bool item = false;
    for (int c : {col::Fixed, col::Level, col::ItemNumber}) item = item || !ws.TextMatrix(r, c).empty();
    if (item) entries.push_back(ItemEntryOf(ws, r));
  }
  box.Clear();
  box.AddItems(std::move(entries));
  box.SetText(box.ListCount() > 0 ? box.List(0) : std::string());
}

void ShowSheet(frmdywj& w, int sheet) {
  w.Report().CurrentSheetNo = sheet;
  w.SetSheetLabels(sheet, w.Report().SheetCount);
}

}  // namespace hyd::tables

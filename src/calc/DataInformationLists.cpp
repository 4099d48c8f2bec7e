/*
 * Builds the lists of the statistics grid from the worksheet and works out shares on them. Each
 * list function empties the grid through StartList, appends rows with ListRow, then sets the tick
 * boxes and, for money lists, the shares. The grid itself carries the state between calls: ticks
 * sit in the Name column, and a RowId column of width 0 ties each line to its worksheet row.
 * ShareOfTickedRows and SourceRow therefore need a grid that one of the lists has filled.
 */
#include "calc/DataInformationLists.h"

#include <cmath>

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"

namespace hyd::calc {

namespace col = worksheet_columns;
namespace sc = stats_col;

namespace {

// Val reads the leading number of a text and gives 0 for a blank cell, so the comparisons here
// also work on empty cells.
double Value(const grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }
bool IsQuotaRow(const grid::Grid& sheet, int r) { return Value(sheet, r, col::QuotaNumber) >= 10000; }

// Rounds to whole units and leaves 0 blank. An amount of 0.3 becomes "0", which reads back as 0
// and so gets no tick box.
std::string AmountText(double a) { return a != 0 ? vb::CStr(std::floor(a + 0.5)) : std::string(); }

void SetCheck(grid::Grid& stats, int r, int state) { stats.SetCell(grid::CellChecked, r, sc::Name, r, sc::Name, state); }

// Empties the grid down to its header and gives it 10 rows.
void StartList(grid::Grid& stats, const char* amountCaption) {
  stats.SetTextMatrix(0, sc::Amount, amountCaption);
  // Cutting down to the header first drops the old texts and ticks; growing again then gives empty
  // rows.
  stats.SetRows(1);
  stats.SetRows(10);
}

// Lists worksheet row i into the next free grid row `next`; returns the row after it.
int ListRow(const grid::Grid& sheet, int projectKind, grid::Grid& stats, int next, int i, const std::string& unit,
            const std::string& amount) {
  // Keeps one row free below the one being written, so a caller can add a total row after the last
  // item.
  if (stats.Rows() < next + 2) stats.SetRows(next + 2);
  stats.SetTextMatrix(next, sc::Label, RowLabel(sheet, i, projectKind));
  stats.SetTextMatrix(next, sc::Name, sheet.TextMatrix(i, col::Name));
  stats.SetTextMatrix(next, sc::Unit, unit);
  stats.SetTextMatrix(next, sc::Amount, amount);
  stats.SetTextMatrix(next, sc::RowId, vb::CStr(Value(sheet, i, col::RowId)));
  return next + 1;
}

}  // namespace

std::string RowLabel(const grid::Grid& sheet, int row, int projectKind) {
  const std::string fixed = text::Trim(sheet.TextMatrix(row, col::Fixed));
  const std::string level = text::Trim(sheet.TextMatrix(row, col::Level));
  const std::string number = text::Trim(sheet.TextMatrix(row, col::ItemNumber));
  if (projectKind == 3) return fixed + level + number;
  return fixed + "  " + level + "  " + number;
}

// A fraction with three decimals, not a percentage: 250 of 1200 gives floor(208.33 + 0.5) / 1000 =
// 0.208. The total must not be 0, which the callers test first.
std::string ShareText(double v, double total) { return vb::CStr(std::floor(v * 1000 / total + 0.5) / 1000); }

void SetUpStatisticsGrid(grid::Grid& stats) {
  stats.SetCols(7);
  stats.SetFixedRows(1);
  stats.SetFixedCols(0);
  const char* captions[] = {"章节", "项目节名称", "单位", "数量", "比例", "", "标示"};
  const double widths[] = {760, 1600, 450, 800, 600, 0, 0};
  for (int c = 0; c < 7; ++c) {
    stats.SetTextMatrix(0, c, captions[c]);
    stats.SetColWidth(c, widths[c]);
    stats.SetFixedAlignment(c, grid::kAlignCenterCenter);
  }
  for (int c : {sc::Label, sc::Unit, sc::Share}) stats.SetColAlignment(c, grid::kAlignCenterCenter);
  stats.SetColAlignment(sc::Amount, grid::kAlignLeftCenter);
}

// The last listed row serves as the project total, so its own share is 1 and the others are
// measured against it.
void ListItemCosts(const grid::Grid& sheet, int projectKind, grid::Grid& stats, bool chaptersOnly) {
  StartList(stats, "金额");
  int next = 1;
  for (int i = 1; i < sheet.Rows(); ++i) {
    // A blank RowId reads as 0 and so counts as below 50.
    const bool listed = chaptersOnly ? (Value(sheet, i, col::RowId) < 50 || !text::Trim(sheet.TextMatrix(i, col::Fixed)).empty())
                                     : !IsQuotaRow(sheet, i);
    if (listed) next = ListRow(sheet, projectKind, stats, next, i, "元", AmountText(Value(sheet, i, col::BuildInstallCost)));
  }
  // Removes the unused rows, so that the last grid row is the total row read below.
  stats.SetRows(next);
  const int last = next - 1;
  if (last < 1) return;
  // Read back from the grid, so shares rest on the rounded amounts shown.
  const double total = Value(stats, last, sc::Amount);
  if (total == 0) {
    stats.SetTextMatrix(last, sc::Amount, "");
    return;
  }
  for (int r = 1; r <= last; ++r) {
    const double v = Value(stats, r, sc::Amount);
    if (v != 0) {
      SetCheck(stats, r, grid::kUnchecked);
      stats.SetTextMatrix(r, sc::Share, ShareText(v, total));
    } else {
      SetCheck(stats, r, grid::kCheckNone);
      stats.SetTextMatrix(r, sc::Share, "");
    }
  }
}

// Gives each item only the cost of the quota rows directly beneath it. A head followed by another
// item shows no amount, which keeps the costs of its sub-items from being counted twice in the
// total.
void ListItemQuotaCosts(const grid::Grid& sheet, int projectKind, grid::Grid& stats) {
  StartList(stats, "金额");
  const double stopId = projectKind == 3 ? 8 : 2;
  const int end = sheet.Rows() - 2;
  double total = 0;
  int next = 1;
  for (int i = 1; i <= end; ++i) {
    if (Value(sheet, i, col::RowId) == stopId) break;
    if (IsQuotaRow(sheet, i)) continue;
    const double kind = Value(sheet, i, col::RowKind);
    double s = 0;
    // Rows of these kinds carry a price of their own, so their amount is the starting value; other
    // items start from 0.
    if (kind == 8001 || kind == 8002 || text::Trim(sheet.TextMatrix(i, col::RowKind)) == "DJ")
      s = Value(sheet, i, col::BuildInstallCost);
    if (i + 1 <= end && IsQuotaRow(sheet, i + 1)) {
      // Adds the unbroken run of quota rows; the first row that is not a quota row ends it.
      for (int j = i + 1; j <= end; ++j) {
        if (!IsQuotaRow(sheet, j)) break;
        s += Value(sheet, j, col::BuildInstallCost);
        if (Value(sheet, j, col::RowId) == 8) break;
      }
    }
    // Sums the unrounded amounts, so the total can differ slightly from the sum of the whole
    // numbers listed.
    total += s;
    next = ListRow(sheet, projectKind, stats, next, i, "元", AmountText(s));
  }
  if (stats.Rows() < next + 1) stats.SetRows(next + 1);
  const int totalRow = next;
  stats.SetTextMatrix(totalRow, sc::Name, "合 计");
  stats.SetTextMatrix(totalRow, sc::Unit, "元");
  if (total == 0) {
    stats.SetTextMatrix(totalRow, sc::Amount, "");
    return;
  }
  stats.SetTextMatrix(totalRow, sc::Amount, vb::CStr(std::floor(total * 100 + 0.5) / 100));
  for (int r = 1; r < stats.Rows(); ++r) {
    const double v = Value(stats, r, sc::Amount);
    if (v == 0) {
      SetCheck(stats, r, grid::kCheckNone);
      stats.SetTextMatrix(r, sc::Share, "");
    } else {
      SetCheck(stats, r, grid::kUnchecked);
      stats.SetTextMatrix(r, sc::Share, ShareText(v, total));
    }
  }
}

void ListQuantities(const grid::Grid& sheet, int projectKind, grid::Grid& stats) {
  StartList(stats, "数量");
  int next = 1;
  for (int i = 1; i < sheet.Rows(); ++i) {
    const bool hasQuantity = Value(sheet, i, col::Quantity) != 0;
    // ListRow moves on to the next row, so the row just written is kept for its tick box.
    const int r = next;
    next = ListRow(sheet, projectKind, stats, next, i, sheet.TextMatrix(i, col::Unit),
                   hasQuantity ? sheet.TextMatrix(i, col::Quantity) : std::string());
    SetCheck(stats, r, hasQuantity ? grid::kUnchecked : grid::kCheckNone);
  }
  stats.SetRows(next);
}

bool ShareOfTickedRows(grid::Grid& stats) {
  auto ticked = [&stats](int r) { return stats.Cell(grid::CellChecked, r, sc::Name) == grid::kChecked; };
  double sum = 0;
  // The last grid row stays out of the sum, though it can still receive a share if ticked.
  for (int r = 1; r <= stats.Rows() - 2; ++r)
    if (ticked(r)) sum += Value(stats, r, sc::Amount);
  if (sum == 0) return false;
  for (int r = 1; r < stats.Rows(); ++r) {
    const double v = Value(stats, r, sc::Amount);
    stats.SetTextMatrix(r, sc::Share, ticked(r) && v != 0 ? ShareText(v, sum) : std::string());
  }
  return true;
}

// Row 0 is the header, so 0 can stand for "none". The first worksheet row with the id wins.
int SourceRow(const grid::Grid& sheet, const grid::Grid& stats, int statsRow) {
  if (statsRow < 1 || statsRow >= stats.Rows()) return 0;
  const double id = std::nearbyint(Value(stats, statsRow, sc::RowId));
  if (id <= 0) return 0;
  for (int i = 1; i < sheet.Rows(); ++i)
    if (Value(sheet, i, col::RowId) == id) return i;
  return 0;
}

}  // namespace hyd::calc

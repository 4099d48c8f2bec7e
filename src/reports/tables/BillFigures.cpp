#include "reports/tables/WholeYuanTotals.h"
#include "reports/tables/BillFigures.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/CalcCells.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/TableFrame.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

// Val of a cell, the plain figures and ids of a bill the quick way: the tables walk every row
// of a long bill several times.
double Val(const grid::Grid& g, int r, int c) { return calc::CellValue(g, r, c); }

}  // namespace

double TenderAmount(double x, bool cents) { return cents ? Cents(x) : WholeYuan(x); }
double BillItemAmount(double quantity, double unitPrice, bool cents) { return TenderAmount(Cents(quantity * unitPrice), cents); }
double InsuranceAmount(double base, double perMille, bool cents) { return TenderAmount(Cents(base * perMille / 1000), cents); }

bool IsTenderLine(const grid::Grid& bill, int r) {
  const double flag = r >= 0 && r < bill.Rows() && bill.Cols() > 8 ? Val(bill, r, 8) : 0;
  return flag == kDayWorkLineFlag || flag == kContingencyLineFlag;
}

double UnitPriceOf(const grid::Grid& ws, int j, const UnitPriceEdits& edits) {
  const auto it = edits.find(j);
  return it != edits.end() ? it->second : Val(ws, j, col::UnitPrice);
}

std::string UnitPriceText(const grid::Grid& ws, int j, const UnitPriceEdits& edits) {
  const auto it = edits.find(j);
  return it != edits.end() ? Plain(it->second) : ws.TextMatrix(j, col::UnitPrice);
}

namespace {

// A priced item's amount from its quantity and unit price as read, or its stored amount when
// either is 0.
double PricedAmountOf(const grid::Grid& ws, int j, double q, double p, bool cents) {
  return q != 0 && p != 0 ? BillItemAmount(q, p, cents) : TenderAmount(Val(ws, j, col::BuildInstallCost), cents);
}

}  // namespace

double PricedItemAmount(const grid::Grid& ws, int j, const UnitPriceEdits& edits, bool cents) {
  return PricedAmountOf(ws, j, Val(ws, j, col::Quantity), UnitPriceOf(ws, j, edits), cents);
}

namespace {

bool IsPricedItem(const grid::Grid& ws, int j) {
  if (j + 1 >= ws.Rows()) return false;
  return (Val(ws, j, col::Level) >= 1 && Val(ws, j + 1, col::QuotaNumber) >= 10000) ||
         calc::TrimmedView(ws.TextMatrix(j, col::RowKind)) == "DJ";
}

}  // namespace

double PricedItemsBase(const grid::Grid& ws, const UnitPriceEdits& edits) {
  double base = 0;
  for (int j = 1; j + 1 < ws.Rows(); ++j)
    if (IsPricedItem(ws, j)) base += PricedItemAmount(ws, j, edits, true);
  return base;
}

namespace {

// The first row from the top that carries each of `ids` (0 where none does), in one pass over
// the rows: the rows that name the closing lines stand at the foot of a long bill.
template <std::size_t N>
std::array<int, N> RowsWithIds(const grid::Grid& ws, const std::array<double, N>& ids) {
  std::array<int, N> rows{};
  std::size_t left = N;
  for (int j = 1; j < ws.Rows() && left > 0; ++j) {
    const double id = Val(ws, j, col::RowId);
    for (std::size_t k = 0; k < N; ++k)
      if (rows[k] == 0 && id == ids[k]) {
        rows[k] = j;
        --left;
      }
  }
  return rows;
}

}  // namespace

BillParts BillPartsOf(const grid::Grid& ws, bool freeTable, bool cents, const UnitPriceEdits& edits) {
  BillParts out;
  const int R = ws.Rows();
  // The premium's base and the parts walk the same rows: each row's level, the quota number of
  // the row after it, its kind and a priced item's quantity and price are read once, in one pass
  // that also finds the list total (RowId 8), for both.
  struct Row {
    double level = 0, nextQuota = 0;
    bool priced = false;  // IsPricedItem
    double quantity = 0, price = 0;
    std::string_view kind;  // read where the level and the row after it do not settle `priced`
  };
  std::vector<Row> rows(static_cast<std::size_t>(std::max(R, 1)));
  int listTotal = 0;
  double base = 0;
  double level = R > 1 ? Val(ws, 1, col::Level) : 0;
  for (int j = 1; j < R; ++j) {
    Row& row = rows[static_cast<std::size_t>(j)];
    row.level = level;
    if (!freeTable && listTotal == 0 && Val(ws, j, col::RowId) == 8) listTotal = j;
    if (j + 1 >= R) break;
    level = Val(ws, j + 1, col::Level);
    row.nextQuota = Val(ws, j + 1, col::QuotaNumber);
    row.priced = row.level >= 1 && row.nextQuota >= 10000;
    if (!row.priced) {
      row.kind = calc::TrimmedView(ws.TextMatrix(j, col::RowKind));
      row.priced = row.kind == "DJ";
    }
    if (!row.priced) continue;
    row.quantity = Val(ws, j, col::Quantity);
    row.price = UnitPriceOf(ws, j, edits);
    base += PricedAmountOf(ws, j, row.quantity, row.price, true);
  }
  // The parts end above the list total (RowId 8): the day work below it enters the tender price
  // once, as its own line.
  int n = freeTable ? R - 2 : R - 4;
  if (listTotal > 0) n = std::min(n, listTotal - 1);
  int head = 0;
  double s = 0;
  for (int j = 1; j <= n; ++j) {
    const Row& row = rows[static_cast<std::size_t>(j)];
    if (row.level == 1) head = j;
    if (row.level > 1) {
      // Of a row of level 2 or more, priced is what the walk asks: a quota row after it, or "DJ".
      if (row.priced) {
        s += PricedAmountOf(ws, j, row.quantity, row.price, cents);
      } else {
        const double kindNumber = vb::Val(row.kind);
        if (kindNumber == 8001) s += InsuranceAmount(base, Val(ws, j, col::Quantity), cents);
        else if (kindNumber == 8002) s += TenderAmount(Val(ws, j, col::BuildInstallCost), cents);
      }
    }
    if (j == n || (j + 1 < R && rows[static_cast<std::size_t>(j + 1)].level == 1)) {
      // Before the first part head of a free table its first row names the part.
      const int h = head > 0 ? head : 1;
      const double own = Val(ws, h, col::BuildInstallCost);
      if (s == 0 && own != 0) s = TenderAmount(own, cents);
      out.parts.push_back({h, s});
      out.total += s;
      s = 0;
    }
  }
  return out;
}

double DayWorkTotal(const grid::Grid& ws, int dayWorkRow, bool cents) {
  double sum = 0;
  bool lines = false;
  for (int k = 1; k <= 3 && dayWorkRow + k < ws.Rows(); ++k) {
    const grid::TextRef text = ws.TextMatrix(dayWorkRow + k, col::BuildInstallCost);
    if (text::Trim(text).empty()) continue;
    lines = true;
    sum += TenderAmount(vb::Val(text), cents);
  }
  return lines ? Cents(sum) : TenderAmount(Val(ws, dayWorkRow, col::BuildInstallCost), cents);
}

BillClosing BillClosingOf(const grid::Grid& ws, bool freeTable, double listTotal, bool cents) {
  const auto byOption = [cents](double x) { return TenderAmount(x, cents); };
  BillClosing c;
  c.list = byOption(listTotal);
  c.listLessProvisional = c.list;
  const int R = ws.Rows();
  if (freeTable) {
    c.tender = Cents(listTotal);
    return c;
  }
  c.standardRows = R >= 10 && Val(ws, R - 1, col::RowId) == 16;
  if (!c.standardRows) {
    c.tender = c.list;
    return c;
  }
  // Each line takes its amount from the row that carries its RowId, wherever it stands.
  const auto [provisionalRow, dayWorkRow, contingencyRow] = RowsWithIds<3>(ws, {9, 11, 15});
  const double provisional = provisionalRow > 0 ? Val(ws, provisionalRow, col::BuildInstallCost) : 0;
  c.provisional = cents ? provisional : WholeYuan(provisional);
  c.listLessProvisional = byOption(c.list - c.provisional);
  c.dayWorkRow = dayWorkRow;
  c.dayWork = c.dayWorkRow > 0 ? DayWorkTotal(ws, c.dayWorkRow, cents) : 0;
  c.contingencyRow = contingencyRow;
  const std::vector<std::string> record =
      SplitRecord(c.contingencyRow > 0 ? ws.TextMatrix(c.contingencyRow, col::RowKind) : std::string(), Splitter::QuotaRecord);
  const double method = vb::Val(FieldOf(record, 1)), value = vb::Val(FieldOf(record, 2));
  if (method == 1) {
    c.contingencySet = true;
    c.contingency = byOption(value);
  } else if (method == 2) {
    c.contingencySet = true;
    const double a = c.listLessProvisional;
    c.contingency = cents ? vb::Int(a * value + 0.50001) / 100 : WholeYuan(a * value / 100);
  }
  // The sum of the printed lines it names.
  c.tender = byOption(c.list + c.dayWork + c.contingency);
  return c;
}

}  // namespace hyd::tables

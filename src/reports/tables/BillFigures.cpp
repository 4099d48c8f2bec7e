#include "reports/tables/BillFigures.h"

#include <string>

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/TableFrame.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

double Val(const grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }
double Yuan(double x) { return vb::Int(x + 0.50001); }

}  // namespace

double TenderAmount(double x, bool cents) { return cents ? Cents(x) : Yuan(x); }

bool IsTenderLine(const grid::Grid& bill, int r) {
  const double flag = r >= 0 && r < bill.Rows() && bill.Cols() > 8 ? Val(bill, r, 8) : 0;
  return flag == kDayWorkLineFlag || flag == kContingencyLineFlag;
}

BillParts BillPartsOf(const grid::Grid& ws, bool freeTable, double billItems, bool cents, const UnitPriceEdits& edits) {
  BillParts out;
  const int R = ws.Rows();
  const auto priceOf = [&](int j) {
    const auto it = edits.find(j);
    return it != edits.end() ? it->second : Val(ws, j, col::UnitPrice);
  };
  const auto amountOf = [&](int j) {
    const auto it = edits.find(j);
    const double q = Val(ws, j, col::Quantity);
    return it != edits.end() && q != 0 ? q * it->second : Val(ws, j, col::BuildInstallCost);
  };
  if (!edits.empty()) {
    // The premium's base as the calculation sums it (lowest items and "DJ" rows), at the prices
    // as edited.
    billItems = 0;
    for (int j = 1; j + 2 <= R; ++j) {
      const bool lowest = Val(ws, j, col::Level) >= 1 && Val(ws, j + 1, col::QuotaNumber) >= 10000;
      if (!lowest && text::Trim(ws.TextMatrix(j, col::RowKind)) != "DJ") continue;
      const double q = Val(ws, j, col::Quantity);
      billItems += q != 0 ? q * priceOf(j) : amountOf(j);
    }
  }
  // The last three closing rows of a bill are never part of a part.
  const int n = freeTable ? R - 2 : R - 4;
  int head = 0;
  double s = 0;
  for (int j = 1; j <= n; ++j) {
    const double level = Val(ws, j, col::Level);
    if (level == 1) head = j;
    if (level > 1) {
      const double q = Val(ws, j, col::Quantity), p = priceOf(j);
      const double a = amountOf(j);
      const std::string kind = text::Trim(ws.TextMatrix(j, col::RowKind));
      double add = 0;
      bool rounded = false;
      if (j + 1 < R && Val(ws, j + 1, col::QuotaNumber) >= 10000) add = q != 0 ? q * p : a;
      else if (kind == "DJ") add = q * p;
      else if (vb::Val(kind) == 8001) {
        if (billItems != 0) {
          add = cents ? vb::Int(billItems * q / 10 + 0.50001) / 100 : Yuan(billItems * q / 1000);
          rounded = true;
        } else {
          add = a;
        }
      } else if (vb::Val(kind) == 8002) add = a;
      s += rounded || cents ? add : Yuan(add);
    }
    if (j == n || (j + 1 < R && Val(ws, j + 1, col::Level) == 1)) {
      // Before the first part head of a free table its first row names the part.
      const int h = head > 0 ? head : 1;
      const double own = Val(ws, h, col::BuildInstallCost);
      if (s == 0 && own != 0) s = cents ? own : Yuan(own);
      out.parts.push_back({h, s});
      out.total += s;
      s = 0;
    }
  }
  return out;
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
  const double provisional = Val(ws, R - 8, col::BuildInstallCost);
  c.provisional = cents ? provisional : Yuan(provisional);
  c.listLessProvisional = byOption(listTotal - c.provisional);
  c.dayWork = byOption(Val(ws, R - 6, col::BuildInstallCost));
  c.dayWorkRow = R - 6;
  c.contingencyRow = R - 2;
  const std::vector<std::string> record = SplitRecord(ws.TextMatrix(R - 2, col::RowKind), Splitter::QuotaRecord);
  const double method = vb::Val(FieldOf(record, 1)), value = vb::Val(FieldOf(record, 2));
  if (method == 1) {
    c.contingencySet = true;
    c.contingency = byOption(value);
  } else if (method == 2) {
    c.contingencySet = true;
    const double a = c.listLessProvisional;
    c.contingency = cents ? vb::Int(a * value + 0.50001) / 100 : Yuan(a * value / 100);
  }
  c.tender = byOption(listTotal + c.dayWork + c.contingency);
  return c;
}

}  // namespace hyd::tables

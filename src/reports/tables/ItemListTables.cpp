// Tables 05 (building works), 08 (temporary works) and 10 (inundation and land acquisition): the
// item rows of one part of an estimate, each with quantity, unit price and amount. One builder,
// set up per table by the part it lists.
#include <array>
#include <string>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/EstimateTables.h"
#include "reports/tables/TableFrame.h"
#include "reports/tables/WholeYuanTotals.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

constexpr std::array<ColumnSpec, 6> kColumns{{
    {"编号", 700, kCentre},
    {"项 目 名 称", 2600, kLeft},
    {"单 位", 700, kCentre},
    {"数 量", 900, kCentre},
    {"单 价", 1000, kCentre},
    {"合 价", 1500, kCentre},
}};

struct PartListing {
  std::string_view title;
  std::string_view failure;
  double head;      // the part head (or, for table 10, the head of part Ⅱ) after which the walk starts
  double stopAtOrBelow;  // the walk stops at the first row whose RowId is at most this
  double takeAbove;      // rows taken: quota number below 10000 and RowId above this
  bool listsBills;       // a bill of quantities lists its items and the bill total
};

constexpr PartListing kTable05{"建筑工程概算表", "表05发生错误，请点击计算按钮后再预览或打印", 82, 99, 99, true};
constexpr PartListing kTable08{"临时工程概算表", "表08发生错误，请点击计算按钮后再预览或打印", 85, 99, 99, false};
constexpr PartListing kTable10{"淹没或场地征用概算表", "表10发生错误，请点击计算按钮后再预览或打印", 15, 19, 60, false};

double ValueAt(const grid::Grid& ws, int r, int c) { return vb::Val(ws.TextMatrix(r, c)); }

// `whole`: the whole-yuan figures of an estimate's rows (empty for a bill), which an item priced
// by its amount prints, so that an upper item is the sum of the figures printed under it.
void FillRow(const ModPubVar& pub, const grid::Grid& ws, int k, grid::Grid& g, int r, const std::vector<double>& whole) {
  g.SetTextMatrix(r, 0, text::Trim(ws.TextMatrix(k, col::ItemNumber)));
  g.SetTextMatrix(r, 1, LevelPrefix(pub, LevelOf(ws.TextMatrix(k, col::Level))) + text::Trim(ws.TextMatrix(k, col::Name)));
  g.SetTextMatrix(r, 2, text::Trim(ws.TextMatrix(k, col::Unit)));
  const double q = ValueAt(ws, k, col::Quantity);
  const double p = ValueAt(ws, k, col::UnitPrice);
  if (q != 0) g.SetTextMatrix(r, 3, Plain(q));
  if (p != 0) g.SetTextMatrix(r, 4, Plain(p));
  if (q * p != 0) {
    g.SetTextMatrix(r, 5, Plain(Cents(q * p)));
  } else {
    const double amount = ValueAt(ws, k, col::BuildInstallCost);
    if (amount != 0) g.SetTextMatrix(r, 5, Plain(whole.empty() ? amount : whole[static_cast<std::size_t>(k)]));
  }
}

// The rows of the part in worksheet order into report rows 1, 2, …; returns the next free row.
int ListRows(const PartListing& part, const ModPubVar& pub, const grid::Grid& ws, grid::Grid& g) {
  int r = 1;
  const std::vector<double> whole =
      pub.ProjectState.ProjectKind == 3 ? std::vector<double>() : EstimateWholeYuanFigures(ws);
  auto take = [&](int k) { FillRow(pub, ws, k, g, r++, whole); };
  if (pub.ProjectState.ProjectKind == 3) {
    if (!part.listsBills) return r;
    for (int k = 1; k < ws.Rows(); ++k) {
      const double id = ValueAt(ws, k, col::RowId);
      if (id == 9) break;
      if (id <= 8 || (id > 50 && ValueAt(ws, k, col::QuotaNumber) < 10000)) take(k);
    }
    return r;
  }
  int head = 0;
  for (int k = 1; k < ws.Rows() && head == 0; ++k)
    if (ValueAt(ws, k, col::RowId) == part.head) head = k;
  if (head == 0) return r;
  for (int k = head + 1; k < ws.Rows(); ++k) {
    const double id = ValueAt(ws, k, col::RowId);
    if (id <= part.stopAtOrBelow) break;
    if (id > part.takeAbove && ValueAt(ws, k, col::QuotaNumber) < 10000) take(k);
  }
  return r;
}

void DisplayPass(grid::Grid& g, bool formatted) {
  for (int i = 1; i < g.Rows(); ++i) {
    for (int c = 3; c <= 5; ++c) {
      std::string cell = g.TextMatrix(i, c);
      if (cell.empty()) continue;
      if (!formatted) {
        if (cell == "0") cell.clear();
        else cell = WithLeadingZero(cell);
        if (c == 5) cell = Formatted(cell, "###0");
      } else {
        cell = Formatted(cell, c == 5 ? "#,###,###,##0" : "###0.00");
      }
      g.SetTextMatrix(i, c, cell);
    }
  }
}

void BuildPartList(frmdywj& w, const PartListing& part) {
  RunTrapped(w, part.failure, [&] {
    const ModPubVar& pub = Pub(w);
    grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    w.Combo6.SetText("9");
    SetTitle(w, part.title);
    LayOut(g, ws.Rows(), kColumns, 1);
    // Only the rows written stay: an item without a name no longer cuts off the rows after it.
    g.SetRows(ListRows(part, pub, ws, g));
    DisplayPass(g, FormatTicked(w));
    CountSheets(w, 30);
  });
}

}  // namespace

void BuildTable05(frmdywj& w) { BuildPartList(w, kTable05); }
void BuildTable08(frmdywj& w) { BuildPartList(w, kTable08); }
void BuildTable10(frmdywj& w) { BuildPartList(w, kTable10); }

}  // namespace hyd::tables

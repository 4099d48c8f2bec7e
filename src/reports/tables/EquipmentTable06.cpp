// Table 06, the equipment and installation estimate: parts two and three with every item, the
// unit price and amount of each in the equipment pair of columns ("DJ" rows) or the installation
// pair, and the level-1 and level-2 items carrying the subtotals of the items below them.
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

constexpr std::array<ColumnSpec, 8> kColumns{{
    {"编号", 700, kCentre},
    {"项 目 名 称", 2600, kLeft},
    {"单 位", 700, kCentre},
    {"数 量", 900, kCentre},
    {"设备单价", 1000, kCentre},
    {"安装单价", 1000, kCentre},
    {"设备合价", 1200, kCentre},
    {"安装合价", 1200, kCentre},
}};

// What ends a subtotal group: the level of each listed row, with the part heads apart, so that
// a group of part two never runs into part three.
enum class Mark { kNone, kLevel1, kLevel2, kDeeper, kPartHead };

Mark MarkOf(long level) {
  if (level == 1) return Mark::kLevel1;
  if (level == 2) return Mark::kLevel2;
  if (level >= 3) return Mark::kDeeper;
  return Mark::kNone;
}

double ValueAt(const grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }

void Subtotals(grid::Grid& g, const std::vector<Mark>& marks, int c) {
  auto pass = [&](Mark head, auto ends) {
    int i = 1;
    while (i < g.Rows()) {
      if (marks[static_cast<std::size_t>(i)] != head) {
        ++i;
        continue;
      }
      double s = ValueAt(g, i, c);
      int j = i + 1;
      for (; j < g.Rows() && !ends(marks[static_cast<std::size_t>(j)]); ++j) s += ValueAt(g, j, c);
      g.SetTextMatrix(i, c, Plain(Cents(s)));
      i = j;
    }
  };
  pass(Mark::kLevel1, [](Mark m) { return m == Mark::kLevel1 || m == Mark::kPartHead; });
  pass(Mark::kLevel2, [](Mark m) { return m == Mark::kLevel1 || m == Mark::kLevel2 || m == Mark::kPartHead; });
}

}  // namespace

void BuildTable06(frmdywj& w) {
  RunTrapped(w, "表06发生错误，请点击计算按钮后再预览或打印", [&] {
    const ModPubVar& pub = Pub(w);
    grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    w.Combo6.SetText("9");
    SetTitle(w, "设备及安装工程概算表");
    LayOut(g, 11, kColumns, 1);

    auto isPartHead = [&](int k) {
      const double id = ValueAt(ws, k, col::RowId);
      return id == 83 || id == 84;
    };
    int start = 0;
    for (int k = 1; k <= ws.Rows() - 2 && start == 0; ++k)
      if (isPartHead(k)) start = k;
    // Index n of marks is report row n; row 0 and the trailing empty row carry no mark.
    std::vector<Mark> marks(1, Mark::kNone);
    int n = 0;
    for (int k = start; start != 0 && k < ws.Rows(); ++k) {
      const double id = ValueAt(ws, k, col::RowId);
      const bool head = isPartHead(k);
      if (id <= 99 && !head) break;
      if (!head && !(id > 99 && ValueAt(ws, k, col::QuotaNumber) < 10000)) continue;
      ++n;
      g.SetRows(n + 2);
      const long level = LevelOf(ws.TextMatrix(k, col::Level));
      marks.push_back(head ? Mark::kPartHead : MarkOf(level));
      g.SetTextMatrix(n, 0, text::Trim(ws.TextMatrix(k, col::ItemNumber)));
      g.SetTextMatrix(n, 1, LevelPrefix(pub, level) + text::Trim(ws.TextMatrix(k, col::Name)));
      g.SetTextMatrix(n, 2, text::Trim(ws.TextMatrix(k, col::Unit)));
      const bool equipment = text::Trim(ws.TextMatrix(k, col::RowKind)) == "DJ";
      const double q = ValueAt(ws, k, col::Quantity);
      const double amount = ValueAt(ws, k, col::BuildInstallCost);
      double p = 0;
      if (equipment) {
        p = ValueAt(ws, k, col::UnitPrice);
        if (amount != 0 && p * q == 0) g.SetTextMatrix(n, 6, Plain(amount));
      }
      if (k + 1 < ws.Rows() && ValueAt(ws, k + 1, col::QuotaNumber) >= 10000) {
        p = ValueAt(ws, k, col::UnitPrice);
        // An item priced by its quota rows whose price × quantity is 0 shows its stored amount.
        if (!equipment && amount != 0 && p * q == 0) g.SetTextMatrix(n, 7, Plain(amount));
      }
      if (q != 0) g.SetTextMatrix(n, 3, Plain(q));
      if (p != 0) g.SetTextMatrix(n, equipment ? 4 : 5, Plain(p));
      if (p * q != 0) g.SetTextMatrix(n, equipment ? 6 : 7, Plain(Cents(p * q)));
    }
    marks.resize(static_cast<std::size_t>(g.Rows()), Mark::kNone);
    // The amounts print in whole yuan: each subtotal adds the figures as printed.
    for (int i = 1; i < g.Rows(); ++i)
      for (int c : {6, 7})
        if (!g.TextMatrix(i, c).empty()) g.SetTextMatrix(i, c, Plain(WholeYuan(ValueAt(g, i, c))));
    Subtotals(g, marks, 6);
    Subtotals(g, marks, 7);

    const bool formatted = FormatTicked(w);
    for (int i = 1; i < g.Rows(); ++i) {
      for (int c = 3; c <= 7; ++c) {
        std::string cell = g.TextMatrix(i, c);
        if (cell.empty()) continue;
        if (!formatted) {
          if (cell == "0") cell.clear();
          else cell = WithLeadingZero(cell);
          if (c >= 6) cell = Formatted(cell, "##0");
        } else {
          cell = Formatted(cell, c >= 6 ? "#,###,###,##0" : "###0.00");
        }
        g.SetTextMatrix(i, c, cell);
      }
    }
    // The listed rows stay, the trailing empty row goes.
    g.SetRows(n + 1);
    CountSheets(w, 29);
  });
}

}  // namespace hyd::tables

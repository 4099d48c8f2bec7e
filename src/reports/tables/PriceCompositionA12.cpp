// 附12 工程项目单价构成分析表: each item that holds quota rows, its unit price and the share each of
// its quota rows (工序) contributes to one unit of it, five steps to a row pair; the last share
// takes the rounding so that the shares add up to the unit price.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "reports/tables/AnalysisTables.h"
#include "reports/tables/BillFigures.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/ReportSheets.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

constexpr std::array<ColumnSpec, 7> kColumns{{
    {"项目号", 900, kCentre},
    {"项目说明", 4500, kCentre},
    {"工序(1)", 1200, kCentre},
    {"工序(2)", 1200, kCentre},
    {"工序(3)", 1200, kCentre},
    {"工序(4)", 1200, kCentre},
    {"工序(5)", 1200, kCentre},
}};
constexpr const char* kSecondCaptions[7] = {"项目号",       "综合单价(1)+(2)+...(n)", "分项单价(1)", "分项单价(2)",
                                            "分项单价(3)", "分项单价(4)",             "分项单价(5)"};

bool IsQuotaRow(const grid::Grid& ws, int r) { return Value(ws.TextMatrix(r, col::QuotaNumber)) >= 10000; }

}  // namespace

void BuildTableA12(frmdywj& w) {
  RunTrapped(w, "附12发生错误，请点击计算按钮后再预览或打印", [&] {
    const grid::Grid& ws = Worksheet(w);
    const bool bill = Pub(w).ProjectState.ProjectKind == 3;
    grid::Grid& g = w.VSFlexGrid1;
    SetTitle(w, "工程项目单价构成分析表");
    LayOut(g, 2, kColumns, 1);
    g.SetFixedRows(2);
    g.SetRowHeight(0, 400);
    g.SetMergeCol(0, true);
    for (int c = 0; c < 7; ++c) g.SetTextMatrix(1, c, kSecondCaptions[c]);
    int pair = 2;  // the name row of the next free pair
    auto usePair = [&](int top) {
      if (g.Rows() < top + 2) g.SetRows(top + 2);
    };
    // Which rows are quota rows, each row's number read once: the walk asks of a row up to three
    // times (as a step, as the one after a step, as the one after an item).
    std::vector<char> quotaRows(static_cast<std::size_t>(std::max(ws.Rows(), 0)), 0);
    for (int r = 1; r < ws.Rows(); ++r) quotaRows[static_cast<std::size_t>(r)] = IsQuotaRow(ws, r);
    const auto isQuotaRow = [&](int r) { return quotaRows[static_cast<std::size_t>(r)] != 0; };
    // A pair is composed, its step names over their shares, and written in two steps; the shares
    // as the closing pass shows them, which then needs no pass of its own.
    ComposedLine<kColumns.size()> names, shares;
    // Every row is read, the worksheet's last one included: a step there still belongs to its item.
    for (int r = 1; r + 1 < ws.Rows(); ++r) {
      if (isQuotaRow(r) || !isQuotaRow(r + 1)) continue;
      usePair(pair);
      names.Clear();
      shares.Clear();
      names.Put(0, calc::TrimmedView(ws.TextMatrix(r, col::ItemNumber)));
      names.Put(1, calc::TrimmedView(ws.TextMatrix(r, col::Name)));
      const double quantity = Value(ws.TextMatrix(r, col::Quantity));
      // Without a quantity there is no unit price to divide: the shares stay empty and the price
      // cell says why.
      const bool priced = quantity != 0;
      const double own = priced ? Value(ws.TextMatrix(r, col::BuildInstallCost)) / quantity : 0;
      // A bill's item at its unit price as the bill prints it; a price edited in the report
      // window scales every step's share alike.
      const bool edited = bill && w.EditedUnitPrices.count(r) != 0;
      const double U = !priced ? 0 : bill ? UnitPriceOf(ws, r, w.EditedUnitPrices) : Cents(own);
      const double scale = edited && own != 0 ? U / own : 1;
      if (priced) shares.Own(1).append(Short(U)).append("元/").append(ws.TextMatrix(r, col::Unit));
      else shares.Put(1, "数量为0，无单价");
      // The pair written, then its price and the shares below the steps made bold, the price
      // italic too: a run of cells styled in one step, not a cell at a time.
      auto writePair = [&](int top, int lastStep) {
        names.WriteTo(g, top);
        shares.WriteTo(g, top + 1);
        const int first = top == pair ? 1 : 2;
        g.SetCell(grid::CellFontBold, top + 1, first, top + 1, lastStep, true);
        if (top == pair) g.SetCell(grid::CellFontItalic, pair + 1, 1, pair + 1, 1, true);
      };
      double T = 0;
      int c = 2, top = pair;
      for (int k = r + 1; k < ws.Rows() && isQuotaRow(k); ++k) {
        if (c > 6) {
          writePair(top, 6);
          names.Clear();
          shares.Clear();
          top += 2;
          usePair(top);
          c = 2;
        }
        names.Put(c, calc::TrimmedView(ws.TextMatrix(k, col::Name)));
        if (priced) {
          double P = Cents(Value(ws.TextMatrix(k, col::BuildInstallCost)) / quantity * scale);
          T += P;
          const bool last = k + 1 >= ws.Rows() || !isQuotaRow(k + 1);
          if (last && U - T != 0) P = Cents(U + P - T);
          shares.Own(c) = Short(P);
          shares.Finish(c);
        }
        ++c;
      }
      writePair(top, c - 1);
      pair = top + 2;
    }
    g.SetRows(pair);
    for (int c = 0; c < 7; ++c) g.SetColAlignment(c, kCentre);
    w.SetSheetLabels(1, SheetCountOf(*SheetRuleOf(32), g.Rows()));
  });
}

}  // namespace hyd::tables

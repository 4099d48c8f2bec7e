// Table 09, the independent costs estimate: every item of part five with the formula its amount
// came from (quantity × unit price, a rate of parts one to four, a cost-base formula resolved to
// its values, or the other-fee record's own text) and the amount.
#include <array>
#include <string>
#include <vector>

#include "calc/CalcProgram.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/EstimateTables.h"
#include "reports/tables/TableFrame.h"
#include "reports/tables/WholeYuanTotals.h"
#include "reports/window/frmdywj.h"
#include "shared/CostBaseTokens.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

constexpr std::array<ColumnSpec, 4> kColumns{{
    {"编号", 700, kCentre},
    {"项 目 名 称", 2600, kLeft},
    {"计  算  式", 2600, kCentre},
    {"合 价", 1500, kCentre},
}};

constexpr int kOtherFeeRecordColumn = 23;

double ValueAt(const grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }

// The other-fee record is the method number, a comma and the method's text. The text starts
// after the first comma, so a two-digit method or a record with further fields reads whole.
std::string FormulaOf(frmdywj& w, int k, const std::string& record) {
  ModPubVar& pub = Pub(w);
  const std::size_t comma = record.find(',');
  const double method = vb::Val(record.substr(0, comma));
  const std::string body = comma == std::string::npos ? std::string() : text::Trim(record.substr(comma + 1));
  if (method == 1) {
    const auto& parts = pub.ProjectCostTotals.PartTotals;
    const double s = Cents(parts[1] + parts[2] + parts[3] + parts[4]);
    // Only the rate: some forms of the other-fee dialog add fields after it.
    const std::string rate = text::Trim(body.substr(0, body.find(',')));
    return Short(s) + "×" + rate + "%＝";
  }
  if (method == 6) {
    pub.TextRecordBuffer.LineBuffer = body;
    pub.ProjectState.FormulaContextRow = k;
    FormulaContext ctx{Worksheet(w), pub.TextRecordBuffer, pub.ProjectState, pub.ProjectCostTotals,
                       pub.RowCostResult, pub.RowRateVector, pub.ResourceTables.ResourceBudgetPrice[1],
                       pub.DisplaySettings.FeeAmountDecimals, calc::FormulaMessage(w.Program())};
    ResolveCostBaseTokens(ctx);
    return pub.TextRecordBuffer.LineBuffer + "＝";
  }
  return body + "＝";
}

}  // namespace

void BuildTable09(frmdywj& w) {
  RunTrapped(w, "表09发生错误，请点击计算按钮后再预览或打印", [&] {
    const ModPubVar& pub = Pub(w);
    grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    w.Combo6.SetText("9");
    SetTitle(w, "独立费用概算表");
    LayOut(g, ws.Rows(), kColumns, 1);

    int r = 1;
    if (pub.ProjectState.ProjectKind != 3) {
      // The amounts print in whole yuan: an upper item as the sum of the figures printed under it.
      const std::vector<double> whole = EstimateWholeYuanFigures(ws);
      for (int head = 1; head < ws.Rows(); ++head) {
        if (ValueAt(ws, head, col::RowId) != 86) continue;
        for (int k = head + 1; k < ws.Rows(); ++k) {
          const double id = ValueAt(ws, k, col::RowId);
          if (id <= 99) break;
          if (ValueAt(ws, k, col::QuotaNumber) >= 10000) continue;
          g.SetTextMatrix(r, 0, text::Trim(ws.TextMatrix(k, col::ItemNumber)));
          g.SetTextMatrix(r, 1, LevelPrefix(pub, LevelOf(ws.TextMatrix(k, col::Level))) +
                                    text::Trim(ws.TextMatrix(k, col::Name)));
          const double q = ValueAt(ws, k, col::Quantity);
          const double p = ValueAt(ws, k, col::UnitPrice);
          const double amount = ValueAt(ws, k, col::BuildInstallCost);
          if (q * p != 0) {
            g.SetTextMatrix(r, 2, Short(q) + "×" + Short(p) + "＝");
            g.SetTextMatrix(r, 3, Plain(q * p));
          } else if (amount != 0) {
            const std::string record = text::Trim(ws.TextMatrix(k, kOtherFeeRecordColumn));
            if (!record.empty()) g.SetTextMatrix(r, 2, FormulaOf(w, k, record));
            g.SetTextMatrix(r, 3, Plain(whole[static_cast<std::size_t>(k)]));
          }
          ++r;
        }
      }
    }
    const bool formatted = FormatTicked(w);
    for (int i = 1; i < r; ++i) {
      std::string cell = g.TextMatrix(i, 3);
      if (cell.empty()) continue;
      if (!formatted) {
        if (cell == "0") cell.clear();
        else cell = WithLeadingZero(cell);
        cell = Formatted(cell, "##0");
      } else {
        cell = Formatted(cell, "#,###,###,##0");
      }
      g.SetTextMatrix(i, 3, cell);
    }
    // Only the rows written stay: an item without a name no longer cuts off the rows after it.
    g.SetRows(r);
    CountSheets(w, 30);
  });
}

}  // namespace hyd::tables

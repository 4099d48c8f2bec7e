// 附02, the project total price table: one row per part of the bill with the part's amount, then
// either the total row 24 or, in layout 3, the six rows from the list total to the tender price.
// Its totals stay in the report window (BillTotalPrice, BillTenderPrice).
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/WholeYuanTotals.h"
#include "reports/tables/BillFigures.h"
#include "reports/tables/BillTables.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/frmdywj.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

constexpr std::array<ColumnSpec, 4> kColumns{{
    {"序号", 600, kCentre},
    {"工程项目名称", 3000, kLeft},
    {"金额（元）", 1200, kCentre},
    {"备  注", 1300, kLeft},
}};

constexpr int kTotalRow = 24;

double Val(const grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }

}  // namespace

void BuildTotalPriceTable22(frmdywj& w) {
  RunTrapped(w, "工程项目总价表有问题，请您检查后再试", "出错提示", [&] {
    const ModPubVar& pub = Pub(w);
    const grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    const bool cents = w.Check12.Value() == ui::kChecked;
    const bool freeTable = pub.ProjectState.ProjectSubKind == 88;
    const auto byOption = [cents](double x) { return Plain(cents ? Cents(x) : WholeYuan(x)); };

    w.Option14.SetValue(true);
    w.Option14.SetEnabled(false);
    w.Option15.SetEnabled(false);
    w.Text3.SetText("1417");
    w.Text4.SetText("100");
    w.Text5.SetText("1020");
    w.Text6.SetText("900");
    w.Combo6.SetText("12");
    SetTitle(w, "工程项目总价表");
    // Room for the parts, the summary rows below them and the total row 24 of the short
    // layouts: a bill of many parts grows the grid instead of losing its last parts.
    int partHeads = 0;
    for (int j = 1; j < ws.Rows(); ++j)
      if (Val(ws, j, col::Level) == 1) ++partHeads;
    LayOut(g, std::max(30, partHeads + 9), kColumns, 1);
    g.SetRowHeight(0, 400);
    g.SetFixedAlignment(1, kCentre);
    g.SetFixedAlignment(3, kCentre);

    const int R = ws.Rows();
    const int n = freeTable ? R - 2 : R - 4;
    int listTotalRow = 0;
    if (!freeTable)
      for (int j = 1; j <= n; ++j)
        if (Val(ws, j, col::RowId) == 8) listTotalRow = j;
    const BillParts parts = BillPartsOf(ws, freeTable, cents, w.EditedUnitPrices);
    int r = 1;
    for (const BillPart& part : parts.parts) {
      g.SetTextMatrix(r, 0, ws.TextMatrix(part.headRow, col::ItemNumber));
      g.SetTextMatrix(r, 1, ws.TextMatrix(part.headRow, col::Name));
      g.SetTextMatrix(r, 2, byOption(part.amount));
      g.SetTextMatrix(r, 3, text::Trim(ws.TextMatrix(part.headRow, col::Remark)));
      ++r;
    }
    const double total = parts.total;
    const BillClosing closing = BillClosingOf(ws, freeTable, total, cents);

    if (text::Trim(w.Combo1.Text()) != "3   变体工程项目总价表") {
      const int totalRow = std::max(kTotalRow, r);
      g.SetRows(totalRow + 1);
      g.SetTextMatrix(totalRow, 0, "");
      g.SetTextMatrix(totalRow, 1, "合计");
      g.SetTextMatrix(totalRow, 2, byOption(total));
      // Named as the tender price, the row holds the tender price; what it adds to the parts,
      // the day work and the contingency, stands on lines of its own above it.
      if (text::Trim(w.Combo1.Text()) == "2   变体工程项目总价表") {
        std::vector<std::pair<int, double>> lines;
        if (closing.standardRows)
          for (const auto& [row, amount] : {std::pair{closing.dayWorkRow, closing.dayWork},
                                            std::pair{closing.contingencyRow, closing.contingency}})
            if (amount != 0) lines.emplace_back(row, amount);
        const int tenderRow = std::max(totalRow, r + static_cast<int>(lines.size()));
        g.SetRows(tenderRow + 1);
        g.SetTextMatrix(totalRow, 1, "");
        g.SetTextMatrix(totalRow, 2, "");
        int line = tenderRow - static_cast<int>(lines.size());
        for (const auto& [row, amount] : lines) {
          g.SetTextMatrix(line, 1, text::Trim(ws.TextMatrix(row, col::Name)));
          g.SetTextMatrix(line++, 2, byOption(amount));
        }
        g.SetTextMatrix(tenderRow, 0, "");
        g.SetTextMatrix(tenderRow, 1, freeTable ? std::string("投标总价") : text::Trim(ws.TextMatrix(R - 1, col::Name)));
        g.SetTextMatrix(tenderRow, 2, Plain(closing.tender));
      }
    } else {
      int i = 1;
      while (i < g.Rows() && !g.TextMatrix(i, 1).empty()) ++i;
      if (i + 5 >= g.Rows()) g.SetRows(i + 6);
      const auto nameAt = [&](int offset, const char* literal) {
        return freeTable || listTotalRow == 0 ? std::string(literal)
                                              : text::Trim(ws.TextMatrix(listTotalRow + offset, col::Name));
      };
      const std::string n0 = std::to_string(i), n1 = std::to_string(i + 1), n2 = std::to_string(i + 2),
                        n3 = std::to_string(i + 3), n4 = std::to_string(i + 4);
      g.SetTextMatrix(i, 1, nameAt(0, "第一至五部分清单合计"));
      g.SetTextMatrix(i, 2, Plain(closing.list));
      g.SetTextMatrix(i + 1, 1, nameAt(1, "已包含在清单合计中的专项暂定金额小计"));
      g.SetTextMatrix(i + 2, 1, nameAt(2, "清单合计减去专项暂定金额") + "（即" + n0 + "－" + n1 + "）＝" + n2);
      g.SetTextMatrix(i + 3, 1, nameAt(3, "计日工合计"));
      g.SetTextMatrix(i + 4, 1, nameAt(7, "不可预见费（暂定金额）"));
      g.SetTextMatrix(i + 5, 1, nameAt(8, "投标价") + "（" + n0 + "+" + n3 + "+" + n4 + "）" + "=" + vb::Str(i + 5));
      g.SetTextMatrix(i + 2, 2, Plain(closing.listLessProvisional));
      g.SetTextMatrix(i + 5, 2, Plain(closing.tender));
      if (closing.standardRows) {
        g.SetTextMatrix(i + 1, 2, Plain(closing.provisional));
        g.SetTextMatrix(i + 3, 2, Plain(closing.dayWork));
        if (closing.contingencySet) g.SetTextMatrix(i + 4, 2, Plain(closing.contingency));
      }
      g.SetRows(i + 6);
    }

    // The amounts only: names and remarks that begin with a number keep their text ("0.5m").
    for (int i = 1; i < g.Rows(); ++i) FinishNumber(g, i, 2);
    w.BillTotalPrice = total;
    w.BillTenderPrice = closing.tender;
    w.SetSheetLabels(1, 1);
  });
}

}  // namespace hyd::tables

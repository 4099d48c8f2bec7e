// Table 03, the building and installation cost calculation: report row r shows worksheet row r,
// every quota row priced afresh into its cost components, every item with the subtotals of the
// rows of its group, and in a bill the column totals in its last row.
#include <array>
#include <string>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/EstimateTables.h"
#include "reports/tables/RowPricing.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

constexpr std::array<ColumnSpec, 17> kColumns{{
    {"序号", 670, kLeft},
    {"工程名称", 2070, kLeft},
    {"单位", 730, kCentre},
    {"工程量", 790, kCentre},
    {"人工费", 800, kCentre},
    {"材料费", 750, kCentre},
    {"机械使用费", 750, kCentre},
    {"直接工程费", 780, kCentre},
    {"措施费", 620, kCentre},
    {"直接费", 810, kCentre},
    {"间接费", 820, kCentre},
    {"利润", 640, kCentre},
    {"材料补差", 650, kCentre},
    {"税金", 900, kCentre},
    {"建安工程费合计(元)", 750, kCentre},
    {"单价(元)", -1, kCentre},
    {"", 0, kCentre},
}};

constexpr int kMarkColumn = 16;
constexpr int kFirstCost = 4, kLastCost = 13;
constexpr int kSectionCoefficients = 18;

// What the subtotals need of each worksheet row, read once.
struct RowFacts {
  double level = 0;
  double quota = 0;
  bool leaf = false;
};

RowFacts FactsOf(const grid::Grid& ws, int k) {
  RowFacts f;
  f.level = vb::Val(ws.TextMatrix(k, col::Level));
  f.quota = vb::Val(ws.TextMatrix(k, col::QuotaNumber));
  const std::string kind = text::Trim(ws.TextMatrix(k, col::RowKind));
  const double kindValue = vb::Val(kind);
  f.leaf = f.quota >= 1 || kind == "DJ" || kindValue == 8001 || kindValue == 8002;
  return f;
}

// Each group head (a level of 1 or more, not a leaf) gets the totals of the leaf rows of its
// group: the deeper rows up to the first one that is not deeper and is no quota row.
void GroupSubtotals(grid::Grid& g, const std::vector<RowFacts>& facts, int lastBody) {
  std::array<double, kLastCost - kFirstCost + 1> t{};
  for (int i = 1; i < lastBody; ++i) {
    const RowFacts& head = facts[static_cast<std::size_t>(i)];
    if (head.level < 1 || head.leaf) continue;
    t.fill(0);
    for (int j = i + 1; j <= lastBody; ++j) {
      const RowFacts& row = facts[static_cast<std::size_t>(j)];
      if (row.level <= head.level && row.quota < 1) break;
      if (row.leaf)
        for (int c = kFirstCost; c <= kLastCost; ++c) t[static_cast<std::size_t>(c - kFirstCost)] += vb::Val(g.TextMatrix(j, c));
    }
    for (int c = kFirstCost; c <= kLastCost; ++c) g.SetTextMatrix(i, c, Plain(Cents(t[static_cast<std::size_t>(c - kFirstCost)])));
  }
}

void FormatPass(grid::Grid& g, bool formatted) {
  for (int i = 1; i < g.Rows(); ++i) {
    for (int c = 3; c <= 15; ++c) {
      const std::string& cell = g.TextMatrix(i, c);
      if (cell.empty()) continue;
      std::string shown = c == 3 || !formatted ? WithLeadingZero(cell) : Formatted(cell, "##0.00");
      if (vb::Val(shown) == 0) shown.clear();
      if (shown != cell) g.SetTextMatrix(i, c, shown);
    }
  }
}

}  // namespace

void BuildTable03(frmdywj& w) {
  ModPubVar& pub = Pub(w);
  // The failure message names the row being walked, or after the walk the worksheet's row count.
  int32_t costRow = 0;
  try {
    grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    SetTitle(w, "建 筑 安 装 工 程 费 计 算 表");
    LayOut(g, ws.Rows(), kColumns, 1);
    const int16_t kind = pub.ProjectState.ProjectKind;
    const bool freeTable = kind == 3 && pub.ProjectState.ProjectSubKind == 88;
    const double endId = kind == 3 ? 9 : 21;
    const bool hideQuotaNumbers = w.Check7.Value() == ui::kChecked;
    RowPricing pricing(w);

    std::vector<RowFacts> facts(1);
    facts.reserve(static_cast<std::size_t>(ws.Rows()));
    const int last = ws.Rows() - 1;
    for (costRow = 1; costRow <= last; ++costRow) {
      const int r = costRow;
      const RowFacts& f = facts.emplace_back(FactsOf(ws, r));
      const bool quotaRow = f.quota > 10000;
      if (f.quota < 10000) pricing.SetFactorsFrom(ws.TextMatrix(r, kSectionCoefficients));
      g.SetTextMatrix(r, 0, LevelPrefix(pub, LevelOf(ws.TextMatrix(r, col::Level))) + text::Trim(ws.TextMatrix(r, col::ItemNumber)));
      g.SetTextMatrix(r, 1, text::Trim(ws.TextMatrix(r, col::Name)));
      g.SetTextMatrix(r, 2, ws.TextMatrix(r, col::Unit));
      g.SetTextMatrix(r, 3, ws.TextMatrix(r, col::Quantity));
      const std::string& amount = ws.TextMatrix(r, col::BuildInstallCost);
      g.SetTextMatrix(r, 14, amount);
      g.SetTextMatrix(r, 15, ws.TextMatrix(r, col::UnitPrice));
      if (quotaRow) {
        g.SetTextMatrix(r, 0, hideQuotaNumbers ? std::string() : ws.TextMatrix(r, col::QuotaNumber));
        g.SetTextMatrix(r, kMarkColumn, "18");
        if (vb::Val(amount) != 0) {
          const RowCostResult& cost = pricing.Cost(r);
          const double parts[] = {cost.RowLabourCost,  cost.RowMaterialCost, cost.RowMachineCost, cost.RowDirectWorksCost,
                                  cost.RowMeasuresFee, cost.RowDirectCost,   cost.RowIndirectFee, cost.RowProfit,
                                  cost.RowPriceDifference, cost.RowTax,      cost.RowInstallTotal};
          for (int c = kFirstCost; c <= 14; ++c) g.SetTextMatrix(r, c, Plain(Cents(parts[c - kFirstCost])));
        }
      }
      // The end row of the project's kind closes the table; a free table runs to its last row,
      // and so does any project whose end row is missing.
      if (!freeTable && r < last && vb::Val(ws.TextMatrix(r + 1, col::RowId)) == endId) {
        g.SetRows(r + 1);
        break;
      }
    }
    pricing.Finish(costRow > last ? last : costRow);
    costRow = ws.Rows();

    const int lastBody = g.Rows() - 1;
    GroupSubtotals(g, facts, lastBody);
    if (kind == 3) {
      // A free table gets a total row of its own below its last row, which stays as it is.
      const int totals = freeTable ? g.Rows() : lastBody;
      if (freeTable) g.SetRows(g.Rows() + 1);
      for (int c = kFirstCost; c <= kLastCost; ++c) {
        double s = 0;
        for (int i = 1; i <= lastBody; ++i)
          if (facts[static_cast<std::size_t>(i)].leaf) s += vb::Val(g.TextMatrix(i, c));
        g.SetTextMatrix(totals, c, Plain(Cents(s)));
      }
    }
    FormatPass(g, FormatTicked(w));
    if (freeTable) {
      double s = 0;
      for (int k = 1; k < ws.Rows(); ++k)
        if (vb::Val(ws.TextMatrix(k, col::QuotaNumber)) >= 10000 || ws.TextMatrix(k, col::RowKind) == "DJ")
          s += vb::Val(ws.TextMatrix(k, col::BuildInstallCost));
      g.SetTextMatrix(g.Rows() - 1, 1, "合  计");
      g.SetTextMatrix(g.Rows() - 1, 14, Plain(Cents(s)));
    }
    CountSheets(w, 32);
  } catch (const std::exception&) {
    w.GetHost().MsgBox("表03发生错误，请点击计算按钮后再预览或打印 " + vb::CStr(costRow), ui::kOkOnly, ui::kInformation,
                       "问题提示");
  }
}

}  // namespace hyd::tables

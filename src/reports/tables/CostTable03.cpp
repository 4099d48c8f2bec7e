// Table 03, the building and installation cost calculation: report row r shows worksheet row r,
// every quota row priced afresh into its cost components, every item with the subtotals of the
// rows of its group, and in a bill the column totals in its last row.
#include <array>
#include <string>
#include <vector>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/EstimateTables.h"
#include "reports/tables/FeeLadder.h"
#include "reports/tables/RowPricing.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

// The cell without its outer spaces, as text::Trim gives it, without a copy of a long name.
std::string_view Trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

namespace col = worksheet_columns;

// Every step of the cost ladder has a column of its own, so that a row's columns add up to its
// total: 直接费 is 直接工程费, 措施费 and 现场经费; the total is 直接费 and the fees after it.
constexpr std::array<ColumnSpec, 20> kColumns{{
    {"序号", 670, kLeft},
    {"工程名称", 2070, kLeft},
    {"单位", 730, kCentre},
    {"工程量", 790, kCentre},
    {"人工费", 800, kCentre},
    {"材料费", 750, kCentre},
    {"机械使用费", 750, kCentre},
    {"直接工程费", 780, kCentre},
    {"措施费", 620, kCentre},
    {kSiteFeeName, 620, kCentre},
    {"直接费", 810, kCentre},
    {"间接费", 820, kCentre},
    {kEquipmentFeeName, 750, kCentre},
    {"利润", 640, kCentre},
    {"材料补差", 650, kCentre},
    {"税金", 900, kCentre},
    {kStageFactorName, 750, kCentre},
    {"建安工程费合计(元)", 750, kCentre},
    {"单价(元)", -1, kCentre},
    {"", 0, kCentre},
}};

constexpr int kMarkColumn = kCostTable03Columns - 1;
constexpr int kFirstCost = 4, kLastCost = 16;
constexpr int kTotalColumn = kLastCost + 1, kUnitPriceColumn = kLastCost + 2;
constexpr int kSectionCoefficients = 18;

constexpr int kCostCount = kLastCost - kFirstCost + 1;
using Costs = std::array<double, kCostCount>;

// What the subtotals need of each body row, read once, with the cost columns as numbers (the
// two-decimal values the cells will show) while the table is worked out.
struct BodyRow {
  double level = 0;
  double quota = 0;
  bool leaf = false;
  bool hasCosts = false;  // columns 4 to 13 are written from `costs`
  Costs costs{};
};

BodyRow FactsOf(const grid::Grid& ws, int k) {
  BodyRow f;
  f.level = Value(ws.TextMatrix(k, col::Level));
  f.quota = Value(ws.TextMatrix(k, col::QuotaNumber));
  const std::string kind = text::Trim(ws.TextMatrix(k, col::RowKind));
  const double kindValue = Value(kind);
  f.leaf = f.quota >= 1 || kind == "DJ" || kindValue == 8001 || kindValue == 8002;
  return f;
}

// Each group head (a level of 1 or more, not a leaf) gets the totals of the leaf rows of its
// group: the deeper rows up to the first one that is not deeper and is no quota row. A head on
// the last body row is left alone.
void GroupSubtotals(std::vector<BodyRow>& rows, int lastBody) {
  for (int i = 1; i < lastBody; ++i) {
    BodyRow& head = rows[static_cast<std::size_t>(i)];
    if (head.level < 1 || head.leaf) continue;
    Costs t{};
    for (int j = i + 1; j <= lastBody; ++j) {
      const BodyRow& row = rows[static_cast<std::size_t>(j)];
      if (row.level <= head.level && row.quota < 1) break;
      if (row.leaf)
        for (int c = 0; c < kCostCount; ++c) t[static_cast<std::size_t>(c)] += row.costs[static_cast<std::size_t>(c)];
    }
    for (double& x : t) x = Cents(x);
    head.costs = t;
    head.hasCosts = true;
  }
}

// What a cell shows: unformatted (and always in column 3) a value between 0 and 1 with its one
// "0" before the point, formatted "##0.00"; nothing for a value of 0.
std::string Shown(double value, std::string_view text, bool formatted) {
  if (formatted) {
    std::string s = Formatted(text, "##0.00");
    if (Value(s) == 0) s.clear();
    return s;
  }
  if (value == 0) return {};
  if (value > 0 && value < 1) return "0" + vb::StrTrim(value);
  return std::string(text);
}

void ShowCell(grid::Grid& g, int r, int c, bool formatted) {
  const std::string& cell = g.TextMatrix(r, c);
  if (cell.empty()) return;
  const bool asFormatted = formatted && c >= 4;
  const double value = Value(cell);
  // A plain figure of 1 or more, or below 0, is shown as it stands: no copy of it.
  if (!asFormatted && value != 0 && !(value > 0 && value < 1)) return;
  const std::string shown = Shown(value, cell, asFormatted);
  if (shown != cell) g.SetTextMatrix(r, c, shown);
}

// The cost columns from their numbers: the same texts as the cells' own pass gives.
void WriteCosts(grid::Grid& g, int r, const Costs& costs, bool formatted) {
  for (int c = 0; c < kCostCount; ++c) {
    const double x = costs[static_cast<std::size_t>(c)];
    std::string shown;
    if (formatted) {
      shown = calc::FixedText(x, 2);
      if (Value(shown) == 0) shown.clear();
    } else if (x != 0 && !(x > 0 && x < 1)) {
      shown = Plain(x);  // what Shown keeps; the others never need the plain text
    } else {
      shown = Shown(x, {}, false);
    }
    g.SetTextMatrix(r, kFirstCost + c, shown);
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

    std::vector<BodyRow> rows(1);
    rows.reserve(static_cast<std::size_t>(ws.Rows()) + 1);
    const int last = ws.Rows() - 1;
    for (costRow = 1; costRow <= last; ++costRow) {
      const int r = costRow;
      BodyRow& f = rows.emplace_back(FactsOf(ws, r));
      const bool quotaRow = f.quota > 10000;
      if (f.quota < 10000) pricing.SetFactorsFrom(ws.TextMatrix(r, kSectionCoefficients));
      // A quota row shows its quota number (or nothing) in column 0 instead.
      if (!quotaRow)
        g.SetTextMatrix(r, 0, LevelPrefix(pub, LevelOf(ws.TextMatrix(r, col::Level))) + text::Trim(ws.TextMatrix(r, col::ItemNumber)));
      g.SetTextMatrix(r, 1, Trimmed(ws.TextMatrix(r, col::Name)));
      g.SetTextMatrix(r, 2, ws.TextMatrix(r, col::Unit));
      g.SetTextMatrix(r, 3, ws.TextMatrix(r, col::Quantity));
      const std::string& amount = ws.TextMatrix(r, col::BuildInstallCost);
      g.SetTextMatrix(r, kTotalColumn, amount);
      g.SetTextMatrix(r, kUnitPriceColumn, ws.TextMatrix(r, col::UnitPrice));
      if (quotaRow) {
        g.SetTextMatrix(r, 0, hideQuotaNumbers ? std::string() : ws.TextMatrix(r, col::QuotaNumber));
        g.SetTextMatrix(r, kMarkColumn, "18");
        if (Value(amount) != 0) {
          const RowCostResult& cost = pricing.Cost(r);
          const FeeLadder l = FeeLadder::Of(cost);
          f.costs = {Cents(cost.RowLabourCost), Cents(cost.RowMaterialCost), Cents(cost.RowMachineCost),
                     Cents(l.directWorks),      Cents(l.measures),           Cents(l.site),
                     Cents(l.direct),           Cents(l.indirect),           Cents(l.equipment),
                     Cents(l.profit),           Cents(l.priceDifference),    Cents(l.tax),
                     Cents(l.stage)};
          f.hasCosts = true;
          g.SetTextMatrix(r, kTotalColumn, Plain(Cents(cost.RowInstallTotal)));
        }
      }
      // The end row of the project's kind closes the table; a free table runs to its last row,
      // and so does any project whose end row is missing.
      if (!freeTable && r < last && Value(ws.TextMatrix(r + 1, col::RowId)) == endId) {
        g.SetRows(r + 1);
        break;
      }
    }
    pricing.Finish(costRow > last ? last : costRow);
    costRow = ws.Rows();

    const int lastBody = g.Rows() - 1;
    GroupSubtotals(rows, lastBody);
    if (kind == 3) {
      // A free table gets a total row of its own below its last row, which stays as it is.
      if (freeTable) {
        g.SetRows(g.Rows() + 1);
        rows.emplace_back();
      }
      Costs s{};
      for (int i = 1; i <= lastBody; ++i) {
        const BodyRow& row = rows[static_cast<std::size_t>(i)];
        if (row.leaf)
          for (int c = 0; c < kCostCount; ++c) s[static_cast<std::size_t>(c)] += row.costs[static_cast<std::size_t>(c)];
      }
      for (double& x : s) x = Cents(x);
      BodyRow& totals = rows[static_cast<std::size_t>(g.Rows() - 1)];
      totals.costs = s;
      totals.hasCosts = true;
    }
    const bool formatted = FormatTicked(w);
    for (int i = 1; i < g.Rows(); ++i) {
      const BodyRow& row = rows[static_cast<std::size_t>(i)];
      ShowCell(g, i, 3, formatted);
      if (row.hasCosts) WriteCosts(g, i, row.costs, formatted);
      ShowCell(g, i, kTotalColumn, formatted);
      ShowCell(g, i, kUnitPriceColumn, formatted);
    }
    if (freeTable) {
      double s = 0;
      for (int k = 1; k < ws.Rows(); ++k)
        if (Value(ws.TextMatrix(k, col::QuotaNumber)) >= 10000 || ws.TextMatrix(k, col::RowKind) == "DJ")
          s += Value(ws.TextMatrix(k, col::BuildInstallCost));
      g.SetTextMatrix(g.Rows() - 1, 1, "合  计");
      g.SetTextMatrix(g.Rows() - 1, kTotalColumn, Plain(Cents(s)));
    }
    CountSheets(w, 32);
  } catch (const std::exception&) {
    w.GetHost().MsgBox("表03发生错误，请点击计算按钮后再预览或打印 " + vb::CStr(costRow), ui::kOkOnly, ui::kInformation,
                       "问题提示");
  }
}

}  // namespace hyd::tables

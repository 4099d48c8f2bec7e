// Table 03, the building and installation cost calculation: report row r shows worksheet row r,
// every quota row priced afresh into its cost components, every item with the subtotals of the
// rows of its group, and in a bill the column totals in its last row.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
#include "reports/tables/WholeYuanTotals.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

// The cell without its outer spaces, without a copy of a long name.
using calc::TrimmedView;

namespace col = worksheet_columns;

// Every step of the cost ladder has a column of its own, so that a row's columns add up to its
// total: 直接费 is 直接工程费, 措施费 and 现场经费; the total is 直接费 and the fees after it.
constexpr std::array<ColumnSpec, kCostTable03Columns> kColumns{{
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
  double level = 0;  // read only where the subtotals use it: on rows below quota number 1
  double quota = 0;
  bool leaf = false;
  bool quotaRow = false;
  bool costed = false;    // a quota row priced: its total is `total`
  bool hasCosts = false;    // columns 4 to 16 are written from `costs`
  bool laterCosts = false;  // given after the walk: subtotals and totals
  double total = 0;
  double totalCents = 0;  // the total's whole cents, which its text is written from
  Costs costs{};
  Costs cents{};  // each cost as its whole number of cents, which its text is written from

  // The costs := `exact` to the cent.
  void SetCosts(const Costs& exact) {
    for (std::size_t c = 0; c < costs.size(); ++c) {
      cents[c] = WholeCents(exact[c]);
      costs[c] = cents[c] / 100;
    }
  }
};

// A worksheet row's cells by column, the ones never written empty; a column outside the
// worksheet raises as TextMatrix does.
class SheetRow {
 public:
  SheetRow(const grid::Grid& ws, int r) : ws_(ws), r_(r), cells_(ws.RowTexts(r)) {}
  std::string_view operator[](int c) const {
    if (static_cast<std::size_t>(c) < cells_.size()) return cells_[static_cast<std::size_t>(c)];
    return ws_.TextMatrix(r_, c);
  }

 private:
  const grid::Grid& ws_;
  int r_;
  grid::RowTextsView cells_;
};

// A cell read as a number, whole numbers of up to 15 digits (quota numbers, row ids) straight
// from their digits: the value the general reading gives them.
double NumberIn(std::string_view cell) {
  if (cell.empty() || cell.size() > 15) return Value(cell);
  std::uint64_t n = 0;
  for (const char ch : cell) {
    if (ch < '0' || ch > '9') return Value(cell);
    n = n * 10 + static_cast<unsigned>(ch - '0');
  }
  return static_cast<double>(n);
}

BodyRow FactsOf(const grid::Grid& ws, int k) {
  const SheetRow row(ws, k);
  BodyRow f;
  f.quota = NumberIn(row[col::QuotaNumber]);
  f.quotaRow = f.quota > 10000;
  if (f.quota >= 1) {
    f.leaf = true;
    return f;
  }
  f.level = Value(row[col::Level]);
  const std::string_view kind = TrimmedView(row[col::RowKind]);
  const double kindValue = Value(kind);
  f.leaf = kind == "DJ" || kindValue == 8001 || kindValue == 8002;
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
      if (row.quota < 1 && row.level <= head.level) break;
      if (row.leaf)
        for (int c = 0; c < kCostCount; ++c) t[static_cast<std::size_t>(c)] += row.costs[static_cast<std::size_t>(c)];
    }
    head.SetCosts(t);
    head.hasCosts = head.laterCosts = true;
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

// A row being composed: the worksheet's texts as views of its cells, the figures written in the
// line's own bytes.
using Line = ComposedLine<kCostTable03Columns>;

// Figure cell c as it is shown, `value` being what it reads as.
void Show(Line& cells, int c, double value, bool formatted) {
  const std::string_view cell = cells.Text(c);
  // A plain figure of 1 or more, or below 0, is shown as it stands.
  if (cell.empty() || (!formatted && value != 0 && !(value > 0 && value < 1))) return;
  std::string shown = Shown(value, cell, formatted);
  cells.Own(c).swap(shown);
}
void Show(Line& cells, int c, bool formatted) {
  const std::string_view cell = cells.Text(c);
  if (cell.empty() || (!formatted && PlainlyAtLeastOne(cell))) return;
  Show(cells, c, Value(cell), formatted);
}

// The cost columns from their numbers: the same texts as the cells' own pass gives.
void WriteCosts(Line& cells, const BodyRow& row, bool formatted) {
  // Unformatted, what Shown gives is the plain text of the figure (a value between 0 and 1 with
  // its "0", as the plain text has it), and nothing for 0.
  if (!formatted) return cells.PutCents(kFirstCost, row.cents);
  for (int c = 0; c < kCostCount; ++c) {
    std::string shown = calc::FixedText(row.costs[static_cast<std::size_t>(c)], 2);
    if (Value(shown) == 0) shown.clear();
    cells.Own(kFirstCost + c).swap(shown);
  }
}

// Body row r's cells (the line cleared first): the worksheet's texts and a priced quota row's
// total as the walk writes them, and with `shown` the figures as they are shown and the row's own
// costs.
void ComposeRow(Line& cells, const ModPubVar& pub, const grid::Grid& ws, int r, const BodyRow& f,
                bool hideQuotaNumbers, bool shown, bool formatted) {
  cells.Clear();
  if (shown && f.hasCosts) WriteCosts(cells, f, formatted);
  const SheetRow row(ws, r);
  // A quota row shows its quota number (or nothing) in column 0 instead.
  if (f.quotaRow) {
    if (!hideQuotaNumbers) cells.Put(0, row[col::QuotaNumber]);
    cells.Put(kMarkColumn, "18");
  } else {
    cells.Begin(0);
    cells.Add(LevelPrefix(pub, LevelOf(row[col::Level])));
    cells.Add(TrimmedView(row[col::ItemNumber]));
  }
  cells.Put(1, TrimmedView(row[col::Name]));
  cells.Put(2, row[col::Unit]);
  cells.Put(3, row[col::Quantity]);
  cells.Put(kUnitPriceColumn, row[col::UnitPrice]);
  if (f.costed)
    cells.PutPlainCents(kTotalColumn, f.total, f.totalCents);
  else
    cells.Put(kTotalColumn, row[col::BuildInstallCost]);
  if (!shown) return;
  Show(cells, 3, false);
  // A priced total reads as the number it was written from.
  if (f.costed)
    Show(cells, kTotalColumn, f.total, formatted);
  else
    Show(cells, kTotalColumn, formatted);
  Show(cells, kUnitPriceColumn, formatted);
}

// The row's place in the sums the page adds (see kCostTable03SumsColumn), with `whole` the
// figure its 合计 prints: a quota row's share of its item, a standard row's total.
void WriteSumsCode(Line& cells, const BodyRow& row, bool totals, bool standard, std::optional<double> whole) {
  cells.Begin(kCostTable03SumsColumn);
  if (totals) cells.Add("-1");
  else if (standard) cells.Add("-0.5");
  else if (row.quota >= 1) {}
  else if (row.level >= 1 && !row.leaf) cells.AddPlain(row.level);
  else cells.AddPlain(row.level - 0.5);
  if (!whole) return;
  cells.Add("=");
  cells.AddWhole(*whole);
}

// Rows 1 to `last` as the walk leaves them, for a build that stops on the way.
void WriteRawRows(grid::Grid& g, const ModPubVar& pub, const grid::Grid& ws, const std::vector<BodyRow>& rows, int last,
                  bool hideQuotaNumbers) {
  Line cells;
  for (int r = 1; r <= last && r < g.Rows() && r < static_cast<int>(rows.size()); ++r) {
    ComposeRow(cells, pub, ws, r, rows[static_cast<std::size_t>(r)], hideQuotaNumbers, false, false);
    cells.WriteTo(g, r);
  }
}

}  // namespace

void BuildTable03(frmdywj& w) {
  ModPubVar& pub = Pub(w);
  // The failure message names the row being walked, or after the walk the worksheet's row count.
  int32_t costRow = 0;
  std::vector<BodyRow> rows(1);
  bool walking = true;
  const bool hideQuotaNumbers = w.Check7.Value() == ui::kChecked;
  try {
    grid::Grid& ws = Worksheet(w);
    grid::Grid& g = w.VSFlexGrid1;
    SetTitle(w, "建 筑 安 装 工 程 费 计 算 表");
    LayOut(g, ws.Rows(), kColumns, 1);
    const int16_t kind = pub.ProjectState.ProjectKind;
    const bool freeTable = kind == 3 && pub.ProjectState.ProjectSubKind == 88;
    const double endId = kind == 3 ? 9 : 21;
    RowPricing pricing(w);

    // The walk prices the rows, composes each row's cells while its worksheet row is at hand,
    // writes it into the grid and finds where the table ends; the group heads, whose subtotals
    // are known only then, and a bill's total row are written after it.
    const bool formatted = FormatTicked(w);
    rows.reserve(static_cast<std::size_t>(ws.Rows()) + 1);
    Line cells;
    // The whole-yuan figure each quota row and standard row prints, from the worksheet's amounts
    // (the pricing writes no cell).
    const std::vector<double> whole = kind == 3 ? std::vector<double>() : EstimateWholeYuanFigures(ws);
    // The row's place in the page's sums; a bill's last row, its total, is given it after the walk.
    auto writeSumsCode = [&](int i, const BodyRow& row, bool totals) {
      const bool standard = !totals && kind != 3 && i < ws.Rows() && row.quota < 1 &&
                            IsEstimateStandardRow(NumberIn(ws.TextMatrix(i, col::RowId)));
      const bool given = standard || (kind != 3 && row.quota >= 10000 && i < ws.Rows());
      WriteSumsCode(cells, row, totals, standard,
                    given ? std::optional<double>(whole[static_cast<std::size_t>(i)]) : std::nullopt);
    };
    // A row that may head a group gets its subtotals after the walk.
    auto mayHead = [](const BodyRow& row) { return row.level >= 1 && !row.leaf; };
    const int last = ws.Rows() - 1;
    for (costRow = 1; costRow <= last; ++costRow) {
      const int r = costRow;
      BodyRow& f = rows.emplace_back(FactsOf(ws, r));
      if (f.quota < 10000) pricing.SetFactorsFrom(ws.TextMatrix(r, kSectionCoefficients));
      const grid::TextRef amount = ws.TextMatrix(r, col::BuildInstallCost);
      if (f.quotaRow && (PlainlyAtLeastOne(amount) || Value(amount) != 0)) {
        const RowCostResult& cost = pricing.Cost(r);
        const FeeLadder l = FeeLadder::Of(cost);
        f.SetCosts({cost.RowLabourCost, cost.RowMaterialCost, cost.RowMachineCost, l.directWorks, l.measures, l.site,
                    l.direct, l.indirect, l.equipment, l.profit, l.priceDifference, l.tax, l.stage});
        f.hasCosts = true;
        f.costed = true;
        f.totalCents = WholeCents(cost.RowInstallTotal);
        f.total = f.totalCents / 100;  // Cents(…)
      }
      if (!mayHead(f)) {
        ComposeRow(cells, pub, ws, r, f, hideQuotaNumbers, true, formatted);
        writeSumsCode(r, f, false);
        cells.WriteTo(g, r);
      }
      // The end row of the project's kind closes the table; a free table runs to its last row,
      // and so does any project whose end row is missing.
      if (!freeTable && r < last && NumberIn(ws.TextMatrix(r + 1, col::RowId)) == endId) {
        g.SetRows(r + 1);
        break;
      }
    }
    pricing.Finish(costRow > last ? last : costRow);
    walking = false;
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
      BodyRow& totals = rows[static_cast<std::size_t>(g.Rows() - 1)];
      totals.SetCosts(s);
      totals.hasCosts = totals.laterCosts = true;
    }
    for (int i = 1; i < g.Rows(); ++i) {
      const BodyRow& row = rows[static_cast<std::size_t>(i)];
      if (!row.laterCosts && !mayHead(row)) continue;
      // In a bill the last row holds the totals of the rows above it; a free table's is a row of
      // its own, with no worksheet row behind it.
      const bool totals = kind == 3 && i == g.Rows() - 1;
      if (i < ws.Rows()) {
        ComposeRow(cells, pub, ws, i, row, hideQuotaNumbers, true, formatted);
      } else {
        cells.Clear();
        WriteCosts(cells, row, formatted);
      }
      writeSumsCode(i, row, totals);
      cells.WriteTo(g, i);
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
    // The grid keeps what the walk had written up to the row that failed.
    if (walking) WriteRawRows(w.VSFlexGrid1, pub, Worksheet(w), rows, costRow, hideQuotaNumbers);
    w.GetHost().MsgBox("表03发生错误，请点击计算按钮后再预览或打印 " + vb::CStr(costRow), ui::kOkOnly, ui::kInformation,
                       "问题提示");
  }
}

}  // namespace hyd::tables

// Tables 附18 and 附19, the concrete and mortar mixes of the project: every mix with a budget
// price and a composition of its own code, 附18 listing its components with quantity, price and
// amount under a head row, 附19 as a mix-proportion table of two rows a mix (the quantities of
// cement, sand, stone, water and admixture in one cubic metre, then their amounts at capped
// reference prices).
#include <array>
#include <functional>
#include <string>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/LineTable.h"
#include "quota/ResourceKinds.h"
#include "reports/tables/CompositionLines.h"
#include "reports/tables/ResourceReportTables.h"
#include "reports/tables/ResourceTableFrame.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/ReportSheets.h"
#include "reports/window/frmdywj.h"

namespace hyd::tables {
namespace {

// ComponentCode reads the code of pair i from field 3 + 2i and the table writers read its quantity
// from field 4 + 2i, so i = 0 uses fields 3 and 4, and i = 7 uses 17 and 18.
constexpr int kMixPairs = 8;  // fields 3 to 18 of a composition

// Calls `list` for every mix that the tables show, in code order, with its composition: a budget
// price above 0, an empty composition looked up in the mix table by the code the project uses
// (and stored), and a composition that begins with the mix's own library code.
void ForEachListedMix(frmdywj& w, const std::function<void(long, const std::string&)>& list) {
  ResourceTables& res = Pub(w).ResourceTables;
  CompositionLines lines(res, w.Program().Data);
  for (long c = quota::kFirstMixCode; c <= quota::kLastMixCode; ++c) {
    // Written as a negated "greater than" so that zero and negative prices are both skipped.
    if (!(res.ResourceBudgetPrice[c] > 0)) continue;
    const std::string& composition = lines.Mix(c, res.ResourceInUse[c]);
    if (text::Trim(composition).empty() || LineTable::LeadingNumber(composition) != res.ResourceCodes[c]) continue;
    list(c, composition);
  }
}

// The component code of pair `i` (0-based) of a composition split in 20 fields; 0 ends the list.
long ComponentCode(const calc::FieldList& f, int i) {
  const double v = f.Value(3 + 2 * i);
  // A blank, zero or negative code field is the end mark, and callers stop there, so pairs after a
  // gap are not read.
  if (!(v > 0)) return 0;
  const long c = calc::WholeNumber(v);
  // The code indexes the resource arrays next, so one outside their range raises an error here,
  // which ends the whole table and not just this mix.
  if (!ResourceTables::IsCode(c)) throw vb::Error(vb::kSubscriptOutOfRange);
  return c;
}

// ---- 附18 --------------------------------------------------------------------------------------

constexpr std::array<ColumnSpec, 7> kColumnsA18{{
    {"序号", 700, kCentre},
    {"材料规格名称", 2400, kCentre},
    {"单位", 800, kCentre},
    {"用量", 800, kCentre},
    {"单价", 800, kCentre},
    {"合计", 800, kCentre},
    {"备注", 800, kCentre},
}};

// ---- 附19 --------------------------------------------------------------------------------------

struct Caption {
  std::string_view text;
  double width;
};
// Captions of columns 3 to 7 stand only in the first header row; LayOut puts the reference prices
// beneath them in the second.
constexpr std::array<Caption, 9> kCaptionsA19{{
    {"序号", 700},
    {"强度等级", 2400},
    {"级配", 800},
    {"水泥(kg)", 800},
    {"砂(m3)", 800},
    {"卵砾(碎)\r\n石(m3)", 800},
    {"水(m3)", 800},
    {"外加剂", 800},
    {"预算价格\r\n(元/m3)", 800},
}};

// The order is that of the table's columns: ColumnOf computes the column from the enumerator's
// value, so reordering or inserting one moves the figures under other captions.
enum Group { kNone, kCement, kSand, kStone, kWater, kAdmixture };

// Sorts a component into its column by resource code. A code outside these ranges gives kNone, and
// Write then leaves the component out of both rows of the mix.
Group GroupOf(long c) {
  if (c == 11 || c == 12 || c == 13 || c == 301) return kCement;
  if (c >= 325 && c <= 335) return kSand;
  if ((c >= 305 && c <= 309) || (c >= 315 && c <= 319)) return kStone;
  if (c == 502) return kWater;
  if (c == 340) return kAdmixture;
  return kNone;
}

// kCement (1) gives column 3 and kAdmixture (5) gives column 7. The -1 is no valid column, so
// kNone has to be filtered out before a cell is written.
int ColumnOf(Group g) { return g == kNone ? -1 : 2 + static_cast<int>(g); }

double Capped(double price, double cap) { return price > cap ? cap : price; }

// The gradation a number after ":" names; empty for any other number.
std::string_view GradationOf(double n) {
  // The match is exact: 40 gives 二级配, while 30 gives nothing and leaves the gradation cell
  // untouched.
  if (n == 20) return "一级配";
  if (n == 40) return "二级配";
  if (n == 80) return "三级配";
  if (n == 150) return "四级配";
  return {};
}

// Keeps only a reference to the resource tables, so they must outlive it. LayOut comes before
// Write, because it shapes the grid and fills the two header rows.
class MixProportions {
 public:
  explicit MixProportions(const ResourceTables& res) : res_(res) {}

  void LayOut(grid::Grid& g) const {
    ShapeGrid(g, 4, 9, 2, 1);
    g.SetRowHeight(0, 300);
    g.SetRowHeight(1, 300);
    for (int c = 0; c < 9; ++c) g.SetTextMatrix(0, c, kCaptionsA19[c].text);
    // These columns carry the same text in both header rows, so that the column merge shows it as
    // one tall cell.
    for (int c : {0, 1, 2, 8}) {
      g.SetMergeCol(c, true);
      g.SetTextMatrix(1, c, kCaptionsA19[c].text);
    }
    // The price is per tonne and the column is in kg, hence the division; 0.3 per kg is the same
    // cap as the 300 in PriceOf. A price of 450 becomes 0.45 and shows as 0.3.
    const double cement = res_.ResourceBudgetPrice[11] / 1000;
    g.SetTextMatrix(1, 3, Short(Capped(cement, 0.3)));
    g.SetTextMatrix(1, 4, CappedText(res_.ResourceBudgetPrice[325]));
    g.SetTextMatrix(1, 5, CappedText(res_.ResourceBudgetPrice[306]));
    g.SetTextMatrix(1, 6, Short(res_.ResourceBudgetPrice[502]));
    g.SetTextMatrix(1, 7, Short(res_.ResourceBudgetPrice[340]));
    for (int c = 0; c < 9; ++c) {
      g.SetColWidth(c, kCaptionsA19[c].width);
      g.SetColAlignment(c, kCentre);
      g.SetFixedAlignment(c, kCentre);
    }
  }

  // The mix's two rows from row r.
  void Write(grid::Grid& g, int r, int serial, long mix, const std::string& composition) const {
    g.SetTextMatrix(r, 0, std::to_string(serial));
    const std::string& name = res_.ResourceName[mix];
    const long n = text::Len(name);
    // Scans the whole name, a later match replacing an earlier one. A name holding "C25" and ":40"
    // gives grade C25 and gradation 二级配; Val reads the leading number of the up to four characters
    // after the colon.
    for (long i = 1; i <= n; ++i) {
      const std::string ch = text::CharAt(name, i);
      if (ch == "C") g.SetTextMatrix(r, 1, text::Mid(name, i, 3));
      if (ch == ":") {
        const std::string_view gradation = GradationOf(vb::Val(text::Mid(name, i + 1, 4)));
        if (!gradation.empty()) g.SetTextMatrix(r, 2, gradation);
      }
    }
    // A name without a "C" has no grade to cut out, so it is shown whole.
    if (text::Trim(g.TextMatrix(r, 1)).empty()) g.SetTextMatrix(r, 1, name);
    g.SetTextMatrix(r, 8, PriceText(mix));
    const calc::FieldList f(composition, calc::kFields20);
    for (int i = 0; i < kMixPairs; ++i) {
      const long c = ComponentCode(f, i);
      if (c == 0) break;
      const Group group = GroupOf(c);
      if (group == kNone) continue;
      const double q = f.Value(4 + 2 * i);
      const double price = PriceOf(group, c);
      const int col = ColumnOf(group);
      // Cement quantities are in tonnes and shown in kg: 0.35 appears as 350. The amount below
      // still uses the unconverted q, since its price is per tonne.
      g.SetTextMatrix(r, col, Short(group == kCement ? q * 1000 : q));
      // Rounds to cents by hand. The extra 0.000001 lifts a product that binary arithmetic leaves
      // just under a half: 1.005 × 1 gives about 100.49999999999999 before the addition and ends
      // as 1.01.
      g.SetTextMatrix(r + 1, col, Short(vb::Int(q * price * 100 + 0.500001) / 100));
    }
  }

 private:
  static std::string CappedText(double price) { return price > 60 ? std::string("60") : Short(price); }

  // Cement is capped at 300, sand and stone at 60; water and admixture are uncapped. Their fixed
  // codes equal c, as GroupOf admits only 502 and 340 to those groups.
  double PriceOf(Group group, long c) const {
    switch (group) {
      case kCement: return Capped(res_.ResourceBudgetPrice[c], 300);
      case kSand:
      case kStone: return Capped(res_.ResourceBudgetPrice[c], 60);
      case kWater: return res_.ResourceBudgetPrice[502];
      case kAdmixture: return res_.ResourceBudgetPrice[340];
      default: return 0;
    }
  }

  // The price, with the over-limit difference on a second line of the same cell only when it is
  // above 0.
  std::string PriceText(long mix) const {
    std::string text = Short(res_.ResourceBudgetPrice[mix]);
    const double difference = res_.OverLimitDifference[mix];
    if (difference > 0) text += "\r\n补差:" + Short(difference) + "元";
    return text;
  }

  const ResourceTables& res_;
};

}  // namespace

// One running row index, r, is shared by all calls of the lambda: each mix takes a head row, then
// one row per component, and leaves r on the next free row.
void BuildTableA18(frmdywj& w) {
  RunTrapped(w, "附表18发生错误，请点击计算按钮后再预览或打印", [&] {
    const ResourceTables& res = Pub(w).ResourceTables;
    w.Combo6.SetText("9");
    SetTitles(w, "附18  混凝土砂浆单价分析表", "混凝土砂浆单价分析表");
    grid::Grid& g = w.VSFlexGrid1;
    ShapeGrid(g, 4, 7, 1, 1);
    g.SetRowHeight(0, 300);
    g.SetRowHeight(1, 300);
    WriteHeaders(g, kColumnsA18);
    int r = 1;
    ForEachListedMix(w, [&](long mix, const std::string& composition) {
      g.SetCell(grid::CellForeColor, r, 1, r, 1, kDarkBlue);
      g.SetMergeRow(r, true);
      const std::string title = res.ResourceName[mix] + "  预算价：" + Short(res.ResourceBudgetPrice[mix]) + "元";
      // The same title goes into columns 1 to 5 so that the row merge joins them into one cell;
      // column 6 stays separate for the difference.
      for (int c = 1; c <= 5; ++c) g.SetTextMatrix(r, c, title);
      if (res.OverLimitDifference[mix] > 0) g.SetTextMatrix(r, 6, "补差：" + Short(res.OverLimitDifference[mix]) + "元");
      const calc::FieldList f(composition, calc::kFields20);
      for (int i = 0; i < kMixPairs; ++i) {
        const long m = ComponentCode(f, i);
        if (m == 0) break;
        ++r;
        if (r + 2 > g.Rows()) g.SetRows(r + 2);
        g.SetTextMatrix(r, 0, std::to_string(res.ResourceCodes[m]));
        g.SetTextMatrix(r, 1, res.ResourceName[m]);
        g.SetTextMatrix(r, 2, res.ResourceUnit[m]);
        const double q = f.Value(4 + 2 * i);
        g.SetTextMatrix(r, 3, Short(q));
        // A component with an over-limit difference is priced at its limit price, not its budget
        // price.
        g.SetTextMatrix(r, 4, Short(res.OverLimitDifference[m] > 0 ? res.ResourceLimitPrice[m] : res.ResourceBudgetPrice[m]));
        // Read back from the cell so that the amount is worked out from the price as shown.
        const double p = Value(g.TextMatrix(r, 4));
        g.SetTextMatrix(r, 5, Short(Cents(q * p)));
        g.SetRows(r + 2);
      }
      ++r;
      g.SetRows(r + 2);
    });
    g.SetRows(g.Rows() - 1);
    FinishNumbers(g, 0, g.Rows() - 1, 2, 6);
    w.SetSheetLabels(1, SheetCountOf(*SheetRuleOf(48), g.Rows()));
  });
}

void BuildTableA19(frmdywj& w) {
  RunTrapped(w, "附表19发生错误，请点击计算按钮后再预览或打印", [&] {
    const ResourceTables& res = Pub(w).ResourceTables;
    w.Combo6.SetText("9");
    SetTitles(w, "附19  砼及砂浆配合比单价分析表", "砼及砂浆配合比单价分析表");
    grid::Grid& g = w.VSFlexGrid1;
    const MixProportions table(res);
    table.LayOut(g);
    // Mix rows start at 2, below the two header rows.
    int serial = 1, r = 2;
    ForEachListedMix(w, [&](long mix, const std::string& composition) {
      // Write does not grow the grid, so both rows must exist before it is called.
      if (r + 2 > g.Rows()) g.SetRows(r + 2);
      table.Write(g, r, serial, mix, composition);
      ++serial;
      r += 2;
      g.SetRows(r + 2);
    });
    // Drops the two spare rows kept for a next mix. After one mix r is 4 and the grid has 6 rows;
    // 4 remain, two of header and two of the mix.
    g.SetRows(g.Rows() - 2);
    FinishNumbers(g, 0, g.Rows() - 1, 2, 8);
    w.SetSheetLabels(1, SheetCountOf(*SheetRuleOf(49), g.Rows()));
  });
}

}  // namespace hyd::tables

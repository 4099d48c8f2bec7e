/*
 * Prices one worksheet item and lays it out as a unit-price sheet. The priced items go into
 * Combo9, and PriceItem finds the chosen one again by its text and sums costs and resource
 * quantities over its quota rows into an ItemFigures. The caller then writes the item row, which
 * sets the quantity and may scale the costs, and WriteItemSheet passes figures and layout to
 * SheetWriter. That order matters: the writer divides by the quantity and can copy cells of row 1.
 */
#include "reports/tables/ItemAnalysis.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Format.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/AnalysisFrame.h"
#include "reports/tables/FeeLadder.h"
#include "reports/tables/RowPricing.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/ResourceTotalsWalk.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

// The fifteen members that an item sums over its quota rows.
constexpr std::array<double RowCostResult::*, 15> kSummed{
    &RowCostResult::RowQuotaBasePrice, &RowCostResult::RowDirectWorksCost, &RowCostResult::RowMeasuresFee,
    &RowCostResult::RowSiteFee,        &RowCostResult::RowQuotaDirectCost, &RowCostResult::RowDirectCost,
    &RowCostResult::RowIndirectFee,    &RowCostResult::RowNewFee,          &RowCostResult::RowProfit,
    &RowCostResult::RowTax,            &RowCostResult::RowInstallTotal,    &RowCostResult::RowLabourCost,
    &RowCostResult::RowMaterialCost,   &RowCostResult::RowMachineCost,     &RowCostResult::RowPriceDifference,
};

double NumberAt(const grid::Grid& ws, int r, int c) { return Value(ws.TextMatrix(r, c)); }

// The fee as a percentage of its base: 54 on 1200 gives 4.5. The base must not be 0; RateCell
// tests that before it calls.
double RateOf(double fee, double base) { return Thousandths(fee / base * 100); }
std::string RateText(double r) { return vb::StrTrim(r) + " %"; }

// Fills the grid downwards with heads, groups and lines, then sets the fee rows against the bottom
// edge. It holds references to the grid, the figures and the layout, so it must not outlive them.
// The ladder is computed once in the constructor, so costs scaled afterwards would leave the stage
// amount and the fee bases at the old prices.
class SheetWriter {
 public:
  SheetWriter(frmdywj& w, const ItemFigures& item, const ItemSheetShape& shape)
      : g_(w.VSFlexGrid1), res_(Pub(w).ResourceTables), rates_(Pub(w).RowRateVector), item_(item),
        shape_(shape), ticked_(w.Check11.Value() == ui::kChecked), ladder_(FeeLadder::Of(item.Sums)) {}

  void Write() {
    // Without an item the sheet holds the captions and the ladder alone.
    int r = item_.ItemRow ? 2 : 0;
    // From here on r is the next free row; row 0 holds the captions and row 1 the item.
    if (item_.ItemRow)
      for (const SheetHeadRow& head : shape_.Heads) WriteHead(r++, head);
    bool first = true;
    for (const SheetGroup& group : item_.ItemRow ? shape_.Groups : std::span<const SheetGroup>()) {
      // The flag keeps the gap away from the first group, which follows the heads directly.
      if (!first && shape_.EmptyRowBeforeGroup) ++r;
      first = false;
      if (!group.Head.Number.empty() || !group.Head.Name.empty()) WriteHead(r++, group.Head);
      // Counting starts again in each group and skips codes the item does not use, so the printed
      // numbers have no gaps. A negative quantity still gets a line.
      int count = 0;
      for (const auto& [from, to] : group.Codes)
        for (int k = from; k <= to; ++k)
          if (item_.Resources[k] != 0) WriteLine(r++, k, ++count, group);
    }
    const int fees = static_cast<int>(shape_.Fees.size());
    // r is the first row below the lines, and the ladder must start at or after it. With 9 fee
    // rows, r = 25 still fits 34 rows and the ladder starts at 25; r = 30 takes 66 rows and starts
    // at 57; r = 60 needs 60 + 9 = 69 rows, or 70 with the blank row, and then starts at 61.
    const int rows = r <= 34 - fees ? 34 : r <= 66 - fees ? 66 : r + fees + (shape_.BlankBeforeLongLadder ? 1 : 0);
    g_.SetRows(rows);
    const int ladder = rows - fees;
    for (std::size_t i = 0; i < shape_.Fees.size(); ++i) WriteFee(ladder + static_cast<int>(i), shape_.Fees[i]);
    CleanUp(rows);
  }

 private:
  void Put(int r, int c, const std::string& text) {
    // The lines of a long item go on below the rows the grid was given.
    if (r >= g_.Rows()) g_.SetRows(r + 1);
    g_.SetTextMatrix(r, c, text);
  }

  // Totals for the whole item, not yet divided by its quantity. The stage amount comes from the
  // ladder, as the sums hold no member for it. kNone and kUnitPriceCell are dealt with in
  // AmountText before it gets here.
  double Sum(SheetAmount a) const {
    const RowCostResult& s = item_.Sums;
    switch (a) {
      case SheetAmount::kDirectWorks: return s.RowDirectWorksCost;
      case SheetAmount::kMeasures: return s.RowMeasuresFee;
      case SheetAmount::kSite: return s.RowSiteFee;
      case SheetAmount::kDirect: return s.RowDirectCost;
      case SheetAmount::kIndirect: return s.RowIndirectFee;
      case SheetAmount::kEquipment: return s.RowNewFee;
      case SheetAmount::kProfit: return s.RowProfit;
      case SheetAmount::kPriceDifference: return s.RowPriceDifference;
      case SheetAmount::kTax: return s.RowTax;
      case SheetAmount::kStage: return ladder_.stage;
      case SheetAmount::kInstallTotal: return s.RowInstallTotal;
      case SheetAmount::kLabour: return s.RowLabourCost;
      case SheetAmount::kMaterial: return s.RowMaterialCost;
      case SheetAmount::kMachine: return s.RowMachineCost;
      default: return 0;
    }
  }

  // The unit-price case copies text from the grid, so row 1 must already hold the item's quantity,
  // price and amount as plain numbers. Other amounts are taken from the sums and divided by the
  // quantity.
  std::string AmountText(SheetAmount a) const {
    if (a == SheetAmount::kNone) return {};
    if (a == SheetAmount::kUnitPriceCell)
      return Value(g_.TextMatrix(1, 2)) != 0 ? g_.TextMatrix(1, 4) : g_.TextMatrix(1, 5);
    return PerUnitText(item_, Sum(a));
  }

  void WriteHead(int r, const SheetHeadRow& head) {
    Put(r, 0, std::string(head.Number));
    Put(r, 1, std::string(head.Name));
    Put(r, shape_.HeadUnitCol, "元");
    // The group's name and unit stay; just the amount is left out.
    if (head.OnlyWithCode1 && item_.Resources[1] == 0) return;
    Put(r, 5, AmountText(head.Amount));
  }

  // With a budget price of 500, a limit of 420 gives 420 under kLimitBelowBudget, while a limit of
  // 0 or 560 gives 500.
  double PriceOf(int k, LinePrice rule) const {
    const double budget = res_.ResourceBudgetPrice[k], limit = res_.ResourceLimitPrice[k];
    if (rule == LinePrice::kLimitBelowBudget && limit > 0 && budget - limit > 0) return limit;
    return budget;
  }

  void WriteLine(int r, int k, int count, const SheetGroup& group) {
    const std::string code = std::to_string(res_.ResourceCodes[k]);
    std::string name = res_.ResourceName[k];
    switch (shape_.Label) {
      case LineLabel::kBracketedCode: Put(r, 0, "[" + code + "]"); break;
      case LineLabel::kCountInBrackets: Put(r, 0, "(" + std::to_string(count) + ")"); break;
      case LineLabel::kCount:
        Put(r, 0, std::to_string(count));
        name = "(" + code + ") " + name;
        break;
      case LineLabel::kCode: Put(r, 0, code); break;
      case LineLabel::kNone: break;
    }
    Put(r, 1, name);
    Put(r, shape_.UnitCol, res_.ResourceUnit[k]);
    // The quantity is rounded for its cell alone; the amount below uses the unrounded value. A
    // resource total of 1 over a quantity of 6 shows 0.17 at two decimals, but at a price of 300
    // the amount is 50, not 51.
    const double perUnit = item_.Resources[k] / item_.Quantity;
    const double shown = shape_.QuantityDecimals == 3 ? Thousandths(perUnit) : Cents(perUnit);
    Put(r, shape_.QuantityCol, Plain(shown));
    if (group.NegativeHidesPrice && item_.Resources[k] < 0) {
      // CleanUp empties cells that read exactly "0", which is how price and amount disappear in
      // the layouts that set this flag.
      Put(r, shape_.PriceCol, "0");
      Put(r, 5, "0");
      return;
    }
    const double price = PriceOf(k, group.Price);
    // A scaled price is rounded to cents because the amount is computed from the printed cell; an
    // unscaled price is shown as stored.
    Put(r, shape_.PriceCol, Plain(item_.PriceScale != 1 ? Cents(price * item_.PriceScale) : price));
    // The amount takes the price as its cell reads it.
    Put(r, 5, Plain(Cents(perUnit * Value(g_.TextMatrix(r, shape_.PriceCol)))));
  }

  // The bases are per-unit figures like the amounts beside them. The two IfTicked ones give empty
  // text while Check11 is off.
  std::string BaseText(SheetBase b) const {
    const RowCostResult& s = item_.Sums;
    switch (b) {
      case SheetBase::kDirectWorksIfTicked: return ticked_ ? PerUnitText(item_, s.RowDirectWorksCost) : std::string();
      case SheetBase::kDirectIfTicked: return ticked_ ? PerUnitText(item_, s.RowDirectCost) : std::string();
      case SheetBase::kDirectAndIndirect: return PerUnitText(item_, s.RowDirectCost + s.RowIndirectFee);
      case SheetBase::kTaxBase: return PerUnitText(item_, ladder_.TaxBase());
      case SheetBase::kBeforeStage: return PerUnitText(item_, ladder_.BeforeStage());
      default: return {};
    }
  }

  // Rates are worked out from the sums, so scaling fee and base by the same factor leaves them
  // unchanged, and a base of 0 gives an empty cell. The tax rate is the exception: it is read from
  // the rate vector, which still holds what the last priced row left there.
  std::string RateCell(SheetRate rate) const {
    const RowCostResult& s = item_.Sums;
    auto of = [](double fee, double base) { return base != 0 ? RateText(RateOf(fee, base)) : std::string(); };
    switch (rate) {
      case SheetRate::kMeasuresIfTicked:
        return ticked_ ? of(s.RowMeasuresFee, s.RowDirectWorksCost) : std::string();
      case SheetRate::kSiteIfTicked: return ticked_ ? of(s.RowSiteFee, s.RowDirectWorksCost) : std::string();
      case SheetRate::kIndirectIfTicked: return ticked_ ? of(s.RowIndirectFee, s.RowDirectCost) : std::string();
      case SheetRate::kEquipment: return of(s.RowNewFee, ladder_.ProfitBase());
      case SheetRate::kProfit: return of(s.RowProfit, s.RowDirectCost + s.RowIndirectFee);
      case SheetRate::kTax: return RateText(rates_[6]);
      case SheetRate::kStage: return of(ladder_.stage, ladder_.BeforeStage());
      default: return {};
    }
  }

  // The unit, base and rate columns of a layout must differ from each other, since these calls
  // write one after the other, empty texts included, and a shared column would keep the last one.
  void WriteFee(int r, const SheetFeeRow& fee) {
    Put(r, 0, std::string(fee.Number));
    Put(r, 1, std::string(fee.Name));
    if (fee.Unit) Put(r, shape_.HeadUnitCol, "元");
    Put(r, shape_.BaseCol, BaseText(fee.Base));
    Put(r, shape_.RateCol, RateCell(fee.Rate));
    Put(r, 5, AmountText(fee.Amount));
  }

  // Works on the finished grid, so it has to run last. In the exempt column the bottom rows gain
  // no leading zero, though a bare "0" is still emptied there. With 9 fee rows, ExemptAbove 3 and
  // 34 rows, the exemption starts at row 22.
  void CleanUp(int rows) {
    const int exempt = static_cast<int>(shape_.Fees.size()) + shape_.ExemptAbove;
    for (int r = 0; r < rows; ++r)
      for (int c = shape_.ZeroFromCol; c <= 6; ++c) {
        const grid::TextRef cell = g_.TextMatrix(r, c);
        if (cell == "0") g_.SetTextMatrix(r, c, "");
        // Only a number gets its "0" before the point: a remark such as ".5米厚" keeps its words.
        else if (!(c == shape_.ExemptCol && r >= rows - exempt) && vb::IsNumericText(cell))
          g_.SetTextMatrix(r, c, WithLeadingZero(cell));
      }
  }

  grid::Grid& g_;
  const ResourceTables& res_;
  const RowRateVector& rates_;
  const ItemFigures& item_;
  const ItemSheetShape& shape_;
  bool ticked_;
  FeeLadder ladder_;
};

}  // namespace

std::vector<std::string> PricedItemEntries(const grid::Grid& ws) {
  std::vector<std::string> entries;
  // Starts at 2 so that the row above is at least row 1, below the headings.
  for (int r = 2; r < ws.Rows(); ++r) {
    if (NumberAt(ws, r, col::QuotaNumber) < 10000) continue;
    const int above = r - 1;
    if (ws.TextMatrix(above, col::RowKind) == "DJ") continue;
    bool named = false;
    for (int c : {col::ItemNumber, col::Level, col::Fixed}) named = named || !ws.TextMatrix(above, c).empty();
    if (named) entries.push_back(ItemEntryOf(ws, above));
  }
  return entries;
}

void BuildItemList(frmdywj& w, std::string_view failure) {
  RunTrapped(w, failure, [&] {
    w.Combo6.SetText("9");
    w.Combo9.Clear();
    const std::vector<std::string> entries = PricedItemEntries(Worksheet(w));
    w.Combo9.AddItems(entries);
    w.VSFlexGrid1.Clear();
    SetTitles(w, "单 价 分 析 表", "单  价  分  析  表");
    // The first item's sheet is built once: by the box's Change when its text changes, else here
    // (a failing item would otherwise say so twice).
    const std::string first = entries.empty() ? std::string() : entries.front();
    // Compared before SetText, because afterwards the two texts would always agree.
    const bool changes = w.Combo9.Text() != first;
    w.Combo9.SetText(first);
    if (!changes) w.Combo9_Change();
    // An empty list still counts as one sheet.
    w.SetSheetLabels(1, static_cast<int>(std::max<std::size_t>(entries.size(), 1)));
  });
}

void ShowItemSheetNumber(frmdywj& w) { ShowSheet(w, SheetOfEntry(w.Combo9)); }

// Looks the item up by text, then walks down its quota rows, adding each row's costs to the
// window's totals and its resources to the item, and copies the totals into the result at the end.
ItemFigures PriceItem(frmdywj& w) {
  ItemFigures item;
  // The window's sums start again for every build, found item or not: a sheet never shows the
  // figures of the item built before.
  RowCostResult& sums = w.ItemCostTotals;
  for (double RowCostResult::*m : kSummed) sums.*m = 0;
  grid::Grid& ws = Worksheet(w);
  const std::string& wanted = w.Combo9.Text();
  // The first match wins: of two rows with the same entry text, the upper one is priced.
  for (int i = 1; i < ws.Rows() && item.ItemRow == 0; ++i)
    if (ItemEntryOf(ws, i) == wanted) item.ItemRow = i;
  // Sums and resources are 0 and Quantity is 1 here, so a sheet can still be written from the
  // result.
  if (item.ItemRow == 0) return item;

  ModPubVar& pub = Pub(w);
  // Has to be created before SetFactorsFrom changes the factors, since it puts back on leaving the
  // scope what it found here, also when a row throws.
  const FactorsKept kept(pub.ProjectRecords.PriceAdjustment);
  RowPricing pricing(w);
  pricing.SetFactorsFrom(ws.TextMatrix(item.ItemRow, col::QuotaQuantity));
  int lastPriced = -1;
  ResourceTotalsWalk totals(w);
  for (int c = item.ItemRow; c < ws.Rows(); ++c) {
    // The walk begins on the item row itself, and this test decides for each row whether it is
    // priced. A quota number of exactly 10000 is not priced, yet it does not end the run below
    // either.
    if (NumberAt(ws, c, col::QuotaNumber) > 10000 && NumberAt(ws, c, col::BuildInstallCost) != 0) {
      const RowCostResult& cost = pricing.Cost(c);
      for (double RowCostResult::*m : kSummed) sums.*m += cost.*m;
      totals.Total(c);
      // A row counted only half way would show a sheet that looks complete: the build stops.
      if (w.ResourceTotalsFailed) throw std::runtime_error("row resources not counted");
      w.ItemResourceTotals.AddInto(item.Resources);
      const std::string number = vb::StrTrim(NumberAt(ws, c, col::QuotaNumber));
      item.QuotaNumbers += (item.QuotaNumbers.empty() ? "" : "+") + number;
      lastPriced = c;
    }
    // Looks one row ahead: the first following row with a quota number under 10000 belongs to
    // something else and ends the item.
    if (c + 1 >= ws.Rows() || NumberAt(ws, c + 1, col::QuotaNumber) < 10000) break;
  }
  // Skipped when no row was priced, as there is no last row to finish on.
  if (lastPriced >= 0) pricing.Finish(lastPriced);
  item.Sums = sums;
  return item;
}

// An item total of 1050 for a quantity of 10 is 105 a unit; an edited price of 126 gives a factor
// of 1.2. The sums are multiplied at once, while resource prices follow later in WriteLine through
// PriceScale. A price equal to the item's own to the cent changes nothing. Call it before
// WriteItemSheet.
void ScaleItemTo(ItemFigures& item, double quantity, double unitPrice) {
  const double own = quantity != 0 ? item.Sums.RowInstallTotal / quantity : 0;
  if (own == 0 || unitPrice == 0 || Cents(own) == unitPrice) return;
  const double s = unitPrice / own;
  ScaleCosts(item.Sums, s);
  item.PriceScale = s;
}

// Clears the previous sheet and gives 120 rows to work in; WriteItemSheet later sets the final
// number. With fewer than seven captions the remaining headings are blank.
void ShapeItemGrid(grid::Grid& g, std::span<const std::string_view> captions) {
  static constexpr std::array<double, 7> kWidths{900, 4500, 1000, 1200, 1400, 1500, 1000};
  std::array<ColumnSpec, 7> columns{};
  for (std::size_t c = 0; c < columns.size(); ++c)
    columns[c] = {c < captions.size() ? captions[c] : std::string_view(), kWidths[c], c == 1 ? kLeft : kCentre};
  g.Clear();
  g.SetRows(120);
  g.SetCols(7);
  g.SetFixedRows(1);
  g.SetFixedCols(1);
  g.SetFontSize(9);
  g.SetRowHeight(0, 400);
  g.SetRowHeightMin(300);
  WriteHeaders(g, columns);
}

void WriteItemSheet(frmdywj& w, const ItemFigures& item, const ItemSheetShape& shape) {
  SheetWriter(w, item, shape).Write();
}

// Relies on Quantity not being 0: it starts at 1, and the item row stores 1 when the cell reads 0.
// A total of 1000 over 3 gives 333.33.
std::string PerUnitText(const ItemFigures& item, double x) { return Plain(Cents(x / item.Quantity)); }

// "12.5" and " m " give "12.50元/m". The result is no longer a plain number, so apply it after
// everything that reads the cell.
std::string PricePerUnitText(std::string_view cell, std::string_view unit) {
  if (text::Trim(cell).empty()) return {};
  return text::Trim(vb::Format(Value(cell), "###0.00")) + "元/" + text::Trim(unit);
}

void TintItemRow(grid::Grid& g) { g.SetCell(grid::CellBackColor, 1, 1, 1, 6, kItemLineGreen); }

}  // namespace hyd::tables

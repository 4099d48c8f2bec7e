#pragma once
// The item unit-price analyses 附14, 附15 and 附16: one priced item a sheet. What the three share:
// the list of priced items in Combo9, finding the item again by its entry text, pricing its quota
// rows afresh, and one sheet frame that writes the head rows, the resource lines by group, the fee
// ladder, the row count and the clean-up from a description of the layout (ItemSheetShape), so
// that every layout of the three tables is a table of data.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/vb/Array.h"
#include "shared/records/RowCostResult.h"

namespace hyd {
class frmdywj;
}

namespace hyd::tables {

// The priced items (their ItemEntryOf texts): each row right above a quota row (QuotaNumber at least 10000) that is not a
// "DJ" row and has text in column 0, 1 or 2; in worksheet order.
std::vector<std::string> PricedItemEntries(const grid::Grid& worksheet);

// xd41bg, xd42bg, xd43bg: the priced items into Combo9, the first one chosen, the title, the
// first sheet built through the current report's sheet builder, one sheet per item.
void BuildItemList(frmdywj& w, std::string_view failure);

// CurrentSheetNo from Combo9's entry (1 when its text is none) and Label1 with it.
void ShowItemSheetNumber(frmdywj& w);

// What one build knows of the item that Combo9's text names.
struct ItemFigures {
  int ItemRow = 0;        // the worksheet row of the item; 0 when the text names none
  RowCostResult Sums;     // the fifteen members summed over the priced quota rows, as the window's
                          // ItemCostTotals holds them after the build
  double Quantity = 1;    // ItemQuantity: the item's quantity, 1 when it reads 0
  vb::Array<double> Resources{0, 6010};  // ItemResourceQuantities, by resource code
  std::string QuotaNumbers;  // the priced rows' quota numbers joined by "+" (10023+10045)
  // A bill's item whose unit price was edited in the report window: the edited price over the
  // priced one. Every cost of the sheet (resource prices, the ladder's steps) is scaled by it, so
  // that the sheet still adds up and ends at the edited price; the rates stay as they are.
  double PriceScale = 1;
};

// Scales the item's costs so that its sheet ends at `unitPrice` a unit of `quantity` (nothing for
// a quantity, a price or costs of 0).
void ScaleItemTo(ItemFigures& item, double quantity, double unitPrice);

// Finds the item and prices its quota rows: the section factors from the item's column 18, then
// for every priced row (QuotaNumber above 10000, BuildInstallCost not 0) of the unbroken run of
// quota rows below it the row costing and the row's resources. The three factors are given back
// as they were before the build (also when it fails); CostRow, RowCostResult and RowRateVector
// are left as the last priced row left them. A costing that fails ends the build (throws).
// The sums start at 0 whether or not the item is found. Quantity is left at 1: the caller reads
// it from the item row it writes.
ItemFigures PriceItem(frmdywj& w);

// ---- The sheet frame --------------------------------------------------------------------------
// What a figure of the sheet shows, per unit of the item.
enum class SheetAmount {
  kNone, kDirectWorks, kMeasures, kSite, kDirect, kIndirect, kEquipment, kProfit, kPriceDifference, kTax, kStage,
  kInstallTotal, kLabour, kMaterial, kMachine,
  kUnitPriceCell,  // the text of row 1 column 4 when row 1 column 2 reads a number, else row 1 column 5
};
// The base of a ladder rate; "ticked" ones only while 计算直接间接费费率 is ticked.
enum class SheetBase { kNone, kDirectWorksIfTicked, kDirectIfTicked, kDirectAndIndirect, kTaxBase, kBeforeStage };
enum class SheetRate {
  kNone, kMeasuresIfTicked, kSiteIfTicked, kIndirectIfTicked, kEquipment, kProfit, kTax, kStage,
};

struct SheetHeadRow {
  std::string_view Number, Name;
  SheetAmount Amount;
  bool OnlyWithCode1 = false;  // the amount shows only for an item that uses labour code 1
};

struct SheetFeeRow {
  std::string_view Number, Name;
  SheetBase Base;
  SheetRate Rate;
  SheetAmount Amount;
  bool Unit = true;  // "元" in the unit column
};

// How a resource line names its resource in column 0 (and column 1).
enum class LineLabel {
  kBracketedCode,    // "[" + code + "]"
  kCountInBrackets,  // "(" + n + ")", n counting within the group
  kCount,            // n, counting within the group; the code in brackets before the name
  kCode,             // the code
  kNone,             // nothing
};
enum class LinePrice {
  kBudget,            // the budget price
  kLimitBelowBudget,  // the limit price when it lies above 0 and below the budget price
};

struct SheetGroup {
  SheetHeadRow Head;  // an empty Number and Name: no group row
  std::span<const std::pair<int, int>> Codes;  // code ranges in listing order
  LinePrice Price;
  bool NegativeHidesPrice = false;  // a line whose quantity is below 0 shows no price and amount
};

struct ItemSheetShape {
  std::span<const SheetHeadRow> Heads;  // rows 2, 3 … above the groups
  std::span<const SheetGroup> Groups;
  bool EmptyRowBeforeGroup;  // one empty row before every group but the first
  LineLabel Label;
  int UnitCol, QuantityCol, PriceCol;  // of the resource lines; amounts go to column 5
  int QuantityDecimals;
  int HeadUnitCol;  // where "元" stands on head, group and fee rows
  // Rows: 34 or 66 while the fee rows fit below the lines, else as many as the lines and the fee
  // rows need, with one empty row between them when BlankBeforeLongLadder.
  bool BlankBeforeLongLadder;
  std::span<const SheetFeeRow> Fees;  // the last rows of the grid
  int BaseCol, RateCol;
  // Clean-up from this column on; the rate column of the fee rows and of ExemptAbove rows above
  // them keeps its texts.
  int ZeroFromCol, ExemptCol, ExemptAbove;
};

// The captions of row 0 (and the widths and alignments of the seven columns of every sheet).
void ShapeItemGrid(grid::Grid& g, std::span<const std::string_view> captions);
// Writes the head rows, groups and lines from row 2, sizes the grid, writes the fee ladder,
// cleans up the cells and aligns the columns. The grid grows when the lines need more than it
// has, so that no line and no ladder is lost.
void WriteItemSheet(frmdywj& w, const ItemFigures& item, const ItemSheetShape& shape);

// The text of an amount per unit: Int(x / Q × 100 + 0.50001) / 100 as plain decimal text.
std::string PerUnitText(const ItemFigures& item, double x);
// "###0.00" of the cell's number, trimmed, + "元/" + the trimmed unit; an empty cell stays empty.
std::string PricePerUnitText(std::string_view cell, std::string_view unit);
// The item row's tint, columns 1 to 6 of row 1.
void TintItemRow(grid::Grid& g);

}  // namespace hyd::tables

// The item unit-price analyses "附14  单价分析表（01）", "附15  单价分析表（02）" in its four
// layouts and "附16  单价分析表（03）": the item row of each table, and each layout as the data of
// the sheet frame of ItemAnalysis.h.
#include "reports/tables/ItemAnalysisTables.h"

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "reports/excel/ItemAnalysisWorkbooks.h"
#include "reports/tables/BillFigures.h"
#include "reports/tables/FeeLadder.h"
#include "reports/tables/ItemAnalysis.h"
#include "reports/tables/TableFrame.h"
#include "reports/window/ReportWindows.h"
#include "reports/window/frmdywj.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;
using A = SheetAmount;
using B = SheetBase;
using R = SheetRate;

constexpr std::string_view kSheetFailure = "在写入数据时出错，请再试试。";

// Labour, materials (505 to 509 are listed with the machines) and machines, in listing order.
constexpr std::array<std::pair<int, int>, 1> kLabourCodes{{{1, 9}}};
constexpr std::array<std::pair<int, int>, 3> kMaterialCodes{{{10, 504}, {510, 999}, {4001, 5999}}};
// 505 to 509 come second, so they are listed below the codes from 1000 on despite their lower
// numbers.
constexpr std::array<std::pair<int, int>, 2> kMachineCodes{{{1000, 2499}, {505, 509}}};
// One unbroken run, so 505 to 509 stay in code order here. It also takes in 2500 to 4000 and 6000,
// which the three lists above leave out. The upper end must stay within the resource array, which
// reaches 6010.
constexpr std::array<std::pair<int, int>, 1> kEveryCode{{{1, 6000}}};

// The direct-cost head rows above the resource groups of 附14 and of 附15's variants.
constexpr std::array<SheetHeadRow, 2> kDirectHeads{{{"1", "直接费", A::kDirect}, {"1.1", "直接工程费", A::kDirectWorks}}};

// ---- 附14 ---------------------------------------------------------------------------------------
constexpr std::array<std::string_view, 7> kCaptions14{"代号", "工料机名称", "数量", "单位", "单价", "合计（元）", "备注"};
// The trailing true on the labour group holds back its amount when the item uses no code 1; the
// group row itself is still written.
constexpr std::array<SheetGroup, 3> kGroups14{{
    {{"⑴", "人工费", A::kLabour, true}, kLabourCodes, LinePrice::kBudget},
    {{"⑵", "材料费", A::kMaterial}, kMaterialCodes, LinePrice::kBudget},
    {{"⑶", "机械使用费", A::kMachine}, kMachineCodes, LinePrice::kBudget},
}};
// The numbering carries on from kDirectHeads, which puts 1 and 1.1 above the groups, so the two
// arrays must be changed together.
constexpr std::array<SheetFeeRow, 9> kFees14{{
    {"1.2", "措 施 费", B::kDirectWorksIfTicked, R::kMeasuresIfTicked, A::kMeasures},
    {"1.3", kSiteFeeName, B::kDirectWorksIfTicked, R::kSiteIfTicked, A::kSite},
    {"2", "间 接 费", B::kDirectIfTicked, R::kIndirectIfTicked, A::kIndirect},
    {"3", kEquipmentFeeName, B::kDirectAndIndirect, R::kEquipment, A::kEquipment},
    {"4", "利    润", B::kDirectAndIndirect, R::kProfit, A::kProfit},
    {"5", "材料补差", B::kNone, R::kNone, A::kPriceDifference},
    {"6", "税    金", B::kTaxBase, R::kTax, A::kTax},
    {"7", kStageFactorName, B::kBeforeStage, R::kStage, A::kStage},
    {"8", "建筑安装工程费", B::kNone, R::kNone, A::kInstallTotal},
}};
// The values are positional, in the order of ItemSheetShape. Fee rows reuse the columns of the
// lines: the base stands in the quantity column 2 and the rate in the price column 4, which is why
// 4 is also the exempt column. This is the one layout that asks for an empty row before a long
// ladder.
constexpr ItemSheetShape kShape14{kDirectHeads, kGroups14, false, LineLabel::kBracketedCode, 3, 2, 4, 3, 3,
                                  true, kFees14, 2, 4, 2, 4, 3};

// ---- 附16 ---------------------------------------------------------------------------------------
constexpr std::array<std::string_view, 7> kCaptions16{"序号", "项目名称", "数量", "单位", "单价", "合价", "备注"};
// Materials and machines may fall back to the limit price here, while labour keeps the budget
// price.
constexpr std::array<SheetGroup, 3> kGroups16{{
    {{"1.1", "人工费", A::kLabour, true}, kLabourCodes, LinePrice::kBudget},
    {{"1.2", "材料费", A::kMaterial}, kMaterialCodes, LinePrice::kLimitBelowBudget},
    {{"1.3", "机械使用费", A::kMachine}, kMachineCodes, LinePrice::kLimitBelowBudget},
}};
// With no head rows in this layout, the direct works and direct cost totals appear in the ladder
// instead. The last row repeats the price from the item row, or its amount when the quantity reads
// 0.
constexpr std::array<SheetFeeRow, 11> kFees16{{
    {"1", "直接工程费小计", B::kNone, R::kNone, A::kDirectWorks},
    {"2", "措 施 费", B::kDirectWorksIfTicked, R::kMeasuresIfTicked, A::kMeasures},
    {"3", kSiteFeeName, B::kDirectWorksIfTicked, R::kSiteIfTicked, A::kSite},
    {"(一)", "直接费", B::kNone, R::kNone, A::kDirect},
    {"(二)", "间 接 费", B::kDirectIfTicked, R::kIndirectIfTicked, A::kIndirect},
    {"(三)", kEquipmentFeeName, B::kDirectAndIndirect, R::kEquipment, A::kEquipment},
    {"(四)", "利    润", B::kDirectAndIndirect, R::kProfit, A::kProfit},
    {"(五)", "材料补差", B::kNone, R::kNone, A::kPriceDifference},
    {"(六)", "税    金", B::kTaxBase, R::kTax, A::kTax},
    {"(七)", kStageFactorName, B::kBeforeStage, R::kStage, A::kStage},
    {"", "合    计", B::kNone, R::kNone, A::kUnitPriceCell},
}};
// The groups start right at row 2, as Heads is empty. Base and rate are the other way round from
// 附14: the base is in column 4 and the rate in column 2, and the exempt column moves with the
// rate.
constexpr ItemSheetShape kShape16{{}, kGroups16, false, LineLabel::kCountInBrackets, 3, 2, 4, 3, 3,
                                  false, kFees16, 4, 2, 2, 2, 1};

// ---- 附15 ---------------------------------------------------------------------------------------
constexpr std::array<std::string_view, 7> kCaptions15{"代号", "项目名称", "单位", "单价", "数量", "合计", "备注"};
// Same column order as kCaptions15, so one set of item row columns serves both; just the wording
// differs.
constexpr std::array<std::string_view, 7> kVariantCaptions15{"编号", "名称及规格", "单位", "单价(元)",
                                                             "数量", "合价(元)", "备注"};

// "0   默认单价分析表"
constexpr std::array<SheetGroup, 3> kGroups15Default{{
    {{"一", "人工", A::kLabour}, kLabourCodes, LinePrice::kBudget},
    {{"二", "材料费", A::kMaterial}, kMaterialCodes, LinePrice::kLimitBelowBudget},
    {{"三", "机械使用费", A::kMachine}, kMachineCodes, LinePrice::kBudget, true},
}};
// The first row is a section title, with no amount and its unit switched off. The title counts as
// a fee row, so the ladder takes 12 rows and a sheet of 34 has room for lines up to row 21.
constexpr std::array<SheetFeeRow, 12> kFees15Default{{
    {"四", "费用", B::kNone, R::kNone, A::kNone, false},
    {"1", "直接工程费小计", B::kNone, R::kNone, A::kDirectWorks},
    {"2", "措施费", B::kDirectWorksIfTicked, R::kMeasuresIfTicked, A::kMeasures},
    {"3", kSiteFeeName, B::kDirectWorksIfTicked, R::kSiteIfTicked, A::kSite},
    {"4", "直接费", B::kNone, R::kNone, A::kDirect},
    {"5", "间接费", B::kDirectIfTicked, R::kIndirectIfTicked, A::kIndirect},
    {"6", kEquipmentFeeName, B::kDirectAndIndirect, R::kEquipment, A::kEquipment},
    {"7", "利润", B::kDirectAndIndirect, R::kProfit, A::kProfit},
    {"8", "材料补差", B::kNone, R::kNone, A::kPriceDifference},
    {"9", "税金", B::kTaxBase, R::kTax, A::kTax},
    {"10", kStageFactorName, B::kBeforeStage, R::kStage, A::kStage},
    {"五", "建筑安装工程费", B::kNone, R::kNone, A::kInstallTotal},
}};
// Clean-up starts at column 3, past the unit column. The last 13 rows, the 12 fee rows and one
// above them, are exempt in the rate column 4.
constexpr ItemSheetShape kShape15Default{{}, kGroups15Default, true, LineLabel::kCount, 2, 4, 3, 2, 2,
                                         false, kFees15Default, 3, 4, 3, 4, 1};

// "1   变体单价分析表" and "3   变体单价分析表"; "2   变体单价分析表" lists every code in one run.
constexpr std::array<SheetGroup, 3> kGroups15Variant1{{
    {{"1.1.1", "人工", A::kLabour}, kLabourCodes, LinePrice::kBudget},
    {{"1.1.2", "材料费", A::kMaterial}, kMaterialCodes, LinePrice::kLimitBelowBudget},
    {{"1.1.3", "机械使用费", A::kMachine}, kMachineCodes, LinePrice::kBudget, true},
}};
// The empty number and name suppress the group row, so the lines follow the heads at once. The
// flag at the end hides price and amount for a negative quantity of any code, not just of
// machines.
constexpr std::array<SheetGroup, 1> kGroups15Variant2{{{{"", "", A::kNone}, kEveryCode, LinePrice::kBudget, true}}};
// Shared by all the variant layouts, whose shapes supply the 1 and 1.1 rows through kDirectHeads.
constexpr std::array<SheetFeeRow, 10> kFees15Variant{{
    {"1.2", "措 施 费", B::kDirectWorksIfTicked, R::kMeasuresIfTicked, A::kMeasures},
    {"1.3", kSiteFeeName, B::kDirectWorksIfTicked, R::kSiteIfTicked, A::kSite},
    {"2", "间 接 费", B::kDirectIfTicked, R::kIndirectIfTicked, A::kIndirect},
    {"3", kEquipmentFeeName, B::kDirectAndIndirect, R::kEquipment, A::kEquipment},
    {"4", "利    润", B::kDirectAndIndirect, R::kProfit, A::kProfit},
    {"5", "材料补差", B::kNone, R::kNone, A::kPriceDifference},
    {"6", "税    金", B::kTaxBase, R::kTax, A::kTax},
    {"7", kStageFactorName, B::kBeforeStage, R::kStage, A::kStage},
    {"8", "合    价", B::kNone, R::kNone, A::kInstallTotal},
    {"9", "单    价", B::kNone, R::kNone, A::kInstallTotal},
}};
// Quantities show three decimals here, against two in the other 附15 shapes, and an empty row
// separates the groups.
constexpr ItemSheetShape kShape15Variant1{kDirectHeads, kGroups15Variant1, true, LineLabel::kCode, 2, 4, 3, 3, 2,
                                          false, kFees15Variant, 3, 4, 3, 4, 1};
// Base and rate swap places compared with variant 1: the rate goes to column 3 and the base to
// column 4, so the exempt column is 3. Lines carry no code or number in column 0.
constexpr ItemSheetShape kShape15Variant2{kDirectHeads, kGroups15Variant2, false, LineLabel::kNone, 2, 4, 3, 2, 2,
                                          false, kFees15Variant, 4, 3, 3, 3, 1};

// Ties a Combo1 text to its layout. The shape is pointed to, not copied, so it must have static
// storage like the constants above. VariantCaptions switches the headings and also turns the
// item's price into a "元/unit" text.
struct Layout15 {
  std::string_view Variant;
  const ItemSheetShape* Shape;
  bool VariantCaptions;
};
// Texts are compared whole with the trimmed Combo1 text, including the three spaces after the
// digit. Variants 1 and 3 share one shape.
constexpr std::array<Layout15, 4> kLayouts15{{
    {"0   默认单价分析表", &kShape15Default, false},
    {"1   变体单价分析表", &kShape15Variant1, true},
    {"2   变体单价分析表", &kShape15Variant2, true},
    {"3   变体单价分析表", &kShape15Variant1, true},
}};

// An empty choice means the default layout. An unknown text gives null, and BuildItemSheet15 then
// writes the item row with nothing below it.
const Layout15* LayoutOf(const std::string& variant) {
  if (variant.empty()) return &kLayouts15[0];
  for (const Layout15& l : kLayouts15)
    if (variant == l.Variant) return &l;
  return nullptr;
}

// Where each table puts the item's own cells in row 1 (-1: not shown).
struct ItemRowColumns {
  // Number, name and amount are not listed because WriteItemRow puts them in columns 0, 1 and 5
  // for every table.
  int Quantity, Unit, UnitPrice, Remark;
  bool QuotaNumbers;         // Label4 takes the priced rows' quota numbers
  bool AmountOfUnitPrice;    // the amount is unit price × quantity (附16), else the summed total
};
// The columns must agree with the captions and the shape of the same table, since the lines below
// use the same quantity, unit and price columns.
constexpr ItemRowColumns kRow14{2, 3, 4, -1, false, false};
constexpr ItemRowColumns kRow15{4, 2, 3, 6, true, false};
constexpr ItemRowColumns kRow16{2, 3, 4, 6, true, true};

// The item row, row 1: number, name, quantity, unit, unit price (empty for a quantity of 0),
// amount and remark; the item's quantity for the per-unit figures, 1 when it reads 0.
void WriteItemRow(frmdywj& w, ItemFigures& item, const ItemRowColumns& at) {
  grid::Grid& g = w.VSFlexGrid1;
  const grid::Grid& ws = Worksheet(w);
  const int i = item.ItemRow;
  TintItemRow(g);
  g.SetTextMatrix(1, 0, text::Trim(ws.TextMatrix(i, col::ItemNumber)));
  g.SetTextMatrix(1, 1, ws.TextMatrix(i, col::Name));
  g.SetTextMatrix(1, at.Quantity, ws.TextMatrix(i, col::Quantity));
  g.SetTextMatrix(1, at.Unit, ws.TextMatrix(i, col::Unit));
  const double total = item.Sums.RowInstallTotal;
  // Read back from the cell just written, so the figures rest on the quantity as the sheet shows
  // it.
  const double q = Value(g.TextMatrix(1, at.Quantity));
  // A bill's item is priced as the bill prints it: its unit price (as edited in the report
  // window) and quantity × that price.
  const bool bill = Pub(w).ProjectState.ProjectKind == 3;
  const double price = bill ? UnitPriceOf(ws, i, w.EditedUnitPrices) : Cents(total / q);
  // Outside a bill this is the rounded total, not price times quantity: a total of 100 for 3 units
  // shows a price of 33.33 and an amount of 100. 附16 multiplies instead and shows 99.99.
  if (!at.AmountOfUnitPrice)
    g.SetTextMatrix(1, 5, Plain(bill ? PricedItemAmount(ws, i, w.EditedUnitPrices, true) : Cents(total)));
  g.SetTextMatrix(1, at.UnitPrice, q != 0 && price != 0 ? Plain(price) : std::string());
  if (at.Remark >= 0) g.SetTextMatrix(1, at.Remark, ws.TextMatrix(i, col::Remark));
  if (at.QuotaNumbers) w.Label4.SetCaption(item.QuotaNumbers);
  // The per-unit figures divide by this, so it must be set before WriteItemSheet, and a quantity
  // of 0 is replaced by 1.
  item.Quantity = q != 0 ? q : 1;
  // A price edited in the report window: the sheet's costs are scaled to end at it.
  if (bill && w.EditedUnitPrices.count(i) != 0) ScaleItemTo(item, q, price);
  if (at.AmountOfUnitPrice) {
    // Uses the printed price, so the row checks by hand. If the product is 0, as with an empty
    // price cell, the priced total stands in, and a total of 0 leaves the cell empty.
    const double amount = Cents(Value(g.TextMatrix(1, at.UnitPrice)) * q);
    g.SetTextMatrix(1, 5, amount != 0 ? Plain(amount) : total != 0 ? Plain(Cents(total)) : std::string());
  }
}

}  // namespace

// The three list builders differ in their failure message alone; which sheet gets drawn depends on
// the sheet builder registered for the current report.
void BuildItemList14(frmdywj& w) { BuildItemList(w, "附表14发生错误，请点击计算按钮后再预览或打印"); }
void BuildItemList15(frmdywj& w) { BuildItemList(w, "附表15发生错误，请点击计算按钮后再预览或打印"); }
void BuildItemList16(frmdywj& w) { BuildItemList(w, "附表16发生错误，请点击计算按钮后再预览或打印"); }

// The steps depend on each other: shaping clears the grid, pricing supplies the sums the item row
// needs, and the item row sets the quantity and scale the sheet is written with. Without a
// matching item the row is skipped, but captions and ladder are still written.
void BuildItemSheet14(frmdywj& w) {
  RunTrapped(w, kSheetFailure, "信息提示", [&] {
    ShapeItemGrid(w.VSFlexGrid1, kCaptions14);
    ItemFigures item = PriceItem(w);
    if (item.ItemRow) WriteItemRow(w, item, kRow14);
    WriteItemSheet(w, item, kShape14);
    ShowItemSheetNumber(w);
  });
}

// Unlike the other two, writes no ladder when the item is not found. The layout is chosen by the
// text of Combo1.
void BuildItemSheet15(frmdywj& w) {
  RunTrapped(w, kSheetFailure, "信息提示", [&] {
    grid::Grid& g = w.VSFlexGrid1;
    ShapeItemGrid(g, kCaptions15);
    ItemFigures item = PriceItem(w);
    if (item.ItemRow) {
      WriteItemRow(w, item, kRow15);
      if (const Layout15* layout = LayoutOf(text::Trim(w.Combo1.Text()))) {
        // A layout that fails says so once and leaves the sheet as far as it got; the sheet
        // number is still set.
        try {
          // Replaces the headings that ShapeItemGrid wrote; the try covers just the layout, so a
          // failure while pricing or writing the item row goes to RunTrapped.
          if (layout->VariantCaptions)
            for (int c = 0; c < 7; ++c) g.SetTextMatrix(0, c, std::string(kVariantCaptions15[static_cast<std::size_t>(c)]));
          WriteItemSheet(w, item, *layout->Shape);
          // Done last, since the cell stops being a plain number; columns 3 and 2 are price and
          // unit in kRow15. An empty price stays empty.
          if (layout->VariantCaptions) g.SetTextMatrix(1, 3, PricePerUnitText(g.TextMatrix(1, 3), g.TextMatrix(1, 2)));
        } catch (const std::exception&) {
          w.NoteBuildFailure();
          w.GetHost().MsgBox(kSheetFailure, ui::kOkOnly, ui::kInformation, "信息提示");
        }
      }
    }
    ShowItemSheetNumber(w);
    // With no items no sheet is written, and the grid would otherwise keep the 120 rows from
    // ShapeItemGrid.
    if (w.Combo9.ListCount() == 0) g.SetRows(30);
  });
}

void BuildItemSheet16(frmdywj& w) {
  RunTrapped(w, kSheetFailure, "信息提示", [&] {
    grid::Grid& g = w.VSFlexGrid1;
    ShapeItemGrid(g, kCaptions16);
    ItemFigures item = PriceItem(w);
    if (item.ItemRow) WriteItemRow(w, item, kRow16);
    WriteItemSheet(w, item, kShape16);
    // Has to wait until the sheet is written: the last ladder row copies this cell, and converted
    // earlier it would carry the "元/unit" text too.
    if (w.Check22.Value() == ui::kChecked && !text::Trim(g.TextMatrix(1, 4)).empty())
      g.SetTextMatrix(1, 4, PricePerUnitText(g.TextMatrix(1, 4), g.TextMatrix(1, 3)));
    ShowItemSheetNumber(w);
  });
}

// Each table gets two builders: Build fills the item list, and BuildItemSheet draws the sheet of
// the item chosen in it.
void InstallItemAnalysisTables(HydBudget& program) {
  struct Entry {
    int16_t number;
    void (*list)(frmdywj&);
    void (*sheet)(frmdywj&);
  };
  static constexpr Entry kTables[] = {
      {41, BuildItemList14, BuildItemSheet14},
      {42, BuildItemList15, BuildItemSheet15},
      {43, BuildItemList16, BuildItemSheet16},
  };
  ReportBuilderTable& builders = program.Module<ReportWindows>().Builders;
  for (const Entry& e : kTables) {
    ReportBuilder b;
    b.Build = e.list;
    b.BuildItemSheet = e.sheet;
    // The number is copied into the closure, which is called long after the loop has ended.
    b.Export = [number = e.number](frmdywj& w) { excel::ExportPagedReport(w, excel::ItemAnalysisWorkbook(number)); };
    builders.Register(e.number, std::move(b));
  }
}

}  // namespace hyd::tables

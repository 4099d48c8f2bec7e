// The store of the lower quota panes into the worksheet row they show: the row's hidden
// adjustment texts, its price and the grade marks in its name.
#include <cmath>
#include <string>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "mainwindow/ModPubVar.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "quota/FieldNumbers.h"
#include "quota/ResourceKinds.h"
#include "quota/StoredAdjustment.h"
#include "quota/StoredPaneAdjustment.h"
#include "quotapanels/GradeMarks.h"
#include "quotapanels/PanelCells.h"
#include "quotapanels/QuotaPanelGuard.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;
using namespace quotapanels;

// Everything one store writes, composed before any cell of the row changes.
struct PaneTexts {
  // The kind only rises while the lines are read: plain, adjusted, combined. Once combined, no
  // later line lowers it.
  int kind = kPlainKind;
  std::string note;
  std::string combination;
  std::string composition;
  std::string prices;
  std::string feeSwitches;
  std::string properties;
};

// Reads both panes and the fee list in one pass and writes no worksheet cell, so an error here
// leaves the row as it was. Only the properties pane is rewritten, with its cleaned values.
PaneTexts ComposeTexts(frmzhuct& main, int row) {
  grid::Grid& g = main.VSFlexGrid5;
  grid::Grid& props = main.VSFlexGrid6;
  PaneTexts out;
  std::vector<CodeValue> quantities;
  std::vector<CodeText> composition;
  std::vector<CodeValue> prices;
  QuotaProperties properties;
  for (int r = 1; r < g.Rows(); ++r) {
    const long c = Code(g, r, kCode);
    const long replaced = Code(g, r, kReplacedCode);
    // A line naming its own code as the replaced one is no adjustment by itself.
    if (replaced > 0 && replaced != vb::FixTo<long>(Number(g, r, kCode)) && out.kind != kCombinedKind)
      out.kind = kAdjustedKind;
    if (Number(g, r, kAdjustedResult) != Number(g, r, kQuotaConsumption) && out.kind != kCombinedKind)
      out.kind = kAdjustedKind;
    // The test is for blank, not zero: a typed 0 is a real adjustment that takes the resource out.
    if (!Blank(g, r, kQuantityAdjustment)) {
      if (out.kind != kCombinedKind) out.kind = kAdjustedKind;
      quantities.push_back({c, Number(g, r, kQuantityAdjustment)});
    }
    if (Number(g, r, kCombinationShare) != 0) out.kind = kCombinedKind;
    const bool inRange = c >= 1 && c <= 5999;
    // A library resource reduced to 0 stays in the composition, while an added line without any
    // result is left out.
    if (inRange && (!Blank(g, r, kQuotaConsumption) || Number(g, r, kAdjustedResult) != 0))
      composition.push_back({c, PlainNumber(Number(g, r, kAdjustedResult))});
    // A price override does not change the kind, so a row with nothing but new prices stays plain.
    if (inRange && !Blank(g, r, kPriceOverride)) prices.push_back({c, Number(g, r, kPriceOverride)});
    if (replaced > 0) properties.replacements.push_back({c, replaced});
  }
  std::vector<std::string> notes;
  if (!quantities.empty()) notes.push_back("量");
  if (!prices.empty()) notes.push_back("价");
  PaneFeeSwitches ticked{};
  // Switches beyond the end of the list count as not ticked.
  for (int i = 0; i < 5; ++i) ticked[static_cast<std::size_t>(i)] = i < main.List6.ListCount() && main.List6.Selected(i);
  out.feeSwitches = EncodePaneFeeSwitches(ticked);
  if (!out.feeSwitches.empty()) notes.push_back("费");

  // The properties pane shows its values as they are stored: without commas, a blank for none.
  for (int r = 1; r < props.Rows(); ++r) {
    std::string value = props.TextMatrix(r, 1);
    if (!text::Trim(value).empty()) value = StripCommasFrom(text::Trim(value));
    if (text::Trim(value).empty()) value = " ";
    props.SetTextMatrix(r, 1, value);
    // Rows past kPropertyRowCount are cleaned in the pane but not stored.
    if (r <= kPropertyRowCount) properties.values[static_cast<std::size_t>(r - 1)] = value;
  }

  out.combination = EncodePaneQuantities(quantities);
  // The kind decides the form of the composition, and Subydde chooses its reader by the stored
  // kind, so the two must be written together.
  if (out.kind != kPlainKind) {
    out.composition = EncodeAdjustedComposition(composition);
    out.note = "调";
    // Typed quantities and prices give "调,量,价". A plain row gets no note, even if it has prices or
    // fee switches.
    for (const std::string& n : notes) out.note += "," + n;
  } else {
    out.composition =
        EncodeLibraryComposition(FieldNumber(text::Trim(main.VSFlexGrid1.TextMatrix(row, col::QuotaNumber))), composition);
  }
  std::string pricePairs;
  for (const CodeValue& p : prices) {
    if (!pricePairs.empty()) pricePairs += ",";
    // Code and price alternate, as in "550,120,601,3.5", the form Subydde reads back with
    // ReadPaneQuantities.
    pricePairs += PlainNumber(static_cast<double>(p.code)) + "," + PlainNumber(p.value);
  }
  out.prices = pricePairs;
  out.properties = EncodeQuotaProperties(properties, out.kind != kPlainKind);
  return out;
}

// Puts the grades into the quota's current name. If several mix lines have a readable grade, the
// last one counts.
std::string MarkedName(frmzhuct& main, int row) {
  const grid::Grid& g = main.VSFlexGrid5;
  std::string name = text::Trim(main.VSFlexGrid1.TextMatrix(row, col::Name));
  MixGrade grade;
  for (int r = 1; r < g.Rows(); ++r) {
    const long c = Code(g, r, kCode);
    if (!quota::IsMix(c)) continue;
    const MixGrade line = ReadMixGrade(g.TextMatrix(r, kResourceName));
    if (line.letter != 0) grade = line;
  }
  if (grade.letter != 0) name = MarkMixGrade(name, grade.letter, grade.grade);
  // The pane text begins with its choice, so "3[带肋钢筋]" counts as 3. Choice 1 is the default and
  // leaves the name unmarked.
  const double rebar = Number(main.VSFlexGrid6, kRebarRow, 1);
  if (rebar >= 2) name = MarkSteelGrade(name, vb::FixTo<int>(rebar));
  // Trimming before the prefix is added keeps a prefix of spaces from growing with each store.
  return main.Pub().DisplaySettings.QuotaNamePrefix + text::Trim(name);
}

}  // namespace

// Stores the panes in a fixed order: compose the texts, write them, have the row's cost worked
// out, then write price and name.
void frmzhuct::Subbg5bc() {
  const int row = StorablePanelRow(*this);
  if (row == 0) return;
  ModPubVar& pub = Pub();
  try {
    // Runs ahead of ComposeTexts, which takes whatever the panes hold at that moment.
    Subbg5sx();
    const PaneTexts texts = ComposeTexts(*this, row);
    grid::Grid& sheet = VSFlexGrid1;
    sheet.SetTextMatrix(row, col::RowKind, DecimalText(texts.kind));
    sheet.SetTextMatrix(row, col::AdjustmentNote, texts.note);
    sheet.SetTextMatrix(row, col::QuotaCombination, texts.combination);
    sheet.SetTextMatrix(row, col::QuotaComposition, texts.composition);
    sheet.SetTextMatrix(row, col::PriceOverrides, texts.prices);
    sheet.SetTextMatrix(row, col::FeeSwitches, texts.feeSwitches);
    sheet.SetTextMatrix(row, col::QuotaProperties, texts.properties);

    // The command has no arguments: the row is passed through CostRow and the total is picked up
    // from RowCostResult.
    pub.ProjectState.CostRow = row;
    program_.Commands.Run("Gcjafjs");
    const double total = pub.RowCostResult.RowInstallTotal;
    double quantity = Number(sheet, row, col::Quantity);
    // Avoids a division by zero for a row without a quantity.
    if (quantity == 0) quantity = 1e-9;
    // Rounds to two decimals: 100 over 3 gives 33.33. The extra 0.00001 lifts halves that binary
    // fractions hold slightly too low, so 1.005 becomes 1.01.
    sheet.SetTextMatrix(row, col::UnitPrice, DecimalText(std::floor(total / quantity * 100 + 0.50001) / 100));
    // Rounded from the total itself, so it can differ from unit price times quantity: 100 here,
    // against 3 times 33.33.
    sheet.SetTextMatrix(row, col::BuildInstallCost, DecimalText(std::floor(total * 100 + 0.50001) / 100));
    sheet.SetTextMatrix(row, col::Name, MarkedName(*this, row));
    // Reached only when the whole row has been written; after an error both flags keep their
    // values.
    pub.ProjectState.ProjectCalculated = 0;
    pub.ProjectState.ProjectModified = 1;
  } catch (...) {
    program_.GetHost().MsgBox("在保存调整的定额数据时出错,请再试试", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

}  // namespace hyd

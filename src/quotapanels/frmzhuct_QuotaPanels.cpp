// The display of the lower quota panes: the composition, properties and fee switches of the
// quota in the worksheet's current row.
#include <array>
#include <string>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "mainwindow/ModPubVar.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "quota/AdjustableResourcesFile.h"
#include "quota/FieldNumbers.h"
#include "quota/QuotaLibraries.h"
#include "quota/StoredAdjustment.h"
#include "quota/StoredPaneAdjustment.h"
#include "quota/Subdb1G.h"
#include "quotapanels/PanelCells.h"
#include "quotapanels/QuotaPanelState.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;
using namespace quotapanels;

// The panes' form of a row that the adjustment dialog stored: the properties and the typed
// quantities that the dialog's QuotaCombination and QuotaSubstitution describe.
struct DerivedPanes {
  QuotaProperties properties;
  // A replacement contributes two pairs here, the old resource with quantity 0 and the new one
  // with its own quantity.
  std::string quantities;  // pairs of code and quantity, the panes' QuotaCombination form
};

// Translates the dialog's two cells by field position, counted from 1. Subydde calls it only for
// an adjusted row that has no stored properties of its own; what it returns is shown and not
// written back here.
DerivedPanes DeriveFromDialogForm(const std::string& cell22, const std::string& cell21) {
  DerivedPanes out;
  std::array<std::string, kPropertyRowCount>& v = out.properties.values;
  std::vector<std::string> pieces;

  const std::vector<std::string> f22 = SplitAdjustmentCell(cell22, 50);
  // Fields 1 and 2 become one text of quota number and factor: 20015 and 0.5 give "20015*0.5". A
  // number of 10000 or less leaves the property empty.
  if (AdjustmentFieldNumber(f22, 1) > 10000) {
    v[kCombinationRow - 1] = PlainNumber(AdjustmentFieldNumber(f22, 1)) + "*" + PlainNumber(AdjustmentFieldNumber(f22, 2));
  }
  if (AdjustmentFieldNumber(f22, 12) == kMixListMarker) {
    // Up to five groups of four fields start at 13, 17, 21, 25 and 29: the replaced code, a field
    // not used here, the new code and its quantity. The first group without a positive replaced
    // code ends the list.
    for (std::size_t at = 13; at <= 29; at += 4) {
      const long replaced = WholeNumber(AdjustmentField(f22, at));
      if (replaced <= 0) break;
      const long code = WholeNumber(AdjustmentField(f22, at + 2));
      // A code from 6000 up skips just its own group; later groups are still read.
      if (replaced >= 6000 || code >= 6000) continue;
      // Replacing 550 by 560 with quantity 1.02 gives "550,0,560,1.02", so the old resource drops
      // to nothing while the new one gets its amount.
      pieces.push_back(PlainNumber(replaced) + ",0," + PlainNumber(code) + "," +
                       PlainNumber(AdjustmentFieldNumber(f22, at + 3)));
    }
  }

  const std::vector<std::string> f = SplitAdjustmentCell(cell21, 199);
  const auto n = [&f](std::size_t i) { return AdjustmentFieldNumber(f, i); };
  const int factorRows[] = {kLabourRow, kMaterialRow, kMachineRow};
  // Fields 1 to 3 are the labour, material and machine factors. Anything not above zero becomes
  // the neutral factor 1.00.
  for (int i = 0; i < 3; ++i) v[factorRows[i] - 1] = n(i + 1) > 0 ? PlainNumber(n(i + 1)) : "1.00";
  // The digit before the bracket is the choice, the rest is for the reader. The later test wins,
  // so field 5 overrides field 4 if both are 1.
  v[kTidalRow - 1] = "1[默认种类]";
  if (n(4) == 1) v[kTidalRow - 1] = "2[涌潮地区]";
  if (n(5) == 1) v[kTidalRow - 1] = "3[非涌潮地区]";
  // Field 6 switches on the value in field 8, and field 7 the one in field 9. The anchor value
  // below needs only its switch, so a zero is shown there.
  if (n(6) == 1 && n(8) > 0) v[kTunnelRow - 1] = PlainNumber(n(8));
  if (n(7) == 1 && n(9) > 0) v[kBlastingRow - 1] = PlainNumber(n(9));
  if (n(10) == 1) v[kAnchorRow - 1] = PlainNumber(n(11));
  if (n(12) > 0) v[kStoneRow - 1] = PlainNumber(n(12));
  v[kRebarRow - 1] = "1[默认种类]";
  if (n(13) == 1) v[kRebarRow - 1] = "2[光圆钢筋]";
  if (n(14) == 1) v[kRebarRow - 1] = "3[带肋钢筋]";
  if (n(15) == kQuantityListMarker) {
    // Pairs of code and quantity run from field 16 until the first code that is not positive.
    // Codes from 6000 up are passed over without ending the list.
    for (std::size_t at = 16; at <= f.size() && at <= 200; at += 2) {
      const long code = WholeNumber(AdjustmentField(f, at));
      if (code <= 0) break;
      if (code >= 6000) continue;
      pieces.push_back(PlainNumber(code) + "," + PlainNumber(n(at + 1)));
    }
  }
  for (const std::string& piece : pieces) {
    if (!out.quantities.empty()) out.quantities += ",";
    out.quantities += piece;
  }
  return out;
}

// Appends a composition line with the resource's code, name, unit and prices.
int AddResourceLine(grid::Grid& g, const ResourceTables& tables, long code) {
  // The line goes to the end of the grid, hence the last row index is the new one. The code
  // indexes the resource tables directly, so it must lie within them. The consumption columns are
  // left to the caller.
  g.AddItem("");
  const int r = g.Rows() - 1;
  g.SetTextMatrix(r, kCode, DecimalText(code));
  g.SetTextMatrix(r, kResourceName, tables.ResourceName[code]);
  g.SetTextMatrix(r, kUnit, tables.ResourceUnit[code]);
  g.SetTextMatrix(r, kLimitPrice, NonZeroText(tables.ResourceLimitPrice[code]));
  g.SetTextMatrix(r, kBudgetPrice, NonZeroText(tables.ResourceBudgetPrice[code]));
  return r;
}

// Both ends of a range belong to it.
bool InRanges(double n, std::initializer_list<std::pair<double, double>> ranges) {
  for (const auto& [lo, hi] : ranges) {
    if (n >= lo && n <= hi) return true;
  }
  return false;
}

}  // namespace

// Rebuilds the panes from the worksheet row: clear, read the hidden cells, list the resources, lay
// the stored adjustments over them, then merge replaced lines and set colours and marks. Later
// steps find lines by code, so the lines must exist first. In pick mode 8 the panes stay as they
// are.
void frmzhuct::Subydde() {
  ModPubVar& pub = Pub();
  if (pub.ProjectState.UnitPriceRowPickMode == 8) return;
  QuotaPanelState& panel = program_.Module<QuotaPanelState>();
  grid::Grid& g = VSFlexGrid5;
  grid::Grid& props = VSFlexGrid6;
  const ResourceTables& tables = pub.ResourceTables;
  try {
    List6.SetVisible(false);
    Command13.SetVisible(false);
    Command14.SetVisible(false);
    Command8.SetVisible(false);
    g.SetRows(1);
    // Everything is reset before the row is examined, so a row without a quota does not keep the
    // previous quota's values.
    for (int r = 1; r < props.Rows(); ++r) props.SetTextMatrix(r, 1, "");
    for (int r : {kLabourRow, kMaterialRow, kMachineRow}) props.SetTextMatrix(r, 1, "1.00");
    // Zero stands for no row shown, and it remains so if the check below finds no data row.
    panel.PanelRow = 0;

    const int row = VSFlexGrid1.Row();
    if (row < 1 || row >= VSFlexGrid1.Rows()) return;
    const auto cell = [this, row](int c) { return text::Trim(VSFlexGrid1.TextMatrix(row, c)); };
    panel.PanelRow = row;
    panel.PanelColumn = VSFlexGrid1.Col();
    // The row's identity and number are kept exactly as the worksheet has them, untrimmed, unlike
    // the texts read through cell.
    panel.PanelRowId = VSFlexGrid1.TextMatrix(row, col::RowId);
    panel.PanelQuotaNumber = VSFlexGrid1.TextMatrix(row, col::QuotaNumber);
    QuotaRecordLookup& lookup = panel.Lookup;
    lookup.QuotaLookupNumber = FieldNumber(cell(col::QuotaNumber));
    const std::string kind = cell(col::RowKind);
    const std::string tag = cell(col::LibraryTag);
    std::string cell22 = cell(col::QuotaCombination);
    const std::string cell23 = cell(col::QuotaComposition);
    const std::string cell24 = cell(col::PriceOverrides);
    const std::string cell26 = cell(col::FeeSwitches);
    std::string cell28 = cell(col::QuotaProperties);
    const bool adjusted = HoldsAdjustedComposition(kind);

    QuotaProperties properties;
    bool haveProperties = !cell28.empty();
    // Stored pane properties take precedence over the dialog's form. When they are missing, cell22
    // is replaced as well, because the code below reads it as plain pairs of code and quantity.
    if (adjusted && cell28.empty()) {
      DerivedPanes derived = DeriveFromDialogForm(cell22, cell(col::QuotaSubstitution));
      cell22 = derived.quantities;
      properties = derived.properties;
      haveProperties = true;
    } else if (haveProperties) {
      properties = DecodeQuotaProperties(cell28);
    }

    const double quotaNumber = lookup.QuotaLookupNumber;
    if (quotaNumber >= 1) {
      // The stored composition is listed first, so its order leads; library resources that it
      // lacks follow after it.
      if (adjusted) {
        for (const CompositionPair& pair : ReadCompositionPairs(cell23, true, CompositionEnd::CodeNotPositive)) {
          const int r = AddResourceLine(g, tables, pair.code);
          g.SetTextMatrix(r, kAdjustedResult, ShownConsumption(pair.text));
        }
      }
      // Number and tag must both be set before Subdb1G, which takes its request from the lookup;
      // the composition is then read from QuotaDataLine.
      lookup.QuotaLookupTag = tag;
      Subdb1G(lookup, program_.Data, program_.GetHost());
      // A row without a stored composition receives the library's line, so merely showing it can
      // fill that cell. The local cell23 keeps the old text for the tests below.
      if (FieldNumber(cell23) == 0) VSFlexGrid1.SetTextMatrix(row, col::QuotaComposition, lookup.QuotaDataLine);
      for (const CompositionPair& pair :
           ReadCompositionPairs(lookup.QuotaDataLine, false, CompositionEnd::CodeNotPositive)) {
        // Stored codes 1 and 550 against library codes 1 and 600 give three lines: 1 with both
        // figures, 550 without a library consumption, 600 without a result.
        const int existing = FindLine(g, pair.code);
        if (existing > 0) {
          g.SetTextMatrix(existing, kQuotaConsumption, pair.text);
        } else {
          const int r = AddResourceLine(g, tables, pair.code);
          g.SetTextMatrix(r, kQuotaConsumption, ShownConsumption(pair.text));
        }
      }
      if (FieldNumber(cell22) > 0) {
        for (const CodeText& pair : ReadPaneQuantities(cell22)) {
          const int r = FindLine(g, pair.code);
          // A pair whose code has no line in the composition is not shown.
          if (r > 0) g.SetTextMatrix(r, kQuantityAdjustment, pair.text);
        }
      }
      if (FieldNumber(cell24) > 0) {
        for (const CodeText& pair : ReadPaneQuantities(cell24)) {
          const int r = FindLine(g, pair.code);
          if (r > 0) g.SetTextMatrix(r, kPriceOverride, text::Trim(pair.text));
        }
      }
      const PaneFeeSwitches ticked = ReadPaneFeeSwitches(cell26);
      for (int i = 0; i < 5 && i < List6.ListCount(); ++i) List6.SetSelected(i, true);
      for (int i = 0; i < 5 && i < List6.ListCount(); ++i) List6.SetSelected(i, ticked[static_cast<std::size_t>(i)]);
      if (haveProperties) {
        // Pane rows count from 1 because of the caption row, the values from 0. The shorter of the
        // two sets the end.
        for (int r = 1; r <= kPropertyRowCount && r < props.Rows(); ++r) {
          std::string value = properties.values[static_cast<std::size_t>(r - 1)];
          // A factor stored as ".95" is shown as "0.95".
          if ((r == kLabourRow || r == kMaterialRow || r == kMachineRow) && !value.empty() && value[0] == '.') {
            const double x = FieldNumber(value);
            if (x > 0 && x < 1) value = "0" + value;
          }
          props.SetTextMatrix(r, 1, value);
        }
        for (const ReplacedCode& replaced : properties.replacements) {
          const int r = FindLine(g, replaced.code);
          // The replaced code is noted on the line of its substitute; the merging loop below
          // relies on that.
          if (r > 0) g.SetTextMatrix(r, kReplacedCode, PlainNumber(replaced.replaced));
        }
      }
    }

    // A supplementary quota shows its stored consumptions as the results.
    if (tag == "补充" && FieldNumber(cell23) > 0) {
      for (int r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, kAdjustedResult, "");
      // The stored text has one of two forms, and the row's kind tells the reader which.
      for (const CompositionPair& pair : ReadCompositionPairs(cell23, adjusted, CompositionEnd::CodeNotPositive)) {
        bool found = false;
        for (int r = 1; r < g.Rows(); ++r) {
          if (Code(g, r, kCode) == pair.code) {
            g.SetTextMatrix(r, kAdjustedResult, DecimalText(pair.value));
            found = true;
          }
        }
        if (!found) {
          const int r = AddResourceLine(g, tables, pair.code);
          g.SetTextMatrix(r, kAdjustedResult, DecimalText(pair.value));
        }
      }
      // With all three factors at 1, a difference between result and library consumption is taken
      // as a typed quantity: 1.2 against 1 enters 1.2. With another factor the difference may stem
      // from it, so nothing is entered.
      if (Number(props, kLabourRow, 1) == 1 && Number(props, kMaterialRow, 1) == 1 &&
          Number(props, kMachineRow, 1) == 1) {
        for (int r = 1; r < g.Rows(); ++r) {
          // A quantity already there is kept.
          if (Blank(g, r, kQuantityAdjustment) && Number(g, r, kAdjustedResult) != Number(g, r, kQuotaConsumption))
            g.SetTextMatrix(r, kQuantityAdjustment, DecimalText(Number(g, r, kAdjustedResult)));
        }
      }
    }

    // A line that replaced a library resource takes that resource's consumption and its place.
    for (int n = g.Rows() - 1; n >= 1; --n) {
      const long replaced = Code(g, n, kReplacedCode);
      if (replaced <= 0) continue;
      for (int m = g.Rows() - 1; m >= 1; --m) {
        if (m == n || Code(g, m, kCode) != replaced) continue;
        // A zero or blank consumption is not carried over, so it cannot wipe the one the
        // substitute has.
        if (Number(g, m, kQuotaConsumption) != 0) g.SetTextMatrix(n, kQuotaConsumption, g.TextMatrix(m, kQuotaConsumption));
        g.RemoveItem(m);
        // Removing a line above moves the substitute up by one. With n at 5 and m at 3 it now sits
        // at 4, and the loop must go on with 3 rather than handle it twice.
        if (m < n) --n;
        break;
      }
    }

    // Which special properties the quota offers.
    bool showTunnel = true;
    bool showAnchor = true;
    bool showStone = true;
    // Only this library narrows the choice; for other tags all these rows stay visible. Quota
    // 21750, for instance, offers both the tunnel and the anchor rows.
    if (tag == "预算") {
      showTunnel = quotaNumber >= 20000 && quotaNumber < 30000;
      showAnchor = quotaNumber >= 21717 && quotaNumber <= 21808;
      showStone = false;
      for (int r = 1; r < g.Rows(); ++r) {
        const long c = Code(g, r, kCode);
        // One matching resource in the composition is enough to offer the stone row.
        if (c == 269 || (c >= 550 && c <= 929)) showStone = true;
      }
    }
    if (props.Rows() > kStoneRow) {
      // Height 0 hides a row without removing it, so the row constants stay valid and its value is
      // still stored.
      props.SetRowHeight(kTunnelRow, showTunnel ? 260 : 0);
      props.SetRowHeight(kBlastingRow, showTunnel ? 260 : 0);
      props.SetRowHeight(kAnchorRow, showAnchor ? 260 : 0);
      props.SetRowHeight(kStoneRow, showStone ? 260 : 0);
    }

    for (int r = 1; r < g.Rows(); ++r) {
      // Coloured are substitutes and resources without a library consumption. This has to follow
      // the merging, which can still fill that consumption.
      if (Code(g, r, kReplacedCode) > 0 || (Blank(g, r, kQuotaConsumption) && Code(g, r, kCode) > 0))
        g.SetCell(grid::CellBackColor, r, 0, r, g.Cols() - 1, kAddedLineColor);
      // Each line starts from 0 and the budget passage below sets its marks to 2, so the order of
      // the two cannot be swapped.
      g.SetCell(grid::CellChecked, r, kChoice, 0);
    }

    // The resources that the comprehensive adjustment of a budget quota may change.
    if (tag == "预算") {
      const auto table = program_.Data.Read(kAdjustableResourcesFile);
      // Error 53 is Visual Basic's "File not found". It ends in the message below, with the
      // composition already on display.
      if (!table) throw vb::Error(53);
      // A quota without a line in the table is no error; it gets no marks from it.
      if (const auto line = FindAdjustableResourcesLine(*table, quotaNumber)) {
        for (long code : ParseAdjustableResourcesLine(*line).codes) {
          const int r = FindLine(g, code);
          if (r > 0) g.SetCell(grid::CellChecked, r, kChoice, 2);
        }
      }
      // These quotas also offer resources 84 and 85, whatever the table lists. 20600 falls in the
      // second range, 20620 in none.
      if (InRanges(quotaNumber, {{20009, 20108}, {20527, 20604}, {20641, 21090}})) {
        for (int r = 1; r < g.Rows(); ++r) {
          const long c = Code(g, r, kCode);
          if (c == 84 || c == 85) g.SetCell(grid::CellChecked, r, kChoice, 2);
        }
      }
    }
  } catch (...) {
    program_.GetHost().MsgBox("在显示定额内容时出错,请再试试", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

}  // namespace hyd

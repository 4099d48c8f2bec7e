// The adjusted consumptions of the composition pane: typed quantities, the auxiliary quota's
// share, the special adjustments the quota's properties select, the labour, material and machine
// factors, and the rounding by unit. The rules compound in this order.
#include <cmath>
#include <string>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "mainwindow/ModPubVar.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/Str.h"
#include "platform/vb/Format.h"
#include "quota/FieldNumbers.h"
#include "quota/StoredAdjustment.h"
#include "quota/Subdb1G.h"
#include "quotapanels/PanelCells.h"
#include "quotapanels/QuotaPanelGuard.h"
#include "quotapanels/QuotaPanelState.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;
using namespace quotapanels;

// Rounds to four decimals with halves going up: 0.12345 gives 1234.5 + 0.50001, floored to 1235,
// so 0.1235. The extra 0.00001 catches products whose binary value falls just short of the half.
double RoundShare(double x) { return std::floor(x * 10000 + 0.50001) / 10000; }

// Works on the figure already in the result cell, so successive calls compound; the base result
// has to be there first.
void Scale(grid::Grid& g, int r, double factor) {
  g.SetTextMatrix(r, kAdjustedResult, DecimalText(Number(g, r, kAdjustedResult) * factor));
}

// Multiplies the result of every line whose code `pick` accepts.
template <typename Pick>
void ScaleWhere(grid::Grid& g, double factor, Pick pick) {
  // Row 0 holds the captions, so resource lines start at row 1 here and in the other loops over
  // this grid.
  for (int r = 1; r < g.Rows(); ++r) {
    if (pick(Code(g, r, kCode))) Scale(g, r, factor);
  }
}

// Adds a line at the bottom and returns its row. Name, unit and prices are read from the tables at
// index `code`, so the caller must pass a code they cover. The quantity cells stay empty; the
// caller writes the share or the result itself.
int AppendResource(grid::Grid& g, const ResourceTables& tables, long code, bool pricesEvenWhenZero) {
  g.AddItem("");
  const int r = g.Rows() - 1;
  g.SetTextMatrix(r, kCode, DecimalText(code));
  g.SetTextMatrix(r, kResourceName, tables.ResourceName[code]);
  g.SetTextMatrix(r, kUnit, tables.ResourceUnit[code]);
  const double limit = tables.ResourceLimitPrice[code];
  const double budget = tables.ResourceBudgetPrice[code];
  g.SetTextMatrix(r, kLimitPrice, pricesEvenWhenZero ? DecimalText(limit) : NonZeroText(limit));
  g.SetTextMatrix(r, kBudgetPrice, pricesEvenWhenZero ? DecimalText(budget) : NonZeroText(budget));
  return r;
}

// The coefficient after the first "*" or "×" of a combination value; 1 without one or for 0.
double CombinationCoefficient(const std::string& value) {
  const std::size_t star = value.find('*');
  const std::size_t times = value.find("×");
  std::size_t at = std::string::npos;
  std::size_t width = 1;
  if (star != std::string::npos) at = star;
  if (times != std::string::npos && (at == std::string::npos || times < at)) {
    at = times;
    // "×" takes more than one byte in UTF-8, so the width is measured from the literal; a fixed
    // width of 1 would leave part of the sign in front of the number.
    width = std::string("×").size();
  }
  if (at == std::string::npos) return 1;
  const double f = FieldNumber(std::string_view(value).substr(at + width));
  return f == 0 ? 1 : f;
}

// Reads an auxiliary quota number with an optional coefficient, such as "1234*0.5", looks its
// record up through the shared `Lookup`, and writes each resource amount times the coefficient as
// that line's share. It leaves the results alone; ApplyBaseResults adds the shares in afterwards.
void ApplyCombination(frmzhuct& main, HydBudget& program, int panelRow) {
  grid::Grid& g = main.VSFlexGrid5;
  const std::string value = main.VSFlexGrid6.TextMatrix(kCombinationRow, 1);
  const double number = FieldNumber(value);
  if (number < 1) return;
  const double f = CombinationCoefficient(value);
  QuotaRecordLookup& lookup = program.Module<QuotaPanelState>().Lookup;
  lookup.QuotaLookupNumber = number;
  lookup.QuotaLookupTag = text::Trim(main.VSFlexGrid1.TextMatrix(panelRow, col::LibraryTag));
  Subdb1G(lookup, program.Data, program.GetHost());
  const std::vector<std::string> fields = SplitAdjustmentCell(lookup.QuotaDataLine, 199);
  // The record is read as pairs from field 2 on: code in 2 and amount in 3, code in 4 and amount
  // in 5, and so on. The first code that isn't positive ends the list.
  for (std::size_t at = 2; at <= fields.size() && at <= 199; at += 2) {
    const long code = WholeNumber(AdjustmentField(fields, at));
    if (code <= 0) break;
    const std::string amount = std::string(AdjustmentField(fields, at + 1));
    int found = 0;
    for (int r = 1; r < g.Rows() && found == 0; ++r) {
      // A line whose resource was exchanged still takes the share meant for its former code. The
      // first matching line wins.
      if (Code(g, r, kCode) == code || Code(g, r, kReplacedCode) == code) found = r;
    }
    if (found > 0) {
      const std::string trimmed = text::Trim(amount);
      // The brackets must survive the scaling, because ApplyBaseResults uses the leading "(" to
      // decide whether the share is added to a typed quantity. "(0.6)" with coefficient 0.5
      // becomes "(0.300)".
      if (trimmed.rfind("(", 0) == 0) {
        g.SetTextMatrix(found, kCombinationShare,
                        "(" + vb::Format(FieldNumber(trimmed.substr(1)) * f, "##0.000") + ")");
      } else {
        g.SetTextMatrix(found, kCombinationShare, DecimalText(RoundShare(FieldNumber(amount) * f)));
      }
    } else {
      // The quota has no line for this resource, so one is appended. Its empty quota consumption
      // makes ApplyBaseResults take the share alone as the result and colour the line as added.
      const int r = AppendResource(g, program.ModPubVar.ResourceTables, code, false);
      g.SetTextMatrix(r, kCombinationShare, DecimalText(RoundShare(FieldNumber(amount) * f)));
    }
  }
}

// Sets the figure that all later factors multiply. A typed quantity replaces the quota consumption
// and takes only a bracketed share: 2.5 typed with "(0.300)" gives 2.8, with a plain 0.3 it stays
// 2.5. With nothing typed, consumption 2 and share 0.3 give 2.3.
void ApplyBaseResults(grid::Grid& g) {
  for (int r = 1; r < g.Rows(); ++r) {
    const grid::TextRef share = g.TextMatrix(r, kCombinationShare);
    if (!Blank(g, r, kQuantityAdjustment)) {
      if (share.rfind("(", 0) == 0) {
        const double bracketed = FieldNumber(text::Mid(share, 2, 20));
        g.SetTextMatrix(r, kAdjustedResult, DecimalText(Number(g, r, kQuantityAdjustment) + bracketed));
      } else {
        g.SetTextMatrix(r, kAdjustedResult, g.TextMatrix(r, kQuantityAdjustment));
      }
    } else {
      g.SetTextMatrix(r, kAdjustedResult,
                      DecimalText(Number(g, r, kQuotaConsumption) + Number(g, r, kCombinationShare)));
    }
    if (Blank(g, r, kQuotaConsumption)) g.SetCell(grid::CellBackColor, r, 0, r, g.Cols() - 1, kAddedLineColor);
  }
}

// Exchanges p percent of the concrete for stone. Each concrete line (codes 551 to 929) keeps 1 -
// p/100 of its result, labour under code 1 gets a fixed addend, and resource 121 receives the
// stone, on a new line if there is none.
void ApplyEmbeddedStone(grid::Grid& g, const ResourceTables& tables, double p) {
  if (p == 0) return;
  std::vector<long> concreteCodes;
  for (int r = 1; r < g.Rows(); ++r) {
    const long c = Code(g, r, kCode);
    if (c > 550 && c < 930) concreteCodes.push_back(c);
  }
  for (long concreteCode : concreteCodes) {
    int concrete = 0;
    for (int r = 1; r < g.Rows(); ++r) {
      const long c = Code(g, r, kCode);
      if (c == concreteCode) {
        g.SetTextMatrix(r, kAdjustedResult, DecimalText((1 - p / 100) * Number(g, r, kAdjustedResult)));
        concrete = r;
        break;
      }
      // The labour is computed afresh from the quota consumption rather than added to the result,
      // so a second concrete code doesn't add the addend twice. A typed labour quantity is left as
      // it is.
      if (c == 1 && Number(g, r, kQuantityAdjustment) == 0) {
        const double base = Number(g, r, kQuotaConsumption);
        // -1 means no addend: a p of 7 or 12 matches no step and leaves the labour unchanged.
        // Above 20 the formula carries on from the last step, 7.8 at 20 and 9.8 at 25.
        double addend = -1;
        if (p == 5) addend = 3.3;
        else if (p == 10) addend = 4.4;
        else if (p == 15) addend = 5.8;
        else if (p == 20) addend = 7.8;
        else if (p > 20) addend = 5.8 + (p - 15) * 0.4;
        if (addend >= 0) g.SetTextMatrix(r, kAdjustedResult, DecimalText(base + addend));
      }
    }
    if (concrete == 0) continue;
    // The stone is measured on the concrete before its reduction, hence the typed or quota figure
    // and not the result cell. With p = 10 and b = 100 the stone is 1.67 * 10 * 100 / 100 = 16.7.
    const double b = Number(g, concrete, kQuantityAdjustment) != 0 ? Number(g, concrete, kQuantityAdjustment)
                                                                  : Number(g, concrete, kQuotaConsumption);
    const int stone = FindLine(g, 121);
    if (stone > 0) {
      if (Number(g, stone, kQuantityAdjustment) == 0)
        g.SetTextMatrix(stone, kAdjustedResult, DecimalText(Number(g, stone, kQuotaConsumption) + 1.67 * p * b / 100));
    } else {
      const int r = AppendResource(g, tables, 121, true);
      g.SetTextMatrix(r, kAdjustedResult, DecimalText(1.67 * p * b / 100));
    }
  }
}

// The smaller `a` is, the higher the factors, and each limit belongs to its lower band: 50 still
// gives labour 1.15, 80 gives 1.1 and anything above 100 gives 1.05. Codes 79, 84, 85 and 87 take
// 1.1 in every band.
void ApplySmoothBlasting(grid::Grid& g, double a) {
  if (a <= 0) return;
  double labour = 1.05, explosive = 1.13, drill = 1.13;
  if (a <= 50) {
    labour = 1.15;
    explosive = 1.22;
    drill = 1.22;
  } else if (a <= 100) {
    labour = 1.1;
    explosive = 1.16;
    drill = 1.16;
  }
  ScaleWhere(g, labour, [](long c) { return c == 1; });
  ScaleWhere(g, explosive, [](long c) { return c == 20 || c == 24 || c == 178; });
  ScaleWhere(g, 1.1, [](long c) { return c == 79 || c == 84 || c == 85 || c == 87; });
  ScaleWhere(g, drill, [](long c) { return c == 1074 || c == 1075; });
}

double VentilationFactor(double l) {
  if (l <= 200) return 1;
  if (l <= 600) return 1.23;
  if (l <= 1000) return 1.63;
  if (l <= 1400) return 2.17;
  // Each further 400 begun adds 1: 1500 and 1800 both give 3.17, 1801 gives 4.17. Subtracting
  // 1400.001 instead of 1400 keeps 1800 itself in the lower step.
  return 2.17 + std::floor((l - 1400.001) / 400 + 1);
}

void ApplyRebarKind(grid::Grid& g, const ResourceTables& tables, double kind) {
  long target = 0, a = 0, b = 0;
  if (kind == 2) {
    target = 15;
    a = 14;
    b = 16;
  } else if (kind == 3) {
    target = 16;
    a = 14;
    b = 15;
  } else {
    return;
  }
  double sum = 0;
  // The sum needs a pass of its own, since the next loop blanks the very cells it is read from.
  for (int r = 1; r < g.Rows(); ++r) {
    const long c = Code(g, r, kCode);
    if (c == a || c == b) sum += Number(g, r, kAdjustedResult);
  }
  bool found = false;
  for (int r = 1; r < g.Rows(); ++r) {
    const long c = Code(g, r, kCode);
    if (c == target) {
      g.SetTextMatrix(r, kAdjustedResult, DecimalText(sum));
      found = true;
    } else if (c == a || c == b) {
      g.SetTextMatrix(r, kAdjustedResult, "");
    }
  }
  if (!found) {
    const int r = AppendResource(g, tables, target, true);
    g.SetTextMatrix(r, kAdjustedResult, DecimalText(sum));
  }
}

// An empty cell means no adjustment, but a typed 0 is a real factor and brings the results to 0.
double Factor(const grid::Grid& props, int row) {
  if (Blank(props, row, 1)) return 1;
  return Number(props, row, 1);
}

}  // namespace

void frmzhuct::Subbg5sx() {
  const int panelRow = quotapanels::StorablePanelRow(*this);
  if (panelRow == 0) return;
  grid::Grid& g = VSFlexGrid5;
  const grid::Grid& props = VSFlexGrid6;
  const ResourceTables& tables = Pub().ResourceTables;
  try {
    // ApplyCombination writes shares only for the resources its quota names, so shares from an
    // earlier run would otherwise be added again.
    for (int r = 1; r < g.Rows(); ++r) {
      g.SetTextMatrix(r, kAdjustedResult, "");
      g.SetTextMatrix(r, kCombinationShare, "");
    }
    ApplyCombination(*this, program_, panelRow);
    ApplyBaseResults(g);
    ApplyEmbeddedStone(g, tables, Number(props, kStoneRow, 1));
    ApplySmoothBlasting(g, Number(props, kBlastingRow, 1));
    const double length = Number(props, kTunnelRow, 1);
    if (length > 0) ScaleWhere(g, VentilationFactor(length), [](long c) { return c >= 1790 && c <= 1804; });
    const double tidal = Number(props, kTidalRow, 1);
    if (tidal == 2 || tidal == 3) {
      ScaleWhere(g, tidal == 2 ? 1.67 : 1.42, [](long c) { return c >= 1 && c <= 9; });
      ScaleWhere(g, tidal == 2 ? 1.33 : 1.13, [](long c) { return c >= 1001 && c <= 2500; });
    }
    const double anchor = Number(props, kAnchorRow, 1);
    if (anchor != 0) {
      // The property's value is itself the factor; 0 leaves the lines alone.
      ScaleWhere(g, anchor, [](long c) {
        return (c >= 1 && c <= 9) || c == 24 || c == 38 || c == 178 || c == 274 || (c >= 930 && c <= 940) ||
               c == 1075;
      });
    }
    // Runs before the material factor, so the gathered total on code 15 or 16 is still multiplied
    // by it.
    ApplyRebarKind(g, tables, Number(props, kRebarRow, 1));
    const double labour = Factor(props, kLabourRow);
    const double material = Factor(props, kMaterialRow);
    const double machine = Factor(props, kMachineRow);
    if (labour != 1 || material != 1 || machine != 1) {
      ScaleWhere(g, labour, [](long c) { return c >= 1 && c <= 9; });
      ScaleWhere(g, material, [](long c) { return c >= 10 && c <= 1000; });
      ScaleWhere(g, machine, [](long c) { return c >= 1001 && c <= 2499; });
    }
    // Rounding by unit comes last, so the factors above don't multiply figures already rounded to
    // the unit.
    for (int r = 1; r < g.Rows(); ++r) {
      const double x = Number(g, r, kAdjustedResult);
      g.SetTextMatrix(r, kAdjustedResult, DecimalText(RoundConsumption(Code(g, r, kCode), g.TextMatrix(r, kUnit), x, 0.500001)));
    }
  } catch (...) {
    // The cells written so far keep their text; the store goes on with them.
  }
}

}  // namespace hyd

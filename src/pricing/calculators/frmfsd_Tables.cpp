// The three tables of 风水电计算: their editors, the shift costs of the chosen machines and the
// price formulas.
#include <exception>
#include <initializer_list>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"
#include "pricing/calculators/CalculatorWindows.h"
#include "pricing/calculators/frmfsd.h"
#include "quota/FieldNumbers.h"
#include "quota/LineTable.h"
#include "quota/QuotaLibraries.h"
#include "shared/Splitters.h"

namespace hyd {

using namespace utility_tables;

namespace {

// The text starts with 0, so the cell reads as machine 0 and is not priced. MachineCellEdited
// compares the whole text, so the list entry and this constant must stay identical.
constexpr const char* kNoMachine = "0, 不计本机械费用";

using pricing::Num;

// A computed price: three places, plain text with the zero before the point.
void WritePrice(grid::Grid& g, int r, double x) { g.SetTextMatrix(r, kValue, vb::CStr(vb::RoundUp(x, 3, 0.500001))); }

// Both ends of the range are included. The codes must lie between 1001 and 2499, or
// PriceMachineRows would skip a machine the list offers.
struct MachineList {
  long first, last;
  std::initializer_list<long> extra;  // listed after the range
};
constexpr MachineList kGenerators{1728, 1742, {2023, 2024}};
constexpr MachineList kPumps{1763, 1776, {1778, 1779, 1780, 1781}};
constexpr MachineList kCompressors{1713, 1727, {1778, 1779, 1780, 1781}};

// The editable drop-down of a machine cell: no machine first, then the named codes of the range,
// then the fixed extra codes. A code without a name is no machine of the resource tables (nothing
// would price it), so it is not offered; a code may still be typed.
std::string ListOf(const MachineList& list, const ResourceTables& t) {
  // Bars separate the entries, and each has the form of MachineCellText, code first, so a picked
  // entry and a restored one read alike.
  std::string text = std::string("|") + kNoMachine;
  const auto add = [&](long c) {
    if (!text::Trim(t.ResourceName[c]).empty()) text += "|" + std::to_string(c) + ", " + text::Trim(t.ResourceName[c]);
  };
  for (long c = list.first; c <= list.last; ++c) add(c);
  for (long c : list.extra) add(c);
  return text;
}

// Leaving out the list clears the one the previous cell had.
void Editable(grid::Grid& g, bool on, std::string list = {}) {
  g.SetEditable(on ? grid::kEditKeyboardMouse : grid::kEditNone);
  g.SetComboList(std::move(list));
}

// The price of the water or air of all points together: each point's price (rows 13 to 16) at its
// share.
double PointsPrice(const grid::Grid& g) {
  // Shares are percentages: 60 at 0.8 and 40 at 0.9 give 0.48 + 0.36 = 0.84. A point without a
  // share adds nothing.
  double price = 0;
  for (int r = 13; r <= 16; ++r) price += Num(g, r, kShare) * Num(g, r, kValue) / 100;
  return price;
}

// The price computed for one point (row 12) is the price of every point with a share whose own
// price was not typed: a point that had no price, or had the computed one, takes the new one.
// `before` is row 12's text before it was computed anew.
void CarryPointPrice(grid::Grid& g, const std::string& before) {
  const grid::TextRef now = g.TextMatrix(12, kValue);
  // A computed price of zero is carried as an empty text, so points that followed the old price
  // are emptied.
  const std::string price = Num(g, 12, kValue) != 0 ? now : std::string();
  for (int r = 13; r <= 16; ++r) {
    if (Num(g, r, kShare) == 0) continue;
    const grid::TextRef own = g.TextMatrix(r, kValue);
    // The comparison is by text. If row 12 goes from 0.825 to 0.9, a point showing 0.825 changes
    // to 0.9 while a typed 0.7 stays. A typed price equal to the old one counts as computed.
    if (Num(g, r, kValue) == 0 || own == before) g.SetTextMatrix(r, kValue, price);
  }
}

// Both ends of each range count as inside.
bool InRows(int r, std::initializer_list<std::pair<int, int>> ranges) {
  for (const auto& range : ranges)
    if (r >= range.first && r <= range.second) return true;
  return false;
}

}  // namespace

// Field 2 is the fixed part, scaled by FixedCostFactor; from field 3 on come pairs of resource
// code and quantity. With a factor of 1, a fixed part of 100 and 20 units of code 500 at 0.943,
// the cost is 100 + 18.86 = 118.86.
double frmfsd::ShiftCost(const std::string& line) {
  ResourceTables& t = Tables();
  const std::vector<std::string> f = SplitRecord(line, Splitter::Fields50);
  double cost = vb::Val(FieldOf(f, 2)) * t.FixedCostFactor;
  for (std::size_t j = 3; j + 1 <= 50; j += 2) {
    const double number = vb::Val(FieldOf(f, j));
    // The first pair without a positive code ends the list; a full record ends with the pair in
    // fields 49 and 50.
    if (!(number > 0)) break;
    const long code = pricing::CheckedCode(WholeNumber(number));
    const double q = vb::Val(FieldOf(f, j + 1));
    cost += q * t.ResourceBudgetPrice[code];
    // A component with zero quantity is not put into use. One already in use leaves the flag as it
    // is, so only the pricing methods reset it.
    if (q != 0 && t.ResourceInUse[code] == 0) {
      t.ResourceInUse[code] = static_cast<int16_t>(code);
      // A new resource in use: the resources must be collected again before the calculation.
      program_.ModPubVar.ProjectState.ProjectCalculated = 0;
      program_.ModPubVar.ProjectState.ProjectModified = 1;
      NewResourcesFlag = true;
    }
  }
  return vb::RoundUp(cost, 2, 0.50001);
}

void frmfsd::CheckNewResources() {
  if (!NewResourcesFlag) return;
  GetHost().MsgBox(
      "需要新的人工或材料单价。\r\n请点击预算单价中“用到项”按钮；\r\n填入新增的单价后，再进行风水电价格的计算。",
      ui::kOkOnly, ui::kInformation, "问题提示");
  // Storing also unloads this window, which frees the user to fill in the missing prices. The edit
  // handlers therefore call this method last; the inputs return from the records at the next
  // opening.
  Command1_Click();
}

// ---- electricity ----

void frmfsd::VSFlexGrid1_EditorSetUp() {
  try {
    grid::Grid& g = VSFlexGrid1;
    // Editing is switched off first, so a cell that fits no case below stays read-only. Rows 1, 6
    // and 17 are computed and take no typed figure.
    Editable(g, false);
    const int r = g.Row(), c = g.Col();
    if (c == kValue) Editable(g, InRows(r, {{2, 5}, {7, 16}}));
    else if (c == kShare) Editable(g, r == 1 || r == 6);
    else if (c == kRemark && r == 7) Editable(g, true, ListOf(kGenerators, Tables()));
    else if (c == kRemark && r == 8) Editable(g, true, ListOf(kPumps, Tables()));
  } catch (const std::exception&) {
  }
}

// Other columns pass unchecked, since a machine cell holds text. On false the edit handlers return
// before any computation.
bool frmfsd::TakeFigure(grid::Grid& g, int row, int col) {
  if (col != kValue && col != kShare) return true;
  const std::string field = "“" + text::Trim(g.TextMatrix(row, 1)) + "”的" + (col == kShare ? "比例" : "数值");
  return numberCells_.Take(g, row, col, field, EntrySign::kNotNegative, GetHost());
}

void frmfsd::VSFlexGrid1_AfterEdit(int row, int col) {
  try {
    if (!TakeFigure(VSFlexGrid1, row, col)) return;
    // The machine costs must be in the table before Subdjjs reads them.
    if (col == kRemark && (row == 7 || row == 8)) Subbg1bj();
    Subdjjs();
    CheckNewResources();
  } catch (const std::exception&) {
  }
}

void frmfsd::Subbg1bj() {
  // Reset before the early returns, so a flag from an earlier run cannot raise the message again.
  NewResourcesFlag = false;
  try {
    grid::Grid& g = VSFlexGrid1;
    const double generator = Num(g, 7, kRemark), pump = Num(g, 8, kRemark);
    if (!(generator > 0) && !(pump > 0)) return;
    const std::shared_ptr<const LineTable> table = program_.Data.Read(kMachineTableFile);
    if (!table) return;
    // One pass through the table finds both machines, taking the first line that matches each
    // code.
    std::optional<std::string> generatorLine, pumpLine;
    for (const std::string& line : table->Lines()) {
      const double code = LineTable::LeadingNumber(line);
      if (generator > 0 && !generatorLine && code == generator) generatorLine = line;
      if (pump > 0 && !pumpLine && code == pump) pumpLine = line;
      // A machine that was not chosen counts as found, so the pass does not run on for it.
      if ((!(generator > 0) || generatorLine) && (!(pump > 0) || pumpLine)) break;
    }
    if (generatorLine && generator > 1000) {
      g.SetTextMatrix(7, kValue, vb::CStr(ShiftCost(*generatorLine)));
      // The capacity is the number the generator's name begins with.
      g.SetTextMatrix(9, kValue, vb::CStr(vb::Val(Tables().ResourceName[pricing::CheckedCode(WholeNumber(generator))])));
    }
    if (pumpLine && pump > 1000) g.SetTextMatrix(8, kValue, vb::CStr(ShiftCost(*pumpLine)));
  } catch (const std::exception&) {
  }
}

// Uses the grid's current cell to tell what was just edited, and so which of two linked cells has
// to give way.
void frmfsd::Subdjjs() {
  grid::Grid& g = VSFlexGrid1;
  try {
    const int r = g.Row(), c = g.Col();
    // The two shares are kept at 100 together: typing 70 in row 1 puts 30 in row 6, and the other
    // way round.
    if (r == 1 && c == kShare) g.SetTextMatrix(6, kShare, vb::CStr(100 - Num(g, 1, kShare)));
    if (r == 6 && c == kShare) g.SetTextMatrix(1, kShare, vb::CStr(100 - Num(g, 6, kShare)));
    // A pump and a cooling-water fee exclude each other: the one just typed stays.
    if (Num(g, 8, kValue) != 0 && Num(g, 16, kValue) != 0) {
      if (r == 8) g.SetTextMatrix(16, kValue, "");
      // The machine goes along with its cost, or the next pricing run would bring the cost back.
      // If the current cell is in neither row, both figures stay and both enter the price.
      if (r == 16) {
        g.SetTextMatrix(8, kValue, "");
        g.SetTextMatrix(8, kRemark, "");
      }
    }
    double x[21] = {};
    // Read after the clearing above, so the formulas see the table as shown. Index i is row i;
    // element 0 is unused.
    for (int i = 1; i <= kRows; ++i) x[i] = Num(g, i, kValue);
    // A loss of 100 percent would divide by zero, so the price in the cell is then kept.
    if (x[3] != 100 && x[4] != 100) x[1] = x[2] / (1 - x[3] / 100) / (1 - x[4] / 100) + x[5];
    WritePrice(g, 1, x[1]);
    x[6] = 0;
    // Any missing factor leaves this price at 0. For a shift cost of 1200, 200 kW and the default
    // factors: 1200 / 200 / 8 / 0.75 / 0.70 / 0.96 / 0.91 + 0.02 + 0.03 is about 1.685.
    if (x[9] != 0 && x[10] != 0 && x[11] != 0 && x[12] != 0 && x[13] != 100 && x[14] != 100 && x[7] + x[8] != 0)
      x[6] = (x[7] + x[8]) / x[9] / x[10] / x[11] / x[12] / (1 - x[13] / 100) / (1 - x[14] / 100) + x[15] + x[16];
    WritePrice(g, 6, x[6]);
    const double share = Num(g, 1, kShare);
    // Row 1's share alone decides the mix, the rest going to the generator, and the prices enter
    // unrounded. A share of 70 with 0.943 and 1.685 gives about 1.166.
    x[17] = (100 - share) * x[6] / 100 + share * x[1] / 100;
    WritePrice(g, 17, x[17]);
  } catch (const std::exception&) {
    GetHost().MsgBox("在计算电价时出错,请与编者联系", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// ---- water and compressed air ----

void frmfsd::PriceMachineRows(grid::Grid& g, int first, int last, double* output, int outputLast) {
  for (int r = first; r <= last; ++r) {
    const long code = WholeNumber(Num(g, r, kRemark));
    // Rows without a usable code keep their typed cost. This also passes over the air table's
    // heading in row 4, so one call can cover rows 2 to 6.
    if (!(code > 1000 && code < 2500)) continue;
    g.SetTextMatrix(r, kValue, vb::CStr(ShiftCost(calculators::SortedLibraryLine(program_, kMachineTableFile, code))));
    // A name's leading number is its output. Stopping at outputLast keeps the pumps of the air
    // table out of the sum.
    if (output && r <= outputLast) *output += vb::Val(Tables().ResourceName[code]);
  }
}

void frmfsd::MachineCellEdited(grid::Grid& g, int row, int col, void (frmfsd::*price)()) {
  if (col != kRemark || row < 2 || row > 6) return;
  // Pricing covers the machine rows of the whole table, not just the edited one. The sums and the
  // point price are left to the caller's next step.
  if (Num(g, row, kRemark) > 0) {
    (this->*price)();
  } else if (text::Trim(g.TextMatrix(row, kRemark)) == kNoMachine) {
    g.SetTextMatrix(row, kRemark, "");
    g.SetTextMatrix(row, kValue, "");
  }
}

void frmfsd::VSFlexGrid2_EditorSetUp() {
  try {
    grid::Grid& g = VSFlexGrid2;
    Editable(g, false);
    const int r = g.Row(), c = g.Col();
    // Rows 1, 12 and 17 are computed and row 7 is a heading, so none of them opens for typing.
    if (c == kValue) Editable(g, InRows(r, {{2, 6}, {8, 11}, {13, 16}}));
    else if (c == kShare) Editable(g, InRows(r, {{13, 16}}));
    else if (c == kRemark && InRows(r, {{2, 6}})) Editable(g, true, ListOf(kPumps, Tables()));
  } catch (const std::exception&) {
  }
}

void frmfsd::VSFlexGrid2_AfterEdit(int row, int col) {
  try {
    if (!TakeFigure(VSFlexGrid2, row, col)) return;
    MachineCellEdited(VSFlexGrid2, row, col, &frmfsd::Subbg2bj);
    Subsjjs();
    CheckNewResources();
  } catch (const std::exception&) {
  }
}

void frmfsd::Subbg2bj() {
  NewResourcesFlag = false;
  try {
    PriceMachineRows(VSFlexGrid2, 2, 6, nullptr, 0);
  } catch (const std::exception&) {
  }
}

void frmfsd::Subsjjs() {
  grid::Grid& g = VSFlexGrid2;
  try {
    double pumps = 0;
    for (int r = 2; r <= 6; ++r) pumps += Num(g, r, kValue);
    // The sum is written first because y[1] is read back from the cell.
    g.SetTextMatrix(1, kValue, vb::CStr(pumps));
    double y[21] = {};
    for (int r = 1; r <= kRows; ++r) y[r] = Num(g, r, kValue);
    // Where the division is impossible, row 12 keeps its number; without pump costs it is 0. Costs
    // of 500, an output of 100 and the default factors give 500 / 0.875 / 100 / 4.2 + 0.02, about
    // 1.381.
    if (y[8] != 0 && y[9] != 0 && y[10] != 100) y[12] = y[1] <= 0 ? 0 : y[1] / (1 - y[10] / 100) / y[8] / y[9] + y[11];
    // Taken before row 12 is overwritten, since CarryPointPrice recognises the points that
    // followed the old price by this text. Row 17 comes last because it weighs the prices just
    // carried.
    const std::string before = g.TextMatrix(12, kValue);
    WritePrice(g, 12, y[12]);
    CarryPointPrice(g, before);
    WritePrice(g, 17, PointsPrice(g));
  } catch (const std::exception&) {
    GetHost().MsgBox("在计算水价时出错,请与编者联系", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmfsd::VSFlexGrid3_EditorSetUp() {
  try {
    grid::Grid& g = VSFlexGrid3;
    Editable(g, false);
    const int r = g.Row(), c = g.Col();
    // Rows 1 and 4 are sums here, so the machine rows fall into two ranges, each with its own
    // drop-down list below.
    if (c == kValue) Editable(g, InRows(r, {{2, 3}, {5, 6}, {8, 11}, {13, 16}}));
    else if (c == kShare) Editable(g, InRows(r, {{13, 16}}));
    else if (c == kRemark && InRows(r, {{2, 3}})) Editable(g, true, ListOf(kCompressors, Tables()));
    else if (c == kRemark && InRows(r, {{5, 6}})) Editable(g, true, ListOf(kPumps, Tables()));
  } catch (const std::exception&) {
  }
}

void frmfsd::VSFlexGrid3_AfterEdit(int row, int col) {
  try {
    if (!TakeFigure(VSFlexGrid3, row, col)) return;
    MachineCellEdited(VSFlexGrid3, row, col, &frmfsd::Subbg3bj);
    Subfjjs();
    CheckNewResources();
  } catch (const std::exception&) {
  }
}

void frmfsd::Subbg3bj() {
  NewResourcesFlag = false;
  try {
    grid::Grid& g = VSFlexGrid3;
    double output = 0;
    // Output is added up for rows 2 and 3 only, though rows 5 and 6 are priced in the same run.
    PriceMachineRows(g, 2, 6, &output, 3);
    // The compressors' output fills the output cell only while nothing is typed there.
    if (output != 0 && Num(g, 8, kValue) == 0) g.SetTextMatrix(8, kValue, vb::CStr(output));
  } catch (const std::exception&) {
  }
}

void frmfsd::Subfjjs() {
  grid::Grid& g = VSFlexGrid3;
  try {
    // Both sums must be in their cells before z is filled from the table.
    g.SetTextMatrix(1, kValue, vb::CStr(Num(g, 2, kValue) + Num(g, 3, kValue)));
    g.SetTextMatrix(4, kValue, vb::CStr(Num(g, 5, kValue) + Num(g, 6, kValue)));
    double z[21] = {};
    for (int r = 1; r <= kRows; ++r) z[r] = Num(g, r, kValue);
    if (z[8] != 0 && z[9] != 0 && z[10] != 100)
      z[12] = z[1] == 0 ? 0 : (z[1] + z[4]) / (1 - z[10] / 100) / z[8] / z[9] / 60 + z[11];
    const std::string before = g.TextMatrix(12, kValue);
    WritePrice(g, 12, z[12]);
    CarryPointPrice(g, before);
    WritePrice(g, 17, PointsPrice(g));
  } catch (const std::exception&) {
    GetHost().MsgBox("在计算风价时出错,请与编者联系", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

}  // namespace hyd

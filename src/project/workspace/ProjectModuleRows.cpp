/*
 * Turns the lines of a project file into the rows of the module grid and gives them their look.
 * FillModuleRows finds the table section, cuts its lines into fields and has FillRow place them in
 * the grid's columns. Styling and outline read levels and quota numbers back from the grid, so
 * they must run after the fill. ReadModuleFileHead touches no grid and can be called on the lines
 * beforehand.
 */
#include "project/workspace/ProjectModuleRows.h"

#include <cmath>

#include "platform/grid/GridTypes.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "shared/Splitters.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::workspace {

namespace {

namespace mc = module_columns;

// Fields are counted from 1. A field past the end of a short line reads as empty, so callers need
// no length checks.
std::string Field(const std::vector<std::string>& f, std::size_t k) {
  return k >= 1 && k <= f.size() ? f[k - 1] : std::string();
}
// A field that is exactly "|" is absent.
bool Present(const std::string& field) { return field != "|"; }

// Holds values beyond a billion at that limit instead of throwing, so the cast to int stays in
// range.
int RoundHalfEven(double x) {
  const double r = std::nearbyint(x);
  return r > 1e9 ? 1000000000 : r < -1e9 ? -1000000000 : static_cast<int>(r);
}

double Number(const grid::Grid& g, int r, int c) { return worksheet::CellNumber(g, r, c); }

// An absent field leaves its cell untouched. For most columns an empty field is still written, but
// the first three skip it.
void FillRow(grid::Grid& g, int r, const std::vector<std::string>& f, bool version20, const DisplaySettings& display) {
  for (int c = 0; c <= 2; ++c) {
    const std::string v = Field(f, c + 1);
    if (!v.empty() && Present(v)) g.SetTextMatrix(r, c, v);
  }
  const std::string name = Field(f, 4), quota = Field(f, 5), unit = Field(f, 6);
  if (Present(name)) {
    const double q = vb::Val(quota);
    // A quota number between 0 and 1 fits neither branch and leaves the name cell blank.
    if (q <= 0) g.SetTextMatrix(r, mc::Name, name);
    else if (q >= 1) g.SetTextMatrix(r, mc::Name, display.QuotaNamePrefix + text::Trim(name));
  }
  if (Present(quota)) g.SetTextMatrix(r, mc::QuotaNumber, quota);
  if (Present(unit)) {
    // Splits a unit that begins with a number: "100m3" gives the leading value 100, whose text is
    // three characters long, so "m3" becomes the unit and "100" the quota quantity. A plain "m3"
    // reads as 0 and is kept whole.
    const double leading = vb::Val(unit);
    if (leading == 0) {
      g.SetTextMatrix(r, mc::Unit, unit);
    } else {
      const std::string t = worksheet::DecimalText(leading);
      g.SetTextMatrix(r, mc::Unit, text::Trim(text::Mid(unit, text::Len(t) + 1)));
      g.SetTextMatrix(r, mc::QuotaQuantity, t);
    }
  }
  // Pairs of grid column and field number, the latter counted from 1.
  const std::pair<int, std::size_t> plain[] = {{mc::Quantity, 7},          {mc::FeeClass, 8},
                                               {mc::RowId, 10},            {mc::RowKind, 11},
                                               {mc::LibraryTag, 12},       {mc::AdjustmentNote, 20},
                                               {mc::QuotaSubstitution, 22}, {mc::QuotaCombination, 23},
                                               {mc::QuotaComposition, 24}, {mc::QuantityFormula, 21},
                                               {mc::FeeSwitches, 27},      {mc::QuotaProperties, 29}};
  for (const auto& [column, k] : plain)
    if (const std::string v = Field(f, k); Present(v)) g.SetTextMatrix(r, column, v);
  // Comes after the unit so that an explicit nonzero quantity replaces the one split off there:
  // "100m3" with "10" in field 19 ends at 10.
  if (const std::string v = Field(f, 19); Present(v) && vb::Val(v) != 0)
    g.SetTextMatrix(r, mc::QuotaQuantity, worksheet::DecimalText(vb::Val(v)));

  if (version20) {
    // In this layout the rightmost filled column of the first three gives the level. It has to be
    // worked out before those cells are overwritten below. With only "2" and "5" in the second and
    // third fields, the level is 3 and the item number is that level's prefix followed by "25".
    const int level = !text::Trim(g.TextMatrix(r, 2)).empty()   ? 3
                      : !text::Trim(g.TextMatrix(r, 1)).empty() ? 2
                      : !text::Trim(g.TextMatrix(r, 0)).empty() ? 1
                                                                 : 0;
    std::string parts;
    for (std::size_t k = 1; k <= 3; ++k)
      if (const std::string v = Field(f, k); Present(v)) parts += text::Trim(v);
    g.SetTextMatrix(r, 0, "");
    g.SetTextMatrix(r, 1, level == 0 ? std::string() : std::to_string(level));
    g.SetTextMatrix(r, 2, display.LevelNamePrefix[level] + parts);
  }
}

}  // namespace

// If the first line is not the expected heading, or there is no second line, version and password
// code stay empty.
ModuleFileHead ReadModuleFileHead(const std::vector<std::string>& lines) {
  ModuleFileHead head;
  if (lines.empty()) return head;
  const std::vector<std::string> first = SplitRecord(lines[0], Splitter::FileLine);
  head.current = text::Trim(Field(first, 1)) == "[1000 文件头]";
  if (!head.current || lines.size() < 2) return head;
  const std::vector<std::string> second = SplitRecord(lines[1], Splitter::FileLine);
  head.version = text::Trim(Field(second, 3));
  head.passwordCode = text::Trim(Field(second, 2));
  return head;
}

int FillModuleRows(grid::Grid& module, const std::vector<std::string>& lines, bool version20,
                   const DisplaySettings& display) {
  // Shrinking to the caption row first drops the old rows, so that none of their text or marks
  // shows through in the new ones.
  module.SetRows(1);
  module.SetRows(2);
  int r = 1;
  bool inTable = false;
  for (const std::string& line : lines) {
    const std::vector<std::string> f = SplitRecord(line, Splitter::FileLine);
    const std::string f1 = Field(f, 1);
    if (f1 == "[3000  属性]") break;
    if (f1 == "[2000 主表格]") {
      inTable = true;
      continue;
    }
    if (!inTable) continue;
    FillRow(module, r, f, version20, display);
    ++r;
    // One blank row is kept ahead for the next line and cut off after the loop. Three table lines
    // grow the grid to 5 rows; it ends with 4, and 3 is returned. Without a table section only the
    // caption row remains.
    module.SetRows(r + 1);
  }
  module.SetRows(r);
  return r - 1;
}

// The ticks set here are the defaults the referencing reads: quota rows start out chosen, and
// formulas with cell references stay behind until the user ticks them.
void StyleModuleRows(grid::Grid& g, const DisplaySettings& display) {
  for (int r = 1; r < g.Rows(); ++r) {
    const double level = Number(g, r, mc::Level), quota = Number(g, r, mc::QuotaNumber);
    // A quota number above 0 rules out the level look. Rows that fit neither branch keep the
    // grid's own alignment and colour.
    if (level >= 0 && level < 50 && quota <= 0) {
      const int l = RoundHalfEven(level);
      g.SetCell(grid::CellAlignment, r, mc::Name, display.LevelNameAlignment[l]);
      g.SetCell(grid::CellForeColor, r, 1, r, g.Cols() - 1, display.LevelTextColor[l]);
    } else if (quota >= 1) {
      g.SetCell(grid::CellAlignment, r, mc::Name, display.LevelNameAlignment[kQuotaRowLevel]);
      g.SetCell(grid::CellForeColor, r, 1, r, g.Cols() - 1, display.LevelTextColor[kQuotaRowLevel]);
      g.SetCell(grid::CellChecked, r, mc::Name, grid::kChecked);
    }
    g.SetCell(grid::CellChecked, r, mc::QuantityFormula, grid::kUnchecked);
    g.SetCell(grid::CellAlignment, r, mc::ItemNumber, grid::kAlignLeftCenter);
  }
}

void ModuleOutlineOn(grid::Grid& g) {
  g.SetOutlineBar(grid::kOutlineBarComplete);
  for (int r = 1; r < g.Rows(); ++r) {
    // Quota rows do not become nodes; they belong to the node above them.
    if (Number(g, r, mc::QuotaNumber) > 0) continue;
    g.SetIsSubtotal(r, true);
    g.SetRowOutlineLevel(r, RoundHalfEven(Number(g, r, mc::Level)));
  }
}

void ModuleOutlineOff(grid::Grid& g) {
  g.SetOutlineBar(grid::kOutlineBarNone);
  if (g.Rows() > 1) g.SetIsSubtotal(g.Rows() - 1, false);
  // Collapsed nodes are opened so that no row stays hidden once the outline bar is gone.
  for (int r = 1; r < g.Rows(); ++r)
    if (g.IsSubtotal(r) && g.IsCollapsed(r) != grid::kOutlineExpanded) g.SetIsCollapsed(r, grid::kOutlineExpanded);
}

}  // namespace hyd::workspace

// The referencing of the project module window: a block of module rows copied after the
// worksheet's current row (SubHyy), and the quota rows of matching module items copied under the
// worksheet's items (SubZDyy and the two automatic scans).
#include <cmath>
#include <exception>
#include <stdexcept>

#include "mainwindow/HydBudget.h"
#include "platform/grid/GridTypes.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "project/workspace/ProjectModuleRows.h"
#include "project/workspace/frmdkxmmk.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/InsertedFeeClass.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace mc = workspace::module_columns;
namespace col = worksheet_columns;

constexpr std::string_view kFailure = "将分项模块引用到本项目时出错，请再试试。";
// Joins the parts of an exact key: a character no cell text holds, so that level 1 with item
// number 12 and level 11 with item number 2 give different keys.
constexpr std::string_view kKeySeparator = "\x1f";

double Number(const grid::Grid& g, int r, int c) { return worksheet::CellNumber(g, r, c); }
std::string Trimmed(const grid::Grid& g, int r, int c) { return text::Trim(g.TextMatrix(r, c)); }

// Ties go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4. A
// value beyond a million either way throws before the cast, and the referencing procedures turn
// that into their failure message.
int RoundHalfEven(double x) {
  const double r = std::nearbyint(x);
  if (r > 1e6 || r < -1e6) throw std::out_of_range("value beyond its table");
  return static_cast<int>(r);
}

// A row id as the key of the id map: only a whole number that fits one can name a row (a module
// file or a formula may hold anything).
bool WholeRowId(double v, long& id) {
  // A fraction is caught by comparing with the converted value: 12.5 becomes 12, differs, and id
  // stays as it was.
  const int32_t whole = vb::FixTo<int32_t>(v);
  if (whole != v) return false;
  id = whole;
  return true;
}

// The module row `from` maps to the id of the sheet's row, where both can name a row.
void MapRowId(std::map<long, long>& ids, double from, const grid::Grid& sheet, int row) {
  // Ids of zero or less are left out of the map. If two copied rows carry the same module id, the
  // later one wins.
  long fromId = 0, toId = 0;
  if (from > 0 && WholeRowId(from, fromId) && WholeRowId(Number(sheet, row, col::RowId), toId)) ids[fromId] = toId;
}

// What the three check boxes let travel, and the open project's rates.
struct CopyRules {
  // The references and the view point into the open project's records, so a CopyRules must not
  // outlive the procedure that builds it.
  bool quantity, fees, adjustments;
  const DisplaySettings& display;
  const FeeRateSet& rates;
  std::string_view category;
};

// The fee class of a module row, checked before any row is inserted for it.
int FeeClassOf(const grid::Grid& m, int i, const CopyRules& rules) {
  // Without the fees box the class is 0 and WriteSharedCells does not use it. Callers ask for the
  // class before Chrh(), so that a bad value throws while the sheet has no half-filled new row.
  if (!rules.fees) return 0;
  const int k = RoundHalfEven(Number(m, i, mc::FeeClass));
  if (k < 0 || k > FeeRateSet::kMaxClass) throw std::out_of_range("fee class");
  return k;
}

// The cells of the copy groups that both referencing procedures share.
void WriteSharedCells(grid::Grid& s, int n, const grid::Grid& m, int i, int k, const CopyRules& rules) {
  if (rules.quantity) {
    s.SetTextMatrix(n, col::Quantity, m.TextMatrix(i, mc::Quantity));
    const std::string formula = m.TextMatrix(i, mc::QuantityFormula);
    // A formula that refers to other rows travels only if its own box is ticked: "3*2" is copied
    // regardless, "[12,6]*2" only with the tick. The quantity itself is copied in both cases.
    const bool withReference = !text::Trim(formula).empty() && formula.find('[') != std::string::npos;
    if (!withReference || m.Cell(grid::CellChecked, i, mc::QuantityFormula) == grid::kChecked)
      s.SetTextMatrix(n, col::QuantityFormula, formula);
  }
  if (rules.fees) {
    s.SetTextMatrix(n, col::FeeClass, m.TextMatrix(i, mc::FeeClass));
    const std::pair<int, long> rates[] = {{col::MeasuresRate, FeeRateSet::MeasuresRateIndex(k)},
                                          {col::SiteFundsRate, FeeRateSet::SiteRateIndex(k)},
                                          {col::IndirectRate, FeeRateSet::IndirectRateIndex(k)}};
    // The rates come from the open project's table, looked up by class k, not from the module. A
    // zero rate leaves the cell as it is.
    for (const auto& [column, index] : rates)
      if (const double rate = rules.rates.FeeRateTable[index]; rate != 0)
        s.SetTextMatrix(n, column, worksheet::DecimalText(rate));
  }
  s.SetTextMatrix(n, col::LibraryTag, m.TextMatrix(i, mc::LibraryTag));
  s.SetTextMatrix(n, col::QuotaQuantity, m.TextMatrix(i, mc::QuotaQuantity));
  // A quota copied without its class, or a module row that had none, takes its library's.
  worksheet::GiveFeeClass(s, n, rules.rates, rules.category);
  if (rules.adjustments) {
    const std::pair<int, int> adjustments[] = {
        {col::RowKind, mc::RowKind},           {col::AdjustmentNote, mc::AdjustmentNote},
        {col::QuotaSubstitution, mc::QuotaSubstitution}, {col::QuotaCombination, mc::QuotaCombination},
        {col::QuotaComposition, mc::QuotaComposition},   {col::FeeSwitches, mc::FeeSwitches},
        {col::QuotaProperties, mc::QuotaProperties}};
    for (const auto& [to, from] : adjustments) s.SetTextMatrix(n, to, m.TextMatrix(i, from));
  }
}

// The level indexes the display tables unchecked, so callers pass 1 to 49 or kQuotaRowLevel. The
// colour covers the row from column 1 on and leaves column 0 alone.
void StyleAs(grid::Grid& s, int n, int level, const DisplaySettings& display) {
  s.SetCell(grid::CellAlignment, n, col::Name, display.LevelNameAlignment[level]);
  s.SetCell(grid::CellForeColor, n, 1, n, s.Cols() - 1, display.LevelTextColor[level]);
}

// Row grade of a worksheet row for the automatic referencing.
int RowGrade(const grid::Grid& s, int r) {
  // The deepest mark decides: a row with both an item number and a level is graded 3, not 2. Quota
  // rows come first, so they outrank the other grades.
  if (worksheet::IsQuotaRow(s, r)) return 99;
  if (!Trimmed(s, r, col::ItemNumber).empty()) return 3;
  if (!Trimmed(s, r, col::Level).empty()) return 2;
  if (!Trimmed(s, r, col::Fixed).empty()) return 1;
  return 0;
}

// Loose matching compares the names alone, exact matching the first four columns, both without
// regard to case. The same column numbers serve both grids, so their first four columns must keep
// the same order.
std::string MatchKey(const grid::Grid& g, int r, bool exact) {
  if (!exact) return text::LCase(Trimmed(g, r, 3));
  std::string key;
  for (int c = 0; c <= 3; ++c) key += Trimmed(g, r, c) + std::string(kKeySeparator);
  return text::LCase(key);
}

}  // namespace

// Clears the calculated flag because the copied rows make earlier results stale, and sets the
// modified flag.
void frmdkxmmk::MarkReferenced() {
  SetCaption("项目模块    已引用");
  ProjectState& state = Main().Pub().ProjectState;
  state.ProjectCalculated = 0;
  state.ProjectModified = 1;
}

// Rewrites the row ids inside "[id,column]" references from module ids to the ids of the copied
// rows. With 12 mapped to 140, "[12,6]*2" becomes "[140,6]*2". Returns true if some nonzero id had
// no copied row; such a reference stays as it was.
bool frmdkxmmk::RemapCopiedFormulas(const std::map<long, long>& newIds, const std::vector<int>& rows) {
  grid::Grid& s = Main().VSFlexGrid1;
  bool outside = false;
  for (int r : rows) {
    const std::string formula = s.TextMatrix(r, col::QuantityFormula);
    if (formula.find('[') == std::string::npos) continue;
    std::string out;
    std::size_t at = 0;
    while (at < formula.size()) {
      // The searches are chained: without a "[" there is no "]" to look for, and without a "]" no
      // comma. The comma found may still lie behind the bracket, which is why its place is
      // compared with close below.
      const std::size_t open = formula.find('[', at);
      const std::size_t close = open == std::string::npos ? open : formula.find(']', open);
      const std::size_t comma = close == std::string::npos ? close : formula.find(',', open);
      // No further complete bracket: the rest of the formula, even an unclosed "[", is carried
      // over unchanged.
      if (close == std::string::npos) {
        out += formula.substr(at);
        break;
      }
      out += formula.substr(at, open - at);
      if (comma != std::string::npos && comma < close) {
        const double id = vb::Val(formula.substr(open + 1, comma - open - 1));
        long key = 0;
        const auto found = WholeRowId(id, key) ? newIds.find(key) : newIds.end();
        if (found != newIds.end()) {
          // Only the id is replaced. In "[12,6]" the comma is at 3 and the closing bracket at 5,
          // so the three characters ",6]" are kept.
          out += "[" + std::to_string(found->second) + formula.substr(comma, close - comma + 1);
        } else {
          // An id that reads as 0 names no row and is not reported as pointing outside the copied
          // range.
          if (id != 0) outside = true;
          out += formula.substr(open, close - open + 1);
        }
      } else {
        // A bracket without a comma inside holds no row id and is copied as it stands.
        out += formula.substr(open, close - open + 1);
      }
      at = close + 1;
    }
    s.SetTextMatrix(r, col::QuantityFormula, out);
  }
  return outside;
}

void frmdkxmmk::TellOutsideReferences() {
  HostOf().MsgBox("引用的计算式中有单元格引用指向本次引用范围以外的行，这些引用未改变，请检查。", ui::kOkOnly,
                  ui::kInformation, "信息提示");
}

// Walks down the module grid from its selected row and inserts a sheet row for each row taken. A
// selected quota row stands for itself alone, a selected level row for its whole branch.
// References are remapped only after the walk, because a formula may point to a row copied later.
void frmdkxmmk::SubHyy() {
  frmzhuct& main = Main();
  ModPubVar& pub = main.Pub();
  grid::Grid& s = main.VSFlexGrid1;
  const grid::Grid& m = VSFlexGrid1;
  const CopyRules rules{Check1.Value() == ui::kChecked, Check2.Value() == ui::kChecked, Check3.Value() == ui::kChecked,
                        pub.DisplaySettings, pub.ProjectRecords.FeeRateSet,
                        pub.ProjectRecords.ProjectProperties.ProjectCategory};
  const bool bill = pub.ProjectState.ProjectKind == 3;
  std::map<long, long> newIds;
  std::vector<int> written;
  bool changed = false;
  try {
    pub.ProjectState.CurrentRow = s.Row();
    const int R = m.Row();
    // The caption row, or no valid selection, copies nothing.
    if (R < 1 || R >= m.Rows()) return;
    const bool single = Number(m, R, mc::QuotaNumber) >= 1;
    const int levelR = RoundHalfEven(Number(m, R, mc::Level));
    const bool node = !single && levelR >= 1;
    // With ExcludeCurrentRow at 1 the walk begins below the selected module row.
    for (int i = R + ExcludeCurrentRow; i < m.Rows(); ++i) {
      const double quota = Number(m, i, mc::QuotaNumber);
      // Rows numbered 10000 and up need their tick; those below are taken without one.
      const bool taken = quota < 10000 || m.Cell(grid::CellChecked, i, mc::Name) == grid::kChecked;
      if (taken) {
        const double moduleId = Number(m, i, mc::RowId);
        const double currentId = Number(s, pub.ProjectState.CurrentRow, col::RowId);
        // Decides whether the module row or the current sheet row counts as standard by its id; no
        // row is inserted then. Outside a bill, module id 20 is standard wherever it lands, while
        // id 150 is standard on sheet row 25 but not on sheet row 1.
        const bool standard = bill ? (moduleId == 0 || (moduleId >= 8 && moduleId <= 16) ||
                                      (currentId >= 8 && currentId <= 16))
                                   : (moduleId < 32 || (currentId <= 32 && currentId != 1));
        if (standard) {
          // Equal ids mean the same standard row on both sides, so its kind, note and composition
          // are taken over in place. Either way the walk ends here.
          if (moduleId == currentId) {
            const int r = pub.ProjectState.CurrentRow;
            s.SetTextMatrix(r, col::RowKind, m.TextMatrix(i, mc::RowKind));
            s.SetTextMatrix(r, col::AdjustmentNote, m.TextMatrix(i, mc::AdjustmentNote));
            s.SetTextMatrix(r, col::QuotaComposition, m.TextMatrix(i, mc::QuotaComposition));
            changed = true;
          }
          break;
        }
        // In a bill, rows with text in the fixed column are passed over, and the walk goes on with
        // the next row.
        if (!(bill && !Trimmed(m, i, mc::Fixed).empty())) {
          const double levelValue = Number(m, i, mc::Level);
          const int level = RoundHalfEven(levelValue);
          // Checked before the insertion, because the level indexes the prefix and alignment
          // tables below.
          if (level < 0 || level > 101) throw std::out_of_range("level");
          const int k = FeeClassOf(m, i, rules);
          // If no row can be inserted the walk stops, but the rows already written are still
          // remapped and marked.
          if (!main.Chrh()) break;
          const int n = pub.ProjectState.CurrentRow + 1;
          changed = true;
          s.SetTextMatrix(n, col::Fixed, Trimmed(m, i, mc::Fixed));
          if (levelValue != 0) s.SetTextMatrix(n, col::Level, worksheet::DecimalText(levelValue));
          s.SetTextMatrix(n, col::ItemNumber, rules.display.LevelNamePrefix[level] + Trimmed(m, i, mc::ItemNumber));
          // A quota number between 0 and 1 matches neither branch, so no name is written for it.
          if (quota <= 0) s.SetTextMatrix(n, col::Name, Trimmed(m, i, mc::Name));
          else if (quota >= 1) s.SetTextMatrix(n, col::Name, rules.display.QuotaNamePrefix + Trimmed(m, i, mc::Name));
          s.SetTextMatrix(n, col::QuotaNumber, m.TextMatrix(i, mc::QuotaNumber));
          s.SetTextMatrix(n, col::Unit, m.TextMatrix(i, mc::Unit));
          WriteSharedCells(s, n, m, i, k, rules);
          // Rows with levels 1 to 49 get their own look and other quota rows the quota look. The
          // rest take only the alignment of level 1, without a colour.
          if (level >= 1 && level <= 49) StyleAs(s, n, level, rules.display);
          else if (quota >= 1) StyleAs(s, n, kQuotaRowLevel, rules.display);
          else s.SetCell(grid::CellAlignment, n, col::Name, rules.display.LevelNameAlignment[1]);
          if (main.Menuxsjdxs.Checked() && level > 0) {
            s.SetIsSubtotal(n, true);
            s.SetRowOutlineLevel(n, level);
          }
          s.SetRow(n);
          // The sheet row's id is read, not written, here: it must already be in the row when the
          // map is filled.
          MapRowId(newIds, moduleId, s, n);
          written.push_back(n);
        }
      }
      // The stop rules below look one row ahead, so the last row has to end the walk first.
      if (i + 1 >= m.Rows()) break;
      // The branch ends at the next non-quota row of the same or a higher rank: from a level 2
      // row, level 3 rows and quotas are copied, and the next level 2 or 1 row stops the walk.
      if (node && Number(m, i + 1, mc::QuotaNumber) <= 0 && Number(m, i + 1, mc::Level) <= levelR) break;
      if (single) break;
      // Outside a bill, a following module row with an id up to 99 also ends the walk.
      if (!bill && Number(m, i + 1, mc::RowId) <= 99) break;
    }
    if (RemapCopiedFormulas(newIds, written)) TellOutsideReferences();
    if (changed) MarkReferenced();
  } catch (const std::exception&) {
    HostOf().MsgBox(kFailure, ui::kOkOnly, ui::kInformation, "问题提示");
    // Rows written before the failure stay, their references following them; the project knows
    // it has changed.
    try {
      RemapCopiedFormulas(newIds, written);
    } catch (const std::exception&) {
    }
    // Sets the flags directly, so the caption does not report a finished referencing after a
    // failure.
    if (changed) {
      pub.ProjectState.ProjectCalculated = 0;
      pub.ProjectState.ProjectModified = 1;
    }
  }
}

// Copies the ticked quota rows that follow the selected module row under the sheet's current row.
// Unlike SubHyy it writes no fixed text, level or item number, and it records outside references
// in outsideReferences_ instead of showing a message, so that a scan can report them once.
void frmdkxmmk::SubZDyy() {
  frmzhuct& main = Main();
  ModPubVar& pub = main.Pub();
  grid::Grid& s = main.VSFlexGrid1;
  const grid::Grid& m = VSFlexGrid1;
  const CopyRules rules{Check1.Value() == ui::kChecked, Check2.Value() == ui::kChecked, Check3.Value() == ui::kChecked,
                        pub.DisplaySettings, pub.ProjectRecords.FeeRateSet,
                        pub.ProjectRecords.ProjectProperties.ProjectCategory};
  std::map<long, long> newIds;
  std::vector<int> written;
  try {
    pub.ProjectState.CurrentRow = s.Row();
    for (int i = m.Row() + ExcludeCurrentRow; i < m.Rows(); ++i) {
      // The first row numbered below 10000 ends the item's quotas; an unticked quota inside the
      // run is only skipped.
      if (Number(m, i, mc::QuotaNumber) < 10000) break;
      if (m.Cell(grid::CellChecked, i, mc::Name) != grid::kChecked) continue;
      const int k = FeeClassOf(m, i, rules);
      if (!main.Chrh()) break;
      const int n = pub.ProjectState.CurrentRow + 1;
      // Noted before the cells are filled, so that a failure halfway through still marks the
      // project as changed.
      written.push_back(n);
      s.SetTextMatrix(n, col::Name, rules.display.QuotaNamePrefix + Trimmed(m, i, mc::Name));
      s.SetTextMatrix(n, col::QuotaNumber, m.TextMatrix(i, mc::QuotaNumber));
      s.SetTextMatrix(n, col::Unit, m.TextMatrix(i, mc::Unit));
      WriteSharedCells(s, n, m, i, k, rules);
      StyleAs(s, n, kQuotaRowLevel, rules.display);
      s.SetRow(n);
      MapRowId(newIds, Number(m, i, mc::RowId), s, n);
    }
    if (RemapCopiedFormulas(newIds, written)) outsideReferences_ = true;
    if (!written.empty()) MarkReferenced();
  } catch (const std::exception&) {
    HostOf().MsgBox(kFailure, ui::kOkOnly, ui::kInformation, "问题提示");
    try {
      RemapCopiedFormulas(newIds, written);
    } catch (const std::exception&) {
    }
    if (!written.empty()) {
      pub.ProjectState.ProjectCalculated = 0;
      pub.ProjectState.ProjectModified = 1;
    }
  }
}

// Pairs sheet items that have no content yet with module items of the same key and lets SubZDyy
// copy the quotas. The key is the name alone, or the first four columns if exact is set.
void frmdkxmmk::AutoReference(bool exact) {
  outsideReferences_ = false;
  try {
    grid::Grid& s = Main().VSFlexGrid1;
    grid::Grid& m = VSFlexGrid1;
    // Goes from the bottom up because rows are inserted below n: three quotas under row 20 become
    // rows 21 to 23, and row 19 keeps its number.
    for (int n = s.Rows() - 1; n >= 1; --n) {
      const int grade = RowGrade(s, n);
      if (grade != 2 && grade != 3) continue;
      if (Number(s, n, col::RowId) < 80) continue;
      // An item that already has a quota or a deeper row directly beneath it is left alone, so a
      // second scan does not add quotas to it again.
      if (n + 1 < s.Rows() && (worksheet::IsQuotaRow(s, n + 1) || RowGrade(s, n + 1) > grade)) continue;
      const std::string key = MatchKey(s, n, exact);
      for (int i = 1; i < m.Rows(); ++i) {
        if (MatchKey(m, i, exact) != key) continue;
        // SubZDyy takes its start from the selected rows of both grids, so both must be set before
        // the call.
        s.SetRow(n);
        m.SetRow(i);
        // A match with no quota directly below is passed over and the search continues. The first
        // match that has one ends the search, even if none of its quotas is ticked.
        if (i + 1 < m.Rows() && Number(m, i + 1, mc::QuotaNumber) >= 10000) {
          ExcludeCurrentRow = 1;
          // SubZDyy handles its own exceptions, so a failure at one item does not keep the scan
          // from the next.
          SubZDyy();
          break;
        }
      }
    }
  } catch (const std::exception&) {
  }
  if (outsideReferences_) TellOutsideReferences();
}

}  // namespace hyd

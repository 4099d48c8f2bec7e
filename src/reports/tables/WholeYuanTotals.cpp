#include "reports/tables/WholeYuanTotals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>

#include "calc/CalcCells.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/BillFigures.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

// What the figures need of a worksheet row, each cell read once as a number: the walks go over
// the rows several times, and a large estimate has tens of thousands of them.
struct RowCells {
  double quota, id, level, amount;
  bool QuotaRow() const { return quota >= 10000; }
};

std::vector<RowCells> ReadRows(const grid::Grid& ws) {
  std::vector<RowCells> rows(static_cast<std::size_t>(std::max(ws.Rows(), 0)), RowCells{0, 0, 0, 0});
  for (int r = 1; r < ws.Rows(); ++r) {
    RowCells& row = rows[static_cast<std::size_t>(r)];
    row.quota = calc::CellValue(ws, r, col::QuotaNumber);
    row.amount = calc::CellValue(ws, r, col::BuildInstallCost);
    // The row id and the level are asked only of the rows that are no quota rows.
    if (row.QuotaRow()) continue;
    row.id = calc::CellValue(ws, r, col::RowId);
    row.level = calc::CellValue(ws, r, col::Level);
  }
  return rows;
}

bool IsStandard(double id) { return id < 50 || (id >= 80 && id <= 99); }
bool IsPartHead(double id) { return (id >= 82 && id <= 86) || (id >= 96 && id <= 99); }

// A total and the rows it adds (their RowIds; the part heads carry 80 more than the numbers their
// names give).
struct StandardTotal {
  double id;
  std::initializer_list<double> parts;
};

}  // namespace

double WholeYuan(double x) { return vb::Int(x + 0.50001); }

bool IsEstimateStandardRow(double rowId) { return IsStandard(rowId); }

namespace {

// Room for n entries: on the stack for the few of a line's own figures, else on the heap.
template <class T>
class Scratch {
 public:
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  explicit Scratch(std::size_t n) : items_(few_.data(), std::min(n, few_.size())) {
    if (n > few_.size()) {
      many_.resize(n);
      items_ = many_;
    }
  }
  std::span<T> operator*() const { return items_; }

 private:
  std::array<T, 16> few_;
  std::vector<T> many_;
  std::span<T> items_;
};

}  // namespace

bool SharedOutWholeYuan(double target, std::span<const double> xs, std::span<double> share) {
  const std::size_t n = xs.size();
  // To the cent first, so that a figure held as 2.4999… counts as the 2.50 it reads as, for its
  // floor and its fraction alike: a figure calculated and the same figure read back from the
  // file share out the same. `fraction` holds the cents above the floor.
  Scratch<double> fractionRoom(n);
  const std::span<double> fraction = *fractionRoom;
  double floors = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double cents = std::round(xs[i] * 100);
    share[i] = std::floor(cents / 100);
    fraction[i] = cents - share[i] * 100;
    floors += share[i];
  }
  const double left = target - floors;
  if (left < 0 || left > static_cast<double>(n) || left != std::floor(left)) return false;
  const auto extra = static_cast<std::size_t>(left);
  if (extra == 0) return true;
  // The yuan left over go to the largest fractions, the first of equal ones first: the first
  // `extra` in that order, which is a total one, so picking them is enough.
  Scratch<std::size_t> orderRoom(n);
  const std::span<std::size_t> order = *orderRoom;
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  std::nth_element(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(extra - 1), order.end(),
                   [&](std::size_t a, std::size_t b) {
                     return fraction[a] > fraction[b] || (fraction[a] == fraction[b] && a < b);
                   });
  for (std::size_t k = 0; k < extra; ++k) share[order[k]] += 1;
  return true;
}

std::vector<double> SharedOutWholeYuan(double target, const std::vector<double>& xs) {
  std::vector<double> share(xs.size());
  if (!SharedOutWholeYuan(target, std::span<const double>(xs), std::span<double>(share))) return {};
  return share;
}

namespace {

// The quota rows right under each row print the whole yuan its figure holds for them, shared out
// over their amounts, so that they add up to it; where that cannot be done (they are not all that
// part of its amount holds) each prints its own amount rounded.
void ShareOutToQuotaRows(const std::vector<RowCells>& cells, const std::vector<double>& ownPart, std::vector<double>& figure) {
  const int rows = static_cast<int>(cells.size());
  std::vector<double> amounts;
  for (int r = 1; r < rows;) {
    if (!cells[static_cast<std::size_t>(r)].QuotaRow()) {
      ++r;
      continue;
    }
    const int owner = r - 1, first = r;
    amounts.clear();
    for (; r < rows && cells[static_cast<std::size_t>(r)].QuotaRow(); ++r)
      amounts.push_back(cells[static_cast<std::size_t>(r)].amount);
    const double part = owner >= 1 ? ownPart[static_cast<std::size_t>(owner)] : std::nan("");
    const std::span<double> shares(figure.data() + first, amounts.size());
    if (std::isnan(part) || !SharedOutWholeYuan(part, amounts, shares))
      for (std::size_t k = 0; k < amounts.size(); ++k) shares[k] = WholeYuan(amounts[k]);
  }
}

// A bill's rows from the bottom up: `standard` rows close every open item and stand apart, `head`
// rows among them open a part (a node of level 0). Each item is the sum of its children's figures
// and its rest rounded (an item is its quantity times its printed unit price, each rounded alone);
// the quota rows get 0, their item not being the sum of them.
template <class Standard, class Head>
std::vector<double> TreeFigures(const std::vector<RowCells>& cells, Standard standard, Head head) {
  const int rows = static_cast<int>(cells.size());
  std::vector<double> figure(static_cast<std::size_t>(std::max(rows, 0)), 0.0);
  // An open node: its row, its level and what its children have added so far, printed and
  // unrounded.
  struct Open {
    int row;
    double level, printed = 0, amount = 0;
  };
  std::vector<Open> open;
  auto add = [&](double printed, double amount) {
    if (open.empty()) return;
    open.back().printed += printed;
    open.back().amount += amount;
  };
  auto close = [&] {
    const Open n = open.back();
    open.pop_back();
    const double own = cells[static_cast<std::size_t>(n.row)].amount;
    // What the children do not make up (quota rows of its own) is rounded once.
    const double rest = WholeYuan(own - n.amount);
    const double f = n.printed + rest;
    figure[static_cast<std::size_t>(n.row)] = f;
    add(f, own);
  };
  for (int r = 1; r < rows; ++r) {
    const RowCells& row = cells[static_cast<std::size_t>(r)];
    if (row.QuotaRow()) continue;
    const double id = row.id;
    const double amount = row.amount;
    if (standard(id)) {
      while (!open.empty()) close();
      if (head(id)) open.push_back({r, 0});
      else figure[static_cast<std::size_t>(r)] = WholeYuan(amount);
      continue;
    }
    const double level = row.level;
    if (level <= 0) {
      // A row without a level (an other fee, a unit-price row) belongs to the node it stands in.
      const double f = WholeYuan(amount);
      figure[static_cast<std::size_t>(r)] = f;
      add(f, amount);
      continue;
    }
    while (!open.empty() && open.back().level >= level) close();
    open.push_back({r, level});
  }
  while (!open.empty()) close();
  return figure;
}

// The last row (from the top, the first) of each RowId that `standard` accepts.
template <class Standard>
std::map<double, int> StandardRows(const std::vector<RowCells>& cells, Standard standard) {
  std::map<double, int> rowOf;
  for (int r = static_cast<int>(cells.size()) - 1; r >= 1; --r) {
    const RowCells& row = cells[static_cast<std::size_t>(r)];
    if (!row.QuotaRow() && standard(row.id)) rowOf[row.id] = r;
  }
  return rowOf;
}

}  // namespace

namespace {

// The standard totals an estimate's figure is shared out from, the outermost first, each over the
// rows it adds (一至五部分合计 over the parts, 静态总投资 over 7, 9 and 12, …).
const std::array<StandardTotal, 7> kSharedTotals{{
    {29, {14, 26}},
    {14, {10, 11, 13}},
    {13, {7, 9, 12}},
    {7, {82, 83, 84, 85, 86}},
    {26, {23, 24, 25}},
    {25, {20, 22}},
    {20, {96, 97, 98, 99}},
}};
// The totals that add rows which another total already shares: the sums of those rows' figures.
const std::array<StandardTotal, 3> kSummedTotals{{{8, {9, 10}}, {21, {22, 23}}, {28, {13, 25}}}};

// An estimate's figures, shared out from the top: each total's whole yuan over the rows it adds,
// each part's and item's over its items and the rest of its amount (its own quota rows'), so that
// every printed figure is its amount rounded down or up and every total the sum of its rows'.
class EstimateShares {
 public:
  explicit EstimateShares(const grid::Grid& ws)
      : cells_(ReadRows(ws)), rows_(static_cast<int>(cells_.size())), figure_(static_cast<std::size_t>(rows_), 0.0),
        ownPart_(figure_.size(), std::nan("")), children_(figure_.size()), leaf_(figure_.size(), false),
        done_(figure_.size(), false) {}

  std::vector<double> Figures() {
    Walk();
    rowOf_ = StandardRows(cells_, IsStandard);
    for (const StandardTotal& t : kSharedTotals) Standard(t.id, std::nan(""));
    for (int r : roots_) Node(r, std::nan(""));
    for (const auto& [id, r] : rowOf_)
      if (!done_[static_cast<std::size_t>(r)]) Standard(id, std::nan(""));
    for (const StandardTotal& t : kSummedTotals) {
      const auto it = rowOf_.find(t.id);
      if (it == rowOf_.end()) continue;
      double sum = 0;
      for (double part : t.parts) sum += FigureOf(part);
      figure_[static_cast<std::size_t>(it->second)] = sum;
    }
    ShareOutToQuotaRows(cells_, ownPart_, figure_);
    return std::move(figure_);
  }

 private:
  double Amount(int r) const { return cells_[static_cast<std::size_t>(r)].amount; }
  double FigureOf(double id) const {
    const auto it = rowOf_.find(id);
    return it == rowOf_.end() ? 0.0 : figure_[static_cast<std::size_t>(it->second)];
  }

  // The tree of the rows as the levels nest them: a part head holds the items below it, an item
  // the deeper items and the rows without a level (an other fee, a unit-price row) below it.
  void Walk() {
    struct Open {
      int row;
      double level;
    };
    std::vector<Open> open;
    auto place = [&](int r) {
      if (open.empty()) roots_.push_back(r);
      else children_[static_cast<std::size_t>(open.back().row)].push_back(r);
    };
    for (int r = 1; r < rows_; ++r) {
      const RowCells& row = cells_[static_cast<std::size_t>(r)];
      if (row.QuotaRow()) continue;
      const double id = row.id;
      if (IsStandard(id)) {
        open.clear();
        if (IsPartHead(id)) open.push_back({r, 0});
        continue;
      }
      const double level = row.level;
      if (level <= 0) {
        leaf_[static_cast<std::size_t>(r)] = true;
        place(r);
        continue;
      }
      while (!open.empty() && open.back().level >= level) open.pop_back();
      place(r);
      open.push_back({r, level});
    }
  }

  // Row r's figure: `target` (NaN: its amount rounded) shared out over its children and its rest.
  void Node(int r, double target) {
    const std::size_t i = static_cast<std::size_t>(r);
    if (done_[i]) return;
    done_[i] = true;
    const double amount = Amount(r);
    if (std::isnan(target)) target = WholeYuan(amount);
    if (leaf_[i]) {
      figure_[i] = ownPart_[i] = target;
      return;
    }
    std::vector<double> xs;
    double made = 0;
    for (int c : children_[i]) {
      xs.push_back(Amount(c));
      made += xs.back();
    }
    xs.push_back(amount - made);  // what its own quota rows hold
    const std::vector<double> shares = SharedOutWholeYuan(target, xs);
    if (shares.empty()) {
      // Its rows do not make its figure that way: each its own, the rest rounded once.
      double sum = 0;
      for (int c : children_[i]) {
        Node(c, std::nan(""));
        sum += figure_[static_cast<std::size_t>(c)];
      }
      ownPart_[i] = WholeYuan(amount - made);
      figure_[i] = sum + ownPart_[i];
      return;
    }
    for (std::size_t k = 0; k < children_[i].size(); ++k) Node(children_[i][k], shares[k]);
    ownPart_[i] = shares.back();
    figure_[i] = target;
  }

  // A standard row's figure, a total's shared out over the rows it adds where they make it.
  void Standard(double id, double target) {
    const auto it = rowOf_.find(id);
    if (it == rowOf_.end()) return;
    const int r = it->second;
    const std::size_t i = static_cast<std::size_t>(r);
    if (done_[i]) return;
    const auto shared = std::find_if(kSharedTotals.begin(), kSharedTotals.end(),
                                     [id](const StandardTotal& t) { return t.id == id; });
    if (shared == kSharedTotals.end()) {
      if (IsPartHead(id)) return Node(r, target);
      done_[i] = true;
      figure_[i] = std::isnan(target) ? WholeYuan(Amount(r)) : target;
      return;
    }
    done_[i] = true;
    if (std::isnan(target)) target = WholeYuan(Amount(r));
    std::vector<double> present, xs;
    for (double part : shared->parts)
      if (const auto p = rowOf_.find(part); p != rowOf_.end() && !done_[static_cast<std::size_t>(p->second)]) {
        present.push_back(part);
        xs.push_back(Amount(p->second));
      }
    const std::vector<double> shares = SharedOutWholeYuan(target, xs);
    for (std::size_t k = 0; k < present.size(); ++k) Standard(present[k], shares.empty() ? std::nan("") : shares[k]);
    if (!shares.empty()) {
      figure_[i] = target;
      return;
    }
    double sum = 0;
    for (double part : shared->parts) sum += FigureOf(part);
    figure_[i] = sum;
  }

  const std::vector<RowCells> cells_;
  int rows_;
  std::vector<double> figure_, ownPart_;
  std::vector<std::vector<int>> children_;
  std::vector<bool> leaf_, done_;
  std::vector<int> roots_;  // rows under no part head
  std::map<double, int> rowOf_;
};

}  // namespace

std::vector<double> EstimateWholeYuanFiguresAfresh(const grid::Grid& ws) { return EstimateShares(ws).Figures(); }

std::vector<double> EstimateWholeYuanFigures(const grid::Grid& ws) {
  // The figures follow from the worksheet's texts alone. Its text version changes with every
  // text and every row added, removed or moved, and no other grid shows it: while it is the
  // version they were worked out at, each table that prints them (03表, 01表, the item lists …,
  // chosen one after another) takes them as they stand.
  thread_local std::uint64_t keptVersion = 0;
  thread_local std::vector<double> kept;
  if (keptVersion == 0 || keptVersion != ws.TextVersion()) {
    keptVersion = 0;  // nothing kept should the shares fail
    kept = EstimateWholeYuanFiguresAfresh(ws);
    keptVersion = ws.TextVersion();
  }
  return kept;
}

std::vector<double> BillWholeYuanFigures(const grid::Grid& ws, bool freeTable) {
  // The closing rows below the list (RowId 8 to 16) stand apart; the parts are the rows of level 1.
  auto closing = [freeTable](double id) { return !freeTable && id >= 8 && id <= 16; };
  const std::vector<RowCells> cells = ReadRows(ws);
  std::vector<double> figure = TreeFigures(cells, closing, [](double) { return false; });
  if (freeTable) return figure;
  const BillParts parts = BillPartsOf(ws, false, false);
  const BillClosing c = BillClosingOf(ws, false, parts.total, false);
  if (!c.standardRows) return figure;
  // As 附02 prints them: each part the sum of its printed items, the closing lines from them.
  for (const BillPart& p : parts.parts) figure[static_cast<std::size_t>(p.headRow)] = p.amount;
  const std::map<double, int> rowOf = StandardRows(cells, closing);
  auto set = [&](double id, double x) {
    if (const auto it = rowOf.find(id); it != rowOf.end()) figure[static_cast<std::size_t>(it->second)] = x;
  };
  set(8, c.list);
  set(9, c.provisional);
  set(10, c.listLessProvisional);
  set(11, c.dayWork);
  if (c.contingencySet) set(15, c.contingency);
  set(16, c.tender);
  return figure;
}

std::vector<double> WholeYuanFigures(const grid::Grid& ws, int projectKind, int projectSubKind) {
  return projectKind == 3 ? BillWholeYuanFigures(ws, projectSubKind == 88) : EstimateWholeYuanFigures(ws);
}

}  // namespace hyd::tables

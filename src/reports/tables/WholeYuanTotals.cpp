#include "reports/tables/WholeYuanTotals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <utility>

#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/BillFigures.h"
#include "shared/WorksheetColumns.h"

namespace hyd::tables {
namespace {

namespace col = worksheet_columns;

double Val(const grid::Grid& g, int r, int c) { return vb::Val(g.TextMatrix(r, c)); }

bool IsStandard(double id) { return id < 50 || (id >= 80 && id <= 99); }
bool IsPartHead(double id) { return (id >= 82 && id <= 86) || (id >= 96 && id <= 99); }

// The standard totals by the rows they add (their RowIds; the part heads carry 80 more than the
// numbers their names give). Listed so that a total comes after the totals it adds.
struct StandardTotal {
  double id;
  std::initializer_list<double> parts;
};
const std::array<StandardTotal, 10> kTotals{{
    {7, {82, 83, 84, 85, 86}},
    {8, {9, 10}},
    {13, {7, 9, 12}},
    {14, {10, 11, 13}},
    {20, {96, 97, 98, 99}},
    {21, {22, 23}},
    {25, {20, 22}},
    {26, {23, 24, 25}},
    {28, {13, 25}},
    {29, {14, 26}},
}};

}  // namespace

double WholeYuan(double x) { return vb::Int(x + 0.50001); }

bool IsEstimateStandardRow(double rowId) { return IsStandard(rowId); }

std::vector<double> SharedOutWholeYuan(double target, const std::vector<double>& xs) {
  std::vector<double> share(xs.size());
  std::vector<std::size_t> order(xs.size());
  double floors = 0;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    // To the cent first, so that a figure held as 2.4999… counts as the 2.50 it reads as.
    share[i] = std::floor(std::round(xs[i] * 100) / 100);
    floors += share[i];
    order[i] = i;
  }
  const double left = target - floors;
  if (left < 0 || left > static_cast<double>(xs.size()) || left != std::floor(left)) return {};
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return xs[a] - share[a] > xs[b] - share[b] + 1e-9; });
  for (std::size_t k = 0; k < static_cast<std::size_t>(left); ++k) share[order[k]] += 1;
  return share;
}

namespace {

// The quota rows right under each row print the whole yuan its figure holds for them, shared out
// over their amounts, so that they add up to it; where that cannot be done (they are not all that
// part of its amount holds) each prints its own amount rounded.
void ShareOutToQuotaRows(const grid::Grid& ws, const std::vector<double>& ownPart, std::vector<double>& figure) {
  const int rows = ws.Rows();
  for (int r = 1; r < rows;) {
    if (Val(ws, r, col::QuotaNumber) < 10000) {
      ++r;
      continue;
    }
    const int owner = r - 1, first = r;
    std::vector<double> amounts;
    for (; r < rows && Val(ws, r, col::QuotaNumber) >= 10000; ++r) amounts.push_back(Val(ws, r, col::BuildInstallCost));
    const double part = owner >= 1 ? ownPart[static_cast<std::size_t>(owner)] : std::nan("");
    const std::vector<double> shares = std::isnan(part) ? std::vector<double>() : SharedOutWholeYuan(part, amounts);
    for (std::size_t k = 0; k < amounts.size(); ++k)
      figure[static_cast<std::size_t>(first) + k] = shares.empty() ? WholeYuan(amounts[k]) : shares[k];
  }
}

// The walk of the rows for both kinds: `standard` rows close every open item and stand apart,
// `head` rows among them open a part (a node of level 0).
// `quotaLeaves`: the quota rows print their shares of their item (an estimate); else they get 0
// (a bill, whose item is its quantity times its printed unit price, not the sum of its quota
// rows).
template <class Standard, class Head>
std::vector<double> TreeFigures(const grid::Grid& ws, Standard standard, Head head, bool quotaLeaves) {
  const int rows = ws.Rows();
  std::vector<double> figure(static_cast<std::size_t>(std::max(rows, 0)), 0.0);
  // An open node: its row, its level and what its children have added so far, printed and
  // unrounded.
  struct Open {
    int row;
    double level, printed = 0, amount = 0;
  };
  std::vector<Open> open;
  // What of each row's figure its own quota rows print: an item's rounded rest, a row without a
  // level its figure (the rows of no other kind share nothing out).
  std::vector<double> ownPart(figure.size(), std::nan(""));
  auto add = [&](double printed, double amount) {
    if (open.empty()) return;
    open.back().printed += printed;
    open.back().amount += amount;
  };
  auto close = [&] {
    const Open n = open.back();
    open.pop_back();
    const double own = Val(ws, n.row, col::BuildInstallCost);
    // What the children do not make up (quota rows of its own) is rounded once.
    const double rest = WholeYuan(own - n.amount);
    const double f = n.printed + rest;
    figure[static_cast<std::size_t>(n.row)] = f;
    ownPart[static_cast<std::size_t>(n.row)] = rest;
    add(f, own);
  };
  for (int r = 1; r < rows; ++r) {
    if (Val(ws, r, col::QuotaNumber) >= 10000) continue;
    const double id = Val(ws, r, col::RowId);
    const double amount = Val(ws, r, col::BuildInstallCost);
    if (standard(id)) {
      while (!open.empty()) close();
      if (head(id)) open.push_back({r, 0});
      else figure[static_cast<std::size_t>(r)] = WholeYuan(amount);
      continue;
    }
    const double level = Val(ws, r, col::Level);
    if (level <= 0) {
      // A row without a level (an other fee, a unit-price row) belongs to the node it stands in.
      const double f = WholeYuan(amount);
      figure[static_cast<std::size_t>(r)] = f;
      ownPart[static_cast<std::size_t>(r)] = f;
      add(f, amount);
      continue;
    }
    while (!open.empty() && open.back().level >= level) close();
    open.push_back({r, level});
  }
  while (!open.empty()) close();
  if (quotaLeaves) ShareOutToQuotaRows(ws, ownPart, figure);
  return figure;
}

// The last row (from the top, the first) of each RowId that `standard` accepts.
template <class Standard>
std::map<double, int> StandardRows(const grid::Grid& ws, Standard standard) {
  std::map<double, int> rowOf;
  for (int r = ws.Rows() - 1; r >= 1; --r) {
    const double id = Val(ws, r, col::RowId);
    if (standard(id) && Val(ws, r, col::QuotaNumber) < 10000) rowOf[id] = r;
  }
  return rowOf;
}

}  // namespace

std::vector<double> EstimateWholeYuanFigures(const grid::Grid& ws) {
  std::vector<double> figure = TreeFigures(ws, IsStandard, IsPartHead, true);
  const std::map<double, int> rowOf = StandardRows(ws, IsStandard);
  auto figureOf = [&](double id) {
    const auto it = rowOf.find(id);
    return it == rowOf.end() ? 0.0 : figure[static_cast<std::size_t>(it->second)];
  };
  for (const StandardTotal& t : kTotals) {
    const auto it = rowOf.find(t.id);
    if (it == rowOf.end()) continue;
    double sum = 0;
    for (double part : t.parts) sum += figureOf(part);
    figure[static_cast<std::size_t>(it->second)] = sum;
  }
  return figure;
}

std::vector<double> BillWholeYuanFigures(const grid::Grid& ws, bool freeTable) {
  // The closing rows below the list (RowId 8 to 16) stand apart; the parts are the rows of level 1.
  auto closing = [freeTable](double id) { return !freeTable && id >= 8 && id <= 16; };
  std::vector<double> figure = TreeFigures(ws, closing, [](double) { return false; }, false);
  if (freeTable) return figure;
  const BillParts parts = BillPartsOf(ws, false, false);
  const BillClosing c = BillClosingOf(ws, false, parts.total, false);
  if (!c.standardRows) return figure;
  // As 附02 prints them: each part the sum of its printed items, the closing lines from them.
  for (const BillPart& p : parts.parts) figure[static_cast<std::size_t>(p.headRow)] = p.amount;
  const std::map<double, int> rowOf = StandardRows(ws, closing);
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

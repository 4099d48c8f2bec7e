#include "reports/tables/WholeYuanTotals.h"

#include <algorithm>
#include <array>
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

namespace {

// The walk of the rows for both kinds: `standard` rows close every open item and stand apart,
// `head` rows among them open a part (a node of level 0).
template <class Standard, class Head>
std::vector<double> TreeFigures(const grid::Grid& ws, Standard standard, Head head) {
  const int rows = ws.Rows();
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
    const double own = Val(ws, n.row, col::BuildInstallCost);
    // What the children do not make up (quota rows of its own) is rounded once.
    const double f = n.printed + WholeYuan(own - n.amount);
    figure[static_cast<std::size_t>(n.row)] = f;
    add(f, own);
  };
  for (int r = 1; r < rows; ++r) {
    if (Val(ws, r, col::QuotaNumber) >= 1) continue;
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
std::map<double, int> StandardRows(const grid::Grid& ws, Standard standard) {
  std::map<double, int> rowOf;
  for (int r = ws.Rows() - 1; r >= 1; --r) {
    const double id = Val(ws, r, col::RowId);
    if (standard(id) && Val(ws, r, col::QuotaNumber) < 1) rowOf[id] = r;
  }
  return rowOf;
}

}  // namespace

std::vector<double> EstimateWholeYuanFigures(const grid::Grid& ws) {
  std::vector<double> figure = TreeFigures(ws, IsStandard, IsPartHead);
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
  std::vector<double> figure = TreeFigures(ws, closing, [](double) { return false; });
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

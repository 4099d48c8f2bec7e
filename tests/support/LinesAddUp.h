#pragma once
// Whether a table's printed lines add up to the totals it prints: each total, as the table shows
// it, against the sum of the figures it is made of, as the table shows them. Every figure is
// rounded to the table's `unit` (0.01 for cents, 1 for whole yuan), so the sum may stray from the
// total by half a unit for each figure in it and for the total itself.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/vb/Numbers.h"

namespace test {

// A total and what it is made of, on a table whose lines are labelled in one column and carry
// their figures in another. A term is a label, or "A..B": every line strictly between the line
// labelled A and the line labelled B (an empty A: from the body's first line).
struct LinesSum {
  std::string total;
  std::vector<std::string> terms;
};

struct LabelledTable {
  const grid::Grid& g;
  int labelCol, valueCol, firstRow;
  double unit = 0.01;

  int RowOf(const std::string& label) const {
    for (int r = firstRow; r < g.Rows(); ++r)
      if (g.TextMatrix(r, labelCol) == label) return r;
    ADD_FAILURE() << "no line " << label;
    return -1;
  }
  double ValueAt(int r) const { return r < 0 ? 0 : vb::Val(g.TextMatrix(r, valueCol)); }
};

// |total − Σ figures| within half a unit for each figure and the total.
inline void ExpectAddsUp(double total, const std::vector<double>& figures, double unit, const std::string& what) {
  double sum = 0;
  for (double f : figures) sum += f;
  const double slack = (static_cast<double>(figures.size()) + 1) * unit / 2 + 1e-9;
  EXPECT_NEAR(sum, total, slack) << what << ": " << figures.size() << " figures";
}

inline void ExpectLinesAddUp(const LabelledTable& t, const std::vector<LinesSum>& sums) {
  for (const LinesSum& s : sums) {
    std::vector<double> figures;
    for (const std::string& term : s.terms) {
      const std::size_t dots = term.find("..");
      if (dots == std::string::npos) {
        figures.push_back(t.ValueAt(t.RowOf(term)));
        continue;
      }
      const std::string from = term.substr(0, dots), to = term.substr(dots + 2);
      const int first = from.empty() ? t.firstRow : t.RowOf(from) + 1, last = t.RowOf(to);
      for (int r = first; r < last; ++r)
        if (!t.g.TextMatrix(r, t.valueCol).empty()) figures.push_back(t.ValueAt(r));
    }
    ExpectAddsUp(t.ValueAt(t.RowOf(s.total)), figures, t.unit, s.total);
  }
}

// The same across the columns of one line: the figure of column `total` against those of `terms`.
struct ColumnsSum {
  int total;
  std::vector<int> terms;
};

inline void ExpectColumnsAddUp(const grid::Grid& g, int r, const std::vector<ColumnsSum>& sums, double unit) {
  for (const ColumnsSum& s : sums) {
    std::vector<double> figures;
    for (int c : s.terms) figures.push_back(vb::Val(g.TextMatrix(r, c)));
    ExpectAddsUp(vb::Val(g.TextMatrix(r, s.total)), figures, unit,
                 "line " + std::to_string(r) + " column " + std::to_string(s.total));
  }
}

}  // namespace test

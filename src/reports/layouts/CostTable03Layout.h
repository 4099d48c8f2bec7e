#pragma once
// ylb3: a sheet of "03表  建筑安装工程费计算表", landscape, a four-row header with the profit and
// tax rates, a row of column numbers and 32 body rows; amounts in whole yuan, adding up down the
// page and across; names longer than 18 characters cut to 36 GBK bytes or printed small.
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reports/preview/PageLayout.h"

namespace grid {
class Grid;
}

namespace hyd {

class CostTable03Layout : public PageLayout {
 public:
  void Draw(frmdyyl& preview) const override;

  // The amount cells of a row: grid columns 4 to 17.
  static constexpr std::size_t kAmountCells = 14;
  using Mask = std::uint16_t;  // a bit an amount cell
  // A row's amounts as printed: `figure` of the cells in `figures`, whole yuan; every other cell
  // prints its own text.
  struct PrintedRow {
    std::array<double, kAmountCells> figure{};
    Mask figures = 0;
  };

  // The amount text as printed: a non-zero leading number rounded half up to whole yuan ("" when
  // that is 0); a zero or non-number stays as written.
  static std::string WholeYuan(const std::string& cell);
  // The amount cells of one row of its own figures (grid columns 4 to 17) as printed: each of the
  // row's totals (直接工程费合计 7, 直接费合计 10, 建安工程费合计 17) the sum of the printed figures
  // it adds, where the row has any of them; the row's 合计 `total` (its own figure rounded when
  // NaN, or when its parts cannot make it) and the whole yuan of each total shared out over the
  // figures it adds, each getting its own figure rounded down or up (the largest fractions
  // first), so that no figure moves by a yuan or more.
  static std::vector<std::string> PrintedAmounts(const std::vector<std::string>& cells, double total = NAN);
  // Every row's amount cells (grid columns 4 to 17, row 0 left empty) as printed: the rows of
  // their own figures by PrintedAmounts with the 合计 the sums column gives them (a quota row's
  // share of its item, a standard row's total, as the summary tables print them), each group head
  // the sums of the printed figures of the rows in its group. A head whose grid figure is not the
  // sum of its rows' (edited in the report window) keeps its own figure rounded.
  static std::vector<std::vector<std::string>> PrintedTable(const grid::Grid& grid);
  // Amount cell i of a row as printed, `cell` the grid's text of it.
  static std::string PrintedText(const PrintedRow& row, std::size_t i, std::string_view cell);
  // A rate in the header: plain decimals, no trailing zeros, no leading zero below 1.
  static std::string RateText(double rate);

 private:
  // The printed figures of the grid last drawn, each row worked out when a sheet first shows it
  // (with the rows whose figures it adds) and kept for the other sheets until the grid's texts
  // change.
  class PrintedRows;
  PrintedRows& PrintedOf(const grid::Grid& grid) const;
  mutable std::shared_ptr<PrintedRows> printed_;
};

}  // namespace hyd

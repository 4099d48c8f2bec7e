#include "reports/layouts/CostTable03Layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/layouts/EstimatePage.h"
#include "reports/preview/frmdyyl.h"
#include "reports/tables/EstimateTables.h"
#include "reports/tables/WholeYuanTotals.h"
#include "reports/window/ReportSheets.h"

namespace hyd {

namespace {

using print::TableSetting;

constexpr int kCols = 19, kHeaderRows = 5, kRowHeight = 253;
constexpr int kLongName = 18, kNameBytes = 36;
// Column 9 (measures fee) has no width of its own: the control's default. Nineteen columns share
// the landscape page; the captions of four characters (施工技术, 定额阶段) keep to one line each.
constexpr std::array<double, kCols> kWidths = {600, 2250, 560, 760, 760, 760, 760, 760, 0, 620,
                                               800, 680, 760, 680, 640, 680, 760, 820, 640};

std::vector<HeaderCell> HeaderCells(const ReportPageOptions& o) {
  const std::string rows3 = "\r\n\r\n";
  return {
      {1, 1, 4, 1, "序号"},
      {1, 2, 4, 1, "工 程 名 称"},
      {1, 3, 4, 1, "单 位"},
      {1, 4, 4, 1, "工程量"},
      {1, 5, 1, 7, "直  接  费  （元）"},
      {2, 5, 1, 4, "直 接 工 程 费"},
      {3, 5, 2, 1, "人工费"},
      {3, 6, 2, 1, "材料费"},
      {3, 7, 2, 1, "机  械\r\n使用费"},
      {3, 8, 2, 1, "合  计"},
      {2, 9, 3, 1, "措施费"},
      {2, 10, 3, 1, "现场\r\n经费"},
      {2, 11, 3, 1, "合  计"},
      {1, 12, 4, 1, "间接费"},
      {1, 13, 4, 1, "施工技术\r\n装备费\r\n" + CostTable03Layout::RateText(o.newFeeRate) + "%"},
      {1, 14, 4, 1, "利润" + rows3 + CostTable03Layout::RateText(o.profitRate) + "%"},
      {1, 15, 4, 1, "材料" + rows3 + "补差"},
      {1, 16, 4, 1, "税金" + rows3 + CostTable03Layout::RateText(o.taxRate) + "%"},
      {1, 17, 4, 1, "定额阶段\r\n系数\r\n" + CostTable03Layout::RateText(o.stageCoefficient)},
      {1, 18, 1, 2, "建安工程费（元）"},
      {2, 18, 3, 1, "合  计"},
      {2, 19, 3, 1, "单 价"},
  };
}

}  // namespace

std::string CostTable03Layout::WholeYuan(const std::string& cell) {
  const double v = vb::Val(cell);
  if (v == 0) return cell;
  const double whole = vb::Int(v + 0.5);
  return whole == 0 ? std::string() : vb::StrTrim(whole);
}

namespace {

// By offset from grid column 4: each total and the figures it adds, the outermost first.
struct Total {
  std::size_t at;
  std::vector<std::size_t> parts;
};
const std::array<Total, 3> kTotals{{{13, {6, 7, 8, 9, 10, 11, 12}}, {6, {3, 4, 5}}, {3, {0, 1, 2}}}};
constexpr std::size_t kAmounts = 14;

const Total* TotalAt(std::size_t i) {
  for (const Total& t : kTotals)
    if (t.at == i) return &t;
  return nullptr;
}

// Half up, as the summary tables round; a figure to the cent first, so that 2.5 held as 2.4999…
// rounds as it reads.
double Rounded(double x) { return std::floor(std::round(x * 100) / 100 + 0.5); }
// The printed figures are whole yuan: a whole number below 10^15 is its digits, as StrTrim writes
// it, without the general number formatting (a table of 5,000 rows writes 100,000 of them).
std::string FigureText(double x) {
  if (x == 0) return std::string();
  if (x == std::floor(x) && std::fabs(x) < 1e15) return std::to_string(static_cast<long long>(x));
  return vb::StrTrim(x);
}

// A plain number: digits with at most a point and a leading minus.
bool PlainNumber(std::string_view s) {
  if (s.empty()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char ch = s[i];
    if (!((ch >= '0' && ch <= '9') || ch == '.' || (ch == '-' && i == 0))) return false;
  }
  return true;
}

// A row's code in the sums column: its place ("" a quota row) and the figure its 合计 prints
// (NaN for none). Any other text there reads as a quota row of its own figures, so that a grid of
// other texts prints each row by its own.
struct SumsCode {
  std::string place;
  double figure = std::nan("");

  explicit SumsCode(const std::string& cell) {
    const std::string code = text::Trim(cell);
    const std::size_t eq = code.find('=');
    const std::string_view at = std::string_view(code).substr(0, eq);
    if (!at.empty() && !PlainNumber(at)) return;
    if (eq != std::string::npos) {
      const std::string_view x = std::string_view(code).substr(eq + 1);
      if (!PlainNumber(x)) return;
      figure = vb::Val(x);
    }
    place = at;
  }
};

// One row's amount cells: which hold a figure, and what they read as, each cell read once (the
// shares and sums ask for a cell many times over, and a table is thousands of rows).
class AmountCells {
 public:
  explicit AmountCells(const std::vector<std::string>& text) : has_(text.size()), value_(text.size()) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      has_[i] = !text::Trim(text[i]).empty();
      value_[i] = vb::Val(text[i]);
    }
  }
  bool Has(std::size_t i) const { return i < has_.size() && has_[i]; }
  double Value(std::size_t i) const { return i < value_.size() ? value_[i] : 0; }
  bool Figure(std::size_t i) const { return Has(i) && Value(i) != 0; }
  bool AnyPart(const Total& t) const {
    for (std::size_t p : t.parts)
      if (Has(p)) return true;
    return false;
  }
  // A total worked out from its parts; the outermost as the grid holds it where that is its
  // parts' sum but for the cents the grid's own rounding leaves.
  double Exact(std::size_t i, bool outer) const {
    const Total* t = TotalAt(i);
    if (!t || !AnyPart(*t)) return Value(i);
    double sum = 0;
    for (std::size_t p : t->parts)
      if (Has(p)) sum += Exact(p, false);
    return outer && std::fabs(Value(i) - sum) < 0.05 ? Value(i) : sum;
  }

  // Each cell in whole yuan where it is no figure (the text itself: it reads as 0); a figure's
  // text is left empty for the caller, which writes every figure's own.
  std::vector<std::string> Unfigured(const std::vector<std::string>& text) const {
    std::vector<std::string> out(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
      if (!Figure(i)) out[i] = text[i];
    return out;
  }

 private:
  std::vector<bool> has_;
  std::vector<double> value_;
};

// Figure i of a row and everything it adds, `target` its whole yuan when its total shared it
// out to it (NaN when it stands alone).
void Resolve(const AmountCells& c, std::size_t i, double target, std::vector<double>& printed,
             std::vector<bool>& done) {
  const Total* t = TotalAt(i);
  const bool alone = std::isnan(target);
  done[i] = true;
  if (!t || !c.AnyPart(*t)) {
    if (c.Figure(i)) printed[i] = alone ? Rounded(c.Value(i)) : target;
    return;
  }
  // A total adds at most seven parts: kept on the stack, as every row of the table comes here.
  std::array<std::size_t, 7> figures{};
  std::size_t n = 0;
  for (std::size_t p : t->parts)
    if (c.Figure(p)) figures[n++] = p;
  std::array<double, 7> xs{}, shares{};
  bool shared = false;
  if (c.Figure(i) && n > 0) {
    for (std::size_t k = 0; k < n; ++k) xs[k] = c.Exact(figures[k], false);
    const std::span<const double> parts(xs.data(), n);
    const std::span<double> share(shares.data(), n);
    if (!alone) shared = tables::SharedOutWholeYuan(target, parts, share);
    // A figure given that its parts cannot make: its own, rounded.
    if (!shared) shared = tables::SharedOutWholeYuan(Rounded(c.Exact(i, true)), parts, share);
  }
  for (std::size_t k = 0; k < n; ++k) Resolve(c, figures[k], shared ? shares[k] : std::nan(""), printed, done);
}

// Each total the sum of the printed figures it adds, innermost first, where the grid has it.
void SumAcross(const AmountCells& c, std::vector<double>& printed, std::vector<std::string>& out) {
  for (auto t = kTotals.rbegin(); t != kTotals.rend(); ++t) {
    if (!c.AnyPart(*t) || !c.Figure(t->at)) continue;
    double sum = 0;
    for (std::size_t p : t->parts) sum += printed[p];
    printed[t->at] = sum;
    out[t->at] = FigureText(sum);
  }
}

// The printed figures of a row of cells read as `c`.
std::vector<std::string> PrintedAmountsOf(const AmountCells& c, const std::vector<std::string>& cells, double total) {
  std::vector<std::string> out = c.Unfigured(cells);
  std::vector<double> printed(std::max(cells.size(), kAmounts), 0.0);
  std::vector<bool> done(printed.size(), false);
  // From the outermost total in; a figure no total of the row reaches stands alone.
  for (std::size_t i : {13, 6, 3, 0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 12})
    if (!done[i]) Resolve(c, i, i == 13 ? total : std::nan(""), printed, done);
  for (std::size_t i = 0; i < cells.size(); ++i)
    if (c.Figure(i)) out[i] = FigureText(printed[i]);
  SumAcross(c, printed, out);
  return out;
}

}  // namespace

std::vector<std::string> CostTable03Layout::PrintedAmounts(const std::vector<std::string>& cells, double total) {
  return PrintedAmountsOf(AmountCells(cells), cells, total);
}

std::vector<std::vector<std::string>> CostTable03Layout::PrintedTable(const grid::Grid& grid) {
  const int rows = grid.Rows();
  std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(std::max(rows, 0)));
  std::vector<std::vector<std::string>> out(cells.size());
  for (int r = 1; r < rows; ++r)
    for (std::size_t j = 0; j < kAmounts; ++j) cells[r].push_back(GridCell(grid, r, 4 + static_cast<int>(j)));

  // The groups: each row's head (-1 for none), by the sums column.
  enum class Kind { kOwn, kHead, kTotal };
  std::vector<Kind> kind(cells.size(), Kind::kOwn);
  std::vector<double> given(cells.size(), std::nan(""));
  std::vector<std::vector<int>> members(cells.size());
  std::vector<int> loose;  // rows in no group, for a total row
  struct Open {
    int row;
    double level;
  };
  std::vector<Open> open;
  for (int r = 1; r < rows; ++r) {
    const SumsCode code(GridCell(grid, r, tables::kCostTable03SumsColumn));
    given[r] = code.figure;
    const double v = vb::Val(code.place);
    if (!code.place.empty()) {
      double closes = v;  // a group of this level or deeper ends here
      if (v == -1) {
        kind[r] = Kind::kTotal;
        closes = -1e300;
      } else if (v >= 1 && v == std::floor(v)) {
        kind[r] = Kind::kHead;
      }
      while (!open.empty() && open.back().level >= closes) open.pop_back();
    }
    if (kind[r] == Kind::kTotal) continue;
    if (open.empty()) loose.push_back(r);
    else members[static_cast<std::size_t>(open.back().row)].push_back(r);
    if (kind[r] == Kind::kHead) open.push_back({r, v});
  }

  std::vector<AmountCells> read;
  read.reserve(cells.size());
  for (const std::vector<std::string>& row : cells) read.emplace_back(row);
  auto sums = [&](int r, const std::vector<int>& rowsIn) {
    const AmountCells& c = read[static_cast<std::size_t>(r)];
    if (rowsIn.empty()) return PrintedAmountsOf(c, cells[r], given[r]);
    std::vector<std::string> o = c.Unfigured(cells[r]);
    std::vector<double> printed(kAmounts, 0.0);
    // The figure of column i as the sum of the rows' printed figures, where the grid's figure is
    // their sum; else its own, rounded.
    auto down = [&](std::size_t i) {
      double held = 0, sum = 0;
      for (int m : rowsIn) {
        held += read[static_cast<std::size_t>(m)].Value(i);
        sum += vb::Val(out[m][i]);
      }
      printed[i] = std::fabs(c.Value(i) - held) < 0.5 ? sum : Rounded(c.Value(i));
      o[i] = FigureText(printed[i]);
    };
    for (std::size_t i = 0; i < kAmounts; ++i)
      if (c.Figure(i) && !TotalAt(i)) down(i);
    for (auto t = kTotals.rbegin(); t != kTotals.rend(); ++t) {
      if (!c.Figure(t->at)) continue;
      double parts = 0;
      for (std::size_t p : t->parts) parts += c.Value(p);
      if (c.AnyPart(*t) && std::fabs(c.Value(t->at) - parts) < 0.5) {
        double sum = 0;
        for (std::size_t p : t->parts) sum += printed[p];
        printed[t->at] = sum;
        o[t->at] = FigureText(sum);
      } else {
        down(t->at);  // a total beside no parts, or more than its parts (a unit-price row in it)
      }
    }
    return o;
  };
  for (int r = rows - 1; r >= 1; --r)
    if (kind[r] != Kind::kTotal) out[r] = sums(r, members[r]);
  std::vector<int> above;
  for (int r = 1; r < rows; ++r) {
    if (kind[r] != Kind::kTotal) continue;
    above.clear();
    for (int m : loose)
      if (m < r) above.push_back(m);
    out[r] = sums(r, above);
  }
  return out;
}

std::string CostTable03Layout::RateText(double rate) { return vb::StrTrim(rate); }

const std::vector<std::vector<std::string>>& CostTable03Layout::PrintedOf(const grid::Grid& grid) const {
  if (printed_.grid != &grid || printed_.version != grid.TextVersion() || printed_.cols != grid.Cols())
    printed_ = {&grid, grid.TextVersion(), grid.Cols(), PrintedTable(grid)};
  return printed_.amounts;
}

void CostTable03Layout::Draw(frmdyyl& preview) const {
  const int perSheet = SheetRuleOf(3)->RowsPerSheet;
  const int rows = kHeaderRows + perSheet;
  const EstimatePageSpec shape{print::kLandscape, kCols, rows, true, "预览表格03表时发生错误"};
  DrawEstimatePage(preview, shape, [&](print::Document& doc, const ReportPageOptions& o, const grid::Grid& grid) {
    const double scale = preview.PaperScale;
    const print::CellAddress header{1, 1, kHeaderRows, kCols};
    if (o.headerShade) doc.SetTableCell(TableSetting::kBackColor, o.headerShadeColor, header);
    for (int c = 1; c <= kCols; ++c)
      if (kWidths[c - 1] > 0) doc.SetTableCell(TableSetting::kColWidth, kWidths[c - 1] * scale, {0, c});
    doc.SetTableCell(TableSetting::kRowHeight, kRowHeight * scale, {1, 1, rows, kCols});
    if (o.paperA4) doc.SetTableCell(TableSetting::kFontSize, 7.5, header);
    if (o.headerBold) doc.SetTableCell(TableSetting::kFontBold, true, header);
    SetHeaderCells(doc, HeaderCells(o));
    for (int c = 1; c <= kCols; ++c) {
      doc.SetTableCell(TableSetting::kVAlign, static_cast<double>(print::kVAlignCenter), {kHeaderRows, c});
      doc.SetTableCell(TableSetting::kText, std::to_string(c), {kHeaderRows, c});
    }
    const int body = kHeaderRows + 1;
    for (int c : {1, 2})
      doc.SetTableCell(TableSetting::kAlign, static_cast<double>(print::kAlignLeft), {body, c, rows, c});
    doc.SetTableCell(TableSetting::kAlign, static_cast<double>(print::kAlignRight), {body, 4, rows, kCols});
    // "有表头和列网格线": the first body row keeps the table's rules.
    if (o.tableFormIndex == 10) doc.SetTableCell(TableSetting::kCellBorder, 0.0, {body + 1, 1, rows, kCols});

    const SheetRows sheet = RowsOfSheet(preview.Source().CurrentSheetNo(), perSheet, grid.Rows());
    // The builder's last column is its own and never printed.
    const int cols = std::min(grid.Cols() - 1, kCols);
    const std::vector<std::vector<std::string>>& amounts = PrintedOf(grid);
    for (int i = sheet.first; i <= sheet.last; ++i) {
      const int r = i - sheet.first + body;
      for (int j = 0; j < cols; ++j) {
        const bool amount = j >= 4 && j <= kCols - 2;
        doc.SetTableCell(TableSetting::kText, amount ? amounts[i][static_cast<std::size_t>(j - 4)] : grid.TextMatrix(i, j), {r, j + 1});
      }
      const std::string name = grid.Cols() > 1 ? grid.TextMatrix(i, 1) : std::string();
      if (text::Len(name) <= kLongName) continue;
      if (o.trimLongNames)
        // Cut at the last whole character within 36 bytes, never half a character.
        doc.SetTableCell(TableSetting::kText, text::GbkLeftBytes(name, kNameBytes), {r, 2});
      else if (o.paperA4 || o.paperA3)
        doc.SetTableCell(TableSetting::kFontSize, o.paperA4 ? 6.0 : 8.0, {r, 2});
    }
  });
}

}  // namespace hyd

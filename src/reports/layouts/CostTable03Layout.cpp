#include "reports/layouts/CostTable03Layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <span>
#include <string>
#include <string_view>

#include "calc/CalcCells.h"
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

constexpr std::size_t kAmounts = CostTable03Layout::kAmountCells;
using Mask = CostTable03Layout::Mask;
constexpr Mask Bit(std::size_t i) { return static_cast<Mask>(1u << i); }

// By offset from grid column 4: each total and the figures it adds, the outermost first. A total
// adds at most kMostParts figures, which the shares keep on the stack.
constexpr std::size_t kMostParts = 7;
struct Total {
  std::size_t at;
  std::array<std::size_t, kMostParts> part;
  std::size_t count;
  std::span<const std::size_t> Parts() const { return {part.data(), count}; }
  Mask PartMask() const {
    Mask m = 0;
    for (std::size_t p : Parts()) m |= Bit(p);
    return m;
  }
};
constexpr std::array<Total, 3> kTotals{{{13, {6, 7, 8, 9, 10, 11, 12}, 7}, {6, {3, 4, 5}, 3}, {3, {0, 1, 2}, 3}}};
static_assert(kAmounts <= sizeof(Mask) * 8, "a bit a cell");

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
// What a printed figure reads as when a head adds it up: the figure itself where its text holds
// it exactly (every whole number below 10^15), else its text read back.
double PrintedValue(double x) {
  if (x == 0) return 0;
  if (x == std::floor(x) && std::fabs(x) < 1e15) return x;
  return vb::Val(FigureText(x));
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
  std::string_view place;
  double figure = std::nan("");

  // Without `withFigure` the figure is left unread (NaN): the place alone.
  explicit SumsCode(std::string_view cell, bool withFigure = true) {
    const std::string_view code = calc::TrimmedView(cell);
    const std::size_t eq = code.find('=');
    const std::string_view at = code.substr(0, eq);
    if (!at.empty() && !PlainNumber(at)) return;
    if (eq != std::string_view::npos) {
      const std::string_view x = code.substr(eq + 1);
      if (!PlainNumber(x)) return;
      if (withFigure) figure = calc::NumberOf(x);
    }
    place = at;
  }
};

// One row's amount cells: which hold a figure, and what they read as, each cell read once (the
// shares and sums ask for a cell many times over, and a table is thousands of rows).
class AmountCells {
 public:
  AmountCells() = default;
  template <class Texts>
  explicit AmountCells(const Texts& text) {
    for (std::size_t i = 0; i < text.size() && i < kAmounts; ++i) Set(i, text[i]);
  }
  void Set(std::size_t i, std::string_view text) {
    // A blank cell reads as 0 without being read.
    if (calc::TrimmedView(text).empty()) return;
    has_ |= Bit(i);
    value_[i] = calc::NumberOf(text);
    if (value_[i] != 0) figure_ |= Bit(i);
  }
  bool Has(std::size_t i) const { return i < kAmounts && (has_ & Bit(i)); }
  double Value(std::size_t i) const { return i < kAmounts ? value_[i] : 0; }
  bool Figure(std::size_t i) const { return i < kAmounts && (figure_ & Bit(i)); }
  Mask Figures() const { return figure_; }
  bool AnyPart(const Total& t) const { return (has_ & t.PartMask()) != 0; }
  // A total worked out from its parts; the outermost as the grid holds it where that is its
  // parts' sum but for the cents the grid's own rounding leaves.
  double Exact(std::size_t i, bool outer) const {
    const Total* t = TotalAt(i);
    if (!t || !AnyPart(*t)) return Value(i);
    double sum = 0;
    for (std::size_t p : t->Parts())
      if (Has(p)) sum += Exact(p, false);
    return outer && std::fabs(Value(i) - sum) < 0.05 ? Value(i) : sum;
  }

 private:
  Mask has_ = 0, figure_ = 0;
  std::array<double, kAmounts> value_{};
};

using Printed = CostTable03Layout::PrintedRow;

// Figure i of a row and everything it adds, `target` its whole yuan when its total shared it
// out to it (NaN when it stands alone).
void Resolve(const AmountCells& c, std::size_t i, double target, Printed& printed, Mask& done) {
  const Total* t = TotalAt(i);
  const bool alone = std::isnan(target);
  done |= Bit(i);
  if (!t || !c.AnyPart(*t)) {
    if (c.Figure(i)) printed.figure[i] = alone ? Rounded(c.Value(i)) : target;
    return;
  }
  std::array<std::size_t, kMostParts> figures{};
  std::size_t n = 0;
  for (std::size_t p : t->Parts())
    if (c.Figure(p)) figures[n++] = p;
  std::array<double, kMostParts> xs{}, shares{};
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

// The printed figures of a row of its own figures read as `c`, its 合计 `total` where given:
// each total the sum of the printed figures it adds, innermost first, where the grid has it.
Printed PrintedOwn(const AmountCells& c, double total) {
  Printed printed;
  printed.figures = c.Figures();
  Mask done = 0;
  // From the outermost total in; a figure no total of the row reaches stands alone.
  for (std::size_t i : {13, 6, 3, 0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 12})
    if (!(done & Bit(i))) Resolve(c, i, i == 13 ? total : std::nan(""), printed, done);
  for (auto t = kTotals.rbegin(); t != kTotals.rend(); ++t) {
    if (!c.AnyPart(*t) || !c.Figure(t->at)) continue;
    double sum = 0;
    for (std::size_t p : t->Parts()) sum += printed.figure[p];
    printed.figure[t->at] = sum;
  }
  return printed;
}

// The texts of a row as printed: a figure's digits, any other cell its own text.
template <class CellText>
std::vector<std::string> TextsOf(const Printed& printed, CellText cell) {
  std::vector<std::string> out(kAmounts);
  for (std::size_t i = 0; i < kAmounts; ++i)
    out[i] = (printed.figures & Bit(i)) ? FigureText(printed.figure[i]) : std::string(cell(i));
  return out;
}

}  // namespace

std::vector<std::string> CostTable03Layout::PrintedAmounts(const std::vector<std::string>& cells, double total) {
  const Printed printed = PrintedOwn(AmountCells(cells), total);
  std::vector<std::string> out = TextsOf(printed, [&](std::size_t i) { return i < cells.size() ? cells[i] : std::string(); });
  out.resize(std::min(cells.size(), kAmounts));
  return out;
}

// The printed figures of one grid's rows, each worked out when it is first asked for, with the
// rows whose figures it adds: a sheet shows 32 rows, and most of them add none or the rows of
// their own item. Each row's figures depend only on its cells and on its rows' printed figures,
// so they are the same whichever rows were asked for first.
class CostTable03Layout::PrintedRows {
 public:
  explicit PrintedRows(const grid::Grid& grid)
      : grid_(grid), version_(grid.TextVersion()), cols_(grid.Cols()), rows_(std::max(grid.Rows(), 0)) {
    const std::size_t count = static_cast<std::size_t>(rows_);
    kind_.assign(count, Kind::kOwn);
    owner_.assign(count, kLoose);
    slot_.assign(count, 0);
    state_.assign(count, kUnread);
    // The groups, by the sums column: each row's head, the rows in no group for a total row.
    struct Open {
      int row;
      double level;
    };
    std::vector<Open> open;
    std::vector<int> members(count, 0);
    for (int r = 1; r < rows_; ++r) {
      const SumsCode code(Cell(RowTextsOf(r), tables::kCostTable03SumsColumn), false);
      const std::size_t i = static_cast<std::size_t>(r);
      if (!code.place.empty()) {
        const double v = calc::NumberOf(code.place);
        double closes = v;  // a group of this level or deeper ends here
        if (v == -1) {
          kind_[i] = Kind::kTotal;
          owner_[i] = kNone;
          closes = -1e300;
        } else if (v >= 1 && v == std::floor(v)) {
          kind_[i] = Kind::kHead;
        }
        while (!open.empty() && open.back().level >= closes) open.pop_back();
        if (kind_[i] == Kind::kHead) {
          Place(r, open);
          open.push_back({r, v});
          continue;
        }
      }
      if (kind_[i] != Kind::kTotal) Place(r, open);
    }
    // Each head's rows in order, one list after the other.
    for (int r = 1; r < rows_; ++r)
      if (owner_[static_cast<std::size_t>(r)] >= 1) ++members[static_cast<std::size_t>(owner_[static_cast<std::size_t>(r)])];
    firstMember_.assign(count + 1, 0);
    for (std::size_t i = 0; i < count; ++i) firstMember_[i + 1] = firstMember_[i] + members[i];
    memberRows_.resize(static_cast<std::size_t>(firstMember_[count]));
    std::vector<int> next(firstMember_.begin(), firstMember_.end() - 1);
    for (int r = 1; r < rows_; ++r)
      if (const int h = owner_[static_cast<std::size_t>(r)]; h >= 1) memberRows_[static_cast<std::size_t>(next[static_cast<std::size_t>(h)]++)] = r;
  }

  bool Of(const grid::Grid& grid) const {
    return &grid == &grid_ && grid.TextVersion() == version_ && grid.Cols() == cols_ && std::max(grid.Rows(), 0) == rows_;
  }
  int Rows() const { return rows_; }

  // Row r's printed figures; nothing for a row outside the body.
  const PrintedRow& Row(int r) {
    static const PrintedRow kNothing;
    if (r < 1 || r >= rows_) return kNothing;
    Need(r);
    return printed_[slot_[static_cast<std::size_t>(r)]];
  }

 private:
  enum class Kind : std::uint8_t { kOwn, kHead, kTotal };
  static constexpr int kLoose = -1, kNone = -2;  // owners: no group; a total row, in none
  enum State : std::uint8_t { kUnread, kWanted, kDone };

  grid::RowTextsView RowTextsOf(int r) const { return grid_.RowTexts(r); }
  // A cell of the row's texts; columns past them, or past the grid, are blank.
  std::string_view Cell(const grid::RowTextsView& texts, int c) const {
    return c < cols_ && static_cast<std::size_t>(c) < texts.size() ? std::string_view(texts[static_cast<std::size_t>(c)])
                                                                    : std::string_view();
  }
  template <class Opens>
  void Place(int r, const Opens& open) {
    owner_[static_cast<std::size_t>(r)] = open.empty() ? kLoose : open.back().row;
    if (open.empty()) loose_.push_back(r);
  }

  std::span<const int> MembersOf(int r) const {
    const std::size_t i = static_cast<std::size_t>(r);
    if (kind_[i] == Kind::kTotal) {
      // The rows in no group above it.
      const auto end = std::lower_bound(loose_.begin(), loose_.end(), r);
      return {loose_.data(), static_cast<std::size_t>(end - loose_.begin())};
    }
    return {memberRows_.data() + firstMember_[i], static_cast<std::size_t>(firstMember_[i + 1] - firstMember_[i])};
  }

  // Works out row r and every row it adds that is not worked out yet: the rows it needs found
  // first, then each worked out after the rows it adds (a head's rows are below it, a total
  // row's rows in no group are no total rows).
  void Need(int r) {
    if (state_[static_cast<std::size_t>(r)] == kDone) return;
    std::vector<int> stack{r}, wanted;
    state_[static_cast<std::size_t>(r)] = kWanted;
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      wanted.push_back(at);
      for (int m : MembersOf(at))
        if (state_[static_cast<std::size_t>(m)] == kUnread) {
          state_[static_cast<std::size_t>(m)] = kWanted;
          stack.push_back(m);
        }
    }
    std::sort(wanted.begin(), wanted.end(), [&](int a, int b) {
      const bool ta = kind_[static_cast<std::size_t>(a)] == Kind::kTotal, tb = kind_[static_cast<std::size_t>(b)] == Kind::kTotal;
      return ta != tb ? tb : (ta ? a < b : a > b);
    });
    for (int w : wanted) {
      const std::size_t i = static_cast<std::size_t>(w);
      slot_[i] = read_.size();
      read_.push_back(AmountCellsOf(w));
      printed_.push_back(Sums(w, MembersOf(w)));
      state_[i] = kDone;
    }
  }

  const AmountCells& Read(int r) const { return read_[slot_[static_cast<std::size_t>(r)]]; }

  AmountCells AmountCellsOf(int r) const {
    const grid::RowTextsView texts = RowTextsOf(r);
    AmountCells c;
    for (std::size_t j = 0; j < kAmounts; ++j) c.Set(j, Cell(texts, 4 + static_cast<int>(j)));
    return c;
  }

  // Row r's printed figures: its own where it adds no rows, else each column the sum of its
  // rows' printed figures where the grid's figure is their sum.
  PrintedRow Sums(int r, std::span<const int> rowsIn) const {
    const AmountCells& c = Read(r);
    if (rowsIn.empty()) return PrintedOwn(c, SumsCode(Cell(RowTextsOf(r), tables::kCostTable03SumsColumn)).figure);
    PrintedRow o;
    o.figures = c.Figures();
    // The figure of column i as the sum of the rows' printed figures, where the grid's figure is
    // their sum; else its own, rounded.
    auto down = [&](std::size_t i) {
      double held = 0, sum = 0;
      for (int m : rowsIn) {
        held += Read(m).Value(i);
        sum += PrintedValue(printed_[slot_[static_cast<std::size_t>(m)]].figure[i]);
      }
      o.figure[i] = std::fabs(c.Value(i) - held) < 0.5 ? sum : Rounded(c.Value(i));
    };
    for (std::size_t i = 0; i < kAmounts; ++i)
      if (c.Figure(i) && !TotalAt(i)) down(i);
    for (auto t = kTotals.rbegin(); t != kTotals.rend(); ++t) {
      if (!c.Figure(t->at)) continue;
      double parts = 0;
      for (std::size_t p : t->Parts()) parts += c.Value(p);
      if (c.AnyPart(*t) && std::fabs(c.Value(t->at) - parts) < 0.5) {
        double sum = 0;
        for (std::size_t p : t->Parts()) sum += o.figure[p];
        o.figure[t->at] = sum;
      } else {
        down(t->at);  // a total beside no parts, or more than its parts (a unit-price row in it)
      }
    }
    return o;
  }

  const grid::Grid& grid_;
  std::uint64_t version_;
  int cols_, rows_;
  std::vector<Kind> kind_;
  std::vector<int> owner_;        // the head of each row's group, kLoose, or for a total row kNone
  std::vector<int> loose_;        // the rows in no group, in order
  std::vector<int> firstMember_;  // by head: where its rows begin in memberRows_
  std::vector<int> memberRows_;
  // The rows worked out, in the order they were: a sheet asks for a few dozen of a table's rows.
  std::vector<std::size_t> slot_;  // by row: where its cells and figures are, once worked out
  std::deque<AmountCells> read_;
  std::deque<PrintedRow> printed_;
  std::vector<State> state_;
};

std::string CostTable03Layout::PrintedText(const PrintedRow& row, std::size_t i, std::string_view cell) {
  return (row.figures & Bit(i)) ? FigureText(row.figure[i]) : std::string(cell);
}

std::vector<std::vector<std::string>> CostTable03Layout::PrintedTable(const grid::Grid& grid) {
  PrintedRows printed(grid);
  std::vector<std::vector<std::string>> out(static_cast<std::size_t>(printed.Rows()));
  for (int r = 1; r < printed.Rows(); ++r)
    out[static_cast<std::size_t>(r)] =
        TextsOf(printed.Row(r), [&](std::size_t i) { return GridCell(grid, r, 4 + static_cast<int>(i)); });
  return out;
}

std::string CostTable03Layout::RateText(double rate) { return vb::StrTrim(rate); }

CostTable03Layout::PrintedRows& CostTable03Layout::PrintedOf(const grid::Grid& grid) const {
  if (!printed_ || !printed_->Of(grid)) printed_ = std::make_shared<PrintedRows>(grid);
  return *printed_;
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
    PrintedRows& printed = PrintedOf(grid);
    for (int i = sheet.first; i <= sheet.last; ++i) {
      const int r = i - sheet.first + body;
      for (int j = 0; j < cols; ++j) {
        const bool amount = j >= 4 && j <= kCols - 2;
        const grid::TextRef cell = grid.TextMatrix(i, j);
        doc.SetTableCell(TableSetting::kText,
                         amount ? PrintedText(printed.Row(i), static_cast<std::size_t>(j - 4), cell)
                                : std::string(cell),
                         {r, j + 1});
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

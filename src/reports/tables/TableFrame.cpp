#include "reports/tables/TableFrame.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <utility>

#include "calc/CalcCells.h"
#include "mainwindow/HydBudget.h"
#include "platform/grid/GridTypes.h"
#include "platform/vb/Format.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/window/ReportSheets.h"
#include "reports/window/frmdywj.h"
#include "platform/vb/Digits.h"

namespace hyd::tables {

void SetTitle(frmdywj& w, std::string_view title) {
  w.Label2.SetCaption(std::string(title));
  w.Text7.SetText(std::string(title));
  const float left = w.SSTab1.Width() / 2 - w.Label2.Width() / 2;
  if (left > 0) w.Label2.SetLeft(left);
}

void SetTitles(frmdywj& w, std::string_view onScreen, std::string_view printed) {
  SetTitle(w, onScreen);
  w.Text7.SetText(std::string(printed));
}

void WriteHeaders(grid::Grid& g, std::span<const ColumnSpec> columns) {
  for (int c = 0; c < static_cast<int>(columns.size()) && c < g.Cols(); ++c) {
    const ColumnSpec& shape = columns[static_cast<std::size_t>(c)];
    if (shape.Width >= 0) g.SetColWidth(c, shape.Width);
    g.SetColAlignment(c, shape.Alignment);
    g.SetFixedAlignment(c, shape.Alignment);  // a fixed first column aligns like its body
    g.SetTextMatrix(0, c, shape.Header);
  }
  if (g.Rows() > 0 && g.Cols() > 0) g.SetCell(grid::CellAlignment, 0, 0, 0, g.Cols() - 1, grid::kAlignCenterCenter);
}

void LayOut(grid::Grid& g, int rows, std::span<const ColumnSpec> columns, int fixedCols) {
  g.Clear();
  g.SetRows(rows);
  g.SetCols(static_cast<int>(columns.size()));
  g.SetFixedRows(1);
  g.SetFixedCols(fixedCols);
  g.SetFontSize(9);
  g.SetRowHeight(0, 600);
  g.SetRowHeightMin(300);
  g.SetWordWrap(true);
  WriteHeaders(g, columns);
}

void RunTrapped(frmdywj& w, std::string_view message, const std::function<void()>& build) {
  RunTrapped(w, message, "问题提示", build);
}

void RunTrapped(frmdywj& w, std::string_view message, std::string_view title, const std::function<void()>& build) {
  try {
    build();
  } catch (const std::exception&) {
    w.NoteBuildFailure();
    w.GetHost().MsgBox(message, ui::kOkOnly, ui::kInformation, title);
  }
}

void CountSheets(frmdywj& w, int rowsPerSheet) {
  const ReportSheetRule rule{static_cast<int16_t>(rowsPerSheet), 1};
  w.SetSheetLabels(1, SheetCountOf(rule, w.VSFlexGrid1.Rows()));
}

int SheetOfEntry(const ui::ComboBox& box) {
  for (int i = 0; i < box.ListCount(); ++i)
    if (box.List(i) == box.Text()) return i + 1;
  return 1;
}

grid::Grid& Worksheet(frmdywj& w) { return w.Program().frmzhuct->VSFlexGrid1; }
ModPubVar& Pub(frmdywj& w) { return w.Program().ModPubVar; }
bool FormatTicked(const frmdywj& w) { return w.Check19.Value() == ui::kChecked; }

long LevelOf(std::string_view cell) {
  const double v = vb::Val(cell);
  if (!(std::fabs(v) < 1e9)) return -1;
  // Halves to even, as a level read into a whole number always has been.
  return static_cast<long>(std::nearbyint(v));
}

const std::string& LevelPrefix(const ModPubVar& pub, long level) {
  static const std::string none;
  const auto& prefixes = pub.DisplaySettings.LevelNamePrefix;
  if (level < prefixes.LBound() || level > prefixes.UBound()) return none;
  return prefixes[level];
}

double Thousandths(double x) { return vb::Int(x * 1000 + 0.50001) / 1000; }

namespace {

// The decimal of a / 100 (a whole cents, of any width), trailing zeros dropped, backwards from
// `end`.
template <typename Unsigned>
[[gnu::always_inline]] inline char* UnsignedCentsText(Unsigned a, char* end) {
  char* p = end;
  const unsigned cents = static_cast<unsigned>(a % 100);
  a /= 100;
  if (cents != 0) {
    const char* pair = vb::kDigitPairs + 2 * cents;
    if (pair[1] != '0') *--p = pair[1];
    *--p = pair[0];
    *--p = '.';
  }
  return vb::DigitsBefore(a, p);
}

// The decimal of k / 100 (k whole cents), trailing zeros dropped, backwards from `end`; most
// amounts' cents fit 32 bits, which are written in one go.
[[gnu::always_inline]] inline char* CentsText(long long k, char* end) {
  const unsigned long long a = k < 0 ? 0ull - static_cast<unsigned long long>(k) : static_cast<unsigned long long>(k);
  char* p = a <= 0xFFFFFFFFu ? UnsignedCentsText(static_cast<std::uint32_t>(a), end) : UnsignedCentsText(a, end);
  if (k < 0) *--p = '-';
  return p;
}

// Most values written here are amounts in cents, rates in thousandths. When x is the double
// nearest to k/100 (k/1000) with k of 15 digits or fewer, its 15-digit text is the decimal of k
// itself, two (three) places from the right with trailing zeros dropped: written straight from k,
// without the general expansion, backwards from `end`. Null when x needs the general expansion.
template <int kScale>
char* ScaledDigits(double x, char* end) {
  constexpr double scale = kScale;
  // Any k that gives x back is the right one, so a plain half-up rounding does.
  const double scaled = x * scale;
  const long long k = static_cast<long long>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
  if (static_cast<double>(k) / scale != x) return nullptr;
  if constexpr (kScale == 1000) {
    unsigned long long a = k < 0 ? 0ull - static_cast<unsigned long long>(k) : static_cast<unsigned long long>(k);
    const unsigned last = static_cast<unsigned>(a % 10);
    // A third place of 0 is dropped: the figure is its cents.
    if (last == 0) return CentsText(k / 10, end);
    a /= 10;
    // The third place and the two before it, all written.
    char* p = end;
    *--p = static_cast<char>('0' + last);
    const char* pair = vb::kDigitPairs + 2 * (a % 100);
    *--p = pair[1];
    *--p = pair[0];
    *--p = '.';
    a /= 100;
    p = vb::DigitsBefore(a, p);
    if (k < 0) *--p = '-';
    return p;
  }
  return CentsText(k, end);
}

char* CentsDigits(double x, char* end) {
  if (x == 0) {
    // "0", as the general expansion writes 0 and -0.
    char* p = end;
    *--p = '0';
    return p;
  }
  if (!(std::fabs(x) < 1e12)) return nullptr;
  if (char* p = ScaledDigits<100>(x, end)) return p;
  return ScaledDigits<1000>(x, end);
}

}  // namespace

std::string Plain(double x) {
  char buf[24];
  if (char* p = CentsDigits(x, buf + sizeof buf)) return std::string(p, buf + sizeof buf);
  return calc::NumberText(x);
}

std::string_view PlainInto(PlainRoom& room, double x) {
  char* const end = room.data() + room.size();
  const char* p = CentsDigits(x, end);
  return p ? std::string_view(p, static_cast<std::size_t>(end - p)) : std::string_view();
}

std::string_view PlainCentsInto(PlainRoom& room, double x, double cents) {
  // What CentsDigits finds for x: its cents, where it takes the short way.
  if (x == 0 || !(std::fabs(x) < 1e12)) return PlainInto(room, x);
  char* const end = room.data() + room.size();
  const char* p = CentsText(static_cast<long long>(cents), end);
  return std::string_view(p, static_cast<std::size_t>(end - p));
}

namespace {

// The text ending at `end` (at most kShortFigureBytes before it, with kShortFigureBytes of the
// room after `p` readable) copied to `out` in one fixed-size step; its length.
std::size_t Forward(char* out, const char* p, const char* end) {
  std::memcpy(out, p, kShortFigureBytes);
  return static_cast<std::size_t>(end - p);
}

}  // namespace

std::size_t PlainTo(char* out, double x) {
  char room[2 * kShortFigureBytes];
  char* const end = room + kShortFigureBytes;
  const char* p = CentsDigits(x, end);
  return p ? Forward(out, p, end) : kNoShortWay;
}

std::size_t PlainCentsTo(char* out, double x, double cents) {
  if (x == 0 || !(std::fabs(x) < 1e12)) return PlainTo(out, x);
  char room[2 * kShortFigureBytes];
  char* const end = room + kShortFigureBytes;
  return Forward(out, CentsText(static_cast<long long>(cents), end), end);
}

void AssignPlain(std::string& out, double x) {
  char buf[24];
  if (char* p = CentsDigits(x, buf + sizeof buf)) {
    // An empty cell takes its text without the general replace.
    out.clear();
    out.append(p, static_cast<std::size_t>(buf + sizeof buf - p));
    return;
  }
  out = calc::NumberText(x);
}

double Value(std::string_view cell) { return calc::NumberOf(cell); }
std::string Short(double x) {
  char buf[24];
  char* const end = buf + sizeof buf;
  char* p = CentsDigits(x, end);
  if (!p) return vb::StrTrim(x);
  // The plain text without its "0" before the point.
  if (end - p >= 2 && p[0] == '0' && p[1] == '.') {
    ++p;
  } else if (end - p >= 3 && p[0] == '-' && p[1] == '0' && p[2] == '.') {
    p[1] = '-';
    ++p;
  }
  return std::string(p, end);
}

std::string WithLeadingZero(std::string_view cell) {
  const double v = Value(cell);
  if (v > 0 && v < 1) return "0" + vb::StrTrim(v);
  return std::string(cell);
}

bool PlainlyAtLeastOne(std::string_view s) {
  if (s.empty() || s.size() > 20 || s[0] < '1' || s[0] > '9') return false;
  bool point = false;
  for (std::size_t i = 1; i < s.size(); ++i) {
    const char ch = s[i];
    if (ch >= '0' && ch <= '9') continue;
    if (ch != '.' || point) return false;
    point = true;
  }
  return true;
}

namespace {

// A cell the closing pass leaves as it stands, known without reading it: empty, a plain decimal
// of 1 or more, or a minus sign before digits and points (it reads as 0 or less, and is no
// exact "0").
bool PlainlyKept(std::string_view s) {
  if (s.empty() || PlainlyAtLeastOne(s)) return true;
  if (s[0] != '-') return false;
  for (std::size_t i = 1; i < s.size(); ++i)
    if ((s[i] < '0' || s[i] > '9') && s[i] != '.') return false;
  return true;
}

}  // namespace

bool FinishedInto(std::string_view cell, std::string& out) {
  if (PlainlyKept(cell)) return false;
  std::string shown = cell == "0" ? std::string() : WithLeadingZero(cell);
  // A cell already as it is shown is left alone: most of a large table is.
  if (shown == cell) return false;
  out = std::move(shown);
  return true;
}

void FinishNumber(grid::Grid& g, int r, int c) {
  const grid::TextRef cell = g.TextMatrix(r, c);
  if (PlainlyKept(cell)) return;  // most cells: nothing made for them
  std::string shown;
  if (FinishedInto(cell, shown)) g.SetTextMatrix(r, c, shown);
}

void FinishNumbers(grid::Grid& g, int r1, int r2, int c1, int c2) {
  for (int r = r1; r <= r2 && r < g.Rows(); ++r)
    for (int c = c1; c <= c2 && c < g.Cols(); ++c) FinishNumber(g, r, c);
}

std::string Formatted(std::string_view cell, std::string_view pattern) { return vb::FormatText(cell, pattern); }

std::string ZeroEmptied(std::string_view cell) {
  if (cell.empty() || Value(cell) == 0) return {};
  return std::string(cell);
}

}  // namespace hyd::tables

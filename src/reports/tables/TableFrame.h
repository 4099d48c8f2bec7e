#pragma once
// What the estimate table builders share: the grid frame (columns with their headers, widths and
// alignments), the title over the grid, the number texts of report cells, the level indent, the
// sheet count and labels, and the trapped run that shows a builder's own failure message.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"
#include "platform/vb/Digits.h"

namespace ui {
class ComboBox;
}
namespace hyd {
class frmdywj;
class HydBudget;
struct ModPubVar;
}  // namespace hyd

namespace hyd::tables {

struct ColumnSpec {
  std::string_view Header;
  double Width;   // twips; a negative width leaves the grid's own
  int Alignment;  // grid::AlignmentSetting of the body cells
};

// The two alignments the tables use.
inline constexpr int kLeft = 1;    // left, vertically centred
inline constexpr int kCentre = 4;  // centred both ways
inline constexpr int kRight = 7;   // right, vertically centred

// Label2 and Text7 take the title; Label2 is centred over SSTab1 when it fits.
void SetTitle(frmdywj& w, std::string_view title);
// Label2 takes the title shown over the grid (centred over SSTab1 when it fits), Text7 the
// printed one.
void SetTitles(frmdywj& w, std::string_view onScreen, std::string_view printed);

// Empties the grid and lays it out: rows, one fixed row, `fixedCols` fixed columns, font size 9,
// header row 600 twips, rows at least 300, the columns' widths and alignments, word wrap, the
// header texts in row 0, centred.
void LayOut(grid::Grid& g, int rows, std::span<const ColumnSpec> columns, int fixedCols);

// The headers and alignments again, for a builder that changes the column count on the way.
void WriteHeaders(grid::Grid& g, std::span<const ColumnSpec> columns);

// Runs the build; a failure shows `message` (information icon, title "问题提示") and the build
// ends there, the grid keeping what was written.
void RunTrapped(frmdywj& w, std::string_view message, const std::function<void()>& build);
// The same under a title of its own.
void RunTrapped(frmdywj& w, std::string_view message, std::string_view title, const std::function<void()>& build);

// SheetCount and the sheet labels for a grid cut into sheets of `rowsPerSheet` body rows.
void CountSheets(frmdywj& w, int rowsPerSheet);
// The sheet of an item selector's entry: 1 + the position of the first entry equal to the box's
// text; 1 when none is.
int SheetOfEntry(const ui::ComboBox& box);

// The report's main window worksheet and the program's shared records.
grid::Grid& Worksheet(frmdywj& w);
ModPubVar& Pub(frmdywj& w);
bool FormatTicked(const frmdywj& w);  // 格式化数据 ticked

// The text the closing pass (FinishNumbers) leaves of `cell` into `out`: true where it changes
// the cell, false (`out` left as it is) where the cell stays.
bool FinishedInto(std::string_view cell, std::string& out);

// The most bytes a short figure takes (a plain text that takes the short way).
inline constexpr std::size_t kShortFigureBytes = 24;
inline constexpr std::size_t kNoShortWay = static_cast<std::size_t>(-1);
// Plain(x) written forward at `out`, which has kShortFigureBytes of room (all of which it may
// write); its length, or kNoShortWay where x needs the general expansion.
std::size_t PlainTo(char* out, double x);
// The same of x = Cents(…), `cents` being its WholeCents (PlainCentsInto).
std::size_t PlainCentsTo(char* out, double x, double cents);
std::string Plain(double x);  // below

// The plain text of k / 100 (k whole cents, 1 to 4,294,967,295) written forward at `out`, which
// has kShortFigureBytes of room; its length.
[[gnu::always_inline]] inline std::size_t CentsTo(char* out, std::uint32_t k) {
  std::size_t n = vb::DigitsTo(out, k / 100);
  if (const unsigned fraction = k % 100; fraction != 0) {
    const char* pair = vb::kDigitPairs + 2 * fraction;
    out[n] = '.';
    out[n + 1] = pair[0];
    out[n + 2] = pair[1];
    n += pair[1] != '0' ? 3 : 2;
  }
  return n;
}
inline constexpr double kMostCents = 4294967295.0;  // the most CentsTo takes

// A row of a table composed cell by cell, then written into the grid in one step: one block and
// one notice for the row instead of one a cell. Every text lies in the line's own bytes, one
// after another, which the grid copies whole, each cell a place in it: a view put in is copied
// there at once (a view of the line's own bytes is taken where it lies), figures and joined texts
// are composed there. Only a text of the cell's own (Own), whose storage is kept from row to row,
// stands apart until the row is written.
template <std::size_t N>
class ComposedLine {
 public:
  void Clear() {
    set_ = 0;
    owned_ = 0;
    composed_ = false;
    used_ = 0;
  }
  void Put(int c, std::string_view text) {
    const std::size_t i = Index(c);
    owned_ &= ~Bit(c);
    if (text.empty()) {
      set_ &= ~Bit(c);
      return;
    }
    set_ |= Bit(c);
    size_[i] = text.size();
    // A text of the line's own bytes is named where it lies, before any copy moves them.
    const std::uintptr_t offset =
        reinterpret_cast<std::uintptr_t>(text.data()) - reinterpret_cast<std::uintptr_t>(bytes_.data());
    if (offset < used_) {
      at_[i] = offset;
      return;
    }
    at_[i] = used_;
    std::memcpy(Room(text.size()), text.data(), text.size());
    used_ += text.size();
  }
  // The cell's own text, emptied, to be composed in place.
  std::string& Own(int c) {
    set_ |= Bit(c);
    owned_ |= Bit(c);
    std::string& t = texts_[Index(c)];
    t.clear();
    return t;
  }
  // Cell c begins empty in the line's bytes; what Add, AddPlain and AddPlainCents give next is
  // appended to it, until another cell begins there.
  void Begin(int c) {
    const std::size_t i = Index(c);
    set_ |= Bit(c);
    owned_ &= ~Bit(c);
    composed_ = true;
    at_[i] = used_;
    size_[i] = 0;
    last_ = i;
  }
  void Add(std::string_view text) {
    if (text.empty()) return;
    std::memcpy(Room(text.size()), text.data(), text.size());
    Grow(text.size());
  }
  // Plain(x), with no string made for it where it takes the short way.
  void AddPlain(double x) { AddFigure(PlainTo(Room(kShortFigureBytes), x), x); }
  // The same of x = Cents(…), `cents` being its WholeCents. An amount of 0.01 to 42,949,672.95
  // (most of them) is written straight from its cents.
  void AddPlainCents(double x, double cents) {
    if (cents >= 1 && cents <= kMostCents) [[likely]]
      return Grow(CentsTo(Room(kShortFigureBytes), static_cast<std::uint32_t>(cents)));
    AddFigure(PlainCentsTo(Room(kShortFigureBytes), x, cents), x);
  }
  // Cells first … first + n − 1 := the amounts of the whole cents `cents` (cents / 100 each, as
  // PutPlainCents writes them), an amount of 0 an empty cell: a row's run of cost figures in one
  // pass, its room made once.
  void PutCents(int first, std::span<const double> cents) {
    char* out = Room(cents.size() * kShortFigureBytes);
    for (std::size_t k = 0; k < cents.size(); ++k) {
      const int c = first + static_cast<int>(k);
      const std::size_t i = Index(c);
      const double x = cents[k];
      owned_ &= ~Bit(c);
      if (x == 0) {
        set_ &= ~Bit(c);
        continue;
      }
      if (!(x >= 1 && x <= kMostCents)) [[unlikely]] {
        PutPlainCents(c, x / 100, x);
        out = Room((cents.size() - k) * kShortFigureBytes);
        continue;
      }
      set_ |= Bit(c);
      const std::size_t n = CentsTo(out, static_cast<std::uint32_t>(x));
      at_[i] = used_;
      size_[i] = n;
      used_ += n;
      out += n;
    }
    composed_ = true;
  }
  // Plain(x) of a whole number x (whole yuan): 1 to 4,294,967,295 straight from its digits.
  void AddWhole(double x) {
    if (x >= 1 && x <= kMostCents) [[likely]] {
      const auto k = static_cast<std::uint32_t>(x);
      if (static_cast<double>(k) == x) return Grow(vb::DigitsTo(Room(kShortFigureBytes), k));
    }
    AddPlain(x);
  }
  void PutPlain(int c, double x) {
    Begin(c);
    AddPlain(x);
  }
  void PutPlainCents(int c, double x, double cents) {
    Begin(c);
    AddPlainCents(x, cents);
  }
  void PutWhole(int c, double x) {
    Begin(c);
    AddWhole(x);
  }
  std::string_view Text(int c) const {
    const std::size_t i = Index(c);
    if (!(set_ & Bit(c))) return {};
    if (owned_ & Bit(c)) return texts_[i];
    return std::string_view(bytes_.data() + at_[i], size_[i]);
  }
  // Cell c as the closing pass would leave it once written: composed so, the pass need not read
  // the cell back.
  void Finish(int c) {
    if (!FinishedInto(Text(c), finished_)) return;
    Own(c).swap(finished_);
  }
  // Row r := the texts, column 0 on (the row's styles stay). The cells' own texts are copied in
  // after the line's bytes, and the row is set from the line in one step with each cell's place
  // in it known: the grid need not find the texts nor copy them one by one. A line that composed
  // nothing (views and own texts only) is handed over as the views it holds, as a row of texts.
  void WriteTo(grid::Grid& g, int r) {
    if (!composed_) return WriteViews(g, r);
    WriteLine(g, r);
  }

 private:
  [[gnu::noinline]] void WriteLine(grid::Grid& g, int r) {
    std::size_t extra = 0;
    for (std::uint64_t m = owned_; m != 0; m &= m - 1) extra += texts_[Index(std::countr_zero(m))].size();
    // Too long for a row's own bytes: the grid places each text, the longest in its pool.
    if (used_ + extra > grid::Grid::kMaxLineBytes) return WriteViews(g, r);
    if (owned_ != 0) {
      Room(extra);  // the room for every copy at once; the cells placed are offsets, which a move keeps
      for (std::uint64_t m = owned_; m != 0; m &= m - 1) {
        const std::size_t i = Index(std::countr_zero(m));
        const std::string& text = texts_[i];
        if (!text.empty()) std::memcpy(bytes_.data() + used_, text.data(), text.size());
        at_[i] = used_;
        size_[i] = text.size();
        used_ += text.size();
      }
      owned_ = 0;
    }
    std::array<std::uint32_t, N> cells{};
    for (std::uint64_t m = set_; m != 0; m &= m - 1) {
      const std::size_t i = Index(std::countr_zero(m));
      cells[i] = grid::Grid::LineCell(at_[i], size_[i]);
    }
    g.SetRowLine(r, std::string_view(bytes_.data(), used_), {}, std::span<const std::uint32_t>(cells));
  }
  static_assert(N <= 64, "a bit a cell");
  static std::size_t Index(int c) { return static_cast<std::size_t>(c); }
  static std::uint64_t Bit(int c) { return std::uint64_t{1} << c; }
  // Room for n more bytes after the line's last: the line's bytes grow, the cells keep their
  // places.
  char* Room(std::size_t n) {
    if (bytes_.size() < used_ + n) [[unlikely]]
      Widen(n);
    return bytes_.data() + used_;
  }
  // Row r := the texts as views, the grid placing each.
  void WriteViews(grid::Grid& g, int r) const {
    std::array<std::string_view, N> views{};
    for (std::uint64_t m = set_; m != 0; m &= m - 1) {
      const int c = std::countr_zero(m);
      views[Index(c)] = Text(c);
    }
    g.SetRowTexts(r, std::span<const std::string_view>(views), std::string_view(bytes_.data(), used_));
  }
  [[gnu::noinline]] void Widen(std::size_t n) { bytes_.resize(std::max(2 * bytes_.size(), used_ + n + 256)); }
  void Grow(std::size_t n) {
    used_ += n;
    size_[last_] += n;
  }
  void AddFigure(std::size_t written, double x) {
    if (written != kNoShortWay) return Grow(written);
    Add(Plain(x));
  }
  std::uint64_t set_ = 0;    // a bit a cell that holds a text
  std::uint64_t owned_ = 0;  // of those, a bit a cell whose text is its own string
  bool composed_ = false;    // a cell was composed in the line's bytes
  std::array<std::string, N> texts_;
  std::array<std::size_t, N> at_{}, size_{};
  std::string bytes_;  // the texts in the line, used_ bytes of them
  std::size_t used_ = 0, last_ = 0;
  std::string finished_;
};

// ---- Cells and numbers --------------------------------------------------------------------
// A level cell as a whole number (halves to even); 0 for text that is not a level.
long LevelOf(std::string_view cell);
// The indent of a level; a level outside 0 to 101 gets none.
const std::string& LevelPrefix(const ModPubVar& pub, long level);

// std::floor(y), without its general sequence where y is far inside the range of a whole number
// (a table rounds every figure it writes): the truncated whole number is exact there, one less
// below 0 where y is not whole.
inline double Floor(double y) {
  if (!(std::fabs(y) < 4503599627370496.0)) return std::floor(y);  // 2^52; infinities and NaN too
  const double t = static_cast<double>(static_cast<long long>(y));
  if (t > y) return t - 1;
  return t == y ? y : t;  // a whole y as it is, -0 included
}
// int(x × 100 + 0.50001) / 100 (vb::Int is floor).
inline double WholeCents(double x) { return Floor(x * 100 + 0.50001); }
inline double Cents(double x) { return WholeCents(x) / 100; }
// int(x × 1000 + 0.50001) / 1000.
double Thousandths(double x);
// The plain value text: up to 15 digits, a "0" before the point of a value between −1 and 1.
std::string Plain(double x);
// The same into `out`, which keeps its storage.
void AssignPlain(std::string& out, double x);
// Room for a plain text written without a string.
using PlainRoom = std::array<char, 24>;
// Plain(x) written into `room` where it takes the short way (amounts in cents, rates in
// thousandths); empty where x needs the general expansion, which Plain gives.
std::string_view PlainInto(PlainRoom& room, double x);
// The same of x = Cents(…), `cents` being its WholeCents: written from them without finding
// them again.
std::string_view PlainCentsInto(PlainRoom& room, double x, double cents);
// A cell read as a number: its leading numeric part, 0 for empty or non-numeric text.
double Value(std::string_view cell);
// The short number text: no "0" before the point (".5").
std::string Short(double x);
// A value strictly between 0 and 1 written with its one "0" before the point; else the cell.
std::string WithLeadingZero(std::string_view cell);
// The cell through a format pattern: empty stays empty, text that is no number stays as it is.
std::string Formatted(std::string_view cell, std::string_view pattern);
// Empty when the cell reads as 0 (empty and non-numeric text included).
std::string ZeroEmptied(std::string_view cell);
// A plain decimal of 1 or more (digits and at most one point, the first digit not 0, short
// enough to be far from overflowing): it is known to read as 1 or more without being read. Not
// the entry rule: a quick test that spares reading most figures, any other text is read.
bool PlainlyAtLeastOne(std::string_view s);
// The closing pass over columns c1..c2 of rows r1..r2: an exact "0" is emptied, a number strictly
// between 0 and 1 gets its "0" before the point.
void FinishNumbers(grid::Grid& g, int r1, int r2, int c1, int c2);
// The same pass over cell (r, c).
void FinishNumber(grid::Grid& g, int r, int c);

}  // namespace hyd::tables

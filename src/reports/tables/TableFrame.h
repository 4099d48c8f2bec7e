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

// A row of a table composed cell by cell, then written into the grid in one step: one block and
// one notice for the row instead of one a cell. A cell is either a view of a text that stays as
// it is until the row is written (another grid's cell, a constant), a text of the line's own,
// whose storage is kept from row to row, or a text composed in the line's bytes (figures,
// joined texts): those lie one after another in one piece, which the grid copies whole, each
// cell a place in it, instead of copying them one by one.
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

template <std::size_t N>
class ComposedLine {
 public:
  void Clear() {
    views_.fill({});
    notViews_ = 0;
    used_ = 0;
  }
  void Put(int c, std::string_view text) {
    views_[Index(c)] = text;
    notViews_ &= ~Bit(c);
  }
  // The cell's own text, emptied, to be composed in place.
  std::string& Own(int c) {
    kind_[Index(c)] = kOwned;
    notViews_ |= Bit(c);
    std::string& t = texts_[Index(c)];
    t.clear();
    return t;
  }
  // Cell c begins empty in the line's bytes; what Add, AddPlain and AddPlainCents give next is
  // appended to it, until another cell begins there.
  void Begin(int c) {
    const std::size_t i = Index(c);
    kind_[i] = kInLine;
    notViews_ |= Bit(c);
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
  // The same of x = Cents(…), `cents` being its WholeCents.
  void AddPlainCents(double x, double cents) { AddFigure(PlainCentsTo(Room(kShortFigureBytes), x, cents), x); }
  void PutPlain(int c, double x) {
    Begin(c);
    AddPlain(x);
  }
  void PutPlainCents(int c, double x, double cents) {
    Begin(c);
    AddPlainCents(x, cents);
  }
  std::string_view Text(int c) const {
    const std::size_t i = Index(c);
    if (!(notViews_ & Bit(c))) return views_[i];
    return kind_[i] == kOwned ? std::string_view(texts_[i]) : std::string_view(bytes_.data() + at_[i], size_[i]);
  }
  // Cell c as the closing pass would leave it once written: composed so, the pass need not read
  // the cell back.
  void Finish(int c) {
    if (!FinishedInto(Text(c), finished_)) return;
    Own(c).swap(finished_);
  }
  // Row r := the texts, column 0 on (the row's styles stay). Where texts were composed in the
  // line's bytes, its views and own texts are copied in after them, so that the row is set from
  // the line in one step with each cell's place in it known: the grid need not find the texts nor
  // copy them one by one. A line of views and own texts only is handed over as it stands (copying
  // each into the line first would cost what the grid's own copy does).
  void WriteTo(grid::Grid& g, int r) {
    if (used_ == 0) return WriteViews(g, r);
    WriteLine(g, r);
  }

 private:
  [[gnu::noinline]] void WriteLine(grid::Grid& g, int r) {
    std::array<std::uint32_t, N> cells{};
    std::uint64_t copied = 0;
    std::size_t extra = 0;
    for (std::size_t c = 0; c < N; ++c) {
      const int k = static_cast<int>(c);
      if (notViews_ & Bit(k) && kind_[c] == kInLine) {
        cells[c] = grid::Grid::LineCell(at_[c], size_[c]);
        continue;
      }
      const std::string_view text = Text(k);
      if (text.empty()) continue;
      // A view of the line's own bytes is taken where it lies, before any copy moves them.
      const std::size_t offset = static_cast<std::size_t>(text.data() - bytes_.data());
      if (text.data() >= bytes_.data() && offset < used_) {
        cells[c] = grid::Grid::LineCell(offset, text.size());
      } else {
        copied |= Bit(k);
        extra += text.size();
      }
    }
    // Too long for a row's own bytes: the grid places each text, the longest in its pool.
    if (used_ + extra > grid::Grid::kMaxLineBytes) return WriteViews(g, r);
    Room(extra);  // the room for every copy at once; the cells placed above are offsets, which a move keeps
    for (std::uint64_t m = copied; m != 0; m &= m - 1) {
      const int c = std::countr_zero(m);
      const std::string_view text = Text(c);
      Begin(c);
      Add(text);
      cells[Index(c)] = grid::Grid::LineCell(at_[Index(c)], size_[Index(c)]);
    }
    g.SetRowLine(r, std::string_view(bytes_.data(), used_), {}, std::span<const std::uint32_t>(cells));
  }
  static_assert(N <= 64, "a bit a cell");
  enum Kind : std::uint8_t { kOwned, kInLine };  // of a cell that is no view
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
    std::array<std::string_view, N> views = views_;
    for (std::uint64_t m = notViews_; m != 0; m &= m - 1) {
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
  std::array<std::string_view, N> views_{};
  std::array<Kind, N> kind_{};
  std::uint64_t notViews_ = 0;  // a bit a cell that is no view: its kind_ says what it is
  std::array<std::string, N> texts_;
  std::array<std::size_t, N> at_{}, size_{};
  std::string bytes_;  // the texts composed in the line, used_ bytes of them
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

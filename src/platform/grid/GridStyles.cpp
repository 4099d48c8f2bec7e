// Grid-wide look and the per-cell styles, kept as ids into the grid's StyleTable.
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "platform/grid/Grid.h"
#include "platform/vb/Error.h"

namespace grid {
namespace {

// The settings ForEachStyle may remember, by the style member they set.
enum RememberedSetting { kSetBackColor, kSetForeColor, kSetAlignment, kSetBold, kSetItalic, kSetUnderline,
                         kSetChecked, kSetPictureAlignment };
constexpr int kNotRemembered = -1;

void CheckAlignment(int a, int last) {
  if (a < 0 || a > last) vb::Raise(vb::kInvalidPropertyValue);
}

}  // namespace

// ---- Grid-wide look ------------------------------------------------------------------------------

void Grid::SetBackColorFixed(int32_t c) { backColorFixed_ = c; Tell(kAspectReset); }
void Grid::SetBackColorBkg(int32_t c) { backColorBkg_ = c; Tell(kAspectReset); }
void Grid::SetBackColorFrozen(int32_t c) { backColorFrozen_ = c; Tell(kAspectReset); }
void Grid::SetTreeColor(int32_t c) { treeColor_ = c; Tell(kAspectReset); }
void Grid::SetWallPaper(std::string picturePath) { wallPaper_ = std::move(picturePath); Tell(kAspectReset); }

void Grid::SetGridColor(int32_t c) {
  gridColor_ = c;
  for (int r = 0; r < Rows(); ++r) {
    for (int col = 0; col < static_cast<int>(rows_[r].cells.Styles().size()); ++col) {
      const CellStyle* s = FindStyle(r, col);
      if (s && s->border) ModifyStyle(r, col, [](CellStyle& st) { st.border.reset(); });
    }
  }
  Tell(kAspectReset);
}

void Grid::SetGridLinesFixed(int style) {
  if (style < 0 || style > 13) vb::Raise(vb::kInvalidPropertyValue);
  gridLinesFixed_ = style;
  Tell(kAspectReset);
}

void Grid::SetFontName(std::string name) {
  ui::FontSpec f = Font();
  f.name = std::move(name);
  SetFont(std::move(f));
  Tell(kAspectReset);
}

void Grid::SetFontSize(double points) {
  if (points <= 0) vb::Raise(vb::kInvalidPropertyValue);
  ui::FontSpec f = Font();
  f.size = points;
  SetFont(std::move(f));
  Tell(kAspectReset);
}

void Grid::SetFontBold(bool bold) {
  ui::FontSpec f = Font();
  f.bold = bold;
  SetFont(std::move(f));
  Tell(kAspectReset);
}

int Grid::ColAlignment(int c) const {
  CheckCol(c);
  return cols_[c].alignment;
}

void Grid::SetColAlignment(int c, int alignment) {
  CheckCol(c);
  CheckAlignment(alignment, kAlignGeneral);
  cols_[c].alignment = alignment;
  Tell(kAspectCells, 0, c, Rows() - 1, c);
}

int Grid::FixedAlignment(int c) const {
  CheckCol(c);
  return cols_[c].fixedAlignment;
}

void Grid::SetFixedAlignment(int c, int alignment) {
  CheckCol(c);
  CheckAlignment(alignment, kAlignGeneral);
  cols_[c].fixedAlignment = alignment;
  Tell(kAspectCells, 0, c, Rows() - 1, c);
}

// ---- Sparse styles -------------------------------------------------------------------------------

const CellStyle* Grid::FindStyle(int r, int c) const {
  const uint32_t id = rows_[r].StyleId(c);
  return id ? &styleTable_.Get(id) : nullptr;
}

void Grid::PutStyle(int r, int c, uint32_t id) {
  RowCells& cells = rows_[r].cells;
  if (cells.Styles().empty()) {
    if (id == 0) return;
    // The whole width at once: rows mostly get styled across it.
    cells.ResizeStyles(static_cast<size_t>(Cols()));
  }
  cells.Styles()[c] = id;
}

template <typename Fn>
void Grid::ModifyStyle(int r, int c, Fn&& fn) {
  const CellStyle* old = FindStyle(r, c);
  CellStyle s = old ? *old : CellStyle{};
  fn(s);
  PutStyle(r, c, styleTable_.Intern(s, rows_));
}

void Grid::SetComboList(int r, int c, std::string list) {
  CheckCell(r, c);
  ModifyStyle(r, c, [&list](CellStyle& s) { s.comboList = std::move(list); });
}

bool Grid::ToggleChecked(int r, int c) {
  const CellStyle* s = FindStyle(r, c);
  if (!s || s->checked == kCheckNone) return false;
  ModifyStyle(r, c, [](CellStyle& st) { st.checked = st.checked == kChecked ? kUnchecked : kChecked; });
  return true;
}

const CellStyle* Grid::StyleAt(int r, int c) const {
  CheckCell(r, c);
  return FindStyle(r, c);
}

std::span<const uint32_t> Grid::RowStyleIds(int r) const {
  CheckRow(r);
  return rows_[r].cells.Styles();
}

void Grid::CopyRowStyles(int from, int to) {
  CheckRow(from);
  CheckRow(to);
  if (from == to) return;
  rows_[to].cells.AssignStyles(rows_[from].cells.Styles());
  if (Cols() > 0) Tell(kAspectCells, to, 0, to, Cols() - 1);
}

const Grid::StyleRewrite* Grid::FindRewrite(int property, int64_t value, uint32_t from) const {
  if (property < 0) return nullptr;
  // Newest first: a setting repeated row after row is found at once.
  for (size_t k = 1; k <= rewrites_.size(); ++k) {
    const StyleRewrite& m = rewrites_[(nextRewrite_ + rewrites_.size() - k) % rewrites_.size()];
    if (m.property == property && m.value == value && m.from == from && m.sweeps == styleTable_.Sweeps()) return &m;
  }
  return nullptr;
}

void Grid::RememberRewrite(int property, int64_t value, uint32_t from, uint32_t to) {
  if (property < 0) return;
  rewrites_[nextRewrite_] = StyleRewrite{styleTable_.Sweeps(), property, value, from, to};
  nextRewrite_ = (nextRewrite_ + 1) % rewrites_.size();
}

// Cells that shared a style before share one after, so each distinct source style is rewritten
// and interned once.
template <typename Fn>
void Grid::ForEachStyle(int r1, int c1, int r2, int c2, int property, int64_t value, Fn&& fn) {
  CheckRange(r1, c1, r2, c2);
  // Source id → result id of the styles rewritten so far; no allocation, as a single cell is the
  // commonest range. Only the first doneCount entries are ever read.
  struct Done {
    uint32_t from, to;
  };
  Done done[16];
  size_t doneCount = 0;
  auto rewritten = [&](int r, int c) {
    const uint32_t from = rows_[r].StyleId(c);
    for (size_t k = 0; k < doneCount; ++k)
      if (done[k].from == from) return done[k].to;
    uint32_t to;
    if (const StyleRewrite* known = FindRewrite(property, value, from)) {
      to = known->to;
    } else {
      CellStyle s = from ? styleTable_.Get(from) : CellStyle{};
      fn(s);
      const uint64_t sweeps = styleTable_.Sweeps();
      to = styleTable_.Intern(s, rows_);
      // A sweep renumbers ids, so what was remembered no longer holds.
      if (sweeps != styleTable_.Sweeps()) doneCount = 0;
      RememberRewrite(property, value, rows_[r].StyleId(c), to);
    }
    if (doneCount == std::size(done)) doneCount = 0;
    done[doneCount++] = {rows_[r].StyleId(c), to};
    return to;
  };
  for (int r = r1; r <= r2; ++r) {
    // A row without styles: every cell of the range goes from none to the same style.
    if (rows_[r].cells.Styles().empty()) {
      const uint32_t to = rewritten(r, c1);
      if (to != 0) {
        PutStyle(r, c1, to);
        const std::span<uint32_t> styles = rows_[r].cells.Styles();
        std::fill(styles.begin() + c1, styles.begin() + c2 + 1, to);
      }
      continue;
    }
    for (int c = c1; c <= c2; ++c) PutStyle(r, c, rewritten(r, c));
  }
  Tell(kAspectCells, r1, c1, r2, c2);
}

// ---- Cell(...) reads -----------------------------------------------------------------------------

int32_t Grid::Cell(CellBackColorTag, int r, int c) const {
  const CellStyle* s = StyleAt(r, c);
  return s ? s->backColor : 0;
}

int32_t Grid::Cell(CellForeColorTag, int r, int c) const {
  const CellStyle* s = StyleAt(r, c);
  return s ? s->foreColor : 0;
}

int Grid::Cell(CellAlignmentTag, int r, int c) const {
  const CellStyle* s = StyleAt(r, c);
  if (s && s->alignment >= 0) return s->alignment;
  return r < fixedRows_ || c < fixedCols_ ? cols_[c].fixedAlignment : cols_[c].alignment;
}

bool Grid::Cell(CellFontBoldTag, int r, int c) const {
  const CellStyle* s = StyleAt(r, c);
  return s && s->fontBold ? *s->fontBold : Font().bold;
}

bool Grid::Cell(CellFontItalicTag, int r, int c) const {
  const CellStyle* s = StyleAt(r, c);
  return s && s->fontItalic ? *s->fontItalic : Font().italic;
}

bool Grid::Cell(CellFontUnderlineTag, int r, int c) const {
  const CellStyle* s = StyleAt(r, c);
  return s && s->fontUnderline ? *s->fontUnderline : Font().underline;
}

std::string Grid::Cell(CellFontNameTag, int r, int c) const {
  const CellStyle* s = StyleAt(r, c);
  return s && s->fontName ? *s->fontName : Font().name;
}

double Grid::Cell(CellFontSizeTag, int r, int c) const {
  const CellStyle* s = StyleAt(r, c);
  return s && s->fontSize ? *s->fontSize : Font().size;
}

int Grid::Cell(CellCheckedTag, int r, int c) const {
  const CellStyle* s = StyleAt(r, c);
  return s ? s->checked : kCheckNone;
}

std::optional<std::string> Grid::Cell(CellDataTag, int r, int c) const {
  const CellStyle* s = StyleAt(r, c);
  return s ? s->data : std::nullopt;
}

std::string Grid::Cell(CellPictureTag, int r, int c) const {
  const CellStyle* s = StyleAt(r, c);
  return s ? s->picture : std::string();
}

int Grid::Cell(CellPictureAlignmentTag, int r, int c) const {
  const CellStyle* s = StyleAt(r, c);
  return s && s->pictureAlignment >= 0 ? s->pictureAlignment : kAlignLeftCenter;
}

// ---- SetCell(...) writes -------------------------------------------------------------------------

void Grid::SetCell(CellTextTag, int r1, int c1, int r2, int c2, std::string_view v) {
  CheckRange(r1, c1, r2, c2);
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) {
      PutText(rows_[r], c, v);
      KeepWrittenNumber(r, c);
    }
  ++textVersion_;
  Tell(kAspectCells, r1, c1, r2, c2);
}

void Grid::SetCell(CellBackColorTag, int r1, int c1, int r2, int c2, int32_t v) {
  ForEachStyle(r1, c1, r2, c2, kSetBackColor, v, [v](CellStyle& s) { s.backColor = v; });
}

void Grid::SetCell(CellForeColorTag, int r1, int c1, int r2, int c2, int32_t v) {
  ForEachStyle(r1, c1, r2, c2, kSetForeColor, v, [v](CellStyle& s) { s.foreColor = v; });
}

void Grid::SetCell(CellAlignmentTag, int r1, int c1, int r2, int c2, int v) {
  CheckAlignment(v, kAlignGeneral);
  ForEachStyle(r1, c1, r2, c2, kSetAlignment, v, [v](CellStyle& s) { s.alignment = v; });
}

void Grid::SetCell(CellFontBoldTag, int r1, int c1, int r2, int c2, bool v) {
  ForEachStyle(r1, c1, r2, c2, kSetBold, v, [v](CellStyle& s) { s.fontBold = v; });
}

void Grid::SetCell(CellFontItalicTag, int r1, int c1, int r2, int c2, bool v) {
  ForEachStyle(r1, c1, r2, c2, kSetItalic, v, [v](CellStyle& s) { s.fontItalic = v; });
}

void Grid::SetCell(CellFontUnderlineTag, int r1, int c1, int r2, int c2, bool v) {
  ForEachStyle(r1, c1, r2, c2, kSetUnderline, v, [v](CellStyle& s) { s.fontUnderline = v; });
}

void Grid::SetCell(CellFontNameTag, int r1, int c1, int r2, int c2, std::string_view v) {
  ForEachStyle(r1, c1, r2, c2, kNotRemembered, 0, [v](CellStyle& s) { s.fontName = std::string(v); });
}

void Grid::SetCell(CellFontSizeTag, int r1, int c1, int r2, int c2, double v) {
  if (v <= 0) vb::Raise(vb::kInvalidPropertyValue);
  ForEachStyle(r1, c1, r2, c2, kNotRemembered, 0, [v](CellStyle& s) { s.fontSize = v; });
}

void Grid::SetCell(CellCheckedTag, int r1, int c1, int r2, int c2, int v) {
  const int state = v == kCheckNone ? kCheckNone : (v == kUnchecked ? kUnchecked : kChecked);
  ForEachStyle(r1, c1, r2, c2, kSetChecked, state, [state](CellStyle& s) { s.checked = state; });
}

void Grid::SetCell(CellDataTag, int r1, int c1, int r2, int c2, std::optional<std::string> v) {
  ForEachStyle(r1, c1, r2, c2, kNotRemembered, 0, [&v](CellStyle& s) { s.data = v; });
}

void Grid::SetCell(CellPictureTag, int r1, int c1, int r2, int c2, std::string_view v) {
  ForEachStyle(r1, c1, r2, c2, kNotRemembered, 0, [v](CellStyle& s) { s.picture.assign(v); });
}

void Grid::SetCell(CellPictureAlignmentTag, int r1, int c1, int r2, int c2, int v) {
  CheckAlignment(v, kAlignRightBottom);
  ForEachStyle(r1, c1, r2, c2, kSetPictureAlignment, v, [v](CellStyle& s) { s.pictureAlignment = v; });
}

void Grid::CellBorder(int32_t color, int left, int top, int right, int bottom, int vert,
                      int horiz) {
  int r1, c1, r2, c2;
  GetSelection(r1, c1, r2, c2);
  if (r1 < 0 || c1 < 0) return;
  for (int r = r1; r <= r2; ++r) {
    for (int c = c1; c <= c2; ++c) {
      CellBorderSpec edges{color, c == c1 ? left : vert, r == r1 ? top : horiz,
                          c == c2 ? right : vert, r == r2 ? bottom : horiz};
      ModifyStyle(r, c, [&edges](CellStyle& s) {
        if (edges.left || edges.top || edges.right || edges.bottom) s.border = edges;
        else s.border.reset();
      });
    }
  }
  Tell(kAspectCells, r1, c1, r2, c2);
}

}  // namespace grid

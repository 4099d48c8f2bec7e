// Shape and text of the grid: rows, columns, cells, row insertion, removal and moves, the silent
// repairs those need, and the batched host notice.
#include "platform/grid/Grid.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <vector>

#include "platform/ui/Form.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"

namespace grid {

uint64_t Grid::NewTextVersionBase() {
  // Room for 2^40 versions a grid: every row written or made takes one.
  static std::atomic<uint64_t> grids{0};
  return (++grids) << 40;
}

Grid::Grid(std::string name, int index) : ui::Control(std::move(name), index) {
  SetBackColor(static_cast<int32_t>(0x80000005));  // system window background
  SetForeColor(static_cast<int32_t>(0x80000008));  // system window text
  rows_.Resize(50);
  Restamp(0, rows_.size());
  cols_.resize(10);
}

Grid::~Grid() { life_->alive = false; }

void Grid::RaiseBadIndex() { vb::Raise(vb::kInvalidPropertyIndex); }

void Grid::CheckRange(int& r1, int& c1, int& r2, int& c2) const {
  CheckCell(r1, c1);
  CheckCell(r2, c2);
  if (r1 > r2) std::swap(r1, r2);
  if (c1 > c2) std::swap(c1, c2);
}

void Grid::SetRows(int n) {
  if (n < 0) vb::Raise(vb::kInvalidPropertyValue);
  const int old = Rows();
  if (n == old) return;
  SettleNumbers();
  CancelEditSilently();
  ++textVersion_;
  int gone = kNoNode;
  if (n > old) {
    // No exact reserve: lists filled a row at a time would reallocate on every row.
    rows_.Resize(static_cast<size_t>(n));
    Restamp(static_cast<size_t>(old), rows_.size());
  } else {
    gone = LeastNodeLevel(static_cast<size_t>(n), rows_.size());
    Uncount(static_cast<size_t>(n), rows_.size());
    ReleaseTexts(static_cast<size_t>(n), rows_.size());
    rows_.Resize(static_cast<size_t>(n));
  }
  AfterRowsChange(std::min(n, old), n, gone);
  if (n > old) Tell(kAspectRowsInserted, old, -1, n - 1, -1);
  else Tell(kAspectRowsRemoved, n, -1, old - 1, -1);
}

void Grid::SetCols(int n) {
  if (n < 0) vb::Raise(vb::kInvalidPropertyValue);
  if (n == Cols()) return;
  SettleNumbers();
  CancelEditSilently();
  ++textVersion_;
  if (n <= largest_.col) ForgetLargest();
  for (GridRow& row : rows_) {
    const std::span<const uint32_t> texts = row.cells.Texts();
    if (texts.size() > static_cast<size_t>(n)) {
      for (size_t c = static_cast<size_t>(n); c < texts.size(); ++c)
        if (cell_text::IsPooled(texts[c])) texts_.Release(cell_text::PoolId(texts[c]));
      row.cells.ResizeTexts(static_cast<size_t>(n));
      Restamp(row);
    }
    if (!row.cells.Styles().empty()) row.cells.ResizeStyles(static_cast<size_t>(n));
  }
  cols_.resize(static_cast<size_t>(n));
  fixedCols_ = std::min(fixedCols_, n);
  outlineCol_ = std::min(outlineCol_, std::max(0, n - 1));
  AfterShapeChange();
  Tell(kAspectReset);
}

void Grid::SetFixedRows(int n) {
  if (n < 0 || n > Rows()) vb::Raise(vb::kInvalidPropertyValue);
  // A grid not scrolled down stays at its first movable row when fewer rows are fixed.
  const bool atFirstRow = topRow_ <= std::max(0, std::min(fixedRows_ + frozenRows_, Rows() - 1));
  fixedRows_ = n;
  if (atFirstRow) topRow_ = 0;
  // The current cell leaves the fixed area, as the control keeps it on a movable cell.
  if (row_ < n) row_ = rowSel_ = -1;
  AfterShapeChange();
  Tell(kAspectLayout);
}

void Grid::SetFixedCols(int n) {
  if (n < 0 || n > Cols()) vb::Raise(vb::kInvalidPropertyValue);
  // A grid not scrolled across keeps its first movable column in view when fewer columns are
  // fixed (a grid without fixed columns shows its column 0).
  const bool atFirstCol = leftCol_ <= std::max(0, std::min(fixedCols_ + frozenCols_, Cols() - 1));
  fixedCols_ = n;
  if (atFirstCol) leftCol_ = 0;
  if (col_ < n) col_ = colSel_ = -1;
  AfterShapeChange();
  Tell(kAspectLayout);
}

uint32_t Grid::TakeSlot(GridRow& row, int c, std::string_view text) {
  // The text is copied before anything of the row changes, so it may be a view of the row.
  const uint32_t id = texts_.Take(text);
  const size_t cols = static_cast<size_t>(Cols());
  try {
    // A row set shorter grows once, to its width.
    if (row.cells.Texts().size() < cols) row.cells.ResizeTexts(cols);
  } catch (...) {
    texts_.Release(id);
    throw;
  }
  row.cells.Texts()[static_cast<size_t>(c)] = cell_text::kPooled | id;
  return id;
}

void Grid::PutText(GridRow& row, int c, std::string_view text) {
  if (c == largest_.col) [[unlikely]] return PutKeptText(row, c, text);
  const uint32_t held = row.TextId(c);
  if (!cell_text::IsPooled(held)) {
    const size_t room = cell_text::Length(held);
    if (text.size() <= room) {
      // No longer than the text the row holds there (a renumbered serial, a toggled flag, a
      // cleared cell): written in its place; memmove, as it may be a view of the cell itself.
      if (room == 0) return;
      char* const at = row.cells.Bytes() + cell_text::Offset(held);
      if (!text.empty()) std::memmove(at, text.data(), text.size());
      row.cells.Texts()[static_cast<size_t>(c)] = cell_text::Own(cell_text::Offset(held), text.size());
      return;
    }
    // Longer: after the row's own texts where its block has room for it (the serial number of a
    // row read from a file), else a slot of its own. The bytes it held stay unused until the row
    // is set whole.
    const size_t cols = static_cast<size_t>(Cols());
    if (row.cells.Width() >= cols && cell_text::FitsOwn(row.cells.ByteCount(), text.size())) {
      const size_t offset = row.cells.ByteCount();
      if (char* const at = row.cells.AppendBytes(text.size())) {
        // The room lies past every text of the row, so the text, even a view of one, is whole.
        std::memcpy(at, text.data(), text.size());
        if (row.cells.Texts().size() < cols) row.cells.ResizeTexts(cols);  // within the block: no throw
        row.cells.Texts()[static_cast<size_t>(c)] = cell_text::Own(offset, text.size());
        return;
      }
    }
    TakeSlot(row, c, text);
    return;
  }
  std::string& cell = texts_.At(cell_text::PoolId(held));
  // A text of the same length (a renumbered serial, a toggled flag) is copied over in place;
  // memmove, since the text may be a view of the cell itself.
  if (cell.size() == text.size()) {
    if (!text.empty()) std::memmove(cell.data(), text.data(), text.size());
  } else {
    cell.assign(text.data(), text.size());
  }
}

void Grid::PutKeptText(GridRow& row, int c, std::string_view text) {
  const double before = KeptNumber(row), after = NumberOf(text);
  // Written as any other cell (should that fail, the numbers are read afresh when next asked
  // for), then counted.
  largest_.col = -1;
  PutText(row, c, text);
  largest_.col = c;
  Recount(before, after);
}

double Grid::NumberOf(std::string_view text) {
  try {
    return vb::Val(text);
  } catch (const vb::Error&) {
    return HUGE_VAL;  // beyond a double: Val raises its overflow, as LargestNumber does then
  }
}

void Grid::Recount(double before, double after) {
  if (before == after) return;
  Largest& kept = largest_;
  try {
    if (before > kept.floor) kept.numbers.Remove(before);
    if (after > kept.floor) kept.numbers.Add(after);
  } catch (...) {
    ForgetLargest();  // out of memory: the cell is written all the same
  }
}

void Grid::ForgetNumbers(size_t first, size_t last) {
  if (largest_.col < 0) return;
  // Most of the rows going (a worksheet emptied for the next open): read afresh when next asked for.
  if (last - first > rows_.size() - (last - first)) return ForgetLargest();
  for (size_t r = first; r < last; ++r) {
    const double gone = KeptNumber(rows_[r]);
    if (gone > largest_.floor) Recount(gone, 0);
  }
}

void Grid::Uncount(size_t first, size_t last) {
  ForgetNumbers(first, last);
  for (size_t r = first; r < last; ++r) {
    const GridRow& row = rows_[r];
    selectedCount_ -= row.selected ? 1 : 0;
    hidingNodes_ -= HidesRows(row) ? 1 : 0;
  }
}

void Grid::ForgetLargest() const {
  largest_.col = -1;
  largest_.numbers.Clear();
}

double Grid::LargestNumber(int c, double floor) const {
  if (!(floor >= 0)) vb::Raise(vb::kInvalidPropertyValue);
  if (Rows() <= 1) return floor;
  CheckCol(c);
  if (c == numbering_.col) SettleNumbers();
  Largest& kept = largest_;
  double top = floor;
  try {
    if (kept.col != c || kept.floor != floor) {
      ForgetLargest();
      std::vector<double> numbers;
      for (const GridRow& row : rows_) {
        const double v = NumberOf(TextAt(row, c));
        if (v > floor) numbers.push_back(v);
      }
      kept.numbers.Assign(std::move(numbers));
      kept.col = c;
      kept.floor = floor;
    }
    if (!kept.numbers.Empty()) top = kept.numbers.Top();
    // Row 0 does not count: where it holds the largest, the largest of the others is looked for.
    const double head = KeptNumber(rows_[0]);
    if (head > floor && head == top) {
      kept.numbers.Remove(head);
      top = kept.numbers.Empty() ? floor : kept.numbers.Top();
      kept.numbers.Add(head);
    }
  } catch (...) {
    ForgetLargest();
    throw;
  }
  if (std::isinf(top)) vb::Raise(vb::kOverflow);
  return top;
}

void Grid::ReleaseTexts(GridRow& row) {
  for (const uint32_t e : row.cells.Texts())
    if (cell_text::IsPooled(e)) texts_.Release(cell_text::PoolId(e));
  row.cells.ClearTexts();
}

void Grid::ReleaseTexts(size_t first, size_t last) {
  for (size_t r = first; r < last; ++r) ReleaseTexts(rows_[r]);
}

template <typename Text>
void Grid::TakeTexts(std::span<Text> texts, GridRow& row, std::string_view within) {
  const size_t n = std::min(texts.size(), static_cast<size_t>(Cols()));
  if (n == 0) {
    ReleaseTexts(row);
    return;
  }
  Text* const in = texts.data();
  // `within` is copied first, whole, where the row's bytes can place all of it (so that none of
  // its texts is too long for them); a text lying in it is read from the copy. The other texts
  // follow one after another, but for one too long.
  if (within.size() > cell_text::kMaxLength) within = {};
  const uintptr_t base = reinterpret_cast<uintptr_t>(within.data());
  const size_t span = within.size();
  // What each cell holds, worked out in one look at the texts: a text in `within` its place in
  // the copy; the others are listed and placed once the block is made.
  uint32_t local[64];
  uint32_t localPlaced[64];
  std::vector<uint32_t> wide;
  if (n > std::size(local)) wide.resize(2 * n);
  uint32_t* const given = wide.empty() ? local : wide.data();
  uint32_t* const placed = wide.empty() ? localPlaced : wide.data() + n;
  size_t bytes = span, toPlace = 0;
  for (size_t c = 0; c < n; ++c) {
    const size_t size = in[c].size();
    const size_t offset = reinterpret_cast<uintptr_t>(in[c].data()) - base;  // past the end when before it
    if (offset < span && size <= span - offset) {
      given[c] = cell_text::Own(offset, size);
    } else {
      given[c] = 0;
      if (size == 0) continue;
      placed[toPlace++] = static_cast<uint32_t>(c);
      if (cell_text::FitsOwn(bytes, size)) bytes += size;
    }
  }
  // A new block with one text a column, so that the first write beyond the texts given (the
  // calculation writes amounts into every quota row) does not move the row's texts, with a little
  // room after them and with the row's styles. Made first: should that fail, nothing has
  // changed; and the new texts may be views of the old ones, which stay until the end.
  RowCells fresh = RowCells::Fresh(static_cast<size_t>(Cols()), bytes, bytes + kRowTextRoom, row.cells);
  uint32_t* const ids = fresh.Texts().data();
  std::memcpy(ids, given, n * sizeof(uint32_t));
  char* const out = fresh.Bytes();
  if (span != 0) std::memcpy(out, within.data(), span);
  size_t at = span, k = 0;
  try {
    for (; k < toPlace; ++k) {
      const size_t c = placed[k];
      const size_t size = in[c].size();
      if (cell_text::FitsOwn(at, size)) {
        std::memcpy(out + at, in[c].data(), size);
        ids[c] = cell_text::Own(at, size);
        at += size;
      } else if constexpr (std::is_same_v<std::remove_const_t<Text>, std::string>) {
        ids[c] = cell_text::kPooled | texts_.Take(std::move(in[c]));
      } else {
        ids[c] = cell_text::kPooled | texts_.Take(std::string_view(in[c]));
      }
    }
  } catch (...) {
    // The texts placed before the failing one give their slots back.
    for (size_t i = 0; i < k; ++i)
      if (cell_text::IsPooled(ids[placed[i]])) texts_.Release(cell_text::PoolId(ids[placed[i]]));
    throw;
  }
  ReleaseTexts(row);
  row.cells = std::move(fresh);
}

void Grid::SetTextMatrix(int r, int c, std::string_view text) {
  CheckCell(r, c);
  PutText(rows_[r], c, text);
  KeepWrittenNumber(r, c);
  Restamp(rows_[r]);
  if (Observer() != nullptr) Tell(kAspectCells, r, c, r, c);
}

void Grid::SetRowTexts(int r, std::vector<std::string> texts) {
  CheckRow(r);
  const bool counted = largest_.col >= 0;
  const double before = counted ? KeptNumber(rows_[r]) : 0;
  TakeTexts(std::span<std::string>(texts), rows_[r]);
  RowTextsWritten(r, counted, before);
}

void Grid::SetRowTexts(int r, std::span<const std::string_view> texts) { SetRowTexts(r, texts, {}); }

void Grid::SetRowTexts(int r, std::span<const std::string_view> texts, std::string_view within) {
  CheckRow(r);
  const bool counted = largest_.col >= 0;
  const double before = counted ? KeptNumber(rows_[r]) : 0;
  TakeTexts(texts, rows_[r], within);
  RowTextsWritten(r, counted, before);
}

void Grid::SetRowLine(int r, std::string_view line, std::initializer_list<std::string_view> tail,
                      std::span<const uint32_t> cells, int stylesOf) {
  CheckRow(r);
  if (stylesOf >= 0) CheckRow(stylesOf);
  GridRow& row = rows_[r];
  const bool counted = largest_.col >= 0;
  const double before = counted ? KeptNumber(row) : 0;
  const size_t n = std::min(cells.size(), static_cast<size_t>(Cols()));
  size_t bytes = line.size();
  for (const std::string_view piece : tail) bytes += piece.size();
  // Made first, as TakeTexts makes its block: should that fail, nothing has changed.
  RowCells fresh = RowCells::Fresh(static_cast<size_t>(Cols()), bytes, bytes + kRowTextRoom,
                                   stylesOf >= 0 ? rows_[stylesOf].cells : row.cells, &lineSlabs_, cells.first(n));
  char* out = fresh.Bytes();
  if (!line.empty()) std::memcpy(out, line.data(), line.size());
  out += line.size();
  for (const std::string_view piece : tail) {
    if (!piece.empty()) std::memcpy(out, piece.data(), piece.size());
    out += piece.size();
  }
  ReleaseTexts(row);
  row.cells = std::move(fresh);
  RowTextsWritten(r, counted, before);
}

RowTextsView Grid::RowTexts(int r) const {
  CheckRow(r);
  if (numbering_.col >= 0) SettleNumbersFor(r);
  return RowTextsView(texts_, rows_[r].cells);
}

std::vector<uint64_t> Grid::RowStamps() const {
  std::vector<uint64_t> stamps(rows_.size());
  for (size_t r = 0; r < rows_.size(); ++r) stamps[r] = rows_[r].stamp;
  return stamps;
}

double Grid::ValueMatrix(int r, int c) const { return vb::Val(TextMatrix(r, c)); }

void Grid::SetValueMatrix(int r, int c, double value) {
  CheckCell(r, c);
  SetTextMatrix(r, c, vb::CStr(value));
}

void Grid::Clear() {
  CancelEditSilently();
  ++textVersion_;
  numbering_ = {};  // every text is emptied, the numbers with them
  ForgetLargest();
  for (GridRow& row : rows_) {
    row.cells.Free();
    Restamp(row);
  }
  texts_.Reset();
  styleTable_.Reset();
  Tell(kAspectReset);
}

void Grid::AddItem(std::string_view item, int index) {
  if (index == -1) index = Rows();
  if (index < 0 || index > Rows()) vb::Raise(vb::kInvalidPropertyIndex);
  SettleNumbers();
  CancelEditSilently();
  ++textVersion_;
  GridRow row;
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (int c = 0; c < Cols(); ++c) {
    size_t tab = item.find('\t', start);
    fields.push_back(item.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  if (std::any_of(fields.begin(), fields.end(), [](std::string_view f) { return !f.empty(); })) {
    // As a cell written one at a time: the row takes its whole width.
    TakeTexts(std::span<const std::string_view>(fields), row);
  }
  Restamp(row);
  try {
    rows_.Insert(static_cast<size_t>(index), std::move(row));
  } catch (...) {
    ReleaseTexts(row);
    throw;
  }
  if (largest_.col >= 0) Recount(0, KeptNumber(rows_[static_cast<size_t>(index)]));
  AfterRowsChange(index, index + 1, kNoNode);
  Tell(kAspectRowsInserted, index, -1, index, -1);
}

void Grid::RemoveItem(int r) {
  CheckRow(r);
  SettleNumbers();
  CancelEditSilently();
  ++textVersion_;
  const int gone = LeastNodeLevel(static_cast<size_t>(r), static_cast<size_t>(r) + 1);
  Uncount(static_cast<size_t>(r), static_cast<size_t>(r) + 1);
  ReleaseTexts(rows_[r]);
  rows_.Erase(static_cast<size_t>(r), 1);
  AfterRowsChange(r, r, gone);
  Tell(kAspectRowsRemoved, r, -1, r, -1);
}

void Grid::AddItems(int index, int count) {
  if (index < 0 || index > Rows() || count < 0) vb::Raise(vb::kInvalidPropertyIndex);
  if (count == 0) return;
  SettleNumbers();
  InsertRows(index, count);
}

void Grid::AddItemsNumbered(int index, int count, int c, int from) {
  if (index < 0 || index > Rows() || count < 0) vb::Raise(vb::kInvalidPropertyIndex);
  CheckCol(c);
  if (numbering_.col != c || from > index) {
    AddItems(index, count);
    NumberRows(c, from);
    return;
  }
  // The rows that move are numbered afresh; the rows kept above `from` stay where they are.
  numbering_.own.erase(std::lower_bound(numbering_.own.begin(), numbering_.own.end(), from), numbering_.own.end());
  if (count > 0) InsertRows(index, count);
  NumberRows(c, from);
}

void Grid::InsertRows(int index, int count) {
  CancelEditSilently();
  ++textVersion_;
  rows_.Insert(static_cast<size_t>(index), static_cast<size_t>(count));
  Restamp(static_cast<size_t>(index), static_cast<size_t>(index + count));
  AfterRowsChange(index, index + count, kNoNode);
  Tell(kAspectRowsInserted, index, -1, index + count - 1, -1);
}

void Grid::RemoveItems(int r, int count) {
  if (count < 0 || r < 0 || r + count > Rows()) vb::Raise(vb::kInvalidPropertyIndex);
  if (count == 0) return;
  SettleNumbers();
  CancelEditSilently();
  ++textVersion_;
  const int gone = LeastNodeLevel(static_cast<size_t>(r), static_cast<size_t>(r + count));
  Uncount(static_cast<size_t>(r), static_cast<size_t>(r + count));
  ReleaseTexts(static_cast<size_t>(r), static_cast<size_t>(r + count));
  rows_.Erase(static_cast<size_t>(r), static_cast<size_t>(count));
  AfterRowsChange(r, r, gone);
  Tell(kAspectRowsRemoved, r, -1, r + count - 1, -1);
}

void Grid::SetColumnTexts(int c, int r1, int r2, const std::function<std::string_view(int)>& text) {
  CheckCell(r1, c);
  CheckCell(r2, c);
  if (c == numbering_.col) SettleNumbers();
  const auto [first, last] = WriteColumnTexts(c, r1, r2, text);
  if (first >= 0) ++textVersion_;
  if (first >= 0 && Observer() != nullptr) Tell(kAspectCells, first, c, last, c);
}

std::pair<int, int> Grid::WriteColumnTexts(int c, int r1, int r2, const std::function<std::string_view(int)>& text,
                                           bool owed) {
  // The walk touches one cell of every row, each in its own block of memory: the cells of a run
  // of rows are asked for together first, so that the walk does not wait on every one of them.
  constexpr int kRun = 64;
  std::array<std::string_view, kRun> cells{};
  int first = -1, last = -1;
  for (int base = r1; base <= r2; base += kRun) {
    const int n = std::min(kRun, r2 - base + 1);
    for (int i = 0; i < n; ++i) {
      cells[i] = TextAt(rows_[static_cast<size_t>(base + i)], c);
      if (!cells[i].empty()) __builtin_prefetch(cells[i].data());
    }
    for (int i = 0; i < n; ++i) {
      const int r = base + i;
      const std::string_view wanted = text(r);
      if (cells[i] == wanted) continue;
      PutText(rows_[static_cast<size_t>(r)], c, wanted);
      if (!owed) Restamp(rows_[static_cast<size_t>(r)]);
      if (first < 0) first = r;
      last = r;
    }
  }
  return {first, last};
}

void Grid::NumberRows(int c, int from) {
  CheckCol(c);
  from = std::max(from, 0);
  if (from >= Rows()) return;
  if (numbering_.col >= 0 && numbering_.col != c) SettleNumbers();
  if (numbering_.col == c) {
    // The rows numbered already stay so, with the texts written into them since, above `from`.
    numbering_.from = std::min(numbering_.from, from);
    numbering_.own.erase(std::lower_bound(numbering_.own.begin(), numbering_.own.end(), from), numbering_.own.end());
  } else {
    numbering_.col = c;
    numbering_.from = from;
    numbering_.own.clear();
  }
  ++textVersion_;
  if (Observer() != nullptr) Tell(kAspectCells, from, c, Rows() - 1, c);
}

void Grid::SettleNumbers() const {
  if (numbering_.col < 0) return;
  Grid& self = const_cast<Grid&>(*this);
  Numbering& n = self.numbering_;
  if (n.col < Cols() && n.from < Rows()) {
    char digits[16];
    auto own = n.own.cbegin();
    self.WriteColumnTexts(n.col, n.from, Rows() - 1, [&](int r) -> std::string_view {
      while (own != n.own.cend() && *own < r) ++own;
      if (own != n.own.cend() && *own == r) return TextAt(rows_[static_cast<size_t>(r)], n.col);
      const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, r);
      return {digits, static_cast<size_t>(end.ptr - digits)};
    }, true);
  }
  // Only once every number stands: should a write fail, the next reader writes the rest.
  n.col = -1;
  n.own.clear();
}

void Grid::SettleNumbersFor(int r) const {
  if (r < numbering_.from || std::binary_search(numbering_.own.begin(), numbering_.own.end(), r)) return;
  SettleNumbers();
}

void Grid::KeepWrittenNumber(int r, int c) {
  if (c != numbering_.col || c < 0 || r < numbering_.from) return;
  std::vector<int>& own = numbering_.own;
  const auto at = std::lower_bound(own.begin(), own.end(), r);
  if (at == own.end() || *at != r) own.insert(at, r);
}

void Grid::SetRowPosition(int r, int i) {
  CheckRow(r);
  CheckRow(i);
  if (r == i) return;
  SettleNumbers();
  CancelEditSilently();
  ++textVersion_;
  auto at = [this](int k) { return rows_.begin() + k; };
  if (r < i) std::rotate(at(r), at(r + 1), at(i + 1));
  else std::rotate(at(i), at(r), at(r + 1));
  InvalidateOutline();
  Tell(kAspectCells, std::min(r, i), 0, std::max(r, i), Cols() - 1);
}

void Grid::SetRowOrder(int first, std::span<const int> from) {
  const int n = static_cast<int>(from.size());
  if (n == 0) return;
  if (first < 0 || first > Rows() - n) RaiseBadIndex();
  std::vector<char> taken(from.size(), 0);
  bool moves = false;
  for (int k = 0; k < n; ++k) {
    const int r = from[static_cast<size_t>(k)];
    if (r < first || r >= first + n || taken[static_cast<size_t>(r - first)]) RaiseBadIndex();
    taken[static_cast<size_t>(r - first)] = 1;
    moves = moves || r != first + k;
  }
  if (!moves) return;
  SettleNumbers();
  CancelEditSilently();
  std::vector<GridRow> rows;
  rows.reserve(from.size());  // should that fail, nothing has moved
  ++textVersion_;
  for (const int r : from) rows.push_back(std::move(rows_[static_cast<size_t>(r)]));
  for (int k = 0; k < n; ++k) rows_[static_cast<size_t>(first + k)] = std::move(rows[static_cast<size_t>(k)]);
  InvalidateOutline();
  Tell(kAspectCells, first, 0, first + n - 1, Cols() - 1);
}

// ---- Silent repairs ------------------------------------------------------------------------------

void Grid::AfterShapeChange() {
  InvalidateOutline();
  ClampCurrent();
}

void Grid::AfterRowsChange(int first, int end, int gone) {
  const int fixed = fixedRows_;
  fixedRows_ = std::min(fixedRows_, Rows());
  if (fixedRows_ != fixed) InvalidateOutline();
  else OutlineChanged(first, end, gone);
  ClampCurrent();
}

namespace {

// An index kept inside 0..count-1 and, when it was lost, put on the first movable one.
int ClampIndex(int v, int count, int fixed) {
  if (count <= fixed) return (v >= 0 && v < count) ? v : -1;
  if (v < 0) return fixed;
  return std::min(v, count - 1);
}

}  // namespace

void Grid::ClampCurrent() {
  const int oldRow = row_, oldCol = col_;
  row_ = ClampIndex(row_, Rows(), fixedRows_);
  col_ = ClampIndex(col_, Cols(), fixedCols_);
  rowSel_ = rowSel_ < 0 || oldRow < 0 ? row_ : ClampIndex(rowSel_, Rows(), fixedRows_);
  colSel_ = colSel_ < 0 || oldCol < 0 ? col_ : ClampIndex(colSel_, Cols(), fixedCols_);
  if (row_ < 0) rowSel_ = -1;
  if (col_ < 0) colSel_ = -1;
  if (listAnchor_ >= Rows()) listAnchor_ = -1;
  const int minTop = std::max(0, std::min(fixedRows_ + frozenRows_, Rows() - 1));
  const int minLeft = std::max(0, std::min(fixedCols_ + frozenCols_, Cols() - 1));
  topRow_ = std::clamp(topRow_, minTop, std::max(minTop, Rows() - 1));
  leftCol_ = std::clamp(leftCol_, minLeft, std::max(minLeft, Cols() - 1));
  if (mouseRow_ >= Rows()) mouseRow_ = -1;
  if (mouseCol_ >= Cols()) mouseCol_ = -1;
}

void Grid::CancelEditSilently() {
  if (editing_) CloseEditor();
}

// ---- Host notice ---------------------------------------------------------------------------------

void Grid::Tell(int aspect, int r1, int c1, int r2, int c2) {
  if (!Observer()) return;
  if (NoticesHeld()) {
    noticePending_ = true;
    return;
  }
  notice_ = GridNotice{aspect, r1, c1, r2, c2};
  Notify(aspect);
}

void Grid::BeginUpdate() { ++updateDepth_; }

void Grid::EndUpdate() {
  if (updateDepth_ > 0) --updateDepth_;
  ReleaseNotices();
}

void Grid::SetRedraw(bool on) {
  redraw_ = on;
  ReleaseNotices();
}

void Grid::ReleaseNotices() {
  if (NoticesHeld() || !noticePending_) return;
  noticePending_ = false;
  Tell(kAspectReset);
}

void Grid::MarkForDestruction() { life_->closing = true; }

void Grid::Detached() {
  CancelEditSilently();
  life_->closing = true;
}

// ---- Person input guards -------------------------------------------------------------------------

bool Grid::FormUnloaded() const { return ParentForm() && ParentForm()->HasUnloaded(); }

Grid::Reach Grid::PersonReach() const {
  if (life_->closing || FormUnloaded()) return Reach::kGone;
  return Visible() && Enabled() ? Reach::kYes : Reach::kIgnored;
}

bool Grid::TakeFocus() {
  ui::Form* form = ParentForm();
  if (!form || form->ActiveControl() == this) return true;
  std::shared_ptr<Life> life = life_;
  SetFocus();  // LostFocus of the control that had it, then GotFocus
  return life->alive && !life->closing && !FormUnloaded();
}

}  // namespace grid

#pragma once
// The storage of one grid row and one column. Everything that belongs to a row lives in its
// record, so inserting, removing, moving and sorting rows carry texts, styles, heights, outline
// and selection state along without re-keying anything.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/grid/TextPool.h"
#include "platform/grid/TextRef.h"

namespace grid {

// What a row keeps of one cell's text, 4 bytes: 0 empty; kPooled | id, the text in slot id of
// the grid's TextPool; else the text lies in the row's own bytes, (offset << kLengthBits) |
// length. A row takes its texts whole (as a file is read) into its own bytes, in the one block it
// has anyway, with a little room after them; a text written later into a cell goes into that room
// while it lasts, then to the pool: a text in a row's bytes never moves while other cells are
// written, and a write of no more bytes than the cell holds stays in its place.
namespace cell_text {
inline constexpr uint32_t kPooled = 1u << 31;
inline constexpr int kLengthBits = 15;
inline constexpr std::size_t kMaxLength = (1u << kLengthBits) - 1;  // longer ones go to the pool
inline constexpr std::size_t kMaxOffset = (1u << 16) - 1;
inline constexpr bool IsPooled(uint32_t e) { return (e & kPooled) != 0; }
inline constexpr uint32_t PoolId(uint32_t e) { return e & ~kPooled; }
inline constexpr std::size_t Offset(uint32_t e) { return e >> kLengthBits; }
inline constexpr std::size_t Length(uint32_t e) { return e & kMaxLength; }
inline constexpr uint32_t Own(std::size_t offset, std::size_t length) {
  return length == 0 ? 0 : static_cast<uint32_t>(offset << kLengthBits | length);
}
// Whether a text of `length` bytes fits the row's own bytes after `used` of them.
inline constexpr bool FitsOwn(std::size_t used, std::size_t length) {
  return length <= kMaxLength && used <= kMaxOffset;
}
}  // namespace cell_text

// The blocks of rows put in one after another (a file's rows as it is read) are cut from slabs
// of many rows' blocks: one allocation for many rows instead of one a row. Each block knows its
// slab, and a slab goes with the last of its blocks: a row owns its block whichever way it was
// made, and may outlive the grid that made it.
class RowSlab {
 public:
  // A block's first word, before the texts: its slab, null for a block of its own.
  static constexpr std::size_t kHeadBytes = sizeof(void*);
  static constexpr std::size_t kBytes = 32 * 1024;

  // A block of `words` 32-bit words on its own (throws bad_alloc).
  static uint32_t* OwnBlock(std::size_t words) {
    char* const at = static_cast<char*>(::operator new(kHeadBytes + words * sizeof(uint32_t)));
    *reinterpret_cast<RowSlab**>(at) = nullptr;
    return reinterpret_cast<uint32_t*>(at + kHeadBytes);
  }
  // A block given back: a block of its own freed, a slab's piece counted off it.
  static void Release(uint32_t* block) noexcept {
    if (block == nullptr) return;
    char* const at = reinterpret_cast<char*>(block) - kHeadBytes;
    if (RowSlab* const slab = *reinterpret_cast<RowSlab**>(at)) Drop(slab);
    else ::operator delete(at);
  }

  // Cuts blocks for rows one after another from a slab it holds, the next slab once that one
  // is full.
  class Cutter {
   public:
    Cutter() = default;
    Cutter(const Cutter&) = delete;
    Cutter& operator=(const Cutter&) = delete;
    ~Cutter() { Let(); }
    // A block of `words` 32-bit words (throws bad_alloc); a large one is a block of its own.
    uint32_t* Cut(std::size_t words) {
      const std::size_t bytes = kHeadBytes + (words * sizeof(uint32_t) + kHeadBytes - 1) / kHeadBytes * kHeadBytes;
      if (bytes > kBytes / 8) return OwnBlock(words);
      if (slab_ == nullptr || slab_->used_ + bytes > kBytes) {
        RowSlab* const next = new (::operator new(sizeof(RowSlab) + kBytes)) RowSlab();
        Let();
        slab_ = next;
      }
      char* const at = reinterpret_cast<char*>(slab_ + 1) + slab_->used_;
      slab_->used_ += bytes;
      ++slab_->live_;
      *reinterpret_cast<RowSlab**>(at) = slab_;
      return reinterpret_cast<uint32_t*>(at + kHeadBytes);
    }
    // The slab being cut let go (its blocks keep it while they last).
    void Let() noexcept {
      if (slab_ != nullptr) Drop(slab_);
      slab_ = nullptr;
    }

   private:
    RowSlab* slab_ = nullptr;
  };

 private:
  RowSlab() = default;
  static void Drop(RowSlab* slab) noexcept {
    if (--slab->live_ == 0) {
      slab->~RowSlab();
      ::operator delete(slab);
    }
  }
  // The blocks cut from it still held, and one for the cutter while it cuts from it.
  std::size_t live_ = 1;
  std::size_t used_ = 0;  // bytes cut, after the slab's own record
};
static_assert(sizeof(RowSlab) % RowSlab::kHeadBytes == 0, "a slab's blocks start at whole words");

// A row's block as it owns it: given back to its slab, or freed, when the row lets it go.
class RowBlock {
 public:
  RowBlock() = default;
  RowBlock(const RowBlock&) = delete;
  RowBlock& operator=(const RowBlock&) = delete;
  RowBlock(RowBlock&& o) noexcept : words_(o.words_) { o.words_ = nullptr; }
  RowBlock& operator=(RowBlock&& o) noexcept {
    std::swap(words_, o.words_);
    return *this;
  }
  ~RowBlock() { RowSlab::Release(words_); }
  uint32_t* get() const { return words_; }
  void reset(uint32_t* words) noexcept {
    RowSlab::Release(words_);
    words_ = words;
  }
  friend void swap(RowBlock& a, RowBlock& b) noexcept { std::swap(a.words_, b.words_); }

 private:
  uint32_t* words_ = nullptr;
};

// The cells of one row: what each holds of its text (above) and its style id (StyleTable; 0
// none), by column, then the bytes of the texts the row holds itself, in one block of memory: a
// row that takes texts and styles (every row a project file gives) costs one allocation. A row
// nobody wrote to holds no block, so empty rows cost no allocation.
class RowCells {
 public:
  RowCells() = default;
  RowCells(const RowCells& o) { *this = o; }
  RowCells& operator=(const RowCells& o) {
    if (this == &o) return *this;
    RowCells copy;
    copy.Allocate(std::max(o.textCount_, o.styleCount_), o.byteCount_);
    copy.textCount_ = o.textCount_;
    copy.styleCount_ = o.styleCount_;
    std::copy_n(o.block_.get(), o.textCount_, copy.block_.get());
    std::copy_n(o.block_.get() + o.width_, o.styleCount_, copy.block_.get() + copy.width_);
    if (o.byteCount_ != 0) std::memcpy(copy.Bytes(), o.Bytes(), o.byteCount_);
    return *this = std::move(copy);
  }
  RowCells(RowCells&& o) noexcept { Swap(o); }
  RowCells& operator=(RowCells&& o) noexcept {
    RowCells gone;
    gone.Swap(o);
    Swap(gone);
    return *this;
  }

  // The texts by column (cell_text entries); fewer than the grid's columns where the row was
  // never written past them (those are empty).
  std::span<uint32_t> Texts() { return {block_.get(), textCount_}; }
  std::span<const uint32_t> Texts() const { return {block_.get(), textCount_}; }
  // The styles by column: none while no cell of the row ever had a style, else one a column.
  std::span<uint32_t> Styles() { return {block_.get() + width_, styleCount_}; }
  std::span<const uint32_t> Styles() const { return {block_.get() + width_, styleCount_}; }
  // The bytes of the texts the row holds itself.
  char* Bytes() { return reinterpret_cast<char*>(block_.get() + std::size_t{width_} * 2); }
  const char* Bytes() const { return reinterpret_cast<const char*>(block_.get() + std::size_t{width_} * 2); }
  std::size_t ByteCount() const { return byteCount_; }
  // The texts and styles the block has room for.
  std::size_t Width() const { return width_; }
  // `n` more bytes after the row's own, in the room its block has; null where it has too little.
  // The texts held stay where they are.
  char* AppendBytes(std::size_t n) {
    if (n > byteRoom_ - byteCount_) return nullptr;
    char* const at = Bytes() + byteCount_;
    byteCount_ += static_cast<uint32_t>(n);
    return at;
  }

  // A row of `columns` empty texts holding `bytes` bytes of its own in room for `room` (at least
  // `bytes`), and the styles of `from`. Throws (bad_alloc) before changing anything.
  // A cutter given cuts the block from its slab.
  // The first texts are `texts` where given (at most `columns` of them).
  static RowCells Fresh(std::size_t columns, std::size_t bytes, std::size_t room, const RowCells& from,
                        RowSlab::Cutter* cutter = nullptr, std::span<const uint32_t> texts = {}) {
    RowCells fresh;
    fresh.Allocate(std::max<std::size_t>(columns, from.styleCount_), room, cutter);
    if (!texts.empty()) std::memcpy(fresh.block_.get(), texts.data(), texts.size() * sizeof(uint32_t));
    std::fill_n(fresh.block_.get() + texts.size(), columns - texts.size(), 0u);
    fresh.textCount_ = static_cast<uint32_t>(columns);
    std::copy_n(from.block_.get() + from.width_, from.styleCount_, fresh.block_.get() + fresh.width_);
    fresh.styleCount_ = from.styleCount_;
    fresh.byteCount_ = static_cast<uint32_t>(bytes);
    return fresh;
  }

  // Room for `columns` texts and styles; the texts and styles held stay, the row's own bytes
  // with them. Throws (bad_alloc) before changing anything.
  void Reserve(std::size_t columns) {
    if (columns <= width_) return;
    RowCells grown;
    grown.Allocate(columns, byteRoom_);
    std::copy_n(block_.get(), textCount_, grown.block_.get());
    std::copy_n(block_.get() + width_, styleCount_, grown.block_.get() + columns);
    if (byteCount_ != 0) std::memcpy(grown.Bytes(), Bytes(), byteCount_);
    block_ = std::move(grown.block_);
    width_ = static_cast<uint32_t>(columns);
    byteRoom_ = grown.byteRoom_;
  }
  // `n` texts: those held stay, new ones are empty, those past n are dropped (the caller lets
  // their slots go first).
  void ResizeTexts(std::size_t n) {
    Reserve(n);
    std::fill(block_.get() + std::min<std::size_t>(textCount_, n), block_.get() + n, 0u);
    textCount_ = static_cast<uint32_t>(n);
  }
  // `n` styles, new ones none.
  void ResizeStyles(std::size_t n) {
    Reserve(n);
    std::fill(block_.get() + width_ + std::min<std::size_t>(styleCount_, n), block_.get() + width_ + n, 0u);
    styleCount_ = static_cast<uint32_t>(n);
  }
  void AssignStyles(std::span<const uint32_t> ids) {
    Reserve(ids.size());
    std::copy(ids.begin(), ids.end(), block_.get() + width_);
    styleCount_ = static_cast<uint32_t>(ids.size());
  }
  // No texts (the caller lets their slots go first); the room stays for the next ones.
  void ClearTexts() {
    textCount_ = 0;
    byteCount_ = 0;
  }
  // No texts and no styles, and no room.
  void Free() { *this = RowCells(); }

 private:
  // An empty block for `columns` texts and styles and at least `bytes` bytes (cut by `cutter`
  // where one is given). Throws (bad_alloc) before changing anything.
  void Allocate(std::size_t columns, std::size_t bytes, RowSlab::Cutter* cutter = nullptr) {
    const std::size_t byteWords = (bytes + sizeof(uint32_t) - 1) / sizeof(uint32_t);
    const std::size_t words = columns * 2 + byteWords;
    block_.reset(words == 0 ? nullptr : cutter != nullptr ? cutter->Cut(words) : RowSlab::OwnBlock(words));
    width_ = static_cast<uint32_t>(columns);
    byteRoom_ = static_cast<uint32_t>(byteWords * sizeof(uint32_t));
  }
  void Swap(RowCells& o) noexcept {
    swap(block_, o.block_);
    std::swap(width_, o.width_);
    std::swap(textCount_, o.textCount_);
    std::swap(styleCount_, o.styleCount_);
    std::swap(byteCount_, o.byteCount_);
    std::swap(byteRoom_, o.byteRoom_);
  }
  // texts in [0, width_), styles in [width_, 2 width_), then byteCount_ bytes of byteRoom_
  RowBlock block_;
  uint32_t width_ = 0;
  uint32_t textCount_ = 0;
  uint32_t styleCount_ = 0;
  uint32_t byteCount_ = 0;
  uint32_t byteRoom_ = 0;
};

// The text a row keeps as `entry`, "" for none.
inline std::string_view TextOf(const TextPool& pool, const char* bytes, uint32_t entry) {
  if (entry == 0) return {};
  if (cell_text::IsPooled(entry)) return pool.At(cell_text::PoolId(entry));
  return {bytes + cell_text::Offset(entry), cell_text::Length(entry)};
}

struct GridRow {
  RowCells cells;
  // Grid::RowStamp: the grid's text version of the row's last text change, no other row's.
  uint64_t stamp = 0;
  double height = -1;                              // twips; -1 the default, 0 hidden
  int outlineLevel = 0;
  int outlineState = 0;                            // OutlineState
  bool isSubtotal = false;
  bool selected = false;                           // list-box selection
  bool merge = false;                              // MergeRow
  // The outline's pass as it left the row (Grid::RebuildOutline): hidden, and what the chain of
  // open nodes after the row hides. Goes with the row, so rows put in or taken out move none.
  mutable uint8_t outlineShade = 0;

  uint32_t TextId(int c) const {
    const std::span<const uint32_t> texts = cells.Texts();
    return static_cast<size_t>(c) < texts.size() ? texts[c] : 0;
  }
  std::string_view Text(const TextPool& pool, int c) const { return TextOf(pool, cells.Bytes(), TextId(c)); }
  uint32_t StyleId(int c) const {
    const std::span<const uint32_t> styles = cells.Styles();
    return static_cast<size_t>(c) < styles.size() ? styles[c] : 0;
  }
};

struct GridColumn {
  double width = -1;   // twips; -1 the default, 0 hidden
  int alignment = 9;   // AlignmentSetting of the movable cells
  int fixedAlignment = 9;
  bool merge = false;  // MergeCol
};

// The texts of one row by column, as Grid::RowTexts gives them; columns past size() are empty.
class RowTextsView {
 public:
  RowTextsView() = default;
  RowTextsView(const TextPool& pool, const RowCells& cells)
      : pool_(&pool), ids_(cells.Texts().data()), bytes_(cells.Bytes()), size_(cells.Texts().size()) {}
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  TextRef operator[](std::size_t c) const { return TextRef(TextOf(*pool_, bytes_, ids_[c])); }
  // The same as a plain view, whose data() is null for an empty text: for a reader that looks at
  // a text's bytes only where it has some, and reads many texts of every row.
  std::string_view Bare(std::size_t c) const { return TextOf(*pool_, bytes_, ids_[c]); }

  class iterator {
   public:
    using value_type = TextRef;
    using difference_type = std::ptrdiff_t;
    using reference = TextRef;
    using pointer = void;
    using iterator_category = std::input_iterator_tag;
    iterator() = default;
    iterator(const RowTextsView* view, const uint32_t* id) : view_(view), id_(id) {}
    reference operator*() const { return TextRef(TextOf(*view_->pool_, view_->bytes_, *id_)); }
    iterator& operator++() { ++id_; return *this; }
    iterator operator++(int) { iterator old = *this; ++id_; return old; }
    bool operator==(const iterator& o) const { return id_ == o.id_; }

   private:
    const RowTextsView* view_ = nullptr;
    const uint32_t* id_ = nullptr;
  };
  iterator begin() const { return {this, ids_}; }
  iterator end() const { return {this, ids_ + size_}; }

 private:
  const TextPool* pool_ = nullptr;
  const uint32_t* ids_ = nullptr;
  const char* bytes_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace grid

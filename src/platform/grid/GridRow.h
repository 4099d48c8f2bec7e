#pragma once
// The storage of one grid row and one column. Everything that belongs to a row lives in its
// record, so inserting, removing, moving and sorting rows carry texts, styles, heights, outline
// and selection state along without re-keying anything.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/grid/TextPool.h"

namespace grid {

// The cells of one row: the slots of the grid's TextPool holding its texts (TextPool::kNone:
// empty) and its style ids (StyleTable; 0 none), by column, in one block of memory: a row that
// takes texts and styles (every row a project file gives) costs one allocation, not two. A row
// nobody wrote to holds no block, so empty rows cost no allocation.
class RowCells {
 public:
  RowCells() = default;
  RowCells(const RowCells& o) { *this = o; }
  RowCells& operator=(const RowCells& o) {
    if (this == &o) return *this;
    RowCells copy;
    copy.Reserve(std::max(o.textCount_, o.styleCount_));
    copy.textCount_ = o.textCount_;
    copy.styleCount_ = o.styleCount_;
    std::copy_n(o.block_.get(), o.textCount_, copy.block_.get());
    std::copy_n(o.block_.get() + o.width_, o.styleCount_, copy.block_.get() + copy.width_);
    return *this = std::move(copy);
  }
  RowCells(RowCells&& o) noexcept { Swap(o); }
  RowCells& operator=(RowCells&& o) noexcept {
    RowCells gone;
    gone.Swap(o);
    Swap(gone);
    return *this;
  }

  // The texts by column; fewer than the grid's columns where the row was never written past
  // them (those are empty).
  std::span<uint32_t> Texts() { return {block_.get(), textCount_}; }
  std::span<const uint32_t> Texts() const { return {block_.get(), textCount_}; }
  // The styles by column: none while no cell of the row ever had a style, else one a column.
  std::span<uint32_t> Styles() { return {block_.get() + width_, styleCount_}; }
  std::span<const uint32_t> Styles() const { return {block_.get() + width_, styleCount_}; }

  // Room for `columns` texts and styles; the ids held stay. Throws (bad_alloc) before changing
  // anything.
  void Reserve(std::size_t columns) {
    if (columns <= width_) return;
    std::unique_ptr<uint32_t[]> block(new uint32_t[columns * 2]);
    std::copy_n(block_.get(), textCount_, block.get());
    std::copy_n(block_.get() + width_, styleCount_, block.get() + columns);
    block_ = std::move(block);
    width_ = static_cast<uint32_t>(columns);
  }
  // `n` texts: those held stay, new ones are empty, those past n are dropped (the caller lets
  // their slots go first).
  void ResizeTexts(std::size_t n) {
    Reserve(n);
    std::fill(block_.get() + std::min<std::size_t>(textCount_, n), block_.get() + n, TextPool::kNone);
    textCount_ = static_cast<uint32_t>(n);
  }
  // `n` styles, new ones none.
  void ResizeStyles(std::size_t n) {
    Reserve(n);
    std::fill(block_.get() + width_ + std::min<std::size_t>(styleCount_, n), block_.get() + width_ + n, 0u);
    styleCount_ = static_cast<uint32_t>(n);
  }
  // The texts := `ids`; room for them was reserved, so nothing throws.
  void AssignTexts(std::span<const uint32_t> ids) {
    Reserve(ids.size());
    std::copy(ids.begin(), ids.end(), block_.get());
    textCount_ = static_cast<uint32_t>(ids.size());
  }
  void AssignStyles(std::span<const uint32_t> ids) {
    Reserve(ids.size());
    std::copy(ids.begin(), ids.end(), block_.get() + width_);
    styleCount_ = static_cast<uint32_t>(ids.size());
  }
  // No texts (the caller lets their slots go first); the room stays for the next ones.
  void ClearTexts() { textCount_ = 0; }
  // No texts and no styles, and no room.
  void Free() { *this = RowCells(); }

 private:
  void Swap(RowCells& o) noexcept {
    std::swap(block_, o.block_);
    std::swap(width_, o.width_);
    std::swap(textCount_, o.textCount_);
    std::swap(styleCount_, o.styleCount_);
  }
  std::unique_ptr<uint32_t[]> block_;  // texts in [0, width_), styles in [width_, 2 width_)
  uint32_t width_ = 0;
  uint32_t textCount_ = 0;
  uint32_t styleCount_ = 0;
};

struct GridRow {
  RowCells cells;
  double height = -1;                              // twips; -1 the default, 0 hidden
  int outlineLevel = 0;
  int outlineState = 0;                            // OutlineState
  bool isSubtotal = false;
  bool selected = false;                           // list-box selection
  bool merge = false;                              // MergeRow

  uint32_t TextId(int c) const {
    const std::span<const uint32_t> texts = cells.Texts();
    return static_cast<size_t>(c) < texts.size() ? texts[c] : TextPool::kNone;
  }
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

// The text of slot `id`, "" for none.
inline const std::string& TextOf(const TextPool& pool, uint32_t id) {
  static const std::string kEmpty;
  return id == TextPool::kNone ? kEmpty : pool.At(id);
}

// The texts of one row by column, as Grid::RowTexts gives them; columns past size() are empty.
class RowTextsView {
 public:
  RowTextsView() = default;
  RowTextsView(const TextPool& pool, std::span<const uint32_t> ids) : pool_(&pool), ids_(ids.data()), size_(ids.size()) {}
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const std::string& operator[](std::size_t c) const { return TextOf(*pool_, ids_[c]); }

  class iterator {
   public:
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using reference = const std::string&;
    using pointer = const std::string*;
    using iterator_category = std::forward_iterator_tag;
    iterator() = default;
    iterator(const TextPool* pool, const uint32_t* id) : pool_(pool), id_(id) {}
    reference operator*() const { return TextOf(*pool_, *id_); }
    pointer operator->() const { return &TextOf(*pool_, *id_); }
    iterator& operator++() { ++id_; return *this; }
    iterator operator++(int) { iterator old = *this; ++id_; return old; }
    bool operator==(const iterator& o) const { return id_ == o.id_; }

   private:
    const TextPool* pool_ = nullptr;
    const uint32_t* id_ = nullptr;
  };
  iterator begin() const { return {pool_, ids_}; }
  iterator end() const { return {pool_, ids_ + size_}; }

 private:
  const TextPool* pool_ = nullptr;
  const uint32_t* ids_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace grid

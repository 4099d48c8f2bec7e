#pragma once
// The storage of one grid row and one column. Everything that belongs to a row lives in its
// record, so inserting, removing, moving and sorting rows carry texts, styles, heights, outline
// and selection state along without re-keying anything.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/grid/TextPool.h"

namespace grid {

struct GridRow {
  // The slots of the grid's TextPool holding the texts, by column (TextPool::kNone: empty); a
  // row nobody wrote to holds none, so empty rows cost no allocation.
  std::vector<uint32_t> texts;
  // Style ids (StyleTable) by column, 0 none; empty while no cell of the row ever had a style,
  // else one a column.
  std::vector<uint32_t> styles;
  double height = -1;                              // twips; -1 the default, 0 hidden
  int outlineLevel = 0;
  int outlineState = 0;                            // OutlineState
  bool isSubtotal = false;
  bool selected = false;                           // list-box selection
  bool merge = false;                              // MergeRow

  uint32_t TextId(int c) const {
    return static_cast<size_t>(c) < texts.size() ? texts[c] : TextPool::kNone;
  }
  uint32_t StyleId(int c) const {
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
  RowTextsView(const TextPool& pool, const std::vector<uint32_t>& ids) : pool_(&pool), ids_(ids.data()), size_(ids.size()) {}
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

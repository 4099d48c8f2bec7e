#pragma once
// The grid's rows in order, with a gap of unused rows kept where rows were last inserted or
// removed: rows put in or taken out at the same place again and again (an undo after an undo, a
// block deleted and put back) move no row, and rows that do move move once, when the gap goes to
// another place. Rows are read by index through the gap at the cost of one comparison.
#include <algorithm>
#include <compare>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/grid/GridRow.h"

namespace grid {

class RowStore {
 public:
  std::size_t size() const { return rows_.size() - gap_; }
  GridRow& operator[](std::size_t i) { return rows_[i < at_ ? i : i + gap_]; }
  const GridRow& operator[](std::size_t i) const { return rows_[i < at_ ? i : i + gap_]; }

  template <typename Store, typename Row>
  class Iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = GridRow;
    using difference_type = std::ptrdiff_t;
    using pointer = Row*;
    using reference = Row&;
    Iterator() = default;
    Iterator(Store* store, std::size_t i) : store_(store), i_(static_cast<difference_type>(i)) {}
    reference operator*() const { return (*store_)[static_cast<std::size_t>(i_)]; }
    pointer operator->() const { return &**this; }
    reference operator[](difference_type n) const { return *(*this + n); }
    Iterator& operator++() { ++i_; return *this; }
    Iterator operator++(int) { Iterator old = *this; ++i_; return old; }
    Iterator& operator--() { --i_; return *this; }
    Iterator operator--(int) { Iterator old = *this; --i_; return old; }
    Iterator& operator+=(difference_type n) { i_ += n; return *this; }
    Iterator& operator-=(difference_type n) { i_ -= n; return *this; }
    friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
    friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
    friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const Iterator& a, const Iterator& b) { return a.i_ - b.i_; }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.i_ == b.i_; }
    friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.i_ <=> b.i_; }

   private:
    Store* store_ = nullptr;
    difference_type i_ = 0;
  };
  using iterator = Iterator<RowStore, GridRow>;
  using const_iterator = Iterator<const RowStore, const GridRow>;
  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size()}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // `count` empty rows at index i (0..size()).
  void Insert(std::size_t i, std::size_t count) {
    MakeRoom(count);
    MoveGap(i);
    for (std::size_t k = 0; k < count; ++k) rows_[at_ + k] = GridRow{};
    at_ += count;
    gap_ -= count;
  }
  // `row` at index i; should making room fail, the row is untouched.
  void Insert(std::size_t i, GridRow&& row) {
    MakeRoom(1);
    MoveGap(i);
    rows_[at_] = std::move(row);
    ++at_;
    --gap_;
  }
  // Rows i .. i + count - 1 dropped (their texts let go by the caller first).
  void Erase(std::size_t i, std::size_t count) {
    MoveGap(i);
    for (std::size_t k = 0; k < count; ++k) rows_[at_ + gap_ + k] = GridRow{};
    gap_ += count;
    // A large gap left by a large removal is given back.
    if (gap_ > kMaxGap && gap_ > size()) Close();
  }
  void Resize(std::size_t n) {
    if (n < size()) Erase(n, size() - n);
    else Insert(size(), n - size());
  }

 private:
  static constexpr std::size_t kMinGap = 16, kMaxGap = 4096;

  // The gap moved to index i: the rows between its place and i move across it.
  void MoveGap(std::size_t i) {
    if (gap_ == 0) {
      at_ = i;
      return;
    }
    if (i < at_) std::move_backward(rows_.begin() + i, rows_.begin() + at_, rows_.begin() + at_ + gap_);
    else if (i > at_) std::move(rows_.begin() + at_ + gap_, rows_.begin() + i + gap_, rows_.begin() + at_);
    at_ = i;
  }
  // A gap of at least `count` rows. Rows appended to a growing grid keep the vector's own
  // doubling; a gap in the middle grows by an eighth of the rows.
  void MakeRoom(std::size_t count) {
    if (gap_ >= count) return;
    Close();
    const std::size_t rows = rows_.size();
    const std::size_t extra = std::max({count, kMinGap, rows / 8});
    rows_.resize(rows + extra);
    at_ = rows;
    gap_ = extra;
  }
  // The gap moved to the end and dropped.
  void Close() {
    MoveGap(size());
    rows_.resize(size());
    gap_ = 0;
    at_ = rows_.size();
  }

  std::vector<GridRow> rows_;  // the rows, with gap_ unused ones from index at_
  std::size_t at_ = 0;
  std::size_t gap_ = 0;
};

}  // namespace grid

#pragma once
// The numbers of one column above a floor, kept as a bag with its largest at hand: a heap of the
// numbers put in and one of those taken out again, the two heaps' equal tops dropped as the
// largest is asked for. Putting in or taking out a number costs a heap step, not a walk of the
// rows; the heap of those taken out is sorted away once it holds as many as half the other.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <vector>

namespace grid {

class LargestNumbers {
 public:
  void Clear() {
    in_.clear();
    out_.clear();
  }
  // The numbers given once, in any order.
  void Assign(std::vector<double> numbers) {
    in_ = std::move(numbers);
    out_.clear();
    std::make_heap(in_.begin(), in_.end());
  }
  void Add(double v) {
    in_.push_back(v);
    std::push_heap(in_.begin(), in_.end());
  }
  // v must be in the bag.
  void Remove(double v) {
    out_.push_back(v);
    std::push_heap(out_.begin(), out_.end());
    if (out_.size() > kSettleAt && 2 * out_.size() > in_.size()) Settle();
  }
  bool Empty() {
    Drop();
    return in_.empty();
  }
  // The largest; the bag must not be empty.
  double Top() {
    Drop();
    return in_.front();
  }

 private:
  static constexpr std::size_t kSettleAt = 64;

  // Every number taken out lies in in_ too, so while the tops are equal both go.
  void Drop() {
    while (!out_.empty() && out_.front() == in_.front()) {
      std::pop_heap(in_.begin(), in_.end());
      in_.pop_back();
      std::pop_heap(out_.begin(), out_.end());
      out_.pop_back();
    }
  }
  // The numbers taken out taken from in_ for good.
  void Settle() {
    std::sort(in_.begin(), in_.end());
    std::sort(out_.begin(), out_.end());
    std::vector<double> left;
    left.reserve(in_.size() - out_.size());
    std::set_difference(in_.begin(), in_.end(), out_.begin(), out_.end(), std::back_inserter(left));
    Assign(std::move(left));
  }

  std::vector<double> in_, out_;  // max-heaps
};

}  // namespace grid

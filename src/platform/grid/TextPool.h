#pragma once
// The cell texts of one grid. A grid of half a million rows holds millions of texts, most of them
// empty or short: a row keeps only the number of each of its texts here (4 bytes a column), and a
// text lives in a slot of the pool, which never moves. So a reference to a cell's text stays
// valid while other cells are written, and a row that takes more texts (the calculation's
// amounts) leaves no hole behind where its texts were.
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace grid {

class TextPool {
 public:
  static constexpr uint32_t kNone = 0;  // a cell without a slot: empty

  TextPool() = default;
  TextPool(const TextPool&) = delete;
  TextPool& operator=(const TextPool&) = delete;
  ~TextPool() { Reset(); }

  const std::string& At(uint32_t id) const { return blocks_[id >> kShift].get()[id & kMask]; }
  std::string& At(uint32_t id) { return blocks_[id >> kShift].get()[id & kMask]; }
  // A slot holding `text`; slots given back are taken first. Inline: a grid being filled takes
  // millions, nearly all of them the next slot of a block made already.
  uint32_t Take(std::string_view text) {
    if (NextInBlock()) [[likely]] {
      new (&At(made_)) std::string(text);  // should it fail, nothing has changed
      return made_++;
    }
    return TakeFresh(text);
  }
  uint32_t Take(std::string&& text);
  // The slot's text is let go and the slot taken again later.
  void Release(uint32_t id);
  // Every slot let go.
  void Reset();

 private:
  static constexpr int kShift = 10;  // 1,024 texts, 32 KB, a block
  static constexpr uint32_t kMask = (1u << kShift) - 1;
  // No slot given back to take first, and the next new slot lies in a block made already.
  bool NextInBlock() const { return free_.empty() && (made_ >> kShift) < blocks_.size(); }
  uint32_t Fresh();
  uint32_t TakeFresh(std::string_view text);
  struct BlockDelete {
    void operator()(std::string* p) const { ::operator delete(static_cast<void*>(p)); }
  };
  // Raw storage: the texts are made as the slots are first taken, so a small grid touches only
  // the memory of the texts it has.
  std::vector<std::unique_ptr<std::string, BlockDelete>> blocks_;
  std::vector<uint32_t> free_;
  uint32_t made_ = 1;  // slots made so far, slot 0 (kNone) never used
};

}  // namespace grid

#include "platform/grid/TextPool.h"

#include <new>

namespace grid {

uint32_t TextPool::Fresh() {
  if (!free_.empty()) {
    const uint32_t id = free_.back();
    free_.pop_back();
    return id;
  }
  if ((made_ >> kShift) >= blocks_.size()) {
    if (blocks_.size() >= (1u << (32 - kShift)) - 1) throw std::bad_alloc();
    std::unique_ptr<std::string, BlockDelete> block(static_cast<std::string*>(::operator new(sizeof(std::string) << kShift)));
    blocks_.push_back(std::move(block));
  }
  const uint32_t id = made_;
  new (&At(id)) std::string();
  ++made_;
  return id;
}

uint32_t TextPool::TakeFresh(std::string_view text) {
  const uint32_t id = Fresh();
  try {
    At(id).assign(text);
  } catch (...) {
    free_.push_back(id);
    throw;
  }
  return id;
}

uint32_t TextPool::Take(std::string&& text) {
  // As the inline Take: nearly every text moved in goes to the next slot of a block made already.
  if (NextInBlock()) [[likely]] {
    new (&At(made_)) std::string(std::move(text));
    return made_++;
  }
  const uint32_t id = Fresh();
  At(id) = std::move(text);
  return id;
}

void TextPool::Release(uint32_t id) {
  std::string().swap(At(id));
  free_.push_back(id);
}

void TextPool::Reset() {
  using std::string;
  for (uint32_t id = 1; id < made_; ++id) At(id).~string();
  made_ = 1;
  free_ = {};
  blocks_.clear();
}

}  // namespace grid

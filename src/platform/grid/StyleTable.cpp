// Interning of cell styles, with a sweep of the unused ones once the table has doubled.
#include "platform/grid/StyleTable.h"

#include <algorithm>
#include <functional>

#include "platform/grid/GridRow.h"
#include "platform/grid/RowStore.h"

namespace grid {
namespace {

constexpr size_t kMinCompactAt = 1024;

void Mix(size_t& h, size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }

template <typename T>
void MixOptional(size_t& h, const std::optional<T>& v) {
  Mix(h, v ? std::hash<T>{}(*v) + 1 : 0);
}

}  // namespace

StyleTable::StyleTable() { Reset(); }

void StyleTable::Reset() {
  styles_.assign(1, CellStyle{});
  byHash_.clear();
  compactAt_ = kMinCompactAt;
  ++sweeps_;
}

size_t StyleTable::Hash(const CellStyle& s) {
  size_t h = 0;
  Mix(h, static_cast<uint32_t>(s.backColor));
  Mix(h, static_cast<uint32_t>(s.foreColor));
  Mix(h, static_cast<size_t>(s.alignment + 1));
  Mix(h, static_cast<size_t>(s.pictureAlignment + 1));
  Mix(h, static_cast<size_t>(s.checked));
  MixOptional(h, s.fontBold);
  MixOptional(h, s.fontItalic);
  MixOptional(h, s.fontUnderline);
  MixOptional(h, s.fontName);
  MixOptional(h, s.fontSize);
  MixOptional(h, s.data);
  Mix(h, std::hash<std::string>{}(s.picture));
  Mix(h, std::hash<std::string>{}(s.comboList));
  if (s.border) {
    Mix(h, static_cast<uint32_t>(s.border->color));
    Mix(h, static_cast<size_t>(s.border->left));
    Mix(h, static_cast<size_t>(s.border->top));
    Mix(h, static_cast<size_t>(s.border->right));
    Mix(h, static_cast<size_t>(s.border->bottom));
  }
  return h;
}

uint32_t StyleTable::Intern(const CellStyle& style, RowStore& rows) {
  if (style.IsEmpty()) return 0;
  const size_t h = Hash(style);
  auto [first, last] = byHash_.equal_range(h);
  for (auto it = first; it != last; ++it)
    if (styles_[it->second] == style) return it->second;
  if (styles_.size() >= compactAt_) Compact(rows);
  const auto id = static_cast<uint32_t>(styles_.size());
  styles_.push_back(style);
  byHash_.emplace(h, id);
  return id;
}

// Keeps the styles some cell still holds, in their old order, and renumbers the cells.
void StyleTable::Compact(RowStore& rows) {
  std::vector<uint32_t> remap(styles_.size(), 0);
  for (const GridRow& row : rows)
    for (uint32_t id : row.cells.Styles()) remap[id] = 1;
  std::vector<CellStyle> kept(1);
  for (size_t id = 1; id < styles_.size(); ++id) {
    if (!remap[id]) continue;
    remap[id] = static_cast<uint32_t>(kept.size());
    kept.push_back(std::move(styles_[id]));
  }
  for (GridRow& row : rows)
    for (uint32_t& id : row.cells.Styles()) id = remap[id];
  styles_ = std::move(kept);
  byHash_.clear();
  for (size_t id = 1; id < styles_.size(); ++id) byHash_.emplace(Hash(styles_[id]), static_cast<uint32_t>(id));
  compactAt_ = std::max(kMinCompactAt, styles_.size() * 2);
  ++sweeps_;
}

}  // namespace grid

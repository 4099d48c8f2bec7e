#include "platform/xlsx/Style.h"

namespace xlsx {
namespace {

template <typename T>
void Take(std::optional<T>& into, const std::optional<T>& from) {
  if (from) into = from;
}

template <typename T>
std::string Part(const std::optional<T>& v) {
  if (!v) return "-|";
  if constexpr (std::is_same_v<T, std::string>) return *v + "|";
  else return std::to_string(*v) + "|";
}

}  // namespace

void Style::Apply(const Style& s) {
  Take(fontName, s.fontName);
  Take(fontSize, s.fontSize);
  Take(bold, s.bold);
  Take(italic, s.italic);
  Take(wrap, s.wrap);
  Take(hAlign, s.hAlign);
  Take(vAlign, s.vAlign);
  Take(left, s.left);
  Take(top, s.top);
  Take(right, s.right);
  Take(bottom, s.bottom);
  if (!s.numberFormat.empty()) numberFormat = s.numberFormat;
}

std::string Style::Key() const {
  return Part(fontName) + Part(fontSize) + Part(bold) + Part(italic) + Part(wrap) + Part(hAlign) +
         Part(vAlign) + Part(left) + Part(top) + Part(right) + Part(bottom) + numberFormat;
}

}  // namespace xlsx

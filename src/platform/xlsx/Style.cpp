/*
 * Folds one style's set fields over another's and hashes a style over the same twelve fields, so
 * that equal styles get equal hashes.
 */
#include "platform/xlsx/Style.h"

#include <functional>

namespace xlsx {
namespace {

template <typename T>
void Take(std::optional<T>& into, const std::optional<T>& from) {
  if (from) into = from;
}

template <typename T>
void Mix(std::size_t& h, const std::optional<T>& v) {
  // An unset field adds 0 and a set one its hash plus 1, which keeps a set false apart from unset
  // where false hashes to 0.
  h = h * 1000003u ^ (v ? std::hash<T>()(*v) + 1 : 0);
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
  // An empty format counts as unset, so a later style cannot clear an earlier format.
  if (!s.numberFormat.empty()) numberFormat = s.numberFormat;
}

std::size_t StyleHash::operator()(const Style& s) const {
  std::size_t h = std::hash<std::string>()(s.numberFormat);
  Mix(h, s.fontName);
  Mix(h, s.fontSize);
  Mix(h, s.bold);
  Mix(h, s.italic);
  Mix(h, s.wrap);
  Mix(h, s.hAlign);
  Mix(h, s.vAlign);
  Mix(h, s.left);
  Mix(h, s.top);
  Mix(h, s.right);
  Mix(h, s.bottom);
  return h;
}

}  // namespace xlsx

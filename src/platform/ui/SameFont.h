#pragma once
// Whether two font settings draw alike: the caches of measured and painted fonts key on it.
#include "platform/ui/Control.h"

namespace ui {

inline bool SameFont(const FontSpec& a, const FontSpec& b) {
  return a.name == b.name && a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline;
}

}  // namespace ui

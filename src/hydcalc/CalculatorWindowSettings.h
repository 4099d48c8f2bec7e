#pragma once
// The window placement kept in the per-user settings store under the program's title, section
// "Settings": MainLeft, MainTop, MainWidth, MainHeight in twips, as decimal text.
#include <string_view>

#include "platform/sys/SettingsStore.h"

namespace hydcalc {

struct CalculatorWindowSettings {
  float left = 1000;
  float top = 1000;
  float width = 6500;
  float height = 6500;
};

// The stored placement, the defaults for keys not stored and for stored values that are not a
// number or lie beyond a single-precision number.
CalculatorWindowSettings ReadPlacement(const sys::SettingsStore& store, std::string_view title);
// Raises vb::Error 75 when the store cannot be written.
void SavePlacement(sys::SettingsStore& store, std::string_view title, const CalculatorWindowSettings& placement);

}  // namespace hydcalc

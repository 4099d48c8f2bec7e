#include "hydcalc/CalculatorWindowSettings.h"

#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"

namespace hydcalc {

namespace {

constexpr char kSection[] = "Settings";

// A value that is no number, or none a window can take, is the default: one damaged setting must
// not cost the window its sheets and resources.
float ReadOne(const sys::SettingsStore& store, std::string_view title, std::string_view key, float fallback) {
  const std::string text = store.GetSetting(title, kSection, key, vb::CStrSingle(fallback));
  try {
    return vb::Sng(vb::CDblStrict(text));
  } catch (const vb::Error&) {
    return fallback;
  }
}

}  // namespace

CalculatorWindowSettings ReadPlacement(const sys::SettingsStore& store, std::string_view title) {
  CalculatorWindowSettings p;
  p.left = ReadOne(store, title, "MainLeft", p.left);
  p.top = ReadOne(store, title, "MainTop", p.top);
  p.width = ReadOne(store, title, "MainWidth", p.width);
  p.height = ReadOne(store, title, "MainHeight", p.height);
  return p;
}

void SavePlacement(sys::SettingsStore& store, std::string_view title, const CalculatorWindowSettings& p) {
  store.SaveSetting(title, kSection, "MainLeft", vb::CStrSingle(p.left));
  store.SaveSetting(title, kSection, "MainTop", vb::CStrSingle(p.top));
  store.SaveSetting(title, kSection, "MainWidth", vb::CStrSingle(p.width));
  store.SaveSetting(title, kSection, "MainHeight", vb::CStrSingle(p.height));
}

}  // namespace hydcalc

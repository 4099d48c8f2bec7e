// deps: hyd_mainwindow hyd_hydcalc
// seeds:
// The settings files: hydbudget.ini, whose start-up readings, display schemes (as the options
// dialog lists and applies them) and rewrite at exit take any lines; and the per-user store that
// hydcalc keeps its window's place in, read and saved again.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "hydcalc/CalculatorWindowSettings.h"
#include "mainwindow/DisplaySchemes.h"
#include "mainwindow/SettingsFile.h"
#include "platform/vb/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = fuzz::Lines(data, size);
  hyd::DisplaySettings display;
  const hyd::SettingsFileState state = hyd::ReadSettingsLines(lines, display);
  hyd::ReadFavouritesLines(lines);
  for (const std::string& line : lines) {
    hyd::Subfjdh(line);
    hyd::Subfjdhqd(line);
    hyd::FavouriteFolder(line);
  }
  hyd::RewrittenSettingsLines(lines, display, state);
  const std::vector<std::string> schemes = hyd::DisplaySchemeNames(lines);
  for (std::size_t i = 0; i < schemes.size() && i < 8; ++i)
    fuzz::Reporting([&] { hyd::ReadDisplayScheme(lines, schemes[i]); });

  static fuzz::ScratchFolder scratch("fuzz_settings_file");
  sys::SettingsStore store(scratch.Path() / "settings.ini");
  text::WriteFileAtomic(store.File(), fuzz::Bytes(data, size));
  const hydcalc::CalculatorWindowSettings placement = hydcalc::ReadPlacement(store, "hydcalc");
  store.GetSetting("hydcalc", "Settings", "MainLeft");
  fuzz::Reporting([&] { hydcalc::SavePlacement(store, "hydcalc", placement); });
  return 0;
}

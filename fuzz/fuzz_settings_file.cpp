// deps: hyd_mainwindow
// seeds:
// The settings file hydbudget.ini: the start-up readings and the rewrite at exit take any lines.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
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
  return 0;
}

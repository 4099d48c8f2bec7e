#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/sys/SettingsStore.h"

namespace fs = std::filesystem;

namespace sys {

namespace {

fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return fs::current_path();
}

}  // namespace

fs::path SettingsStore::UserFile() {
  fs::path base;
  // The XDG rule: a relative value is to be ignored.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    base = xdg;
  else
    base = HomeFolder() / ".config";
  return base / "hydsuite" / "settings.ini";
}

}  // namespace sys

#include "platform/sys/FileTypeRegistration.h"
#include "platform/sys/SettingsStore.h"

namespace fs = std::filesystem;

namespace sys {

// Where a Windows user's programs keep their settings: %APPDATA%\hydsuite\settings.ini.
fs::path SettingsStore::UserFile() {
  fs::path base = UserDataFolder();
  if (base.empty()) base = fs::temp_directory_path();
  return base / "hydsuite" / "settings.ini";
}

}  // namespace sys

// Where the per-user settings live on Windows.
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/sys/SettingsStore.h"

namespace {

TEST(SettingsStoreWindowsTest, TheUserFileIsInTheRoamingApplicationData) {
  const char* appData = std::getenv("APPDATA");
  ASSERT_NE(appData, nullptr);
  EXPECT_EQ(sys::SettingsStore::UserFile(), std::filesystem::path(appData) / "hydsuite" / "settings.ini");
}

}  // namespace

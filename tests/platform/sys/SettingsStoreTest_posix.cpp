// Where the per-user settings live on a freedesktop system.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/sys/SettingsStore.h"
#include "support/ProgramFolderFixture.h"

namespace {

TEST(SettingsStoreXdgTest, UserFileFollowsXdgConfigHome) {
  test::TempProgramFolder home{false};
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  ::setenv("XDG_CONFIG_HOME", home.Path().c_str(), 1);
  EXPECT_EQ(sys::SettingsStore::UserFile(), home.Folder() / "hydsuite" / "settings.ini");
  ::setenv("XDG_CONFIG_HOME", "relative/path", 1);  // ignored: not absolute
  EXPECT_EQ(sys::SettingsStore::UserFile().filename(), "settings.ini");
  EXPECT_TRUE(sys::SettingsStore::UserFile().is_absolute());
  if (old) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace

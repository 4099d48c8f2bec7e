// The per-user settings store behind GetSetting/SaveSetting.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/sys/SettingsStore.h"
#include "platform/text/TextFile.h"
#include "support/ProgramFolderFixture.h"

namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  test::TempProgramFolder home{false};
  std::filesystem::path file = home.Folder() / "config" / "hydsuite" / "settings.ini";
};

TEST_F(SettingsStoreTest, RoundTripThroughTheFile) {
  {
    sys::SettingsStore store(file);
    EXPECT_EQ(store.GetSetting("hydcalc", "Settings", "MainLeft", "1000"), "1000");  // nothing saved yet
    store.SaveSetting("hydcalc", "Settings", "MainLeft", "1200");
    store.SaveSetting("hydcalc", "Settings", "MainTop", "800");
    store.SaveSetting("hydcalc", "Settings", "MainLeft", "1300");  // replaced, not added
    store.SaveSetting("corpnorm", "Settings", "MainLeft", "5");
  }
  sys::SettingsStore again(file);  // a later run
  EXPECT_EQ(again.GetSetting("hydcalc", "Settings", "MainLeft", "1000"), "1300");
  EXPECT_EQ(again.GetSetting("hydcalc", "Settings", "MainTop"), "800");
  EXPECT_EQ(again.GetSetting("corpnorm", "Settings", "MainLeft"), "5");
  EXPECT_EQ(again.GetSetting("hydcalc", "Other", "MainLeft", "d"), "d");
  const std::string bytes = text::ReadFileBytes(file);
  EXPECT_EQ(bytes.find("MainLeft=1200"), std::string::npos);
}

TEST_F(SettingsStoreTest, NamesIgnoreCaseAndKeepTheirFirstSpelling) {
  sys::SettingsStore store(file);
  store.SaveSetting("HydCalc", "Settings", "MainWidth", "6500");
  store.SaveSetting("hydcalc", "SETTINGS", "mainwidth", "7000");
  EXPECT_EQ(store.GetSetting("HYDCALC", "settings", "MAINWIDTH"), "7000");
  const std::string bytes = text::ReadFileBytes(file);
  EXPECT_NE(bytes.find("[HydCalc\\Settings]"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("MainWidth=7000"), std::string::npos) << bytes;
}

TEST_F(SettingsStoreTest, AnyTextSurvives) {
  sys::SettingsStore store(file);
  const std::string value = "a=b\\c\\\n\\n\r\n第二行 [x]\\";
  store.SaveSetting("水利", "节=1", "[键]=", value);
  store.SaveSetting("水利", "节=1", "empty", "");
  EXPECT_EQ(store.GetSetting("水利", "节=1", "[键]="), value);
  EXPECT_EQ(store.GetSetting("水利", "节=1", "empty", "default"), "");
}


}  // namespace

#include "platform/sys/FileTypeRegistration.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/text/TextFile.h"

namespace {

namespace fs = std::filesystem;
using namespace sys;

// Points XDG_DATA_HOME at a temporary folder for the test and restores it afterwards.
class FileTypeRegistrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    root_ = fs::temp_directory_path() /
            ("test_filetype_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    data_ = root_ / "data";
    fs::create_directories(root_);
    if (const char* old = std::getenv("XDG_DATA_HOME")) oldXdg_ = old;
    ::setenv("XDG_DATA_HOME", data_.c_str(), 1);
  }
  void TearDown() override {
    if (oldXdg_) ::setenv("XDG_DATA_HOME", oldXdg_->c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    ::chmod(root_.c_str(), 0700);
    fs::remove_all(root_);
  }

  fs::path MimeFile() const { return data_ / "mime" / "packages" / "hydbudget-project.xml"; }
  fs::path DesktopFile() const { return data_ / "applications" / "hydbudget.desktop"; }
  static std::string Read(const fs::path& p) { return text::ReadFileBytes(p); }

  fs::path root_;
  fs::path data_;
  std::optional<std::string> oldXdg_;
};

TEST_F(FileTypeRegistrationTest, WritesTheMimeTypeAndTheDesktopEntryOnlyOnce) {
  const FileTypeRegistrationResult first = RegisterProjectFileType("/opt/水利/bin");
  EXPECT_TRUE(first.Registered);
  EXPECT_TRUE(first.Changed);
  EXPECT_EQ(Read(MimeFile()),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"application/x-hydbudget-project\">\n"
            "    <comment>hydbudget document</comment>\n"
            "    <glob pattern=\"*.qpj\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n");
  EXPECT_EQ(Read(DesktopFile()),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=hydbudget\n"
            "Comment=hydbudget Application\n"
            "Exec=\"/opt/水利/bin/hydbudget\" %f\n"
            "MimeType=application/x-hydbudget-project;\n"
            "Terminal=false\n"
            "NoDisplay=true\n");

  // A second start finds both files as they should be and leaves them alone.
  const auto mimeTime = fs::last_write_time(MimeFile());
  const FileTypeRegistrationResult second = RegisterProjectFileType("/opt/水利/bin");
  EXPECT_TRUE(second.Registered);
  EXPECT_FALSE(second.Changed);
  EXPECT_EQ(fs::last_write_time(MimeFile()), mimeTime);

  // The program moved: the entry follows it.
  const FileTypeRegistrationResult moved = RegisterProjectFileType("/home/u/hyd/");
  EXPECT_TRUE(moved.Changed);
  EXPECT_NE(Read(DesktopFile()).find("Exec=\"/home/u/hyd/hydbudget\" %f\n"), std::string::npos);
  EXPECT_EQ(fs::last_write_time(MimeFile()), mimeTime);
}

TEST_F(FileTypeRegistrationTest, ExecQuotesAndEscapesTheProgramPath) {
  struct Case {
    std::string folder;
    std::string exec;  // the Exec line as it stands in the file
  };
  const Case cases[] = {
      {"/opt/my apps", "Exec=\"/opt/my apps/hydbudget\" %f"},
      {"/opt/100%", "Exec=\"/opt/100%%/hydbudget\" %f"},
      {"/opt/$x`y`", "Exec=\"/opt/\\\\$x\\\\`y\\\\`/hydbudget\" %f"},
      {"/opt/say\"hi\"", "Exec=\"/opt/say\\\\\"hi\\\\\"/hydbudget\" %f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string entry = DesktopEntryText(ProjectFileType(c.folder));
    EXPECT_NE(entry.find("\n" + c.exec + "\n"), std::string::npos) << entry;
  }
  // A path that an entry cannot carry registers nothing.
  FileTypeDescription broken = ProjectFileType("/opt");
  broken.Executable = "/opt/line\nbreak/hydbudget";
  EXPECT_EQ(DesktopEntryText(broken), "");
  EXPECT_FALSE(RegisterFileType(broken).Registered);
  EXPECT_FALSE(fs::exists(data_));
}

TEST_F(FileTypeRegistrationTest, DataFolderFollowsTheXdgRule) {
  EXPECT_EQ(UserDataFolder(), data_);
  ::setenv("XDG_DATA_HOME", "relative/data", 1);  // to be ignored
  const char* home = std::getenv("HOME");
  if (home && *home) {
    EXPECT_EQ(UserDataFolder(), fs::path(home) / ".local" / "share");
  }
}

TEST_F(FileTypeRegistrationTest, FailuresAreReportedNotThrown) {
  // A data folder that cannot be written (a file stands where the folder should be).
  text::WriteFileAtomic(root_ / "blocked", "x");
  const FileTypeRegistrationResult blocked =
      RegisterFileType(ProjectFileType("/opt/hyd"), root_ / "blocked" / "data");
  EXPECT_FALSE(blocked.Registered);

  // No data folder at all.
  EXPECT_FALSE(RegisterFileType(ProjectFileType("/opt/hyd"), fs::path()).Registered);

  // A read-only data folder (skipped when running as root, who may write anyway).
  if (::geteuid() != 0) {
    fs::create_directories(data_);
    ::chmod(data_.c_str(), 0500);
    EXPECT_FALSE(RegisterProjectFileType("/opt/hyd").Registered);
    ::chmod(data_.c_str(), 0700);
  }
}

}  // namespace

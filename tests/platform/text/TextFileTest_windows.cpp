// What only Windows shows: files held open by another program, the read-only attribute, and
// names in UTF-16 at the system's calls.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>

#include "ErrorNumber.h"
#include "TextFileFixture.h"
#include "platform/text/PathText.h"
#include "platform/text/StaleTemporaries.h"

namespace {

// Another program's open handle that shares nothing, as a spreadsheet program holds a workbook.
class HeldOpen {
 public:
  HeldOpen(const fs::path& path, DWORD share)
      : h_(::CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldOpen() {
    if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
  }
  bool IsOpen() const { return h_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE h_;
};

// The save of a file another program holds open fails as the save's failure (70, told apart from
// a read-only file's 75), the file keeps what it held, and nothing is left beside it; once the
// other program lets go, the save goes through.
TEST_F(TextFileTest, AFileHeldOpenByAnotherProgramIsNotReplacedAndSaysSo) {
  const fs::path file = folder_ / PathOf("报表.qpj");
  PutBytes(file, "old");
  {
    HeldOpen other(file, FILE_SHARE_READ);
    ASSERT_TRUE(other.IsOpen());
    EXPECT_EQ(ErrorNumberOf([&] { WriteTextFile(file, "new"); }), 70);
    EXPECT_EQ(ErrorNumberOf([&] { WriteFilesAtomic({{file, "new"}, {folder_ / "b.dpp", "b"}}); }), 70);
  }
  EXPECT_EQ(GetBytes(file), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"报表.qpj"});
  WriteTextFile(file, "new");
  EXPECT_EQ(GetBytes(file), "new");
}

TEST_F(TextFileTest, AReadOnlyFileIsNotReplaced) {
  const fs::path file = folder_ / PathOf("只读.txt");
  PutBytes(file, "keep");
  ASSERT_TRUE(::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(ErrorNumberOf([&] { WriteTextFile(file, "new"); }), 75);
  EXPECT_EQ(GetBytes(file), "keep");
  ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A path given as the program's UTF-8 text, also where it was made a path byte for byte (a
// std::string passed for a path), names the file whose UTF-16 name is the same characters.
TEST_F(TextFileTest, ChineseNamesReachTheSystemAsTheirCharacters) {
  const std::string name = "项目文件夹/定额数据.dpp";
  fs::create_directory(folder_ / PathOf("项目文件夹"));
  const std::string utf8 = Utf8Of(folder_) + "/" + name;
  WriteTextFile(utf8, "一");
  WriteTextFile(fs::path(utf8), "一");  // byte for byte
  const fs::path wide = folder_ / L"项目文件夹" / L"定额数据.dpp";
  EXPECT_EQ(GetBytes(wide), "\xD2\xBB");
  EXPECT_EQ(ReadTextFile(utf8), "一");
  EXPECT_EQ(Entries(), std::vector<std::string>{"项目文件夹"});
}

// A writer still at work holds its temporary; the sweep leaves it until the writer lets go.
TEST_F(TextFileTest, TheSweepLeavesATemporaryItsWriterHolds) {
  const fs::path target = folder_ / PathOf("工程.qpj");
  const fs::path held = folder_ / PathOf(text::testing::TemporaryNameOf(target, 4244, 1));
  PutBytes(held, "part");
  text::testing::SetWrittenTime(held, fs::file_time_type::clock::now() - std::chrono::hours(1));
  {
    const HANDLE writer = ::CreateFileW(held.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    RemoveStaleTemporariesIn(folder_);
    EXPECT_TRUE(fs::exists(held));
    ::CloseHandle(writer);
  }
  RemoveStaleTemporariesIn(folder_);
  EXPECT_FALSE(fs::exists(held));
}

}  // namespace

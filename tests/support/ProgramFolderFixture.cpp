#include "support/ProgramFolderFixture.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/sys/Paths.h"
#include "platform/sys/UserFolders.h"

namespace fs = std::filesystem;

namespace test {

namespace {

fs::path MakeTempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = (fs::path(tmp && *tmp ? tmp : "/tmp") / "hyd-program-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!::mkdtemp(buf.data())) throw std::runtime_error("cannot create a temporary program folder");
  return fs::path(buf.data());
}

// The user's documents folder while a program folder lives: a fresh folder beside it.
fs::path DocumentsBeside(const fs::path& folder) { return folder.string() + "-documents"; }

}  // namespace

TempProgramFolder::TempProgramFolder(bool copyData) : folder_(MakeTempFolder()) {
  // The programs' exports for the user go beside it, never into the real documents folder.
  fs::create_directory(DocumentsBeside(folder_));
  sys::testing::SetDocumentsFolder(DocumentsBeside(folder_).string());
  if (!copyData) return;
  // The pristine copy, not bin/: files a program run there has written must not leak into tests.
  const fs::path source(HYD_TEST_DATA_DIR);
  for (const char* name : {"sjwjb", "示例文件夹", "项目文件夹"}) {
    std::error_code ec;
    if (fs::is_directory(source / name, ec))
      fs::copy(source / name, folder_ / name, fs::copy_options::recursive);
  }
}

TempProgramFolder::~TempProgramFolder() {
  std::error_code ec;
  fs::remove_all(folder_, ec);
  fs::remove_all(DocumentsBeside(folder_), ec);
  sys::testing::SetDocumentsFolder({});
}

fs::path TempProgramFolder::File(std::string_view relative) const {
  return folder_ / sys::NativePath(relative);
}

}  // namespace test

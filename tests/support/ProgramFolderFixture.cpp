#include "support/ProgramFolderFixture.h"

#include <random>
#include <stdexcept>
#include <system_error>

#include "platform/sys/Paths.h"
#include "platform/sys/UserFolders.h"
#include "platform/text/PathText.h"

namespace fs = std::filesystem;

namespace test {

namespace {

// A fresh folder of the user's alone in the temporary folder ($TMPDIR, else /tmp; %TEMP%).
fs::path MakeTempFolder() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::error_code ec;
    const fs::path folder = fs::temp_directory_path(ec) / ("hyd-program-" + std::to_string(random()));
    if (!ec && fs::create_directory(folder, ec)) {
      fs::permissions(folder, fs::perms::owner_all, ec);
      return folder;
    }
  }
  throw std::runtime_error("cannot create a temporary program folder");
}

// The user's documents folder while a program folder lives: a fresh folder beside it.
fs::path DocumentsBeside(const fs::path& folder) {
  fs::path beside = folder;
  beside += "-documents";
  return beside;
}

}  // namespace

TempProgramFolder::TempProgramFolder(bool copyData) : folder_(MakeTempFolder()) {
  // The programs' exports for the user go beside it, never into the real documents folder.
  fs::create_directory(DocumentsBeside(folder_));
  sys::testing::SetDocumentsFolder(text::Utf8Of(DocumentsBeside(folder_)));
  if (!copyData) return;
  // The pristine copy, not bin/: files a program run there has written must not leak into tests.
  const fs::path source(HYD_TEST_DATA_DIR);
  for (const char8_t* name : {u8"sjwjb", u8"示例文件夹", u8"项目文件夹"}) {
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

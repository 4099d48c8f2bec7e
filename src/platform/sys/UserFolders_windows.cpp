#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shlobj.h>

#include <filesystem>

#include "platform/sys/UserFolders.h"
#include "platform/text/PathText.h"

namespace sys::detail {

// The user's 文档 (Documents) folder as the shell knows it.
std::string SystemDocumentsFolder() {
  PWSTR folder = nullptr;
  std::string out;
  if (::SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &folder) == S_OK) {
    std::error_code ec;
    const std::filesystem::path path(folder);
    if (std::filesystem::is_directory(path, ec)) out = text::Utf8Of(path);
  }
  ::CoTaskMemFree(folder);
  return out;
}

}  // namespace sys::detail

#include "platform/sys/UserFolders.h"

#include <optional>

namespace sys {

namespace {

std::optional<std::string>& Override() {
  static std::optional<std::string> folder;
  return folder;
}

}  // namespace

std::string DocumentsFolder() {
  if (Override()) return *Override();
  return detail::SystemDocumentsFolder();
}

namespace testing {
void SetDocumentsFolder(std::string folder) { Override() = std::move(folder); }
}  // namespace testing

}  // namespace sys

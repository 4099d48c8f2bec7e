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

namespace detail {

std::string DocumentsEntry(std::string_view userDirs, const std::string& home) {
  const std::string_view key = "XDG_DOCUMENTS_DIR=\"";
  while (!userDirs.empty()) {
    const std::size_t end = userDirs.find('\n');
    std::string_view line = userDirs.substr(0, end);
    userDirs = end == std::string_view::npos ? std::string_view() : userDirs.substr(end + 1);
    if (line.substr(0, key.size()) != key) continue;
    line.remove_prefix(key.size());
    const std::size_t quote = line.find('"');
    if (quote == std::string_view::npos) return {};
    std::string value(line.substr(0, quote));
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    return value.empty() || value.front() != '/' || value == home ? std::string() : value;
  }
  return {};
}

}  // namespace detail

namespace testing {
void SetDocumentsFolder(std::string folder) { Override() = std::move(folder); }
}  // namespace testing

}  // namespace sys

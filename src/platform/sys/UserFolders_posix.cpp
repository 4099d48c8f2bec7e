#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "platform/sys/UserFolders.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"

namespace sys {

namespace {

std::string HomeFolder() {
  const passwd* pw = ::getpwuid(::geteuid());
  return pw && pw->pw_dir ? std::string(pw->pw_dir) : std::string();
}

// XDG_DOCUMENTS_DIR="$HOME/文档" in the user's user-dirs.dirs, with $HOME put in.
std::string UserDirsEntry(const std::string& home) {
  std::string bytes;
  try {
    bytes = text::ReadFileBytes(home + "/.config/user-dirs.dirs", 1u << 20);
  } catch (const vb::Error&) {
    return {};  // none, or no file that can be read (a fifo is not waited on)
  }
  std::istringstream in(bytes);
  const std::string key = "XDG_DOCUMENTS_DIR=\"";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key, 0) != 0) continue;
    std::string value = line.substr(key.size());
    const auto quote = value.find('"');
    if (quote == std::string::npos) return {};
    value.resize(quote);
    if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
    return value.empty() || value.front() != '/' || value == home ? std::string() : value;
  }
  return {};
}

}  // namespace

namespace detail {

std::string SystemDocumentsFolder() {
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  std::error_code ec;
  for (const std::string& candidate : {UserDirsEntry(home), home + "/Documents"})
    if (!candidate.empty() && std::filesystem::is_directory(candidate, ec)) return candidate;
  return {};
}

}  // namespace detail

}  // namespace sys

#include <pwd.h>
#include <unistd.h>

#include <filesystem>

#include "platform/sys/UserFolders.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"

namespace sys {

namespace {

std::string HomeFolder() {
  const passwd* pw = ::getpwuid(::geteuid());
  return pw && pw->pw_dir ? std::string(pw->pw_dir) : std::string();
}

// The entry of the user's user-dirs.dirs.
std::string UserDirsEntry(const std::string& home) {
  std::string bytes;
  try {
    bytes = text::ReadFileBytes(home + "/.config/user-dirs.dirs", 1u << 20);
  } catch (const vb::Error&) {
    return {};  // none, or no file that can be read (a fifo is not waited on)
  }
  return detail::DocumentsEntry(bytes, home);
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

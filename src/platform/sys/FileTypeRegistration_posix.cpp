/*
 * Finds the user's data folder, passes it to the two-argument RegisterFileType, and runs the
 * desktop's cache tools on it. Registering does not start those tools: a caller that sees a change
 * calls RefreshFileTypeCaches itself.
 */
#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sys/FileTypeRegistration.h"

namespace fs = std::filesystem;

namespace sys {

namespace {

fs::path HomeFolder() {
  // A HOME that is set but empty counts as unset and falls through to the user database.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return {};
}

void RunQuietly(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  // The pointers borrow the text of args, which must stay alive and unchanged until the spawn call
  // returns.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return;
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    // A signal can interrupt the wait, so it is repeated until the child is reaped; its exit
    // status is not looked at.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  posix_spawn_file_actions_destroy(&actions);
}

}  // namespace

const char* const kProgramFile = "hydbudget";

fs::path UserDataFolder() {
  // The XDG rule: a relative value is to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    return xdg;
  const fs::path home = HomeFolder();
  // An empty result makes RegisterFileType write nothing.
  if (home.empty() || !home.is_absolute()) return {};
  return home / ".local" / "share";
}

FileTypeRegistrationResult RegisterFileType(const FileTypeDescription& type) noexcept {
  try {
    return RegisterFileType(type, UserDataFolder());
  } catch (...) {
    return {};
  }
}

void RefreshFileTypeCaches(const fs::path& dataFolder) noexcept {
  try {
    if (dataFolder.empty()) return;
    RunQuietly({"update-mime-database", (dataFolder / "mime").string()});
    RunQuietly({"update-desktop-database", (dataFolder / "applications").string()});
  } catch (...) {
  }
}

}  // namespace sys

#include "platform/sys/FileClaim.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"

namespace sys {

namespace {

std::uint64_t HashOf(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// The lock files this process holds now, by their tokens.
std::mutex& HeldMutex() {
  static std::mutex m;
  return m;
}
std::set<std::string>& HeldTokens() {
  static std::set<std::string> tokens;
  return tokens;
}
bool HeldHere(const std::string& token) {
  std::lock_guard<std::mutex> lock(HeldMutex());
  return HeldTokens().count(token) > 0;
}

std::string UserName() {
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) return pw->pw_name;
  return std::to_string(::geteuid());
}

std::string HostName() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

struct LockText {
  LockHolder holder;
  std::string token;
};

std::optional<LockText> ReadLock(const std::filesystem::path& lockFile) {
  std::string bytes;
  try {
    bytes = text::ReadFileBytes(lockFile, 4096);
  } catch (const vb::Error&) {
    return std::nullopt;
  }
  std::istringstream in(bytes);
  LockText t;
  std::string pid;
  std::getline(in, pid);
  std::getline(in, t.holder.user);
  std::getline(in, t.holder.host);
  std::getline(in, t.token);
  try {
    t.holder.pid = std::stol(pid);
  } catch (const std::exception&) {
    return std::nullopt;  // not a lock this program wrote: taken over
  }
  return t;
}

// A lock of this machine whose process has ended is stale; one of another machine cannot be
// checked and counts as held.
bool IsLive(const LockText& t) {
  if (t.holder.host != HostName()) return true;
  if (t.holder.pid == ::getpid()) return HeldHere(t.token);
  if (t.holder.pid <= 0) return false;
  return ::kill(static_cast<pid_t>(t.holder.pid), 0) == 0 || errno == EPERM;
}

bool WriteNew(const std::filesystem::path& lockFile, const std::string& content) {
  const int fd = ::open(lockFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  ::close(fd);
  if (!written) ::unlink(lockFile.c_str());
  return written;
}

}  // namespace

FileStamp StampOfRead(const std::filesystem::path& path, std::string_view bytes) {
  FileStamp s;
  s.exists = true;
  s.size = bytes.size();
  s.hash = HashOf(bytes);
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0)
    s.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return s;
}

FileStamp StampOf(const std::filesystem::path& path) {
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0 || !S_ISREG(before.st_mode)) return {};
  try {
    return StampOfRead(path, text::ReadFileBytes(path));
  } catch (const vb::Error&) {
    return {};
  }
}

bool ChangedSince(const std::filesystem::path& path, const FileStamp& stamp) {
  struct stat info {};
  const bool there = ::stat(path.c_str(), &info) == 0;
  // A file that was not there when it was read and is there now is another program's.
  if (!stamp.exists) return there;
  if (!there) return false;
  const FileStamp now = StampOf(path);
  // A file that is there but cannot be read any more is not the one that was read.
  if (!now.exists) return true;
  return !(now == stamp);
}

std::filesystem::path FileLock::LockFileOf(const std::filesystem::path& file) {
  return file.parent_path() / ("." + file.filename().string() + ".lock");
}

std::optional<LockHolder> FileLock::Claim(const std::filesystem::path& file) {
  Release();
  const std::filesystem::path lockFile = LockFileOf(file);
  static std::uint64_t counter = 0;
  std::string token;
  {
    std::lock_guard<std::mutex> lock(HeldMutex());
    token = std::to_string(::getpid()) + "-" + std::to_string(++counter) + "-" +
            std::to_string(reinterpret_cast<std::uintptr_t>(this));
  }
  const std::string content =
      std::to_string(::getpid()) + "\n" + UserName() + "\n" + HostName() + "\n" + token + "\n";
  // Two tries: the second after a stale lock was taken away.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (WriteNew(lockFile, content)) {
      std::lock_guard<std::mutex> lock(HeldMutex());
      HeldTokens().insert(token);
      lockFile_ = lockFile;
      token_ = token;
      return std::nullopt;
    }
    if (errno != EEXIST) return std::nullopt;
    const std::optional<LockText> there = ReadLock(lockFile);
    if (there && IsLive(*there)) return there->holder;
    ::unlink(lockFile.c_str());
  }
  return std::nullopt;
}

void FileLock::Release() {
  if (lockFile_.empty()) return;
  const std::optional<LockText> there = ReadLock(lockFile_);
  if (there && there->token == token_) ::unlink(lockFile_.c_str());
  {
    std::lock_guard<std::mutex> lock(HeldMutex());
    HeldTokens().erase(token_);
  }
  lockFile_.clear();
  token_.clear();
}

}  // namespace sys

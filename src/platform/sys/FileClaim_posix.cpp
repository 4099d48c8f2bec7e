#ifndef _WIN32
// The stamps and the locks on Linux: stat's size, nanosecond time and device and inode; flock on
// the lock file, which the kernel lets go of when the holding process ends however it ends.
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/sys/FileClaim.h"
#include "platform/sys/FileClaimOs.h"

namespace sys {

namespace claim {

namespace {

FileFacts FactsOfStat(const struct stat& info) {
  FileFacts f;
  f.regular = S_ISREG(info.st_mode);
  f.size = static_cast<std::uintmax_t>(info.st_size);
  f.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  f.id = {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
  return f;
}

// Descriptors closed however a step ends.
struct Fd {
  explicit Fd(int fd) : fd(fd) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int Release() { return std::exchange(fd, -1); }
  int fd;
};

}  // namespace

std::optional<FileFacts> FactsOf(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FactsOfStat(info);
}

std::optional<std::uint64_t> HashOfFile(const std::filesystem::path& path) {
  // Not held open waiting for a writer: a fifo put in the file's place is no file.
  Fd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  char block[kStampBlock];
  StampHash hash;
  for (;;) {
    const ssize_t got = ::read(file.fd, block, kStampBlock);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    hash.Add({block, static_cast<std::size_t>(got)});
  }
  return hash.Value();
}

}  // namespace claim

LockHolder ThisHolder() {
  LockHolder h;
  h.pid = static_cast<long>(::getpid());
  if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) h.user = pw->pw_name;
  else h.user = std::to_string(::geteuid());
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) == 0) h.host = name;
  return h;
}

namespace {

LockHolder ReadHolder(int fd) {
  char text[1024];
  const ssize_t got = ::pread(fd, text, sizeof text, 0);
  return ParseLockText(got > 0 ? std::string_view(text, static_cast<std::size_t>(got)) : std::string_view());
}

}  // namespace

std::optional<LockHolder> FileLock::Claim(const std::filesystem::path& file) {
  Release();
  const std::filesystem::path lockFile = LockFileOf(file);
  // A few tries: each lost only to a holder that let go and removed the file meanwhile.
  for (int attempt = 0; attempt < 4; ++attempt) {
    // Never through a link: the names are written into what is opened.
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    claim::Fd fd(::open(lockFile.c_str(), O_RDWR | O_CREAT | flags, 0644));
    const bool writable = fd.fd >= 0;
    // A folder this user may not write can still hold another's lock to be told of.
    if (!writable) fd.fd = ::open(lockFile.c_str(), O_RDONLY | flags);
    if (fd.fd < 0) return std::nullopt;
    struct stat opened {};
    if (::fstat(fd.fd, &opened) != 0 || !S_ISREG(opened.st_mode)) return std::nullopt;
    if (::flock(fd.fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK || errno == EINTR) return ReadHolder(fd.fd);
      return std::nullopt;  // no locks on this file system: the lock only warns
    }
    // The holder before removes its file while it still holds the lock: a lock taken on a file
    // no longer under the name is no lock.
    struct stat named {};
    if (::lstat(lockFile.c_str(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
      continue;
    // Names that cannot be written leave the lock held all the same; a second program is
    // then told without them.
    if (writable && ::ftruncate(fd.fd, 0) == 0) {
      const std::string text = LockText(ThisHolder());
      if (::pwrite(fd.fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) (void)::ftruncate(fd.fd, 0);
    }
    lockFile_ = lockFile;
    handle_ = fd.Release();
    return std::nullopt;
  }
  return std::nullopt;
}

void FileLock::Release() {
  if (lockFile_.empty()) return;
  // Removed while still locked, so that no one takes the lock of a file about to go.
  ::unlink(lockFile_.c_str());
  ::close(static_cast<int>(handle_));
  handle_ = -1;
  lockFile_.clear();
}

}  // namespace sys

#endif

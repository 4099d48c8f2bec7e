#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/text/FileCalls.h"
#include "platform/text/FileError.h"
#include "platform/vb/Error.h"

namespace fs = std::filesystem;

namespace text::detail {

namespace {

// The mode a new file gets from open(2): read once, before anything else runs, since the only
// way to learn it changes it for a moment.
const mode_t newFileMode = [] {
  const mode_t mask = ::umask(077);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}();

int Fd(const HeldHandle& h) { return static_cast<int>(h.Native()); }

Fault FaultOf(int err) {
  switch (err) {
    case 0: return Fault::kNone;
    case EEXIST: return Fault::kExists;
    case ENOENT: return Fault::kNotFound;
    case ENOTDIR: return Fault::kNoFolder;
    case ENOSPC:
    case EDQUOT: return Fault::kDiskFull;
    default: return Fault::kAccess;
  }
}

}  // namespace

bool HeldHandle::Close() {
  if (native_ == kNone) return true;
  const bool ok = ::close(Fd(*this)) == 0;
  native_ = kNone;
  return ok;
}

EntryInfo Inspect(const fs::path& path) {
  EntryInfo info;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return info;
  info.exists = true;
  info.regular = S_ISREG(st.st_mode);
  info.folder = S_ISDIR(st.st_mode);
  info.link = S_ISLNK(st.st_mode);
  info.mine = st.st_uid == ::geteuid();
  std::error_code ec;
  if (!info.link) info.written = fs::last_write_time(path, ec);
  if (ec) info.written = fs::file_time_type::max();  // unknown: never taken for old
  return info;
}

Fault CreateNewFile(const fs::path& path, HeldHandle& out) {
  // Only its writer can read it while it is written: it may hold a project's password code.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return FaultOf(errno);
  ::flock(fd, LOCK_EX);  // in use: no clean-up of stale files takes it while it is open
  out = HeldHandle(fd);
  return Fault::kNone;
}

long long WriteSome(HeldHandle& file, const char* data, std::size_t size, Fault& fault) {
  for (;;) {
    const ssize_t n = ::write(Fd(file), data, size);
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    fault = FaultOf(errno);
    return -1;
  }
}

Fault FlushToDisk(HeldHandle& file) {
  if (::fsync(Fd(file)) != 0) return FaultOf(errno);
  // A close reports what a network file system could not write; the lock stays with a copy of
  // the descriptor until the file is renamed or gone.
  const int lock = ::fcntl(Fd(file), F_DUPFD_CLOEXEC, 0);
  if (lock < 0) return Fault::kNone;
  const bool closed = file.Close();
  file = HeldHandle(lock);
  return closed ? Fault::kNone : Fault::kAccess;
}

void SetAccessLike(HeldHandle& file, const fs::path& replaced, bool ownerOnly) {
  // The finished file takes the mode of the file it replaces, or of any new file, or is the
  // owner's alone; it is set before the rename, so the target never has another.
  struct stat st {};
  mode_t mode = newFileMode;
  if (ownerOnly) mode = 0600;
  else if (::stat(replaced.c_str(), &st) == 0) mode = st.st_mode & 07777;
  if (mode != 0600) ::fchmod(Fd(file), mode);  // a file system without modes is no failure
}

Fault ReplaceWith(const fs::path& from, const fs::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? Fault::kNone : FaultOf(errno);
}

Fault LinkAs(const fs::path& existing, const fs::path& name) {
  return ::link(existing.c_str(), name.c_str()) == 0 ? Fault::kNone : FaultOf(errno);
}

bool RemoveFile(const fs::path& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

Fault WritableTarget(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return Fault::kNone;
  // A read-only file is refused rather than replaced behind the user's back.
  return S_ISREG(st.st_mode) && ::access(path.c_str(), W_OK) == 0 ? Fault::kNone : Fault::kAccess;
}

fs::path FollowUsersLinks(const fs::path& path) {
  fs::path p = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    if (st.st_uid != ::geteuid() && st.st_uid != 0) RaiseFileError(vb::kPathFileAccess, path);
    std::error_code ec;
    fs::path next = fs::read_symlink(p, ec);
    if (ec || next.empty()) RaiseFileError(vb::kPathFileAccess, path);
    p = next.is_absolute() ? next : FolderOf(p) / next;
  }
  RaiseFileError(vb::kPathFileAccess, path);  // a loop of links
}

Fault OpenForReading(const fs::path& path, HeldHandle& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return FaultOf(errno);
  HeldHandle file(fd);
  // The test is made on the file that was opened, not on its name.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return Fault::kAccess;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  out = std::move(file);
  return Fault::kNone;
}

long long ReadSome(HeldHandle& file, char* data, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(Fd(file), data, size);
    if (n >= 0 || errno != EINTR) return n;
  }
}

HeldHandle OpenToRead(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  return fd < 0 ? HeldHandle() : HeldHandle(fd);
}

HeldHandle TryHold(const fs::path& path, bool folder) {
  HeldHandle h = OpenToRead(path);
  if (!h.IsOpen()) return h;
  struct stat st {};
  if (::fstat(Fd(h), &st) != 0 || S_ISDIR(st.st_mode) != folder || ::flock(Fd(h), LOCK_EX | LOCK_NB) != 0)
    return HeldHandle();
  return h;
}

Fault HoldToRead(const fs::path& path, HeldHandle& out, int milliseconds) {
  HeldHandle h = OpenToRead(path);
  if (!h.IsOpen()) return errno == ENOENT ? Fault::kNotFound : Fault::kAccess;
  struct stat st {};
  if (::fstat(Fd(h), &st) != 0 || !S_ISREG(st.st_mode)) return Fault::kAccess;
  for (int waited = 0; ::flock(Fd(h), LOCK_EX | LOCK_NB) != 0; waited += 10) {
    if (waited >= milliseconds) return Fault::kHeldOpen;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  out = std::move(h);
  return Fault::kNone;
}

HeldHandle HoldReplaced(const fs::path& path) { return TryHold(path, false); }

bool SetWrittenTime(const fs::path& path, fs::file_time_type time) {
  std::error_code ec;
  fs::last_write_time(path, time, ec);
  return !ec;
}

long long SizeOf(HeldHandle& file) {
  struct stat st {};
  if (::fstat(Fd(file), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<long long>(st.st_size);
}

bool ReadExactly(HeldHandle& file, std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::read(Fd(file), text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool StillNames(HeldHandle& file, const fs::path& path) {
  struct stat held {}, named {};
  return ::fstat(Fd(file), &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
         held.st_dev == named.st_dev;
}

Fault CreatePrivateFolder(const fs::path& path, HeldHandle& out) {
  if (::mkdir(path.c_str(), 0700) != 0) return FaultOf(errno);
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    ::flock(fd, LOCK_EX);
    out = HeldHandle(fd);
  }
  return Fault::kNone;
}

bool RemoveEmptyFolder(const fs::path& path) { return ::rmdir(path.c_str()) == 0; }

unsigned long ProcessNumber() { return static_cast<unsigned long>(::getpid()); }

const std::string& HostMark() {
  static const std::string mark = [] {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) name[0] = '\0';
    return HostMarkOf(name);
  }();
  return mark;
}

}  // namespace text::detail

#include "platform/text/OutputFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "platform/text/FileError.h"
#include "platform/vb/Error.h"

namespace text {
namespace {

constexpr int kFileAlreadyExists = 58;
std::atomic<int> failingWith{0};

}  // namespace

OutputFile::OutputFile(const std::filesystem::path& path) : path_(path) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd_ < 0) Raise(errno);
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(static_cast<int>(fd_));
}

void OutputFile::Raise(int err) const {
  // A file system that is full may say so by another error; its free space tells.
  struct statvfs fs {};
  const std::filesystem::path folder = detail::FolderOf(path_);
  if (err != ENOENT && err != ENOTDIR && ::statvfs(folder.c_str(), &fs) == 0 && (fs.f_bavail == 0 || fs.f_favail == 0))
    err = ENOSPC;
  detail::RaiseFileError(err, path_, false);
}

void OutputFile::Write(const void* data, std::size_t n) {
  if (const int err = failingWith.load()) Raise(err);
  const char* p = static_cast<const char*>(data);
  std::size_t done = 0;
  while (done < n) {
    const ssize_t w = ::pwrite(static_cast<int>(fd_), p + done, n - done, static_cast<off_t>(position_ + done));
    if (w < 0) {
      if (errno == EINTR) continue;
      Raise(errno);
    }
    done += static_cast<std::size_t>(w);
  }
  position_ += n;
  if (position_ > size_) size_ = position_;
}

void OutputFile::Seek(uint64_t position) { position_ = position; }

void OutputFile::Close() {
  const int fd = static_cast<int>(fd_);
  fd_ = -1;
  const bool synced = ::fsync(fd) == 0;
  const int err = errno;
  if (::close(fd) != 0) Raise(errno);
  if (!synced && err != EINVAL) Raise(err);  // a file system that cannot sync is no failure
}

void MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  const int err = errno;
  if (err == EEXIST) vb::Raise(kFileAlreadyExists, vb::DefaultDescription(kFileAlreadyExists) + ": " + to.string());
  detail::RaiseFileError(err, to, false);
}

std::size_t LongestNameIn(const std::filesystem::path& folder) {
  const long most = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return static_cast<std::size_t>(most > 0 ? most : 255);
}

bool IsOwnWritableFolder(const std::filesystem::path& folder) {
  struct stat st {};
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         ::access(folder.c_str(), W_OK) == 0;
}

std::filesystem::path OwnTemporaryFolder(std::string_view name) {
  const uid_t me = ::geteuid();
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::temp_directory_path(ec) / (std::string(name) + "-" + std::to_string(me));
  if (ec) throw vb::Error(vb::kPathNotFound);
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) throw vb::Error(vb::kPathFileAccess);
  // Whoever made it, it must be a folder of ours (not a link to one) that no one else can enter.
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != me) throw vb::Error(vb::kPathFileAccess);
  if ((st.st_mode & 077) != 0 && ::chmod(dir.c_str(), 0700) != 0) throw vb::Error(vb::kPathFileAccess);
  return dir;
}

namespace testing {
void FailOutputFilesWith(int err) { failingWith = err; }
}  // namespace testing

}  // namespace text

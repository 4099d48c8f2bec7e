#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "platform/text/FileFacts.h"
#include "platform/vb/Error.h"

namespace fs = std::filesystem;

namespace text {

StampResult StampOf(const fs::path& path, FileStamp& out) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0)
    return errno == ENOENT || errno == ENOTDIR ? StampResult::kMissing : StampResult::kUnreadable;
  if (S_ISDIR(info.st_mode)) return StampResult::kFolder;
  out.size = static_cast<std::uintmax_t>(info.st_size);
  out.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  out.changedNs = static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
  out.file = static_cast<std::uintmax_t>(info.st_ino);
  out.volume = static_cast<std::uintmax_t>(info.st_dev);
  return StampResult::kFile;
}

bool FolderIsFull(const fs::path& folder) {
  struct statvfs fs {};
  return ::statvfs(folder.c_str(), &fs) == 0 && (fs.f_bavail == 0 || fs.f_favail == 0);
}

std::size_t LongestNameIn(const fs::path& folder) {
  const long nameMax = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return static_cast<std::size_t>(nameMax > 0 ? nameMax : 255);
}

bool IsOwnWritableFolder(const fs::path& folder) {
  struct stat st {};
  return !folder.empty() && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         ::access(folder.c_str(), W_OK) == 0;
}

void MakeOwnFolder(const fs::path& dir) {
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) throw vb::Error(vb::kPathFileAccess);
  // Whoever made it, it must be a folder of ours (not a link to one) that no one else can enter.
  struct stat st {};
  if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
    throw vb::Error(vb::kPathFileAccess);
  if ((st.st_mode & 077) != 0 && ::chmod(dir.c_str(), 0700) != 0) throw vb::Error(vb::kPathFileAccess);
}

std::string UserMark() { return std::to_string(::geteuid()); }

}  // namespace text

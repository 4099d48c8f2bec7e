/*
 * Answers questions about files and folders through stat and statvfs, turning failed calls into
 * plain results instead of raising.
 */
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
  // Widened before multiplying, so a narrow time_t cannot overflow: 2 s and 5 ns give 2000000005.
  out.modifiedNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  out.changedNs = static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
  out.file = static_cast<std::uintmax_t>(info.st_ino);
  out.volume = static_cast<std::uintmax_t>(info.st_dev);
  return StampResult::kFile;
}

bool FolderIsFull(const fs::path& folder) {
  struct statvfs fs {};
  // f_bavail leaves out blocks reserved for privileged users. A failed call answers false.
  return ::statvfs(folder.c_str(), &fs) == 0 && (fs.f_bavail == 0 || fs.f_favail == 0);
}

}  // namespace text

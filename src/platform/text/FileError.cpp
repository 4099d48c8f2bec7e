#include "platform/text/FileError.h"

#include <cerrno>
#include <system_error>

#include "platform/vb/Error.h"

namespace text::detail {

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

bool FolderExists(const std::filesystem::path& folder) {
  std::error_code ec;
  return std::filesystem::is_directory(folder, ec);
}

void RaiseFileError(int number, const std::filesystem::path& path) {
  vb::Raise(number, vb::DefaultDescription(number) + ": " + path.string());
}

void RaiseFileError(int err, const std::filesystem::path& path, bool reading) {
  int number = vb::kPathFileAccess;
  if (err == ENOENT)
    number = reading && FolderExists(FolderOf(path)) ? vb::kFileNotFound : vb::kPathNotFound;
  else if (err == ENOTDIR)
    number = vb::kPathNotFound;
  else if (err == ENOSPC || err == EDQUOT)
    number = vb::kDiskFull;
  RaiseFileError(number, path);
}

}  // namespace text::detail

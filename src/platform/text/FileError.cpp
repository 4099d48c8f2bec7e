/*
 * Turns a failed file operation into a raised error whose text ends with the path. An errno is
 * first sorted into a Fault, the Fault picks the number, and the two-argument RaiseFileError
 * raises it.
 */
#include "platform/text/FileError.h"

#include <cerrno>
#include <system_error>

#include "platform/text/FileCalls.h"
#include "platform/text/PathText.h"
#include "platform/vb/Error.h"

namespace text::detail {

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  // An empty path is no directory, so without "." FolderExists would answer false for a bare name.
  const std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

bool FolderExists(const std::filesystem::path& folder) {
  // Taking the error code keeps a failed look-up from throwing; it counts as no folder.
  std::error_code ec;
  return std::filesystem::is_directory(folder, ec);
}

void RaiseFileError(int number, const std::filesystem::path& path) {
  vb::Raise(number, vb::DefaultDescription(number) + ": " + Utf8Of(path));
}

void RaiseFileError(int err, const std::filesystem::path& path, bool reading) {
  Fault fault = Fault::kAccess;
  if (err == ENOENT) fault = Fault::kNotFound;
  else if (err == ENOTDIR) fault = Fault::kNoFolder;
  else if (err == ENOSPC) fault = Fault::kDiskFull;
#ifdef EDQUOT
  else if (err == EDQUOT) fault = Fault::kDiskFull;
#endif
  RaiseFault(fault, path, reading);
}

void RaiseFault(Fault fault, const std::filesystem::path& path, bool reading) {
  int number = vb::kPathFileAccess;
  switch (fault) {
    case Fault::kNotFound:
      // When not reading, the folder is not looked up and the answer is kPathNotFound.
      number = reading && FolderExists(FolderOf(path)) ? vb::kFileNotFound : vb::kPathNotFound;
      break;
    case Fault::kNoFolder: number = vb::kPathNotFound; break;
    case Fault::kDiskFull: number = vb::kDiskFull; break;
    case Fault::kHeldOpen: number = vb::kPermissionDenied; break;
    default: break;
  }
  RaiseFileError(number, path);
}


}  // namespace text::detail

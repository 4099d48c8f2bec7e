#pragma once
// The vb::Error numbers that failed file operations raise.
#include <filesystem>

namespace text::detail {

// The folder a path's file lives in ("." for a bare name).
std::filesystem::path FolderOf(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& folder);

[[noreturn]] void RaiseFileError(int number, const std::filesystem::path& path);
// Raises for a failed POSIX call on `path` with errno `err`: a missing file in an existing folder
// is 53 when reading, a missing folder 76, a full disk (or quota) 61, everything else 75.
[[noreturn]] void RaiseFileError(int err, const std::filesystem::path& path, bool reading);

}  // namespace text::detail

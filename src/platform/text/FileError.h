#pragma once
// The vb::Error numbers that failed file operations raise.
#include <filesystem>

namespace text::detail {

// The folder a path's file lives in ("." for a bare name).
std::filesystem::path FolderOf(const std::filesystem::path& path);
bool FolderExists(const std::filesystem::path& folder);

[[noreturn]] void RaiseFileError(int number, const std::filesystem::path& path);

}  // namespace text::detail

#pragma once
// What the system says about files and folders, for code outside the platform that must not call
// the system itself: a file's stamp and a folder's room.
#include <cstdint>
#include <filesystem>
#include <string>

namespace text {

// What tells one state of a file from another: size, times, and which file the name names.
struct FileStamp {
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;  // last write, ns since the system's epoch
  std::int64_t changedNs = 0;   // last change of the file or its attributes
  std::uintmax_t file = 0;      // the file's number on its volume
  std::uintmax_t volume = 0;
  bool operator==(const FileStamp&) const = default;
};
enum class StampResult { kFile, kMissing, kFolder, kUnreadable };
// The stamp of what the path names (links followed); kMissing when there is nothing (or a file
// stands where a folder should), kFolder for a folder.
StampResult StampOf(const std::filesystem::path& path, FileStamp& out);

// No room is left on the folder's disk (or for this user there).
bool FolderIsFull(const std::filesystem::path& folder);
}  // namespace text

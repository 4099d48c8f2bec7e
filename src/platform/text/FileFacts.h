#pragma once
// What the system says about files and folders, for code outside the platform that must not call
// the system itself: a file's stamp, a folder's room and name length, this user's own folders.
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
// The longest name the folder's file system takes, in bytes of UTF-8 (255 where unknown).
std::size_t LongestNameIn(const std::filesystem::path& folder);
// Whether the folder is this user's own and this user may write in it.
bool IsOwnWritableFolder(const std::filesystem::path& folder);
// Makes the folder for this user alone, or finds it so (made by this user, no link, entered by no
// one else: its access is narrowed when it is wider); raises 75 when that cannot be.
void MakeOwnFolder(const std::filesystem::path& folder);
// A mark of the running user for names in a folder users share (the user's number, or name).
std::string UserMark();

}  // namespace text

#pragma once
// Two programs on one file. A program that opens a project or a library claims it with a lock
// file beside it, so that a second program opening it can say so; and it keeps the stamp of what
// it read, so that a save can tell that another program has written the file meanwhile and ask
// before it replaces that work.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

// What a file was when it was read: size, modification time and a hash of its bytes.
struct FileStamp {
  bool exists = false;
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;
  std::uint64_t hash = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the bytes just read from `path`; the time is taken from the file now. A file
// rewritten between the read and this call gets a newer time than the bytes had, so the next
// check finds it changed: it asks once too often, never once too few.
FileStamp StampOfRead(const std::filesystem::path& path, std::string_view bytes);
// The stamp of the file as it is now (read whole). A missing or unreadable file has none.
FileStamp StampOf(const std::filesystem::path& path);
// True when a file is not the one stamped: rewritten, replaced, or made where there was none
// (a stamp without `exists`). A file that is gone now holds nothing a save could lose.
bool ChangedSince(const std::filesystem::path& path, const FileStamp& stamp);

// Who holds a lock, as its lock file names them.
struct LockHolder {
  long pid = 0;
  std::string user;
  std::string host;
};

// The lock of one file: the hidden file ".<name>.lock" beside it, naming the process, the user
// and the machine. A lock whose process has ended on this machine is stale and is taken over.
// Each claim is its own holder, so two program objects of one process are two holders too.
class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Claims `file` for this holder, first letting go of what it held. When another running
  // program holds it, nothing is claimed and that holder comes back. A folder where no lock can
  // be written (read-only, gone) claims nothing and reports no holder: the lock only warns.
  std::optional<LockHolder> Claim(const std::filesystem::path& file);
  // Removes the lock file when it is still this holder's.
  void Release();
  bool Holds() const { return !lockFile_.empty(); }
  // The lock file held; empty when none is.
  const std::filesystem::path& LockFile() const { return lockFile_; }

  static std::filesystem::path LockFileOf(const std::filesystem::path& file);

 private:
  std::filesystem::path lockFile_;
  std::string token_;
};

}  // namespace sys

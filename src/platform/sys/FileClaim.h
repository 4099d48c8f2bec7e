#pragma once
// Two programs on one file. A program that opens a project or a library claims it with a lock
// file beside it, so that a second program opening it can say so; and it keeps the stamp of what
// it read, so that a save can tell that another program has written the file meanwhile and ask
// before it replaces that work.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sys {

// Which file a name leads to: the device or volume and the file's number on it. A file replaced
// under the same name (a rename over it) is another file.
struct FileId {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  bool operator==(const FileId&) const = default;
};

// What a file was when it was read: size, modification time, which file, and a hash of its bytes.
struct FileStamp {
  bool exists = false;
  std::uintmax_t size = 0;
  std::int64_t modifiedNs = 0;
  FileId id;
  std::uint64_t hash = 0;
  bool operator==(const FileStamp&) const = default;
};

// The hash of a stamp, fed in pieces of any length: the same bytes give the same value however
// they are cut, so a file read in blocks hashes as its bytes held whole.
class StampHash {
 public:
  void Add(std::string_view bytes);
  std::uint64_t Value() const;
  // The bytes added so far.
  std::uint64_t Length() const { return length_; }

 private:
  void Words(const unsigned char* p, std::size_t pairs);
  std::uint64_t state_ = 0x243f6a8885a308d3ull;
  std::uint64_t length_ = 0;
  unsigned char pending_[16] = {};
  std::size_t pendingSize_ = 0;
};

// The block a file is hashed in, on the stack: a check holds no more of the file than this and
// asks for no memory, so that it cannot fail where a large project has used up the rest.
inline constexpr std::size_t kStampBlock = std::size_t{64} << 10;

// The stamp of the bytes just read from `path` (or just written to it); the time and the file
// are taken from the file now. A file rewritten between the read and this call gets a newer time
// than the bytes had, so the next check hashes it and finds it changed: it asks once too often,
// never once too few.
FileStamp StampOfRead(const std::filesystem::path& path, std::string_view bytes);
// The same for bytes hashed as they were written, a block at a time.
FileStamp StampOfWritten(const std::filesystem::path& path, const StampHash& written);
// The stamp of the file as it is now, its bytes hashed a block at a time. A missing or
// unreadable file has none.
FileStamp StampOf(const std::filesystem::path& path);
// True when a file is not the one stamped: other bytes, or made where there was none (a stamp
// without `exists`). Size, time and file decide first; the bytes are hashed only when the size
// agrees and the time or the file does not, so a file touched, or replaced by a copy of the same
// bytes, is not taken as changed. A file that is gone now holds nothing a save could lose.
bool ChangedSince(const std::filesystem::path& path, const FileStamp& stamp);

// Who holds a lock, as its lock file names them (empty names when the holder had not written
// them yet, or could not).
struct LockHolder {
  long pid = 0;
  std::string user;
  std::string host;
};

// The lock of one file: the hidden file ".<name>.lock" beside it, locked by the operating system
// for as long as its holder keeps it, and naming the process, the user and the machine. A holder
// that ends in any way, a crash included, lets go of it: no guess whether a holder still runs.
// Each claim is its own holder, so two program objects of one process are two holders too.
class FileLock {
 public:
  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  // A lock handed on stays held: a save under a new name keeps the lock it took for that name.
  FileLock(FileLock&& other) noexcept { Swap(other); }
  FileLock& operator=(FileLock&& other) noexcept {
    if (this != &other) {
      Release();
      Swap(other);
    }
    return *this;
  }

  // Claims `file` for this holder, first letting go of what it held. When another holder has
  // it, nothing is claimed and that holder comes back. A folder where no lock can be made or
  // locked (read-only, gone, a file system without locks) claims nothing and reports no holder:
  // the lock only warns.
  std::optional<LockHolder> Claim(const std::filesystem::path& file);
  // Lets go of the lock and removes its file.
  void Release();
  bool Holds() const { return !lockFile_.empty(); }
  // The lock file held; empty when none is.
  const std::filesystem::path& LockFile() const { return lockFile_; }

  static std::filesystem::path LockFileOf(const std::filesystem::path& file);

 private:
  void Swap(FileLock& other) noexcept {
    lockFile_.swap(other.lockFile_);
    std::swap(handle_, other.handle_);
  }
  std::filesystem::path lockFile_;
  // The open lock file that carries the lock: a descriptor, or a handle on Windows.
  std::intptr_t handle_ = -1;
};

// This process, its user and its machine, as its lock files name them.
LockHolder ThisHolder();

// The text a holder writes into its lock file, and what a reader makes of it.
std::string LockText(const LockHolder& holder);
LockHolder ParseLockText(std::string_view text);

}  // namespace sys

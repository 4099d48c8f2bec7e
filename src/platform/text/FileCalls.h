#pragma once
// The operating system's file calls that the atomic writes, the file set's journal and the sweep
// of stale temporaries are made of, one implementation per system (FileCalls_posix.cpp,
// FileCalls_windows.cpp). Paths are UTF-8 in std::filesystem::path; a Windows side converts
// them to UTF-16 at each call. Not for use outside platform/text.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace text::detail {

// What a failed call came to, in the terms the program's messages need.
enum class Fault {
  kNone,
  kExists,      // the name is taken
  kNotFound,    // no such file
  kNoFolder,    // the folder is missing (or a file stands in its way)
  kDiskFull,    // no room left (or the user's quota)
  kHeldOpen,    // another program has the file open and will not let it be replaced
  kAccess,      // not allowed: a read-only file or folder, a file in use otherwise
};

// The vb::Error number of a fault: 53 for a missing file read in an existing folder, 76 for a
// missing folder, 61 for a full disk, 70 for a file held open by another program, else 75.
[[noreturn]] void RaiseFault(Fault fault, const std::filesystem::path& path, bool reading);

// An open file or folder, held with the system's exclusive lock while this object lives: a
// sweep of stale temporaries (StaleLock) finds it in use. Closing it releases the lock.
class HeldHandle {
 public:
  HeldHandle() = default;
  explicit HeldHandle(std::intptr_t native) : native_(native) {}
  HeldHandle(HeldHandle&& other) noexcept : native_(other.native_) { other.native_ = kNone; }
  HeldHandle& operator=(HeldHandle&& other) noexcept {
    if (this != &other) {
      Close();
      native_ = other.native_;
      other.native_ = kNone;
    }
    return *this;
  }
  HeldHandle(const HeldHandle&) = delete;
  HeldHandle& operator=(const HeldHandle&) = delete;
  ~HeldHandle() { Close(); }

  bool IsOpen() const { return native_ != kNone; }
  std::intptr_t Native() const { return native_; }
  // Gives the handle up to the caller, who closes it.
  std::intptr_t Release() {
    const std::intptr_t native = native_;
    native_ = kNone;
    return native;
  }
  // Closes; false when the close reported a failure (an unwritten buffer on a network drive).
  bool Close();

 private:
  static constexpr std::intptr_t kNone = -1;
  std::intptr_t native_ = kNone;
};

// A name as the system sees it, links not followed.
struct EntryInfo {
  bool exists = false;
  bool regular = false;
  bool folder = false;
  bool link = false;
  bool mine = false;  // owned by this user (always true where files have no owner to compare)
  std::filesystem::file_time_type written{};  // max() when it cannot be read
};
EntryInfo Inspect(const std::filesystem::path& path);

// Makes a new file, failing with kExists when the name is taken; only this user can read it
// while it is written. The handle holds it for writing, locked.
Fault CreateNewFile(const std::filesystem::path& path, HeldHandle& out);
// Writes at most `size` bytes; the count written, or -1 with the fault.
long long WriteSome(HeldHandle& file, const char* data, std::size_t size, Fault& fault);
// Flushes what was written to the disk.
Fault FlushToDisk(HeldHandle& file);
// Gives the new file the access of the one it replaces, or of any new file, or the owner's
// alone (kOwnerOnly). Where files have no such modes, nothing to do.
void SetAccessLike(HeldHandle& file, const std::filesystem::path& replaced, bool ownerOnly);

// Renames `from` over `to` (replacing it) in one step, durable when it returns kNone.
Fault ReplaceWith(const std::filesystem::path& from, const std::filesystem::path& to);
// A second name for the file (a hard link); kAccess where the file system has none.
Fault LinkAs(const std::filesystem::path& existing, const std::filesystem::path& name);
// Removes a file (never a folder): true when it is gone.
bool RemoveFile(const std::filesystem::path& path);
// Makes the folder's renames durable; a folder that cannot be synced is no failure.
void SyncFolder(const std::filesystem::path& folder);

// What stands in the way of writing `path` before anything is written: a read-only or
// non-regular file (kAccess), one that another program holds open (kHeldOpen); kNone for a
// writable file or no file at all.
Fault WritableTarget(const std::filesystem::path& path);
// The file a write of `path` replaces: a link of this user's (or the system's) is followed to the
// file it names; a link of anyone else's, or a loop of links, raises 75.
std::filesystem::path FollowUsersLinks(const std::filesystem::path& path);

// Opens a file to read it whole (a link followed), without waiting for anyone: kAccess for
// anything but a regular file (a fifo or device is never waited on), else the open's fault.
Fault OpenForReading(const std::filesystem::path& path, HeldHandle& out);
// Reads at most `size` bytes: the count (0 at the end), or -1 on a failure.
long long ReadSome(HeldHandle& file, char* data, std::size_t size);

// Opens an existing file (no link followed) to read it, without waiting for anyone; an empty
// handle when it cannot be opened.
HeldHandle OpenToRead(const std::filesystem::path& path);
// Opens an existing regular file (no link followed) and takes the writer's lock on it, waiting
// up to `milliseconds` for a writer that holds it: kNotFound when there is no such file,
// kHeldOpen when the writer kept it, kAccess when it is no regular file or cannot be opened.
Fault HoldToRead(const std::filesystem::path& path, HeldHandle& out, int milliseconds);
// Tries the writer's lock on an existing file or folder at once, links not followed: an empty
// handle when another holds it or it cannot be opened.
HeldHandle TryHold(const std::filesystem::path& path, bool folder);
// Holds the second name of a file that a rename is about to replace, as TryHold does; where any
// open handle would keep the file from being replaced (Windows), nothing is held.
HeldHandle HoldReplaced(const std::filesystem::path& path);
// Sets the time a file or folder was last written (for tests of the sweep).
bool SetWrittenTime(const std::filesystem::path& path, std::filesystem::file_time_type time);
// The size of an open file, or -1.
long long SizeOf(HeldHandle& file);
// Reads exactly text.size() bytes; false on a short read.
bool ReadExactly(HeldHandle& file, std::string& text);
// Whether the name still names the file that was opened (not removed or replaced meanwhile).
bool StillNames(HeldHandle& file, const std::filesystem::path& path);

// Makes a folder only this user can enter, failing with kExists when the name is taken, and holds
// it as a writer holds its file.
Fault CreatePrivateFolder(const std::filesystem::path& path, HeldHandle& out);
// Removes an empty folder: true when it is gone.
bool RemoveEmptyFolder(const std::filesystem::path& path);

// This process's number and a short mark of the computer it runs on (letters and digits), both
// part of every temporary's name, so that a sweep takes only what a writer of this computer left.
unsigned long ProcessNumber();
const std::string& HostMark();
// The mark of a computer's name: eight hex digits of its hash, the same on every system.
std::string HostMarkOf(std::string_view hostName);

}  // namespace text::detail

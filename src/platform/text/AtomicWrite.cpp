// Atomic replacement: write a temporary file beside the target, flush it to the disk, rename it
// over the target. The rename is atomic within a folder, so readers see the old file or the new
// one, never a part of either.
//
// A set of files (a library: names, data, notes) needs more than one rename. Before the first of
// them the writer puts a journal into the folder naming every temporary and its target; it is
// removed after the last. A writer killed in between leaves the journal and the temporaries not
// yet renamed, all written whole, and the next reader of the folder finishes the renames before it
// reads: so a reader sees the old set or the new one, never a part of each.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/text/FileError.h"
#include "platform/text/StaleTemporaries.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextFileTesting.h"
#include "platform/vb/Error.h"

namespace fs = std::filesystem;

namespace text {

namespace {

std::atomic<long long> writeBudget{-1};  // bytes left before writes fail; -1 = never
std::atomic<int> renamesBeforeKill{-1};  // renames of a set before its writer "dies"; -1 = never
std::atomic<unsigned> tempCounter{0};
// Temporary files written before this moment belong to writers that ran before this process.
const fs::file_time_type processStart = fs::file_time_type::clock::now();

// The part of a temporary file's name that comes from its target.
std::string TempStem(const fs::path& target) {
  const std::string name = target.filename().string();
  return name.size() <= 200 ? name : std::string("hyd");
}

// The journal of a set being renamed into a folder. Its name is no temporary file's, so no sweep
// of stale temporaries takes it.
constexpr const char* kSetJournal = ".~fileset";

// ".<stem>.~<pid>-<counter>": the stem, or any stem when `stem` is empty.
bool IsTempName(const std::string& name, const std::string& stem) {
  std::size_t at;
  if (stem.empty()) {
    if (name.size() < 2 || name[0] != '.') return false;
    at = name.rfind(".~");
    if (at == std::string::npos || at < 2) return false;
    at += 2;
  } else {
    const std::string head = "." + stem + ".~";
    if (name.compare(0, head.size(), head) != 0) return false;
    at = head.size();
  }
  const std::size_t dash = name.find('-', at);
  auto digits = [&](std::size_t from, std::size_t to) {
    return to > from && std::all_of(name.begin() + static_cast<long>(from), name.begin() + static_cast<long>(to),
                                    [](char c) { return c >= '0' && c <= '9'; });
  };
  return dash != std::string::npos && digits(at, dash) && digits(dash + 1, name.size());
}

void RemoveIfStale(const fs::path& file) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return;
  std::error_code ec;
  const fs::file_time_type written = fs::last_write_time(file, ec);
  if (ec || written >= processStart) return;
  // A writer holds its file locked while it is open; a killed one holds nothing.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(file.c_str());
  ::close(fd);
}

void CompleteSet(const fs::path& folder);

void RemoveStale(const fs::path& folder, const std::string& stem) {
  // The temporaries of a set whose writer died while renaming are no leftovers: they are the set.
  CompleteSet(folder);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (IsTempName(it->path().filename().string(), stem)) RemoveIfStale(it->path());
}

// Checks what can be known before writing: the folder exists, and the target, if present, is a
// writable file (a read-only file is refused rather than replaced behind the user's back).
void CheckTarget(const fs::path& path) {
  if (!detail::FolderExists(detail::FolderOf(path))) detail::RaiseFileError(vb::kPathNotFound, path);
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) || ::access(path.c_str(), W_OK) != 0)
      detail::RaiseFileError(vb::kPathFileAccess, path);
  }
}

// write(2) with the test hook's simulated full disk.
ssize_t WriteSome(int fd, const char* data, std::size_t size) {
  long long budget = writeBudget.load();
  if (budget >= 0) {
    if (budget == 0) {
      errno = ENOSPC;
      return -1;
    }
    size = static_cast<std::size_t>(std::min<long long>(budget, static_cast<long long>(size)));
  }
  const ssize_t n = ::write(fd, data, size);
  if (n > 0 && budget >= 0) writeBudget.fetch_sub(n);
  return n;
}

bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = WriteSome(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes a rename durable; a folder that cannot be synced is no reason to fail.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A temporary file written, flushed and closed, waiting to be renamed over its target.
class PendingFile {
 public:
  PendingFile(const fs::path& target, std::string_view bytes) : target_(target) {
    const std::string stem = TempStem(target);
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
      temp_ = detail::FolderOf(target) /
              ("." + stem + ".~" + std::to_string(::getpid()) + "-" + std::to_string(tempCounter++));
      fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0 && (errno != EEXIST || attempt > 100)) {
        const int err = errno;
        temp_.clear();
        detail::RaiseFileError(err, target, false);
      }
    }
    ::flock(fd, LOCK_EX);  // in use: no clean-up of stale files takes it while it is open
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);  // keep the old mode
    const bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int err = errno;
    lock_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);  // keeps the lock until the file is renamed or gone
    if (::close(fd) != 0 || !ok) {
      Discard();
      detail::RaiseFileError(ok ? EIO : err, target, false);
    }
  }
  PendingFile(PendingFile&& other) noexcept
      : target_(std::move(other.target_)), temp_(std::move(other.temp_)), lock_(other.lock_) {
    other.temp_.clear();
    other.lock_ = -1;
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() { Discard(); }

  const fs::path& Temp() const { return temp_; }
  const fs::path& Target() const { return target_; }

  void Commit() {
    if (const int err = Rename(); err != 0) {
      Discard();
      detail::RaiseFileError(err, target_, false);
    }
    SyncFolder(detail::FolderOf(target_));
  }

  // The rename alone: 0, or the errno with the temporary kept.
  int Rename() {
    if (::rename(temp_.c_str(), target_.c_str()) != 0) return errno;
    temp_.clear();
    Unlock();
    return 0;
  }

  // The temporary stays as it is, for the set's journal to finish.
  void Abandon() {
    temp_.clear();
    Unlock();
  }

  // The lock on the file, for a caller that keeps holding it after the rename.
  int TakeLock() {
    const int fd = lock_;
    lock_ = -1;
    return fd;
  }

 private:
  void Discard() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    Unlock();
  }

  void Unlock() {
    if (lock_ >= 0) ::close(lock_);
    lock_ = -1;
  }

  fs::path target_;
  fs::path temp_;
  int lock_ = -1;
};

// The journal of one set: each temporary's name and its target's, every name ended by a NUL.
// Written whole and flushed before the first rename, held locked by its writer until the last
// rename is done and the journal removed; a writer that dies leaves it, unlocked.
class SetJournal {
 public:
  SetJournal(const fs::path& folder, const std::vector<PendingFile>& files) : path_(folder / kSetJournal) {
    std::string text;
    for (const PendingFile& file : files) {
      for (const fs::path& name : {file.Temp().filename(), file.Target().filename()}) {
        text += name.string();
        text.push_back('\0');
      }
    }
    PendingFile journal(path_, text);
    lock_ = journal.TakeLock();
    try {
      journal.Commit();
    } catch (...) {
      Release();
      throw;
    }
  }
  SetJournal(const SetJournal&) = delete;
  SetJournal& operator=(const SetJournal&) = delete;
  ~SetJournal() { Release(); }

  void Remove() {
    ::unlink(path_.c_str());
    SyncFolder(path_.parent_path());
    Release();
  }
  void Release() {
    if (lock_ >= 0) ::close(lock_);
    lock_ = -1;
  }

 private:
  fs::path path_;
  int lock_ = -1;
};

bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// Finishes the renames of a set whose writer died. The journal names only files of its own
// folder, and only temporaries named after their targets, so a foreign file is never moved.
void CompleteSet(const fs::path& folder) {
  const fs::path journal = folder / kSetJournal;
  const int fd = ::open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return;  // nothing pending, the usual case
  struct stat st {};
  bool locked = false;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < (1 << 20)) {
    // A live writer holds the journal for the moments its renames take.
    for (int wait = 0; wait < 200 && !locked; ++wait) {
      locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
      if (!locked) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  struct stat now {};
  // A writer that finished meanwhile has removed its journal (another may have put a new one).
  if (locked && ::stat(journal.c_str(), &now) == 0 && now.st_ino == st.st_ino && now.st_dev == st.st_dev) {
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    std::vector<std::string> names;
    for (std::size_t from = 0, at; done == text.size() && (at = text.find('\0', from)) != std::string::npos;
         from = at + 1)
      names.push_back(text.substr(from, at - from));
    bool complete = done == text.size() && !names.empty() && names.size() % 2 == 0;
    for (std::size_t i = 0; complete && i < names.size(); i += 2) {
      const std::string& temp = names[i];
      const std::string& target = names[i + 1];
      if (!PlainName(temp) || !PlainName(target) || target == kSetJournal || !IsTempName(temp, TempStem(target))) {
        complete = false;
        break;
      }
      struct stat ts {};
      if (::lstat((folder / temp).c_str(), &ts) != 0) continue;  // renamed before the writer died
      if (!S_ISREG(ts.st_mode) || ::rename((folder / temp).c_str(), (folder / target).c_str()) != 0) complete = false;
    }
    if (complete) {
      SyncFolder(folder);
      ::unlink(journal.c_str());
      SyncFolder(folder);
    }
  }
  ::close(fd);
}

}  // namespace

void CompletePendingFileSet(const fs::path& folder) { CompleteSet(folder); }

void RemoveStaleTemporaries(const fs::path& target) { RemoveStale(detail::FolderOf(target), TempStem(target)); }

void RemoveStaleTemporariesIn(const fs::path& folder) { RemoveStale(folder, {}); }

void WriteFileAtomic(const fs::path& path, std::string_view bytes) {
  CheckTarget(path);
  RemoveStaleTemporaries(path);
  PendingFile(path, bytes).Commit();
}

// A rename can only fail here if the folder changed under us after every temporary was written;
// the journal and the temporaries not yet renamed then stay, and the next reader finishes the set.
void WriteFilesAtomic(const std::vector<std::pair<fs::path, std::string>>& files) {
  for (const auto& [path, bytes] : files) CheckTarget(path);
  if (files.empty()) return;
  const fs::path folder = detail::FolderOf(files.front().first);
  // One journal in one folder holds a set together.
  for (const auto& [path, bytes] : files)
    if (detail::FolderOf(path) != folder) detail::RaiseFileError(vb::kInvalidProcedureCall, path);
  for (const auto& [path, bytes] : files) RemoveStaleTemporaries(path);
  std::vector<PendingFile> pending;
  pending.reserve(files.size());
  for (const auto& [path, bytes] : files) pending.emplace_back(path, bytes);
  if (pending.size() == 1) return pending.front().Commit();

  SetJournal journal(folder, pending);
  auto abandon = [&pending] {
    for (PendingFile& file : pending) file.Abandon();
  };
  int renamed = 0;
  for (PendingFile& file : pending) {
    if (renamed == renamesBeforeKill.load()) {
      renamesBeforeKill = -1;
      abandon();
      throw testing::SimulatedKill();
    }
    if (const int err = file.Rename(); err != 0) {
      const fs::path target = file.Target();
      abandon();
      detail::RaiseFileError(err, target, false);
    }
    ++renamed;
  }
  SyncFolder(folder);
  journal.Remove();
}

namespace testing {

void FailWritesAfterBytes(long long bytes) { writeBudget = bytes < 0 ? -1 : bytes; }
void KillFileSetAfterRenames(int renames) { renamesBeforeKill = renames < 0 ? -1 : renames; }
void StopFailingWrites() { writeBudget = -1; }

}  // namespace testing

}  // namespace text

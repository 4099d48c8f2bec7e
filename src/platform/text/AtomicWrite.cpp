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
#include <cctype>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <optional>
#include <thread>
#include <vector>

#include "platform/text/FileError.h"
#include "platform/text/PrivateFolder.h"
#include "platform/text/StaleTemporaries.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextFileTesting.h"
#include "platform/vb/Error.h"

namespace fs = std::filesystem;

namespace text {

namespace {

std::atomic<long long> writeBudget{-1};  // bytes left before writes fail; -1 = never
std::atomic<int> renamesBeforeKill{-1};  // renames of a set before its writer "dies"; -1 = never
std::atomic<int> failingRename{-1};      // the rename of a set that fails; -1 = none
std::atomic<unsigned> tempCounter{0};
// Temporary files written before this moment belong to writers that ran before this process.
const fs::file_time_type processStart = fs::file_time_type::clock::now();
// The mode a new file gets from open(2): read once, before anything else runs, since the only
// way to learn it changes it for a moment.
const mode_t newFileMode = [] {
  const mode_t mask = ::umask(077);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}();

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

// A private folder of a workbook save from before its folders were named as temporary files
// are: ".<name>.xlsx.~XXXXXX", holding at most the workbook being written.
bool IsOldWorkbookFolder(const std::string& name, const fs::path& folder) {
  constexpr std::string_view tail = ".xlsx.~";
  if (name.size() < 1 + tail.size() + 6 || name[0] != '.') return false;
  const std::size_t at = name.size() - 6 - tail.size();
  if (name.compare(at, tail.size(), tail) != 0) return false;
  if (!std::all_of(name.end() - 6, name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
    return false;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename() != "book.xlsx") return false;
  return !ec;
}

// A temporary file, or a private folder, that its writer left: this user's, older than this
// process, and not held locked (a writer holds its file or folder locked while it works; a killed
// one holds nothing). Links are never followed or removed.
void RemoveIfStale(const fs::path& entry, bool oldWorkbookFolders) {
  struct stat st {};
  if (::lstat(entry.c_str(), &st) != 0 || st.st_uid != ::geteuid()) return;
  const bool folder = S_ISDIR(st.st_mode);
  if (!folder && !S_ISREG(st.st_mode)) return;
  const std::string name = entry.filename().string();
  if (folder && !IsTempName(name, {}) && !(oldWorkbookFolders && IsOldWorkbookFolder(name, entry))) return;
  std::error_code ec;
  const fs::file_time_type written = fs::last_write_time(entry, ec);
  if (ec || written >= processStart) return;
  const int fd = ::open(entry.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (folder ? O_DIRECTORY : 0));
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    if (folder) fs::remove_all(entry, ec);  // removes links inside, never what they name
    else ::unlink(entry.c_str());
  }
  ::close(fd);
}

bool CompleteSet(const fs::path& folder);

void RemoveStale(const fs::path& folder, const std::string& stem) {
  // The temporaries of a set whose writer died while renaming are no leftovers: they are the set.
  CompleteSet(folder);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (IsTempName(name, stem) || (stem.empty() && IsOldWorkbookFolder(name, it->path())))
      RemoveIfStale(it->path(), stem.empty());
  }
}

// The file a write of `path` replaces. A link of this user's (or of the system's) is followed to
// the file it names, so that saving through it updates that file and the link stays; a link of
// anyone else's is refused rather than followed or replaced.
fs::path WriteTarget(const fs::path& path) {
  fs::path p = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    if (st.st_uid != ::geteuid() && st.st_uid != 0) detail::RaiseFileError(vb::kPathFileAccess, path);
    std::error_code ec;
    fs::path next = fs::read_symlink(p, ec);
    if (ec || next.empty()) detail::RaiseFileError(vb::kPathFileAccess, path);
    p = next.is_absolute() ? next : detail::FolderOf(p) / next;
  }
  detail::RaiseFileError(vb::kPathFileAccess, path);  // a loop of links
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
  PendingFile(const fs::path& target, std::string_view bytes, FileAccess access) : target_(target) {
    const std::string stem = TempStem(target);
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
      temp_ = detail::FolderOf(target) /
              ("." + stem + ".~" + std::to_string(::getpid()) + "-" + std::to_string(tempCounter++));
      // Only its writer can read it while it is written: it may hold a project's password code.
      fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      if (fd < 0 && (errno != EEXIST || attempt > 100)) {
        const int err = errno;
        temp_.clear();
        detail::RaiseFileError(err, target, false);
      }
    }
    ::flock(fd, LOCK_EX);  // in use: no clean-up of stale files takes it while it is open
    // The finished file takes the mode of the file it replaces, or of any new file, or is the
    // owner's alone; it is set before the rename, so the target never has another.
    struct stat st {};
    mode_t mode = newFileMode;
    if (access == FileAccess::kOwnerOnly) mode = 0600;
    else if (::stat(target.c_str(), &st) == 0) mode = st.st_mode & 07777;
    bool ok = WriteAll(fd, bytes);
    if (ok && mode != 0600) ::fchmod(fd, mode);  // a file system without modes is no failure
    ok = ok && ::fsync(fd) == 0;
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

// A file that a set replaces, kept under a temporary name (a second link to it, or a copy where
// the file system has no links) until the set is done, so that a failed rename can put it back.
class KeptFile {
 public:
  explicit KeptFile(const fs::path& target) : target_(target) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return;  // a new file: undone by removing it
    existed_ = true;
    const std::string stem = TempStem(target);
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      fs::path name = detail::FolderOf(target) /
                      ("." + stem + ".~" + std::to_string(::getpid()) + "-" + std::to_string(tempCounter++));
      if (::link(target.c_str(), name.c_str()) == 0) path_ = std::move(name);
      else if (errno != EEXIST) break;
    }
    if (!path_.empty()) {
      // Held, so that no sweep of stale temporaries takes it while the set is renamed.
      lock_ = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
      if (lock_ >= 0) ::flock(lock_, LOCK_EX);
      return;
    }
    try {
      copy_.emplace(target, ReadFileBytes(target), FileAccess::kAsBefore);
      path_ = copy_->Temp();
    } catch (const vb::Error&) {
      // Nothing to put back with: a failed set then stays for the next reader to finish.
    }
  }
  KeptFile(KeptFile&& other) noexcept
      : target_(std::move(other.target_)),
        path_(std::move(other.path_)),
        copy_(std::move(other.copy_)),
        existed_(other.existed_),
        lock_(other.lock_) {
    other.path_.clear();
    other.lock_ = -1;
  }
  KeptFile(const KeptFile&) = delete;
  KeptFile& operator=(const KeptFile&) = delete;
  ~KeptFile() { Unlock(); }

  const fs::path& Path() const { return path_; }

  // The replaced file back under its name (a new one removed); false when that cannot be done.
  bool PutBack() {
    bool ok;
    if (!existed_) ok = ::unlink(target_.c_str()) == 0 || errno == ENOENT;
    else if (copy_) ok = copy_->Rename() == 0;
    else ok = !path_.empty() && ::rename(path_.c_str(), target_.c_str()) == 0;
    if (ok) path_.clear();
    Unlock();
    return ok;
  }
  // The set is done: the kept name goes.
  void Drop() {
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
    if (copy_) copy_->Abandon();
    Unlock();
  }
  // Left for the journal's reader, who removes it when it finishes the set.
  void Abandon() {
    if (copy_) copy_->Abandon();
    path_.clear();
    Unlock();
  }

 private:
  void Unlock() {
    if (lock_ >= 0) ::close(lock_);
    lock_ = -1;
  }

  fs::path target_;
  fs::path path_;
  std::optional<PendingFile> copy_;
  bool existed_ = false;
  int lock_ = -1;
};

// The journal of one set: each temporary's name and its target's, every name ended by a NUL.
// Written whole and flushed before the first rename, held locked by its writer until the last
// rename is done and the journal removed; a writer that dies leaves it, unlocked.
class SetJournal {
 public:
  // After the pairs, an empty name and the names under which the replaced files are kept until
  // the set is done: whoever finishes the set removes them.
  SetJournal(const fs::path& folder, const std::vector<PendingFile>& files, const std::vector<fs::path>& kept)
      : path_(folder / kSetJournal) {
    std::string text;
    for (const PendingFile& file : files) {
      for (const fs::path& name : {file.Temp().filename(), file.Target().filename()}) {
        text += name.string();
        text.push_back('\0');
      }
    }
    text.push_back('\0');
    for (const fs::path& name : kept) {
      if (name.empty()) continue;
      text += name.filename().string();
      text.push_back('\0');
    }
    PendingFile journal(path_, text, FileAccess::kAsBefore);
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

// The temporary → target pairs a journal names; empty when it is not whole or names anything but
// this folder's own temporaries, so that a foreign file is never moved or read in another's place.
std::vector<std::pair<std::string, std::string>> JournalPairs(const std::string& text,
                                                              std::vector<std::string>* kept = nullptr) {
  std::vector<std::string> names;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find('\0', from)) != std::string::npos; from = at + 1) {
    if (at == from) {  // the end of the pairs: the names of the files kept follow
      from = at + 1;
      break;
    }
    names.push_back(text.substr(from, at - from));
  }
  for (std::size_t at; kept && (at = text.find('\0', from)) != std::string::npos; from = at + 1)
    if (const std::string name = text.substr(from, at - from); PlainName(name) && IsTempName(name, {}))
      kept->push_back(name);
  std::vector<std::pair<std::string, std::string>> pairs;
  if (names.empty() || names.size() % 2 != 0) return pairs;
  for (std::size_t i = 0; i < names.size(); i += 2) {
    const std::string& temp = names[i];
    const std::string& target = names[i + 1];
    if (!PlainName(temp) || !PlainName(target) || target == kSetJournal || !IsTempName(temp, TempStem(target)))
      return {};
    pairs.emplace_back(temp, target);
  }
  return pairs;
}

bool ReadWhole(int fd, std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Finishes the renames of a set whose writer died; false when no set was pending, or it is done.
bool CompleteSet(const fs::path& folder) {
  const fs::path journal = folder / kSetJournal;
  const int fd = ::open(journal.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;  // nothing pending, the usual case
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
    std::vector<std::string> kept;
    const std::vector<std::pair<std::string, std::string>> pairs =
        ReadWhole(fd, text) ? JournalPairs(text, &kept) : std::vector<std::pair<std::string, std::string>>{};
    bool complete = !pairs.empty();
    for (const auto& [temp, target] : pairs) {
      struct stat ts {};
      if (::lstat((folder / temp).c_str(), &ts) != 0) continue;  // renamed before the writer died
      if (!S_ISREG(ts.st_mode) || ::rename((folder / temp).c_str(), (folder / target).c_str()) != 0) complete = false;
    }
    if (complete) {
      SyncFolder(folder);
      ::unlink(journal.c_str());
      SyncFolder(folder);
      for (const std::string& name : kept) ::unlink((folder / name).c_str());
      ::close(fd);
      return false;
    }
  }
  ::close(fd);
  return true;
}

// The temporary that stands for `target` in a set still pending in the folder: one this reader
// could not finish (a folder it may not write), or whose writer is still renaming.
fs::path PendingTemporaryOf(const fs::path& folder, const std::string& target) {
  const int fd = ::open((folder / kSetJournal).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  struct stat st {};
  std::string text;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < (1 << 20)) {
    text.resize(static_cast<std::size_t>(st.st_size));
    if (!ReadWhole(fd, text)) text.clear();
  }
  ::close(fd);
  for (const auto& [temp, name] : JournalPairs(text)) {
    struct stat ts {};
    if (name == target && ::lstat((folder / temp).c_str(), &ts) == 0 && S_ISREG(ts.st_mode)) return folder / temp;
  }
  return {};
}

}  // namespace

void CompletePendingFileSet(const fs::path& folder) { CompleteSet(folder); }

fs::path FileToRead(const fs::path& path) {
  const fs::path folder = detail::FolderOf(path);
  if (!CompleteSet(folder)) return path;
  const fs::path temp = PendingTemporaryOf(folder, path.filename().string());
  return temp.empty() ? path : temp;
}

void RemoveStaleTemporaries(const fs::path& target) {
  fs::path file;
  try {
    file = WriteTarget(target);
  } catch (const vb::Error&) {
    return;
  }
  RemoveStale(detail::FolderOf(file), TempStem(file));
}

void RemoveStaleTemporariesIn(const fs::path& folder) { RemoveStale(folder, {}); }

void WriteFileAtomic(const fs::path& path, std::string_view bytes, FileAccess access) {
  const fs::path target = WriteTarget(path);
  CheckTarget(target);
  // Every stale temporary of the folder goes, not only this file's: a killed write of another
  // file of the folder, which may never be written again, would stay for good.
  RemoveStale(detail::FolderOf(target), {});
  PendingFile(target, bytes, access).Commit();
}

// A rename can only fail here if the folder changed under us after every temporary was written.
// The files renamed until then are put back from the names they were kept under, so a failed set
// is undone; only when that fails too does the journal stay for the next reader to finish it.
void WriteFilesAtomic(const std::vector<std::pair<fs::path, std::string>>& files) {
  if (files.empty()) return;
  // Links are followed to the files they name, as a single write follows them.
  std::vector<fs::path> targets;
  targets.reserve(files.size());
  for (const auto& [path, bytes] : files) targets.push_back(WriteTarget(path));
  for (const fs::path& target : targets) CheckTarget(target);
  const fs::path folder = detail::FolderOf(targets.front());
  // One journal in one folder holds a set together.
  for (const fs::path& target : targets)
    if (detail::FolderOf(target) != folder) detail::RaiseFileError(vb::kInvalidProcedureCall, target);
  RemoveStale(folder, {});
  std::vector<PendingFile> pending;
  pending.reserve(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) pending.emplace_back(targets[i], files[i].second, FileAccess::kAsBefore);
  if (pending.size() == 1) return pending.front().Commit();

  std::vector<KeptFile> kept;
  kept.reserve(targets.size());
  for (const fs::path& target : targets) kept.emplace_back(target);
  std::vector<fs::path> keptNames;
  for (const KeptFile& file : kept) keptNames.push_back(file.Path());
  SetJournal journal(folder, pending, keptNames);
  auto abandon = [&pending, &kept] {
    for (PendingFile& file : pending) file.Abandon();
    for (KeptFile& file : kept) file.Abandon();
  };
  int renamed = 0;
  for (PendingFile& file : pending) {
    if (renamed == renamesBeforeKill.load()) {
      renamesBeforeKill = -1;
      abandon();
      throw testing::SimulatedKill();
    }
    int err = 0;
    if (renamed == failingRename.load()) {
      failingRename = -1;
      err = EACCES;
    } else {
      err = file.Rename();
    }
    if (err != 0) {
      const fs::path target = file.Target();
      bool undone = true;
      for (int i = 0; i < renamed; ++i) undone = kept[static_cast<std::size_t>(i)].PutBack() && undone;
      if (undone) {
        journal.Remove();  // the temporaries not renamed go with their PendingFile
        for (std::size_t i = static_cast<std::size_t>(renamed); i < kept.size(); ++i) kept[i].Drop();
      } else {
        abandon();
      }
      detail::RaiseFileError(err, target, false);
    }
    ++renamed;
  }
  SyncFolder(folder);
  journal.Remove();
  for (KeptFile& file : kept) file.Drop();
}

PrivateFolder::PrivateFolder(const fs::path& target) {
  const fs::path folder = detail::FolderOf(target);
  if (!detail::FolderExists(folder)) detail::RaiseFileError(vb::kPathNotFound, target);
  const std::string stem = TempStem(target);
  for (int attempt = 0;; ++attempt) {
    path_ = folder / ("." + stem + ".~" + std::to_string(::getpid()) + "-" + std::to_string(tempCounter++));
    if (::mkdir(path_.c_str(), 0700) == 0) break;
    if (errno != EEXIST || attempt > 100) {
      const int err = errno;
      path_.clear();
      detail::RaiseFileError(err, target, false);
    }
  }
  lock_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (lock_ >= 0) ::flock(lock_, LOCK_EX);
}

PrivateFolder::~PrivateFolder() {
  if (!path_.empty() && !abandoned_) {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  if (lock_ >= 0) ::close(lock_);
}

namespace testing {

void FailWritesAfterBytes(long long bytes) { writeBudget = bytes < 0 ? -1 : bytes; }
void AbandonAsKilled(PrivateFolder& folder) { folder.abandoned_ = true; }
void KillFileSetAfterRenames(int renames) { renamesBeforeKill = renames < 0 ? -1 : renames; }
void FailFileSetRenameAfter(int renames) { failingRename = renames < 0 ? -1 : renames; }
void StopFailingWrites() { writeBudget = -1; }

}  // namespace testing

}  // namespace text

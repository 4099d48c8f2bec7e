// Atomic replacement: write a temporary file beside the target, flush it to the disk, rename it
// over the target. The rename is atomic within a folder, so readers see the old file or the new
// one, never a part of either. A set of files is renamed under a journal (FileSet.cpp).
#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/FileCalls.h"
#include "platform/text/FileError.h"
#include "platform/text/PathText.h"
#include "platform/text/PrivateFolder.h"
#include "platform/text/StaleTemporaries.h"
#include "platform/text/TempNames.h"
#include "platform/text/TextFile.h"
#include "platform/text/TextFileTesting.h"
#include "platform/vb/Error.h"

namespace fs = std::filesystem;

namespace text {

namespace {

using detail::Fault;

std::atomic<long long> writeBudget{-1};  // bytes left before writes fail; -1 = never
std::atomic<int> renamesBeforeKill{-1};  // renames of a set before its writer "dies"; -1 = never
std::atomic<int> failingRename{-1};      // the rename of a set that fails; -1 = none

// Checks what can be known before writing: the folder exists, and the target, if present, is a
// writable file that no other program holds open.
void CheckTarget(const fs::path& path) {
  if (!detail::FolderExists(detail::FolderOf(path))) detail::RaiseFileError(vb::kPathNotFound, path);
  if (const Fault fault = detail::WritableTarget(path); fault != Fault::kNone) detail::RaiseFault(fault, path, false);
}

// Writes everything, with the test hook's simulated full disk.
Fault WriteAll(detail::HeldHandle& file, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    std::size_t size = bytes.size() - done;
    const long long budget = writeBudget.load();
    if (budget == 0) return Fault::kDiskFull;
    if (budget > 0) size = static_cast<std::size_t>(std::min<long long>(budget, static_cast<long long>(size)));
    Fault fault = Fault::kNone;
    const long long n = detail::WriteSome(file, bytes.data() + done, size, fault);
    if (n < 0) return fault;
    if (budget >= 0) writeBudget.fetch_sub(n);
    done += static_cast<std::size_t>(n);
  }
  return Fault::kNone;
}

// A temporary file written, flushed and held, waiting to be renamed over its target.
class PendingFile {
 public:
  // The temporary made, empty, for Append and Finish to fill.
  explicit PendingFile(const fs::path& target) : target_(target) {
    const std::string stem = detail::TempStem(target);
    for (int attempt = 0;; ++attempt) {
      temp_ = detail::FolderOf(target) / PathOf(detail::NewTempName(stem));
      const Fault fault = detail::CreateNewFile(temp_, file_);
      if (fault == Fault::kNone) break;
      if (fault != Fault::kExists || attempt > 100) {
        temp_.clear();
        detail::RaiseFault(fault, target, false);
      }
    }
  }
  PendingFile(const fs::path& target, std::string_view bytes, FileAccess access) : PendingFile(target) {
    Append(bytes);
    Finish(access);
  }
  PendingFile(PendingFile&& other) noexcept
      : target_(std::move(other.target_)), temp_(std::move(other.temp_)), file_(std::move(other.file_)) {
    other.temp_.clear();
  }
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile() { Discard(); }

  const fs::path& Temp() const { return temp_; }
  const fs::path& Target() const { return target_; }

  // More bytes after those written; a failure removes the temporary.
  void Append(std::string_view bytes) { Check(WriteAll(file_, bytes)); }
  // Given the target's access and flushed to the disk, ready for Commit.
  void Finish(FileAccess access) {
    detail::SetAccessLike(file_, target_, access == FileAccess::kOwnerOnly);
    Check(detail::FlushToDisk(file_));
  }

  void Commit() {
    if (const Fault fault = Rename(); fault != Fault::kNone) {
      Discard();
      detail::RaiseFault(fault, target_, false);
    }
    detail::SyncFolder(detail::FolderOf(target_));
  }

  // The rename alone, the temporary kept when it fails.
  Fault Rename() {
    if (const Fault fault = detail::ReplaceWith(temp_, target_); fault != Fault::kNone) return fault;
    temp_.clear();
    file_.Close();
    return Fault::kNone;
  }

  // The temporary stays as it is, for the set's journal to finish.
  void Abandon() {
    temp_.clear();
    file_.Close();
  }

  // The hold on the file, for a caller that keeps holding it after the rename.
  detail::HeldHandle TakeHold() { return std::move(file_); }

 private:
  void Check(Fault fault) {
    if (fault == Fault::kNone) return;
    Discard();
    detail::RaiseFault(fault, target_, false);
  }

  void Discard() {
    file_.Close();
    if (!temp_.empty()) detail::RemoveFile(temp_);
    temp_.clear();
  }

  fs::path target_;
  fs::path temp_;
  detail::HeldHandle file_;
};

// A file that a set replaces, kept under a temporary name (a second link to it, or a copy where
// the file system has no links) until the set is done, so that a failed rename can put it back.
class KeptFile {
 public:
  explicit KeptFile(const fs::path& target) : target_(target) {
    if (!detail::Inspect(target).exists) return;  // a new file: undone by removing it
    existed_ = true;
    const std::string stem = detail::TempStem(target);
    for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
      fs::path name = detail::FolderOf(target) / PathOf(detail::NewTempName(stem));
      const Fault fault = detail::LinkAs(target, name);
      if (fault == Fault::kNone) path_ = std::move(name);
      else if (fault != Fault::kExists) break;
    }
    if (!path_.empty()) {
      // Held, so that no sweep of stale temporaries takes it while the set is renamed.
      hold_ = detail::HoldReplaced(path_);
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
        hold_(std::move(other.hold_)) {
    other.path_.clear();
  }
  KeptFile(const KeptFile&) = delete;
  KeptFile& operator=(const KeptFile&) = delete;

  const fs::path& Path() const { return path_; }

  // The replaced file back under its name (a new one removed); false when that cannot be done.
  bool PutBack() {
    bool ok;
    hold_.Close();
    if (!existed_) ok = detail::RemoveFile(target_);
    else if (copy_) ok = copy_->Rename() == Fault::kNone;
    else ok = !path_.empty() && detail::ReplaceWith(path_, target_) == Fault::kNone;
    if (ok) path_.clear();
    return ok;
  }
  // The set is done: the kept name goes.
  void Drop() {
    hold_.Close();
    if (!path_.empty()) detail::RemoveFile(path_);
    path_.clear();
    if (copy_) copy_->Abandon();
  }
  // Left for the journal's reader, who removes it when it finishes the set.
  void Abandon() {
    if (copy_) copy_->Abandon();
    path_.clear();
    hold_.Close();
  }

 private:
  fs::path target_;
  fs::path path_;
  std::optional<PendingFile> copy_;
  bool existed_ = false;
  detail::HeldHandle hold_;
};

// The journal of one set, written whole and flushed before the first rename, held by its writer
// until the last rename is done and the journal removed; a writer that dies leaves it, unheld.
class SetJournal {
 public:
  SetJournal(const fs::path& folder, const std::vector<PendingFile>& files, const std::vector<fs::path>& kept)
      : path_(folder / detail::kSetJournal) {
    std::vector<std::pair<fs::path, fs::path>> renames;
    for (const PendingFile& file : files) renames.emplace_back(file.Temp(), file.Target());
    PendingFile journal(path_, detail::JournalText(renames, kept), FileAccess::kAsBefore);
    hold_ = journal.TakeHold();
    try {
      journal.Commit();
    } catch (...) {
      hold_.Close();
      throw;
    }
  }
  SetJournal(const SetJournal&) = delete;
  SetJournal& operator=(const SetJournal&) = delete;

  void Remove() {
    detail::RemoveFile(path_);
    hold_.Close();
    detail::SyncFolder(path_.parent_path());
  }
  void Release() { hold_.Close(); }

 private:
  fs::path path_;
  detail::HeldHandle hold_;
};

}  // namespace

struct AtomicFileWriter::Pending {
  explicit Pending(const fs::path& target) : file(target) {}
  PendingFile file;
};

AtomicFileWriter::AtomicFileWriter(const fs::path& path, FileAccess access) : access_(access) {
  const fs::path target = detail::FollowUsersLinks(SystemPath(path));
  CheckTarget(target);
  // Every stale temporary of the folder goes, not only this file's: a killed write of another
  // file of the folder, which may never be written again, would stay for good.
  RemoveStaleTemporariesIn(detail::FolderOf(target));
  pending_ = std::make_unique<Pending>(target);
}

AtomicFileWriter::~AtomicFileWriter() = default;

void AtomicFileWriter::Write(std::string_view bytes) {
  if (!pending_) throw vb::Error(vb::kInvalidProcedureCall);
  try {
    pending_->file.Append(bytes);
  } catch (...) {
    pending_.reset();  // the temporary is gone already: nothing more goes to it
    throw;
  }
}

void AtomicFileWriter::Commit() {
  if (!pending_) throw vb::Error(vb::kInvalidProcedureCall);
  const std::unique_ptr<Pending> pending = std::move(pending_);
  pending->file.Finish(access_);
  pending->file.Commit();
}

void WriteFileAtomic(const fs::path& path, std::string_view bytes, FileAccess access) {
  AtomicFileWriter file(path, access);
  file.Write(bytes);
  file.Commit();
}

// A rename can only fail here if the folder changed under us after every temporary was written.
// The files renamed until then are put back from the names they were kept under, so a failed set
// is undone; only when that fails too does the journal stay for the next reader to finish it.
void WriteFilesAtomic(const std::vector<std::pair<fs::path, std::string>>& files) {
  if (files.empty()) return;
  // Links are followed to the files they name, as a single write follows them.
  std::vector<fs::path> targets;
  targets.reserve(files.size());
  for (const auto& [path, bytes] : files) targets.push_back(detail::FollowUsersLinks(SystemPath(path)));
  for (const fs::path& target : targets) CheckTarget(target);
  const fs::path folder = detail::FolderOf(targets.front());
  // One journal in one folder holds a set together.
  for (const fs::path& target : targets)
    if (detail::FolderOf(target) != folder) detail::RaiseFileError(vb::kInvalidProcedureCall, target);
  RemoveStaleTemporariesIn(folder);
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
  auto abandon = [&] {
    for (PendingFile& file : pending) file.Abandon();
    for (KeptFile& file : kept) file.Abandon();
    journal.Release();
  };
  int renamed = 0;
  for (PendingFile& file : pending) {
    if (renamed == renamesBeforeKill.load()) {
      renamesBeforeKill = -1;
      abandon();
      throw testing::SimulatedKill();
    }
    Fault fault = Fault::kNone;
    if (renamed == failingRename.load()) {
      failingRename = -1;
      fault = Fault::kAccess;
    } else {
      fault = file.Rename();
    }
    if (fault != Fault::kNone) {
      const fs::path target = file.Target();
      bool undone = true;
      for (int i = 0; i < renamed; ++i) undone = kept[static_cast<std::size_t>(i)].PutBack() && undone;
      if (undone) {
        journal.Remove();  // the temporaries not renamed go with their PendingFile
        for (std::size_t i = static_cast<std::size_t>(renamed); i < kept.size(); ++i) kept[i].Drop();
      } else {
        abandon();
      }
      detail::RaiseFault(fault, target, false);
    }
    ++renamed;
  }
  detail::SyncFolder(folder);
  journal.Remove();
  for (KeptFile& file : kept) file.Drop();
}

PrivateFolder::PrivateFolder(const fs::path& named) {
  const fs::path target = SystemPath(named);
  const fs::path folder = detail::FolderOf(target);
  if (!detail::FolderExists(folder)) detail::RaiseFileError(vb::kPathNotFound, target);
  const std::string stem = detail::TempStem(target);
  for (int attempt = 0;; ++attempt) {
    path_ = folder / PathOf(detail::NewTempName(stem));
    detail::HeldHandle hold;
    const Fault fault = detail::CreatePrivateFolder(path_, hold);
    if (fault == Fault::kNone) {
      lock_ = hold.Release();
      break;
    }
    if (fault != Fault::kExists || attempt > 100) {
      path_.clear();
      detail::RaiseFault(fault, target, false);
    }
  }
}

PrivateFolder::~PrivateFolder() {
  // Let go first: a system that will not list or remove a folder held open removes it then.
  detail::HeldHandle(lock_).Close();
  if (!path_.empty() && !abandoned_) {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
}

namespace testing {

void FailWritesAfterBytes(long long bytes) { writeBudget = bytes < 0 ? -1 : bytes; }
void AbandonAsKilled(PrivateFolder& folder) { folder.abandoned_ = true; }
void KillFileSetAfterRenames(int renames) { renamesBeforeKill = renames < 0 ? -1 : renames; }
void FailFileSetRenameAfter(int renames) { failingRename = renames < 0 ? -1 : renames; }
void StopFailingWrites() { writeBudget = -1; }
void SetWrittenTime(const fs::path& path, fs::file_time_type time) { detail::SetWrittenTime(SystemPath(path), time); }
std::string TemporaryNameOf(const fs::path& target, unsigned long process, unsigned counter) {
  return detail::TempNameOf(detail::TempStem(target), process, counter);
}

}  // namespace testing

}  // namespace text

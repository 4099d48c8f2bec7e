#pragma once
// Whole-file text I/O in GB18030 with CR LF lines. A file is read or written whole within one
// call; nothing stays open. Every write goes to a temporary file in the same folder, is flushed
// and renamed over the target, so a crash or a full disk never leaves a half-written file.
// Failures raise vb::Error: 53 file not found, 75 path/file access, 76 path not found, 61 disk
// full. Only regular files are read: a fifo, a device or a folder is refused (75) at once, without
// waiting for a writer.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// The file's text as UTF-8.
std::string ReadTextFile(const std::filesystem::path& path);
// The file's lines without their ends: lines end at CR LF or a lone CR; a lone LF stays inside
// the line. A final line end does not start another (empty) line.
std::vector<std::string> ReadLines(const std::filesystem::path& path);
// Cut text into lines by the same rule (for text already in memory).
std::vector<std::string> SplitLines(std::string_view text);

// Writes the UTF-8 text as GB18030, as it stands (no line ends added).
void WriteTextFile(const std::filesystem::path& path, std::string_view utf8);
// Writes each line followed by CR LF.
void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines);
// Append = read the file (if any) and rewrite it whole with the new lines after the old ones.
// The old bytes are kept exactly; a missing file is created.
void AppendLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Who may read a file that a write makes: as the file it replaces (a new file as the umask gives
// it), or its owner alone (0600, whatever the file had), for copies that hold what others must
// not read. The temporary file is the owner's alone either way.
enum class FileAccess { kAsBefore, kOwnerOnly };

// Raw bytes, atomically: a temporary file in the same folder is written, flushed to the disk and
// renamed over the target, keeping the target's permissions. A target that is a link of this
// user's is written through: the file it names is replaced and the link stays (a link of another
// user's is refused). On failure the temporary file is removed and the target is untouched: 76
// when the folder does not exist, 61 when the disk is full, else 75 (also for a read-only target,
// which is refused rather than replaced). Test hook: TextFileTesting.h.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                     FileAccess access = FileAccess::kAsBefore);
// The same write for bytes that come in pieces, so that a large file is never held whole: the
// temporary is made (and the target checked) when the writer is, each Write adds to it, and
// Commit flushes it and renames it over the target. A writer destroyed before Commit, or one
// whose Write or Commit failed, removes its temporary and leaves the target as it was. Errors
// as WriteFileAtomic's; a Write or Commit after a failure, or after Commit, raises 5.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(const std::filesystem::path& path, FileAccess access = FileAccess::kAsBefore);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void Write(std::string_view bytes);
  void Commit();

 private:
  struct Pending;
  std::unique_ptr<Pending> pending_;
  FileAccess access_;
};

// The file's bytes; a file larger than `largest` bytes is refused with 7 before it is read.
std::string ReadFileBytes(const std::filesystem::path& path,
                          std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

// Several files of one folder replaced together: all temporary files are written first, then a
// journal naming them, then the renames, then the journal goes. A failure while writing, or a
// rename that fails part-way, leaves every target as it was (errors as WriteFileAtomic; files of
// several folders raise 5); a writer killed between the renames leaves the journal, and the next
// reader of the folder finishes them.
void WriteFilesAtomic(const std::vector<std::pair<std::filesystem::path, std::string>>& files);
// Finishes the set a killed writer left in the folder, if any. ReadTextFile and ReadLines do it
// before they read; a reader of a set by other means calls it first. Failures are ignored.
void CompletePendingFileSet(const std::filesystem::path& folder);
// The file to read for `path`, after the pending set of its folder, if any, was finished: the
// path itself, or, while the set stays pending (a folder this reader may not write, or a writer
// still renaming), the temporary that stands for it, so a reader sees the new set whole.
std::filesystem::path FileToRead(const std::filesystem::path& path);

}  // namespace text

#pragma once
// What the readers of outside files (price files, fee-rate files, other projects) share: a file
// that is read whole but does not hold what its reader takes is refused as a whole, and the
// reader's message says why, in the same words everywhere.
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sys/FileClaim.h"

namespace hyd {

// Files above this size are refused before they are read: a project's worksheet and records take
// several times its size in memory, and nothing the programs read is near it.
inline constexpr std::uintmax_t kLargestReadFile = std::uintmax_t{256} << 20;

class DamagedFileError : public std::runtime_error {
 public:
  enum class Kind {
    kUnreadableLine,  // a line the reader cannot take
    kIncomplete,      // the file ends inside a line or before its last part
    kOtherKind,       // not a file of the kind the reader reads
  };
  DamagedFileError(Kind kind, long line, std::string text = {});

  Kind What() const { return kind_; }
  long Line() const { return line_; }  // 1-based; for kIncomplete the last line there is
  const std::string& Text() const { return text_; }

 private:
  Kind kind_;
  long line_;
  std::string text_;
};

// The text's lines (text::SplitLines); a text that does not end with a line end was cut inside
// its last line and raises kIncomplete. An empty text has no lines.
std::vector<std::string> WholeLines(std::string_view text);

// What a reader's message says about the damage, after "在打开…时出错：": "文件第3行无法识别
// （“…”）", "文件不完整（在第12行中断）" ("文件是空的" for no line at all), "该文件不是本软件的
// 项目文件".
std::string DamageText(const DamagedFileError& e);

// A file larger than kLargestReadFile, as the reader's message shows it.
std::string FileTooLargeToReadText(std::string_view path);

// The message of a save or an export that failed because the disk is full: what was not saved,
// and that the file there is as it was (where there is one: a new file has nothing to keep).
std::string DiskFullText(std::string_view path);
// The message of a write of `path` that failed with file error `number`: the full disk (61), a
// folder that is gone (76) or that may not be written, or a read-only file (75); empty for any
// other number.
std::string FileWriteFailureText(std::string_view path, int number);
// The same for a set of files of one folder (a library) that was not saved.
std::string DiskFullInFolderText(std::string_view folder);
// The message of a save of a library's files in `folder` that failed: memory, a full disk, a
// folder that is gone or may not be written each said; `otherwise` for any other failure.
std::string FailedFolderSaveText(const std::exception& e, std::string_view folder, std::string otherwise);

// The message of a save that ran out of memory before it could write: what was not saved.
std::string OutOfMemorySaveText(std::string_view path);
// A project or library that another running program holds open, said at its opening, with the
// user and the machine its lock file names.
std::string HeldByAnotherProgramText(std::string_view path, const sys::LockHolder& holder);
// The question of a save under a new name onto a file another program holds open: Yes writes
// over it, No saves nothing.
std::string HeldByAnotherProgramQuestion(std::string_view path, const sys::LockHolder& holder);
// The question of a save over a file that another program wrote after it was read: Yes writes
// over it, No saves nothing.
inline constexpr std::string_view kChangedByAnotherProgramQuestion =
    "文件在打开后已被其他程序修改，覆盖将丢失那些修改，是否覆盖？";

// Whether a save failed because the disk is full (error 61).
bool IsDiskFull(const std::exception& e);
// A save's failure message: OutOfMemorySaveText(path) when memory ran out, FileWriteFailureText
// (path, …) when the file could not be written for one of its reasons, else the command's own.
std::string FailedSaveText(const std::exception& e, std::string_view path, std::string otherwise);

// Where an export went when the folder it was meant for would not take it (`reason` the error
// number of the write there, 61 a full disk; an empty `meant`: there is no documents folder).
std::string ExportDetourText(std::string_view meant, int reason, std::string_view saved);
// An export that could not be written at all into `folder`.
std::string ExportFailureText(std::string_view folder, int reason);

}  // namespace hyd

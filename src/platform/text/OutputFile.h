#pragma once
// A new file written as it goes, for a writer whose output is too large to build in memory first
// (a workbook's package): made afresh in a folder of the writer's own (PrivateFolder.h), written
// at the end or over bytes already written, then moved to its name beside the folder. Failures
// raise vb::Error: 76 a missing folder, 61 a full disk (as the error or the folder's free space
// says), else 75.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace text {

class OutputFile {
 public:
  // A file that is not there yet (an existing name, or a link, is refused as 75).
  explicit OutputFile(const std::filesystem::path& path);
  ~OutputFile();  // closes it, if Close has not
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // All `n` bytes at the position, which moves past them.
  void Write(const void* data, std::size_t n);
  void Seek(uint64_t position);
  uint64_t Position() const { return position_; }
  uint64_t Size() const { return size_; }
  // Flushed to the disk and closed; a failure here is the write's failure.
  void Close();

 private:
  [[noreturn]] void Raise(int err) const;

  std::filesystem::path path_;
  std::intptr_t fd_ = -1;  // the system's handle
  uint64_t position_ = 0, size_ = 0;
};

// Moves a finished file to `to` in the same file system, never replacing anything there: 58 when
// `to` exists, else the errors above.
void MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// The bytes of the longest name a file in `folder` may have (255 when its file system does not say).
std::size_t LongestNameIn(const std::filesystem::path& folder);
// A folder of this user's own (not a link to one) that they may write into.
bool IsOwnWritableFolder(const std::filesystem::path& folder);
// "<name>-<user>" in the system's temporary folder, made for this user alone, or taken when it is
// already theirs and no one else may enter it: for files with nowhere else to go. 76 when there is
// no temporary folder, 75 when the name is someone else's.
std::filesystem::path OwnTemporaryFolder(std::string_view name);

namespace testing {
// Every OutputFile write fails as with `err` (ENOSPC: a full disk) until called with 0.
void FailOutputFilesWith(int err);
}  // namespace testing

}  // namespace text

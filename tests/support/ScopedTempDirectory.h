#pragma once
// The folder std::filesystem::temp_directory_path() answers, set for the life of one object and
// put back after (TMPDIR on POSIX, TMP on Windows).
#include <optional>
#include <string>

namespace test {

class ScopedTempDirectory {
 public:
  explicit ScopedTempDirectory(const std::string& utf8Folder);
  ~ScopedTempDirectory();
  ScopedTempDirectory(const ScopedTempDirectory&) = delete;
  ScopedTempDirectory& operator=(const ScopedTempDirectory&) = delete;

 private:
  std::optional<std::wstring> saved_;  // UTF-16 on Windows, bytes widened one to one on POSIX
};

}  // namespace test

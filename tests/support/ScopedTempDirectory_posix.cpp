/*
 * The constructor saves the old TMPDIR before overwriting it; a variable that was not set stays
 * nullopt, so the destructor unsets it instead of leaving it empty.
 */
#include "support/ScopedTempDirectory.h"

#include <cstdlib>

namespace test {

ScopedTempDirectory::ScopedTempDirectory(const std::string& utf8Folder) {
  if (const char* before = std::getenv("TMPDIR")) {
    const std::string bytes(before);
    saved_ = std::wstring(bytes.begin(), bytes.end());
  }
  ::setenv("TMPDIR", utf8Folder.c_str(), 1);
}

ScopedTempDirectory::~ScopedTempDirectory() {
  if (saved_) ::setenv("TMPDIR", std::string(saved_->begin(), saved_->end()).c_str(), 1);
  else ::unsetenv("TMPDIR");
}

}  // namespace test

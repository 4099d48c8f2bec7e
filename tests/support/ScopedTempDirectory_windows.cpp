/*
 * The constructor keeps the old TMP before replacing it; the destructor puts it back or, when none
 * was saved, passes nullptr, which deletes the variable from the environment.
 */
#include "support/ScopedTempDirectory.h"

#include <windows.h>

#include "platform/text/PathText.h"

namespace test {

ScopedTempDirectory::ScopedTempDirectory(const std::string& utf8Folder) {
  // GetTempPathW reads TMP first.
  wchar_t before[32768];
  const DWORD n = ::GetEnvironmentVariableW(L"TMP", before, 32768);
  if (n > 0 && n < 32768) saved_ = std::wstring(before, n);
  ::SetEnvironmentVariableW(L"TMP", text::PathOf(utf8Folder).c_str());
}

ScopedTempDirectory::~ScopedTempDirectory() { ::SetEnvironmentVariableW(L"TMP", saved_ ? saved_->c_str() : nullptr); }

}  // namespace test

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <vector>

#include "platform/sys/Paths.h"
#include "platform/text/PathText.h"
#include "platform/text/Utf16.h"

namespace sys {

std::string ExecutableFolder() {
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n == 0) return WithoutTrailingSeparator(text::Utf8Of(std::filesystem::current_path()));
    if (n < buf.size()) {
      const std::filesystem::path exe(std::wstring(buf.data(), n));
      return WithoutTrailingSeparator(text::Utf8Of(exe.parent_path()));
    }
    buf.resize(buf.size() * 2);
  }
}

// "\" is the system's own separator here: the program's paths are the system's.
std::filesystem::path NativePath(std::string_view path) { return text::PathOf(path); }

}  // namespace sys

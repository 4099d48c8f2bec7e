#include "platform/text/PathText.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>

namespace text {

namespace {

// A part whose every character is a byte and which, as bytes, is UTF-8 with more than ASCII.
bool IsUtf8AsBytes(std::wstring_view part) {
  if (std::any_of(part.begin(), part.end(), [](wchar_t c) { return c > 0xFF; })) return false;
  bool wide = false;
  for (std::size_t i = 0; i < part.size();) {
    const unsigned c = part[i];
    std::size_t n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 9;
    if (n == 9 || (n == 1 && c < 0xC2) || (n > 0 && i + n >= part.size())) return false;
    for (std::size_t k = 1; k <= n; ++k)
      if ((part[i + k] & 0xC0) != 0x80) return false;
    wide = wide || n > 0;
    i += n + 1;
  }
  return wide;
}

}  // namespace

std::filesystem::path SystemPath(const std::filesystem::path& path) {
  const std::wstring& native = path.native();
  if (std::none_of(native.begin(), native.end(), [](wchar_t c) { return c >= 0x80 && c <= 0xFF; })) return path;
  std::wstring out;
  std::size_t from = 0;
  while (from <= native.size()) {
    std::size_t end = native.find_first_of(L"\\/", from);
    if (end == std::wstring::npos) end = native.size();
    const std::wstring_view part(native.data() + from, end - from);
    if (IsUtf8AsBytes(part)) {
      std::string bytes(part.begin(), part.end());
      out += PathOf(bytes).native();
    } else {
      out += part;
    }
    if (end < native.size()) out += native[end];
    from = end + 1;
  }
  return std::filesystem::path(out);
}

std::vector<std::string> ArgumentsOf(int argc, char** argv) {
  std::vector<std::string> out;
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (!wide) return argc > 1 ? std::vector<std::string>(argv + 1, argv + argc) : out;
  for (int i = 1; i < count; ++i) out.push_back(Utf8Of(std::filesystem::path(wide[i])));
  ::LocalFree(wide);
  return out;
}

}  // namespace text

#pragma once
// UTF-8 ⇄ UTF-16 for the Windows calls: the program's text is UTF-8, the system's is UTF-16.
// Only the Windows sides of the platform use it.
#include <string>
#include <string_view>

namespace text {

std::wstring ToUtf16(std::string_view utf8);
std::string FromUtf16(std::wstring_view utf16);

}  // namespace text

// UTF-8 <-> code points. Malformed UTF-8 decodes to U+FFFD, one per character as Len counts them.
#include "platform/text/Str.h"
#include "platform/text/Utf8.h"

namespace text {

std::u32string ToU32(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = utf8::CharBytes(s, i);
    out.push_back(utf8::Decode(s, i, n));
    i += n;
  }
  return out;
}

std::string FromCodePoint(char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
  std::string out;
  utf8::Append(c, out);
  return out;
}

std::string FromU32(std::u32string_view s) {
  std::string out;
  out.reserve(s.size() * 3);
  for (char32_t c : s) out += FromCodePoint(c);
  return out;
}

}  // namespace text

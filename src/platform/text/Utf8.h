#pragma once
// Stepping through UTF-8 one character at a time. Malformed bytes never stall a loop: a lead byte
// takes only the continuation bytes that really follow it, and any other byte is a character of
// its own, so every function of Str.h agrees on where characters begin.
#include <cstddef>
#include <string>
#include <string_view>

namespace text::utf8 {

// The byte length of the character starting at s[i] (i < s.size()).
inline std::size_t CharBytes(std::string_view s, std::size_t i) {
  const unsigned char b = static_cast<unsigned char>(s[i]);
  if (b < 0xC0) return 1;  // ASCII, or a stray continuation byte
  const std::size_t want = b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF8 ? 4 : 1;
  std::size_t n = 1;
  while (n < want && i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

// The byte offset after skipping `count` characters from byte offset `from`; `skipped` receives
// how many were actually skipped (fewer when the text ends first).
inline std::size_t Advance(std::string_view s, std::size_t from, long count, long& skipped) {
  std::size_t i = from;
  long k = 0;
  while (k < count && i < s.size()) {
    i += static_cast<unsigned char>(s[i]) < 0x80 ? 1 : CharBytes(s, i);
    ++k;
  }
  skipped = k;
  return i;
}

inline std::size_t Advance(std::string_view s, std::size_t from, long count) {
  long skipped;
  return Advance(s, from, count, skipped);
}

// Characters in s[from, to).
inline long CountChars(std::string_view s, std::size_t from, std::size_t to) {
  long n = 0;
  for (std::size_t i = from; i < to; ++n) i += static_cast<unsigned char>(s[i]) < 0x80 ? 1 : CharBytes(s, i);
  return n;
}

// The code point of the character s[i, i + n) as CharBytes measured it; U+FFFD when malformed
// (truncated, overlong, a surrogate or beyond U+10FFFF).
inline char32_t Decode(std::string_view s, std::size_t i, std::size_t n) {
  const unsigned char b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return b;
  std::size_t want;
  char32_t c;
  if (b >= 0xC2 && b < 0xE0) { want = 2; c = b & 0x1F; }
  else if (b >= 0xE0 && b < 0xF0) { want = 3; c = b & 0x0F; }
  else if (b >= 0xF0 && b < 0xF5) { want = 4; c = b & 0x07; }
  else return 0xFFFD;
  if (n != want) return 0xFFFD;
  for (std::size_t k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kMin[want] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0xFFFD;
  return c;
}

// Writes the UTF-8 of code point c (a scalar value: no surrogate, at most U+10FFFF) at o, which
// has room for four bytes; gives the end.
inline char* Put(char32_t c, char* o) {
  if (c < 0x80) {
    *o = static_cast<char>(c);
    return o + 1;
  }
  if (c < 0x800) {
    o[0] = static_cast<char>(0xC0 | (c >> 6));
    o[1] = static_cast<char>(0x80 | (c & 0x3F));
    return o + 2;
  }
  if (c < 0x10000) {
    o[0] = static_cast<char>(0xE0 | (c >> 12));
    o[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    o[2] = static_cast<char>(0x80 | (c & 0x3F));
    return o + 3;
  }
  o[0] = static_cast<char>(0xF0 | (c >> 18));
  o[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  o[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  o[3] = static_cast<char>(0x80 | (c & 0x3F));
  return o + 4;
}

// Appends the UTF-8 of code point c (a scalar value: no surrogate, at most U+10FFFF).
inline void Append(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
    return;
  }
  char bytes[4];
  out.append(bytes, static_cast<std::size_t>(Put(c, bytes) - bytes));
}

}  // namespace text::utf8

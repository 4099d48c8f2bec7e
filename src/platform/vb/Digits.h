#pragma once
// What the number readers and writers share: the powers of ten a double holds exactly, and
// decimal digits written four a step.
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace vb {

// 10^0 .. 10^22: exact doubles (pow() is not guaranteed to return them exactly). A whole number
// below 2^53 divided or multiplied by one of them is rounded once, as reading its text rounds it.
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// "00" to "99".
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// "0000" to "9999", four characters each (no terminator).
struct DigitQuads {
  char text[10000][4];
  constexpr DigitQuads() : text{} {
    for (int i = 0; i < 10000; ++i) {
      text[i][0] = static_cast<char>('0' + i / 1000);
      text[i][1] = static_cast<char>('0' + i / 100 % 10);
      text[i][2] = static_cast<char>('0' + i / 10 % 10);
      text[i][3] = static_cast<char>('0' + i % 10);
    }
  }
};
inline constexpr DigitQuads kDigitQuads{};

// The decimal digits of a (at least one) written backwards so that they end just before `end`;
// returns where they begin. Four digits a step, in 32 bits where a fits.
template <typename Unsigned>
char* DigitsBefore(Unsigned a, char* end) {
  static_assert(std::is_unsigned_v<Unsigned>);
  if constexpr (sizeof(Unsigned) > sizeof(std::uint32_t)) {
    if (a <= 0xFFFFFFFFu) return DigitsBefore(static_cast<std::uint32_t>(a), end);
  }
  char* p = end;
  while (a >= 10000) {
    const unsigned four = static_cast<unsigned>(a % 10000);
    a /= 10000;
    p -= 4;
    std::memcpy(p, kDigitQuads.text[four], 4);
  }
  // The first one to four digits, without the quad's leading zeros.
  const char* const quad = kDigitQuads.text[a];
  if (a >= 100) {
    if (a >= 1000) {
      p -= 4;
      std::memcpy(p, quad, 4);
    } else {
      p -= 3;
      std::memcpy(p, quad + 1, 3);
    }
  } else if (a >= 10) {
    p -= 2;
    std::memcpy(p, quad + 2, 2);
  } else {
    *--p = quad[3];
  }
  return p;
}

// The number of decimal digits of a (1 for 0).
inline std::size_t DigitCount(std::uint32_t a) {
  static constexpr std::uint32_t kPowers[] = {1,      10,      100,      1000,      10000,
                                              100000, 1000000, 10000000, 100000000, 1000000000};
  // About one digit for every three and a third bits (1233 / 4096 of log2's), one less below the
  // power that starts them; 0 counts as the one digit of 1.
  const std::uint32_t v = a | 1u;
  const std::size_t t = static_cast<std::size_t>(std::bit_width(v)) * 1233 >> 12;
  return t + 1 - (v < kPowers[t]);
}
// The decimal digits of a written forward at `out`, which has room for ten (the bytes past
// the digits may be written too); their count. Four digits a step, the first one to four the
// last ones of their quad, copied as four bytes whose tail the next four digits overwrite or
// which lie past the text.
[[gnu::always_inline]] inline std::size_t DigitsTo(char* out, std::uint32_t a) {
  // The 10,000 quads one after another, read as the bytes of the whole table.
  const char* const quads = reinterpret_cast<const char*>(&kDigitQuads);
  const std::size_t n = DigitCount(a);
  if (a < 10000) {
    std::memcpy(out, quads + 4 * a + 4 - n, 4);
    return n;
  }
  if (a < 100000000) {
    std::memcpy(out, quads + 4 * (a / 10000) + 8 - n, 4);
    std::memcpy(out + n - 4, quads + 4 * (a % 10000), 4);
    return n;
  }
  const std::uint32_t rest = a % 100000000;
  std::memcpy(out, quads + 4 * (a / 100000000) + 12 - n, 4);
  std::memcpy(out + n - 8, quads + 4 * (rest / 10000), 4);
  std::memcpy(out + n - 4, quads + 4 * (rest % 10000), 4);
  return n;
}
// Whole numbers counted up one at a time as decimal text, each from the last in place: rows and
// lines numbered one after another cost no conversion a number. Empty before the first: Next
// gives "1".
class DecimalCounter {
 public:
  // The number after the last.
  std::string_view Next() {
    std::size_t i = kRoom;
    while (i > first_ && digits_[i - 1] == '9') digits_[--i] = '0';
    if (i == first_) digits_[--first_] = '1';
    else ++digits_[i - 1];
    ++value_;
    return Text();
  }
  // n, counted on from there (out of line: Next, the usual step, stays small enough to inline).
  [[gnu::noinline]] std::string_view Set(std::uint64_t n) {
    char written[kRoom];
    const std::size_t length = static_cast<std::size_t>(std::to_chars(written, written + kRoom, n).ptr - written);
    first_ = kRoom - length;
    std::memcpy(digits_ + first_, written, length);
    value_ = n;
    return Text();
  }
  // n: counted up from the last where it follows it.
  std::string_view Of(std::uint64_t n) { return n == value_ + 1 ? Next() : Set(n); }
  std::string_view Text() const { return {digits_ + first_, kRoom - first_}; }

 private:
  static constexpr std::size_t kRoom = 20;  // every 64-bit number
  char digits_[kRoom] = {};
  std::size_t first_ = kRoom;  // the digits are digits_[first_ .. kRoom)
  std::uint64_t value_ = 0;
};

}  // namespace vb

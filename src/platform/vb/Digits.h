#pragma once
// What the number readers and writers share: the powers of ten a double holds exactly, and
// decimal digits written two a step.
#include <cstdint>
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

// The decimal digits of a (at least one) written backwards so that they end just before `end`;
// returns where they begin. Two digits a step, in 32 bits where a fits.
template <typename Unsigned>
char* DigitsBefore(Unsigned a, char* end) {
  static_assert(std::is_unsigned_v<Unsigned>);
  if constexpr (sizeof(Unsigned) > sizeof(std::uint32_t)) {
    if (a <= 0xFFFFFFFFu) return DigitsBefore(static_cast<std::uint32_t>(a), end);
  }
  char* p = end;
  while (a >= 100) {
    const unsigned two = static_cast<unsigned>(a % 100);
    a /= 100;
    *--p = kDigitPairs[2 * two + 1];
    *--p = kDigitPairs[2 * two];
  }
  if (a >= 10) {
    *--p = kDigitPairs[2 * a + 1];
    *--p = kDigitPairs[2 * a];
  } else {
    *--p = static_cast<char>('0' + a);
  }
  return p;
}

}  // namespace vb

// Writing doubles and singles as text the way the legacy run time did: the value is first rounded
// to 15 (7) significant decimal digits, then written in fixed or exponent form exactly as the C
// "%.15G" rule picks them.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Digits.h"

namespace vb {

Decimal15 DecimalDigits(double x, int precision) {
  if (!std::isfinite(x)) Raise(kOverflow);
  if (precision < 1) precision = 1;
  if (precision > 17) precision = 17;
  Decimal15 d;
  if (x == 0) {
    d.digits = "0";
    d.exponent = 1;
    return d;
  }
  d.negative = x < 0;
  // to_chars rounds the exact binary value correctly, as the legacy 15-digit conversion did, and
  // unlike printf it ignores the process locale (a desktop locale may use ","); its
  // "d.ddddde+XX" gives the digits and the exponent.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(x),
                               std::chars_format::scientific, precision - 1);
  *r.ptr = '\0';
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits += *p;
  }
  int exp10 = *p == 'e' ? std::atoi(p + 1) : 0;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  d.digits = digits;
  d.exponent = exp10 + 1;
  return d;
}

namespace {

// The significand digits and decimal exponent of a to_chars scientific text "d.ddde+XX".
int ReadScientific(const char* p, const char* end, char* digits, int& exp10) {
  int n = 0;
  digits[n++] = *p++;
  if (*p == '.') {
    ++p;
    while (*p != 'e') digits[n++] = *p++;
  }
  ++p;  // 'e'
  const bool negative = *p == '-';
  ++p;  // the sign, always written
  int e = 0;
  for (; p < end; ++p) e = e * 10 + (*p - '0');
  exp10 = negative ? -e : e;
  return n;
}

void Store(Digits15& d, const char* digits, int n, int exp10) {
  while (n > 1 && digits[n - 1] == '0') --n;
  std::memcpy(d.digits, digits, static_cast<std::size_t>(n));
  d.count = n;
  d.exponent = exp10 + 1;
}

// 5^0 .. 5^27, all below 2^64.
constexpr std::uint64_t kPow5[] = {1ull,
                                   5ull,
                                   25ull,
                                   125ull,
                                   625ull,
                                   3125ull,
                                   15625ull,
                                   78125ull,
                                   390625ull,
                                   1953125ull,
                                   9765625ull,
                                   48828125ull,
                                   244140625ull,
                                   1220703125ull,
                                   6103515625ull,
                                   30517578125ull,
                                   152587890625ull,
                                   762939453125ull,
                                   3814697265625ull,
                                   19073486328125ull,
                                   95367431640625ull,
                                   476837158203125ull,
                                   2384185791015625ull,
                                   11920928955078125ull,
                                   59604644775390625ull,
                                   298023223876953125ull,
                                   1490116119384765625ull,
                                   7450580596923828125ull};
constexpr std::uint64_t kE14 = 100000000000000ull, kE15 = 1000000000000000ull;

__extension__ typedef unsigned __int128 Wide;

// Writes the 15 digits of a whole number from 10^14 to below 10^15, trailing zeros dropped.
void StoreWhole(std::uint64_t n, int exponent, Digits15& d) {
  for (int i = 13; i >= 1; i -= 2) {  // two digits at a time
    const std::uint64_t pair = n % 100;
    n /= 100;
    std::memcpy(d.digits + i, kDigitPairs + 2 * pair, 2);
  }
  d.digits[0] = static_cast<char>('0' + n);
  int count = 15;
  while (d.digits[count - 1] == '0') --count;
  d.count = count;
  d.exponent = exponent;
}

// The 15 digits of ax × 10^k (k ≤ 22) from the product in doubles, where it decides them: false
// where only the exact product does. The product p is x = ax × 10^k rounded once, and rounding
// keeps order: it never crosses a double, and 10^15 and every n + 1/2 below 2^52 are doubles. So
// where p is past 10^15 + 2, x has 16 digits; where p lies between 10^14 + 1 and 10^15 - 1, x has
// 15, and a fraction of p below one half means that of x is too, one above it the same; only a
// fraction of exactly one half leaves it open (x may then be the half itself, a tie).
bool Whole15ByProduct(double ax, int k, std::uint64_t& whole, int& exponent) {
  if (k < 0 || k > 22) return false;
  double p = ax * kExactPowersOfTen[k];
  if (p >= 1e15 + 2) {
    if (--k < 0) return false;
    p = ax * kExactPowersOfTen[k];
  }
  if (!(p >= 1e14 + 1 && p < 1e15 - 1)) return false;
  // Signed conversions, one step each: p is below 2^53.
  const std::int64_t n = static_cast<std::int64_t>(p);
  const double fraction = p - static_cast<double>(n);  // exact: p and n share p's last place
  if (fraction == 0.5) return false;
  whole = static_cast<std::uint64_t>(fraction > 0.5 ? n + 1 : n);
  exponent = 15 - k;
  return true;
}

// ax = m × 2^b, so ax × 10^k = m × 5^k × 2^(b+k), at most 117 bits for the k used here: the
// rounding is worked out exactly in integers. k is chosen to leave 15 digits before the point;
// the rest is rounded off to nearest, an exact tie to even, as the C library rounds the exact value.
// Apart from Whole15's quick way, so that the quick one needs no registers saved.
[[gnu::noinline]] bool Whole15Exact(double ax, int binary, int decimal, std::uint64_t& whole, int& exponent) {
  std::uint64_t bits;
  std::memcpy(&bits, &ax, sizeof bits);
  const std::uint64_t m = (bits & ((1ull << 52) - 1)) | (1ull << 52);
  for (int k = 14 - decimal, tries = 0; tries < 2; --k, ++tries) {
    if (k < 0 || k > 27) return false;
    const Wide product = static_cast<Wide>(m) * kPow5[k];
    const int shift = binary - 52 + k;  // ax × 10^k = product × 2^shift
    std::uint64_t n;
    if (shift >= 0) {
      if (shift > 10) return false;
      const Wide all = product << shift;
      if (all >= kE15) continue;
      n = static_cast<std::uint64_t>(all);
    } else {
      const int right = -shift;
      if (right >= 120) return false;
      const Wide all = product >> right;
      if (all >= kE15) continue;  // 16 digits: one step fewer
      n = static_cast<std::uint64_t>(all);
      const Wide rest = product - (all << right), half = static_cast<Wide>(1) << (right - 1);
      if (rest > half || (rest == half && (n & 1) != 0)) ++n;
    }
    if (n < kE14) return false;  // not expected: the exponent is never guessed too high
    if (n == kE15) {  // rounded up to the next power of ten
      whole = kE14;
      exponent = 16 - k;
    } else {
      whole = n;
      exponent = 15 - k;
    }
    return true;
  }
  return false;
}

}  // namespace

// Most values are decided by the product in doubles, the rest exactly in integers: the same digits
// as to_chars with 15 significant digits (the tests compare them), which cost F5 7-16 % more.
bool Whole15(double ax, std::uint64_t& whole, int& exponent) {
  if (!(ax >= 1e-13 && ax < 1e15)) return false;
  std::uint64_t bits;
  std::memcpy(&bits, &ax, sizeof bits);
  const int binary = static_cast<int>(bits >> 52) - 1023;
  // floor(binary × log10 2) is the decimal exponent or one below it.
  const int decimal = binary >= 0 ? (binary * 78913) >> 18 : -((-binary * 78913 + (1 << 18) - 1) >> 18);
  if (Whole15ByProduct(ax, 14 - decimal, whole, exponent)) return true;
  return Whole15Exact(ax, binary, decimal, whole, exponent);
}

Digits15 DigitsOf15(double x) {
  if (!std::isfinite(x)) Raise(kOverflow);
  Digits15 d;
  if (x == 0) return d;
  d.negative = x < 0;
  const double ax = std::fabs(x);
  // Most values take the whole-number way (Whole15). Beyond it, the shortest digits that read
  // back as x are much cheaper than the exact expansion. A 15-digit step is wider than a
  // double's, so when they number 15 or fewer they are the 15-digit rounding itself; when they
  // number 16 or 17, rounding them gives the same digits as rounding x, except when they end in a
  // lone 5 at digit 16: then only the exact value tells which way. Below the normal range a
  // double's step is wider, and only the exact value will do.
  std::uint64_t whole = 0;
  int exponent = 0;
  if (Whole15(ax, whole, exponent)) {
    StoreWhole(whole, exponent, d);
    return d;
  }
  char buf[40];
  char digits[24];
  int exp10 = 0;
  if (ax < std::numeric_limits<double>::min()) {
    const auto exact = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, 14);
    const int n = ReadScientific(buf, exact.ptr, digits, exp10);
    Store(d, digits, n, exp10);
    return d;
  }
  const auto shortest = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific);
  int n = ReadScientific(buf, shortest.ptr, digits, exp10);
  if (n > 15) {
    if (n == 16 && digits[15] == '5') {
      const auto exact = std::to_chars(buf, buf + sizeof buf, ax, std::chars_format::scientific, 14);
      n = ReadScientific(buf, exact.ptr, digits, exp10);
      Store(d, digits, n, exp10);
      return d;
    }
    const bool up = digits[15] >= '5';
    n = 15;
    if (up) {
      int i = 14;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits[0] = '1';
        n = 1;
        ++exp10;
      }
    }
  }
  Store(d, digits, n, exp10);
  return d;
}

Decimal15 DecimalDigits15(double x) {
  const Digits15 d = DigitsOf15(x);
  Decimal15 out;
  out.negative = d.negative;
  out.digits.assign(d.digits, static_cast<std::size_t>(d.count));
  out.exponent = d.exponent;
  return out;
}

namespace {

// Writes the text of digits (count of them, x = 0.d1d2... × 10^exponent) at out, at most 24
// characters; `sign` is '-', ' ' or 0 for none, `leadingZero` writes "0.5" rather than ".5".
std::size_t Write(const char* digits, int count, int exponent, bool negative, int precision, char blank,
                  bool leadingZero, char* out) {
  char* p = out;
  const bool zero = count == 1 && digits[0] == '0';
  if (negative && !zero) *p++ = '-';
  else if (blank) *p++ = blank;
  if (zero) {
    *p++ = '0';
    return static_cast<std::size_t>(p - out);
  }
  const int sciExponent = exponent - 1;
  if (sciExponent < -4 || sciExponent >= precision) {
    *p++ = digits[0];
    if (count > 1) {
      *p++ = '.';
      std::memcpy(p, digits + 1, static_cast<std::size_t>(count - 1));
      p += count - 1;
    }
    *p++ = 'E';
    *p++ = sciExponent < 0 ? '-' : '+';
    const int e = std::abs(sciExponent);
    if (e >= 100) *p++ = static_cast<char>('0' + e / 100);
    *p++ = static_cast<char>('0' + e / 10 % 10);
    *p++ = static_cast<char>('0' + e % 10);
    return static_cast<std::size_t>(p - out);
  }
  if (exponent <= 0) {
    if (leadingZero) *p++ = '0';
    *p++ = '.';
    for (int i = 0; i < -exponent; ++i) *p++ = '0';
    std::memcpy(p, digits, static_cast<std::size_t>(count));
    p += count;
  } else if (exponent >= count) {
    std::memcpy(p, digits, static_cast<std::size_t>(count));
    p += count;
    for (int i = count; i < exponent; ++i) *p++ = '0';
  } else {
    std::memcpy(p, digits, static_cast<std::size_t>(exponent));
    p += exponent;
    *p++ = '.';
    std::memcpy(p, digits + exponent, static_cast<std::size_t>(count - exponent));
    p += count - exponent;
  }
  return static_cast<std::size_t>(p - out);
}

std::size_t Text15(double x, char blank, bool leadingZero, char* buf) {
  // A whole number below 10^15 is its own 15 digits, written as they stand: the sums, counts and
  // zeros a calculation writes are mostly such.
  if (std::fabs(x) < 1e15 && x == std::trunc(x)) {
    char* p = buf;
    if (blank != 0 && !(x < 0)) *p++ = blank;  // -0 is written as 0
    return static_cast<std::size_t>(std::to_chars(p, buf + 40, static_cast<std::int64_t>(x)).ptr - buf);
  }
  const Digits15 d = DigitsOf15(x);
  return Write(d.digits, d.count, d.exponent, d.negative, 15, blank, leadingZero, buf);
}

std::string Text15(double x, char blank, bool leadingZero) {
  char buf[40];
  return std::string(buf, Text15(x, blank, leadingZero, buf));
}

std::string Text7(float x, char blank, bool leadingZero) {
  const Decimal15 d = DecimalDigits(x, 7);
  char buf[40];
  return std::string(buf, Write(d.digits.data(), static_cast<int>(d.digits.size()), d.exponent, d.negative, 7,
                                blank, leadingZero, buf));
}

}  // namespace

std::string CStr(double x) { return Text15(x, 0, true); }
std::string Str(double x) { return Text15(x, ' ', false); }
std::string StrTrim(double x) { return Text15(x, 0, false); }

void AssignStrTrim(double x, std::string& out) {
  char buf[40];
  out.assign(buf, Text15(x, 0, false, buf));
}

std::string CStrSingle(float x) { return Text7(x, 0, true); }
std::string StrSingle(float x) { return Text7(x, ' ', false); }
std::string StrTrimSingle(float x) { return Text7(x, 0, false); }

}  // namespace vb

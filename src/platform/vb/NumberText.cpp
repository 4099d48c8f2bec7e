// Writing doubles and singles as text the way the legacy run time did: the value is first rounded
// to 15 (7) significant decimal digits, then written in fixed or exponent form exactly as the C
// "%.15G" rule picks them.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"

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

}  // namespace

Digits15 DigitsOf15(double x) {
  if (!std::isfinite(x)) Raise(kOverflow);
  Digits15 d;
  if (x == 0) return d;
  d.negative = x < 0;
  const double ax = std::fabs(x);
  // The shortest digits that read back as x are much cheaper than the exact expansion. A 15-digit
  // step is wider than a double's, so when they number 15 or fewer they are the 15-digit rounding
  // itself; when they number 16 or 17, rounding them gives the same digits as rounding x, except
  // when they end in a lone 5 at digit 16: then only the exact value tells which way. Below the
  // normal range a double's step is wider, and only the exact value will do.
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

std::string Text15(double x, char blank, bool leadingZero) {
  const Digits15 d = DigitsOf15(x);
  char buf[40];
  return std::string(buf, Write(d.digits, d.count, d.exponent, d.negative, 15, blank, leadingZero, buf));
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

std::string CStrSingle(float x) { return Text7(x, 0, true); }
std::string StrSingle(float x) { return Text7(x, ' ', false); }
std::string StrTrimSingle(float x) { return Text7(x, 0, false); }

}  // namespace vb

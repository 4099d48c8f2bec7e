#include "calc/CalcCells.h"

#include <cmath>
#include <cstdint>

#include <charconv>

#include "platform/vb/Error.h"
#include "shared/NumberFormatting.h"
#include "platform/vb/Math.h"

namespace hyd::calc {

bool IsBlankText(std::string_view s) {
  for (char ch : s) {
    if (ch != ' ') return false;
  }
  return true;
}

std::string_view TrimmedView(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return s.substr(b, e - b);
}

int32_t WholeNumber(double x) {
  // Halves to even, as the default rounding mode rounds; CLng for the range check and its error.
  if (x > -2147483648.0 && x < 2147483647.0) return static_cast<int32_t>(std::nearbyint(x));
  return vb::CLng(x);
}

double NumberOf(std::string_view s) {
  // Powers of ten that a double holds exactly: m / 10^k is then correctly rounded for m < 2^53.
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  const std::size_t n = s.size();
  if (n == 0) return 0;
  std::size_t i = 0;
  bool negative = false;
  if (s[0] == '-' || s[0] == '+') {
    negative = s[0] == '-';
    ++i;
  }
  std::uint64_t mantissa = 0;
  int significant = 0, fraction = 0;
  bool point = false, digit = false;
  for (; i < n; ++i) {
    const char ch = s[i];
    if (ch >= '0' && ch <= '9') {
      digit = true;
      if (mantissa != 0 || ch != '0') {
        if (++significant > 15) return vb::Val(s);
      }
      mantissa = mantissa * 10 + static_cast<unsigned>(ch - '0');
      if (point) ++fraction;
      continue;
    }
    if (ch == '.' && !point) {
      point = true;
      continue;
    }
    // Blanks are skipped anywhere and exponents continue the number: the full reading decides.
    if (ch == ' ' || ch == '\t' || ch == '\n' || ch == 'e' || ch == 'E' || ch == 'd' || ch == 'D' || ch == '&')
      return vb::Val(s);
    break;
  }
  if (!digit) return vb::Val(s);
  if (fraction > 22) return vb::Val(s);
  const double value = static_cast<double>(mantissa) / kPowers[fraction];
  return negative ? -value : value;
}

void FieldList::Split(std::string_view text, int limit) {
  static constexpr std::string_view kWide = "，";
  count_ = 0;
  if (text.empty()) return;
  if (limit > kMaxFields) limit = kMaxFields;
  std::size_t start = 0;
  const std::size_t n = text.size();
  while (true) {
    std::size_t cut = start, cutLength = 0;
    for (; cut < n; ++cut) {
      if (text[cut] == ',') {
        cutLength = 1;
        break;
      }
      if (text[cut] == kWide[0] && text.substr(cut, 3) == kWide) {
        cutLength = 3;
        break;
      }
    }
    // The last character belongs to the last field, even when it is a separator.
    if (cutLength == 0 || cut + cutLength >= n) {
      fields_[count_++] = text.substr(start);
      return;
    }
    fields_[count_++] = text.substr(start, cut - start);
    start = cut + cutLength;
    if (count_ >= limit) return;
  }
}

namespace {

// x = ±0.d1d2…dk × 10^exponent, k ≤ 15, no trailing zeros; false for 0 and non-finite values.
struct Digits15 {
  bool negative = false;
  char digits[16] = {};
  int count = 0;
  int exponent = 0;
};

bool ExpandDigits(double x, Digits15& d) {
  if (x == 0 || !std::isfinite(x)) return false;
  char buf[40];
  const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
  if (r.ec != std::errc()) return false;
  const char* p = buf;
  d.negative = *p == '-';
  if (d.negative) ++p;
  d.count = 0;
  d.digits[d.count++] = *p++;
  if (*p == '.') {
    ++p;
    while (*p >= '0' && *p <= '9') d.digits[d.count++] = *p++;
  }
  if (*p != 'e') return false;
  ++p;
  int e = 0;
  std::from_chars(*p == '+' ? p + 1 : p, r.ptr, e);
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  d.exponent = e + 1;
  return true;
}

bool IsPlainNumber(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
  bool digit = false, point = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') digit = true;
    else if (s[i] == '.' && !point) point = true;
    else return false;
  }
  return digit;
}

}  // namespace

std::string NumberText(double x) {
  Digits15 d;
  if (x == 0) return "0";
  if (!ExpandDigits(x, d) || d.exponent - 1 < -4 || d.exponent - 1 >= 15) return vb::CStr(x);
  std::string out;
  out.reserve(24);
  if (d.negative) out += '-';
  const std::string_view digits(d.digits, static_cast<std::size_t>(d.count));
  if (d.exponent <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-d.exponent), '0');
    out += digits;
  } else if (d.count <= d.exponent) {
    out += digits;
    out.append(static_cast<std::size_t>(d.exponent - d.count), '0');
  } else {
    out += digits.substr(0, static_cast<std::size_t>(d.exponent));
    out += '.';
    out += digits.substr(static_cast<std::size_t>(d.exponent));
  }
  return out;
}

std::string FixedText(double x, int decimals) {
  Digits15 d;
  std::string whole;  // the digits of round(|x| × 10^decimals)
  bool negative = false;
  if (ExpandDigits(x, d)) {
    negative = d.negative;
    const int kept = d.exponent + decimals;  // digits at or above the last place kept
    for (int i = 0; i < kept; ++i) whole += i < d.count ? d.digits[i] : '0';
    const char next = kept >= 0 && kept < d.count ? d.digits[kept] : '0';
    if (next >= '5') {
      int i = static_cast<int>(whole.size()) - 1;
      while (i >= 0 && whole[static_cast<std::size_t>(i)] == '9') whole[static_cast<std::size_t>(i--)] = '0';
      if (i < 0) whole.insert(whole.begin(), '1');
      else ++whole[static_cast<std::size_t>(i)];
    }
  }
  if (whole.size() < static_cast<std::size_t>(decimals) + 1)
    whole.insert(0, static_cast<std::size_t>(decimals) + 1 - whole.size(), '0');
  std::string out;
  out.reserve(whole.size() + 2);
  if (negative) out += '-';
  out.append(whole, 0, whole.size() - static_cast<std::size_t>(decimals));
  if (decimals > 0) {
    out += '.';
    out.append(whole, whole.size() - static_cast<std::size_t>(decimals), std::string::npos);
  }
  return out;
}

std::string FormatAmountText(std::string_view text, int decimals) {
  if (decimals >= 0 && decimals <= 5 && IsPlainNumber(text)) return FixedText(NumberOf(text), decimals);
  return FormatFeeAmount(text, {2, static_cast<int16_t>(decimals)});
}

std::string FormatUnitPriceText(std::string_view text, int decimals) {
  if (decimals >= 0 && decimals <= 7 && IsPlainNumber(text)) return FixedText(NumberOf(text), decimals);
  return FormatUnitPrice(text, {static_cast<int16_t>(decimals), 2});
}

}  // namespace hyd::calc

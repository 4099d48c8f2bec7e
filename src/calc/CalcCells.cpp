#include "calc/CalcCells.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <charconv>

#include "platform/vb/Error.h"
#include "shared/NumberFormatting.h"
#include "platform/vb/Math.h"
#include "platform/vb/Digits.h"

namespace hyd::calc {

int32_t WholeNumber(double x) {
  // Halves to even, as the default rounding mode rounds; CLng for the range check and its error.
  if (x > -2147483648.0 && x < 2147483647.0) return static_cast<int32_t>(std::nearbyint(x));
  return vb::CLng(x);
}

namespace {

// The digits from p on, before `end`, into m; the first character that is no digit. Four at a time
// while four remain (each a digit: no byte borrows from the next, none carries), then one by one:
// every row's numbers are read this way.
inline const char* ReadDigits(const char* p, const char* const end, std::uint64_t& m) {
  if constexpr (std::endian::native == std::endian::little) {
    while (end - p >= 4) {
      std::uint32_t v;
      std::memcpy(&v, p, 4);
      const std::uint32_t t = v - 0x30303030u;
      if (((t | (t + 0x06060606u)) & 0xF0F0F0F0u) != 0) break;
      // Pairs, then the pair of pairs: the first character is the lowest byte.
      std::uint32_t x = (t * 10 + (t >> 8)) & 0x00FF00FFu;
      x = (x * 100 + (x >> 16)) & 0xFFFFu;
      m = m * 10000 + x;
      p += 4;
    }
  }
  for (; p != end; ++p) {
    const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
    if (d > 9) break;
    m = m * 10 + d;
  }
  return p;
}

}  // namespace

namespace {

// Any text NumberOfText takes: sign, leading zeros, exponents and the rest.
double NumberOfAnyText(std::string_view s) {
  // m / 10^k is correctly rounded for m < 2^53.
  constexpr const double* kPowers = vb::kExactPowersOfTen;
  const char* p = s.data();
  const char* const end = p + s.size();
  if (p == end) return 0;
  bool negative = false;
  if (*p == '-' || *p == '+') {
    negative = *p == '-';
    ++p;
  }
  // The whole part: zeros before the first other digit are not significant.
  const char* const wholeStart = p;
  while (p != end && *p == '0') ++p;
  std::uint64_t mantissa = 0;
  const char* significantStart = p;
  p = ReadDigits(p, end, mantissa);
  std::ptrdiff_t significant = p - significantStart;
  bool digit = p != wholeStart;
  std::ptrdiff_t fraction = 0;
  if (p != end && *p == '.') {
    const char* const fractionStart = ++p;
    if (mantissa == 0)
      while (p != end && *p == '0') ++p;
    significantStart = p;
    p = ReadDigits(p, end, mantissa);
    significant += p - significantStart;
    fraction = p - fractionStart;
    digit = digit || fraction != 0;
  }
  // More than 15 significant digits (the mantissa may have wrapped), blanks, which are skipped
  // anywhere, and exponents, which continue the number: the full reading decides.
  if (significant > 15) return vb::Val(s);
  if (p != end) {
    const char ch = *p;
    if (ch == ' ' || ch == '\t' || ch == '\n' || ch == 'e' || ch == 'E' || ch == 'd' || ch == 'D' || ch == '&')
      return vb::Val(s);
  }
  if (!digit) return vb::Val(s);
  if (fraction > 22) return vb::Val(s);
  const double value = static_cast<double>(mantissa) / kPowers[fraction];
  return negative ? -value : value;
}

}  // namespace

double NumberOfText(std::string_view s) {
  // The texts of nearly every cell a run reads first: at most 15 characters, all digits but at
  // most one point. Each digit is significant or a leading zero, so the digits over the power of
  // ten of the decimals are the reading NumberOfAnyText gives, in one pass without its checks.
  const char* const p = s.data();
  const std::size_t n = s.size();
  if (n == 0) return 0;  // an empty cell, read as often as any
  if (n <= 15) {
    std::uint64_t m = 0;
    std::size_t i = 0;
    if constexpr (std::endian::native == std::endian::little) {
      if (n >= 4) {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        const std::uint32_t t = v - 0x30303030u;
        if (((t | (t + 0x06060606u)) & 0xF0F0F0F0u) == 0) {  // as ReadDigits
          const std::uint32_t x = (t * 10 + (t >> 8)) & 0x00FF00FFu;
          m = (x * 100 + (x >> 16)) & 0xFFFFu;
          i = 4;
        }
      }
    }
    for (; i < n; ++i) {
      const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(p[i])) - '0';
      if (d > 9) break;
      m = m * 10 + d;
    }
    if (i == n) return static_cast<double>(m);
    if (p[i] == '.') {
      std::size_t j = i + 1;
      for (; j < n; ++j) {
        const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(p[j])) - '0';
        if (d > 9) break;
        m = m * 10 + d;
      }
      // "." alone is no number.
      if (j == n && n > 1) return static_cast<double>(m) / vb::kExactPowersOfTen[n - 1 - i];
    }
  }
  return NumberOfAnyText(s);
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
      fields_[count_++] = {text.data() + start, n - start};
      return;
    }
    fields_[count_++] = {text.data() + start, cut - start};
    start = cut + cutLength;
    if (count_ >= limit) return;
  }
}

ParsedComposition::ParsedComposition(std::string_view text, std::size_t index) : index_(index) {
  const FieldList f(text, kLongRecordFields);
  emptyHead_ = f[1].empty() && f[2].empty() && f[3].empty() && f[4].empty();
  values_.reserve(static_cast<std::size_t>(f.Count()));
  for (int k = 1; k <= f.Count(); ++k) values_.push_back(f.Value(k));
}

const ParsedComposition& ParsedCompositions::Of(std::string_view text) {
  const auto found = parsed_.find(text);
  if (found != parsed_.end()) return found->second;
  const auto made = parsed_.try_emplace(std::string(text), text, parsed_.size()).first;
  made->second.text_ = made->first;  // a key stays where it is as the set grows
  return made->second;
}

void ParsedCompositions::NoteRowBeyond(int r, const ParsedComposition& composition) {
  if (r < 0) return;
  const auto at = static_cast<std::size_t>(r);
  if (at >= byRow_.size()) byRow_.resize(std::max(at + 1, 2 * byRow_.size()), nullptr);
  byRow_[at] = &composition;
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
  const vb::Digits15 e = vb::DigitsOf15(x);
  d.negative = e.negative;
  d.count = e.count;
  for (int i = 0; i < e.count; ++i) d.digits[i] = e.digits[i];
  d.exponent = e.exponent;
  return true;
}

// A sign and digits with at most one point ("5.", ".5"): the texts whose fixed formats can be
// built from their digits; unlike the entry rule, no exponent, which the formats write otherwise.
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

std::string NumberText(double x) { return vb::CStr(x); }

double TrimmedTextValue(double x) {
  // Where the text is written without an exponent, it reads as its digits over a power of ten
  // (at most 10^18 here): the same rational as the 15 digits over their own power, so the same
  // correctly rounded quotient.
  constexpr const double* kPowers = vb::kExactPowersOfTen;
  std::uint64_t whole = 0;
  int exponent = 0;
  if (std::isfinite(x) && x != 0 && vb::Whole15(std::fabs(x), whole, exponent) && exponent - 1 >= -4 &&
      exponent - 1 < 15) {
    // whole is below 2^63: converted as a signed number, in one step.
    const double value = static_cast<double>(static_cast<std::int64_t>(whole)) / kPowers[15 - exponent];
    return x < 0 ? -value : value;
  }
  return NumberOf(vb::StrTrim(x));
}

namespace {

// The text of `n` digits with `decimals` of them after the point, zeros put before as needed.
std::string Assemble(const char* whole, int n, int decimals, bool negative) {
  char out[80];
  int o = 0;
  if (negative) out[o++] = '-';
  const int pad = n < decimals + 1 ? decimals + 1 - n : 0;
  const int total = n + pad;
  for (int i = 0; i < total; ++i) {
    if (i == total - decimals) out[o++] = '.';
    out[o++] = i < pad ? '0' : whole[i - pad];
  }
  return std::string(out, static_cast<std::size_t>(o));
}

// Format(x, "###0.0…") from x's 15 digits (none for 0), halves away from zero, in a stack buffer.
std::string Fixed(const Digits15* d, int decimals) {
  char whole[64] = {};  // the digits of round(|x| × 10^decimals), from whole[1]; whole[0] takes a carry
  int n = 0;
  bool negative = false;
  if (d) {
    negative = d->negative;
    const int kept = d->exponent + decimals;  // digits at or above the last place kept
    if (kept > 40) {
      // Beyond the buffer (whole numbers past 10^33): the digits in a string.
      std::string big;
      for (int i = 0; i < kept; ++i) big += i < d->count ? d->digits[i] : '0';
      if (kept < d->count && d->digits[kept] >= '5') {
        int i = kept - 1;
        while (i >= 0 && big[static_cast<std::size_t>(i)] == '9') big[static_cast<std::size_t>(i--)] = '0';
        if (i < 0) big.insert(big.begin(), '1');
        else ++big[static_cast<std::size_t>(i)];
      }
      std::string out = negative ? "-" : "";
      out.append(big, 0, big.size() - static_cast<std::size_t>(decimals));
      if (decimals > 0) out += "." + big.substr(big.size() - static_cast<std::size_t>(decimals));
      return out;
    }
    for (int i = 0; i < kept; ++i) whole[1 + n++] = i < d->count ? d->digits[i] : '0';
    const char next = kept >= 0 && kept < d->count ? d->digits[kept] : '0';
    if (next >= '5') {
      int i = n;
      while (i >= 1 && whole[i] == '9') whole[i--] = '0';
      if (i < 1) {
        whole[0] = '1';
        return Assemble(whole, n + 1, decimals, negative);
      }
      ++whole[i];
    }
  }
  return Assemble(whole + 1, n, decimals, negative);
}

}  // namespace

std::string FixedText(double x, int decimals) {
  Digits15 d;
  return Fixed(ExpandDigits(x, d) ? &d : nullptr, decimals);
}

namespace {

// A text that is already what FixedText writes for its own value with `decimals` places: an
// optional "-", "0" or digits without a leading zero, the point and exactly that many digits (no
// point for none), at most 15 significant digits, and no "-" before a zero. Its value's 15 digits
// are its own digits, so writing it again gives it back unchanged.
bool IsFixedText(std::string_view s, int decimals) {
  std::size_t i = 0;
  const bool negative = !s.empty() && s[0] == '-';
  if (negative) ++i;
  const std::size_t intStart = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  const std::size_t intDigits = i - intStart;
  if (intDigits == 0 || (intDigits > 1 && s[intStart] == '0')) return false;
  if (decimals > 0) {
    if (i >= s.size() || s[i] != '.') return false;
    ++i;
    const std::size_t fracStart = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i - fracStart != static_cast<std::size_t>(decimals)) return false;
  }
  if (i != s.size()) return false;
  int significant = 0;
  bool nonZero = false;
  for (std::size_t k = intStart; k < s.size(); ++k) {
    if (s[k] == '.') continue;
    if (s[k] != '0') nonZero = true;
    if (nonZero) ++significant;
  }
  if (negative && !nonZero) return false;
  return significant <= 15;
}

// Fixed for the 15 digits of x as one whole number (|x| ≈ whole × 10^(exponent - 15)), when no
// digit is kept beyond them: the same halves away from zero, done on the number. False leaves it
// to Fixed.
bool WholeFixed(std::uint64_t whole, int exponent, int decimals, bool negative, std::string& out) {
  static constexpr std::uint64_t kTens[] = {1ull,
                                            10ull,
                                            100ull,
                                            1000ull,
                                            10000ull,
                                            100000ull,
                                            1000000ull,
                                            10000000ull,
                                            100000000ull,
                                            1000000000ull,
                                            10000000000ull,
                                            100000000000ull,
                                            1000000000000ull,
                                            10000000000000ull,
                                            100000000000000ull,
                                            1000000000000000ull};
  const int dropped = 15 - exponent - decimals;  // digits below the last place kept
  if (dropped < 0) return false;
  std::uint64_t kept = 0;
  if (dropped <= 15) kept = (whole + kTens[dropped] / 2) / kTens[dropped];
  // The decimals, then the whole part (at least one digit), two digits at a time from the last.
  char buf[40];
  char* const end = buf + sizeof buf;
  char* p = end;
  if (decimals > 0) {
    std::uint64_t fraction = kept % kTens[decimals];
    int left = decimals;
    for (; left >= 2; left -= 2, fraction /= 100) {
      p -= 2;
      std::memcpy(p, vb::kDigitPairs + 2 * (fraction % 100), 2);
    }
    if (left == 1) *--p = static_cast<char>('0' + fraction);
    *--p = '.';
  }
  p = vb::DigitsBefore(kept / kTens[decimals], p);
  if (negative) *--p = '-';
  out.assign(p, static_cast<std::size_t>(end - p));
  return true;
}

// The formats of NumberText(x) straight from x's digits where that text is a plain number.
// `final`, when given, is set where the text came from the whole number: it is then fixed text
// for those decimals (at most 15 digits, none before the first but a single "0") unless it is a
// zero with a "-".
template <typename Text>
std::string FixedOf(double x, int decimals, int maxDecimals, Text byText, bool* final = nullptr) {
  if (final) *final = false;
  if (decimals >= 0 && decimals <= maxDecimals && std::isfinite(x)) {
    if (x == 0) return Fixed(nullptr, decimals);
    std::uint64_t whole = 0;
    int exponent = 0;
    std::string out;
    if (vb::Whole15(std::fabs(x), whole, exponent) && exponent - 1 >= -4 && exponent - 1 < 15 &&
        WholeFixed(whole, exponent, decimals, x < 0, out)) {
      if (final) *final = x > 0 || out.find_first_not_of("-0.") != std::string::npos;
      return out;
    }
    Digits15 d;
    if (ExpandDigits(x, d) && d.exponent - 1 >= -4 && d.exponent - 1 < 15) return Fixed(&d, decimals);
  }
  return byText(NumberText(x));
}

}  // namespace

std::string FormatAmountText(std::string_view text, int decimals) {
  if (decimals >= 0 && decimals <= 5 && IsPlainNumber(text)) {
    if (IsFixedText(text, decimals)) return std::string(text);
    return FixedText(NumberOf(text), decimals);
  }
  return FormatFeeAmount(text, {2, static_cast<int16_t>(decimals)});
}

std::string FormatUnitPriceText(std::string_view text, int decimals) {
  if (decimals >= 0 && decimals <= 7 && IsPlainNumber(text)) {
    if (IsFixedText(text, decimals)) return std::string(text);
    return FixedText(NumberOf(text), decimals);
  }
  return FormatUnitPrice(text, {static_cast<int16_t>(decimals), 2});
}

namespace {

// The text's shape as FixedOf writes it: the sign of x, a whole part without leading zeros,
// exactly `decimals` places; its digits without the point into `digits`. False for any other text.
// The point's place is known from the length: one walk over the digits on either side of it.
inline bool FixedShape(std::string_view text, double x, int decimals, std::uint64_t& digits) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = *p == '-';
  if (negative != (x < 0)) return false;
  p += negative ? 1 : 0;
  const std::ptrdiff_t tail = decimals > 0 ? decimals + 1 : 0;
  if (end - p <= tail) return false;  // a whole digit at least
  const char* const point = end - tail;
  if (point - p > 1 && *p == '0') return false;
  std::uint64_t m = 0;
  for (; p != point; ++p) {
    const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
    if (d > 9) return false;
    m = m * 10 + d;
  }
  if (tail != 0) {
    if (*point != '.') return false;
    if (decimals == 2) {
      // Two places, as nearly every amount and price has: read at once.
      const unsigned a = static_cast<unsigned>(static_cast<unsigned char>(point[1])) - '0';
      const unsigned b = static_cast<unsigned>(static_cast<unsigned char>(point[2])) - '0';
      if (a > 9 || b > 9) return false;
      m = m * 100 + a * 10 + b;
    } else {
      for (p = point + 1; p != end; ++p) {
        const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
        if (d > 9) return false;
        m = m * 10 + d;
      }
    }
  }
  digits = m;
  return true;
}

// WholeFixed's text of x, as FixedOf takes it, compared with `text` without writing it: the sign,
// a whole part without leading zeros, exactly `decimals` places, and the same digits as x's 15
// rounded to them. The way through x's 15 digits, for every x.
bool HoldsFixedTextOfDigits(double x, int decimals, std::uint64_t digits) {
  std::uint64_t whole = 0;
  int exponent = 0;
  if (!vb::Whole15(std::fabs(x), whole, exponent) || exponent - 1 < -4 || exponent - 1 >= 15) return false;
  const int dropped = 15 - exponent - decimals;
  if (dropped < 0 || dropped > 15) return false;
  const std::uint64_t tens = static_cast<std::uint64_t>(vb::kExactPowersOfTen[dropped]);
  const std::uint64_t kept = (whole + tens / 2) / tens;
  return digits == kept;
}

inline bool HoldsFixedTextOf(std::string_view text, double x, int decimals, int maxDecimals) {
  const std::size_t size = text.size();
  // Empty or beyond 19 characters (digits beyond 64 bits), other decimals, no finite figure.
  if (size - 1 >= 19 || static_cast<unsigned>(decimals) > static_cast<unsigned>(maxDecimals) || !std::isfinite(x))
    return false;
  if (x == 0) {
    // Fixed(nullptr): "0", the point and the zeros, for -0 too.
    if (size != static_cast<std::size_t>(decimals == 0 ? 1 : decimals + 2) || text[0] != '0') return false;
    for (std::size_t k = 2; k < size; ++k)
      if (text[k] != '0') return false;
    return decimals == 0 || text[1] == '.';
  }
  std::uint64_t digits = 0;
  if (!FixedShape(text, x, decimals, digits)) return false;
  // Most figures are decided without their 15 digits: y = |x| × 10^decimals, below 10^13, lies
  // within 0.0011 of the exact product (its rounding) and that within 0.005 of the 15 digits'
  // (at least two digits are dropped below the last place kept, each place ten times smaller), so
  // a y nearer than 0.49 to the text's digits rounds to them and one farther than 0.51 does not.
  // Near a half of the last place the 15 digits decide.
  const double ax = std::fabs(x);
  if (ax >= 1e-3) {
    const double y = ax * vb::kExactPowersOfTen[decimals];
    if (y >= 1 && y < 1e13) {
      const double off = y - static_cast<double>(digits);
      if (off > -0.49 && off < 0.49) return true;
      if (off < -0.51 || off > 0.51) return false;
    }
  }
  return HoldsFixedTextOfDigits(x, decimals, digits);
}

// The same by x's 15 digits alone.
bool HoldsFixedTextOfByDigits(std::string_view text, double x, int decimals, int maxDecimals) {
  if (decimals < 0 || decimals > maxDecimals || !std::isfinite(x) || text.empty() || text.size() > 19) return false;
  if (x == 0) return HoldsFixedTextOf(text, x, decimals, maxDecimals);
  std::uint64_t digits = 0;
  return FixedShape(text, x, decimals, digits) && HoldsFixedTextOfDigits(x, decimals, digits);
}

}  // namespace

bool HoldsAmountTextOf(std::string_view text, double x, int decimals) { return HoldsFixedTextOf(text, x, decimals, 5); }
bool HoldsAmountTextByDigits(std::string_view text, double x, int decimals) {
  return HoldsFixedTextOfByDigits(text, x, decimals, 5);
}
bool HoldsUnitPriceTextOf(std::string_view text, double x, int decimals) {
  return HoldsFixedTextOf(text, x, decimals, 7);
}
bool HoldsUnitPriceTextByDigits(std::string_view text, double x, int decimals) {
  return HoldsFixedTextOfByDigits(text, x, decimals, 7);
}

std::string FormatAmountOf(double x, int decimals, bool* final) {
  return FixedOf(x, decimals, 5, [decimals](const std::string& t) { return FormatAmountText(t, decimals); }, final);
}

std::string FormatUnitPriceOf(double x, int decimals) {
  return FixedOf(x, decimals, 7, [decimals](const std::string& t) { return FormatUnitPriceText(t, decimals); });
}

}  // namespace hyd::calc

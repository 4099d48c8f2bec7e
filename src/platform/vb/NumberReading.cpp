// Reading numbers from text: the lenient Val and the strict coercion of text to a number.
// Both collect the number's characters into a clean ASCII text and let strtod convert it, so a
// decimal text always becomes the nearest double (0.1 is the same double as the literal 0.1).
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Digits.h"

namespace vb {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsExponentMark(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// strtod in the "C" locale: the process locale (set by the desktop toolkit) may want "," for the
// decimal point, and these texts always use ".".
#ifdef _WIN32
// Windows' own strtod is not always the nearest double; the library's from_chars is, and knows
// no locale. Out of range it leaves the value: then it is an overflow or an underflow, told by the
// exponent's sign.
double StrToD(const std::string& clean) {
  const char* first = clean.c_str();
  const char* last = first + clean.size();
  const bool negative = *first == '-';
  if (*first == '+' || *first == '-') ++first;
  double v = 0;
  const auto [end, ec] = std::from_chars(first, last, v);
  if (ec == std::errc::result_out_of_range) {
    const std::size_t e = clean.find_first_of("eE");
    const bool tiny = e != std::string::npos && clean.find('-', e) != std::string::npos;
    v = tiny ? 0.0 : HUGE_VAL;
  }
  return negative ? -v : v;
}
#else
double StrToD(const std::string& clean) {
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtod_l(clean.c_str(), nullptr, cLocale);
}
#endif

// Converts a clean number text; a magnitude beyond double is an overflow, as in the legacy run
// time. Underflow gives the tiny (or zero) value strtod found.
double Convert(const std::string& clean) {
  double v = StrToD(clean);
  if (std::isinf(v)) Raise(kOverflow);
  if (v == 0) v = 0;  // "-0" reads as 0
  return v;
}

// The strict grammar: [blanks] [sign] digits-with-thousands [. digits] [exponent] [blanks].
// Returns the clean text for strtod, or nothing when the text is not one complete number.
std::optional<std::string> StrictText(std::string_view s) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  size_t i = 0, end = s.size();
  while (i < end && isBlank(s[i])) ++i;
  while (end > i && isBlank(s[end - 1])) --end;
  std::string clean;
  if (i < end && (s[i] == '+' || s[i] == '-')) clean += s[i++];
  bool anyDigit = false;
  while (i < end) {
    if (IsDigit(s[i])) {
      clean += s[i];
      anyDigit = true;
    } else if (s[i] == ',' && anyDigit) {
      // thousands separator: accepted after the first digit, as the locale coercion did
    } else {
      break;
    }
    ++i;
  }
  if (i < end && s[i] == '.') {
    clean += s[i++];
    while (i < end && IsDigit(s[i])) {
      clean += s[i++];
      anyDigit = true;
    }
  }
  if (!anyDigit) return std::nullopt;
  if (i < end && IsExponentMark(s[i])) {
    clean += 'e';
    ++i;
    if (i < end && (s[i] == '+' || s[i] == '-')) clean += s[i++];
    bool expDigit = false;
    while (i < end && IsDigit(s[i])) {
      clean += s[i++];
      expDigit = true;
    }
    if (!expDigit) return std::nullopt;
  }
  if (i != end) return std::nullopt;
  return clean;
}

[[gnu::noinline]] double ValOfText(std::string_view s, size_t i);

}  // namespace

double Val(std::string_view s) {
  if (s.empty()) return 0;  // the commonest text of all, an empty cell
  // Plain digits, the next commonest (a quota number, a count, a row identifier): exactly the
  // whole number they spell.
  if (s.size() <= 15) {
    uint64_t whole = 0;
    size_t k = 0;
    for (; k < s.size(); ++k) {
      const unsigned digit = static_cast<unsigned char>(s[k]) - static_cast<unsigned>('0');
      if (digit > 9) break;
      whole = whole * 10 + digit;
    }
    if (k == s.size()) return static_cast<double>(whole);
  }
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < s.size() && IsValBlank(s[i])) ++i;
  };
  skipBlanks();

  // A decimal of at most 15 significant digits and 22 decimals, the commonest text by far, is
  // read here: its digits are a double exactly, and so is the power of ten, so one division
  // rounds it correctly, as strtod does.
  {
    constexpr const double* kPowers = kExactPowersOfTen;
    size_t j = i;
    const bool negative = j < s.size() && s[j] == '-';
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    uint64_t mantissa = 0;
    int digits = 0, significant = 0, fraction = 0;
    bool point = false;
    for (; j < s.size(); ++j) {
      const char c = s[j];
      if (IsDigit(c)) {
        if ((mantissa != 0 || c != '0') && ++significant > 15) break;
        ++digits;
        mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
        fraction += point;
      } else if (c == '.' && !point) {
        point = true;
      } else if (!IsValBlank(c)) {
        break;
      }
    }
    const bool ends = j == s.size() || !(IsDigit(s[j]) || s[j] == '.' || IsExponentMark(s[j]));
    if (digits >= 1 && fraction <= 22 && ends) {
      if (mantissa == 0) return 0.0;
      const double value = static_cast<double>(mantissa) / kPowers[fraction];
      return negative ? -value : value;
    }
  }
  return ValOfText(s, i);
}

namespace {

// The general reading, from the first character after the leading blanks.
double ValOfText(std::string_view s, size_t i) {
  auto skipBlanks = [&] {
    while (i < s.size() && IsValBlank(s[i])) ++i;
  };
  std::string clean;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    clean += s[i++];
  }
  bool anyDigit = false, point = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (IsValBlank(c)) continue;
    if (IsDigit(c)) {
      clean += c;
      anyDigit = true;
    } else if (c == '.' && !point) {
      clean += c;
      point = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return 0;
  if (i < s.size() && IsExponentMark(s[i])) {
    // The exponent counts only with at least one digit: "1e" and "1e+" read as 1.
    std::string exponent = "e";
    ++i;
    skipBlanks();
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exponent += s[i++];
    bool expDigit = false;
    for (; i < s.size(); ++i) {
      char c = s[i];
      if (IsValBlank(c)) continue;
      if (!IsDigit(c)) break;
      exponent += c;
      expDigit = true;
    }
    if (expDigit) clean += exponent;
  }
  return Convert(clean);
}

}  // namespace

double CDblStrict(std::string_view s) {
  std::optional<std::string> clean = StrictText(s);
  if (!clean) Raise(kTypeMismatch);
  return Convert(*clean);
}

bool IsNumericText(std::string_view s) {
  std::optional<std::string> clean = StrictText(s);
  if (!clean) return false;
  return !std::isinf(StrToD(*clean));
}

bool CBoolText(std::string_view s) {
  size_t i = 0, end = s.size();
  while (i < end && s[i] == ' ') ++i;
  while (end > i && s[end - 1] == ' ') --end;
  std::string word;
  for (size_t k = i; k < end; ++k) {
    char c = s[k];
    word += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  if (word == "true") return true;
  if (word == "false") return false;
  return CDblStrict(s) != 0;
}

}  // namespace vb

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ErrorOf.h"
#include "platform/vb/Digits.h"
#include "platform/vb/Numbers.h"

namespace {

struct TextCase {
  double value;
  const char* plain;      // CStr
  const char* signBlank;  // Str
  const char* shortForm;  // StrTrim
};

const TextCase kTextCases[] = {
    {0.5, "0.5", " .5", ".5"},
    {-0.25, "-0.25", "-.25", "-.25"},
    {12.5, "12.5", " 12.5", "12.5"},
    {1E-05, "1E-05", " 1E-05", "1E-05"},
    {1E+16, "1E+16", " 1E+16", "1E+16"},
    {0.1 + 0.2, "0.3", " .3", ".3"},
    {1.5E-05, "1.5E-05", " 1.5E-05", "1.5E-05"},
    {-1.5E-05, "-1.5E-05", "-1.5E-05", "-1.5E-05"},
    {0.0, "0", " 0", "0"},
    {-0.0, "0", " 0", "0"},
    {26, "26", " 26", "26"},
    {-26, "-26", "-26", "-26"},
    {999999999999999.0, "999999999999999", " 999999999999999", "999999999999999"},  // the last whole of 15 digits
    {-123456789012345.0, "-123456789012345", "-123456789012345", "-123456789012345"},
    {-3.25, "-3.25", "-3.25", "-3.25"},
    {0.0001, "0.0001", " .0001", ".0001"},             // exponent -4: still fixed
    {123456789012345.0, "123456789012345", " 123456789012345", "123456789012345"},
    {1E+15, "1E+15", " 1E+15", "1E+15"},               // exponent 15: exponent form
    {999999999999999.9, "1E+15", " 1E+15", "1E+15"},   // rounds up to 16 digits
    {1234567890123456.0, "1.23456789012346E+15", " 1.23456789012346E+15",
     "1.23456789012346E+15"},
    {1.5E+100, "1.5E+100", " 1.5E+100", "1.5E+100"},
    {-1E-100, "-1E-100", "-1E-100", "-1E-100"},
    {1.0 / 3, "0.333333333333333", " .333333333333333", ".333333333333333"},
    {2.0 / 3, "0.666666666666667", " .666666666666667", ".666666666666667"},
    {4.35 * 100, "435", " 435", "435"},                // 434.99999999999994 in binary
    {-0.9, "-0.9", "-.9", "-.9"},
    {1.03, "1.03", " 1.03", "1.03"},
    {std::numeric_limits<double>::max(), "1.79769313486232E+308", " 1.79769313486232E+308",
     "1.79769313486232E+308"},
};

// The digits written four a step are the whole number's decimal, at every length and at every
// step's edge (a quad of leading zeros inside the number, 9999 and 10000 around it).
TEST(DecimalDigitsBefore, TheDecimalOfEveryWidth) {
  std::vector<std::uint64_t> cases;
  for (std::uint64_t v = 0; v < 100000; ++v) cases.push_back(v);
  for (std::uint64_t p = 10; p <= 10000000000000000000ull; p *= 10) {
    cases.push_back(p - 1);
    cases.push_back(p);
    cases.push_back(p + 1);
    if (p > std::numeric_limits<std::uint64_t>::max() / 10) break;
  }
  cases.push_back(0xFFFFFFFFull);
  cases.push_back(0x100000000ull);
  cases.push_back(std::numeric_limits<std::uint64_t>::max());
  cases.push_back(100000000010001ull);
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 200000; ++i) cases.push_back(random() >> (random() % 64));
  for (const std::uint64_t v : cases) {
    char room[24];
    char* const end = room + sizeof room;
    ASSERT_EQ(std::string(vb::DigitsBefore(v, end), end), std::to_string(v)) << v;
    if (v <= 0xFFFFFFFFu) {
      ASSERT_EQ(std::string(vb::DigitsBefore(static_cast<std::uint32_t>(v), end), end), std::to_string(v)) << v;
    }
  }
}

// Counted up one at a time, set anywhere and counted on, asked for numbers in and out of turn:
// every text is the number's own decimal text.
TEST(DecimalCounter, EveryTextIsTheNumbersOwn) {
  vb::DecimalCounter counted;
  for (std::uint64_t v = 1; v <= 100500; ++v) ASSERT_EQ(std::string(counted.Next()), std::to_string(v)) << v;
  vb::DecimalCounter set;
  EXPECT_EQ(std::string(set.Set(0)), "0");
  EXPECT_EQ(std::string(set.Next()), "1");
  EXPECT_EQ(std::string(set.Set(999999)), "999999");
  EXPECT_EQ(std::string(set.Next()), "1000000");
  EXPECT_EQ(std::string(set.Set(12)), "12");  // shorter than the text before
  EXPECT_EQ(std::string(set.Next()), "13");
  vb::DecimalCounter asked;
  for (const std::uint64_t v : {1ull, 2ull, 3ull, 9ull, 10ull, 11ull, 5ull, 6ull, 99ull, 100ull, 0ull, 1ull}) {
    ASSERT_EQ(std::string(asked.Of(v)), std::to_string(v)) << v;
  }
}

TEST(NumberText, DoubleForms) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(vb::CStr(c.value), c.plain);
    EXPECT_EQ(vb::Str(c.value), c.signBlank);
    EXPECT_EQ(vb::StrTrim(c.value), c.shortForm);
    std::string over = "a text of some length before it";
    vb::AssignStrTrim(c.value, over);
    EXPECT_EQ(over, c.shortForm);
  }
}

TEST(NumberText, SingleFormsUseSevenDigits) {
  EXPECT_EQ(vb::CStrSingle(0.1f), "0.1");
  EXPECT_EQ(vb::CStrSingle(1.0f / 3), "0.3333333");
  EXPECT_EQ(vb::CStrSingle(1234567.0f), "1234567");
  EXPECT_EQ(vb::CStrSingle(1E+07f), "1E+07");
  EXPECT_EQ(vb::CStrSingle(45296.789f), "45296.79");
  EXPECT_EQ(vb::StrSingle(0.5f), " .5");
  EXPECT_EQ(vb::StrSingle(-0.25f), "-.25");
  EXPECT_EQ(vb::StrTrimSingle(0.5f), ".5");
}

TEST(NumberText, NonFiniteIsAnOverflow) {
  EXPECT_EQ(ErrorOf([] { vb::CStr(std::numeric_limits<double>::infinity()); }), vb::kOverflow);
  EXPECT_EQ(ErrorOf([] { vb::CStr(std::numeric_limits<double>::quiet_NaN()); }), vb::kOverflow);
}

TEST(DecimalDigits15, SignDigitsExponent) {
  struct Case {
    double value;
    bool negative;
    const char* digits;
    int exponent;
  };
  const Case cases[] = {
      {12.5, false, "125", 2},  {-0.25, true, "25", 0},   {1E-05, false, "1", -4},
      {0.1 + 0.2, false, "3", 0}, {0.0, false, "0", 1},    {-0.0, false, "0", 1},
      {1E+16, false, "1", 17},  {4.35 * 100, false, "435", 3},
      {-123456.7890123456789, true, "123456789012346", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    vb::Decimal15 d = vb::DecimalDigits15(c.value);
    EXPECT_EQ(d.negative, c.negative);
    EXPECT_EQ(d.digits, c.digits);
    EXPECT_EQ(d.exponent, c.exponent);
  }
}

// The digits come from a short decimal checked against the value, or from the shortest form that
// reads back, rounded to 15 only where that is safe;
// they must be the digits of the exact binary value rounded to 15 places, which printf's "%.15G"
// gives in the C locale (and which the writer used to compute every time).
std::string Reference(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15G", x);
  std::string s = buf;
  if (s == "-0") return "0";
  // printf writes at least two exponent digits, as CStr does.
  return s;
}

std::vector<double> HardValues() {
  std::mt19937_64 random(20261217);
  std::vector<double> values;
  // Any bit pattern: every exponent, subnormals included.
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    if (std::isfinite(x)) values.push_back(x);
  }
  // Amounts as the calculation makes them: products and quotients of short decimals.
  std::uniform_int_distribution<int> cents(0, 10000000), small(1, 1000);
  for (int i = 0; i < 200000; ++i) {
    const double a = cents(random) / 100.0, b = small(random) / 10.0, c = small(random);
    values.push_back(a * b / c);
    values.push_back(a * 1.085 * (1 + b / 100));
  }
  // Values next to a 15-digit midpoint (16 digits ending in 5), where the shortest digits may
  // round the other way than the exact value: the midpoint read as a double and its neighbours.
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t mantissa = random() % 900000000000000ull + 100000000000000ull;
    const int exponent = static_cast<int>(random() % 60) - 30;
    const std::string text = std::to_string(mantissa) + "5e" + std::to_string(exponent);
    double x = 0;
    std::from_chars(text.data(), text.data() + text.size(), x);
    values.push_back(x);
    values.push_back(std::nextafter(x, 0.0));
    values.push_back(std::nextafter(x, 1e300));
  }
  // Short decimals (1 to 15 digits, the common case), their neighbours, and the edges of the
  // integer way: 15 nines, a 16th digit, exact ties, its smallest and largest values.
  for (int i = 0; i < 200000; ++i) {
    const int digits = static_cast<int>(random() % 15) + 1;
    std::uint64_t limit = 1;
    for (int j = 0; j < digits; ++j) limit *= 10;
    const std::uint64_t mantissa = random() % limit;
    const int exponent = static_cast<int>(random() % 40) - 20;
    const std::string text = std::to_string(mantissa) + "e" + std::to_string(exponent);
    double x = 0;
    std::from_chars(text.data(), text.data() + text.size(), x);
    values.push_back(x);
    values.push_back(std::nextafter(x, 0.0));
    values.push_back(std::nextafter(x, 1e300));
  }
  for (const char* text : {"999999999999999", "9999999999999995", "999999999999999.4", "0.999999999999999",
                           "1e-8", "9.99999999999999e-9", "1e22", "9.99999999999999e21", "123456789012345e7",
                           "0.1", "0.3", "2.675", "1.005", "4503599627370497", "9007199254740993",
                           // exact ties at digit 16 round to even; the largest values this side of 10^15
                           "123456789012345.5", "123456789012344.5", "999999999999999.5", "1e15", "1e-13"}) {
    double x = 0;
    std::from_chars(text, text + std::strlen(text), x);
    values.push_back(x);
    values.push_back(std::nextafter(x, 0.0));
    values.push_back(std::nextafter(x, 1e300));
  }
  return values;
}

TEST(NumberText, FifteenDigitsAreTheExactRoundingOfTheBinaryValue) {
  for (const double x : HardValues()) {
    const std::string expected = Reference(x);
    ASSERT_EQ(vb::CStr(x), expected) << std::hexfloat << x;
    ASSERT_EQ(vb::CStr(-x), Reference(-x)) << std::hexfloat << x;
  }
}

// The 15 digits as one whole number: the digits printf writes for the exact binary value, for
// every value of the range the whole-number way covers (most decided from a product in doubles,
// those near a half of the 15th digit's step exactly). Beyond the random and edge values: halves
// of the 15th digit's step and their neighbours, whole numbers, and the values next to the
// powers of ten, where the number of digits before the point changes.
TEST(NumberText, FifteenDigitsAsOneWholeNumberAreTheExactRounding) {
  std::vector<double> values = HardValues();
  std::mt19937_64 random(20261219);
  for (int i = 0; i < 300000; ++i) {
    const std::uint64_t digits = random() % 900000000000000ull + 100000000000000ull;
    const int exponent = static_cast<int>(random() % 28) - 13;
    double x = 0;
    const std::string half = std::to_string(digits) + "5e" + std::to_string(exponent - 15);
    std::from_chars(half.data(), half.data() + half.size(), x);
    values.push_back(x);
    values.push_back(std::nextafter(x, 0.0));
    values.push_back(std::nextafter(x, 1e300));
    values.push_back(static_cast<double>(random() % 1000000000000000ull));  // whole numbers
  }
  for (int e = -13; e <= 15; ++e) {
    double x = 0;
    const std::string power = "1e" + std::to_string(e);
    std::from_chars(power.data(), power.data() + power.size(), x);
    double below = x, above = x;
    for (int i = 0; i < 200; ++i) {
      values.push_back(below = std::nextafter(below, 0.0));
      values.push_back(above = std::nextafter(above, 1e300));
    }
    values.push_back(x);
  }
  int covered = 0;
  for (const double v : values) {
    const double ax = std::fabs(v);
    std::uint64_t whole = 0;
    int exponent = 0;
    // Nothing outside 10^-13 to 10^15; at the lowest end the exponent's estimate may leave a value
    // to DigitsOf15 too.
    if (!vb::Whole15(ax, whole, exponent)) {
      ASSERT_FALSE(ax >= 1e-12 && ax < 1e15) << std::hexfloat << ax;
      continue;
    }
    ASSERT_TRUE(ax >= 1e-13 && ax < 1e15) << std::hexfloat << ax;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", ax);  // d.dddddddddddddde±XX
    std::string digits;
    const char* p = buf;
    for (; *p != 'e'; ++p) {
      if (*p != '.') digits += *p;
    }
    ASSERT_EQ(whole, std::stoull(digits)) << std::hexfloat << ax;
    ASSERT_EQ(exponent, std::atoi(p + 1) + 1) << std::hexfloat << ax;
    ++covered;
  }
  EXPECT_GT(covered, 1000000);
}

}  // namespace

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ErrorOf.h"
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

TEST(NumberText, DoubleForms) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(vb::CStr(c.value), c.plain);
    EXPECT_EQ(vb::Str(c.value), c.signBlank);
    EXPECT_EQ(vb::StrTrim(c.value), c.shortForm);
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

}  // namespace

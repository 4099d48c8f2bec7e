#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>

#include "ErrorOf.h"
#include "platform/vb/Numbers.h"

namespace {

struct ValCase {
  const char* text;
  double value;
};

const ValCase kValCases[] = {
    {" 1 2", 12},
    {"8001,3", 8001},
    {"1e", 1},
    {"1e+", 1},
    {"1,200", 1},
    {"(50", 0},
    {"3322,", 3322},
    // No hexadecimal or octal prefix: "&" is a character like any other and stops the reading.
    {"&H10", 0},
    {"&h1f", 0},
    {"&HFFFF", 0},
    {"&H100000000", 0},
    {"&O17", 0},
    {" & H10", 0},
    {"12&H10", 12},
    {"\xEF\xBC\x91\xEF\xBC\x92", 0},  // full-width "１２"
    {"12\xEF\xBC\x93", 12},           // "12３"
    {"5\xEF\xBC\x8C" "3", 5},         // "5，3"
    {"", 0},
    {"abc", 0},
    {"-.5", -0.5},
    {" - 3 . 5 ", -3.5},
    {"\t7\n8", 78},
    {"\r5", 0},              // CR is not a blank
    {"1.2.3", 1.2},
    {"1e2", 100},
    {"1D2", 100},
    {"2.5e-3", 0.0025},
    {"1 e 2", 100},
    {"1e2.5", 100},
    {"1e5x", 100000},
    {"+5", 5},
    {"--5", 0},
    {".", 0},
    {"e5", 0},
    {"0.1", 0.1},
    {"123456789.123456789", 123456789.123456789},
    {"1e-400", 0},
    {"-0", 0},
    {"007", 7},
    {"12 .5", 12.5},
    {"-12 e1", -120},
    {"999999999999999", 999999999999999},
    {"-999999999999999x", -999999999999999},
    {"9007199254740993", 9007199254740992},  // 16 digits: the nearest double
    {"000000000000000012", 12},
};

TEST(Val, Table) {
  for (const ValCase& c : kValCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(vb::Val(c.text), c.value);
  }
}

// Decimals of every length up to 17 significant digits and 24 decimals, with leading zeros,
// signs and blanks: each reads as the nearest double to its digits (from_chars on the digits
// alone rounds correctly, as the general reading does).
TEST(Val, DecimalsReadAsTheNearestDouble) {
  std::mt19937_64 random(20261217);
  for (int i = 0; i < 200000; ++i) {
    const int whole = static_cast<int>(random() % 10), decimals = static_cast<int>(random() % 25);
    std::string digits;
    for (int k = 0; k < whole + decimals; ++k) digits += static_cast<char>('0' + random() % 10);
    std::string clean = digits.substr(0, static_cast<std::size_t>(whole));
    if (decimals > 0 || random() % 2) clean += "." + digits.substr(static_cast<std::size_t>(whole));
    if (whole + decimals == 0) clean = "0";
    const bool negative = random() % 3 == 0;
    std::string text = (negative ? "-" : random() % 4 == 0 ? "+" : "") + clean;
    if (random() % 5 == 0) text.insert(text.size() / 2, " ");  // blanks are skipped anywhere
    double expected = 0;
    std::from_chars(clean.data(), clean.data() + clean.size(), expected);
    if (negative && expected != 0) expected = -expected;
    const double read = vb::Val(text);
    ASSERT_TRUE(read == expected && std::signbit(read) == std::signbit(expected)) << text;
  }
}

TEST(Val, NegativeZeroReadsAsZero) {
  for (const char* text : {"-0", "-000", "- 0.0"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(std::signbit(vb::Val(text)));
  }
}

TEST(Val, BeyondDoubleIsAnOverflow) {
  for (const char* text : {"1e309", "-1e309", "1 0e30 8"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ErrorOf([&] { vb::Val(text); }), vb::kOverflow);
  }
}

struct StrictCase {
  const char* text;
  bool numeric;
  double value;
};

const StrictCase kStrictCases[] = {
    {" 12.5 ", true, 12.5},
    {"1,234.5", true, 1234.5},
    {"1,2", true, 12},
    {"-1e3", true, -1000},
    {"+.5", true, 0.5},
    {"5.", true, 5},
    {"1D2", true, 100},
    {"\t3\t", true, 3},
    {"", false, 0},
    {"   ", false, 0},
    {"abc", false, 0},
    {"12a", false, 0},
    {"1 2", false, 0},
    {"1e", false, 0},
    {",", false, 0},
    {",5", false, 0},
    {"1.2.3", false, 0},
    {"1.2,3", false, 0},
    {"(50)", false, 0},
    {"\xEF\xBC\x91", false, 0},  // full-width "１"
};

TEST(CDblStrict, Table) {
  for (const StrictCase& c : kStrictCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(vb::IsNumericText(c.text), c.numeric);
    if (c.numeric) {
      EXPECT_EQ(vb::CDblStrict(c.text), c.value);
    } else {
      EXPECT_EQ(ErrorOf([&] { vb::CDblStrict(c.text); }), vb::kTypeMismatch);
    }
  }
}

TEST(CDblStrict, BeyondDoubleIsAnOverflowAndNotNumeric) {
  EXPECT_EQ(ErrorOf([] { vb::CDblStrict("1e400"); }), vb::kOverflow);
  EXPECT_FALSE(vb::IsNumericText("1e400"));
}

TEST(CBoolText, WordsAndNumbers) {
  EXPECT_TRUE(vb::CBoolText("True"));
  EXPECT_TRUE(vb::CBoolText(" tRUE "));
  EXPECT_FALSE(vb::CBoolText("FALSE"));
  EXPECT_FALSE(vb::CBoolText("0"));
  EXPECT_TRUE(vb::CBoolText("-1"));
  EXPECT_TRUE(vb::CBoolText("0.5"));
  EXPECT_EQ(ErrorOf([] { vb::CBoolText("yes"); }), vb::kTypeMismatch);
  EXPECT_EQ(ErrorOf([] { vb::CBoolText(""); }), vb::kTypeMismatch);
}

}  // namespace

#include <gtest/gtest.h>

#include <limits>

#include "ErrorOf.h"
#include "platform/vb/Math.h"

namespace {

TEST(IntFix, FloorAndTruncate) {
  EXPECT_EQ(vb::Int(2.7), 2);
  EXPECT_EQ(vb::Int(-2.5), -3);
  EXPECT_EQ(vb::Fix(-2.5), -2);
  EXPECT_EQ(vb::Fix(2.7), 2);
}

struct RoundCase {
  double x;
  int n;
  double c;
  double expected;
};

// Each constant is shown at a value that lies between its threshold and its neighbour's.
const RoundCase kRoundCases[] = {
    {2.5, 0, 0.5, 3},
    {-2.5, 0, 0.5, -2},  // a negative half goes towards zero
    {-2.6, 0, 0.5, -3},
    {1.005, 2, 0.5, 1},  // 100.49999999999999 in binary: the legacy result
    {1.005, 2, 0.50001, 1.01},
    {0.1234499995, 4, 0.5, 0.1234},
    {0.1234499995, 4, 0.50001, 0.1235},
    {0.1234499995, 4, 0.500001, 0.1234},
    {1.2344999995, 3, 0.5, 1.234},
    {1.2344999995, 3, 0.500001, 1.235},
    {1234.499999995, 0, 0.5, 1234},
    {1234.499999995, 0, 0.50000001, 1235},
    {1234.49999995, 0, 0.50000001, 1234},
    {12.3456789, 5, 0.50000001, 12.34568},
    {123.456, -1, 0.5, 120},
    {0, 7, 0.50001, 0},
};

TEST(RoundUp, Table) {
  for (const RoundCase& c : kRoundCases) {
    SCOPED_TRACE(testing::Message() << c.x << " n=" << c.n << " c=" << c.c);
    EXPECT_EQ(vb::RoundUp(c.x, c.n, c.c), c.expected);
  }
}

TEST(RoundUp, ScalingOverflowIsAnError) {
  EXPECT_EQ(ErrorOf([] { vb::RoundUp(1e305, 5, 0.5); }), vb::kOverflow);
  EXPECT_EQ(ErrorOf([] { vb::RoundUp(std::numeric_limits<double>::quiet_NaN(), 2, 0.5); }),
            vb::kOverflow);
}

TEST(CInt, HalvesToEvenAndRange) {
  struct Case {
    double x;
    int expected;  // 0 with error
    int error;
  };
  const Case cases[] = {
      {2.5, 2, 0},        {3.5, 4, 0},         {-2.5, -2, 0},      {-3.5, -4, 0},
      {0.5, 0, 0},        {1.5, 2, 0},         {2.4999, 2, 0},     {-0.4, 0, 0},
      {32767.4, 32767, 0}, {-32768.5, -32768, 0},
      {32767.5, 0, vb::kOverflow},  // rounds to 32768
      {-32768.6, 0, vb::kOverflow}, {-32769, 0, vb::kOverflow},
      {std::numeric_limits<double>::quiet_NaN(), 0, vb::kOverflow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    if (c.error) {
      EXPECT_EQ(ErrorOf([&] { vb::CInt(c.x); }), c.error);
    } else {
      EXPECT_EQ(vb::CInt(c.x), c.expected);
    }
  }
}

TEST(CLng, HalvesToEvenAndRange) {
  EXPECT_EQ(vb::CLng(2.5), 2);
  EXPECT_EQ(vb::CLng(-3.5), -4);
  EXPECT_EQ(vb::CLng(2147483647.4), 2147483647);
  EXPECT_EQ(vb::CLng(-2147483648.5), -2147483647 - 1);
  EXPECT_EQ(ErrorOf([] { vb::CLng(2147483647.5); }), vb::kOverflow);
  EXPECT_EQ(ErrorOf([] { vb::CLng(-2147483648.6); }), vb::kOverflow);
  EXPECT_EQ(ErrorOf([] { vb::CLng(1e10); }), vb::kOverflow);
}

// Truncates like a cast inside the range; outside it (where a cast is undefined) the nearest
// bound, NaN 0. The 64-bit maximum itself is no double: 2^63 rounds down to the largest long.
TEST(FixTo, TruncatesAndSaturates) {
  EXPECT_EQ(vb::FixTo<int>(2.9), 2);
  EXPECT_EQ(vb::FixTo<int>(-2.9), -2);
  EXPECT_EQ(vb::FixTo<int>(2147483647.0), 2147483647);
  EXPECT_EQ(vb::FixTo<int>(1e300), std::numeric_limits<int>::max());
  EXPECT_EQ(vb::FixTo<int>(-1e300), std::numeric_limits<int>::min());
  EXPECT_EQ(vb::FixTo<int>(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(vb::FixTo<int64_t>(9223372036854775807.0), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(vb::FixTo<int64_t>(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(vb::FixTo<int64_t>(4611686018427387904.0), int64_t{1} << 62);
}

TEST(CInt, TextGoesThroughStrictCoercion) {
  EXPECT_EQ(vb::CInt(" 2.5 "), 2);
  EXPECT_EQ(vb::CLng("1,234.5"), 1234);
  EXPECT_EQ(ErrorOf([] { vb::CInt("abc"); }), vb::kTypeMismatch);
  EXPECT_EQ(ErrorOf([] { vb::CInt("40000"); }), vb::kOverflow);
}

TEST(Sng, SinglePrecision) {
  EXPECT_EQ(vb::Sng(0.1), 0.1f);
  EXPECT_EQ(vb::Sng(1e-50), 0.0f);
  EXPECT_EQ(ErrorOf([] { vb::Sng(1e39); }), vb::kOverflow);
}

}  // namespace

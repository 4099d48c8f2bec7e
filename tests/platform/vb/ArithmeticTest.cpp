#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "ErrorOf.h"
#include "platform/vb/Math.h"

namespace {

TEST(CheckedArithmetic, DivisionByZero) {
  EXPECT_EQ(ErrorOf([] { vb::Div(1, 0); }), vb::kDivisionByZero);
  EXPECT_EQ(ErrorOf([] { vb::Div(-1, 0); }), vb::kDivisionByZero);
  EXPECT_EQ(ErrorOf([] { vb::Div(0, 0); }), vb::kOverflow);
  EXPECT_EQ(vb::Div(1, 4), 0.25);
}

TEST(CheckedArithmetic, InfiniteOrNaNResultsOverflow) {
  EXPECT_EQ(ErrorOf([] { vb::Add(1e308, 1e308); }), vb::kOverflow);
  EXPECT_EQ(ErrorOf([] { vb::Sub(-1e308, 1e308); }), vb::kOverflow);
  EXPECT_EQ(ErrorOf([] { vb::Mul(1e200, 1e200); }), vb::kOverflow);
  EXPECT_EQ(ErrorOf([] { vb::Div(1e308, 1e-10); }), vb::kOverflow);
  EXPECT_EQ(ErrorOf([] { vb::Checked(std::numeric_limits<double>::quiet_NaN()); }),
            vb::kOverflow);
  EXPECT_EQ(vb::Add(0.1, 0.2), 0.1 + 0.2);
  EXPECT_EQ(vb::Mul(1e200, 1e-200), 1e200 * 1e-200);
}

TEST(Pow, TheCaretOperator) {
  EXPECT_EQ(vb::Pow(2, 10), 1024);
  EXPECT_EQ(vb::Pow(-8, 3), -512);
  EXPECT_EQ(vb::Pow(-2, -2), 0.25);
  EXPECT_EQ(vb::Pow(2, -1), 0.5);
  EXPECT_EQ(vb::Pow(0, 0), 1);
  EXPECT_EQ(vb::Pow(0, 2), 0);
  EXPECT_EQ(ErrorOf([] { vb::Pow(-8, 1.0 / 3); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(ErrorOf([] { vb::Pow(0, -1); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(ErrorOf([] { vb::Pow(10, 400); }), vb::kOverflow);
}

TEST(MathFunctions, DomainAndOverflowErrors) {
  EXPECT_EQ(vb::Sqr(4), 2);
  EXPECT_EQ(ErrorOf([] { vb::Sqr(-1); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(vb::Log(1), 0);
  EXPECT_EQ(ErrorOf([] { vb::Log(0); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(ErrorOf([] { vb::Log(-1); }), vb::kInvalidProcedureCall);
  EXPECT_EQ(vb::Exp(0), 1);
  EXPECT_EQ(vb::Exp(-1000), 0);
  EXPECT_EQ(ErrorOf([] { vb::Exp(710); }), vb::kOverflow);
  EXPECT_DOUBLE_EQ(vb::Atn(1) * 4, std::numbers::pi);
  EXPECT_EQ(vb::Sgn(-3), -1);
  EXPECT_EQ(vb::Sgn(0), 0);
  EXPECT_EQ(vb::Sgn(0.1), 1);
  EXPECT_EQ(vb::Abs(-2.5), 2.5);
}

}  // namespace

// Whole numbers and the rounding of amounts.
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Digits.h"

namespace vb {

namespace {

// 10^n for the rounding of amounts: exact up to 10^22, as 10 ^ n was in the legacy code.
constexpr double kNegativePowersOfTen[] = {1e0,   1e-1,  1e-2,  1e-3,  1e-4,  1e-5,
                                           1e-6,  1e-7,  1e-8,  1e-9,  1e-10, 1e-11,
                                           1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17,
                                           1e-18, 1e-19, 1e-20, 1e-21, 1e-22};

// The double nearest to 10^n.
double PowerOfTen(int n) {
  if (n >= 0 && n <= 22) return kExactPowersOfTen[n];
  if (n < 0 && n >= -22) return kNegativePowersOfTen[-n];
  return std::strtod(("1e" + std::to_string(n)).c_str(), nullptr);
}

// Nearest whole number with halves to even, independent of the FPU rounding mode. x - floor(x) is
// exact for every double, so the comparison with one half is too.
double RoundHalfEven(double x) {
  if (std::isnan(x)) Raise(kOverflow);
  double f = std::floor(x);
  double rest = x - f;
  if (rest > 0.5) return f + 1;
  if (rest < 0.5) return f;
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

}  // namespace

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

double RoundUp(double x, int n, double c) {
  const double p = PowerOfTen(n);
  const double scaled = Checked(Checked(x * p) + c);
  return Checked(std::floor(scaled) / p);
}

int16_t CInt(double x) {
  const double r = RoundHalfEven(x);
  if (r < -32768.0 || r > 32767.0) Raise(kOverflow);
  return static_cast<int16_t>(r);
}

int32_t CLng(double x) {
  const double r = RoundHalfEven(x);
  if (r < -2147483648.0 || r > 2147483647.0) Raise(kOverflow);
  return static_cast<int32_t>(r);
}

int16_t CInt(std::string_view text) { return CInt(CDblStrict(text)); }
int32_t CLng(std::string_view text) { return CLng(CDblStrict(text)); }

float Sng(double x) {
  if (std::isnan(x)) Raise(kOverflow);
  const float f = static_cast<float>(x);
  if (std::isinf(f)) Raise(kOverflow);
  return f;
}

}  // namespace vb

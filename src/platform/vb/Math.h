#pragma once
// Whole numbers, rounding and checked arithmetic. Overflow and invalid arguments raise vb::Error
// instead of yielding inf or NaN, because the failure handling of the callers depends on it.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace vb {

double Int(double x);  // floor
double Fix(double x);  // towards zero

// The one half-up rounding of amounts: Int(x * 10^n + c) / 10^n, 10^n exact.
double RoundUp(double x, int n, double c);

// Nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2); outside the type's
// range (or NaN) error 6.
int16_t CInt(double x);
int32_t CLng(double x);
// Of text: the text goes through CDblStrict first (error 13 when it is not a number).
int16_t CInt(std::string_view text);
int32_t CLng(std::string_view text);

// The whole part of x (towards zero) as T, as a cast gives it, but defined for every x: beyond T's
// range the nearest bound, NaN 0. For codes, pages and counts read from a cell, a box or a file,
// which can hold anything; a value out of range then names nothing instead of being undefined.
template <typename T>
T FixTo(double x) {
  if (std::isnan(x)) return 0;
  constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<T>::max());
  if (x <= lo) return std::numeric_limits<T>::min();
  if (x >= hi) return std::numeric_limits<T>::max();  // hi rounds up for 64 bits: >= keeps it in range
  return static_cast<T>(x);
}

// Round to single precision; beyond the single range error 6.
float Sng(double x);

// Checked arithmetic: a result that is inf or NaN raises error 6; x / 0 raises error 11 for x != 0
// and error 6 for 0 / 0.
double Checked(double x);
double Add(double a, double b);
double Sub(double a, double b);
double Mul(double a, double b);
double Div(double a, double b);
// The "^" operator: a negative base with a fractional exponent, or 0 to a negative power, is an
// invalid call (5); a result beyond double is an overflow (6). 0 ^ 0 = 1.
double Pow(double base, double exponent);

double Sgn(double x);
double Abs(double x);
double Sqr(double x);  // x < 0: error 5
double Exp(double x);  // overflow: error 6
double Log(double x);  // x <= 0: error 5
double Atn(double x);
double Sin(double x);
double Cos(double x);
double Tan(double x);

}  // namespace vb

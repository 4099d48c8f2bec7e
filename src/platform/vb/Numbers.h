#pragma once
// Reading numbers from text and writing them back, with the legacy run time's exact rules.
// All forms use "." whatever the locale and never group digits.
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

// Lenient reading: blanks (space, tab, LF) are skipped wherever they stand, also between digits;
// optional sign; digits with at most one "."; optional exponent E/e/D/d with optional sign;
// stops at the first other character. No digit gives 0, so "&H10" is 0: the program's numbers are
// decimal, and cells and files never meant a hexadecimal or octal prefix.
// A magnitude beyond double raises error 6.
double Val(std::string_view s);

// Strict coercion of text: the trimmed text must be one complete number (sign, digits, ".",
// exponent, thousands ","); otherwise error 13.
double CDblStrict(std::string_view s);

// The test of CDblStrict without raising.
bool IsNumericText(std::string_view s);

// "True"/"False" in any case, or a number (non-zero = true); otherwise error 13.
bool CBoolText(std::string_view s);

// Plain form: what a double becomes when put into a cell or concatenated: 0.5, -0.25, 12.5, 1E-05.
// At most 15 significant digits, no trailing zeros, exponent form when the decimal exponent is
// below -4 or at least 15 (1E+16, 1.5E-05); -0 writes "0".
std::string CStr(double x);
// Sign-blank form: one blank before a value >= 0 and no "0" before the point: " .5", "-.25".
std::string Str(double x);
// Short form = Trim(Str(x)): ".5", "-.25", "12.5".
std::string StrTrim(double x);
// StrTrim(x) written over `out`, in the room it has: a text rewritten again and again allocates
// nothing once it has grown.
void AssignStrTrim(double x, std::string& out);
// The same three forms for a single-precision value (7 significant digits).
std::string CStrSingle(float x);
std::string StrSingle(float x);
std::string StrTrimSingle(float x);

// The 15-digit decimal expansion of x, as the legacy formatter saw it.
struct Decimal15 {
  bool negative = false;   // sign of x (false for 0 and -0)
  std::string digits;      // significant digits without trailing zeros; "0" for zero
  int exponent = 0;        // x = 0.d1d2d3... * 10^exponent (so 12.5 is digits "125", exponent 2);
                           // 1 for zero, so that the digits read as the whole number "0"
};
Decimal15 DecimalDigits15(double x);

// The same 15-digit expansion without allocating, for the writers that run once a cell.
struct Digits15 {
  bool negative = false;  // sign of x (false for 0 and -0)
  int count = 1;          // digits used, 1 to 15
  int exponent = 1;       // as in Decimal15
  char digits[17] = {'0'};
};
// x must be finite.
Digits15 DigitsOf15(double x);
// The same 15 digits as one whole number, 10^14 <= whole < 10^15, so that ax is about
// whole × 10^(exponent - 15); false (nothing set) for ax outside 10^-13 to 10^15, which then take
// DigitsOf15. ax must be positive.
bool Whole15(double ax, std::uint64_t& whole, int& exponent);
// The same expansion rounded to `precision` significant digits (1..17; 7 for single precision).
// x must be finite.
Decimal15 DecimalDigits(double x, int precision);

}  // namespace vb

// The calculation's own quick number reading and writing must give exactly what the shared
// routines give: vb::Val, vb::CStr, FormatFeeAmount and FormatUnitPrice.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "calc/CalcCells.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "shared/NumberFormatting.h"

namespace {

using hyd::calc::FieldList;

std::vector<double> SampleValues() {
  std::vector<double> values{0, 1, -1, 0.5, -0.5, 0.005, 0.015, 1.005, 2.675, 16.76605, 24958.993068551707,
                             99.995, 0.0001, 0.00009999, 1e-5, 123456789012345.0, 1e15, 1e16, -0.004, 1e-9,
                             3353.2066086591744, 0.125, 1234.5678, 33.333333333333336, -0.001, 0.0049,
                             0.995, 9.9999999, 999999999999999.5, 1e20 / 3, -1e33, 1e40 / 7, 5e-324};
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> mantissa(-1, 1);
  std::uniform_int_distribution<int> exponent(-8, 14);
  for (int i = 0; i < 20000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
  // Cent values and halves that a sum of formatted amounts gives.
  for (int i = 0; i < 2000; ++i) values.push_back(std::floor(mantissa(random) * 1e7) / 100 + 0.005 * (i % 2));
  return values;
}

TEST(CalcCellsTest, NumberTextAndFormatsAgreeWithTheSharedRoutines) {
  // Whole numbers are written the short way, up to 15 digits: each side of every bound.
  std::mt19937_64 random(99);
  std::vector<double> whole{0.0, -0.0, 7, -7, 10, 100, 123456789012345.0, 999999999999999.0, -999999999999999.0,
                            1e15, -1e15, 1e15 + 2, 4503599627370496.0, 9007199254740993.0, 1e300};
  for (int i = 0; i < 2000; ++i) whole.push_back(static_cast<double>(static_cast<int64_t>(random() % 2000000000000000ull) - 1000000000000000ll));
  for (const double x : whole) ASSERT_EQ(hyd::calc::NumberText(x), vb::CStr(x)) << x;
  for (double x : SampleValues()) {
    const std::string text = vb::CStr(x);
    ASSERT_EQ(hyd::calc::NumberText(x), text) << x;
    ASSERT_EQ(hyd::calc::NumberOf(text), vb::Val(text)) << text;
    // An item's sum stands for its number text in the run before that is written: the same number.
    ASSERT_TRUE(std::signbit(hyd::calc::TrimmedTextValue(x)) == std::signbit(hyd::calc::NumberOf(text)) &&
                hyd::calc::TrimmedTextValue(x) == hyd::calc::NumberOf(text))
        << text;
    const double trimmed = hyd::calc::NumberOf(vb::StrTrim(x));
    ASSERT_TRUE(std::signbit(hyd::calc::TrimmedTextValue(x)) == std::signbit(trimmed) &&
                hyd::calc::TrimmedTextValue(x) == trimmed)
        << vb::StrTrim(x);
    for (int16_t n = 0; n <= 7; ++n) {
      const hyd::DecimalsSettings settings{n, static_cast<int16_t>(n <= 5 ? n : 2)};
      const std::string price = hyd::FormatUnitPrice(text, settings);
      ASSERT_EQ(hyd::calc::FormatUnitPriceText(text, n), price) << text << " " << n;
      // Straight from the number, and once more from its own formatted text (as the final pass
      // formats what the pricing wrote).
      ASSERT_EQ(hyd::calc::FormatUnitPriceOf(x, n), price) << text << " " << n;
      ASSERT_EQ(hyd::calc::FormatUnitPriceText(price, n), hyd::FormatUnitPrice(price, settings)) << price << " " << n;
      if (n <= 5) {
        const std::string amount = hyd::FormatFeeAmount(text, settings);
        ASSERT_EQ(hyd::calc::FormatAmountText(text, n), amount) << text << " " << n;
        ASSERT_EQ(hyd::calc::FormatAmountOf(x, n), amount) << text << " " << n;
        ASSERT_EQ(hyd::calc::FormatAmountText(amount, n), hyd::FormatFeeAmount(amount, settings)) << amount << " " << n;
      }
    }
  }
}

// The final pass leaves an amount the pricing wrote when its text is known to be in its format:
// formatting it again must give it back. A negative amount that rounds to zero is not in its
// format ("-0.00" becomes "0.00").
TEST(CalcCellsTest, AmountsKnownInTheirFormatComeBackUnchanged) {
  int known = 0;
  for (double x : SampleValues()) {
    for (int n = 0; n <= 5; ++n) {
      bool final = false;
      const std::string amount = hyd::calc::FormatAmountOf(x, n, &final);
      if (!final) continue;
      ++known;
      ASSERT_EQ(hyd::calc::FormatAmountText(amount, n), amount) << x << " " << n;
    }
  }
  EXPECT_GT(known, 0);
  bool final = true;
  EXPECT_EQ(hyd::calc::FormatAmountOf(-0.001, 2, &final), "-0.00");
  EXPECT_FALSE(final);
  EXPECT_EQ(hyd::calc::FormatAmountText("-0.00", 2), "0.00");
}

// A cell left as it stands because it holds the figure already must hold exactly what writing the
// figure gives: for every sample, its own formatted text (and the same text for a neighbouring
// number, a text of other decimals, and unformatted texts of the same value) is accepted only
// where writing the figure gives that text.
TEST(CalcCellsTest, ACellHoldingTheFigureAlreadyHoldsWhatWritingItGives) {
  using hyd::calc::FormatAmountOf;
  using hyd::calc::FormatUnitPriceOf;
  using hyd::calc::HoldsAmountTextOf;
  using hyd::calc::HoldsUnitPriceTextOf;
  int accepted = 0;
  for (double x : SampleValues()) {
    for (int n = 0; n <= 7; ++n) {
      const std::string price = FormatUnitPriceOf(x, n);
      const std::string amount = n <= 5 ? FormatAmountOf(x, n) : std::string();
      const double next = std::nextafter(x, 1e300);
      for (const std::string& text : {price, amount, FormatUnitPriceOf(x, (n + 1) % 8), vb::CStr(x), price + "0",
                                      " " + price}) {
        for (const double y : {x, next, hyd::calc::NumberOf(text)}) {
          if (HoldsUnitPriceTextOf(text, y, n)) {
            ++accepted;
            ASSERT_EQ(FormatUnitPriceOf(y, n), text) << y << " " << n;
          }
          if (HoldsAmountTextOf(text, y, n)) {
            ASSERT_EQ(FormatAmountOf(y, n), text) << y << " " << n;
          }
        }
      }
    }
  }
  EXPECT_GT(accepted, 0);
  // Worked by hand: "1234.50" is 1234.5 with two decimals; with one or three it is another text,
  // and "1234.5" is not the text of two decimals. 24958.993068552 rounds to 24958.99, 24958.995
  // (halves away from zero) to 24959.00; 0 and -0 are "0.00". An amount's decimals stop at 5.
  const struct {
    const char* text;
    double x;
    int decimals;
    bool amount, price;
  } cases[] = {{"1234.50", 1234.5, 2, true, true},   {"1234.50", 1234.5, 1, false, false},
               {"1234.50", 1234.5, 3, false, false}, {"1234.5", 1234.5, 2, false, false},
               {"1234.50", 1234.51, 2, false, false}, {"-7.25", -7.25, 2, true, true},
               {"01234.50", 1234.5, 2, false, false}, {"1.0000000", 1, 7, false, true},
               {"0.50", 0.5, 2, true, true},         {"", 0, 2, false, false},
               {"24958.99", 24958.993068552, 2, true, true}, {"24958.99", 24958.995, 2, false, false},
               {"24959.00", 24958.995, 2, true, true},  {"0.00", 0, 2, true, true},
               {"0.00", -0.0, 2, true, true},       {"0", 0, 0, true, true},
               {"0.0", 0, 2, false, false},         {"0.01", 0, 2, false, false},
               {"-0.00", -0.0, 2, false, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(HoldsAmountTextOf(c.text, c.x, c.decimals), c.amount) << c.text << " " << c.decimals;
    EXPECT_EQ(HoldsUnitPriceTextOf(c.text, c.x, c.decimals), c.price) << c.text << " " << c.decimals;
  }
}

// The check decides most figures from |x| × 10^decimals and takes x's 15 digits only near a half
// of the last place kept: both ways must say the same for every figure and text. Beside the
// samples, figures at and around a half of a cent (and of the other last places) from the quick
// way's bounds (0.49 and 0.51 of the place) to a few steps of a double, each against the texts of
// its rounding, the place below and the place above.
TEST(CalcCellsTest, TheQuickCheckOfACellsFigureAgreesWithTheCheckByDigits) {
  using hyd::calc::FormatAmountOf;
  using hyd::calc::FormatUnitPriceOf;
  // Each figure with the decimals it is tried at: the samples at all, the halves at their own.
  std::vector<std::pair<double, int>> figures;
  for (const double x : SampleValues())
    for (int n = 0; n <= 7; ++n) figures.emplace_back(x, n);
  std::mt19937_64 random(77);
  for (int n = 0; n <= 7; ++n) {
    const double place = std::pow(10.0, -n);
    for (int i = 0; i < 1500; ++i) {
      const double whole = static_cast<double>(random() % 10000000000000ull / (i % 3 == 0 ? 1 : 1000000)) * place;
      for (const double off : {0.5, 0.49, 0.51, 0.4899, 0.5101, 0.495, 0.505, 0.4999999, 0.5000001}) {
        const double x = whole + off * place;
        for (const double y : {x, -x, std::nextafter(x, 0.0), std::nextafter(x, 1e300)}) figures.emplace_back(y, n);
      }
    }
  }
  const auto neighbour = [](const std::string& text, int by) {
    // The text of the next place up (by 1) or down (by -1), in the same shape where there is one.
    std::string t = text;
    for (std::size_t k = t.size(); k-- > 0;) {
      if (t[k] == '.' || t[k] == '-') continue;
      if (by > 0 && t[k] != '9') return ++t[k], t;
      if (by < 0 && t[k] != '0') return --t[k], t;
      t[k] = by > 0 ? '0' : '9';
    }
    return text;
  };
  std::size_t held = 0;  // texts the figure's cell would be left holding: both answers are tried
  for (const auto& [x, n] : figures) {
    const std::string price = FormatUnitPriceOf(x, n), amount = n <= 5 ? FormatAmountOf(x, n) : price;
    for (const std::string& text : {price, neighbour(price, 1), neighbour(price, -1), amount, neighbour(amount, 1),
                                    neighbour(amount, -1)}) {
      ASSERT_EQ(hyd::calc::HoldsUnitPriceTextOf(text, x, n), hyd::calc::HoldsUnitPriceTextByDigits(text, x, n))
          << text << " " << x << " " << n;
      ASSERT_EQ(hyd::calc::HoldsAmountTextOf(text, x, n), hyd::calc::HoldsAmountTextByDigits(text, x, n))
          << text << " " << x << " " << n;
      held += hyd::calc::HoldsUnitPriceTextByDigits(text, x, n) ? 1 : 0;
    }
  }
  EXPECT_GT(held, 0u);
}

TEST(CalcCellsTest, NumberReadingOfCellTexts) {
  for (const char* text : {"", "12", "-3.5", "+.25", "1 2", " 7", "1e3", "2D2", "&H10", "12abc", ".", "-", "1.2.3",
                           "0.000000001", "1234567890123456789", "00012.50", "5,6", "99", "222,1,1"}) {
    EXPECT_EQ(hyd::calc::NumberOf(text), vb::Val(text)) << text;
  }
  // Digits are read four at a time: runs of every length with a character that is no digit at
  // every place, among them the bytes just below and above the digits ('/', ':') and one that
  // starts a wide character.
  std::mt19937_64 random(2026);
  const std::string alphabet = "0123456789012345678901234567890123456789..-+ e/:\xB0";
  for (int i = 0; i < 20000; ++i) {
    std::string text(random() % 25, ' ');
    for (char& ch : text) ch = alphabet[random() % alphabet.size()];
    double expected = 0;
    bool raised = false;
    try {
      expected = vb::Val(text);
    } catch (const vb::Error&) {
      raised = true;
    }
    if (raised) {
      EXPECT_THROW(hyd::calc::NumberOf(text), vb::Error) << text;
    } else {
      EXPECT_EQ(hyd::calc::NumberOf(text), expected) << text;
    }
  }
  // Plain decimals, read in one pass up to 15 characters: digits of every length to 17 with
  // leading zeros, and a point at every place or none, bit for bit as the full reading.
  for (int i = 0; i < 20000; ++i) {
    std::string text(1 + random() % 17, '0');
    for (char& ch : text) ch = static_cast<char>('0' + random() % (random() % 4 == 0 ? 1 : 10));
    if (const std::size_t at = random() % (text.size() + 2); at <= text.size()) text.insert(at, ".");
    const double expected = vb::Val(text), read = hyd::calc::NumberOf(text);
    EXPECT_EQ(std::memcmp(&expected, &read, sizeof read), 0) << text;
  }
}

TEST(CalcCellsTest, FieldsAreCutAsTheSplittersCutThem) {
  const FieldList f("1,2，3,,5,", 199);
  ASSERT_EQ(f.Count(), 5);
  EXPECT_EQ(f[2], "2");
  EXPECT_EQ(f[3], "3");
  EXPECT_EQ(f[4], "");
  EXPECT_EQ(f[5], "5,");  // the last character stays in the last field
  EXPECT_EQ(f[6], "");
  EXPECT_EQ(FieldList("a,b,c,d", 2).Count(), 2);
  EXPECT_EQ(FieldList("", 199).Count(), 0);
}

// A composition read once for a run gives every walk what cutting it there gives.
TEST(CalcCellsTest, ParsedCompositionReadsAsItsFieldList) {
  std::string long201;  // 201 fields: the list keeps 199, the last holding the rest
  for (int k = 1; k <= 201; ++k) long201 += std::to_string(k) + (k < 201 ? "," : "");
  for (const std::string& text : std::vector<std::string>{
           "", "10001,1,2.5,1001,0.1,-1", "1,5，1001,0.5,-1,7,8", ",,,,5,6", ",,,", "10001,269,1,274,2,",
           " 12 ,1e3,&H10,abc,-0.4", long201}) {
    const FieldList f(text, hyd::calc::kLongRecordFields);
    const hyd::calc::ParsedComposition p(text);
    ASSERT_EQ(p.Count(), f.Count()) << text;
    for (int k = 0; k <= f.Count() + 2; ++k) EXPECT_EQ(p.Value(k), f.Value(k)) << text << " field " << k;
    EXPECT_EQ(p.EmptyHead(), f[1].empty() && f[2].empty() && f[3].empty() && f[4].empty()) << text;
  }
  hyd::calc::ParsedCompositions run;
  const hyd::calc::ParsedComposition& first = run.Of("10001,1,2");
  EXPECT_EQ(&run.Of("10001,1,2"), &first);  // read once
  EXPECT_EQ(run.Of("10001,1,3").Value(3), 3);
  EXPECT_EQ(first.Value(3), 2);
  // A row noted gives its composition while its cell holds the same text, else the text's own.
  run.NoteRow(7, first);
  EXPECT_EQ(&run.OfRow(7, "10001,1,2"), &first);
  EXPECT_EQ(&run.OfRow(7, "10001,1,3"), &run.Of("10001,1,3"));
  EXPECT_NE(&run.OfRow(7, "10001,1,2,"), &first);  // the same text and more is another
  EXPECT_EQ(&run.OfRow(6, "10001,1,2"), &first);      // a row not noted: looked up
  EXPECT_EQ(&run.OfRow(100, "10001,1,2"), &first);    // beyond the rows noted
  EXPECT_EQ(first.Text(), "10001,1,2");
}

}  // namespace

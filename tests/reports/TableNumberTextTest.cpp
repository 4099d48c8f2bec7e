// The plain value text of the tables takes a short way for amounts in cents: it must give the
// text vb::CStr gives, character for character, for every value, cents or not; the short text
// (no "0" before the point) the text vb::StrTrim gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/vb/Numbers.h"
#include "reports/tables/TableFrame.h"

namespace {

using hyd::tables::Cents;
using hyd::tables::Plain;
using hyd::tables::Short;

TEST(TablePlainText, TheSameTextAsCStrAtTheEdges) {
  const double cases[] = {0.0, -0.0, 0.01, -0.01, 0.05, 0.1, 0.5, -0.5, 0.99, 1, -1, 1.1, 10, 100, 100.5, 123.45,
                          -123.45, 999999.99, 1e9 + 0.01, 999999999999.99, 1e12, 1e12 + 0.01, -1e12, 1e13 + 0.25,
                          1e15, 1e16, 0.001, 0.005, 1.005, 2.675, 1.0 / 3, 1e-5, 1e300, -1e-300,
                          std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
                          0.1 + 0.2, 1.15 * 100, 4.35, 0.07 * 3, 0.001, -0.001, 0.035, 12.345, 12.305, 0.1005,
                          999999999999.999, -123.456, 1.0 / 1000 * 3};
  for (double x : cases) {
    EXPECT_EQ(Plain(x), vb::CStr(x)) << x;
    EXPECT_EQ(Short(x), vb::StrTrim(x)) << x;
  }
}

TEST(TablePlainText, TheSameTextAsCStrForManyAmounts) {
  std::mt19937_64 random(20261217);
  for (int i = 0; i < 200000; ++i) {
    // Amounts of every size a bill holds, as cents and as the raw sums before rounding.
    const double scale = std::pow(10.0, static_cast<double>(random() % 15) - 2);
    const double raw = (static_cast<double>(random() % 2000001) - 1000000) / 1000000 * scale;
    const double cents = Cents(raw);
    ASSERT_EQ(Plain(cents), vb::CStr(cents)) << cents;
    ASSERT_EQ(Plain(raw), vb::CStr(raw)) << raw;
    const double k = static_cast<double>(static_cast<int64_t>(random() % 100000000000000));
    ASSERT_EQ(Plain(k / 100), vb::CStr(k / 100)) << k;
    ASSERT_EQ(Plain(-k / 100), vb::CStr(-k / 100)) << k;
    ASSERT_EQ(Short(cents), vb::StrTrim(cents)) << cents;
    ASSERT_EQ(Short(-k / 1000), vb::StrTrim(-k / 1000)) << k;
    // Rates in thousandths, as the analysis tables write them.
    ASSERT_EQ(Plain(k / 1000), vb::CStr(k / 1000)) << k;
    ASSERT_EQ(Plain(-k / 1000), vb::CStr(-k / 1000)) << k;
    const double rate = static_cast<double>(random() % 100000000) / 1000;
    ASSERT_EQ(Plain(rate), vb::CStr(rate)) << rate;
  }
}

// The tables' floor is std::floor, bit for bit, the sign of a zero included.
TEST(TablePlainText, FloorIsStdFloor) {
  const double big = 4503599627370496.0;  // 2^52: from there on every double is whole
  std::vector<double> cases = {0.0, -0.0, 0.5, -0.5, 1, -1, 1.5, -1.5, 0.49999999999999994, -0.49999999999999994,
                               big, -big, big - 0.5, -(big - 0.5), big * 2 + 2, -(big * 2 + 2), 1e300, -1e300,
                               std::numeric_limits<double>::denorm_min(), -std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  std::mt19937_64 random(20261221);
  for (int i = 0; i < 100000; ++i) {
    const double scale = std::pow(10.0, static_cast<double>(random() % 20) - 3);
    cases.push_back((static_cast<double>(random() % 2000001) - 1000000) / 1000000 * scale * 100 + 0.50001);
  }
  for (double y : cases) {
    const double mine = hyd::tables::Floor(y), theirs = std::floor(y);
    ASSERT_EQ(mine, theirs) << y;
    ASSERT_EQ(std::signbit(mine), std::signbit(theirs)) << y;
  }
  EXPECT_TRUE(std::isnan(hyd::tables::Floor(std::nan(""))));
}

// Figures written in a composed line's own bytes (no string of their own) are the plain texts,
// the general expansion included, and stay so as the line grows past its first room and is
// written into a grid beside views and texts of its own.
TEST(TablePlainText, ALinesFiguresAreThePlainTexts) {
  constexpr int kCells = 60;  // 60 figures of up to 20 bytes: more than the line's first room
  std::mt19937_64 random(20261220);
  grid::Grid g;
  g.SetCols(kCells + 2);
  g.SetRows(2);
  hyd::tables::ComposedLine<kCells + 2> line;
  for (int round = 0; round < 2000; ++round) {
    line.Clear();
    std::vector<std::string> expected(kCells + 2);
    for (int c = 0; c < kCells; ++c) {
      const double scale = std::pow(10.0, static_cast<double>(random() % 16) - 3);
      const double raw = (static_cast<double>(random() % 2000001) - 1000000) / 1000000 * scale;
      switch (c % 4) {
        case 0:  // an amount to the cent, from its whole cents
          line.PutPlainCents(c, Cents(raw), hyd::tables::WholeCents(raw));
          expected[c] = vb::CStr(Cents(raw));
          break;
        case 1:  // any value: the general expansion where it is no amount
          line.PutPlain(c, raw);
          expected[c] = vb::CStr(raw);
          break;
        case 2:  // texts and figures joined in one cell
          line.Begin(c);
          line.Add("-0.5");
          line.Add("=");
          line.AddPlain(raw);
          expected[c] = "-0.5=" + vb::CStr(raw);
          break;
        default:  // a value beyond the short way's reach, from its cents
          line.PutPlainCents(c, Cents(raw * 1e13), hyd::tables::WholeCents(raw * 1e13));
          expected[c] = vb::CStr(Cents(raw * 1e13));
      }
    }
    line.Put(kCells, "a view");
    line.Own(kCells + 1) = "its own";
    expected[kCells] = "a view";
    expected[kCells + 1] = "its own";
    line.WriteTo(g, 1);
    for (int c = 0; c < kCells + 2; ++c) {
      ASSERT_EQ(line.Text(c), expected[c]) << round << " " << c;
      ASSERT_EQ(g.TextMatrix(1, c), expected[c]) << round << " " << c;
    }
  }
}

// Whole yuan and amounts in cents are written straight from their digits where they fit 32 bits:
// at every edge of that way (a digit more, the last value it takes, the first it leaves to the
// general one, values that are no whole number of yuan) the text is Plain's, and the cell before
// is left as it was.
TEST(TablePlainText, WholeYuanAndCentsFromTheirDigitsAreThePlainTexts) {
  std::vector<double> wholes = {0.0, -0.0, 1, 9, 10, 99, 100, 999, 1000, 9999, 10000, 99999, 100000, 999999,
                                1000000, 9999999, 10000000, 99999999, 100000000, 999999999, 1000000000,
                                4294967295.0, 4294967296.0, 9999999999.0, 1e12, 1e13, -1, -12345, 0.5, 1.5,
                                4294967295.5, 1e300};
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 20000; ++i) wholes.push_back(static_cast<double>(random() % 10000000000ull));
  hyd::tables::ComposedLine<2> line;
  for (const double x : wholes) {
    line.Clear();
    line.Put(0, "before");
    line.PutWhole(1, x);
    ASSERT_EQ(line.Text(1), Plain(x)) << x;
    ASSERT_EQ(line.Text(0), "before") << x;
  }
  // Whole cents, and the amounts they make (cents / 100, as Cents gives them).
  std::vector<double> cents = {1, 5, 9, 10, 50, 99, 100, 101, 110, 199, 1000, 99999, 100000, 4294967295.0,
                               4294967296.0, 1e14 - 1, 1e14, -1, -99, -100, -4294967295.0};
  for (int i = 0; i < 20000; ++i) cents.push_back(static_cast<double>(random() % 10000000000ull));
  for (const double k : cents) {
    line.Clear();
    line.Put(0, "before");
    line.PutPlainCents(1, k / 100, k);
    ASSERT_EQ(line.Text(1), Plain(k / 100)) << k;
    ASSERT_EQ(line.Text(0), "before") << k;
  }
  // A run of cells from their cents, 0 empty, among them the ones beyond the short way.
  hyd::tables::ComposedLine<8> run;
  for (std::size_t i = 0; i + 6 <= cents.size(); i += 3) {
    const auto from = cents.begin() + static_cast<std::ptrdiff_t>(i);
    std::vector<double> some(from, from + 6);
    some[i % 6] = 0;
    run.Clear();
    run.Put(0, "before");
    run.PutCents(1, some);
    for (std::size_t c = 0; c < some.size(); ++c)
      ASSERT_EQ(run.Text(static_cast<int>(c) + 1), some[c] == 0 ? std::string() : Plain(some[c] / 100)) << some[c];
    ASSERT_EQ(run.Text(0), "before");
  }
  // An amount between 0 and 1 is its plain text whether written so or as "0" and its short text
  // (as 03表 shows such a figure).
  for (int k = 1; k < 100; ++k) EXPECT_EQ(Plain(k / 100.0), "0" + vb::StrTrim(k / 100.0)) << k;
}

// A cell put in, composed or given a text of its own and then put in again (emptied, as a view,
// as its own text) holds the last of them, in the line and in the grid; a line of views only is
// written as a row of texts.
TEST(TablePlainText, ACellWrittenAgainHoldsItsLastText) {
  grid::Grid g;
  g.SetCols(5);
  g.SetRows(2);
  hyd::tables::ComposedLine<5> line;
  for (const bool composed : {false, true}) {
    line.Clear();
    line.Put(0, "first");
    line.Put(0, "");  // emptied again
    line.Own(1) = "own";
    line.Put(1, "a view");  // a view after its own text
    line.Put(2, "a view");
    line.Own(2) = "";  // its own, empty
    line.Put(3, "x");
    line.Own(3) = "its own";
    if (composed) line.PutWhole(4, 1234);
    const char* const expected[] = {"", "a view", "", "its own", composed ? "1234" : ""};
    line.WriteTo(g, 1);
    for (int c = 0; c < 5; ++c) {
      EXPECT_EQ(line.Text(c), expected[c]) << composed << " " << c;
      EXPECT_EQ(g.TextMatrix(1, c), expected[c]) << composed << " " << c;
    }
  }
}

// A line written into a grid: views, its own texts, texts composed in its bytes and views of
// those alike; and a line longer than a row's own bytes, whose long texts the grid places itself.
TEST(TablePlainText, ALineWrittenIntoAGridHoldsEveryText) {
  grid::Grid g;
  g.SetCols(6);
  g.SetRows(3);
  const std::string longView(20000, 'a');
  for (const std::size_t longOwn : {std::size_t{10}, std::size_t{20000}}) {
    hyd::tables::ComposedLine<6> line;
    line.Clear();
    line.Put(0, "view");
    line.Own(1) = std::string(longOwn, 'b');
    line.PutPlain(2, 1234.5);
    line.Put(3, line.Text(2));  // a view of the line's own bytes
    line.Put(4, longOwn > 10 ? std::string_view(longView) : std::string_view("short"));
    line.WriteTo(g, 1);
    EXPECT_EQ(g.TextMatrix(1, 0), "view");
    EXPECT_EQ(g.TextMatrix(1, 1), std::string(longOwn, 'b'));
    EXPECT_EQ(g.TextMatrix(1, 2), "1234.5");
    EXPECT_EQ(g.TextMatrix(1, 3), "1234.5");
    EXPECT_EQ(g.TextMatrix(1, 4), longOwn > 10 ? longView : std::string("short"));
    EXPECT_EQ(g.TextMatrix(1, 5), "");
    EXPECT_EQ(g.TextMatrix(0, 0), "");  // no other row touched
    EXPECT_EQ(g.TextMatrix(2, 0), "");
  }
}

// The closing pass of the number columns leaves most cells as they stand without reading them:
// whatever it skips must be what the long way (an exact "0" emptied, a value between 0 and 1 given
// its "0") gives, for texts that look like plain numbers and are not.
TEST(TableClosingPass, EveryCellAsTheLongWayShowsIt) {
  const char* const cells[] = {"",     "0",    "-0",   "0.5",   ".5",    "-.5",  "1e-3",  "1E-3",  "1d-2", "1.5",
                               "12",   "9.",   "-",    "-3.2",  " .5",   "0.50", "00.5",  "+.5",   "-0.0", "1..2",
                               "1,5",  "abc",  "1 e-2", ".",    "-.",    "5e0",  "0.0",   "10.25", "-1e-2", "1.5 "};
  grid::Grid g;
  g.SetCols(1);
  g.SetRows(static_cast<int>(std::size(cells)));
  for (int r = 0; r < g.Rows(); ++r) g.SetTextMatrix(r, 0, cells[r]);
  hyd::tables::FinishNumbers(g, 0, g.Rows() - 1, 0, 0);
  for (int r = 0; r < g.Rows(); ++r) {
    const std::string cell = cells[r];
    const std::string longWay = cell == "0" ? std::string() : hyd::tables::WithLeadingZero(cell);
    EXPECT_EQ(g.TextMatrix(r, 0), longWay) << "\"" << cell << "\"";
    // A row composed with its numbers finished gives the same, from a view of another text and
    // from a text of the line's own alike.
    hyd::tables::ComposedLine<3> line;
    line.Clear();
    line.Put(0, cell);
    line.Own(1) = cell;
    line.Begin(2);
    line.Add(cell);
    line.Finish(0);
    line.Finish(1);
    line.Finish(2);
    EXPECT_EQ(line.Text(0), longWay) << "view \"" << cell << "\"";
    EXPECT_EQ(line.Text(1), longWay) << "own \"" << cell << "\"";
    EXPECT_EQ(line.Text(2), longWay) << "in the line \"" << cell << "\"";
  }
}

}  // namespace

#include "shared/CompiledFeeFormula.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "FormulaFixture.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "shared/Evaluator.h"
#include "shared/FeeTokens.h"
#include "shared/FormulaNumber.h"

namespace hyd {
namespace {

// The compiled form must give what the text way gives (tokens resolved into the text, the text
// evaluated, its result read back from the result text) whenever it gives anything; and it must
// give something for the plain formulas a fee table is made of.
class CompiledFeeFormulaTest : public FormulaFixture {
 protected:
  CompiledFeeFormulaTest() {
    state.FormulaContextRow = AddRow("120", "定额A");
  }

  // The text way, as the row costing takes it; nothing when it reports an error or fails.
  std::optional<double> ByText(const std::string& formula) {
    messages.clear();
    records.LineBuffer = std::string(text::Trim(formula));
    FormulaContext ctx = Context();
    ResolveFeeTokens(ctx);
    try {
      evaluator.Evaluate(records.LineBuffer, false);
    } catch (const std::exception&) {
      return std::nullopt;
    }
    if (evaluator.Error() != 0 || !messages.empty()) return std::nullopt;
    return vb::Val(resultText);
  }

  std::optional<double> Compiled(const std::string& formula) {
    const auto compiled = CompiledFeeFormula::Compile(text::Trim(formula));
    if (!compiled) return std::nullopt;
    const std::optional<double> v = compiled->Evaluate(rowCost, rowRates, reads);
    if (!v) return std::nullopt;
    return vb::Val(vb::StrTrim(*v));
  }

  static bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a == 0 && b == 0); }

  FeeReadBacks reads;
  std::string resultText;
  vb::RandomSequence random;
  Evaluator evaluator{resultText, [] { return vb::DateTime{2024, 3, 15, 13, 45, 30, 0}; }, random};
};

TEST_F(CompiledFeeFormulaTest, PlainFormulasCompileAndAgree) {
  rowCost.RowDirectWorksCost = 1234.5678;
  rowCost.RowDirectCost = 1302.4;
  rowCost.RowIndirectFee = -12.345678901234567;
  rowCost.RowLabourCost = 1.0 / 3;
  rowRates[1] = 2;
  rowRates[3] = 8.5;
  const char* formulas[] = {
      "[gxfy2]*[sgxfl(1)]/100",
      " ( [gxfy6] + [gxfy7] ) * 0.1 ",
      "[GXFY6]+[gxfy7]+[gxfy8]+[gxfy9]+[gxfy10]",
      "-[gxfy7]*2",
      "[sumr]^2-[gxfy7]/3",
      "100",
      "[gxfy7]",
      "([gxfy7])*([gxfy7])",
      "2^[gxfy7]",
  };
  // Nested sums: each level keeps its first part on the stack.
  auto nested = [](int levels) {
    std::string f = "[gxfy7]";
    for (int i = 0; i < levels; ++i) f = (i % 8 == 0 ? "[gxfy2]+(3-" : "1.5+(2-") + f + ")";
    return f;
  };
  const std::string deep = nested(40);
  std::vector<const char*> all(std::begin(formulas), std::end(formulas));
  all.push_back(deep.c_str());
  for (const char* f : all) {
    SCOPED_TRACE(f);
    const std::optional<double> text = ByText(f);
    ASSERT_TRUE(text.has_value());
    const std::optional<double> compiled = Compiled(f);
    ASSERT_TRUE(compiled.has_value());
    EXPECT_TRUE(Same(*compiled, *text)) << *compiled << " " << *text;
  }
}

TEST_F(CompiledFeeFormulaTest, WhatTheCompiledFormCannotReproduceIsLeftToTheText) {
  // Functions, cell references, unknown names, decimal commas, a slot run into a number.
  for (const char* f : {"INT([gxfy2])", "[120,6]*2", "[sumx]+1", "1,5*[gxfy2]", "2[gxfy2]", "[gxfy2]3",
                        "[gxfy2](2)", "1.2.3", ".5*[gxfy2]"})
    EXPECT_FALSE(CompiledFeeFormula::Compile(f).has_value()) << f;
  // Deeper than the compiled form's stack: left to the text.
  std::string deep = "[gxfy7]";
  for (int i = 0; i < 70; ++i) deep = "1.5+(2-" + deep + ")";
  const auto tooDeep = CompiledFeeFormula::Compile(deep);
  EXPECT_TRUE(!tooDeep || !tooDeep->Evaluate(rowCost, rowRates, reads).has_value());
  // Compiled, but evaluations that end in an error give nothing.
  rowCost.RowDirectWorksCost = 0;
  for (const char* f : {"1/[gxfy2]", "[gxfy2]*", "([gxfy2]", "[gxfy2])", "*/[gxfy2]", "[gxfy2]^2^2", "()"}) {
    const auto compiled = CompiledFeeFormula::Compile(f);
    if (compiled) {
      EXPECT_FALSE(compiled->Evaluate(rowCost, rowRates, reads).has_value()) << f;
    }
  }
}

TEST_F(CompiledFeeFormulaTest, RandomFormulasAgreeWithTheTextWay) {
  std::mt19937 random(17);
  const char* fragments[] = {"[gxfy2]", "[gxfy6]", "[gxfy7]", "[sumr]", "[sgxfl(1)]", "[sgxfl(3)]", "[GXFY9]",
                          "+", "-", "*", "/", "^", "(", ")", "2", "0.5", "100", "3.25", " ", "1.", "0"};
  const double values[] = {0, 1, -1, 0.5, -0.125, 1234.5678, -98765.4321, 1e-7, -3e-12, 1.0 / 3, 2.0 / 3 * 1e9,
                           12345678901234567.0, 0.1 + 0.2, 1e-20 / 3, 1e25 / 7, -4.5e-30};
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  int compiledAndAgreed = 0;
  for (int i = 0; i < 20000; ++i) {
    rowCost.RowDirectWorksCost = values[pick(16)];
    rowCost.RowDirectCost = values[pick(16)];
    rowCost.RowIndirectFee = values[pick(16)];
    rowCost.RowLabourCost = values[pick(16)];
    rowCost.RowProfit = values[pick(16)];
    rowRates[1] = values[pick(16)];
    rowRates[3] = values[pick(16)];
    std::string f;
    const int n = 1 + pick(9);
    for (int k = 0; k < n; ++k) f += fragments[pick(21)];
    SCOPED_TRACE(f);
    const std::optional<double> compiled = Compiled(f);
    if (!compiled) continue;
    const std::optional<double> text = ByText(f);
    ASSERT_TRUE(text.has_value());
    ASSERT_TRUE(Same(*compiled, *text)) << *compiled << " " << *text;
    ++compiledAndAgreed;
  }
  // Most random texts are not formulas, but many are.
  EXPECT_GT(compiledAndAgreed, 1000);
}

// A slot's value is what the evaluator reads from the value's formula number, for values of
// every kind: any bits (subnormals too), amounts, halves of the 15th digit's step and their
// neighbours, whole numbers, values next to powers of ten, both signs. A result read back from its
// text (what the row costing hands on, and RememberReadBack takes as its own read-back) reads
// back as itself.
TEST_F(CompiledFeeFormulaTest, SlotsReadTheirFormulaNumbers) {
  std::mt19937_64 random(20261219);
  std::vector<double> values;
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    double x;
    std::memcpy(&x, &bits, sizeof x);
    if (std::isfinite(x) && std::fabs(x) < 1e300) values.push_back(x);
    values.push_back(static_cast<double>(random() % 10000000000ull) / 100 * (1 + static_cast<double>(random() % 90) / 1000));
    const std::string half = std::to_string(random() % 900000000000000ull + 100000000000000ull) + "5e" +
                             std::to_string(static_cast<int>(random() % 40) - 30);
    double h = 0;
    std::from_chars(half.data(), half.data() + half.size(), h);
    values.push_back(h);
    values.push_back(std::nextafter(h, 0.0));
    values.push_back(std::nextafter(h, 1e300));
    values.push_back(static_cast<double>(random() % 100000000000000000ull));
  }
  for (double power = 1e-20; power < 1e20; power *= 10) {
    double below = power, above = power;
    for (int i = 0; i < 50; ++i) {
      values.push_back(below = std::nextafter(below, 0.0));
      values.push_back(above = std::nextafter(above, 1e300));
    }
  }
  values.push_back(std::numeric_limits<double>::denorm_min());
  values.push_back(std::numeric_limits<double>::min());
  const auto slot = CompiledFeeFormula::Compile("[gxfy2]");
  ASSERT_TRUE(slot.has_value());
  int byText = 0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    for (const double v : {values[i], -values[i]}) {
      // A negative value is written "(-x)": the evaluator reads the digits and negates them.
      const double digits = vb::Val(FormulaNumber(std::fabs(v)));
      const double expected = v < 0 ? -digits : digits;
      rowCost.RowDirectWorksCost = v;
      const std::optional<double> read = slot->Evaluate(rowCost, rowRates, reads);
      ASSERT_TRUE(read.has_value()) << std::hexfloat << v;
      ASSERT_TRUE(Same(*read, expected)) << std::hexfloat << v << " " << *read << " " << expected;
      if (i % 1000 == 0) {  // the text way itself, for some
        const std::optional<double> text = ByText("[gxfy2]");
        ASSERT_TRUE(text.has_value());
        ASSERT_TRUE(Same(*read, *text)) << std::hexfloat << v;
        ++byText;
      }
      const double result = vb::Val(vb::StrTrim(v));
      rowCost.RowDirectWorksCost = result;
      const std::optional<double> again = slot->Evaluate(rowCost, rowRates, reads);
      ASSERT_TRUE(again.has_value() && Same(*again, result)) << std::hexfloat << v;
    }
  }
  EXPECT_GT(byText, 1000);
}

}  // namespace
}  // namespace hyd

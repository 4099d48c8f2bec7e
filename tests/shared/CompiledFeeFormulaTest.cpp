#include "shared/CompiledFeeFormula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "FormulaFixture.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "shared/Evaluator.h"
#include "shared/FeeTokens.h"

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
    const std::optional<double> v = compiled->Evaluate(rowCost, rowRates);
    if (!v) return std::nullopt;
    return vb::Val(vb::StrTrim(*v));
  }

  static bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a == 0 && b == 0); }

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
  for (const char* f : formulas) {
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
  // Compiled, but evaluations that end in an error give nothing.
  rowCost.RowDirectWorksCost = 0;
  for (const char* f : {"1/[gxfy2]", "[gxfy2]*", "([gxfy2]", "[gxfy2])", "*/[gxfy2]", "[gxfy2]^2^2", "()"}) {
    const auto compiled = CompiledFeeFormula::Compile(f);
    if (compiled) {
      EXPECT_FALSE(compiled->Evaluate(rowCost, rowRates).has_value()) << f;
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

}  // namespace
}  // namespace hyd

#pragma once
// A custom fee formula read once for a whole calculation: its fee tokens ("[gxfy2]", "[sgxfl(1)]"
// …) become value slots and its text a list of tokens, evaluated for every row without building,
// resolving or scanning any text. The result is the evaluator's own, number for number: a formula
// outside the plain arithmetic the compiled form reproduces exactly (functions, cell references,
// unknown names, stray characters) does not compile, and an evaluation that would end in any
// error gives nothing; the caller then takes the text way, which reports as it always has.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/FeeTokens.h"
#include "shared/records/RowCostResult.h"
#include "shared/records/RowRateVector.h"

namespace hyd {

// The values read back last from results' texts, by their bits with their sign: the formulas of a
// row name the same costs again and again, and every row the same rates. One calculation keeps one
// (CompiledFeeFormulas), so no run sees another's.
class FeeReadBacks {
 public:
  // What the evaluator reads back from the formula number of v; false where v, or what is read
  // back, is not finite (the evaluation fails). Inline: a row's formulas ask it for every slot,
  // and mostly for a value asked before.
  bool SlotValue(double v, double& out) {
    if (!std::isfinite(v)) return false;  // its text is an overflow
    if (v == 0) {  // "0", for -0 too: a member no row's chain charges, asked every row
      out = 0;
      return true;
    }
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    Entry& e = At(bits);
    if (e.bits != bits) return ReadBack(v, bits, e, out);
    out = e.value;
    return true;
  }
  // SlotValue for the value of fee token `token` (FeeTokenTarget::token), looked up first by the
  // token: a token mostly names the value it named last (a rate the same every row, a cost the
  // same in every formula of a row after the first that names it).
  bool TokenValue(int token, double v, double& out) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    TokenEntry& last = byToken_[token];
    if (last.bits == bits) {  // only finite values are kept
      out = last.value;
      return true;
    }
    if (!SlotValue(v, out)) return false;
    last.bits = bits;
    last.value = out;
    return true;
  }
  // `read` is what the evaluator read back from a result's text (the double nearest its 15
  // digits), which reads back as itself: a formula that names it later takes it as it is.
  void Remember(double read);
  // The same for a result that becomes the member fee token `token` names (-1 for none): that
  // token asks it next, and finds it by itself.
  void Remember(double read, int token) {
    if (token < 0 || !std::isfinite(read) || read == 0) return Remember(read);
    std::memcpy(&byToken_[token].bits, &read, sizeof read);
    byToken_[token].value = read;
  }

 private:
  struct Entry {
    std::uint64_t bits = ~std::uint64_t{0};  // a NaN's: never a finite value's
    double value = 0;
  };
  Entry& At(std::uint64_t bits) { return entries_[(bits ^ (bits >> 29) ^ (bits >> 47)) & 63]; }
  // SlotValue for a value not remembered: read back and remembered in e.
  bool ReadBack(double v, std::uint64_t bits, Entry& e, double& out);
  Entry entries_[64];
  struct TokenEntry {
    std::uint64_t bits = 0;  // +0's, which reads back as itself
    double value = 0;
  };
  TokenEntry byToken_[kFeeTokenCount];
};

class CompiledFeeFormula {
 public:
  // `formula` as the row costing hands it to the token resolver (trimmed of blanks).
  static std::optional<CompiledFeeFormula> Compile(std::string_view formula);

  // The value Evaluate gives for the resolved formula (before its result is written as text),
  // with the tokens valued from cost and rates; nothing when that evaluation would fail.
  std::optional<double> Evaluate(const RowCostResult& cost, const RowRateVector& rates, FeeReadBacks& reads) const;

  const std::string& Source() const { return source_; }

 private:
  struct Token {
    char op = 0;      // + - * / ^ ( ), or 0 for a number
    int slot = -1;    // the token's slot, -1 for a number written in the formula
    double value = 0;  // that number
  };
  // One step of the evaluation on a stack of values. A step of an operation with a slot or a
  // number takes its right operand from there instead of the stack.
  struct Op {
    enum Code : unsigned char {
      kSlot, kNumber, kZero, kPlusZero, kNegate,
      kAdd, kMul, kDiv, kPow,
      kAddSlot, kMulSlot, kDivSlot, kPowSlot,
      kAddNumber, kMulNumber, kDivNumber, kPowNumber,
      kEnd,  // the last step of every program laid
    } code;
    int slot = -1;
    double value = 0;
  };
  static constexpr int kStack = 64;  // the deepest stack compiled; deeper formulas take the text way
  class Emit;
  void Lay(const std::vector<Token>& tokens);

  std::string source_;
  std::vector<FeeTokenTarget> slots_;
  std::vector<Op> program_;  // empty when no evaluation reproduces the text way's
  int stack_ = 0;            // the deepest the stack gets
};

}  // namespace hyd

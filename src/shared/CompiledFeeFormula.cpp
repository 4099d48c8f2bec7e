#include "shared/CompiledFeeFormula.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "shared/CellReferences.h"
#include "shared/FormulaNumber.h"
#include "platform/vb/Digits.h"

namespace hyd {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }

// Nested deeper than this, the text way decides (its own limit is far above any real formula).
constexpr int kMaxDepth = 200;

// The evaluation cannot be reproduced without the text: the caller evaluates the text.
struct Unreproduced {};

// What the evaluator reads back from the formula number of |v|: its 15 significant digits as the
// nearest double. A whole number of at most 15 digits times or over an exact power of ten is
// rounded once, as the reading of the text rounds it; anything else is read from the text.
double ReadBackOf(double a) {
  constexpr const double* kPowers = vb::kExactPowersOfTen;
  std::uint64_t whole = 0;
  int exponent = 0;
  if (vb::Whole15(a, whole, exponent)) {
    // The same rational as the digits' own m / 10^fraction below, so the same correctly rounded
    // quotient; a scale beyond the exact powers drops trailing zeros first.
    int scale = 15 - exponent;
    while (scale > 22 && whole % 10 == 0) {
      whole /= 10;
      --scale;
    }
    // whole is below 2^63: converted as a signed number, in one step.
    const double w = static_cast<double>(static_cast<std::int64_t>(whole));
    if (scale >= 0 && scale <= 22) return w / kPowers[scale];
    if (scale < 0) return w * kPowers[-scale];
  }
  const vb::Digits15 d = vb::DigitsOf15(a);
  double m = 0;
  for (int i = 0; i < d.count; ++i) m = m * 10 + (d.digits[i] - '0');  // exact below 10^15
  const int fraction = d.count - d.exponent;
  if (fraction >= 0 && fraction <= 22) return m / kPowers[fraction];
  if (fraction < 0 && fraction >= -22) return m * kPowers[-fraction];
  return vb::Val(FormulaNumber(a));
}

}  // namespace

bool FeeReadBacks::ReadBack(double v, std::uint64_t bits, Entry& e, double& out) {
  const double read = ReadBackOf(std::fabs(v));
  if (!std::isfinite(read)) return false;
  e.value = v < 0 && read != 0 ? -read : read;
  e.bits = bits;
  out = e.value;
  return true;
}

void FeeReadBacks::Remember(double read) {
  // The double nearest a decimal of 15 digits lies nearer to it than half a step of the 15th
  // digit (or, below the normal range, the decimal's own 15 digits lie within half a step of the
  // double), so its 15 digits read back as the double itself.
  if (!std::isfinite(read) || read == 0) return;
  std::uint64_t bits;
  std::memcpy(&bits, &read, sizeof bits);
  Entry& e = At(bits);
  e.bits = bits;
  e.value = read;
}

std::optional<CompiledFeeFormula> CompiledFeeFormula::Compile(std::string_view formula) {
  if (text::Len(formula) > kFormulaTextLimit) return std::nullopt;
  const BracketScan scan = ScanBracketTexts(formula, kResolverListLimit);
  if (scan.failed || scan.entries.size() > kValuedEntries) return std::nullopt;

  CompiledFeeFormula out;
  out.source_ = std::string(formula);
  std::vector<Token> tokens;
  // The text as the evaluator sees it after the tokens are replaced and the blanks removed, one
  // character a position; '#' stands for a slot.
  std::string shape;
  std::vector<int> slotAt;  // the slot of each '#'
  std::size_t p = 0, entry = 0;
  while (p < formula.size()) {
    const char ch = formula[p];
    if (ch == '[' && p + 1 < formula.size()) {
      // Each bracket text in turn is the next entry of the scan, replaced where it stands.
      const std::string& e = scan.entries[entry++];
      const std::optional<FeeTokenTarget> target = FeeTokenOf(text::LCase(text::Trim(e)));
      if (!target) return std::nullopt;
      slotAt.push_back(static_cast<int>(out.slots_.size()));
      out.slots_.push_back(*target);
      shape += '#';
      p += e.size();
      continue;
    }
    if (ch != ' ') {
      if (!IsDigit(ch) && ch != '.' && !IsOperator(ch) && ch != '(' && ch != ')') return std::nullopt;
      shape += ch;
    }
    ++p;
  }

  std::size_t slot = 0;
  int depth = 0;
  for (std::size_t i = 0; i < shape.size();) {
    const char ch = shape[i];
    if (ch == '#') {
      // A slot is written "12.5" or "(-12.5)" by its sign: only between operators and brackets do
      // both forms read as the same primary.
      const char before = i > 0 ? shape[i - 1] : '(';
      const char after = i + 1 < shape.size() ? shape[i + 1] : ')';
      if (!(before == '(' || IsOperator(before)) || !(after == ')' || IsOperator(after))) return std::nullopt;
      tokens.push_back({0, slotAt[slot++], 0});
      ++i;
    } else if (IsDigit(ch) || ch == '.') {
      // A number the formula writes: digits and at most one point, read as the evaluator reads it.
      std::size_t j = i;
      int points = 0;
      while (j < shape.size() && (IsDigit(shape[j]) || shape[j] == '.')) points += shape[j++] == '.';
      if (points > 1 || ch == '.') return std::nullopt;
      tokens.push_back({0, -1, vb::Val(std::string_view(shape).substr(i, j - i))});
      i = j;
    } else {
      if (ch == '(' && ++depth > kMaxDepth) return std::nullopt;
      tokens.push_back({ch, -1, 0});
      ++i;
    }
  }
  out.Lay(tokens);
  return out;
}

// The evaluator's walk over the tokens, done once: sums split at + and -, terms at * and /, a
// factor one signed primary and at most one power. It writes the operations in the order the walk
// would do them. Every way the walk itself would record an error, whatever the values, throws
// Unreproduced.
//
// Each sum and term of the walk starts from 0 and adds its first part to it. A slot's value and a
// number written in the formula are finite and never -0 (Evaluate sees to the slots, Compile to
// the numbers), so 0 + x is x, bit for bit, and cannot fail: such a part is pushed as it is. Any
// other first part is added to 0 where it stands (kPlusZero: -0 becomes 0 as the walk's sum makes
// it). An operation whose right operand is a single slot or number takes it in the same step.
class CompiledFeeFormula::Emit {
 public:
  Emit(const std::vector<Token>& tokens, std::vector<Op>& program) : t_(tokens), out_(program) {}

  int Deepest() const { return deepest_; }

  void Sum(int b, int e, int depth) {
    if (depth > kMaxDepth) throw Unreproduced{};
    int start = b, nesting = 0;
    bool first = true;
    for (int i = b; i < e; ++i) {
      const char op = t_[static_cast<std::size_t>(i)].op;
      if (op == '+' || op == '-') {
        if (nesting == 0 && i > start) {
          const std::size_t operand = out_.size();
          Term(start, i, depth);
          Combine(first, Op::kAdd, operand);
          first = false;
          start = i;
        }
      } else if (op == '(') {
        ++nesting;
      } else if (op == ')') {
        if (--nesting < 0) throw Unreproduced{};
      }
    }
    const std::size_t operand = out_.size();
    Term(start, e, depth);
    Combine(first, Op::kAdd, operand);
  }

 private:
  void Push(Op op) {
    out_.push_back(op);
    if (++depth_ > deepest_) deepest_ = depth_;
  }

  // The operand just written from `operand` on is a single slot or number.
  bool Single(std::size_t operand) const {
    return out_.size() == operand + 1 && (out_.back().code == Op::kSlot || out_.back().code == Op::kNumber);
  }

  // The operation `code` of what is below on the stack and the operand written from `operand` on.
  void Binary(Op::Code code, std::size_t operand) {
    if (Single(operand)) {
      Op& last = out_.back();
      const int step = last.code == Op::kSlot ? Op::kAddSlot - Op::kAdd : Op::kAddNumber - Op::kAdd;
      last.code = static_cast<Op::Code>(code + step);
    } else {
      out_.push_back({code});
    }
    --depth_;
  }

  // The first part of a sum or term added to the 0 it starts from, else the next one by `code`.
  void Combine(bool first, Op::Code code, std::size_t operand) {
    if (!first) Binary(code, operand);
    else if (!Single(operand)) out_.push_back({Op::kPlusZero});
  }

  void Term(int b, int e, int depth) {
    int start = b, nesting = 0;
    bool first = true;
    for (int i = b; i <= e; ++i) {
      const char op = i < e ? t_[static_cast<std::size_t>(i)].op : 0;
      if (i == e || ((op == '*' || op == '/') && nesting == 0 && i > start)) {
        // A first factor written "*x" or "/x" multiplies or divides the 0 the term starts from.
        const char lead = start < e ? t_[static_cast<std::size_t>(start)].op : 0;
        const bool fromZero = first && lead != '*' && lead != '/';
        if (first && !fromZero) Push({Op::kZero});
        char how = '+';
        const std::size_t operand = out_.size();
        Factor(start, i, how, depth);
        Combine(fromZero, how == '+' ? Op::kAdd : how == '*' ? Op::kMul : Op::kDiv, operand);
        first = false;
        start = i;
      } else if (op == '(') {
        ++nesting;
      } else if (op == ')') {
        if (--nesting < 0) throw Unreproduced{};
      }
    }
  }

  void Factor(int b, int e, char& how, int depth) {
    if (b >= e) throw Unreproduced{};
    int i = b;
    bool negate = false;
    const Token& first = t_[static_cast<std::size_t>(i)];
    if (first.op == '-' || first.op == '+' || first.op == '*' || first.op == '/') {
      if (first.op == '-') negate = true;
      else how = first.op;
      ++i;
    } else if (first.op != 0 && first.op != '(') {
      throw Unreproduced{};
    }
    Primary(i, e, depth);
    if (i < e) {
      if (t_[static_cast<std::size_t>(i)].op != '^') throw Unreproduced{};
      ++i;
      const std::size_t operand = out_.size();
      Primary(i, e, depth);
      Binary(Op::kPow, operand);
    }
    if (i < e) throw Unreproduced{};
    if (negate) out_.push_back({Op::kNegate});
  }

  void Primary(int& i, int e, int depth) {
    if (i >= e) throw Unreproduced{};
    const Token& t = t_[static_cast<std::size_t>(i)];
    if (t.op == 0) {
      ++i;
      if (t.slot >= 0) Push({Op::kSlot, t.slot});
      else Push({Op::kNumber, -1, t.value});
      return;
    }
    if (t.op != '(') throw Unreproduced{};
    int nesting = 1;
    for (int j = i + 1; j < e; ++j) {
      const char op = t_[static_cast<std::size_t>(j)].op;
      if (op == '(') ++nesting;
      else if (op == ')') --nesting;
      if (nesting == 0) {
        Sum(i + 1, j, depth + 1);
        i = j + 1;
        return;
      }
    }
    throw Unreproduced{};
  }

  const std::vector<Token>& t_;
  std::vector<Op>& out_;
  int depth_ = 0, deepest_ = 0;
};

void CompiledFeeFormula::Lay(const std::vector<Token>& tokens) {
  // A number the walk reads as infinite fails every evaluation (each part is added or multiplied
  // in, and that overflows): the text way reports it.
  for (const Token& t : tokens) {
    if (t.op == 0 && t.slot < 0 && !std::isfinite(t.value)) return;
  }
  Emit emit(tokens, program_);
  try {
    emit.Sum(0, static_cast<int>(tokens.size()), 1);
    stack_ = emit.Deepest();
    program_.push_back({Op::kEnd});
    // Deeper than Evaluate's own stack: the text way evaluates it.
    if (stack_ > kStack) program_.clear();
  } catch (const Unreproduced&) {
    program_.clear();  // no evaluation can follow the text way: every one goes the text way
  }
}

std::optional<double> CompiledFeeFormula::Evaluate(const RowCostResult& cost, const RowRateVector& rates,
                                                   FeeReadBacks& reads) const {
  if (program_.empty()) return std::nullopt;
  // Each slot holds what the evaluator reads back from the value's formula-number text. The
  // checks are vb's arithmetic's own (an overflow or a division by zero fails the evaluation),
  // without raising: any failure gives nothing.
  double values[kValuedEntries];
  double stack[kStack];
  try {
    // Bounds read once: the read-back's memory could be the vectors' for all the compiler knows.
    const FeeTokenTarget* const slots = slots_.data();
    const std::size_t count = slots_.size();
    for (std::size_t k = 0; k < count; ++k) {
      // Every value is added or multiplied in somewhere, and an infinite one fails there.
      if (!reads.TokenValue(slots[k].token, slots[k].Of(cost, rates), values[k])) return std::nullopt;
    }
    double* top = stack;  // one past the last value
    // Each step goes straight on to the next one's code (the program ends in kEnd): no loop, no
    // range check of the code.
    static const void* const kCode[] = {
        &&slot,    &&number,    &&zero,      &&plusZero,  &&negate,    &&add,       &&mul,
        &&div,     &&pow,       &&addSlot,   &&mulSlot,   &&divSlot,   &&powSlot,   &&addNumber,
        &&mulNumber, &&divNumber, &&powNumber, &&end};
    static_assert(sizeof kCode / sizeof kCode[0] == Op::kEnd + 1);
    const Op* step = program_.data();
    double r;
#define HYD_NEXT goto* kCode[(++step)->code]
// The result of an operation on the top of the stack: finite, or the evaluation fails.
#define HYD_PUT(x)                                \
  r = (x);                                        \
  if (!std::isfinite(r)) return std::nullopt;     \
  top[-1] = r;                                    \
  HYD_NEXT
    goto* kCode[step->code];
  slot: *top++ = values[step->slot]; HYD_NEXT;
  number: *top++ = step->value; HYD_NEXT;
  zero: *top++ = 0; HYD_NEXT;
  plusZero: top[-1] = 0 + top[-1]; HYD_NEXT;  // finite already
  negate: top[-1] = -top[-1]; HYD_NEXT;
  add: --top; HYD_PUT(top[-1] + *top);
  mul: --top; HYD_PUT(top[-1] * *top);
  div:
    --top;
    if (*top == 0) return std::nullopt;
    HYD_PUT(top[-1] / *top);
  pow: --top; HYD_PUT(vb::Pow(top[-1], *top));
  addSlot: HYD_PUT(top[-1] + values[step->slot]);
  mulSlot: HYD_PUT(top[-1] * values[step->slot]);
  divSlot:
    if (values[step->slot] == 0) return std::nullopt;
    HYD_PUT(top[-1] / values[step->slot]);
  powSlot: HYD_PUT(vb::Pow(top[-1], values[step->slot]));
  addNumber: HYD_PUT(top[-1] + step->value);
  mulNumber: HYD_PUT(top[-1] * step->value);
  divNumber:
    if (step->value == 0) return std::nullopt;
    HYD_PUT(top[-1] / step->value);
  powNumber: HYD_PUT(vb::Pow(top[-1], step->value));
  end: return stack[0];
#undef HYD_PUT
#undef HYD_NEXT
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace hyd

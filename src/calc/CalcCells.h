#pragma once
// How the calculation reads and writes worksheet cells and comma records: a cell's value is the
// number its text begins with (vb::Val: blanks skipped, 0 for text without a number), a blank
// cell is empty after trimming blanks, and numbers go back as plain decimal text (vb::CStr).
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/grid/Grid.h"
#include "platform/vb/Numbers.h"

namespace hyd::calc {

// vb::Val, with a quick way through the plain decimal texts that cells and records hold (sign,
// digits, one point): the same value, as a correctly rounded conversion gives it. Anything else
// (blanks, exponents, "&H", very long digit strings) goes to vb::Val.
double NumberOfText(std::string_view s);
// The same, one to three digits read in place: the commonest cell texts (a fee class, a level, a
// rate, a quota quantity), which every pass reads row after row.
inline double NumberOf(std::string_view s) {
  if (s.size() - 1 < 3) {
    const unsigned a = static_cast<unsigned>(static_cast<unsigned char>(s[0])) - '0';
    if (a <= 9) {
      if (s.size() == 1) return a;
      const unsigned b = static_cast<unsigned>(static_cast<unsigned char>(s[1])) - '0';
      if (b <= 9) {
        if (s.size() == 2) return a * 10 + b;
        const unsigned c = static_cast<unsigned>(static_cast<unsigned char>(s[2])) - '0';
        if (c <= 9) return a * 100 + b * 10 + c;
      }
    }
  }
  return NumberOfText(s);
}

inline double CellValue(const grid::Grid& sheet, int r, int c) { return NumberOf(sheet.TextMatrix(r, c)); }

// Inline: every pass asks them of cells again and again.
inline bool IsBlankText(std::string_view s) {
  for (char ch : s) {
    if (ch != ' ') return false;
  }
  return true;
}
inline bool CellBlank(const grid::Grid& sheet, int r, int c) { return IsBlankText(sheet.TextMatrix(r, c)); }
inline std::string_view TrimmedView(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return s.substr(b, e - b);
}
inline std::string CellTrimmed(const grid::Grid& sheet, int r, int c) {
  return std::string(TrimmedView(sheet.TextMatrix(r, c)));
}

// The plain decimal text the calculation writes into a cell: vb::CStr.
std::string NumberText(double x);
// NumberOf(vb::StrTrim(x)), the number a formula's result text reads back as, without the text.
double TrimmedTextValue(double x);
// Two figures bit for bit: a -0 or a NaN is not "the same" by ==.
inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Format(x, "###0.0…") with `decimals` places (0 to 7) on the 15-digit expansion of x, halves away
// from zero, as FormatFeeAmount and FormatUnitPrice give it for the number text of x.
std::string FixedText(double x, int decimals);

// FormatFeeAmount / FormatUnitPrice of a cell text by those settings: plain number texts (sign,
// digits, one point) the quick way, every other text by the shared formatter.
std::string FormatAmountText(std::string_view text, int feeAmountDecimals);
std::string FormatUnitPriceText(std::string_view text, int unitPriceDecimals);
// The same of NumberText(x), without writing the text and reading it back. `final`, when given,
// is set true where the text is known to be what FormatAmountText gives for it again (a plain
// number with those decimals), false where that is not known.
std::string FormatAmountOf(double x, int feeAmountDecimals, bool* final = nullptr);
std::string FormatUnitPriceOf(double x, int unitPriceDecimals);
// True when `text` is what FormatAmountOf(x, decimals) / FormatUnitPriceOf(x, decimals) writes,
// known without formatting x: a cell that holds the figure of the last run needs no new text.
// False says nothing (0 and the figures written by text are not looked at).
bool HoldsAmountTextOf(std::string_view text, double x, int feeAmountDecimals);
bool HoldsUnitPriceTextOf(std::string_view text, double x, int unitPriceDecimals);
// The same decided by x's 15 significant digits in every case: the way the two above take only
// near a half of the last place kept (they decide the rest from |x| × 10^decimals).
bool HoldsAmountTextByDigits(std::string_view text, double x, int feeAmountDecimals);
bool HoldsUnitPriceTextByDigits(std::string_view text, double x, int unitPriceDecimals);

// The nearest whole number, halves to even, in 32 bits (a RowId, a code); beyond 32 bits error 6.
int32_t WholeNumber(double x);

// The fields of a comma record ("," or "，"), cut as the program's splitters cut them: nothing
// trimmed, the line's last character always in the last field, at most `limit` fields (the rest
// dropped). Field k counts from 1; a field beyond the last is empty. The views point into the
// text, which must outlive the list.
class FieldList {
 public:
  static constexpr int kMaxFields = 200;
  FieldList() = default;
  FieldList(std::string_view text, int limit) { Split(text, limit); }
  void Split(std::string_view text, int limit);
  int Count() const { return count_; }
  std::string_view operator[](int k) const {
    return k >= 1 && k <= count_ ? std::string_view(fields_[k - 1].text, fields_[k - 1].size) : std::string_view();
  }
  double Value(int k) const { return NumberOf((*this)[k]); }
  bool Blank(int k) const { return IsBlankText((*this)[k]); }

 private:
  // Plain pairs, left uninitialised: a list is made for every row, and only its first count_
  // fields are ever read.
  struct Field {
    const char* text;
    std::size_t size;
  };
  Field fields_[kMaxFields];
  int count_ = 0;
};

// A quota composition's fields read as numbers, as FieldList(text, kLongRecordFields) gives them:
// Count and Value are the list's, Value 0 beyond the last field.
class ParsedComposition {
 public:
  // `index`: its place among the compositions of its set.
  explicit ParsedComposition(std::string_view text, std::size_t index = 0);
  std::size_t Index() const { return index_; }
  int Count() const { return static_cast<int>(values_.size()); }
  double Value(int k) const { return k >= 1 && k <= Count() ? values_[static_cast<std::size_t>(k - 1)] : 0.0; }
  // Fields 1 to 4 are all empty: the composition names nothing.
  bool EmptyHead() const { return emptyHead_; }
  // The text read, as its set keeps it (empty for one made alone).
  std::string_view Text() const { return text_; }

 private:
  friend class ParsedCompositions;
  std::string_view text_;
  std::vector<double> values_;
  std::size_t index_ = 0;
  bool emptyHead_ = true;
};

// The compositions of one calculation, each text read once: the resource collection and the row
// costing walk the same rows, and a project repeats its quotas.
class ParsedCompositions {
 public:
  // The fields of `text`; the reference stands as long as this set does.
  const ParsedComposition& Of(std::string_view text);
  // The same for the composition cell of worksheet row r: the one noted for the row (NoteRow)
  // while the cell still holds its text, found without a look-up. The collection notes each row
  // it reads, and the costing reads the same rows after it.
  const ParsedComposition& OfRow(int r, std::string_view text) {
    if (static_cast<std::size_t>(r) < byRow_.size()) {
      const ParsedComposition* noted = byRow_[static_cast<std::size_t>(r)];
      if (noted && noted->text_ == text) return *noted;
    }
    return Of(text);
  }
  // Inline, with room for `rows` rows made first (RoomForRows): the collection notes every
  // quota row.
  void NoteRow(int r, const ParsedComposition& composition) {
    if (static_cast<std::size_t>(r) < byRow_.size()) byRow_[static_cast<std::size_t>(r)] = &composition;
    else NoteRowBeyond(r, composition);
  }
  void RoomForRows(std::size_t rows) {
    if (rows > byRow_.size()) byRow_.resize(rows, nullptr);
  }

 private:
  void NoteRowBeyond(int r, const ParsedComposition& composition);
  std::vector<const ParsedComposition*> byRow_;  // by worksheet row, nullptr none
  // Looked up by the cell's text in place, copied only when it is new.
  struct TextHash {
    using is_transparent = void;
    // Eight bytes at a time: every row's composition is looked up, and most are long.
    std::size_t operator()(std::string_view s) const {
      uint64_t h = 0xCBF29CE484222325ull ^ s.size();
      std::size_t at = 0;
      for (; at + 8 <= s.size(); at += 8) {
        uint64_t w;
        std::memcpy(&w, s.data() + at, 8);
        h = (h ^ w) * 0x100000001B3ull;
        h ^= h >> 29;
      }
      if (at < s.size()) {
        uint64_t w = 0;
        std::memcpy(&w, s.data() + at, s.size() - at);
        h = (h ^ w) * 0x100000001B3ull;
      }
      return static_cast<std::size_t>(h ^ (h >> 32));
    }
  };
  std::unordered_map<std::string, ParsedComposition, TextHash, std::equal_to<>> parsed_;
};

// Field limits of the splitters the calculation's records are read with.
inline constexpr int kLongRecordFields = 199;  // SplitLongRecord: slot 200 is always empty
inline constexpr int kFields20 = 20;
inline constexpr int kFields50 = 50;
inline constexpr int kQuotaRecordFields = 7;

}  // namespace hyd::calc

#pragma once
// The field splitters of the program's text records: one algorithm, set up per record layout by
// a traits row. SplitRecord returns the fields as values, so code that only needs the fields can
// split without touching the shared TextRecordBuffer.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vb/Array.h"
#include "shared/MessageSink.h"

namespace hyd {

struct SplitterTraits {
  // UTF-8 texts of the characters that cut a field (at most two per layout).
  std::array<std::string_view, 2> separators;
  // Slots 1..clearedSlots of the output are emptied before the fields are written.
  int clearedSlots;
  // At most this many fields are cut; the rest of the line is dropped.
  int fieldLimit;
  // Item-section names keep the blank that cut a field at the end of that field.
  bool keepCuttingBlank;
  // Shown (title 信息提示) when the split fails half way.
  std::string_view failureMessage;
};

enum class Splitter : std::size_t {
  CellNote,
  CellStyle,
  ResourceRecord,
  QuotaRecord,
  PriceFields8,
  Fields20,
  Fields50,
  LongRecord,
  PriceFields25,
  FileLine,
  SectionName,
  ResourceFactors,
};

inline constexpr std::string_view kComma = ",";
inline constexpr std::string_view kFullWidthComma = "，";
inline constexpr std::string_view kDottedBar = "┊";
inline constexpr std::string_view kBar = "|";
inline constexpr std::string_view kBlank = " ";

// Indexed by Splitter.
inline constexpr std::array<SplitterTraits, 12> kSplitterTraits{{
    {{kComma, kFullWidthComma}, 3, 3, false, "分解批注行列号和文本时出错，请再试试。"},
    {{kComma, kFullWidthComma}, 7, 6, false, "分解单元格行列号和底色时出错，请再试试。"},
    {{kComma, kFullWidthComma}, 4, 4, false, "分解工料机代号名称单位基价时出错，请再试试。"},
    {{kComma, kFullWidthComma}, 7, 7, false, "分解定额代号名称数量单位时出错，请再试试。"},
    {{kDottedBar, {}}, 9, 8, false, "分解7个预算价数组时出错，请再试试。"},
    {{kComma, kFullWidthComma}, 20, 20, false, "分解20个数组时出错，请再试试。"},
    {{kComma, kFullWidthComma}, 50, 50, false, "分解50个数组时出错，请再试试。"},
    {{kComma, kFullWidthComma}, 200, 199, false, "分解200个数组时出错，请再试试。"},
    {{kDottedBar, {}}, 25, 25, false, "分解25个预算价数组时出错，请再试试。"},
    {{kBar, {}}, 35, 35, false, "分解打开文件的行时出错，请再试试。"},
    {{kBlank, {}}, 16, 14, true, "在分解项目节名称时出错，请再试试。"},
    {{kComma, kFullWidthComma}, 6, 6, false, "在分解工料机乘系数时出错，请再试试。"},
}};

constexpr const SplitterTraits& TraitsOf(Splitter s) {
  return kSplitterTraits[static_cast<std::size_t>(s)];
}

// The fields of one record, at most traits.fieldLimit of them. A field is exactly the characters
// between two cuts (nothing trimmed); the last character of the line always belongs to the last
// field, even when it is a separator, so no empty field follows it. An empty line has no fields.
std::vector<std::string> SplitRecord(std::string_view line, const SplitterTraits& traits);
std::vector<std::string> SplitRecord(std::string_view line, Splitter splitter);
// The same fields as views into `line`, written into `fields` (emptied first, its room kept), so
// a reader that splits many lines copies no field it does not keep. Where the layout keeps the
// cutting blank, the view takes in the blank that follows the field in the line.
void SplitRecordViews(std::string_view line, Splitter splitter, std::vector<std::string_view>& fields);
// Field k (from 1) of a split record, "" when the record has fewer fields.
inline const std::string& FieldOf(const std::vector<std::string>& fields, std::size_t k) {
  static const std::string empty;
  return k >= 1 && k <= fields.size() ? fields[k - 1] : empty;
}

// The shared-buffer form: empties slots 1..clearedSlots of out, then writes field k into slot k.
// Slots above the cleared range keep what they held. A failure on the way shows the layout's
// message through sink and leaves the slots as far as they got; it never reaches the caller.
void SplitInto(std::string_view line, const SplitterTraits& traits, vb::Array<std::string>& out,
               const MessageSink& sink);

// The text without any of the separator characters and without blanks at either end (blanks
// inside stay). A text longer than 32,767 characters comes back unchanged, as the cleaners have
// always left such texts.
std::string StripSeparators(std::string_view text, std::array<std::string_view, 2> separators);
std::string StripCommasFrom(std::string_view text);
std::string StripBarsFrom(std::string_view text);

}  // namespace hyd

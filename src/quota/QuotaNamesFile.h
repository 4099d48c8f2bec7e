#pragma once
// The names file of a quota library: its table of contents in book order, one chapter, section,
// heading or quota a line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quota/LineTable.h"

namespace hyd {

enum class NamesLineKind {
  Blank,    // empty or blanks only: skipped by every reader
  Chapter,  // number 0, begins with a chapter numeral
  Section,  // number 0, no chapter numeral
  Heading,  // number >= 10000 and a multiple of 10000
  Quota,    // number >= 10000 and no multiple of 10000
  Other,    // a number between 0 and 10000: neither listed nor looked up
};

// The chapter numeral a line begins with: 一..九 give 1..9; with lastChapter 18 also 十 (10) and
// 十一..十八 (11..18), the longest numeral winning. 0 when the line begins with none.
int ChapterNumeral(std::string_view line, int lastChapter);

// The numeral of a chapter 1..18 ("一" .. "十八"); empty for any other number.
std::string_view ChapterNumeralText(int chapter);

NamesLineKind ClassifyNamesLine(std::string_view line, int lastChapter);

// A section line's key in the section notes: its first comma field, trimmed.
std::string SectionKey(std::string_view sectionLine);

struct QuotaNameRecord {
  double number = 0;
  std::string name;           // field 2 as written
  std::string quotaQuantity;  // field 3: how many units one quota covers (e.g. 100)
  std::string unit;           // field 4
  std::string line;           // the whole line as read
};

// The lookup of a typed quota number: the first quota line whose number equals it, taken only
// when its quota quantity and unit are both there. A heading number never finds a quota.
std::optional<QuotaNameRecord> FindQuotaName(const LineTable& names, double number);

// What the browsers list of one chapter: the untitled lines (the chapter's own line first, then
// its sections) and its quota lines, in file order. Reading stops at the first chapter above the
// one wanted; heading lines are listed as neither.
struct ChapterListing {
  std::vector<std::string> titles;
  std::vector<std::string> quotas;
};
ChapterListing ListChapter(const LineTable& names, int chapter, int lastChapter);

}  // namespace hyd

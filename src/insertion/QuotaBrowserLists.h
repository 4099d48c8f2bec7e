#pragma once
// What the quota library browser and the quota-number picker read from a library: the five
// libraries as the browser offers them with their fixed chapter lists, the chapter, section and
// quota lists of a names file, the consumptions of one quota from its data file, and the keyword
// search. Only reading; nothing here touches a window.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quota/LineTable.h"
#include "quota/QuotaLibraries.h"
#include "quota/QuotaNamesFile.h"

namespace hyd::insertion {

struct BrowserLibrary {
  std::string_view title;  // as 选择定额 offers it
  const QuotaLibrary& files;
};

// "预算定额", "设备安装预算", "设备安装概算", "补充定额", "企业定额", in this order.
const std::array<BrowserLibrary, 5>& BrowserLibraries();
// The library of a title, compared exactly; nullptr for any other text.
const BrowserLibrary* FindBrowserLibrary(std::string_view title);
// The library of a LibraryTag ("预算", "安预", …), compared exactly; nullptr for any other text.
const BrowserLibrary* FindBrowserLibraryByTag(std::string_view tag);

// One entry of 选择章号: its text and the chapter the readers list for it.
struct ChapterEntry {
  std::string text;
  int number = 0;  // the chapter numeral's value; 0 the lines before the first chapter line
};
// The entry of a library that has no chapter lines, or of the supplementary library as a whole.
inline constexpr std::string_view kWholeLibraryChapter = "全部定额";
// The chapters 选择章号 offers. A library with chapter lines offers them in file order, each once,
// as "第" number "章  " title (the line's first field after its numeral); one without offers a
// single entry for all its lines (number 0); no names file counts as one without. The
// supplementary library has no chapter lines but number ranges with fixed names: the whole
// library first (number 0), then its nine chapters.
std::vector<ChapterEntry> LibraryChapters(const BrowserLibrary& library, const LineTable* names);

// Budget and installation libraries: the chapter's untitled lines and its quota lines (headings,
// whole multiples of 10000, in neither).
ChapterListing ListNumeralChapter(const LineTable& names, int chapter, int lastChapter);
// Enterprise library: its sections, the untitled lines that do not begin with "第" and the lines
// numbered as whole multiples of 1000 (the enterprise editor's heading and section rows, shown as
// NumberedSectionText gives them), and its quotas, the other lines numbered 10000 or more. A
// chapter line begins with its numeral ("一、…") or is "第…章" as the enterprise editor stores it.
ChapterListing ListEnterpriseChapter(const LineTable& names, int chapter);
// A numbered heading or section line ("91000,泵站土建工程,0,") as a list shows it: "91000  泵站土建工程".
std::string NumberedSectionText(std::string_view line);
// The key of a heading chosen in a list, by which its notes are found: a numbered one's number, else
// the first field of the line.
std::string SectionKeyOf(std::string_view heading);
// Supplementary library, one chapter: the lines whose first four characters read from
// 1000 × chapter up to below 1000 × (chapter + 1), from the whole file, in number order;
// chapter 0 is the whole library.
std::vector<std::string> ListSupplementaryChapter(const LineTable& names, int chapter);
// Supplementary library, every quota: first seven characters reading above 10000 and below 99999,
// in number order.
std::vector<std::string> ListSupplementaryLibrary(const LineTable& names);
// The quota lines below a heading (compared trimmed) up to the next untitled line. Below a
// numbered heading (a whole multiple of 1000) they run to the next heading of its rank or above
// (of 10000 below a multiple of 10000, of 1000 below any other), and headings are not listed.
std::vector<std::string> ListHeadingQuotas(const LineTable& names, std::string_view heading);

// One resource row of a quota's consumption list.
struct ConsumptionRow {
  long code = 0;
  std::string consumption;  // as shown: a bracketed text trimmed, else the plain decimal number
};
// The consumptions of the quota a list line names, from the library's data file. A data line
// matches when the number of its first six characters equals that of the list line's; reading
// stops at the first matching line whose pairs end with a code of 0 or less, and a later matching
// line starts the list again. Codes of 6000 and more are left out. nullopt when no line matched.
std::optional<std::vector<ConsumptionRow>> QuotaConsumptions(const LineTable& data, std::string_view listLine);
// A consumption field as the list shows it.
std::string ConsumptionText(std::string_view field);

// Up to three keywords from a text cut at single blanks, untrimmed: two blanks in a row give an
// empty keyword between them; a fourth word is dropped; the last keyword runs to the text's end.
std::array<std::string, 3> SplitKeywords(std::string_view text);
// Exact, case-sensitive containment, as the search compares characters.
bool ContainsKeyword(std::string_view text, std::string_view keyword);
// The lines whose trimmed text contains the keyword, as read.
std::vector<std::string> LinesContaining(const LineTable& names, std::string_view keyword);
// The entries containing the keyword; the list unchanged when the keyword is empty or no entry
// contains it.
void NarrowByKeyword(std::vector<std::string>& entries, std::string_view keyword);

}  // namespace hyd::insertion

/*
 * Turns the lines of a names or data file, already held in a LineTable, into lists for display,
 * and keeps no state of its own beyond the fixed library table. A library found by title or tag
 * yields its chapters; the number in a chapter entry is what the chapter listers take, a heading
 * from their result is what ListHeadingQuotas takes, and a quota line is what QuotaConsumptions
 * takes. Lines are told apart mainly by their leading number: 0 marks plain text, 10000 and above
 * a quota or a numbered heading. The keyword functions at the end work on any such lines.
 */
#include "insertion/QuotaBrowserLists.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/QuotaDataFile.h"
#include "shared/Splitters.h"

namespace hyd::insertion {
namespace {

// The lookup result is dereferenced untested, so the tag must be one that FindQuotaLibrary knows.
const QuotaLibrary& Files(std::string_view tag) { return *FindQuotaLibrary(tag); }

// 0 counts as a multiple of everything, so callers also require the number to be at least 10000
// before they treat a line as a heading.
bool IsWholeMultiple(double number, double of) { return std::fmod(number, of) == 0.0; }

constexpr std::string_view kChapterMark = "第";

// The supplementary editor appends each new quota to the file: the lists show them in number order.
void SortByNumber(std::vector<std::string>& lines) {
  // The sort is stable: lines with equal numbers stay in file order.
  std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
    return LineTable::LeadingNumber(a) < LineTable::LeadingNumber(b);
  });
}

}  // namespace

const std::array<BrowserLibrary, 5>& BrowserLibraries() {
  // Built once, on the first call. The two finders return pointers into this array, so these stay
  // valid as long as the program uses them.
  static const std::array<BrowserLibrary, 5> libraries{{
      {"预算定额", Files("预算")},
      {"设备安装预算", Files("安预")},
      {"设备安装概算", Files("安概")},
      {"补充定额", Files("补充")},
      {"企业定额", Files("企业")},
  }};
  return libraries;
}

const BrowserLibrary* FindBrowserLibrary(std::string_view title) {
  for (const BrowserLibrary& library : BrowserLibraries())
    if (library.title == title) return &library;
  return nullptr;
}

const BrowserLibrary* FindBrowserLibraryByTag(std::string_view tag) {
  for (const BrowserLibrary& library : BrowserLibraries())
    if (library.files.tag == tag) return &library;
  return nullptr;
}

namespace {

// The supplementary chapters are number ranges: chapter k holds the quotas k0000 to k9999.
constexpr std::string_view kSupplementaryChapters[] = {
    "第1章  土方工程",     "第2章  石方工程",     "第3章  堆砌石工程", "第4章  混凝土工程", "第5章  砂石备料工程",
    "第6章  基础处理工程", "第7章  堤岸防护工程", "第8章  临时建筑工程", "第9章  其他工程"};

// The enterprise editor keeps a chapter line as the user typed it: "一、泵站工程" or
// "第一章,泵站工程" (its number column holds "第一章", its name column the title).
int EnterpriseChapterNumeral(std::string_view line) {
  // A line that starts with a number is a quota or a numbered heading and never opens a chapter; 0
  // means no chapter line.
  if (LineTable::LeadingNumber(line) != 0) return 0;
  if (!line.starts_with(kChapterMark)) return ChapterNumeral(line, 9);
  const std::string_view rest = line.substr(kChapterMark.size());
  const int chapter = ChapterNumeral(rest, 9);
  // The numeral must be followed at once by "章": "第一章,泵站工程" gives 1, while "第一节" gives 0.
  return chapter > 0 && rest.substr(ChapterNumeralText(chapter).size()).starts_with("章") ? chapter : 0;
}

// A chapter line's title: its first field after the numeral (and the "第…章" around it) and the
// marks that follow it; the second field when the first holds the numeral alone.
std::string ChapterTitle(std::string_view line, int chapter) {
  // The caller has already recognised the chapter, so the numeral is removed by the length of its
  // own text. "一、泵站工程" leaves "、泵站工程", and "第一章,泵站工程" leaves ",泵站工程".
  std::string rest(line);
  if (rest.starts_with(kChapterMark)) {
    rest.erase(0, kChapterMark.size());
    rest.erase(0, ChapterNumeralText(chapter).size());
    if (rest.starts_with("章")) rest.erase(0, std::string_view("章").size());
  } else {
    rest.erase(0, ChapterNumeralText(chapter).size());
  }
  std::string second;
  // Both comma forms are tried in turn on what is left of the first field, so with mixed commas
  // the later cut replaces the second field: "A，B,C" first gives "C" and then "B". The loop below
  // cuts the second field at its own next comma, as "A,B，C" needs.
  for (std::string_view cut : {",", "，"})
    if (const std::size_t at = rest.find(cut); at != std::string::npos) {
      second = rest.substr(at + cut.size());
      rest.erase(at);
    }
  for (std::string_view cut : {",", "，"})
    if (const std::size_t at = second.find(cut); at != std::string::npos) second.erase(at);
  bool trimmed = true;
  // The marks can stand in any order and number, so passes repeat until one of them removes
  // nothing.
  while (trimmed) {
    trimmed = false;
    for (std::string_view mark : {"、", "．", ".", "：", ":", " ", "　"}) {
      if (rest.starts_with(mark)) {
        rest.erase(0, mark.size());
        trimmed = true;
      }
    }
  }
  // For ",泵站工程" the first field is empty after the cut, and the title comes from the second one.
  if (text::Trim(rest).empty()) return text::Trim(second);
  return text::Trim(rest);
}

}  // namespace

std::vector<ChapterEntry> LibraryChapters(const BrowserLibrary& library, const LineTable* names) {
  std::vector<ChapterEntry> entries;
  if (library.files.tag == "补充") {
    // The supplementary library returns before the names file is looked at, so its entries are the
    // same with or without a file.
    entries.push_back({std::string(kWholeLibraryChapter), 0});
    for (std::size_t i = 0; i < std::size(kSupplementaryChapters); ++i)
      entries.push_back({std::string(kSupplementaryChapters[i]), static_cast<int>(i) + 1});
    return entries;
  }
  const int last = library.files.lastChapterNumeral;
  const bool enterprise = library.files.tag == "企业";
  if (names) {
    for (const std::string& line : names->Lines()) {
      // Both branches give 0 for a line that opens no chapter. The enterprise library has its own
      // reading because its chapter lines come in two forms.
      const int chapter = enterprise ? EnterpriseChapterNumeral(line)
                          : ClassifyNamesLine(line, last) == NamesLineKind::Chapter ? ChapterNumeral(line, last)
                                                                                   : 0;
      if (chapter == 0) continue;
      bool listed = false;
      for (const ChapterEntry& e : entries) listed = listed || e.number == chapter;
      if (listed) continue;  // a second line of the same numeral goes on with that chapter
      std::string text = "第" + std::to_string(chapter) + "章";
      // A chapter line without a title is offered as the bare "第1章".
      if (const std::string title = ChapterTitle(line, chapter); !title.empty()) text += "  " + title;
      entries.push_back({std::move(text), chapter});
    }
  }
  // Reached with an empty list when there is no names file or it has no chapter line. Number 0
  // then covers the whole file, since no line ever moves the reader past chapter 0.
  if (entries.empty()) entries.push_back({std::string(kWholeLibraryChapter), 0});
  return entries;
}

ChapterListing ListNumeralChapter(const LineTable& names, int chapter, int lastChapter) {
  return ListChapter(names, chapter, lastChapter);
}

ChapterListing ListEnterpriseChapter(const LineTable& names, int chapter) {
  ChapterListing listing;
  // 0 stands for the lines before the first chapter line, so asking for chapter 0 lists exactly
  // those.
  int current = 0;
  for (const std::string& line : names.Lines()) {
    if (text::Trim(line).empty()) continue;
    if (const int numeral = EnterpriseChapterNumeral(line); numeral > 0) current = numeral;
    // Reading ends at the first higher numeral, so chapters have to stand in ascending order in
    // the file to be found.
    if (current > chapter) break;
    if (current != chapter) continue;
    const double number = LineTable::LeadingNumber(line);
    // A chapter line of the form "一、…" passes this test and is listed as a title itself; one
    // beginning with "第" is not.
    if (number == 0 && line.substr(0, kChapterMark.size()) != kChapterMark) listing.titles.push_back(line);
    // The enterprise editor numbers its headings and sections by whole thousands: they are this
    // library's sections, shown by number and name; only the other numbers are quotas.
    if (number >= 10000 && IsWholeMultiple(number, 1000)) listing.titles.push_back(NumberedSectionText(line));
    else if (number >= 10000) listing.quotas.push_back(line);
  }
  return listing;
}

std::string NumberedSectionText(std::string_view line) {
  const std::vector<std::string> fields = SplitRecord(line, Splitter::ResourceRecord);
  // FieldOf counts fields from 1: the number comes first, the name second.
  const std::string number = text::Trim(FieldOf(fields, 1)), name = text::Trim(FieldOf(fields, 2));
  return name.empty() ? number : number + "  " + name;
}

std::string SectionKeyOf(std::string_view heading) {
  // Works on a line of the file and on its NumberedSectionText form alike, because both begin with
  // the number. A blank heading gives an empty key.
  const double number = LineTable::LeadingNumber(heading);
  if (number >= 10000 && IsWholeMultiple(number, 1000)) return vb::CStr(number);
  return text::Trim(heading).empty() ? std::string() : SectionKey(heading);
}

std::vector<std::string> ListSupplementaryChapter(const LineTable& names, int chapter) {
  if (chapter == 0) return ListSupplementaryLibrary(names);
  std::vector<std::string> quotas;
  const double from = 1000.0 * chapter;
  for (const std::string& line : names.Lines()) {
    // The first four characters of a five-digit number drop its last digit: 20015 reads as 2001,
    // which falls into chapter 2 with its range from 2000 up to below 3000.
    const double n = LineTable::LeadingNumber(line, 4);
    if (n >= from && n < from + 1000) quotas.push_back(line);
  }
  SortByNumber(quotas);
  return quotas;
}

std::vector<std::string> ListSupplementaryLibrary(const LineTable& names) {
  std::vector<std::string> quotas;
  for (const std::string& line : names.Lines()) {
    const double n = LineTable::LeadingNumber(line, 7);
    // Both limits are exclusive. Seven characters are read here instead of four, so that the whole
    // five-digit number is compared.
    if (n > 10000 && n < 99999) quotas.push_back(line);
  }
  SortByNumber(quotas);
  return quotas;
}

std::vector<std::string> ListHeadingQuotas(const LineTable& names, std::string_view heading) {
  std::vector<std::string> quotas;
  const std::string wanted = text::Trim(heading);
  const double headingNumber = LineTable::LeadingNumber(wanted);
  const bool numbered = headingNumber >= 10000 && IsWholeMultiple(headingNumber, 1000);
  // Heading 90000 runs past 91000 and 92000 to the next multiple of 10000, while heading 91000
  // already ends at 92000. The value matters only for a numbered heading.
  const double rank = IsWholeMultiple(headingNumber, 10000) ? 10000 : 1000;
  bool found = false;
  for (const std::string& line : names.Lines()) {
    const double number = LineTable::LeadingNumber(line);
    // Tested before the heading's own line is recognised, so that line does not end the list.
    if (number == 0 && found) break;
    if (found && numbered && number >= 10000 && IsWholeMultiple(number, rank)) break;
    // A numbered heading is listed by number and name, not as its line stands.
    if (!found && (numbered ? number == headingNumber : text::Trim(line) == wanted)) {
      found = true;
      continue;
    }
    // Multiples of 10000 are headings and are left out below a text heading too; multiples of 1000
    // are skipped only below a numbered one.
    if (!found || number < 10000 || IsWholeMultiple(number, 10000)) continue;
    if (numbered && IsWholeMultiple(number, 1000)) continue;
    quotas.push_back(line);
  }
  return quotas;
}

std::string ConsumptionText(std::string_view field) {
  const std::string trimmed = text::Trim(field);
  // A bracketed consumption, in either bracket form, stays text because Val would lose the
  // brackets. Other fields are normalised through a number: "1.50" becomes "1.5" and an empty
  // field "0".
  if (trimmed.starts_with("(") || trimmed.starts_with("（")) return trimmed;
  return vb::CStr(vb::Val(field));
}

std::optional<std::vector<ConsumptionRow>> QuotaConsumptions(const LineTable& data, std::string_view listLine) {
  const double wanted = LineTable::LeadingNumber(listLine, kQuotaBrowserWidth);
  const std::optional<std::size_t> first = data.FirstNumbered(wanted, kQuotaBrowserWidth);
  if (!first) return std::nullopt;
  std::vector<ConsumptionRow> rows;
  std::vector<std::string_view> fields;
  // Matching lines need not be adjacent: others in between are skipped, and the search runs to the
  // end of the table until a line closes its pairs.
  for (std::size_t i = *first; i < data.Size(); ++i) {
    const std::string& line = data[i];
    if (i != *first && LineTable::LeadingNumber(line, kQuotaBrowserWidth) != wanted) continue;
    // Rows of an earlier matching line are dropped, not added to.
    rows.clear();
    SplitRecordViews(line, Splitter::LongRecord, fields);
    // The splitter keeps 199 fields: on a full line the code after the 99th pair reads empty.
    const std::size_t limit = TraitsOf(Splitter::LongRecord).fieldLimit;
    // k is the position of a code counted from 1, so the code is fields[k - 1] and its consumption
    // fields[k]. With "10001,5,1.2,8,(3),0" the codes are read at k = 2, 4 and 6; the 0 at k = 6
    // ends the list with two rows.
    for (std::size_t k = 2;; k += 2) {
      if (k > fields.size() && fields.size() < limit) break;  // pairs ran out: the next line may go on
      const double code = k <= fields.size() ? vb::Val(fields[k - 1]) : 0;
      if (code <= 0) return rows;
      if (code >= 6000) continue;
      rows.push_back({static_cast<long>(vb::CLng(code)), ConsumptionText(k < fields.size() ? fields[k] : std::string_view())});
    }
  }
  // No matching line ended with a code of 0 or less: the rows of the last one are returned.
  return rows;
}

std::array<std::string, 3> SplitKeywords(std::string_view text) {
  std::array<std::string, 3> slots;
  const long n = text::Len(text);
  long last = 0;
  int k = 0;
  for (long i = 1; i <= n && k < 3; ++i) {
    // The last position always closes a keyword, blank or not. "a bc d" is cut at 2, 5 and 6 into
    // "a", "bc" and "d"; at the end the length is i - last, so the final character is kept.
    if (i != n && text::Mid(text, i, 1) != " ") continue;
    slots[static_cast<std::size_t>(k)] = text::Mid(text, last + 1, i < n ? i - last - 1 : i - last);
    ++k;
    last = i;
  }
  return slots;
}

bool ContainsKeyword(std::string_view text, std::string_view keyword) {
  // UTF-8 matches whole characters only, so a byte search compares characters exactly.
  return text.find(keyword) != std::string_view::npos;
}

std::vector<std::string> LinesContaining(const LineTable& names, std::string_view keyword) {
  std::vector<std::string> hits;
  // An empty keyword is contained in every text, so it returns all lines; NarrowByKeyword tests
  // for it itself.
  for (const std::string& line : names.Lines())
    if (ContainsKeyword(text::Trim(line), keyword)) hits.push_back(line);
  return hits;
}

void NarrowByKeyword(std::vector<std::string>& entries, std::string_view keyword) {
  if (keyword.empty()) return;
  std::vector<std::string> kept;
  for (const std::string& entry : entries)
    if (ContainsKeyword(entry, keyword)) kept.push_back(entry);
  if (!kept.empty()) entries = std::move(kept);
}

}  // namespace hyd::insertion

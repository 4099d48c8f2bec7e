#include "quota/QuotaNamesFile.h"

#include <array>
#include <cmath>

#include "platform/text/Str.h"
#include "quota/FieldNumbers.h"
#include "shared/Splitters.h"

namespace hyd {
namespace {

bool IsMultipleOf10000(double number) { return std::fmod(number, 10000.0) == 0.0; }

bool IsBlankLine(std::string_view line) { return text::Trim(line).empty(); }

}  // namespace

constexpr std::array<std::string_view, 18> kNumerals{"一", "二", "三", "四", "五", "六", "七", "八", "九",
                                                   "十", "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八"};

std::string_view ChapterNumeralText(int chapter) {
  return chapter >= 1 && chapter <= static_cast<int>(kNumerals.size()) ? kNumerals[static_cast<std::size_t>(chapter - 1)]
                                                                       : std::string_view();
}

int ChapterNumeral(std::string_view line, int lastChapter) {
  int best = 0;
  std::size_t bestLength = 0;
  for (int k = 1; k <= lastChapter && k <= static_cast<int>(kNumerals.size()); ++k) {
    const std::string_view numeral = kNumerals[static_cast<std::size_t>(k - 1)];
    if (line.substr(0, numeral.size()) == numeral && numeral.size() > bestLength) {
      best = k;
      bestLength = numeral.size();
    }
  }
  return best;
}

NamesLineKind ClassifyNamesLine(std::string_view line, int lastChapter) {
  if (IsBlankLine(line)) return NamesLineKind::Blank;
  const double number = LineTable::LeadingNumber(line);
  if (number == 0) {
    return ChapterNumeral(line, lastChapter) > 0 ? NamesLineKind::Chapter : NamesLineKind::Section;
  }
  if (number >= 10000) return IsMultipleOf10000(number) ? NamesLineKind::Heading : NamesLineKind::Quota;
  return NamesLineKind::Other;
}

std::string SectionKey(std::string_view sectionLine) {
  const std::vector<std::string> fields = SplitRecord(sectionLine, Splitter::ResourceRecord);
  return fields.empty() ? std::string() : text::Trim(fields[0]);
}

std::optional<QuotaNameRecord> FindQuotaName(const LineTable& names, double number) {
  if (number < 10000 || IsMultipleOf10000(number)) return std::nullopt;
  const std::optional<std::size_t> at = names.FirstNumbered(number);
  if (!at) return std::nullopt;
  const std::string& line = names[*at];
  std::vector<std::string> fields = SplitRecord(line, Splitter::QuotaRecord);
  fields.resize(7);
  if (fields[2].empty() || fields[3].empty()) return std::nullopt;
  QuotaNameRecord record;
  record.number = number;
  record.name = fields[1];
  record.quotaQuantity = fields[2];
  record.unit = fields[3];
  record.line = line;
  return record;
}

ChapterListing ListChapter(const LineTable& names, int chapter, int lastChapter) {
  ChapterListing listing;
  int current = 0;
  for (const std::string& line : names.Lines()) {
    const NamesLineKind kind = ClassifyNamesLine(line, lastChapter);
    if (kind == NamesLineKind::Blank) continue;
    if (kind == NamesLineKind::Chapter) {
      current = ChapterNumeral(line, lastChapter);
      if (current > chapter) break;
    }
    if (current != chapter) continue;
    if (kind == NamesLineKind::Chapter || kind == NamesLineKind::Section) listing.titles.push_back(line);
    if (kind == NamesLineKind::Quota) listing.quotas.push_back(line);
  }
  return listing;
}

}  // namespace hyd

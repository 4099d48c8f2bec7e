#include "insertion/QuotaBrowserLists.h"

#include <cmath>

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/QuotaDataFile.h"
#include "shared/Splitters.h"

namespace hyd::insertion {
namespace {

const QuotaLibrary& Files(std::string_view tag) { return *FindQuotaLibrary(tag); }

bool IsWholeMultiple(double number, double of) { return std::fmod(number, of) == 0.0; }

constexpr std::string_view kChapterMark = "第";

}  // namespace

const std::array<BrowserLibrary, 5>& BrowserLibraries() {
  static const std::array<BrowserLibrary, 5> libraries{{
      {"预算定额",
       Files("预算"),
       {"第1章  土方工程", "第2章  石方工程", "第3章  堆砌石工程", "第4章  混凝土工程", "第5章  砂石备料工程",
        "第6章  基础处理工程", "第7章  堤岸防护工程", "第8章  临时建筑工程"}},
      {"设备安装预算",
       Files("安预"),
       {"第1章  水轮机", "第2章  调速系统", "第3章  主阀", "第4章  水轮发电机", "第5章  水利机械辅助设备",
        "第6章  电器设备", "第7章  变电站设备", "第8章  通信设备", "第9章  电气调整", "第10章  照明",
        "第11章  通风采暖设备", "第12章  起重设备", "第13章  金属闸门制作", "第14章  闸门安装", "第15章  压力钢管",
        "第16章  其他金属结构", "第17章  设备工地运输"}},
      {"设备安装概算",
       Files("安概"),
       {"第1章  水轮机", "第2章  水轮发电机", "第3章  主阀", "第4章  水泵", "第5章  水利机械辅助设备",
        "第6章  电气设备", "第7章  变电站设备", "第8章  通信设备", "第9章  通风采暖设备", "第10章  起重设备",
        "第11章  闸门安装", "第12章  压力钢管制作及安装"}},
      {"补充定额",
       Files("补充"),
       {"第1章  土方工程", "第2章  石方工程", "第3章  堆砌石工程", "第4章  混凝土工程", "第5章  砂石备料工程",
        "第6章  基础处理工程", "第7章  堤岸防护工程", "第8章  临时建筑工程", "第9章  其他工程"}},
      {"企业定额",
       Files("企业"),
       {"第1章  土方工程", "第2章  石方工程", "第3章  堆砌石工程", "第4章  混凝土工程", "第5章  砂石备料工程",
        "第6章  基础处理工程", "第7章  堤岸防护工程", "第8章  临时建筑工程"}},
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

std::optional<int> ChapterPosition(const BrowserLibrary& library, std::string_view chapterText) {
  for (std::size_t i = 0; i < library.chapters.size(); ++i)
    if (library.chapters[i] == chapterText) return static_cast<int>(i) + 1;
  return std::nullopt;
}

ChapterListing ListNumeralChapter(const LineTable& names, int chapter, int lastChapter) {
  return ListChapter(names, chapter, lastChapter);
}

ChapterListing ListEnterpriseChapter(const LineTable& names, int chapter) {
  ChapterListing listing;
  int current = 0;
  for (const std::string& line : names.Lines()) {
    if (text::Trim(line).empty()) continue;
    if (const int numeral = ChapterNumeral(line, 9); numeral > 0) current = numeral;
    if (current > chapter) break;
    if (current != chapter) continue;
    const double number = LineTable::LeadingNumber(line);
    if (number == 0 && line.substr(0, kChapterMark.size()) != kChapterMark) listing.titles.push_back(line);
    if (number >= 10000) listing.quotas.push_back(line);
  }
  return listing;
}

std::vector<std::string> ListSupplementaryChapter(const LineTable& names, int chapter) {
  std::vector<std::string> quotas;
  const double from = 1000.0 * chapter;
  for (const std::string& line : names.Lines()) {
    const double n = LineTable::LeadingNumber(line, 4);
    if (n >= from && n < from + 1000) quotas.push_back(line);
  }
  return quotas;
}

std::vector<std::string> ListSupplementaryLibrary(const LineTable& names) {
  std::vector<std::string> quotas;
  for (const std::string& line : names.Lines()) {
    const double n = LineTable::LeadingNumber(line, 7);
    if (n > 10000 && n < 99999) quotas.push_back(line);
  }
  return quotas;
}

std::vector<std::string> ListHeadingQuotas(const LineTable& names, std::string_view heading) {
  std::vector<std::string> quotas;
  const std::string wanted = text::Trim(heading);
  bool found = false;
  for (const std::string& line : names.Lines()) {
    const double number = LineTable::LeadingNumber(line);
    // Tested before the heading's own line is recognised, so that line does not end the list.
    if (number == 0 && found) break;
    if (text::Trim(line) == wanted) found = true;
    if (found && number >= 10000 && !IsWholeMultiple(number, 10000)) quotas.push_back(line);
  }
  return quotas;
}

std::string ConsumptionText(std::string_view field) {
  const std::string trimmed = text::Trim(field);
  if (trimmed.starts_with("(") || trimmed.starts_with("（")) return trimmed;
  return vb::CStr(vb::Val(field));
}

std::optional<std::vector<ConsumptionRow>> QuotaConsumptions(const LineTable& data, std::string_view listLine) {
  const double wanted = LineTable::LeadingNumber(listLine, kQuotaBrowserWidth);
  const std::optional<std::size_t> first = data.FirstNumbered(wanted, kQuotaBrowserWidth);
  if (!first) return std::nullopt;
  std::vector<ConsumptionRow> rows;
  std::vector<std::string_view> fields;
  for (std::size_t i = *first; i < data.Size(); ++i) {
    const std::string& line = data[i];
    if (i != *first && LineTable::LeadingNumber(line, kQuotaBrowserWidth) != wanted) continue;
    rows.clear();
    SplitRecordViews(line, Splitter::LongRecord, fields);
    // The splitter keeps 199 fields: on a full line the code after the 99th pair reads empty.
    const std::size_t limit = TraitsOf(Splitter::LongRecord).fieldLimit;
    for (std::size_t k = 2;; k += 2) {
      if (k > fields.size() && fields.size() < limit) break;  // pairs ran out: the next line may go on
      const double code = k <= fields.size() ? vb::Val(fields[k - 1]) : 0;
      if (code <= 0) return rows;
      if (code >= 6000) continue;
      rows.push_back({static_cast<long>(vb::CLng(code)), ConsumptionText(k < fields.size() ? fields[k] : std::string_view())});
    }
  }
  return rows;
}

std::array<std::string, 3> SplitKeywords(std::string_view text) {
  std::array<std::string, 3> slots;
  const long n = text::Len(text);
  long last = 0;
  int k = 0;
  for (long i = 1; i <= n && k < 3; ++i) {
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

#include "quota/QuotaNotesFile.h"

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"

namespace hyd {
namespace {

constexpr std::string_view kChapterMark = "第";

// The chapter digit of a line that begins with "第", or -1 for any other line.
double ChapterDigit(std::string_view line) {
  if (line.substr(0, kChapterMark.size()) != kChapterMark) return -1;
  return vb::Val(text::Mid(line, 2, 1));
}

}  // namespace

std::optional<std::string> FindSectionNote(const LineTable& notes, std::string_view key) {
  for (const std::string& line : notes.Lines()) {
    if (text::Trim(text::Left(line, 5)) == key) return text::Mid(line, 5);
  }
  return std::nullopt;
}

std::optional<std::string> FindEnterpriseSectionNote(const LineTable& notes, std::string_view key) {
  if (key.empty()) return std::nullopt;
  for (const std::string& line : notes.Lines()) {
    const std::string whole = text::Trim(line);
    if (!whole.starts_with(key)) continue;
    const std::string_view rest = std::string_view(whole).substr(key.size());
    if (!rest.empty() && rest.front() != ' ') continue;  // a longer key that begins the same
    return text::Trim(rest);
  }
  return std::nullopt;
}

std::optional<std::string> FindQuotaNote(const LineTable& notes, double quotaNumber) {
  const std::optional<std::size_t> at = notes.FirstNumbered(quotaNumber, 7);
  if (!at) return std::nullopt;
  return text::Trim(text::Mid(notes[*at], 9));
}

std::string ChapterNote(const LineTable& notes, int chapter) {
  std::string note;
  bool collecting = false;
  for (const std::string& line : notes.Lines()) {
    const double digit = ChapterDigit(line);
    if (digit > chapter) break;
    if (!collecting && digit == chapter) collecting = true;
    else if (!collecting) continue;
    if (!note.empty()) note += "\r\n";
    note += line;
  }
  return note;
}

}  // namespace hyd

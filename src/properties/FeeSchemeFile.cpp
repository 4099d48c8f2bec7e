/*
 * Works on the scheme file as a list of lines already read; nothing here opens or writes it. A
 * block runs from its header to the next header or the end of the list, and the class lines are
 * found by that position alone. SchemeNumber decides what a header is, and the listing, the block
 * search and the numbering all rest on it.
 */
#include "properties/FeeSchemeFile.h"

#include <algorithm>

#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"

namespace hyd::properties {

std::string FeeSchemeFilePath(std::string_view programFolder) {
  return sys::JoinPath(programFolder, "sjwjb\\feilvbz\\bzfl.dpp");
}

int SchemeNumber(std::string_view line) {
  if (line.empty() || line.front() != '{') return 0;
  // Five characters after the "{": a four-digit number and its "}", which ends the reading.
  const double n = vb::Val(text::Mid(line, 2, 5));
  // "{8001}" is read from "8001}" and gives 8001, while "{8000}" gives 0. The upper bound keeps
  // the cast within int.
  return n > 8000 && n < 100000 ? static_cast<int>(n) : 0;
}

bool IsSchemeHeader(std::string_view line) { return SchemeNumber(line) > 0; }

std::vector<std::string> SchemeHeaders(const std::vector<std::string>& lines) {
  std::vector<std::string> headers;
  for (const std::string& line : lines) {
    if (!IsSchemeHeader(line)) continue;
    headers.push_back(line);
    if (static_cast<int>(headers.size()) == kMaxListedSchemes) break;
  }
  return headers;
}

namespace {

// The index of the occurrence-th header equal to `header`, or lines.size().
std::size_t BlockStart(const std::vector<std::string>& lines, std::string_view header, int occurrence) {
  // The counter moves only on an equal header, since the comparison before it short-circuits;
  // occurrence 1 is therefore the second equal header.
  int seen = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == header && seen++ == occurrence) return i;
  return lines.size();
}

std::size_t BlockEnd(const std::vector<std::string>& lines, std::size_t start) {
  std::size_t end = start + 1;
  while (end < lines.size() && !IsSchemeHeader(lines[end])) ++end;
  return end;
}

}  // namespace

std::vector<std::string> SchemeClassLines(const std::vector<std::string>& lines, std::string_view header,
                                          int occurrence) {
  const std::size_t start = BlockStart(lines, header, occurrence);
  if (start == lines.size()) return {};
  // The range leaves out the header and the next block's header.
  return {lines.begin() + static_cast<long>(start) + 1, lines.begin() + static_cast<long>(BlockEnd(lines, start))};
}

int NextSchemeNumber(const std::vector<std::string>& headers) {
  // Headers 8001 and 8005 give 8006; the gap is not filled.
  int largest = kFirstSchemeNumber - 1;
  for (const std::string& h : headers) largest = std::max(largest, SchemeNumber(h));
  return largest + 1;
}

std::vector<std::string> WithoutScheme(const std::vector<std::string>& lines, std::string_view header,
                                       int occurrence) {
  const std::size_t start = BlockStart(lines, header, occurrence);
  // An unknown header gives an empty range, so no block is removed.
  const std::size_t end = start == lines.size() ? start : BlockEnd(lines, start);
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i >= start && i < end) continue;
    if (kept.empty() && text::Trim(lines[i]).empty()) continue;
    kept.push_back(lines[i]);
  }
  return kept;
}

}  // namespace hyd::properties

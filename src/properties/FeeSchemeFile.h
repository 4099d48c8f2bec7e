#pragma once
// The shared file of standard fee-rate schemes, sjwjb\feilvbz\bzfl.dpp: a sequence of schemes,
// each a header line "{" + number + "}" + name followed by its class lines (name, then the twelve
// rates, all separated by ","). The n-th class line of a scheme is class n.
#include <string>
#include <string_view>
#include <vector>

namespace hyd::properties {

// At most this many schemes are listed.
inline constexpr int kMaxListedSchemes = 99;
// The first scheme of an empty file.
inline constexpr int kFirstSchemeNumber = 8001;

// The file's path under the program folder.
std::string FeeSchemeFilePath(std::string_view programFolder);

// A header: "{" and, in the characters after it, a number above 8000.
bool IsSchemeHeader(std::string_view line);
// The scheme number of a header line (0 for any other line).
int SchemeNumber(std::string_view line);

// The header lines in file order, the first kMaxListedSchemes of them.
std::vector<std::string> SchemeHeaders(const std::vector<std::string>& lines);

// The class lines of the occurrence-th block (from 0) whose header equals `header` exactly.
std::vector<std::string> SchemeClassLines(const std::vector<std::string>& lines, std::string_view header,
                                          int occurrence = 0);

// The number a new scheme gets: one above the largest listed, so that no two schemes share a
// header; kFirstSchemeNumber in an empty file.
int NextSchemeNumber(const std::vector<std::string>& headers);

// The file's lines without the occurrence-th block of `header` (header and class lines); the
// empty lines before the first kept non-empty line are dropped.
std::vector<std::string> WithoutScheme(const std::vector<std::string>& lines, std::string_view header,
                                       int occurrence = 0);

}  // namespace hyd::properties

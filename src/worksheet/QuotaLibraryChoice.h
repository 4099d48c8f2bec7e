#pragma once
// Which quota library a number typed into the worksheet is looked up in, and the short a-b-c
// form of a quota number.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hyd::worksheet {

struct LibraryChoice {
  std::string_view tag;        // written to LibraryTag
  std::string_view namesFile;  // relative to the program folder
};

// The rules are tried in order and the last one that holds wins: a tag keeps its own library,
// except that an installation number range takes a budget-tagged row over. No library for
// 100000, 200000, 300000 and above on an untagged row, nor for any number in another project kind.
std::optional<LibraryChoice> ChooseQuotaLibrary(std::string_view oldTag, double number, int projectKind);

// The libraries a typed number is looked up in, in order. The budget library and the
// supplementary library share the numbers below 99000 (the supplementary editor numbers its
// quotas freely): for a number beginning with 9 the supplementary library comes first, as the
// quota drop-down lists it, on a budget row too; for any other number a row without a tag tries
// the budget library, then the supplementary one. Every other row looks in the library the rules
// choose alone.
std::vector<LibraryChoice> QuotaLibraryCandidates(std::string_view oldTag, double number, int projectKind);

// "a-b-c" (dashes "-" or "－", the first at position 2 or later) as a × 10000 + b × 1000 + c;
// nothing for any other text.
std::optional<double> ExpandQuotaDashForm(std::string_view text);

}  // namespace hyd::worksheet

#pragma once
// The remembered compilers, reviewers and compiling units of the project-properties window:
// sjwjb\dhsjz\dwmcwj.dpp, one name a line in three groups, the most recent first.
#include <string>
#include <string_view>
#include <vector>

namespace hyd::properties {

// A group keeps at most this many remembered names (the current one comes on top of them).
inline constexpr std::size_t kRememberedNames = 19;

struct NameHistory {
  std::vector<std::string> CompiledByHistory, ReviewedByHistory, CompilingUnitHistory;
};

std::string NameHistoryFilePath(std::string_view programFolder);

// The five lines of a new file.
std::vector<std::string> NewNameHistoryLines();

// The three lists of a file's lines.
NameHistory ReadNameHistory(const std::vector<std::string>& lines);

// The file's new text (without its final CR LF): every group gets the current name, when it is
// not blank, and then its remembered names other than it; the lines before the first group and
// from the end line on stay as they stand.
std::string RewriteNameHistory(const std::vector<std::string>& lines, const NameHistory& history,
                               std::string_view compiledBy, std::string_view reviewedBy,
                               std::string_view compilingUnit);

}  // namespace hyd::properties

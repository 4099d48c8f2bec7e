/*
 * Reads and rewrites the remembered names as lines of text, leaving file access to the caller. A
 * header line switches the current group, and the lines after it belong to that group.
 * ReadNameHistory fills the lists, and RewriteNameHistory merges them with the current names while
 * it walks the old lines for the surrounding text.
 */
#include "properties/NameHistoryFile.h"

#include "platform/sys/Paths.h"
#include "platform/text/Str.h"

namespace hyd::properties {

namespace {

// The order is shared: index g picks the header here and the matching list and current name in
// both functions below.
constexpr std::string_view kHeaders[3] = {"[编制人]", "[审核人]", "[编制单位]"};

int GroupOf(std::string_view trimmed) {
  for (int g = 0; g < 3; ++g)
    if (trimmed == kHeaders[g]) return g;
  return -1;
}

}  // namespace

std::string NameHistoryFilePath(std::string_view programFolder) {
  return sys::JoinPath(programFolder, "sjwjb\\dhsjz\\dwmcwj.dpp");
}

std::vector<std::string> NewNameHistoryLines() {
  return {"{工程属性}", "[编制人]", "[审核人]", "[编制单位]", "{999 结束}"};
}

NameHistory ReadNameHistory(const std::vector<std::string>& lines) {
  NameHistory h;
  std::vector<std::string>* lists[3] = {&h.CompiledByHistory, &h.ReviewedByHistory, &h.CompilingUnitHistory};
  int group = -1;
  for (const std::string& line : lines) {
    const std::string t = text::Trim(line);
    if (const int g = GroupOf(t); g >= 0) {
      group = g;
      continue;
    }
    if (group == 2 && t.rfind("{", 0) == 0) break;
    // A blank line becomes an empty entry and counts towards the limit; the rewrite leaves such
    // entries out.
    if (group >= 0 && lists[group]->size() < kRememberedNames) lists[group]->push_back(t);
  }
  return h;
}

std::string RewriteNameHistory(const std::vector<std::string>& lines, const NameHistory& history,
                               std::string_view compiledBy, std::string_view reviewedBy,
                               std::string_view compilingUnit) {
  const std::string members[3] = {text::Trim(compiledBy), text::Trim(reviewedBy), text::Trim(compilingUnit)};
  const std::vector<std::string>* lists[3] = {&history.CompiledByHistory, &history.ReviewedByHistory,
                                              &history.CompilingUnitHistory};
  // A header leads to kHeaderRead, the next ordinary line writes the remembered names and leads to
  // kSkipping, and a line starting with "{" then leads to kCopying.
  enum class State { kBeforeGroups, kHeaderRead, kSkipping, kCopying };
  State state = State::kBeforeGroups;
  int group = -1;
  std::string out;
  for (const std::string& line : lines) {
    const std::string t = text::Trim(line);
    if (const int g = GroupOf(t); g >= 0) {
      group = g;
      out += "\r\n" + t;
      // With A and B remembered and B current, the group becomes B, A: B is written here and
      // passed over in the list.
      if (!members[g].empty()) out += "\r\n" + members[g];
      state = State::kHeaderRead;
      continue;
    }
    if (state == State::kHeaderRead) {
      for (const std::string& name : *lists[group])
        if (!name.empty() && name != members[group]) out += "\r\n" + name;
      // The group's old lines are dropped from here on, because the names have just been written
      // from the history.
      state = State::kSkipping;
    }
    // The end line right after a group's names (or right after its header) is copied, and so
    // is everything after it.
    if (state == State::kSkipping && t.rfind("{", 0) == 0) state = State::kCopying;
    // While the output is still blank, a line is added without a line break before it, so the text
    // does not start with one.
    if (state == State::kBeforeGroups || state == State::kCopying)
      out += text::Trim(out).empty() ? line : "\r\n" + line;
  }
  // A file that ends right after a header still gets that group's remembered names.
  if (state == State::kHeaderRead)
    for (const std::string& name : *lists[group])
      if (!name.empty() && name != members[group]) out += "\r\n" + name;
  return out;
}

}  // namespace hyd::properties

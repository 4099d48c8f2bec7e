#include "platform/sys/Paths.h"

#include "platform/text/PathText.h"

namespace sys {

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string out(folder);
  const bool folderEnds = !folder.empty() && IsSeparator(folder.back());
  const bool nameStarts = !name.empty() && IsSeparator(name.front());
  if (!folderEnds && !nameStarts && !folder.empty()) out += '\\';
  out += name;
  return out;
}

std::string DisplayPath(std::string_view path) { return text::Utf8Of(NativePath(path)); }

std::string WithoutTrailingSeparator(std::string_view folder) {
  std::string s(folder);
  while (s.size() > 1 && IsSeparator(s.back())) s.pop_back();
  return s;
}

}  // namespace sys

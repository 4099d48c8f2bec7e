#include <unistd.h>

#include <vector>

#include "platform/sys/Paths.h"

namespace sys {

std::string ExecutableFolder() {
  std::vector<char> buf(4096);
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return WithoutTrailingSeparator(std::filesystem::current_path().string());
  const std::filesystem::path exe(std::string(buf.data(), static_cast<std::size_t>(n)));
  return WithoutTrailingSeparator(exe.parent_path().string());
}

std::filesystem::path NativePath(std::string_view path) {
  namespace fs = std::filesystem;
  if (path.find('\\') == std::string_view::npos) return fs::path(std::string(path));
  std::string joined(path);
  for (char& c : joined)
    if (c == '\\') c = '/';
  // Only the program writes relative paths with "\" ("sjwjb\dhsjz\wjlb.dtp"); the user's come
  // whole from a dialog.
  if (path.front() != '/') return fs::path(joined);
  std::error_code ec;
  auto names = [&ec](const fs::path& p) { return fs::exists(fs::symlink_status(p, ec)); };
  const fs::path literal{std::string(path)};
  if (names(literal)) return literal;
  if (names(fs::path(joined))) return fs::path(joined);

  // Neither names anything: walk the "/" parts, reading the "\" inside each.
  const std::string s(path);
  fs::path out("/");
  bool joinedOne = false;
  std::size_t from = 1;
  while (from <= s.size()) {
    const std::size_t slash = s.find('/', from);
    const std::string part = s.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    from = slash == std::string::npos ? s.size() + 1 : slash + 1;
    if (part.empty()) continue;
    std::vector<std::string> segments;
    for (std::size_t a = 0;;) {
      const std::size_t b = part.find('\\', a);
      segments.push_back(part.substr(a, b == std::string::npos ? std::string::npos : b - a));
      if (b == std::string::npos) break;
      a = b + 1;
    }
    std::size_t i = 0;
    while (i < segments.size()) {
      // The longest run of segments, "\" kept inside, that names something here.
      std::size_t end = segments.size();
      for (; end > i + 1; --end) {
        std::string run = segments[i];
        for (std::size_t k = i + 1; k < end; ++k) run += "\\" + segments[k];
        if (names(out / run)) break;
      }
      if (end == i + 1 && !names(out / segments[i]) && i + 1 < segments.size()) {
        // Nothing here goes on: the rest is one new name in an existing folder, or new folders of a
        // path joined so far (or below a folder that is not there).
        if (!joinedOne && fs::is_directory(out, ec)) {
          std::string rest = segments[i];
          for (std::size_t k = i + 1; k < segments.size(); ++k) rest += "\\" + segments[k];
          out /= rest;
        } else {
          for (std::size_t k = i; k < segments.size(); ++k) out /= segments[k];
        }
        break;
      }
      std::string run = segments[i];
      for (std::size_t k = i + 1; k < end; ++k) run += "\\" + segments[k];
      out /= run;
      if (end < segments.size()) joinedOne = true;
      i = end;
    }
  }
  return out;
}

}  // namespace sys

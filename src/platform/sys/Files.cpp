/*
 * Tests, creates, copies and lists files for paths in the program's own notation, which NativePath
 * turns into system paths first. The three existence tests answer false for an empty path, while
 * the calls that act raise vb errors carrying the path. ListFolder splits its pattern list,
 * filters the folder through MatchesPattern and sorts by NameOrderKey.
 */
#include "platform/sys/Files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/sys/Paths.h"
#include "platform/text/FileCalls.h"
#include "platform/text/FileError.h"
#include "platform/text/Gb18030.h"
#include "platform/text/PathText.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"

namespace fs = std::filesystem;

namespace sys {

namespace {

char32_t FoldAscii(char32_t c) { return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c; }

bool Match(std::u32string_view name, std::u32string_view pattern) {
  // Iterative wildcard match with one back-track point for the last "*".
  std::size_t n = 0, p = 0, starP = std::u32string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == U'?' || FoldAscii(pattern[p]) == FoldAscii(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == U'*') {
      starP = p++;
      starN = n;
    } else if (starP != std::u32string_view::npos) {
      // The last star takes one more character and the rest of the pattern starts over. With
      // "a.b.c" against "*.c", the first "." matches but "b" is not "c", so the star grows to "a."
      // and then "a.b", after which ".c" fits. Earlier stars need no second try, so one back-track
      // point is enough.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == U'*') ++p;
  return p == pattern.size();
}

std::string NameOrderKey(std::string_view name) { return text::EncodeGb18030(text::LCase(name)); }

}  // namespace

bool FileExists(std::string_view path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(NativePath(path), ec);
}

bool FolderExists(std::string_view path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(NativePath(path), ec);
}

bool NameExists(std::string_view path) {
  std::error_code ec;
  return !path.empty() && fs::exists(fs::symlink_status(NativePath(path), ec));
}

void CreateFolder(std::string_view path) {
  const fs::path native = NativePath(WithoutTrailingSeparator(path));
  std::error_code ec;
  if (fs::exists(native, ec)) vb::Raise(vb::kPathFileAccess, std::string(path));
  const fs::path parent = native.parent_path();
  // A bare name has an empty parent and skips this test, being created in the current folder.
  if (!parent.empty() && !fs::is_directory(parent, ec)) vb::Raise(vb::kPathNotFound, std::string(path));
  // create_directory returns false without an error when the folder already exists, so one made
  // since the test above is raised as well.
  if (!fs::create_directory(native, ec) || ec) vb::Raise(vb::kPathFileAccess, std::string(path));
}

// A block at a time: the copy of a large project neither holds the file whole nor moves its bytes
// through memory twice.
void CopyFile(std::string_view from, std::string_view to, text::FileAccess access) {
  if (!FileExists(from)) vb::Raise(vb::kFileNotFound, std::string(from));
  const fs::path source = text::SystemPath(NativePath(from));
  text::detail::HeldHandle file;
  if (const text::detail::Fault fault = text::detail::OpenForReading(source, file); fault != text::detail::Fault::kNone)
    text::detail::RaiseFault(fault, source, true);
  text::AtomicFileWriter copy(NativePath(to), access);
  std::vector<char> buffer(std::size_t{1} << 16);
  for (;;) {
    const long long n = text::detail::ReadSome(file, buffer.data(), buffer.size());
    if (n == 0) break;
    // A failed read leaves before Commit, so a partly read source is never committed as the copy.
    if (n < 0) text::detail::RaiseFileError(vb::kPathFileAccess, source);
    copy.Write(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
  }
  copy.Commit();
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*") return true;  // the legacy "every file", names without a dot included
  return Match(text::ToU32(name), text::ToU32(pattern));
}

std::vector<std::string> ListFolder(std::string_view folder, std::string_view patterns) {
  const fs::path native = NativePath(folder);
  std::error_code ec;
  if (!fs::is_directory(native, ec)) vb::Raise(vb::kPathNotFound, std::string(folder));

  std::vector<std::string> wanted;
  for (std::size_t start = 0; start <= patterns.size();) {
    // Without the min, the last pattern would leave end at npos, and end + 1 would wrap start
    // round to 0 and loop for ever. For "*.txt;" the second round starts at 6, equal to the size,
    // and yields an empty piece that is dropped.
    const std::size_t end = std::min(patterns.find(';', start), patterns.size());
    const std::string one = text::Trim(patterns.substr(start, end - start));
    if (!one.empty()) wanted.push_back(one);
    start = end + 1;
  }

  std::vector<std::pair<std::string, std::string>> found;  // key, name
  for (fs::directory_iterator it(native, ec), last; !ec && it != last; it.increment(ec)) {
    // Kept apart from ec, which ends the loop: an entry whose type cannot be read is skipped and
    // the listing goes on.
    std::error_code typeEc;
    if (!it->is_regular_file(typeEc)) continue;
    std::string name = text::NameOf(it->path());
    if (name.empty() || name.front() == '.') continue;
    if (std::any_of(wanted.begin(), wanted.end(),
                    [&](const std::string& p) { return MatchesPattern(name, p); }))
      found.emplace_back(NameOrderKey(name), std::move(name));
  }
  // Reached with an error when opening the folder or stepping through it failed; a partial list is
  // not returned.
  if (ec) vb::Raise(vb::kPathFileAccess, std::string(folder));
  // Pairs compare by key, then by name, so names differing only in ASCII case still get a fixed
  // order: "A.txt" before "a.txt".
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  names.reserve(found.size());
  for (auto& f : found) names.push_back(std::move(f.second));
  return names;
}

}  // namespace sys

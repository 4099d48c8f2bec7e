/*
 * Serves library files out of memory and writes them back together. The first read of a path loads
 * its text into bytes_, and later reads and edits of that path work on this copy, so a command
 * sees its own changes before they reach the disk. Append and Rewrite also mark the path in
 * changed_, which tells Commit what to encode and write. The free functions at the end prepare
 * fields and lines for such texts.
 */
#include "pricing/supplementary/LibraryFileSet.h"

#include <filesystem>
#include <utility>

#include "platform/text/Gb18030.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"

namespace hyd::supplementary {

bool LibraryFileSet::Exists(std::string_view relative) const {
  if (bytes_.find(relative) != bytes_.end()) return true;
  const std::filesystem::path path = folder_.PathOf(relative);
  // A set left half renamed holds the file in its journal until it is finished.
  std::error_code ec;
  return std::filesystem::is_regular_file(text::FileToRead(path), ec);
}

// The reference stays good while other files are loaded, since a std::map does not move its
// entries. A missing file that need not exist is held as empty text.
std::string& LibraryFileSet::Bytes(std::string_view relative, bool mustExist) {
  auto it = bytes_.find(relative);
  if (it != bytes_.end()) return it->second;
  std::string text;
  const std::filesystem::path path = folder_.PathOf(relative);
  std::error_code ec;
  if (std::filesystem::exists(text::FileToRead(path), ec)) {
    text = text::ReadTextFile(path);
  } else if (mustExist) {
    throw vb::Error(vb::kFileNotFound);
  }
  return bytes_.emplace(std::string(relative), std::move(text)).first->second;
}

std::vector<std::string> LibraryFileSet::Lines(std::string_view relative, bool mustExist) {
  return text::SplitLines(Bytes(relative, mustExist));
}

void LibraryFileSet::Append(std::string_view relative, std::string_view line) {
  std::string& text = Bytes(relative, false);
  text.append(line);
  text.append("\r\n");
  changed_[std::string(relative)] = true;
}

void LibraryFileSet::Rewrite(std::string_view relative, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  bytes_[std::string(relative)] = std::move(text);
  changed_[std::string(relative)] = true;
}

void LibraryFileSet::Commit() {
  std::vector<std::pair<std::filesystem::path, std::string>> files;
  for (const auto& [relative, changed] : changed_)
    if (changed) files.emplace_back(folder_.PathOf(relative), text::EncodeGb18030(bytes_.at(relative)));
  // The marks are cleared only after the write returns, so a throw leaves them in place.
  if (!files.empty()) text::WriteFilesAtomic(files);
  changed_.clear();
}

std::string FieldText(std::string_view text) {
  std::string s(text);
  // Cutting comes before trimming, so that blanks put in at the ends go too: ",ab," becomes "ab".
  for (std::string_view cut : {",", "，", "┊", "\r", "\n"}) s = text::Replace(s, cut, " ");
  return text::Trim(s);
}

std::string NumberField(std::string_view text) { return vb::StrTrim(vb::Val(text)); }

std::vector<std::string> WithoutLeadingEmpty(std::vector<std::string> lines) {
  std::size_t first = 0;
  while (first < lines.size() && lines[first].empty()) ++first;
  // {"", "a", "", "b"} becomes {"a", "", "b"}: the gap inside stays.
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace hyd::supplementary

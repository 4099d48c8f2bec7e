#include "project/RecentFiles.h"

#include <vector>

#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"
#include "platform/text/TextFile.h"

namespace hyd {

namespace {
constexpr std::size_t kListed = 5;
constexpr std::size_t kSlots = 10;

// A line break would cut the entry in two in the list: such a path is never listed.
bool HasLineBreak(std::string_view path) { return path.find_first_of("\r\n") != std::string_view::npos; }

// The first ten non-empty lines; false when the file holds more. A line with a line feed inside
// is no path the list can hold, and is passed over.
bool ReadSlots(const std::string& list, std::vector<std::string>& slots) {
  for (const std::string& line : text::ReadLines(sys::NativePath(list))) {
    if (line.empty() || HasLineBreak(line)) continue;
    if (slots.size() == kSlots) return false;
    slots.push_back(line);
  }
  return true;
}

void WriteSlots(const std::string& list, const std::vector<std::string>& slots) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < slots.size() && i < kListed; ++i)
    if (!slots[i].empty()) lines.push_back(slots[i]);
  text::WriteLines(sys::NativePath(list), lines);
}
}  // namespace

std::string RecentFileListPath(std::string_view programFolder) {
  return sys::JoinPath(programFolder, "sjwjb\\dhsjz\\wjlb.dtp");
}

void AddRecentFile(std::string_view programFolder, std::string_view path) {
  if (path.empty() || HasLineBreak(path)) return;
  const std::string list = RecentFileListPath(programFolder);
  if (!sys::FolderExists(sys::JoinPath(programFolder, "sjwjb\\dhsjz"))) return;
  std::vector<std::string> slots;
  if (sys::FileExists(list) && !ReadSlots(list, slots)) return;
  if (slots.size() > kListed) slots.resize(kListed);
  for (const std::string& s : slots)
    if (s == path) return;
  if (slots.size() == kListed) slots.erase(slots.begin());
  slots.emplace_back(path);
  WriteSlots(list, slots);
}

std::vector<std::string> ListedRecentFiles(std::string_view programFolder) {
  const std::string list = RecentFileListPath(programFolder);
  std::vector<std::string> slots;
  if (sys::FileExists(list)) ReadSlots(list, slots);
  if (slots.size() > kListed) slots.resize(kListed);
  return slots;
}

void RemoveRecentFile(std::string_view programFolder, std::string_view path) {
  const std::string list = RecentFileListPath(programFolder);
  if (!sys::FileExists(list)) return;
  std::vector<std::string> slots;
  ReadSlots(list, slots);
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < slots.size() && i < kListed; ++i)
    if (slots[i] != path) kept.push_back(slots[i]);
  WriteSlots(list, kept);
}

}  // namespace hyd

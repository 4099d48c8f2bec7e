#include "platform/xlsx/Workbook.h"


#include <cstdio>
#include <cstring>

#include "platform/text/OutputFile.h"
#include "platform/text/PathText.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"

namespace xlsx {

namespace {
constexpr int kFileAlreadyExists = 58;
}  // namespace

Workbook::Workbook() { sheets_.push_back(std::make_unique<Worksheet>("Sheet1")); }

Worksheet& Workbook::Sheet(int index) {
  if (index < 1 || index > Count()) throw vb::Error(vb::kSubscriptOutOfRange);
  return *sheets_[index - 1];
}

const Worksheet& Workbook::Sheet(int index) const {
  if (index < 1 || index > Count()) throw vb::Error(vb::kSubscriptOutOfRange);
  return *sheets_[index - 1];
}

Worksheet& Workbook::AddSheet() {
  // The default name must not clash with one the program gave.
  std::string name;
  bool taken = true;
  while (taken) {
    name = "Sheet" + std::to_string(++added_);
    taken = false;
    for (auto& s : sheets_) taken = taken || text::UCase(s->Name()) == text::UCase(name);
  }
  sheets_.insert(sheets_.begin() + active_, std::make_unique<Worksheet>(name));
  return *sheets_[active_];
}

void Workbook::Rename(Worksheet& sheet, std::string_view name) {
  if (name.empty() || text::Len(name) > 31 || name.find_first_of("[]:*?/\\") != name.npos)
    throw vb::Error(1004);
  for (auto& s : sheets_)
    if (s.get() != &sheet && text::UCase(s->Name()) == text::UCase(name)) throw vb::Error(1004);
  sheet.name_ = std::string(name);
}

namespace {

bool IsBlankAt(std::string_view s, std::size_t i, std::size_t* length) {
  if (s[i] == ' ' || s[i] == '\t') return *length = 1, true;
  if (s.compare(i, 3, "\xE3\x80\x80") == 0) return *length = 3, true;  // ideographic space
  return false;
}

}  // namespace

// Titles spread their characters out ("工 程 量 清 单") for the page; a file name has no use
// for that spacing. Blanks between two wide characters go, other runs of blanks become one.
// Characters a file name cannot hold become "_".
std::string FileTitle(std::string_view title) {
  std::string out;
  bool wideBefore = false;
  for (std::size_t i = 0; i < title.size();) {
    std::size_t n = 0;
    if (!IsBlankAt(title, i, &n)) {
      const bool wide = static_cast<unsigned char>(title[i]) >= 0x80;
      out += title[i++];
      while (i < title.size() && (static_cast<unsigned char>(title[i]) & 0xC0) == 0x80) out += title[i++];
      wideBefore = wide;
      continue;
    }
    while (i < title.size() && IsBlankAt(title, i, &n)) i += n;
    const bool wideAfter = i < title.size() && static_cast<unsigned char>(title[i]) >= 0x80;
    if (!out.empty() && i < title.size() && !(wideBefore && wideAfter)) out += ' ';
  }
  for (char& c : out)
    if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
      c = '_';
  return out;
}

std::filesystem::path ExportPath(const std::filesystem::path& folder, std::string_view title, const vb::DateTime& now) {
  std::string safe = FileTitle(title);
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "-%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  // The title is cut (at a character's start) so that the name, its stamp, a "-n" and the
  // extension fit in what the folder's file system takes for one name.
  const std::size_t room = text::LongestNameIn(folder.empty() ? std::filesystem::path(".") : folder);
  const std::size_t fixed = std::strlen(stamp) + std::strlen("-999") + std::strlen(".xlsx");
  const std::size_t keep = room > fixed ? room - fixed : 0;
  if (safe.size() > keep) {
    std::size_t cut = keep;
    while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80) --cut;
    safe.resize(cut);
  }
  const std::string stem = safe + stamp;
  std::filesystem::path path = folder / text::PathOf(stem + ".xlsx");
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(path, ec)); ++n)
    path = folder / text::PathOf(stem + "-" + std::to_string(n) + ".xlsx");
  return path;
}

std::filesystem::path UserExportFolder(std::string_view documents, std::string_view program) {
  const std::filesystem::path folder = text::PathOf(documents);
  if (!documents.empty() && text::IsOwnWritableFolder(folder)) return folder;
  return text::OwnTemporaryFolder(program);
}

std::filesystem::path SaveExport(const Workbook& book, const std::filesystem::path& folder, std::string_view documents,
                                 std::string_view program, std::string_view title, const vb::DateTime& now,
                                 ExportDetour* detour) {
  auto saveIn = [&](const std::filesystem::path& dir) {
    for (int attempt = 0;; ++attempt) {
      const std::filesystem::path path = ExportPath(dir, title, now);
      try {
        book.Save(path);
        return path;
      } catch (const vb::Error& e) {
        if (e.Number() != kFileAlreadyExists || attempt >= 100) throw;
      }
    }
  };
  if (!folder.empty()) {
    int reason = 0;
    try {
      return saveIn(folder);
    } catch (const vb::Error& e) {
      // A project folder that takes no new files (a read-only medium, a full disk): the user's
      // folder may; the caller is told where the workbook went instead.
      reason = e.Number();
    }
    std::filesystem::path saved;
    try {
      saved = saveIn(UserExportFolder(documents, program));
    } catch (const vb::Error&) {
      throw vb::Error(reason);  // what kept it from the folder it was meant for
    }
    if (detour) *detour = {true, folder, reason};
    return saved;
  }
  const std::filesystem::path user = UserExportFolder(documents, program);
  const std::filesystem::path saved = saveIn(user);
  if (detour && user != text::PathOf(documents)) *detour = {true, text::PathOf(documents), vb::kPathFileAccess};
  return saved;
}

}  // namespace xlsx

#include "platform/sys/SettingsStore.h"

#include <system_error>
#include <vector>

#include "platform/text/PathText.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Error.h"

namespace fs = std::filesystem;

namespace sys {

namespace {

// The file is UTF-8 with LF lines. Names and values are escaped so that any text survives:
// "\n" and "\r" for line ends, in keys "\=" for "=" and "\[" for a leading "[", and "\\" for a
// "\" only where it could be read as one of these (so "[hydcalc\Settings]" stays readable).
bool IsEscapeLetter(char c) { return c == '\\' || c == 'n' || c == 'r' || c == '=' || c == '['; }

std::string Escape(std::string_view s, bool isKey) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\\') {
      const bool ambiguous = i + 1 == s.size() || IsEscapeLetter(s[i + 1]) || s[i + 1] == '\n' || s[i + 1] == '\r';
      out += ambiguous ? "\\\\" : "\\";
    }
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (isKey && c == '=') out += "\\=";
    else if (isKey && c == '[' && i == 0) out += "\\[";
    else out += c;
  }
  return out;
}

std::string Unescape(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && IsEscapeLetter(s[i + 1])) {
      const char n = s[++i];
      out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      out += s[i];
    }
  }
  return out;
}

// The position of the first unescaped "=", or npos.
std::size_t FindEquals(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size() && IsEscapeLetter(line[i + 1])) ++i;
    else if (line[i] == '=') return i;
  }
  return std::string_view::npos;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

std::string SectionName(std::string_view app, std::string_view section) {
  return std::string(app) + "\\" + std::string(section);
}

struct Entry {
  std::string key, value;
};
struct Section {
  std::string name;
  std::vector<Entry> entries;
};

std::vector<Section> Parse(const std::string& bytes) {
  std::vector<Section> sections;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string_view line(bytes.data() + start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']') {
      sections.push_back({Unescape(line.substr(1, line.size() - 2)), {}});
      continue;
    }
    if (sections.empty()) continue;  // stray lines before any section are ignored
    const std::size_t eq = FindEquals(line);
    if (eq == std::string_view::npos) continue;
    sections.back().entries.push_back({Unescape(line.substr(0, eq)), Unescape(line.substr(eq + 1))});
  }
  return sections;
}

std::string Render(const std::vector<Section>& sections) {
  std::string out;
  for (const Section& s : sections) {
    if (!out.empty()) out += '\n';
    out += '[' + Escape(s.name, false) + "]\n";
    for (const Entry& e : s.entries) out += Escape(e.key, true) + '=' + Escape(e.value, false) + '\n';
  }
  return out;
}

std::string ReadOrEmpty(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return {};
  try {
    return text::ReadFileBytes(file);
  } catch (const vb::Error&) {
    return {};
  }
}


}  // namespace

SettingsStore::SettingsStore(fs::path file) : file_(std::move(file)) {}

SettingsStore SettingsStore::ForUser() { return SettingsStore(UserFile()); }


std::string SettingsStore::GetSetting(std::string_view appName, std::string_view section,
                                      std::string_view key, std::string_view defaultValue) const {
  const std::string name = SectionName(appName, section);
  for (const Section& s : Parse(ReadOrEmpty(file_))) {
    if (!SameName(s.name, name)) continue;
    for (const Entry& e : s.entries)
      if (SameName(e.key, key)) return e.value;
  }
  return std::string(defaultValue);
}

void SettingsStore::SaveSetting(std::string_view appName, std::string_view section,
                                std::string_view key, std::string_view value) {
  std::vector<Section> sections = Parse(ReadOrEmpty(file_));
  const std::string name = SectionName(appName, section);
  Section* target = nullptr;
  for (Section& s : sections)
    if (SameName(s.name, name)) target = &s;
  if (!target) {
    sections.push_back({name, {}});
    target = &sections.back();
  }
  bool saved = false;
  for (Entry& e : target->entries) {
    if (SameName(e.key, key)) {
      e.value = std::string(value);
      saved = true;
    }
  }
  if (!saved) target->entries.push_back({std::string(key), std::string(value)});

  std::error_code ec;
  fs::create_directories(file_.parent_path(), ec);
  if (ec) vb::Raise(vb::kPathFileAccess, text::Utf8Of(file_.parent_path()));
  text::WriteFileAtomic(file_, Render(sections));
}

}  // namespace sys

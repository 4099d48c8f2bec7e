#include "project/ProjectFileFormat.h"

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"

namespace hyd::project_file {

namespace {
// Added to every character code of a password. Other programs that read these files use the
// same value, so it never changes.
constexpr int kPasswordOffset = 37;

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  std::string::size_type at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}
}  // namespace

std::string_view HeaderText(Section section) {
  for (const SectionHeader& h : kSections)
    if (h.section == section) return h.text;
  return {};
}

std::string HeaderLine(Section section) { return std::string(HeaderText(section)) + "| "; }

bool IsNewerVersion(std::string_view version) {
  return version == "新版本3" || version == "新版本4" || version == "新版本5";
}

std::string Plain(double x) { return vb::StrTrim(x); }
std::string Spaced(double x) { return vb::Str(x); }

std::string PasswordCode(std::string_view password) {
  const std::string trimmed = text::Trim(password);
  std::string code;
  const long n = text::Len(trimmed);
  for (long i = 1; i <= n; ++i) {
    const int c = text::AscGbk(text::CharAt(trimmed, i));
    code += Plain(static_cast<double>(c + kPasswordOffset));
  }
  return code;
}

std::string FieldText(std::string_view text) {
  if (IsPlainField(text)) return std::string(text);
  std::string out = ReplaceAll(std::string(text), "|", "｜");
  for (char& ch : out)
    if (ch == '\r' || ch == '\n') ch = ' ';
  return out;
}

std::string ResourcePartText(std::string_view text) {
  std::string out = FieldText(text);
  if (out.find("┊") != std::string::npos) out = ReplaceAll(std::move(out), "┊", " ");
  return out;
}

}  // namespace hyd::project_file

#include "platform/sys/FileTypeRegistration.h"

#include <exception>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/sys/Paths.h"
#include "platform/text/PathText.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"

namespace fs = std::filesystem;

namespace sys {

namespace {

std::string XmlEscaped(std::string_view s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

bool IsUtf8(std::string_view s) { return text::FromU32(text::ToU32(s)) == s; }

// The program as one quoted argument of an Exec line. Inside the quotes ", `, $ and \ take a
// backslash; a literal % is written %%; then the value's own escape doubles every backslash.
std::optional<std::string> ExecArgument(std::string_view path) {
  if (path.empty() || !IsUtf8(path)) return std::nullopt;
  std::string quoted = "\"";
  for (char c : path) {
    if (c == '\n' || c == '\r' || c == '\0') return std::nullopt;
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += '%';
    quoted += c;
  }
  quoted += '"';
  std::string value;
  for (char c : quoted) {
    if (c == '\\') value += '\\';
    value += c;
  }
  return value;
}


// Writes the file only when its bytes differ; returns whether it wrote. Raises on failure.
bool WriteWhenDifferent(const fs::path& file, const std::string& content) {
  std::error_code ec;
  if (fs::is_regular_file(file, ec)) {
    try {
      if (text::ReadFileBytes(file) == content) return false;
    } catch (const std::exception&) {
      // Unreadable: try to replace it.
    }
  }
  fs::create_directories(file.parent_path());
  text::WriteFileAtomic(file, content);
  return true;
}


}  // namespace

FileTypeDescription ProjectFileType(std::string_view programFolder) {
  FileTypeDescription type;
  type.MimeType = "application/x-hydbudget-project";
  type.Comment = "hydbudget document";
  type.GlobPattern = "*.qpj";
  type.MimePackageFile = "hydbudget-project.xml";
  type.DesktopFile = "hydbudget.desktop";
  type.ApplicationName = "hydbudget";
  type.ApplicationComment = "hydbudget Application";
  // The program folder is the system's own path: the executable's name goes after a "/".
  type.Executable = text::Utf8Of(text::PathOf(WithoutTrailingSeparator(programFolder)) / text::PathOf(kProgramFile));
  return type;
}


std::string MimePackageText(const FileTypeDescription& type) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
         "  <mime-type type=\"" + XmlEscaped(type.MimeType) + "\">\n"
         "    <comment>" + XmlEscaped(type.Comment) + "</comment>\n"
         "    <glob pattern=\"" + XmlEscaped(type.GlobPattern) + "\"/>\n"
         "  </mime-type>\n"
         "</mime-info>\n";
}

std::string DesktopEntryText(const FileTypeDescription& type) {
  const std::optional<std::string> exec = ExecArgument(type.Executable);
  if (!exec) return {};
  // No menu entry of its own, as before: the program only becomes the type's opener.
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" + type.ApplicationName + "\n"
         "Comment=" + type.ApplicationComment + "\n"
         "Exec=" + *exec + " %f\n"
         "MimeType=" + type.MimeType + ";\n"
         "Terminal=false\n"
         "NoDisplay=true\n";
}

FileTypeRegistrationResult RegisterFileType(const FileTypeDescription& type,
                                            const fs::path& dataFolder) noexcept {
  FileTypeRegistrationResult result;
  try {
    if (dataFolder.empty()) return result;
    const std::string desktop = DesktopEntryText(type);
    if (desktop.empty()) return result;
    const bool mimeChanged =
        WriteWhenDifferent(dataFolder / "mime" / "packages" / type.MimePackageFile,
                           MimePackageText(type));
    result.Changed = mimeChanged;
    const bool desktopChanged =
        WriteWhenDifferent(dataFolder / "applications" / type.DesktopFile, desktop);
    result.Changed = mimeChanged || desktopChanged;
    result.Registered = true;
  } catch (...) {
    // Ignored: the program starts all the same.
  }
  return result;
}


FileTypeRegistrationResult RegisterProjectFileType(std::string_view programFolder) noexcept {
  try {
    return RegisterFileType(ProjectFileType(programFolder));
  } catch (...) {
    return {};
  }
}


}  // namespace sys

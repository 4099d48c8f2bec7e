/*
 * Reads, writes and lists the text files that hold saved quota lists, and builds their paths. A
 * name typed by the user goes through ModuleNameProblem first and only then into QuotaModulePath,
 * which joins it on unchecked. Writing blanks out separators within fields, so that a line read
 * back splits into the same five fields.
 */
#include "project/workspace/QuotaModuleFile.h"

#include "platform/sys/Files.h"
#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Numbers.h"
#include "shared/Splitters.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::workspace {

namespace {

constexpr std::string_view kFolderProblem =
    "定额模块名称只能是定额模块文件夹中的文件名：不能为空，不能含有“\\”“/”“..”及 < > : \" | ? * 等字符，请重新输入。";
constexpr std::size_t kMaxNameBytes = 200;

// Fields are counted from 1, and k must not be 0. A missing field reads as empty, so short lines
// still give a full record.
std::string FieldOf(const std::vector<std::string>& fields, std::size_t k) {
  return k <= fields.size() ? fields[k - 1] : std::string();
}

// The full-width comma is replaced too, because readers cut at it as well as at ",".
std::string CleanField(std::string_view text) {
  std::string out = text::Replace(text, ",", " ");
  out = text::Replace(out, "，", " ");
  out = text::Replace(out, "\r", " ");
  return text::Replace(out, "\n", " ");
}

}  // namespace

std::string QuotaModuleFolder(std::string_view programFolder) {
  return sys::JoinPath(programFolder, "sjwjb\\定额模块");
}

std::optional<std::string> ModuleNameProblem(std::string_view name) {
  const std::string trimmed = text::Trim(name);
  if (trimmed.empty() || trimmed.size() > kMaxNameBytes) return std::string(kFolderProblem);
  // Catches names made only of dots, including a single ".", which the test for ".." below would
  // miss.
  if (trimmed.find_first_not_of('.') == std::string::npos) return std::string(kFolderProblem);
  if (trimmed.find("..") != std::string::npos) return std::string(kFolderProblem);
  // Runs over the name as typed, not the trimmed copy, so a control character at either end is
  // refused too. Bytes from 0x80 up pass, which lets Chinese names through.
  for (const unsigned char c : name) {
    if (c < 0x20 || c == 0x7F) return std::string(kFolderProblem);
    if (std::string_view("\\/<>:\"|?*").find(static_cast<char>(c)) != std::string_view::npos)
      return std::string(kFolderProblem);
  }
  return std::nullopt;
}

// The name is not trimmed here: blanks around it become part of the file name.
std::string QuotaModulePath(std::string_view programFolder, std::string_view name) {
  return QuotaModuleFolder(programFolder) + "\\" + std::string(name) + ".txt";
}

std::vector<std::string> ListQuotaModules(std::string_view programFolder) {
  const std::string folder = QuotaModuleFolder(programFolder);
  // A missing folder counts as having no modules, not as an error.
  if (!sys::FolderExists(folder)) return {};
  return sys::ListFolder(folder, "*.txt");
}

QuotaModuleLine ParseQuotaModuleLine(std::string_view line) {
  const std::vector<std::string> f = SplitRecord(line, Splitter::QuotaRecord);
  // The number goes through its value and back, so text after the leading digits is dropped. The
  // other fields are kept as read.
  return {worksheet::DecimalText(vb::Val(FieldOf(f, 1))), FieldOf(f, 2), FieldOf(f, 3), FieldOf(f, 4),
          FieldOf(f, 5)};
}

std::vector<QuotaModuleLine> ReadQuotaModule(std::string_view path) {
  std::vector<QuotaModuleLine> lines;
  for (const std::string& line : text::ReadLines(sys::NativePath(path))) {
    if (text::Trim(line).empty()) continue;
    lines.push_back(ParseQuotaModuleLine(line));
  }
  return lines;
}

std::string QuotaModuleLineText(const QuotaModuleLine& line) {
  return CleanField(line.number) + "," + CleanField(line.name) + "," + CleanField(line.quantity) + "," +
         CleanField(line.unit) + "," + CleanField(line.tag);
}

void WriteQuotaModule(std::string_view path, const std::vector<QuotaModuleLine>& lines) {
  std::vector<std::string> text;
  text.reserve(lines.size());
  // The whole text is built before the file is touched.
  for (const QuotaModuleLine& line : lines) text.push_back(QuotaModuleLineText(line));
  text::WriteLines(sys::NativePath(path), text);
}

}  // namespace hyd::workspace

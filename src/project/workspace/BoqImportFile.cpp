#include "project/workspace/BoqImportFile.h"

#include <exception>

#include "platform/sys/Paths.h"
#include "platform/text/Gb18030.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Numbers.h"
#include "shared/Splitters.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::workspace {

namespace {

bool ValidUtf8WithWideCharacters(std::string_view s) {
  bool wide = false;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    if (c >= 0x80 && c < 0xC2) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    if (n > 1) wide = true;
    i += n;
  }
  return wide;
}

std::string NumberText(double value) { return value == 0 ? std::string() : worksheet::DecimalText(value); }

bool IsComma(std::string_view trimmed) { return trimmed == "," || trimmed == "，"; }

}  // namespace

std::optional<std::vector<std::string>> ReadImportLines(std::string_view path) {
  std::string bytes;
  try {
    bytes = text::ReadFileBytes(sys::NativePath(path));
  } catch (const std::exception&) {
    return std::nullopt;
  }
  std::string utf8;
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) utf8 = bytes.substr(3);
  else if (ValidUtf8WithWideCharacters(bytes)) utf8 = bytes;
  else utf8 = text::DecodeGb18030(bytes);
  std::vector<std::string> lines = text::SplitLines(utf8);
  // A lone LF also ends a line here: files written on other systems have no CR.
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::size_t start = 0;
    for (std::size_t lf; (lf = line.find('\n', start)) != std::string::npos; start = lf + 1)
      out.push_back(line.substr(start, lf - start));
    out.push_back(line.substr(start));
  }
  return out;
}

std::string ImportField(const std::vector<std::string>& fields, std::size_t k) {
  return k >= 1 && k <= fields.size() ? fields[k - 1] : std::string();
}

int InsuranceKind(std::string_view name) {
  if (name == "按合同条款规定提供建筑工程一切险") return 8001;
  if (name == "按合同条款规定提供第三方责任险") return 8002;
  return 0;
}

bool IsFormat1Chapter(std::string_view field1) {
  return !field1.empty() && text::Left(field1, 1) == "第" && text::Mid(field1, 5, 1) == "章";
}

std::vector<Format2Row> ParseFormat2(const std::vector<std::string>& lines) {
  std::vector<Format2Row> rows;
  for (const std::string& line : lines) {
    if (text::Trim(line).empty()) continue;
    const std::vector<std::string> f = SplitRecord(line, Splitter::QuotaRecord);
    const std::string f1 = ImportField(f, 1), f2 = ImportField(f, 2);
    const std::string t1 = text::Trim(f1);
    const double v = vb::Val(f1);
    Format2Row row;
    if (text::Left(t1, 1) == "第") row.fixed = t1;
    else if (v >= 10000) row.quotaNumber = worksheet::DecimalText(v), row.quotaValue = v;
    else if (v >= 100) row.level = t1;
    else row.itemNumber = t1;
    if (v < 10000) {
      const std::string name = text::Trim(f2), unit = text::Trim(ImportField(f, 3));
      if (!IsComma(name)) row.name = name;
      if (!IsComma(unit)) row.unit = unit;
      row.quantity = NumberText(vb::Val(ImportField(f, 4)));
      if (const int kind = InsuranceKind(f2)) row.rowKind = std::to_string(kind);
    } else {
      row.quantity = NumberText(vb::Val(f2));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace hyd::workspace

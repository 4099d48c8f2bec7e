#include <algorithm>
#include <cmath>
#include <map>

#include "corpnorm/CorpNumbers.h"
#include "corpnorm/LibraryColumns.h"
#include "corpnorm/LibraryFiles.h"
#include "corpnorm/LibraryPaths.h"
#include "platform/text/Gb18030.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"

namespace corp {
namespace {

constexpr int32_t kRed = 0x0000FF;  // RGB(255, 0, 0) as the grids store colours
constexpr int32_t kBlack = 0;

std::string Cell(const grid::Grid& g, int r, int c) { return text::Trim(g.TextMatrix(r, c)); }

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
  return text::Replace(s, from, to);
}

}  // namespace

std::string LineText(std::string_view t) {
  std::string s(t);
  s = ReplaceAll(s, "\r", " ");
  s = ReplaceAll(s, "\n", " ");
  return text::Trim(s);
}

std::string FieldText(std::string_view t) {
  std::string s = LineText(t);
  for (std::string_view sep : {",", "，", "┊"}) s = ReplaceAll(s, sep, " ");
  s = ReplaceAll(s, "|", "｜");
  return text::Trim(s);
}

bool IsHeadingNumber(double v) { return std::fmod(v, 10000.0) == 0; }
bool IsQuotaNumber(double v) { return std::fmod(v, 1000.0) != 0; }

namespace {

bool ListedCode(double v) { return v >= 2 && v < kLastListedCode && v == std::floor(v); }

}  // namespace

void StoreResourceRow(const grid::Grid& resources, int r, ResourceStore& store) {
  if (r < 1 || r >= resources.Rows()) return;
  const double v = ValueOf(resources.TextMatrix(r, rescol::kCode));
  if (!ListedCode(v) || Cell(resources, r, rescol::kOwner) != kEnterpriseOwner) return;
  const long c = static_cast<long>(v);
  const std::string name = FieldText(resources.TextMatrix(r, rescol::kName));
  if (name.empty()) {
    if (store.IsEnterprise(c)) store.Free(c);
    return;
  }
  store.StoreCode[c] = c;
  store.StoreName[c] = name;
  store.StoreUnit[c] = FieldText(resources.TextMatrix(r, rescol::kUnit));
  store.StorePrice[c] = ValueOf(resources.TextMatrix(r, rescol::kPrice));
  store.StoreEnterprise[c] = -1;
  if (c >= kFirstMachineCode)
    store.StoreMachineData[c] = LineText(text::Replace(resources.TextMatrix(r, rescol::kMachine), "┊", " "));
}

std::vector<std::string> ResourceLines(const grid::Grid& resources, ResourceStore& store) {
  std::map<long, int> rowOfCode;
  for (int r = 1; r < resources.Rows(); ++r) {
    double v = ValueOf(resources.TextMatrix(r, rescol::kCode));
    if (ListedCode(v)) rowOfCode.emplace(static_cast<long>(v), r);
  }
  std::vector<std::string> lines;
  for (long c = 2; c < kLastListedCode; ++c) {
    if (auto it = rowOfCode.find(c); it != rowOfCode.end()) {
      const int r = it->second;
      if (Cell(resources, r, rescol::kOwner) != kEnterpriseOwner || FieldText(resources.TextMatrix(r, rescol::kName)).empty())
        continue;
      StoreResourceRow(resources, r, store);
    }
    // A code the grid does not list keeps the store's enterprise resource.
    if (!store.IsEnterprise(c)) continue;
    const std::string name = FieldText(store.StoreName[c]);
    if (name.empty()) continue;
    const std::string machine = c >= kFirstMachineCode ? LineText(store.StoreMachineData[c]) : "";
    std::string line = ShortNumberText(static_cast<double>(c)) + "," + name + "," + FieldText(store.StoreUnit[c]) + "," +
                       ShortNumberText(store.StorePrice[c]) + ",-1";
    if (!machine.empty()) line += "┊" + machine;
    lines.push_back(std::move(line));
  }
  return lines;
}

bool CheckQuotaRows(grid::Grid& quotas) {
  bool ok = true;
  for (int r = 1; r < quotas.Rows(); ++r) {
    quotas.SetCell(grid::CellForeColor, r, quotacol::kCode, kBlack);
    quotas.SetCell(grid::CellForeColor, r, quotacol::kNote, kBlack);
    if (!IsQuotaNumber(ValueOf(quotas.TextMatrix(r, quotacol::kCode)))) continue;
    if (ValueOf(quotas.TextMatrix(r, quotacol::kQuantity)) == 0) {
      quotas.SetCell(grid::CellForeColor, r, quotacol::kCode, kRed);
      ok = false;
    }
    if (!Cell(quotas, r, quotacol::kNote).empty()) quotas.SetCell(grid::CellForeColor, r, quotacol::kNote, kRed);
  }
  return ok;
}

std::vector<std::string> NamesLines(const grid::Grid& quotas) {
  std::vector<std::string> lines;
  for (int r = 1; r < quotas.Rows(); ++r) {
    const std::string code = FieldText(quotas.TextMatrix(r, quotacol::kCode));
    if (code.empty()) continue;
    const std::string name = FieldText(quotas.TextMatrix(r, quotacol::kName));
    if (IsHeadingNumber(ValueOf(code))) {
      lines.push_back(code + "," + name);
    } else {
      lines.push_back(code + "," + name + "," + ShortNumberText(ValueOf(quotas.TextMatrix(r, quotacol::kQuantity))) +
                      "," + FieldText(quotas.TextMatrix(r, quotacol::kUnit)));
    }
  }
  return lines;
}

std::vector<std::string> NotesLines(const grid::Grid& quotas) {
  std::vector<std::string> lines;
  for (int r = 1; r < quotas.Rows(); ++r) {
    const std::string note = LineText(quotas.TextMatrix(r, quotacol::kNote));
    if (note.empty()) continue;
    lines.push_back(FieldText(quotas.TextMatrix(r, quotacol::kCode)) + "  " + note);
  }
  return lines;
}

std::vector<std::string> DataLines(const grid::Grid& quotas) {
  std::vector<std::string> lines;
  for (int r = 1; r < quotas.Rows(); ++r) {
    const double v = ValueOf(quotas.TextMatrix(r, quotacol::kCode));
    if (v < 10000 || !IsQuotaNumber(v)) continue;
    std::string data = LineText(quotas.TextMatrix(r, quotacol::kEdited));
    if (ValueOf(data) <= 0) data = LineText(quotas.TextMatrix(r, quotacol::kData));
    if (ValueOf(data) <= 0) continue;
    lines.push_back(ShortNumberText(v) + "," + data);
  }
  return lines;
}

std::vector<std::string> CombinationLines(const grid::Grid& combinations) {
  std::vector<std::pair<double, std::string>> rows;
  for (int r = 1; r < combinations.Rows(); ++r) {
    const double main = ValueOf(combinations.TextMatrix(r, combcol::kCode));
    const double first = ValueOf(combinations.TextMatrix(r, combcol::kFirst));
    if (main <= 10000 || first <= 10000) continue;
    std::string line = ShortNumberText(main) + "," + ShortNumberText(first);
    for (int c : {combcol::kSecond, combcol::kThird}) {
      const double v = ValueOf(combinations.TextMatrix(r, c));
      if (v > 10000) line += "," + ShortNumberText(v);
    }
    rows.emplace_back(main, std::move(line));
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> lines;
  for (auto& [main, line] : rows) lines.push_back(std::move(line));
  return lines;
}

void WriteLibraryFiles(const std::string& programFolder,
                       const std::vector<std::pair<std::string_view, std::vector<std::string>>>& files) {
  std::vector<std::pair<std::filesystem::path, std::string>> set;
  for (const auto& [relative, lines] : files) {
    std::string utf8;
    for (const auto& line : lines) utf8 += line + "\r\n";
    set.emplace_back(LibraryPath(programFolder, relative), text::EncodeGb18030(utf8));
  }
  text::WriteFilesAtomic(set);
}

void Renumber(grid::Grid& g) {
  for (int r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, 0, std::to_string(r));
}

}  // namespace corp

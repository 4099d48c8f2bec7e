#include "corpnorm/CorpNumbers.h"
#include "corpnorm/CorpSplitters.h"
#include "corpnorm/LibraryColumns.h"
#include "corpnorm/LibraryFiles.h"
#include "corpnorm/LibraryPaths.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/text/PathText.h"

namespace corp {
namespace {

// The first row from `from` down that matches, else the first from row 1 up to `from`;
// 0 when none does.
template <typename Match>
int FindRow(const grid::Grid& g, int from, Match match) {
  for (int r = from; r < g.Rows(); ++r)
    if (match(r)) return r;
  for (int r = 1; r < from && r < g.Rows(); ++r)
    if (match(r)) return r;
  return 0;
}

// Lines matched to the row whose trimmed code equals the line's trimmed first five characters.
template <typename Put>
int FillByKey(grid::Grid& g, const std::vector<std::string>& lines, Put put, std::vector<std::string>* left) {
  int position = 1, unmatched = 0;
  for (const auto& line : lines) {
    const std::string key = text::Trim(text::Left(line, 5));
    int r = FindRow(g, position, [&](int row) { return text::Trim(g.TextMatrix(row, 1)) == key; });
    if (r == 0) {
      ++unmatched;
      if (left) left->push_back(line);
      continue;
    }
    put(r, line);
    position = r;
  }
  return unmatched;
}

}  // namespace

bool IsDamagedLine(std::string_view line) {
  for (char32_t c : text::ToU32(line)) {
    if (c == U'\t') continue;
    // Undecodable bytes and C0 and C1 controls. The private-use area is text: the user-defined
    // characters of GBK (造字) decode into it.
    if (c == 0xFFFD || c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
  }
  return false;
}

std::vector<std::string> ReadLibraryLines(const std::string& programFolder, std::string_view relative,
                                          std::vector<std::string>& skipped, std::vector<std::string>* damaged) {
  std::vector<std::string> lines = text::ReadLines(LibraryPath(programFolder, relative));
  std::vector<std::string> kept;
  kept.reserve(lines.size());
  const std::string file = text::NameOf(LibraryPath(programFolder, relative));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!IsDamagedLine(lines[i])) {
      kept.push_back(std::move(lines[i]));
      continue;
    }
    skipped.push_back(file + " 第" + std::to_string(i + 1) + "行");
    if (damaged) damaged->push_back(std::move(lines[i]));
  }
  return kept;
}

void ClearGrid(grid::Grid& g) {
  g.SetRows(1);
  g.SetRows(10);
}

void FillNames(grid::Grid& quotas, const std::vector<std::string>& lines) {
  int n = 0;
  for (const auto& line : lines) {
    ++n;
    if (quotas.Rows() < n + 1) quotas.SetRows(n + 1);
    auto f = SplitComma5(line);
    quotas.SetTextMatrix(n, quotacol::kNumber, std::to_string(n));
    quotas.SetTextMatrix(n, quotacol::kCode, text::Trim(FieldOf(f, 1)));
    quotas.SetTextMatrix(n, quotacol::kName, text::Trim(FieldOf(f, 2)));
    const double quantity = ValueOf(FieldOf(f, 3));
    quotas.SetTextMatrix(n, quotacol::kQuantity, quantity != 0 ? GridNumberText(quantity) : "");
    quotas.SetTextMatrix(n, quotacol::kUnit, text::Trim(FieldOf(f, 4)));
    quotas.SetRows(n + 2);
  }
}

int FillData(grid::Grid& quotas, const std::vector<std::string>& lines, std::vector<std::string>* left) {
  int position = 1, unmatched = 0;
  for (const auto& line : lines) {
    const double number = ValueOf(text::Left(line, 5));
    int r = FindRow(quotas, position, [&](int row) { return ValueOf(quotas.TextMatrix(row, quotacol::kCode)) == number; });
    if (r == 0) {
      ++unmatched;
      if (left) left->push_back(line);
      continue;
    }
    quotas.SetTextMatrix(r, quotacol::kData, text::Mid(line, 7));
    position = r;
  }
  return unmatched;
}

int FillNotes(grid::Grid& quotas, const std::vector<std::string>& lines, std::vector<std::string>* left) {
  return FillByKey(
      quotas, lines,
      [&](int r, const std::string& line) { quotas.SetTextMatrix(r, quotacol::kNote, text::Trim(text::Mid(line, 6))); },
      left);
}

void FillCombinations(grid::Grid& combinations, const std::vector<std::string>& lines) {
  int n = 0;
  for (const auto& line : lines) {
    ++n;
    if (combinations.Rows() < n + 1) combinations.SetRows(n + 1);
    auto f = SplitComma5(line);
    combinations.SetTextMatrix(n, combcol::kNumber, std::to_string(n));
    combinations.SetTextMatrix(n, combcol::kCode, GridNumberText(ValueOf(FieldOf(f, 1))));
    combinations.SetTextMatrix(n, combcol::kName, "");
    for (int k = 0; k < 3; ++k) {
      const double v = ValueOf(FieldOf(f, 2 + k));
      if (v != 0) combinations.SetTextMatrix(n, combcol::kFirst + k, GridNumberText(v));
    }
    combinations.SetRows(n + 2);
  }
}

int FillCombinationNames(grid::Grid& combinations, const std::vector<std::string>& namesLines) {
  return FillByKey(
      combinations, namesLines,
      [&](int r, const std::string& line) { combinations.SetTextMatrix(r, combcol::kName, text::Mid(line, 7)); },
      nullptr);
}

}  // namespace corp

#include "worksheet/BoqPaste.h"

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"

namespace hyd::worksheet {

namespace {

std::string TrimBlanks(std::string_view text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> CutAt(std::string_view line, std::string_view separator) {
  std::vector<std::string> cells;
  size_t start = 0;
  while (true) {
    const size_t at = line.find(separator, start);
    cells.emplace_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + separator.size();
  }
  return cells;
}

}  // namespace

std::vector<std::string> BoqPasteLines(std::string_view text) {
  std::vector<std::string> lines;
  for (const std::string& raw : CutAt(text, "\r\n")) {
    std::string line = TrimBlanks(raw);
    if (line.empty()) break;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> BoqPasteCells(std::string_view line) {
  if (line.find('\t') != std::string_view::npos) return CutAt(line, "\t");
  if (line.find(',') != std::string_view::npos) return CutAt(line, ",");
  if (line.find("，") != std::string_view::npos) return CutAt(line, "，");
  return {std::string(line)};
}

BoqPasteLine ReadBoqPasteLine(std::string_view line) {
  BoqPasteLine out;
  const std::vector<std::string> cells = BoqPasteCells(line);
  // A line of one cell writes nothing.
  if (cells.size() < 2) return out;
  out.ItemNumber = TrimBlanks(cells[0]);
  if (!out.ItemNumber.empty()) out.Level = out.ItemNumber.find('.') != std::string::npos ? "3" : "2";
  out.Name = TrimBlanks(cells[1]);
  if (cells.size() > 2) out.Unit = TrimBlanks(cells[2]);
  if (cells.size() > 3) out.Quantity = vb::Val(cells[3]);
  return out;
}

}  // namespace hyd::worksheet

/*
 * Supplies the built-in scheme lines and reads schemes back from settings lines held in memory.
 * DisplaySchemeNames lists the names, and ReadDisplayScheme parses the line of one chosen name,
 * splitting line after line through a TextRecordBuffer until the first field matches. No state is
 * kept between calls.
 */
#include "mainwindow/DisplaySchemes.h"

#include <cmath>

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "shared/TextRecordBuffer.h"

namespace hyd {

// The blanks, and the one missing before "345" in the third line, are part of the format that
// older files carry; readers accept values with or without them.
const std::array<std::string_view, 3> kBuiltInSchemeLines = {
    "默认方案=,12582912, 32768, 16512, 8421376,-2147483643, 14737632, 14737632, 345, 300,宋体, "
    "9,False,False,宋体, 9,False,False,False,True,1,1,1,1",
    "灰色方案=,12582912, 32768, 16512, 13369446, 15987699, 15461355, 9145227, 345, 300,宋体, "
    "9,True,False,宋体, 9,False,False,False,True,1,1,1,7",
    "轻盈方案=,13238272, 27136, 94, 13369446, 16382457, 15461355, 12763842,345, 300,新宋体, "
    "9,True,False,宋体, 9,False,False,False,True,4,7,7,1",
};

std::vector<std::string> BuiltInSchemeBlock() {
  std::vector<std::string> block{std::string(kProjectSectionLine)};
  for (std::string_view line : kBuiltInSchemeLines) block.emplace_back(line);
  return block;
}

namespace {

// A whole number from a text, halves to the even one.
long WholeNumber(std::string_view text) { return vb::FixTo<long>(std::nearbyint(vb::Val(text))); }

// "True", "False", or a number (non-zero true).
bool SchemeFlag(std::string_view field) {
  // Trimmed first because the fields may carry blanks around the word; a number such as -1 also
  // counts as true.
  const std::string trimmed = text::Trim(field);
  if (trimmed == "True" || trimmed == "true") return true;
  if (trimmed == "False" || trimmed == "false") return false;
  return vb::Val(trimmed) != 0;
}

}  // namespace

std::vector<std::string> DisplaySchemeNames(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (const std::string& line : lines) {
    if (line == "[Favorites]") break;
    if (text::Trim(line).empty() || line == kProjectSectionLine) continue;
    // Cuts at the first "=", so "轻盈方案=,13238272" yields "轻盈方案". File order and repeated names are
    // kept.
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) names.push_back(line.substr(0, equals));
  }
  return names;
}

std::optional<DisplayScheme> ReadDisplayScheme(const std::vector<std::string>& lines, std::string_view name) {
  // The "=" belongs to the first field, since the first comma comes after it.
  const std::string chosen = text::Trim(name) + "=";
  TextRecordBuffer buffer;
  for (const std::string& line : lines) {
    buffer.LineBuffer = line;
    buffer.SplitLongRecord();
    const vb::Array<std::string>& f = buffer.FieldArray;
    if (text::Trim(f[1]) != chosen) continue;
    DisplayScheme scheme;
    // Fields count from 1: the name is 1, colours are 2 to 8, heights 9 and 10.
    for (int i = 0; i < 7; ++i) scheme.colors[i] = static_cast<int32_t>(WholeNumber(f[2 + i]));
    scheme.heights = {text::Trim(f[9]), text::Trim(f[10])};
    // Each font takes four fields, so the second starts at 15 and ends with its italic flag at 18.
    for (int i = 0; i < 2; ++i)
      scheme.fonts[i] = {f[11 + 4 * i], vb::Val(f[12 + 4 * i]), SchemeFlag(f[13 + 4 * i]), SchemeFlag(f[14 + 4 * i])};
    scheme.options = {SchemeFlag(f[19]), SchemeFlag(f[20])};
    // Fields 21 to 24, the last of the record.
    for (int i = 0; i < 4; ++i) scheme.alignments[i] = WholeNumber(f[21 + i]);
    return scheme;
  }
  return std::nullopt;
}

}  // namespace hyd

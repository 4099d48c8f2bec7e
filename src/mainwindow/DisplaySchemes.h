#pragma once
// The display schemes of the settings file: named sets of grid colours, heights, fonts and
// alignments, one line each in its [Project] section: the name, "=", then 23 values, all
// separated by ",". The options dialog lists, applies and adds them; the main window writes the
// three built-in ones when it creates the file or finds its [Project] block missing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hyd {

inline constexpr std::string_view kProjectSectionLine = "[Project]";

// "默认方案", "灰色方案" and "轻盈方案", exactly as the program has always written them.
extern const std::array<std::string_view, 3> kBuiltInSchemeLines;

// The line "[Project]" followed by the three built-in scheme lines.
std::vector<std::string> BuiltInSchemeBlock();

// The names the settings file's lines give its schemes: each line before "[Favorites]" that holds
// a "=", other than blank lines and "[Project]", names one by what comes before its "=".
std::vector<std::string> DisplaySchemeNames(const std::vector<std::string>& lines);

// One scheme as the options dialog shows it.
struct DisplayScheme {
  std::array<int32_t, 7> colors{};        // the swatches: three level colours, grid lines, back, fixed, frame
  std::array<std::string, 2> heights;     // row heights as written
  struct Font {
    std::string name;
    double size = 0;
    bool bold = false, italic = false;
  };
  std::array<Font, 2> fonts;              // the sample texts'
  std::array<bool, 2> options{};
  std::array<long, 4> alignments{};       // 0/1 left, 4 centre, 7 right; others leave the box
};

// The first scheme whose line (split as a long record: its first field "name=") names `name`;
// nothing when none does. Raises vb::Error 6 for a number beyond what the field holds.
std::optional<DisplayScheme> ReadDisplayScheme(const std::vector<std::string>& lines, std::string_view name);

}  // namespace hyd

#pragma once
// Bill rows pasted from plain clipboard text (清单行插入): one line a row, cells cut at tabs, else
// at ",", else at "，"; item number, name, unit and quantity, the level from the number's form.
#include <string>
#include <string_view>
#include <vector>

namespace hyd::worksheet {

struct BoqPasteLine {
  std::string ItemNumber;  // empty: not written
  std::string Level;       // "3" for a number with ".", "2" for another, empty without a number
  std::string Name;
  std::string Unit;
  double Quantity = 0;     // 0: not written
};

// The text's lines, trimmed, up to the first empty one.
std::vector<std::string> BoqPasteLines(std::string_view text);
// The cells of one line.
std::vector<std::string> BoqPasteCells(std::string_view line);
BoqPasteLine ReadBoqPasteLine(std::string_view line);

}  // namespace hyd::worksheet

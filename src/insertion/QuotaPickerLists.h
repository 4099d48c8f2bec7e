#pragma once
// What the quota-number picker reads from the names file of the current row's library, and what
// it hands back: the number and description of the chosen quota line, into the first free
// auxiliary-quota slot of the quota adjustment dialog.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quota/LineTable.h"

namespace ui {
class Label;
class TextBox;
}  // namespace ui

namespace hyd::insertion {

struct PickerListing {
  std::vector<std::string> sections;  // the file's lines numbered below 10000, blank lines left out
  std::vector<std::string> quotas;    // the supplementary library: every line numbered 10000 or more
  // The section line last listed before the line numbered q, as an index into `sections`; 0 when
  // none was found (also when it is the first section).
  int preselected = 0;
};
PickerListing ListPickerLibrary(const LineTable& names, bool supplementary, double q);

// The lines numbered 10000 or more from the section line (compared trimmed) to the next line
// numbered below 100, or to the end of the file.
std::vector<std::string> ListPickerSection(const LineTable& names, std::string_view section);

struct PickedQuota {
  std::string number;       // the quota number as plain decimal text
  std::string description;  // "[" quota quantity + unit "]  " name
};
// nullopt for a line numbered below 10000.
std::optional<PickedQuota> PickQuotaLine(std::string_view line);

// One auxiliary quota of the adjustment dialog: its number box and its description label.
struct AuxiliaryQuotaSlot {
  ui::TextBox* number = nullptr;
  ui::Label* description = nullptr;
};
// Writes the quota into the first slot whose number box holds no text at all (a box of blanks is
// taken), in the order 1, 2, 3; the coefficient boxes are not touched. False when all are taken.
bool FillFirstFreeSlot(const std::array<AuxiliaryQuotaSlot, 3>& slots, const PickedQuota& quota);

}  // namespace hyd::insertion

#pragma once
// The quota drop-down List5 of the quota-number column: which names file it reads and the lines it
// lists while a number or a name fragment is typed.
#include <string>
#include <string_view>
#include <vector>

#include "quota/LineTable.h"

namespace hyd::worksheet {

// The names file, relative to the program folder, for the row's library tag and the typed text.
std::string_view DropDownNamesFile(std::string_view tag, std::string_view typed);

struct DropDownUpdate {
  bool refilled = false;             // entries replace the list's content
  std::vector<std::string> entries;  // the list's content after the update
  int selected = -1;                 // the entry to select, -1 to leave the selection
};

// The list after one change of the editor's text; `current` is what the list holds. A missing
// file (nullptr) refills with nothing.
DropDownUpdate UpdateQuotaDropDown(const LineTable* names, std::string_view typed,
                                   const std::vector<std::string>& current);

}  // namespace hyd::worksheet

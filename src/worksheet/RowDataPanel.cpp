#include "worksheet/RowDataPanel.h"

#include <vector>

#include "platform/text/Str.h"

namespace hyd::worksheet {

std::string RowDataFeeClassList(const FeeRateSet& fees) {
  std::vector<std::string> names;
  for (long k = 0; k <= 29; ++k) {
    std::string name = text::Trim(fees.FeeClassNames[k]);
    if (!name.empty()) names.push_back(std::move(name));
  }
  std::string list = "|";
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += "|";
    list += names[i];
  }
  return list;
}

bool RowDataEditable(int panelRow, bool quotaRow) {
  switch (panelRow) {
    case 0: return !quotaRow;
    case 1: case 3: case 4: case 8: return true;
    case 5: return quotaRow;
    default: return false;
  }
}

std::string RowDataValue(std::string_view typed) {
  std::string out;
  for (char ch : typed)
    if (ch != '|') out += ch;
  return text::Trim(out);
}

}  // namespace hyd::worksheet

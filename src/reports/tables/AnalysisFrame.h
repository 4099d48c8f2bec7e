#pragma once
// What the unit-price analysis builders share: the item entry by which 附07 and 附08 name an
// item, the whole-yuan text, a row's quota number, the fee rate, the item line's back colour, the
// item selector and the showing of a sheet.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"
#include "platform/ui/ComboBox.h"
#include "reports/tables/TableFrame.h"

namespace hyd {
class frmdywj;
}

namespace hyd::tables {

inline constexpr int32_t kItemLineGreen = 192 | 255 << 8 | 192 << 16;  // RGB(192, 255, 192)

// The trimmed item number, four blanks, the name, four blanks, "/" and the row's RowId.
std::string ItemEntryOf(const grid::Grid& ws, int r);
// Int(x + 0.50001) as a plain value text.
std::string Whole(double x);
// The worksheet's quota number in row r as a value (10000 and over on a quota row).
double QuotaValue(const grid::Grid& ws, int r);
// The combined fee as a percentage of the direct works cost, to three places; "" without a
// direct works cost.
std::string FeeRateText(double fee, double direct);
// The item selector of 附07 and 附08: the entry of every work item (a row with a fixed, level or
// item number cell) that has a quota row right below it, the first shown.
void ListItemsWithQuotas(const grid::Grid& ws, ui::ComboBox& box);
// CurrentSheetNo and Label1 for that sheet, SheetCount unchanged.
void ShowSheet(frmdywj& w, int sheet);

}  // namespace hyd::tables

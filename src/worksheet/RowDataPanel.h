#pragma once
// The row-data panel 行数据 (VSFlexGrid2): nine labelled values of the worksheet's current row,
// six of them editable there and written back into the worksheet.
#include <string>
#include <string_view>

#include "project/ProjectRecords.h"

namespace hyd::worksheet {

inline constexpr std::string_view kRowDataUnitList =
    "|km|公里|公路公里|m|米|延米|延长米|m/座|m/道|m3|立方米|m3/m|m3/处|m2|平方米|m2/m|kg|t|吨|mm|cm|dm|根|棵|个|株|套|座|孔|"
    "组|处|只|项|部|道|总额|元|百分比|%";

// "|" and the non-blank class names 0 to 29, joined by "|".
std::string RowDataFeeClassList(const FeeRateSet& fees);

// Whether panel row r may be edited: 项目号 off quota rows, 费率号 on them, name, unit,
// quantity and remark always.
bool RowDataEditable(int panelRow, bool quotaRow);

// The panel's value with every "|" removed and the blanks around it trimmed.
std::string RowDataValue(std::string_view typed);

}  // namespace hyd::worksheet

#pragma once
// The rows of another project file as the project module window shows them: its worksheet
// table (section "[2000 主表格]") in a 20-column module grid, some columns in other places.
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/Grid.h"
#include "shared/records/DisplaySettings.h"

namespace hyd::workspace {

// Module grid columns.
namespace module_columns {
enum ModuleColumn : int {
  Fixed = 0, Level = 1, ItemNumber = 2, Name = 3, QuotaNumber = 4, Unit = 5, Quantity = 6, FeeClass = 7,
  RowId = 8, RowKind = 9, LibraryTag = 10, QuotaQuantity = 11, AdjustmentNote = 12, QuotaSubstitution = 13,
  QuotaCombination = 14, QuotaComposition = 15, QuantityFormula = 16, Unused = 17, FeeSwitches = 18,
  QuotaProperties = 19,
};
}
inline constexpr int kModuleColumnCount = 20;

// What the file's first two lines say.
struct ModuleFileHead {
  bool current = false;      // the first line's field 1, trimmed, is "[1000 文件头]"
  std::string version;       // field 3 of the second line, trimmed
  std::string passwordCode;  // field 2 of the second line, trimmed; empty without a password
};
ModuleFileHead ReadModuleFileHead(const std::vector<std::string>& lines);

// Fills module rows 1 and on from the table lines, replacing what the grid held below its
// caption row: one row for each line between "[2000 主表格]" and "[3000  属性]" (or the end).
// Returns the number of rows filled.
int FillModuleRows(grid::Grid& module, const std::vector<std::string>& lines, bool version20,
                   const DisplaySettings& display);

// The look after a load: name alignment and colour by level (quota rows as level 99, with a
// ticked quota tick box), an unticked formula tick box on every row, item numbers left-aligned.
void StyleModuleRows(grid::Grid& module, const DisplaySettings& display);

// The outline form on (every row without a quota number a node at its level) and off.
void ModuleOutlineOn(grid::Grid& module);
void ModuleOutlineOff(grid::Grid& module);

}  // namespace hyd::workspace

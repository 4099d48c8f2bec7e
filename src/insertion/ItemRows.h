#pragma once
// Item rows chosen in the item pickers, written below the worksheet's current row one under the
// other. Each goes into the empty row the worksheet's row insertion makes for it, so a start row
// that takes no row below it refuses the whole insertion before anything is written.
#include <string>
#include <string_view>
#include <vector>

namespace hyd {

class HydBudget;

namespace insertion {

struct PickedItemRow {
  std::string level;       // "1", "2", "3", or "" to leave the cell as it is
  std::string itemNumber;  // with the level prefix
  std::string name, unit;
  std::string rowKind;     // "" leaves the cell as the row insertion left it
  // A catalogue row: itemNumber is prefix + number, and the number is made distinct from its
  // siblings' as the row goes in (each item table numbers its items from 一), the tree text too.
  bool numberAmongSiblings = false;
  std::string prefix, number;
  // The node the row becomes in the worksheet's outline tree while that is shown.
  std::string treeText;
  int image = 0, selectedImage = 0;
};

enum class InsertOutcome { kDone, kRefused, kFailed };

// kRefused: the start row takes no row below it (said with a message, nothing written). kFailed:
// a failure part way; the rows written so far stay and the project is marked modified from the
// first of them. A free table (spareInFreeTable) keeps an empty row below rows added at its bottom.
InsertOutcome InsertPickedRows(HydBudget& program, const std::vector<PickedItemRow>& rows, bool spareInFreeTable);

// The item insertion window's own rows, put straight into the worksheet: no renumbering and no
// change to the undo lists. InsertDirectRow opens an empty row below the project's CurrentRow,
// with the row height and the next RowId, and returns its index; FinishDirectRow makes it the
// current row, keeps a free table's empty last row when asked and marks the project modified.
int InsertDirectRow(HydBudget& program);
void FinishDirectRow(HydBudget& program, int row, bool spareInFreeTable);

// The number a new item row of this level (1 to 3) takes among its siblings, the rows of its level
// under the same parent, up to a row of a lower level or a standard row: `number` when no sibling
// holds it, else the one after the highest a sibling holds (a numeral at level 1). Numbers are
// compared without the level's prefix. Two items taken from two item tables would both be 一.
std::string NumberAmongSiblings(HydBudget& program, int row, int level, std::string_view prefix,
                                const std::string& number);

// The RowId of a worksheet row read as a number, 0 for none.
double RowIdOf(HydBudget& program, int row);

// The insertion window's paths and the standard rows each keeps free of rows below them.
enum class InsertionPath { kCatalogue, kTemplate, kQuota, kModule, kResource };
// True when the path refuses to insert below the row: an estimate's rows 2 to 50 (item tables),
// 1 to 32 (quotas) or 2 to 32 (the others); a bill's rows 8 to 16, which a free table lacks for
// the module tab only.
bool KeptBelow(HydBudget& program, InsertionPath path, int row);

}  // namespace insertion
}  // namespace hyd

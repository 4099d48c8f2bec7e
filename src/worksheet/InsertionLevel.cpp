#include "worksheet/InsertionLevel.h"

#include "platform/vb/Math.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace col = worksheet_columns;

namespace {

long WholeLevel(const grid::Grid& sheet, int row) { return vb::CLng(CellNumber(sheet, row, col::Level)); }

// 后项 without the last step: the clicked item's level, or for a quota row the level of the item
// above it less one.
long LevelAfter(const grid::Grid& sheet, int clicked) {
  const double number = CellNumber(sheet, clicked, col::QuotaNumber);
  if (number < 1) return CellBlank(sheet, clicked, col::QuotaNumber) ? WholeLevel(sheet, clicked) : 0;
  for (int r = clicked; r >= 1; --r) {
    if (!CellBlank(sheet, r, col::QuotaNumber)) continue;
    const long level = WholeLevel(sheet, r);
    return CellNumber(sheet, r, col::Level) > 0 ? level - 1 : level;
  }
  return 0;
}

}  // namespace

long AddedRowLevel(const grid::Grid& sheet, AddedRowKind kind, int clicked) {
  long level = 0;
  switch (kind) {
    case AddedRowKind::kBefore:
      // The new row stands at clicked − 1 and is blank, so a quota row below it finds that row.
      for (int r = clicked; r >= 1; --r) {
        if (CellBlank(sheet, r, col::QuotaNumber)) {
          level = WholeLevel(sheet, r);
          break;
        }
      }
      return level == 0 ? 1 : level;
    case AddedRowKind::kAfter:
      level = LevelAfter(sheet, clicked);
      return level == 0 ? 1 : level;
    case AddedRowKind::kChild:
      return LevelAfter(sheet, clicked) + 1;
    case AddedRowKind::kQuota:
      break;
  }
  return 0;
}

long InsertedRowLevel(const grid::Grid& sheet, int anchor, int depthLimit) {
  const long own = WholeLevel(sheet, anchor);
  long v = 0;
  if (CellNumber(sheet, anchor, col::QuotaNumber) >= 1) {
    for (int r = anchor; r >= 1; --r) {
      if (!CellBlank(sheet, r, col::QuotaNumber)) continue;
      const long level = WholeLevel(sheet, r);
      v = level > 0 ? level - 1 : level;
      break;
    }
  } else if (CellBlank(sheet, anchor, col::QuotaNumber)) {
    v = own;
  }
  if (v > depthLimit) v = own == 0 ? depthLimit : v - 1;
  return v + 1;
}

}  // namespace hyd::worksheet

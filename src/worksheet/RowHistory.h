#pragma once
// The history of deleted worksheet rows behind 撤消 and 恢复: two lists of at most ten records,
// oldest first. A record keeps the row's index at its deletion and its 31 cells one by one, so a
// cell holding "|" comes back whole.
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/grid/Grid.h"
#include "shared/WorksheetColumns.h"

namespace hyd::worksheet {

// The 31 cells of one worksheet row.
using RowCells = std::array<std::string, kWorksheetColumnCount>;

// What a cell of the row carries besides its text and the project file keeps with the row: its
// note and its look (bold, italic, underline, back colour).
struct CellLook {
  int Col = 0;
  std::optional<std::string> Note;
  bool Bold = false, Italic = false, Underline = false;
  int32_t BackColor = 0;
};

struct UndoRecord {
  int32_t Row = 0;  // the grid index the row had when it was deleted
  RowCells Cells;
  std::vector<CellLook> Looks;  // the cells that have a note or a look of their own

  double RowId() const;
  // The row's index, then "|" and each cell: the record as the project's other row texts write it.
  std::string Text() const;
};

// The 31 cells of a worksheet row (a 32nd parent-key column of the outline tree is left out).
RowCells ReadRowCells(const grid::Grid& sheet, int row);
UndoRecord RecordRow(const grid::Grid& sheet, int row);
// The notes and looks of row's cells, and their writing back onto a row.
std::vector<CellLook> ReadRowLooks(const grid::Grid& sheet, int row);
void WriteRowLooks(grid::Grid& sheet, int row, const std::vector<CellLook>& looks);
// Writes the cells into the row; `skipColumn` (-1 none) keeps its text.
void WriteRowCells(grid::Grid& sheet, int row, const RowCells& cells, int skipColumn = -1);

class RowHistoryList {
 public:
  static constexpr int kSlots = 10;

  bool Empty() const { return entries_.empty(); }
  bool Full() const { return entries_.size() >= kSlots; }
  int Count() const { return static_cast<int>(entries_.size()); }
  // Slot i, 1 the oldest.
  const UndoRecord& Slot(int i) const { return entries_.at(static_cast<size_t>(i - 1)); }
  const UndoRecord& Newest() const { return entries_.back(); }

  // As the newest entry; a full list drops its oldest first.
  void PushDroppingOldest(UndoRecord record);
  // As the newest entry while a slot is free; false, keeping nothing, when the list is full.
  bool PushIfRoom(UndoRecord record);
  void DropNewest() { entries_.pop_back(); }
  void Clear() { entries_.clear(); }

 private:
  std::deque<UndoRecord> entries_;
};

struct RowHistory {
  RowHistoryList UndoList;
  RowHistoryList RedoList;
  // 1 between undo's request and the end of the next insertion: that insertion keeps both lists.
  int16_t KeepUndoOnInsert = 0;
};

}  // namespace hyd::worksheet

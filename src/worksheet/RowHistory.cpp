#include "worksheet/RowHistory.h"

#include <algorithm>

#include "platform/vb/Numbers.h"

namespace hyd::worksheet {

double UndoRecord::RowId() const { return vb::Val(Cells[worksheet_columns::RowId]); }

std::string UndoRecord::Text() const {
  std::string text = std::to_string(Row);
  for (const std::string& cell : Cells) text.append("|").append(cell);
  return text;
}

RowCells ReadRowCells(const grid::Grid& sheet, int row) {
  RowCells cells;
  const int columns = std::min(sheet.Cols(), kWorksheetColumnCount);
  for (int c = 0; c < columns; ++c) cells[static_cast<size_t>(c)] = sheet.TextMatrix(row, c);
  return cells;
}

UndoRecord RecordRow(const grid::Grid& sheet, int row) { return {row, ReadRowCells(sheet, row)}; }

void WriteRowCells(grid::Grid& sheet, int row, const RowCells& cells, int skipColumn) {
  const int columns = std::min(sheet.Cols(), kWorksheetColumnCount);
  for (int c = 0; c < columns; ++c)
    if (c != skipColumn) sheet.SetTextMatrix(row, c, cells[static_cast<size_t>(c)]);
}

void RowHistoryList::PushDroppingOldest(UndoRecord record) {
  if (Full()) entries_.pop_front();
  entries_.push_back(std::move(record));
}

bool RowHistoryList::PushIfRoom(UndoRecord record) {
  if (Full()) return false;
  entries_.push_back(std::move(record));
  return true;
}

}  // namespace hyd::worksheet

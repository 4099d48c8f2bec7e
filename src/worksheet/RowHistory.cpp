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

UndoRecord RecordRow(const grid::Grid& sheet, int row) { return {row, ReadRowCells(sheet, row), ReadRowLooks(sheet, row)}; }

std::vector<CellLook> ReadRowLooks(const grid::Grid& sheet, int row) {
  std::vector<CellLook> looks;
  const std::span<const uint32_t> ids = sheet.RowStyleIds(row);
  const int columns = std::min({sheet.Cols(), kWorksheetColumnCount, static_cast<int>(ids.size())});
  for (int c = 0; c < columns; ++c) {
    if (ids[static_cast<std::size_t>(c)] == 0) continue;
    CellLook look{c, sheet.Cell(grid::CellDataTag{}, row, c), sheet.Cell(grid::CellFontBoldTag{}, row, c),
                  sheet.Cell(grid::CellFontItalicTag{}, row, c), sheet.Cell(grid::CellFontUnderlineTag{}, row, c),
                  sheet.Cell(grid::CellBackColorTag{}, row, c)};
    if (look.Note || look.Bold || look.Italic || look.Underline || look.BackColor != 0) looks.push_back(std::move(look));
  }
  return looks;
}

void WriteRowLooks(grid::Grid& sheet, int row, const std::vector<CellLook>& looks) {
  for (const CellLook& look : looks) {
    if (look.Col >= sheet.Cols()) continue;
    if (look.Note) sheet.SetCell(grid::CellDataTag{}, row, look.Col, look.Note);
    if (look.Bold) sheet.SetCell(grid::CellFontBoldTag{}, row, look.Col, true);
    if (look.Italic) sheet.SetCell(grid::CellFontItalicTag{}, row, look.Col, true);
    if (look.Underline) sheet.SetCell(grid::CellFontUnderlineTag{}, row, look.Col, true);
    if (look.BackColor != 0) sheet.SetCell(grid::CellBackColorTag{}, row, look.Col, look.BackColor);
  }
}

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

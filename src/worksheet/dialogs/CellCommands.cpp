/*
 * Changes single worksheet cells and the freeze in place, and puts the standard item names back
 * into a project. The cell commands take row and column from the caller and do nothing when these
 * lie outside the grid, while the freeze works from the grid's own current cell. The cell commands
 * and the freeze see only the grid, so marking the project as modified is left to the caller.
 */
#include "worksheet/dialogs/CellCommands.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "project/StandardRows.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace col = worksheet_columns;

namespace {

bool InGrid(const grid::Grid& sheet, int row, int column) {
  return row >= 0 && row < sheet.Rows() && column >= 0 && column < sheet.Cols();
}

// The estimate's part heads move from RowId 2 to 6 and 16 to 19 to 82 to 86 and 96 to 99 in a new
// project; both ids carry the same name.
bool IsMovedPartHead(double id) { return (id >= 82 && id <= 86) || (id >= 96 && id <= 99); }

}  // namespace

void InsertCellNote(grid::Grid& sheet, int row, int column) {
  if (!InGrid(sheet, row, column)) return;
  if (sheet.Cell(grid::CellData, row, column)) return;
  sheet.SetCell(grid::CellData, row, column, std::optional<std::string>(std::string()));
}

void ToggleCellFormat(grid::Grid& sheet, int row, int column, CellToggle toggle) {
  if (!InGrid(sheet, row, column)) return;
  switch (toggle) {
    case CellToggle::kBold:
      sheet.SetCell(grid::CellFontBold, row, column, !sheet.Cell(grid::CellFontBold, row, column));
      break;
    case CellToggle::kItalic:
      sheet.SetCell(grid::CellFontItalic, row, column, !sheet.Cell(grid::CellFontItalic, row, column));
      break;
    case CellToggle::kFill:
      // Any colour other than the fill counts as off: it is overwritten, and the next toggle
      // writes 0 rather than bringing it back.
      sheet.SetCell(grid::CellBackColor, row, column,
                    sheet.Cell(grid::CellBackColor, row, column) == kToggleFill ? 0 : kToggleFill);
      break;
  }
}

void FreezeToCurrentCell(grid::Grid& sheet, bool on) {
  if (!on) {
    sheet.SetFrozenCols(0);
    sheet.SetFrozenRows(0);
    return;
  }
  // Counts, not indexes: with one fixed column and the current cell in column 3, 3 + 1 - 1 freezes
  // columns 1 to 3. The row number serves as its own count because row 0 is the caption row.
  const int cols = sheet.Col() + 1 - sheet.FixedCols();
  const int rows = sheet.Row();
  sheet.SetFrozenCols(std::max(cols, 0));
  sheet.SetFrozenRows(std::max(rows, 0));
}

void RestoreItemNames(const ProjectData& data) {
  WriteStandardRowNames(data);
  grid::Grid& sheet = data.Sheet;
  const int projectKind = data.State.ProjectKind;
  const DisplaySettings& display = data.Display;
  const int last = std::min(sheet.Cols(), kWorksheetColumnCount) - 1;
  for (int r = 1; r < sheet.Rows(); ++r) {
    const double id = CellNumber(sheet, r, col::RowId);
    if (projectKind == 1 && IsMovedPartHead(id)) {
      for (int c : {col::Fixed, col::Level, col::ItemNumber, col::Unit}) sheet.SetTextMatrix(r, c, "");
      // Taking 80 off gives the id whose name the row shares: 82 reads the text of 2, 99 that of
      // 19.
      sheet.SetTextMatrix(r, col::Name, std::string(StandardRowName(1, id - 80)));
    }
    // Read after the texts are restored, so the colour follows the level the row has now; 3.5
    // counts as level 3.
    const double level = std::floor(CellNumber(sheet, r, col::Level));
    if (level >= 1 && level <= 49)
      sheet.SetCell(grid::CellForeColor, r, col::Level, r, last, display.LevelTextColor[static_cast<long>(level)]);
  }
}

}  // namespace hyd::worksheet

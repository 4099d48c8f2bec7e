#include "worksheet/RowStyle.h"

#include <algorithm>

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace col = worksheet_columns;

namespace {

constexpr int kAlignLeft = 1;

void StyleAsLevel(grid::Grid& sheet, int row, int level, const DisplaySettings& display, int firstColumn) {
  sheet.SetCell(grid::CellAlignment, row, col::Name, display.LevelNameAlignment[level]);
  const int last = std::min(sheet.Cols(), kWorksheetColumnCount) - 1;
  sheet.SetCell(grid::CellForeColor, row, firstColumn, row, last, display.LevelTextColor[level]);
}

void StyleAsQuota(grid::Grid& sheet, int row, const DisplaySettings& display) {
  sheet.SetCell(grid::CellAlignment, row, col::Name, display.LevelNameAlignment[kQuotaRowLevel]);
  const int last = std::min(sheet.Cols(), kWorksheetColumnCount) - 1;
  sheet.SetCell(grid::CellForeColor, row, col::Name, row, last, display.LevelTextColor[kQuotaRowLevel]);
  sheet.SetTextMatrix(row, col::Name, display.QuotaNamePrefix + CellTrimmed(sheet, row, col::Name));
}

}  // namespace

void StyleRowByLevel(grid::Grid& sheet, int row, const DisplaySettings& display, QuotaTest order, int firstColumn) {
  const int level = vb::CLng(CellNumber(sheet, row, col::Level));
  const bool hasQuotaNumber = CellNumber(sheet, row, col::QuotaNumber) >= 1;
  if (order == QuotaTest::kBeforeLevel && hasQuotaNumber) {
    StyleAsQuota(sheet, row, display);
  } else if (level >= 1 && level <= 49) {
    StyleAsLevel(sheet, row, level, display, firstColumn);
  } else if (order == QuotaTest::kAfterLevel && hasQuotaNumber) {
    StyleAsQuota(sheet, row, display);
  } else {
    sheet.SetCell(grid::CellAlignment, row, col::Name, kAlignLeft);
  }
}

void MakeOutlineNode(grid::Grid& sheet, int row) {
  sheet.SetIsSubtotal(row, true);
  sheet.SetRowOutlineLevel(row, vb::CLng(CellNumber(sheet, row, col::Level)));
}

}  // namespace hyd::worksheet

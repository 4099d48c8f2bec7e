#include "worksheet/ItemNumbering.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/text/Str.h"
#include "platform/vb/Math.h"

#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace col = worksheet_columns;

NumberingResult NumberItemsInOrder(grid::Grid& sheet, const DisplaySettings& display) {
  NumberingResult result;
  constexpr int kLevels = 100;
  std::array<long, kLevels + 1> counter{};
  counter.fill(1);
  for (int row = 2; row < sheet.Rows(); ++row) {
    const double id = CellNumber(sheet, row, col::RowId);
    if (id == 20) break;  // 一至四项合计: nothing below it is numbered
    const double read = CellNumber(sheet, row, col::Level);
    const long level = vb::CLng(read);
    if (level > kLevels) {
      result.Failed = true;
      break;
    }
    if (level > 1) {
      const std::string number = display.LevelNamePrefix[level] + std::to_string(counter[level]);
      if (sheet.TextMatrix(row, col::ItemNumber) != number) {
        sheet.SetTextMatrix(row, col::ItemNumber, number);
        result.Changed = true;
      }
      ++counter[level];
    }
    if (level >= 1 || id < 80)
      for (long deeper = std::max(1L, level + 1); deeper <= kLevels; ++deeper) counter[deeper] = 1;
  }
  return result;
}

void PrefixSectionNumbers(grid::Grid& sheet) {
  std::string prefix;
  for (int r = 1; r < sheet.Rows(); ++r) {
    const grid::TextRef number = sheet.TextMatrix(r, worksheet_columns::ItemNumber);
    if (number.empty()) continue;
    const double value = CellNumber(sheet, r, worksheet_columns::ItemNumber);
    if (value >= 100) {
      prefix = text::Trim(number);
    } else if (value <= 0) {
      sheet.SetTextMatrix(r, worksheet_columns::ItemNumber, prefix + text::Trim(number));
    }
  }
}

void StripSectionNumbers(grid::Grid& sheet) {
  for (int r = 1; r < sheet.Rows(); ++r) {
    const std::string number = sheet.TextMatrix(r, worksheet_columns::ItemNumber);
    if (number.empty() || CellNumber(sheet, r, worksheet_columns::ItemNumber) < 100) continue;
    const long at = std::max(text::InStrRev(number, "-"), text::InStrRev(number, "－"));
    if (at > 0) sheet.SetTextMatrix(r, worksheet_columns::ItemNumber, text::Trim(text::Mid(number, at)));
  }
}

}  // namespace hyd::worksheet

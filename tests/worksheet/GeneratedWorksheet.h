#pragma once
// A generated worksheet for timing the row operations: items of level 2, each followed by four
// budget quotas with their compositions, RowIds from 101. The rows of the benchmark of the
// current-row refresh, for any number of rows.
#include <string>

#include "platform/grid/Grid.h"
#include "shared/WorksheetColumns.h"

namespace test {

inline void FillGeneratedRow(grid::Grid& sheet, int row, int id) {
  namespace col = hyd::worksheet_columns;
  sheet.SetTextMatrix(row, col::Serial, std::to_string(row));
  sheet.SetTextMatrix(row, col::RowId, std::to_string(id));
  if (row % 5 == 1) {
    sheet.SetTextMatrix(row, col::Level, "2");
    sheet.SetTextMatrix(row, col::ItemNumber, std::to_string(row));
    sheet.SetTextMatrix(row, col::Name, "生成的项目");
    sheet.SetTextMatrix(row, col::Unit, "m3");
    sheet.SetTextMatrix(row, col::Quantity, "100");
  } else {
    sheet.SetTextMatrix(row, col::QuotaNumber, "10001");
    sheet.SetTextMatrix(row, col::Name, "人工挖一般土方");
    sheet.SetTextMatrix(row, col::Unit, "m3");
    sheet.SetTextMatrix(row, col::Quantity, "12.5");
    sheet.SetTextMatrix(row, col::LibraryTag, "预算");
    sheet.SetTextMatrix(row, col::QuotaComposition, "10001,1,18.6,999,8");
    sheet.SetTextMatrix(row, col::QuantityFormula, "10*1.25: 2位");
  }
}

inline void FillGeneratedWorksheet(grid::Grid& sheet, int rows) {
  sheet.SetRows(rows + 1);
  for (int row = 1; row <= rows; ++row) FillGeneratedRow(sheet, row, 100 + row);
}

}  // namespace test

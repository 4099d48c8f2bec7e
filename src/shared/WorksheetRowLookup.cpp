#include "shared/WorksheetRowLookup.h"

#include <string>

#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace {

// Nearly every RowId cell holds a plain whole number ("105"); reading those directly keeps a
// scan of a large worksheet cheap. Anything else goes through Val, which has the final word.
double RowIdValue(const std::string& text) {
  if (text.empty()) return 0;
  if (text.size() <= 9) {
    long value = 0;
    for (char c : text) {
      if (c < '0' || c > '9') return vb::Val(text);
      value = value * 10 + (c - '0');
    }
    return static_cast<double>(value);
  }
  return vb::Val(text);
}

}  // namespace

int FindRowById(const grid::Grid& worksheet, double rowId) {
  const int rows = worksheet.Rows();
  for (int r = 1; r < rows; ++r) {
    if (RowIdValue(worksheet.TextMatrix(r, WorksheetColumn::RowId)) == rowId) return r;
  }
  return 0;
}

std::unordered_map<double, int> RowsById(const grid::Grid& worksheet) {
  std::unordered_map<double, int> rows;
  for (int r = 1; r < worksheet.Rows(); ++r) {
    try {
      rows.try_emplace(RowIdValue(worksheet.TextMatrix(r, WorksheetColumn::RowId)), r);
    } catch (const vb::Error&) {
    }
  }
  return rows;
}

}  // namespace hyd

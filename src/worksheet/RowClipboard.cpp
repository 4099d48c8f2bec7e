#include "worksheet/RowClipboard.h"

#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace col = worksheet_columns;

namespace {

bool Filled(const grid::Grid& sheet, int row, int column) { return !sheet.TextMatrix(row, column).empty(); }

bool FirstCellsEmpty(const grid::Grid& sheet, int row) {
  for (int c = col::Fixed; c <= col::QuotaNumber; ++c)
    if (Filled(sheet, row, c)) return false;
  return true;
}

double Id(const grid::Grid& sheet, int row) { return CellNumber(sheet, row, col::RowId); }

}  // namespace

std::string_view NodeCopyRefusal(const grid::Grid& sheet, int row, const RowInsertionRules& rules) {
  const double id = Id(sheet, row);
  if (rules.Estimate() && id > 1 && id <= 99) return "选定行不是项目节，不能进行项目节的复制。";
  if (rules.Bill() && id >= 8 && id <= 16) return "选定行不是章节或小节，不能进行项目节的复制。";
  return {};
}

std::vector<RowCells> CollectNode(const grid::Grid& sheet, int head, const RowInsertionRules& rules) {
  std::vector<RowCells> rows;
  const int lastRow = sheet.Rows() - 1;
  if (rules.FreeTable()) {
    if (FirstCellsEmpty(sheet, head)) return rows;
    rows.push_back(ReadRowCells(sheet, head));
    if (head == lastRow) return rows;
  } else {
    rows.push_back(ReadRowCells(sheet, head));
  }
  int type = 0;
  if (Filled(sheet, head, col::Fixed)) type = 1;
  if (Filled(sheet, head, col::Level)) type = 2;
  if (Filled(sheet, head, col::ItemNumber)) type = 3;
  if (CellNumber(sheet, head, col::QuotaNumber) >= kFirstQuotaNumber) type = 4;
  if (type == 0 || type == 4) return rows;

  const int walkEnd = rules.Estimate() ? lastRow - 1 : rules.Bill() ? lastRow - 9 : lastRow;
  for (int row = head + 1; row <= walkEnd; ++row) {
    if (rules.Estimate() && Id(sheet, row) <= 99) break;
    if (rules.FreeTable() && FirstCellsEmpty(sheet, row)) break;
    const bool fixed = Filled(sheet, row, col::Fixed);
    const bool level = Filled(sheet, row, col::Level);
    const bool number = Filled(sheet, row, col::ItemNumber);
    if (fixed || (type >= 2 && level) || (type == 3 && number)) break;
    rows.push_back(ReadRowCells(sheet, row));
  }
  return rows;
}

std::optional<std::vector<RowCells>> CollectBlock(const grid::Grid& sheet, int top, int bottom,
                                                  const RowInsertionRules& rules) {
  std::vector<RowCells> rows;
  const double lastStandard = rules.Estimate() ? 99 : 16;
  for (int row = top; row <= bottom; ++row) {
    if (Id(sheet, row) <= lastStandard) return std::nullopt;
    rows.push_back(ReadRowCells(sheet, row));
  }
  return rows;
}

std::string_view PasteRefusal(const grid::Grid& sheet, int row, const RowInsertionRules& rules) {
  const double id = Id(sheet, row);
  if (rules.Estimate() && id > 1 && id <= 32) return "选定行不是项目节，不能进行项目节的粘贴。";
  if (rules.Bill() && id >= 8 && id <= 16) return "选定行不是章节或小节，不能进行项目节的粘贴。";
  return {};
}

std::vector<RowCells> LinesToPaste(const std::vector<RowCells>& lines, const RowInsertionRules& rules) {
  std::vector<RowCells> out;
  for (size_t i = 0; i < lines.size(); ++i) {
    const double id = vb::Val(lines[i][col::RowId]);
    if (rules.Bill() && id >= 1 && id <= 7) {
      if (i + 1 >= lines.size()) break;
      ++i;
    }
    out.push_back(lines[i]);
  }
  return out;
}

}  // namespace hyd::worksheet

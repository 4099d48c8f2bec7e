/*
 * Converts between grid cells and printed sheets by integer arithmetic on a ReportSheetRule.
 * SheetRuleOf picks the rule; the row functions cut the grid into blocks, and TablesOfBlock tells
 * how many sheets each block takes when the grid is too wide for one table. SheetOfCell numbers
 * sheets forwards, PartOfSheet and GridColumnOf work backwards, so a change to one has to be
 * matched in the others. No state is kept between calls.
 */
#include "reports/window/ReportSheets.h"

#include <algorithm>
#include <limits>

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"

namespace hyd {
namespace {

bool IsOnePageVariant(std::string_view variantText) {
  const std::string v = text::Trim(variantText);
  return v == "5   变体工程量清单(一页)" || v == "6   变体工程量清单(1页)";
}

}  // namespace

std::optional<ReportSheetRule> SheetRuleOf(int16_t n, std::string_view variantText) {
  switch (n) {
    case 1: case 5: case 7: case 8: case 9: case 10: case 24:
      return ReportSheetRule{30, 1};
    // 02表: nine item columns a table between its four leading and two loss columns.
    case 2:
      // The last number must equal the sum of the others, 4 + 9 + 2 = 15, because GridColumnOf
      // places the trailing columns by counting back from it.
      return ReportSheetRule{32, 1, ColumnSpread{4, 9, 2, 15}};
    case 3: case 26: case 31:
      return ReportSheetRule{32, 1};
    case 6:
      return ReportSheetRule{29, 1};
    // 附19: two rows a mix, 14 mixes a sheet below the caption and reference price rows; a full
    // last sheet opens no empty one.
    case 49:
      return ReportSheetRule{28, 2};
    case 11:
      return ReportSheetRule{31, 2};
    // Table 13 prints 27 body rows a sheet below its two heading rows.
    case 13:
      return ReportSheetRule{27, 2};
    case 25: case 47: case 48: case 51: case 53:
      return ReportSheetRule{31, 1};
    case 32:
      return ReportSheetRule{32, 2};
    case 40:
      return ReportSheetRule{29, 2};
    case 21:
      // UsesPageColumn negates this same test, so report 21 is paged either by rows or by column
      // 7, not both.
      if (IsOnePageVariant(variantText)) return ReportSheetRule{31, 1};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

int SheetOfRow(const ReportSheetRule& rule, int row) {
  if (row < rule.FirstDataRow) return 1;
  // With 28 rows a sheet from row 2, rows 2 to 29 give 1 and row 30 gives 1 + 28 / 28 = 2.
  return 1 + (row - rule.FirstDataRow) / rule.RowsPerSheet;
}

int SheetCountOf(const ReportSheetRule& rule, int rows) { return SheetOfRow(rule, rows - 1); }

namespace {

// Requiring Cols above 0 also keeps the divisions by Cols in TablesOfBlock and SheetOfCell from
// dividing by zero.
bool Spreads(const ColumnSpread& s, int gridCols) { return s.Cols > 0 && gridCols > s.TableCols; }

}  // namespace

int TablesOfBlock(const ReportSheetRule& rule, int gridCols) {
  const ColumnSpread& s = rule.Spread;
  if (!Spreads(s, gridCols)) return 1;
  const int spread = gridCols - s.FirstCol - s.TrailingCols;
  // Rounds up: a 02表 grid of 25 columns has 25 - 4 - 2 = 19 to spread, and (19 + 8) / 9 = 3
  // tables.
  return std::max(1, (spread + s.Cols - 1) / s.Cols);
}

int SheetCountOf(const ReportSheetRule& rule, int rows, int gridCols) {
  // Wide arithmetic: a count past the int range reads as the largest one.
  const long long n = static_cast<long long>(SheetCountOf(rule, rows)) * TablesOfBlock(rule, gridCols);
  return static_cast<int>(std::min<long long>(n, std::numeric_limits<int>::max()));
}

int SheetOfCell(const ReportSheetRule& rule, int row, int col, int gridCols) {
  const int tables = TablesOfBlock(rule, gridCols);
  const ColumnSpread& s = rule.Spread;
  int table = 0;
  if (tables > 1 && col >= s.FirstCol && col < gridCols - s.TrailingCols) table = (col - s.FirstCol) / s.Cols;
  // In that 25-column grid, row 33 is in block 2 and column 13 in table 1, so the sheet is 1 × 3 +
  // 1 + 1 = 5.
  const long long n = static_cast<long long>(SheetOfRow(rule, row) - 1) * tables + table + 1;
  return static_cast<int>(std::min<long long>(n, std::numeric_limits<int>::max()));
}

SheetPart PartOfSheet(const ReportSheetRule& rule, int sheet, int gridCols) {
  const int tables = TablesOfBlock(rule, gridCols);
  if (tables == 1 || sheet < 1) return {sheet, 0};
  // Undoes SheetOfCell: sheet 5 of three tables a block gives block 4 / 3 + 1 = 2 and table 4 % 3
  // = 1.
  return {(sheet - 1) / tables + 1, (sheet - 1) % tables};
}

int GridColumnOf(const ReportSheetRule& rule, int tableCol, int table, int gridCols) {
  const ColumnSpread& s = rule.Spread;
  if (!Spreads(s, gridCols)) return table == 0 && tableCol >= 1 && tableCol <= gridCols ? tableCol - 1 : -1;
  if (tableCol < 1 || tableCol > s.TableCols) return -1;
  if (tableCol <= s.FirstCol) return tableCol - 1;
  // Trailing columns are the same in every table: with 25 grid columns, table column 14 shows 25 -
  // 15 + 14 - 1 = 23.
  if (tableCol > s.FirstCol + s.Cols) return gridCols - s.TableCols + tableCol - 1;
  const int g = s.FirstCol + table * s.Cols + (tableCol - 1 - s.FirstCol);
  // The last table may be part filled: in table 2 of 25 columns, table column 5 shows grid column
  // 22, while column 6 would reach trailing column 23 and gives -1.
  return g < gridCols - s.TrailingCols ? g : -1;
}

int FirstRowOfSheet(const ReportSheetRule& rule, int sheet) {
  return rule.FirstDataRow + (sheet - 1) * rule.RowsPerSheet;
}

int LastRowOfSheet(const ReportSheetRule& rule, int sheet, int rows) {
  const int last = FirstRowOfSheet(rule, sheet) + rule.RowsPerSheet - 1;
  return last < rows - 1 ? last : rows - 1;
}

bool UsesPageColumn(int16_t n, std::string_view variantText) { return n == 21 && !IsOnePageVariant(variantText); }

// 3000 and 3 both name sheet 3, so a plain sheet number has to stay below 1000.
int SheetOfPageColumn(double value) { return vb::CLng(value >= 1000 ? value / 1000 : value); }

ReportNavigator NavigatorOf(int16_t n) {
  switch (n) {
    case 12: case 28: case 41: case 42: case 43: case 52:
      return ReportNavigator::kItemList9;
    case 23:
      return ReportNavigator::kItemList3;
    case 27:
      return ReportNavigator::kItemList8;
    case 21:
      return ReportNavigator::kChapterSum;
    default:
      return ReportNavigator::kNone;
  }
}

bool IsItemByItem(int16_t n) {
  const ReportNavigator nav = NavigatorOf(n);
  // Derived from NavigatorOf, so a report given a list navigator there counts as item by item here
  // too.
  return nav != ReportNavigator::kNone && nav != ReportNavigator::kChapterSum;
}

std::string SheetIndicatorText(int sheet, int count) {
  return "第" + vb::Str(sheet) + "页" + "  " + "共" + vb::Str(count) + "页";
}

std::string SheetCountText(int count) { return "共" + vb::Str(count) + " " + "页"; }

}  // namespace hyd

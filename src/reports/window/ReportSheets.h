#pragma once
// How each report is cut into sheets: one table per report number, shared by the builders (the
// sheet count they write), the report window's on-screen paging (the sheet of the current row) and
// the page layouts (the rows a sheet prints), so that all three agree on where a sheet begins.
//
// Three kinds of report:
// - cut by rows: sheet s holds the rows FirstDataRow + (s − 1) × RowsPerSheet onwards, RowsPerSheet
//   of them, the last sheet ending at the grid's last row (SheetRuleOf); a grid wider than the
//   printed table (02表 of more than nine first-level items) prints each such block of rows in
//   several tables, a page and a sheet each (ColumnSpread);
// - "附01  工程量清单" in its paged variants: the hidden column 7 holds each row's sheet number
//   (× 1000 on a chapter row) (UsesPageColumn, SheetOfPageColumn);
// - one item a sheet (12, 附03, 附07, 附08, 附14 to 附16, 附22): the grid holds the current item
//   only and the item navigator lists the items (NavigatorOf).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hyd {

// Grid columns from FirstCol on print Cols at a time, one table after another, each table ending
// with the grid's last TrailingCols columns; a grid of at most TableCols columns prints in one
// table. Every table is a page of its own and counts as a sheet, so that the report window's
// count and the printed page numbers agree: block b of rows prints as sheets (b − 1) × tables + 1
// to b × tables, one table each in order.
struct ColumnSpread {
  int FirstCol = 0;  // grid column
  int Cols = 0;      // 0: the report's grid always prints in one table
  int TrailingCols = 0;
  int TableCols = 0;
};

struct ReportSheetRule {
  int16_t RowsPerSheet = 0;
  int16_t FirstDataRow = 1;
  ColumnSpread Spread{};
};

// Cut by rows: the rule of the report, for report 21 only in the variants
// "5   变体工程量清单(一页)" and "6   变体工程量清单(1页)" (variantText is Combo1's text).
std::optional<ReportSheetRule> SheetRuleOf(int16_t reportNo, std::string_view variantText = {});

// The block of rows that grid row `row` is on, never below 1 (caption rows above the data count as
// block 1): the sheet, for a report printed one table a block.
int SheetOfRow(const ReportSheetRule& rule, int row);
// The number of blocks of rows of a grid of `rows` rows (header included), never below 1: the
// sheets, for a report printed one table a block.
int SheetCountOf(const ReportSheetRule& rule, int rows);

// The tables each block of rows prints in, at least 1, for a grid of `gridCols` columns.
int TablesOfBlock(const ReportSheetRule& rule, int gridCols);
// The sheets of a grid of `rows` rows and `gridCols` columns: its blocks of rows times their tables.
int SheetCountOf(const ReportSheetRule& rule, int rows, int gridCols);
// The sheet that prints grid cell (row, col): the block of the row, the table of the column (the
// first table for a column printed on every one).
int SheetOfCell(const ReportSheetRule& rule, int row, int col, int gridCols);
// What sheet `sheet` prints: its block of rows (from 1) and its table (from 0).
struct SheetPart {
  int block = 1;
  int table = 0;
};
SheetPart PartOfSheet(const ReportSheetRule& rule, int sheet, int gridCols);
// The grid column that table column `tableCol` (from 1) of table `table` shows; -1 for none.
int GridColumnOf(const ReportSheetRule& rule, int tableCol, int table, int gridCols);
// The first and last grid rows of sheet s (1-based) in a grid of `rows` rows; last < first when
// the sheet is past the end.
int FirstRowOfSheet(const ReportSheetRule& rule, int sheet);
int LastRowOfSheet(const ReportSheetRule& rule, int sheet, int rows);

// Report 21 in a variant whose sheets are told by grid column 7.
bool UsesPageColumn(int16_t reportNo, std::string_view variantText);
constexpr int kPageColumn = 7;
// The sheet a value of column 7 names: v, or v / 1000 on a chapter row, rounded halves to even.
int SheetOfPageColumn(double value);

// The control on the tab "数据" that goes with the report.
enum class ReportNavigator {
  kNone,
  kItemList9,   // Combo9 in Frame10: 12, 28, 41, 42, 43, 52
  kItemList3,   // Combo3 in Frame12: 23
  kItemList8,   // Combo8 in Frame9: 27
  kChapterSum,  // Frame3 with Label16: 21
};
ReportNavigator NavigatorOf(int16_t reportNo);
// The reports that show one item a sheet.
bool IsItemByItem(int16_t reportNo);

// Label1: "第" + " s" + "页" + "  " + "共" + " n" + "页" (each number with its leading blank).
std::string SheetIndicatorText(int sheet, int count);
// Label3: "共" + " n" + " " + "页".
std::string SheetCountText(int count);

}  // namespace hyd

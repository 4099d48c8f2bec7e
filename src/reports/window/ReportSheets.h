#pragma once
// How each report is cut into sheets: one table per report number, shared by the builders (the
// sheet count they write), the report window's on-screen paging (the sheet of the current row) and
// the page layouts (the rows a sheet prints), so that all three agree on where a sheet begins.
//
// Three kinds of report:
// - cut by rows: sheet s holds the rows FirstDataRow + (s − 1) × RowsPerSheet onwards, RowsPerSheet
//   of them, the last sheet ending at the grid's last row (SheetRuleOf);
// - "附01  工程量清单" in its paged variants: the hidden column 7 holds each row's sheet number
//   (× 1000 on a chapter row) (UsesPageColumn, SheetOfPageColumn);
// - one item a sheet (12, 附03, 附07, 附08, 附14 to 附16, 附22): the grid holds the current item
//   only and the item navigator lists the items (NavigatorOf).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hyd {

struct ReportSheetRule {
  int16_t RowsPerSheet = 0;
  int16_t FirstDataRow = 1;
};

// Cut by rows: the rule of the report, for report 21 only in the variants
// "5   变体工程量清单(一页)" and "6   变体工程量清单(1页)" (variantText is Combo1's text).
std::optional<ReportSheetRule> SheetRuleOf(int16_t reportNo, std::string_view variantText = {});

// The sheet that grid row `row` is on, never below 1 (caption rows above the data count as sheet 1).
int SheetOfRow(const ReportSheetRule& rule, int row);
// The number of sheets of a grid of `rows` rows (header included), never below 1.
int SheetCountOf(const ReportSheetRule& rule, int rows);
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

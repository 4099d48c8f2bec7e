#include "reports/window/ReportSheets.h"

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
    case 2: case 3: case 26: case 31:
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
      if (IsOnePageVariant(variantText)) return ReportSheetRule{31, 1};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

int SheetOfRow(const ReportSheetRule& rule, int row) {
  if (row < rule.FirstDataRow) return 1;
  return 1 + (row - rule.FirstDataRow) / rule.RowsPerSheet;
}

int SheetCountOf(const ReportSheetRule& rule, int rows) { return SheetOfRow(rule, rows - 1); }

int FirstRowOfSheet(const ReportSheetRule& rule, int sheet) {
  return rule.FirstDataRow + (sheet - 1) * rule.RowsPerSheet;
}

int LastRowOfSheet(const ReportSheetRule& rule, int sheet, int rows) {
  const int last = FirstRowOfSheet(rule, sheet) + rule.RowsPerSheet - 1;
  return last < rows - 1 ? last : rows - 1;
}

bool UsesPageColumn(int16_t n, std::string_view variantText) { return n == 21 && !IsOnePageVariant(variantText); }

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
  return nav != ReportNavigator::kNone && nav != ReportNavigator::kChapterSum;
}

std::string SheetIndicatorText(int sheet, int count) {
  return "第" + vb::Str(sheet) + "页" + "  " + "共" + vb::Str(count) + "页";
}

std::string SheetCountText(int count) { return "共" + vb::Str(count) + " " + "页"; }

}  // namespace hyd

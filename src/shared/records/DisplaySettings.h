#pragma once
// The display options of the running program: one instance, owned by the program object and read
// by every window that draws a grid. Members start with the values they have before any settings
// file or project is read.
//
// Where each member lives between runs:
// - the settings file hydbudget.ini (mainwindow/SettingsFile.h): the colours, alignments,
//   NodeColor, the selected-row colour and switch, ShowFeeRatesInFeeMode, ResourceListVariant,
//   HideQuotaSearch, AutosaveMinutes, ColumnWidths and SplashPicturePath;
// - the project file: UnitPriceDecimals, FeeAmountDecimals, LockGridRows, PriceItemsByUnitPrice;
// - nowhere, set to the project defaults at every new or opened project: WrapItemNames, RowHeight,
//   QuotaNamePrefix, LevelNamePrefix;
// - nowhere, until exit only: GridPicturePath.
//
// Colours are &H00BBGGRR; negative values are system colours (&H80000000 + index).
// The arrays keep their legacy bounds, so a level or column out of range raises error 9.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/vb/Array.h"

namespace hyd {

inline constexpr int32_t kSystemWindowBackground = static_cast<int32_t>(0x80000005u);  // -2147483643
inline constexpr int32_t kSystemButtonShadow = static_cast<int32_t>(0x80000010u);      // -2147483632

// Quota rows are level 99.
inline constexpr int kQuotaRowLevel = 99;

namespace detail {

inline vb::Array<int32_t> DefaultLevelTextColors() {
  vb::Array<int32_t> colors(0, 101);
  colors[1] = 0xC00000;
  colors[2] = 0x8000;
  colors[3] = 0x4080;
  colors[kQuotaRowLevel] = 0x808000;
  return colors;
}

inline vb::Array<int16_t> DefaultLevelNameAlignments() {
  vb::Array<int16_t> alignments(0, 101);
  for (long level = 1; level <= 100; ++level) alignments[level] = 1;
  return alignments;
}

// Twips, indexed by worksheet column; columns 0 to 7, 15, 16 and 19 are stored.
inline vb::Array<double> DefaultColumnWidths() {
  vb::Array<double> widths(0, 30);
  const double first[] = {1200, 500, 900, 3500, 1000, 900, 1000, 1100};
  for (long column = 0; column <= 7; ++column) widths[column] = first[column];
  widths[15] = 1200;
  widths[16] = 1100;
  widths[19] = 900;
  return widths;
}

}  // namespace detail

struct DisplaySettings {
  int32_t GridBackColor = kSystemWindowBackground;
  int32_t GridFixedColor = 0xE0E0E0;  // the grids' base colour ("表格底色")
  int32_t GridLineColor = 0xE0E0E0;
  vb::Array<int32_t> LevelTextColor = detail::DefaultLevelTextColors();  // 0..101; 1-9 and 99 used
  // 1 left, 4 centre, 7 right; 0..101, 1-9 and 99 used.
  vb::Array<int16_t> LevelNameAlignment = detail::DefaultLevelNameAlignments();
  int32_t NodeColor = kSystemButtonShadow;  // the worksheet's outline tree
  int32_t SelectedRowColor = 0xFEEFDA;      // RGB(218, 239, 254)
  int16_t SelectedRowColorOn = 0;
  int16_t ShowFeeRatesInFeeMode = 0;  // 0 while "分项取费时显示费率数据" is on
  int16_t ResourceListVariant = 0;    // 0 dhmc.dpp, 1 dhmcjj.dpp, 2 dhmcjl.dpp, 3 dhmcx.dpp
  int16_t HideQuotaSearch = 0;
  double AutosaveMinutes = 0;  // 0 = off; fractions allowed
  vb::Array<double> ColumnWidths = detail::DefaultColumnWidths();  // twips, 0..30
  std::string SplashPicturePath;  // empty: qdtp.jpg in the program folder
  std::string GridPicturePath;    // behind the worksheet grid

  int16_t WrapItemNames = 0;
  int16_t RowHeight = 300;  // twips of a new worksheet row
  std::string QuotaNamePrefix;
  vb::Array<std::string> LevelNamePrefix = vb::Array<std::string>(0, 101);

  int16_t UnitPriceDecimals = 2;  // 单价保留位数
  int16_t FeeAmountDecimals = 2;  // 建安费位数
  int16_t LockGridRows = 0;
  int16_t PriceItemsByUnitPrice = 0;
};

// The alignment the worksheet gives a row's name by the row's level and quota number (Val of
// their cells): an item row's of its level, a quota row's; none for a row that is neither (it
// keeps its own).
inline std::optional<int> NameAlignmentOf(double level, double quota, const DisplaySettings& display) {
  if (level > 0 && level < 50) return display.LevelNameAlignment[static_cast<long>(std::lround(level))];
  if (quota >= 1) return display.LevelNameAlignment[kQuotaRowLevel];
  return std::nullopt;
}

}  // namespace hyd

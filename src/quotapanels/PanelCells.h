#pragma once
// Small readers and writers of pane cells.
#include <string>
#include <string_view>

#include "platform/grid/Grid.h"

namespace hyd::quotapanels {

inline constexpr int32_t kAddedLineColor = 0xC0FFC0;  // RGB(192, 255, 192)
inline constexpr int32_t kMarkColor = 0x80C0FF;       // RGB(255, 192, 128)
inline constexpr int32_t kPickRowColor = 0xFEEFDA;    // RGB(218, 239, 254)

// The composition grid's columns.
enum CompositionColumn : int {
  kCode = 0,
  kResourceName = 1,
  kUnit = 2,
  kLimitPrice = 3,
  kBudgetPrice = 4,
  kPriceOverride = 5,
  kQuotaConsumption = 6,
  kQuantityAdjustment = 7,
  kAdjustedResult = 8,
  kCombinationShare = 9,
  kChoice = 10,
  kReplacedCode = 11,
};

// Property rows of VSFlexGrid6.
enum PropertyRow : int {
  kFeeRow = 1,
  kRebarRow = 2,
  kTidalRow = 3,
  kTunnelRow = 4,
  kBlastingRow = 5,
  kCombinationRow = 6,
  kAnchorRow = 8,
  kStoneRow = 9,
  kLabourRow = 13,
  kMaterialRow = 14,
  kMachineRow = 15,
};

// The number the cell's text begins with (0 when none).
double Number(const grid::Grid& g, int r, int c);
// That number as a code (rounded to the nearest whole number).
long Code(const grid::Grid& g, int r, int c);
std::string Trimmed(const grid::Grid& g, int r, int c);
bool Blank(const grid::Grid& g, int r, int c);
// Decimal text: "0.5", "-0.25", "12.5".
std::string DecimalText(double x);
// Plain number: ".5", "-.25", "12.5".
std::string PlainNumber(double x);
// A price or other number shown only when it is not 0.
std::string NonZeroText(double x);
// The first composition line (1 ..) whose code is `code`; 0 when none.
int FindLine(const grid::Grid& g, long code);
// A consumption shown in the composition: a stored value strictly between 0 and 1 gets its
// leading 0 (".5" -> "0.5"); a bracketed one and every other text stays as stored.
std::string ShownConsumption(std::string_view stored);
bool BeginsBracketed(std::string_view text);

}  // namespace hyd::quotapanels

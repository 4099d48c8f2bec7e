#pragma once
// The forms in which the main window's quota panes store an adjustment: QuotaProperties
// (column 28, written by nobody else), and the panes' QuotaCombination and FeeSwitches. A row
// whose column 28 is not empty holds its columns 22 and 23 in these forms.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "quota/StoredAdjustment.h"

namespace hyd {

inline constexpr int kPropertyRowCount = 15;

// A composition line's code and the code of the library resource it replaced.
struct ReplacedCode {
  long code = 0;
  long replaced = 0;
};

struct QuotaProperties {
  std::array<std::string, kPropertyRowCount> values;  // property rows 1..15
  std::vector<ReplacedCode> replacements;
};

// Section 1 (the fifteen values with "," and "，" removed, trimmed, an empty one as " ", joined by
// ","); for an adjusted row followed by " ┊ ", section 2 (pairs in short form) and " ┊ " three
// times more.
std::string EncodeQuotaProperties(const QuotaProperties& properties, bool adjusted);

// Reads column 28: cut at "┊" (at most eight sections, each trimmed); section 1 cut into at most
// twenty fields, each trimmed, into rows 1..15; from section 2 (50 fields) the pairs among fields
// 1 to 48 whose code is above 0.
QuotaProperties DecodeQuotaProperties(std::string_view cell);

// The panes' QuotaCombination: pairs of code and typed adjustment, both in short form.
std::string EncodePaneQuantities(const std::vector<CodeValue>& pairs);
// The pairs of a stored pane cell (199 fields): every pair of fields 1 and 2, 3 and 4, …
std::vector<CodeText> ReadPaneQuantities(std::string_view cell);

// The five entries of the fee-switch list: 措施费, 间接费, 利润, 税金, 定额阶段系数.
using PaneFeeSwitches = std::array<bool, 5>;
// "" when all five are ticked, else "222," then 措施费, 1, 间接费, 1, 利润, 税金, 定额阶段系数.
std::string EncodePaneFeeSwitches(const PaneFeeSwitches& ticked);
// The entries as the panes show a stored cell: all ticked unless it reads 222; then an entry is
// unticked when its field (2, 4, 6, 7, 8) reads 0.
PaneFeeSwitches ReadPaneFeeSwitches(std::string_view cell);

}  // namespace hyd

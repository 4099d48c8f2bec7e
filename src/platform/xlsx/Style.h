#pragma once
// Cell looks as the exporters set them: each setting is applied to a range in program order, and
// a cell's look at save is all the settings that cover it folded in that order.
#include <cstddef>
#include <optional>
#include <string>

namespace xlsx {

enum HAlign : int { kHAlignCenter = -4108, kHAlignLeft = -4131, kHAlignRight = -4152 };
enum VAlignCode : int { kVAlignCenter = -4108 };
enum LineStyle : int { kLineNone = -4142, kLineContinuous = 1, kLineDouble = -4119 };
enum Edge : int { kEdgeLeft = 7, kEdgeTop = 8, kEdgeBottom = 9, kEdgeRight = 10 };

// The number format of text cells: what they hold is saved as text, never as a number.
inline constexpr const char* kTextFormat = "@";

struct Style {
  std::optional<std::string> fontName;
  std::optional<double> fontSize;
  std::optional<bool> bold, italic, wrap;
  std::optional<int> hAlign, vAlign;
  // Line styles per side (LineStyle), unset = none.
  std::optional<int> left, top, right, bottom;
  // The spreadsheet's number format code ("0.00", "@"). Empty, a number shows as many decimals
  // as the text it was saved from (see Save); kTextFormat keeps a cell's text as text, digits
  // and all, as a column of codes needs.
  std::string numberFormat;

  // Every setting of `later` replaces this one's.
  void Apply(const Style& later);
  bool operator==(const Style&) const = default;
};

// Equal for equal styles.
struct StyleHash {
  std::size_t operator()(const Style& s) const;
};

}  // namespace xlsx

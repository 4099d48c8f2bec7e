#include "worksheet/LevelsAndFill.h"

#include <algorithm>
#include <vector>

#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/RowStyle.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace col = worksheet_columns;

namespace {

constexpr int kMaxStyledLevel = 101;  // the display tables end here

bool HasQuotaNumber(const grid::Grid& sheet, int row) { return CellNumber(sheet, row, col::QuotaNumber) >= 1; }

int LastColumn(const grid::Grid& sheet) { return std::min(sheet.Cols(), kWorksheetColumnCount) - 1; }

int16_t Checked16(long value) {
  if (value < -32768 || value > 32767) throw vb::Error(vb::kOverflow);
  return static_cast<int16_t>(value);
}

}  // namespace

int LevelBlockEnd(const grid::Grid& sheet, int anchor, double anchorLevel) {
  for (int r = anchor + 1; r < sheet.Rows(); ++r) {
    if (IsQuotaRow(sheet, r)) continue;
    if (CellNumber(sheet, r, col::Level) <= anchorLevel) return r;
  }
  return sheet.Rows();
}

bool DeletionStrandsRows(const grid::Grid& sheet, int first, int last) {
  for (int r = first; r <= last && r < sheet.Rows(); ++r) {
    if (IsQuotaRow(sheet, r)) continue;
    const double level = CellNumber(sheet, r, col::Level);
    if (level >= 1 && LevelBlockEnd(sheet, r, level) > last + 1) return true;
  }
  return false;
}

int PricedItemRowIn(const grid::Grid& sheet, int first, int last) {
  for (int r = first; r <= last && r < sheet.Rows(); ++r) {
    if (IsQuotaRow(sheet, r)) continue;
    const std::string kind = CellTrimmed(sheet, r, col::RowKind);
    if (kind == "DJ" || kind == "8" || CellNumber(sheet, r, col::BuildInstallCost) != 0) return r;
  }
  return 0;
}

void RestyleRowForLevel(grid::Grid& sheet, int row, int level, const DisplaySettings& display, bool outlineForm) {
  if (level >= 1 && level <= 79) {
    sheet.SetCell(grid::CellAlignment, row, col::Name, display.LevelNameAlignment[level]);
    sheet.SetCell(grid::CellForeColor, row, col::Level, row, LastColumn(sheet), display.LevelTextColor[level]);
  } else if (HasQuotaNumber(sheet, row)) {
    sheet.SetCell(grid::CellAlignment, row, col::Name, display.LevelNameAlignment[kQuotaRowLevel]);
    sheet.SetCell(grid::CellForeColor, row, col::Name, row, LastColumn(sheet), display.LevelTextColor[kQuotaRowLevel]);
    sheet.SetTextMatrix(row, col::Name, display.QuotaNamePrefix + CellTrimmed(sheet, row, col::Name));
  }
  sheet.SetTextMatrix(row, col::ItemNumber, display.LevelNamePrefix[level] + CellTrimmed(sheet, row, col::ItemNumber));
  if (outlineForm && !HasQuotaNumber(sheet, row)) {
    sheet.SetIsSubtotal(row, true);
    sheet.SetRowOutlineLevel(row, level);
  }
}

bool ShiftLevelBlock(grid::Grid& sheet, int anchor, int delta, const DisplaySettings& display, bool outlineForm) {
  if (anchor < 1 || anchor >= sheet.Rows()) return false;
  long a = vb::CLng(CellNumber(sheet, anchor, col::Level));
  if (delta < 0 && a < 2) return false;
  if (delta > 0 && a < 1) {
    // A blank user row may be demoted: it counts as level 1.
    bool blank = CellNumber(sheet, anchor, col::RowId) > 80;
    for (int c = col::Fixed; c <= col::QuotaNumber && blank; ++c) blank = CellBlank(sheet, anchor, c);
    if (!blank) return false;
    a = 1;
  }
  const int end = LevelBlockEnd(sheet, anchor, static_cast<double>(a));
  const int lastStyled = std::min(end, sheet.Rows() - 1);
  // Every new level first, so that a level past the display tables refuses the whole move.
  std::vector<std::string> levels;
  std::vector<long> slots;
  for (int r = anchor; r <= lastStyled; ++r) {
    const double level = CellNumber(sheet, r, col::Level);
    std::string text = sheet.TextMatrix(r, col::Level);
    double shifted = level;
    if (r == anchor) {
      shifted = static_cast<double>(a + delta);
      text = DecimalText(shifted);
    } else if (r < end && level > static_cast<double>(a)) {
      shifted = level + delta;
      text = DecimalText(shifted);
    }
    const long slot = vb::CLng(shifted);
    if (slot < 0 || slot > kMaxStyledLevel) return false;
    levels.push_back(text);
    slots.push_back(slot);
  }
  for (int r = anchor; r <= lastStyled; ++r) {
    sheet.SetTextMatrix(r, col::Level, levels[r - anchor]);
    RestyleRowForLevel(sheet, r, static_cast<int>(slots[r - anchor]), display, outlineForm);
  }
  return true;
}

FillCounter ReadFillCounter(const std::string& s) {
  if (s.empty()) throw vb::Error(vb::kInvalidProcedureCall);
  FillCounter counter;
  const std::u32string chars = text::ToU32(s);
  size_t digits = 0;
  while (digits < chars.size() && chars[chars.size() - 1 - digits] >= U'0' && chars[chars.size() - 1 - digits] <= U'9')
    ++digits;
  if (digits == 0) {
    counter.letters = true;
    counter.start = text::AscGbk(text::FromCodePoint(chars.back()));
    counter.stem = text::FromU32(chars.substr(0, chars.size() - 1));
    return counter;
  }
  // The counter is a 16-bit number: a longer run of digits overflows at once.
  long value = 0;
  for (size_t i = chars.size() - digits; i < chars.size(); ++i) {
    value = value * 10 + static_cast<long>(chars[i] - U'0');
    Checked16(value);
  }
  counter.start = static_cast<int>(value);
  counter.stem = text::FromU32(chars.substr(0, chars.size() - digits));
  return counter;
}

std::string FillText(const FillCounter& counter, int step) {
  const int16_t next = Checked16(static_cast<long>(counter.start) + step);
  if (counter.letters) return counter.stem + text::ChrGbk(next);
  return counter.stem + std::to_string(next);
}

bool FillDown(const FillContext& ctx, int startRow, int c) {
  grid::Grid& sheet = ctx.sheet;
  if (c < 0 || c == col::QuotaNumber || c >= col::FeeClass) return false;
  if (startRow < 1 || startRow >= sheet.Rows()) return false;
  const FillCounter counter = ReadFillCounter(CellTrimmed(sheet, startRow, c));
  const double startLevel = CellNumber(sheet, startRow, col::Level);
  const std::string levelText = DecimalText(startLevel);
  const bool itemColumn = c <= col::ItemNumber;
  const double lastStandardId = ctx.bill ? 80 : 99;
  int step = 0;
  for (int r = startRow + 1; r < sheet.Rows(); ++r) {
    if (itemColumn) {
      if (CellNumber(sheet, r, col::QuotaNumber) != 0 || !CellBlank(sheet, r, col::ItemNumber) ||
          CellNumber(sheet, r, col::Level) < startLevel || CellNumber(sheet, r, col::RowId) <= lastStandardId)
        break;
    } else if (!CellBlank(sheet, r, c)) {
      break;
    }
    sheet.SetTextMatrix(r, c, FillText(counter, ++step));
    // Only an item fill makes the rows items of the start row's level: a quantity or a name
    // filled down a run of quota rows leaves them quota rows.
    if (itemColumn) sheet.SetTextMatrix(r, col::Level, levelText);
    const long w = vb::CLng(CellNumber(sheet, r, col::Level));
    if (c == col::ItemNumber)
      sheet.SetTextMatrix(r, col::ItemNumber, ctx.display.LevelNamePrefix[w] + CellTrimmed(sheet, r, col::ItemNumber));
    if (w > 0 && w < 50) {
      sheet.SetCell(grid::CellAlignment, r, col::Name, ctx.display.LevelNameAlignment[w]);
      sheet.SetCell(grid::CellForeColor, r, col::Level, r, LastColumn(sheet), ctx.display.LevelTextColor[w]);
    }
  }
  return true;
}

}  // namespace hyd::worksheet

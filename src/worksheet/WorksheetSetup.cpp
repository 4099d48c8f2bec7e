#include "worksheet/WorksheetSetup.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "platform/grid/GridTypes.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

const std::array<std::string_view, kWorksheetColumnCount> kColumnCaptions{
    "",         "级别",     "项目节号", "项目节或定额名称", "定额号",   "单位",     "数量",     "费率号",
    "序号",     "标识号",   "调整情况", "定额情况",         "措施费",   "现场经费", "间接费",   "建筑安装费",
    "单价",     "概预算金额", "定额数量", "调整说明",       "计算式",   "定额抽换", "定额组合", "定额数据",
    "预算价",   "备注",     "六费",     "材料补差",         "定额属性", "清单说明", "备份4"};

namespace {

constexpr double kCaptionRowHeight = 350;
constexpr std::array<double, 8> kFirstWidths{300, 500, 980, 3500, 900, 900, 1000, 1100};

// The name cell's alignment by the row's level; a row that is neither item nor quota keeps its
// own. A cell already so is left as it is (an open of a long project has set it on every row).
// The row's texts and styles are looked at in place, once.
void AlignNameCell(grid::Grid& sheet, int row, const DisplaySettings& display) {
  const grid::RowTextsView texts = sheet.RowTexts(row);
  auto number = [&texts](int col) {
    return static_cast<std::size_t>(col) < texts.size() ? vb::Val(texts[static_cast<std::size_t>(col)]) : 0.0;
  };
  int alignment;
  if (const double level = number(WorksheetColumn::Level); level > 0 && level < 50) {
    alignment = display.LevelNameAlignment[static_cast<long>(std::lround(level))];
  } else if (number(WorksheetColumn::QuotaNumber) >= 1) {
    alignment = display.LevelNameAlignment[kQuotaRowLevel];
  } else {
    return;
  }
  const std::span<const uint32_t> styles = sheet.RowStyleIds(row);
  const uint32_t id = static_cast<std::size_t>(WorksheetColumn::Name) < styles.size() ? styles[WorksheetColumn::Name] : 0;
  const grid::CellStyle* own = sheet.StyleOf(id);
  if (own != nullptr && own->alignment == alignment) return;
  sheet.SetCell(grid::CellAlignment, row, WorksheetColumn::Name, alignment);
}

}  // namespace

void SetUpWorksheetGrid(grid::Grid& sheet, const WorksheetSetupOptions& options, const DisplaySettings& display) {
  sheet.SetCols(kWorksheetColumnCount);
  if (options.starting) {
    for (int c = 0; c < static_cast<int>(kFirstWidths.size()); ++c) sheet.SetColWidth(c, kFirstWidths[c]);
  }
  for (int c = 8; c <= 11; ++c) sheet.SetColWidth(c, 0);
  if (options.starting) {
    for (int c = 12; c <= 14; ++c) sheet.SetColWidth(c, 0);
    sheet.SetColWidth(WorksheetColumn::BuildInstallCost, 1200);
    sheet.SetColWidth(WorksheetColumn::UnitPrice, 1100);
    sheet.SetColWidth(WorksheetColumn::EstimateAmount, 0);
  }
  sheet.SetColWidth(WorksheetColumn::QuotaQuantity, 0);
  sheet.SetColWidth(WorksheetColumn::AdjustmentNote, 900);
  for (int c = 20; c < kWorksheetColumnCount; ++c) sheet.SetColWidth(c, 0);

  if (sheet.FixedRows() < 1 && sheet.Rows() > 0) sheet.SetFixedRows(1);
  if (sheet.Rows() > 0) {
    sheet.SetRowHeight(0, kCaptionRowHeight);
    for (int c = 0; c < kWorksheetColumnCount; ++c) sheet.SetTextMatrix(0, c, kColumnCaptions[c]);
  }
  if (options.projectKind == 3) sheet.SetColWidth(WorksheetColumn::EstimateAmount, 0);

  for (int c = 0; c <= 5; ++c)
    sheet.SetColAlignment(c, c == WorksheetColumn::ItemNumber ? grid::kAlignLeftCenter : grid::kAlignCenterCenter);
  for (int c = 0; c < kWorksheetColumnCount; ++c) sheet.SetFixedAlignment(c, grid::kAlignCenterCenter);

  if (sheet.Rows() > 1) {
    // A whole number's text as DecimalText gives it, without the general number formatting; a
    // row that holds its number already (every row of a file read) is left as it is.
    // The rows are asked for in order: each number is the one before counted up in place, its
    // digits at the end of `digits`.
    char digits[16];
    char* const end = digits + sizeof digits;
    char* first = end;
    int last = -1;
    sheet.SetColumnTexts(WorksheetColumn::Serial, 1, sheet.Rows() - 1, [&](int row) {
      if (row == last + 1 && first != end) {
        char* at = end - 1;
        while (at >= first && *at == '9') *at-- = '0';
        if (at < first) *--first = '1';
        else ++*at;
      } else {
        char written[16];
        const std::to_chars_result stop = std::to_chars(written, written + sizeof written, row);
        const std::size_t n = static_cast<std::size_t>(stop.ptr - written);
        first = end - n;
        std::memcpy(first, written, n);
      }
      last = row;
      return std::string_view(first, static_cast<std::size_t>(end - first));
    });
  }
  for (int row = 1; row < sheet.Rows(); ++row) {
    AlignNameCell(sheet, row, display);
    sheet.SetRowHeight(row, display.RowHeight);
    // No check box: a cell without one is left as it is.
    const grid::CellStyle* own = sheet.StyleAt(row, WorksheetColumn::ItemNumber);
    if (own != nullptr && own->checked != grid::kCheckNone)
      sheet.SetCell(grid::CellChecked, row, WorksheetColumn::ItemNumber, grid::kCheckNone);
  }
}

std::string_view StartingHint(int projectKind) {
  if (projectKind == 1) return "选定各项，再添加项目节";
  if (projectKind == 3) return "选定章号，再添加节小节";
  return {};
}

std::string SelectionStatisticsText(const grid::Grid& sheet, int r1, int c1, int r2, int c2) {
  const int count = r2 >= r1 ? r2 - r1 + 1 : 0;
  double sum = 0;
  // A cell no number holds (a 200-digit name) is left out, as is one that would take the sum
  // beyond any number.
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) {
      try {
        const double next = sum + CellNumber(sheet, r, c);
        if (std::isfinite(next)) sum = next;
      } catch (const vb::Error&) {
      }
    }
  if (count <= 0) return "计数:0 累计:0 平均:";
  const double average = vb::Int(sum / count * 1000 + 0.500001) / 1000;
  return "计数:" + DecimalText(count) + " 累计:" + DecimalText(sum) + " 平均:" + DecimalText(average);
}

void ExpandEveryNode(grid::Grid& sheet) {
  for (int row = 1; row < sheet.Rows(); ++row)
    if (sheet.IsCollapsed(row) != grid::kOutlineExpanded) sheet.SetIsCollapsed(row, grid::kOutlineExpanded);
}

}  // namespace hyd::worksheet

#include "worksheet/WorksheetSetup.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/grid/GridTypes.h"
#include "platform/vb/Digits.h"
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

// The alignment of the name cell by the row's level; none for a row that is neither item nor
// quota (it keeps its own).
std::optional<int> NameAlignmentOf(const grid::RowTextsView& texts, const DisplaySettings& display) {
  auto number = [&texts](int col) {
    return static_cast<std::size_t>(col) < texts.size() ? vb::Val(texts[static_cast<std::size_t>(col)]) : 0.0;
  };
  return hyd::NameAlignmentOf(number(WorksheetColumn::Level), number(WorksheetColumn::QuotaNumber), display);
}

// The style of cell c among a row's style ids, null for none.
const grid::CellStyle* StyleIn(const grid::Grid& sheet, std::span<const uint32_t> styles, int c) {
  return sheet.StyleOf(static_cast<std::size_t>(c) < styles.size() ? styles[static_cast<std::size_t>(c)] : 0);
}

}  // namespace

void SetUpWorksheetGrid(grid::Grid& sheet, const WorksheetSetupOptions& options, const DisplaySettings& display) {
  // The rows a reading set up already, while the worksheet stands as the reading left it.
  const RowsSetUp& done = options.readSetUp;
  const bool passOver = done.version != 0 && done.version == sheet.TextVersion() && done.height == display.RowHeight &&
                        sheet.Cols() == kWorksheetColumnCount && done.first >= 1 && done.first < done.end &&
                        done.end <= sheet.Rows();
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

  // One pass over the rows, each row's texts and styles looked at in place (an open of a long
  // project has set most of what follows on every row already, and a cell that is so is left as
  // it is): the serial number, a whole number's text as DecimalText gives it, counted up from the
  // row before; the name's alignment by the level; the height; no check box.
  vb::DecimalCounter serials;
  for (int row = 1; row < sheet.Rows(); ++row) {
    if (passOver && row == done.first) {
      // On after them, the serial number that of the last of them.
      row = done.end - 1;
      serials.Set(static_cast<std::uint64_t>(row));
      continue;
    }
    const std::string_view serial = serials.Next();
    const grid::RowTextsView texts = sheet.RowTexts(row);
    const std::optional<int> alignment = NameAlignmentOf(texts, display);
    const std::string_view held =
        static_cast<std::size_t>(WorksheetColumn::Serial) < texts.size() ? std::string_view(texts[WorksheetColumn::Serial]) : "";
    if (held != serial) sheet.SetTextMatrix(row, WorksheetColumn::Serial, serial);
    bool restyled = false;
    const std::span<const uint32_t> styles = sheet.RowStyleIds(row);  // until the row is restyled
    if (alignment) {
      const grid::CellStyle* own = StyleIn(sheet, styles, WorksheetColumn::Name);
      if (own == nullptr || own->alignment != *alignment) {
        sheet.SetCell(grid::CellAlignment, row, WorksheetColumn::Name, *alignment);
        restyled = true;
      }
    }
    sheet.SetRowHeight(row, display.RowHeight);
    const grid::CellStyle* own = restyled ? sheet.StyleAt(row, WorksheetColumn::ItemNumber)
                                          : StyleIn(sheet, styles, WorksheetColumn::ItemNumber);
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

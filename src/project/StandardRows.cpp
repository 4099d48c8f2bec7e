#include "project/StandardRows.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"

namespace hyd {

namespace {

using namespace worksheet_columns;

struct StandardRow {
  int rowId;
  std::string_view level, number, name;
  bool clearsLevelAndNumber;  // columns 1 and 2 are cleared (when no text is given for them)
};

constexpr std::array<StandardRow, 29> kEstimateRows{{
    {1, "", "", "Ⅰ  工程部分", true},
    {2, "", "", "第一部分  建筑工程", true},
    {3, "", "", "第二部分  机电设备及安装工程", true},
    {4, "", "", "第三部分  金属结构设备及安装工程", true},
    {5, "", "", "第四部分  临时工程", true},
    {6, "", "", "第五部分  独立费用", true},
    {7, "", "", "一至五部分合计（2+3+4+5+6）", true},
    {8, "", "", "预备费（9+10）", true},
    {9, "2", "1", "基本预备费", false},
    {10, "2", "2", "价差预备费", false},
    {11, "", "", "建设期还贷利息", true},
    {12, "", "", "送出工程", true},
    {13, "", "", "静态总投资（7+9+12）", true},
    {14, "", "", "工程部分投资合计（10+11+13）", true},
    {15, "", "", "Ⅱ  征地和环境部分", true},
    {16, "", "", "第一项  水库淹没处理补偿费", true},
    {17, "", "", "第二项  建设及施工场地征用费", true},
    {18, "", "", "第三项  水土保持工程及补偿费", true},
    {19, "", "", "第四项  环境保护补偿费", true},
    {20, "", "", "一至四项合计（16+17+18+19）", true},
    {21, "", "", "预备费（22+23）", true},
    {22, "2", "1", "基本预备费", false},
    {23, "2", "2", "价差预备费", false},
    {24, "", "", "建设期还贷利息", true},
    {25, "", "", "静态总投资（20+22）", true},
    {26, "", "", "征地和环境部分投资合计（23+24+25）", true},
    {27, "", "", "Ⅲ  工程总投资合计", true},
    {28, "", "", "静态总投资（13+25）", false},
    {29, "", "", "工程总投资（14+26）", true},
}};

constexpr std::array<StandardRow, 14> kBillRows{{
    {20, "1", "一", "建筑工程", false},
    {21, "1", "二", "机电设备及安装工程", false},
    {22, "1", "三", "金属结构设备及安装工程", false},
    {23, "1", "四", "施工临时工程", false},
    {24, "1", "五", "其他费用", false},
    {8, "", "", "第一至五部分清单合计", true},
    {9, "", "", "已包含在清单合计中的专项暂定金额小计", true},
    {10, "", "", "清单合计减去专项暂定金额", true},
    {11, "", "", "计日工合计", true},
    {12, "2", "1.", "计日工劳务", false},
    {13, "2", "2.", "计日工材料", false},
    {14, "2", "3.", "计日工机械", false},
    {15, "", "", "不可预见费（暂定金额）", true},
    {16, "", "", "投标价", true},
}};

void WriteRow(grid::Grid& g, int r, const StandardRow& s, bool estimate) {
  g.SetTextMatrix(r, Fixed, "");
  if (estimate) g.SetTextMatrix(r, Unit, "");
  if (!s.level.empty()) {
    g.SetTextMatrix(r, Level, s.level);
    g.SetTextMatrix(r, ItemNumber, s.number);
  } else if (s.clearsLevelAndNumber) {
    g.SetTextMatrix(r, Level, "");
    g.SetTextMatrix(r, ItemNumber, "");
  }
  g.SetTextMatrix(r, Name, s.name);
}

}  // namespace

void WriteStandardRowNames(const ProjectData& d) {
  grid::Grid& g = d.Sheet;
  const int16_t kind = d.State.ProjectKind;
  if (kind != 1 && kind != 3) return;
  for (int r = 1; r < g.Rows(); ++r) {
    const double id = vb::Val(g.TextMatrix(r, RowId));
    const std::span<const StandardRow> rows = kind == 1 ? std::span<const StandardRow>(kEstimateRows)
                                                         : std::span<const StandardRow>(kBillRows);
    for (const StandardRow& s : rows)
      if (id == s.rowId) WriteRow(g, r, s, kind == 1);
  }
}

std::string_view StandardRowName(int projectKind, double rowId) {
  if (projectKind != 1 && projectKind != 3) return {};
  const std::span<const StandardRow> rows =
      projectKind == 1 ? std::span<const StandardRow>(kEstimateRows) : std::span<const StandardRow>(kBillRows);
  for (const StandardRow& s : rows)
    if (rowId == s.rowId) return s.name;
  return {};
}

namespace {

// A standard row as a new project styles it: the level's alignment and colour, the level prefix
// before its number, its height and the "111" marker of the rows priced by hand; an estimate's
// part heads take their final identifiers.
void StyleStandardRow(const ProjectData& d, int r) {
  grid::Grid& g = d.Sheet;
  const DisplaySettings& s = d.Display;
  const bool bill = d.State.ProjectKind == 3;
  const int last = g.Cols() - 1;
  const long level = vb::FixTo<long>(vb::Int(vb::Val(g.TextMatrix(r, Level))));
  if (level >= 1 && level <= 49) {
    g.SetCell(grid::CellAlignment, r, Name, s.LevelNameAlignment[level]);
    g.SetCell(grid::CellForeColor, r, 1, r, last, s.LevelTextColor[level]);
  } else {
    g.SetCell(grid::CellAlignment, r, Name, grid::kAlignLeftCenter);
  }
  if (level >= 0 && level <= 101)
    g.SetTextMatrix(r, ItemNumber, s.LevelNamePrefix[level] + text::Trim(g.TextMatrix(r, ItemNumber)));
  if (g.TextMatrix(r, 0).empty() && g.TextMatrix(r, 1).empty() && g.TextMatrix(r, 2).empty())
    g.SetCell(grid::CellAlignment, r, Name, grid::kAlignLeftCenter);
  const double id = vb::Val(g.TextMatrix(r, RowId));
  if (!bill) {
    if ((id >= 9 && id <= 12) || (id >= 22 && id <= 24)) g.SetTextMatrix(r, PriceOverrides, "111");
    if ((id >= 2 && id <= 6) || (id >= 16 && id <= 19)) g.SetTextMatrix(r, RowId, vb::StrTrim(id + 80));
  } else if (id == 9 || (id >= 12 && id <= 15)) {
    g.SetTextMatrix(r, PriceOverrides, "111");
  }
  g.SetRowHeight(r, s.RowHeight);
}

// The RowId at row r (from 1) of a new project's worksheet: a bill's five parts 20 to 24, then
// its closing rows 8 to 16; an estimate's rows 1 to 29.
int NewProjectRowId(bool bill, int r) { return bill ? (r <= 5 ? r + 19 : r + 2) : r; }

}  // namespace

void BuildNewProjectRows(const ProjectData& d) {
  grid::Grid& g = d.Sheet;
  const bool bill = d.State.ProjectKind == 3;
  d.Resources.RestoreLibraryValues();
  for (int r = 1; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
  d.State.ProjectPath.clear();
  g.SetRows(bill ? 15 : 30);
  for (int r = 1; r < g.Rows(); ++r) g.SetTextMatrix(r, RowId, vb::StrTrim(NewProjectRowId(bill, r)));
  WriteStandardRowNames(d);
  for (int r = 1; r < g.Rows(); ++r) StyleStandardRow(d, r);
  d.Records.WorksheetSetUp = 1;
}

int AppendBillStandardRows(const ProjectData& d) {
  grid::Grid& g = d.Sheet;
  const int first = g.Rows();
  g.SetRows(first + static_cast<int>(kBillRows.size()));
  for (int i = 0; i < static_cast<int>(kBillRows.size()); ++i) {
    const int r = first + i;
    for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
    g.SetTextMatrix(r, RowId, vb::StrTrim(NewProjectRowId(true, i + 1)));
    WriteRow(g, r, kBillRows[static_cast<std::size_t>(i)], false);
    StyleStandardRow(d, r);
  }
  return first;
}

void BuildFreeTableRows(const ProjectData& d) {
  grid::Grid& g = d.Sheet;
  g.Clear();
  g.SetRows(20);
  for (int r = 1; r <= 19; ++r) {
    g.SetRowHeight(r, d.Display.RowHeight);
    g.SetTextMatrix(r, RowId, vb::StrTrim(80 + r));
  }
}

// The usual identifier, a few plain digits, is read without the general number reader (an open
// of a long project reads every row's).
double RowIdentifierOf(std::string_view cell, bool& numeric) {
  if (!cell.empty() && cell.size() <= 9) {
    long value = 0;
    std::size_t i = 0;
    for (; i < cell.size(); ++i) {
      const unsigned digit = static_cast<unsigned char>(cell[i]) - static_cast<unsigned>('0');
      if (digit > 9) break;
      value = value * 10 + static_cast<long>(digit);
    }
    if (i == cell.size()) {
      numeric = true;
      return static_cast<double>(value);
    }
  }
  numeric = vb::IsNumericText(cell);
  return vb::Val(cell);
}

void RowIdentifierSurvey::Saw(int row, std::string_view cell) {
  bool numeric = false;
  const double id = RowIdentifierOf(cell, numeric);
  if (id > largest) largest = id;
  if (firstLacking < 0 && (id == 0 || !numeric)) firstLacking = row;
  if (id == 2 && firstTwo < 0) firstTwo = row;
  if (id == 9 && firstNine < 0) firstNine = row;
}

void RepairRowIdentifiers(const ProjectData& d, const RowIdentifierSurvey& survey) {
  grid::Grid& g = d.Sheet;
  const bool bill = d.State.ProjectKind == 3;
  const double stop = bill ? 9 : 2;
  // One look at every row finds the largest identifier and the first row above the stop row
  // that lacks one (most files have none, and the rows are not read again), unless the reading
  // that filled them saw it already.
  RowIdentifierSurvey seen = survey;
  if (seen.version == 0 || seen.version != g.TextVersion()) {
    seen = {};
    for (int r = 1; r < g.Rows(); ++r) seen.Saw(r, g.TextMatrix(r, RowId));
  }
  double m = seen.largest;
  const int stopRow = bill ? seen.firstNine : seen.firstTwo;
  const int first = seen.firstLacking >= 0 && (stopRow < 0 || seen.firstLacking < stopRow) ? seen.firstLacking : -1;
  if (first < 0) return;
  // A row written below takes a new identifier only for itself: each row read from here on
  // still holds the one the pass above read.
  for (int r = first; r < g.Rows(); ++r) {
    bool numeric = false;
    const double id = RowIdentifierOf(g.TextMatrix(r, RowId), numeric);
    if (id == stop) break;
    if (id == 0 || !numeric) {
      m = std::max(m, 80.0) + 1;
      g.SetTextMatrix(r, RowId, vb::StrTrim(m));
    }
  }
}

}  // namespace hyd

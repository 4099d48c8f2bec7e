#include "worksheet/CurrentRowRefresh.h"

#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace {

namespace col = worksheet_columns;

constexpr int32_t kUnresolvedReferenceColor = 0xD9D9FF;  // RGB(255, 217, 217)

bool LockedByOption(const grid::Grid& sheet, int row, int lock) {
  switch (lock) {
    case 1: return !CellBlank(sheet, row, col::Fixed);
    case 2: return !CellBlank(sheet, row, col::Level);
    case 3: return !CellBlank(sheet, row, col::ItemNumber);
    case 4:
      return !CellBlank(sheet, row, col::Fixed) || !CellBlank(sheet, row, col::Level) ||
             !CellBlank(sheet, row, col::ItemNumber);
    case 5: return IsQuotaRow(sheet, row);
    case 6: return !CellBlank(sheet, row, col::Name);
    default: return false;
  }
}

bool ColumnLocked(int col, double quota, double id, bool estimate, bool freeTable) {
  if (col == 11 || col == 18 || col == 19 || col == 20) return true;
  if (quota < 1 && col == 7) return true;
  if (quota >= 1 && col <= 2) return true;
  if (estimate && id >= 1 && id <= 80 && col <= 3) return true;
  if (estimate && id >= 80 && id <= 99 && col <= 2) return true;
  if (!estimate && !freeTable && id >= 9 && id <= 16 && col <= 3) return true;
  return false;
}

// Numbers of the 3322 form lose the digit before the point below 1 (0.9 reads ".9").
std::string ShortNumber(double v) { return vb::StrTrim(v); }

}  // namespace

std::string TotalPriceAdjustmentText(const std::string& coefficients) {
  const double v = vb::Val(coefficients);
  if (v <= 0) return {};
  if (v != 3322) return "总价调整：[" + DecimalText(v) + "]";
  const auto fields = SplitRecord(text::Trim(coefficients), Splitter::ResourceFactors);
  auto factor = [&fields](std::size_t i) {
    const double f = i < fields.size() ? vb::Val(fields[i]) : 0;
    return f == 0 ? 1.0 : f;
  };
  return "总价调整：[工=" + ShortNumber(factor(1)) + "] [料=" + ShortNumber(factor(2)) + "] [机=" +
         ShortNumber(factor(3)) + "]";
}

std::string RowPositionPanelText(const grid::Grid& sheet, int row, int projectKind, std::string panel4) {
  const bool estimate = projectKind == 1;
  const bool bill = projectKind == 3;
  const int last = sheet.Rows() - 1;
  if ((estimate && last > 32) || (bill && last > 16)) panel4 = " " + DecimalText(row) + "/" + DecimalText(last);
  if (estimate && sheet.Rows() == 30) panel4 = "选定各项，再添加项目节";
  if (bill && sheet.Rows() == 17) panel4 = "选定章号，再添加节小节";
  return panel4;
}

RowRefreshResult DecideRowRefresh(const grid::Grid& sheet, int row, int c, const RowRefreshInput& in) {
  RowRefreshResult out;
  out.panel2 = in.panel2;
  out.panel3 = in.panel3;
  out.panel4 = in.panel4;
  const bool estimate = in.projectKind == 1;
  const bool bill = in.projectKind == 3;
  const bool freeTable = in.projectSubKind == 88;
  const double id = CellNumber(sheet, row, col::RowId);
  const double kind = CellNumber(sheet, row, col::RowKind);
  const double quota = CellNumber(sheet, row, col::QuotaNumber);
  const bool dj = CellTrimmed(sheet, row, col::RowKind) == "DJ";

  if (c <= 6 && in.lockGridRows > 0 && LockedByOption(sheet, row, in.lockGridRows)) out.editable = false;
  if (ColumnLocked(c, quota, id, estimate, freeTable)) out.editable = false;

  if (estimate) out.rowCommands = !(id >= 1 && id <= 80);
  else if (bill) out.rowCommands = !(id >= 8 && id <= 16);
  out.addQuotaButton = out.addQuotaMenu = out.rowCommands;

  if (estimate) {
    out.unitPriceButton = id > 80 && quota < 10000;
    if (dj) out.addQuotaButton = out.addQuotaMenu = false;
    else if (id >= 1 && id <= 80) out.addQuotaButton = false;
    else out.addQuotaButton = out.addQuotaMenu = true;
  } else if (bill) {
    const bool insured = kind == 8001 || kind == 8002;
    if (id > 16 && quota < 10000) {
      if (insured) {
        out.panel3.clear();
        out.addQuotaButton = false;
        out.unitPriceButton = false;
      } else {
        out.unitPriceButton = true;
      }
    } else {
      out.unitPriceButton = false;
    }
    if (dj) out.addQuotaButton = out.addQuotaMenu = false;
    else if (id >= 8 && id <= 16) out.addQuotaButton = false;
    else if (!insured) out.addQuotaButton = out.addQuotaMenu = true;
  }

  if (quota >= 10000) {
    if (kind >= 0)
      out.panel3 = CellTrimmed(sheet, row, col::AdjustmentNote) + " [" + CellTrimmed(sheet, row, col::LibraryTag) + "]";
    if (c == 4 || c == 0) out.panel2 = "双击添加定额";
    else if (c == 1) out.panel2 = "双击替换定额";
    else if (c != 6) out.panel2 = "双击调整定额";
  } else if (kind == 0) {
    const std::string userHint = c == 4 && !dj ? "双击添加定额" : "编辑按空格键";
    auto setPanel2 = [&](std::string text) {
      if (c != 6) out.panel2 = std::move(text);
    };
    if (estimate) {
      if (CellNumber(sheet, row, col::PriceOverrides) == 111) {
        setPanel2("双击设置其他费");
        out.panel3 = "其他费用未设置";
      } else if (id > 80) {
        setPanel2(userHint);
        out.panel3.clear();
      } else {
        setPanel2("");
        out.panel3.clear();
      }
    } else if (bill) {
      if (id == 9 || id == 12 || id == 13 || id == 14 || id == 15) {
        setPanel2("双击设置其他费");
        out.panel3 = "其他费用未设置";
      } else if (id == 8 || id == 10 || id == 11 || id == 16) {
        setPanel2("");
        out.panel3.clear();
      } else {
        setPanel2(userHint);
        out.panel3.clear();
      }
      const bool itemRow = !CellBlank(sheet, row, col::Fixed) || !CellBlank(sheet, row, col::Level) ||
                           !CellBlank(sheet, row, col::ItemNumber);
      if (itemRow) {
        const std::string adjustment = TotalPriceAdjustmentText(sheet.TextMatrix(row, col::QuotaQuantity));
        if (!adjustment.empty()) out.panel3 = adjustment;
      }
    }
  } else if (kind > 0 && (bill || kind == 8 || kind == 9)) {
    if (c != 6) out.panel2 = "双击设置其他费";
    out.panel3 = "其他费用已设置";
  }

  if (row + 1 < sheet.Rows() && sheet.RowHeight(row + 1) == 0) out.panel3 = "隐藏";
  if (dj) out.panel3 = "单价×数量";

  out.panel4 = RowPositionPanelText(sheet, row, in.projectKind, out.panel4);

  if (c == 6) {
    out.panel2 = "双击计算数量";
    if (!CellBlank(sheet, row, col::QuantityFormula)) {
      out.panel3 = sheet.Cell(grid::CellBackColor, row, c) == kUnresolvedReferenceColor
                       ? "[无效的单元格引用]"
                       : "＝" + CellTrimmed(sheet, row, col::QuantityFormula);
    }
  }


  if (freeTable) out.rowCommands = out.addQuotaButton = out.addQuotaMenu = true;
  return out;
}

}  // namespace hyd::worksheet

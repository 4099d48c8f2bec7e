#include "worksheet/ProjectChecks.h"

#include <array>
#include <string>

#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace col = worksheet_columns;

namespace {

constexpr std::string_view kCrLf = "\r\n";

// One list of the report: entries joined by CR LF, a row at most once.
class RowList {
 public:
  void Add(int row, const std::string& entry) {
    if (row == last_) return;
    if (!text_.empty()) text_ += kCrLf;
    text_ += entry;
    last_ = row;
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  int last_ = -1;
};

std::string RowEntry(int row) { return "    第" + std::to_string(row) + "行"; }
std::string NamedEntry(const grid::Grid& sheet, int row) { return RowEntry(row) + "：" + CellTrimmed(sheet, row, col::Name); }

double Level(const grid::Grid& sheet, int row) { return CellNumber(sheet, row, col::Level); }
bool Empty(const grid::Grid& sheet, int row, int c) { return sheet.TextMatrix(row, c).empty(); }

// An item with quota rows straight under it, and below them, before its next sibling or
// shallower item, a deeper item.
bool QuotasBeforeSubItems(const grid::Grid& sheet, int row, int lastChecked) {
  const double level = Level(sheet, row);
  if (level < 1 || row + 1 >= sheet.Rows() || CellBlank(sheet, row + 1, col::QuotaNumber)) return false;
  for (int r = row + 1; r <= lastChecked; ++r) {
    if (Level(sheet, r) > level) return true;
    if (!CellBlank(sheet, r, col::Level)) return false;
  }
  return false;
}

bool UnitPriceRowWithChildren(const grid::Grid& sheet, int row) {
  if (CellTrimmed(sheet, row, col::RowKind) != "DJ") return false;
  const int next = row + 1;
  return CellNumber(sheet, next, col::QuotaNumber) >= kFirstQuotaNumber || !CellBlank(sheet, next, col::QuotaNumber) ||
         Level(sheet, next) > Level(sheet, row);
}

bool InsuranceRow(const grid::Grid& sheet, int row) {
  const double kind = CellNumber(sheet, row, col::RowKind);
  return kind == 8001 || kind == 8002;
}

}  // namespace

std::string RowErrorReport(const grid::Grid& sheet, int projectKind, int projectSubKind) {
  const bool bill = projectKind == 3;
  const bool freeTable = bill && projectSubKind == 88;
  std::array<RowList, 7> lists;  // 一 to 六 at 1 to 6
  // The last row is read only as the next row of the one before it.
  const int lastChecked = sheet.Rows() - 2;
  for (int n = 1; n <= lastChecked; ++n) {
    const double level = Level(sheet, n);
    const double quantity = CellNumber(sheet, n, col::Quantity);
    const double quotaNumber = CellNumber(sheet, n, col::QuotaNumber);
    if (freeTable) {
      bool empty = true;
      for (int c = col::Fixed; c <= col::QuotaNumber && empty; ++c) empty = Empty(sheet, n, c);
      if (empty && (!Empty(sheet, n - 1, col::Name) || !Empty(sheet, n + 1, col::Name))) lists[1].Add(n, RowEntry(n));
    } else {
      const bool noLevelOrQuota = Empty(sheet, n, col::Level) && Empty(sheet, n, col::QuotaNumber);
      const double rowId = CellNumber(sheet, n, col::RowId);
      if ((Empty(sheet, n, col::Name) && Empty(sheet, n, col::ItemNumber) && Empty(sheet, n, col::Level)) ||
          (noLevelOrQuota && rowId > (bill ? 80 : 99)))
        lists[1].Add(n, RowEntry(n));
    }
    if (QuotasBeforeSubItems(sheet, n, lastChecked)) lists[2].Add(n, NamedEntry(sheet, n));
    if ((quotaNumber > 0 && quotaNumber < kFirstQuotaNumber) || quotaNumber > 9999999) lists[3].Add(n, NamedEntry(sheet, n));
    if (InsuranceRow(sheet, n)) {
      const bool quotaBelow = freeTable ? !CellBlank(sheet, n + 1, col::QuotaNumber)
                                        : CellNumber(sheet, n + 1, col::QuotaNumber) >= kFirstQuotaNumber;
      if (quotaBelow) lists[4].Add(n, NamedEntry(sheet, n));
    }
    if (UnitPriceRowWithChildren(sheet, n)) lists[4].Add(n, NamedEntry(sheet, n));
    if (bill && level >= 1 && quantity != 0 && Level(sheet, n + 1) > level) lists[5].Add(n, NamedEntry(sheet, n));
    if (!freeTable && level >= 1) {
      const bool noUnit = CellBlank(sheet, n, col::Unit);
      if ((noUnit && quantity != 0) || (!noUnit && quantity == 0)) lists[6].Add(n, NamedEntry(sheet, n));
    }
  }
  const std::string nl(kCrLf);
  if (!bill) {
    return "一、空行或无编码行：" + nl + lists[1].Text() + nl + nl + "二、项下先有定额（或节），后有目节（目）：" + nl +
           lists[2].Text() + nl + nl + nl + "三、定额有问题：" + nl + lists[3].Text() + nl + "四、不能有小节或定额：" + nl +
           lists[4].Text() + nl + nl + "五、有数量无单位或有单位无数量：" + nl + lists[6].Text();
  }
  return "一、空行或无编码行：" + nl + lists[1].Text() + nl + nl + "二、章下先有定额（或小节），后有节、小节（节）：" + nl +
         lists[2].Text() + nl + nl + nl + "三、定额有问题：" + nl + lists[3].Text() + nl + nl + "四、不能有小节或定额：" + nl +
         lists[4].Text() + nl + nl + "五、下列节或小节不能输入数量：" + nl + lists[5].Text() + nl + nl +
         "六、有数量无单位或有单位无数量：" + nl + lists[6].Text();
}

std::string QuotaQuantityAndFeeReport(const grid::Grid& sheet) {
  std::string noQuantity, noFee;
  int quantityCount = 0, feeCount = 0;
  for (int n = 1; n < sheet.Rows(); ++n) {
    if (!IsQuotaRow(sheet, n)) continue;
    const std::string entry = std::string(kCrLf) + RowEntry(n) + "  " + CellTrimmed(sheet, n, col::Name);
    if (CellNumber(sheet, n, col::Quantity) == 0) {
      noQuantity += entry;
      ++quantityCount;
    }
    if (Empty(sheet, n, col::FeeClass)) {
      noFee += entry;
      ++feeCount;
    }
  }
  const std::string nl(kCrLf);
  return "定额未输入数量或未进行取费检查：" + nl + nl + "一、未输入数量的行号和名称：" + noQuantity + nl + "    共计行数：" +
         std::to_string(quantityCount) + nl + nl + nl + "二、未取费的行号和名称：" + noFee + nl + "    共计行数：" +
         std::to_string(feeCount);
}

}  // namespace hyd::worksheet

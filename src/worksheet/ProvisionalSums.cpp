#include "worksheet/ProvisionalSums.h"

#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd::worksheet {

namespace col = worksheet_columns;

bool CollectProvisionalSums(grid::Grid& sheet) {
  double total = 0;
  std::string list = "3";
  std::string chapter;
  int target = -1;
  bool ticked = false;
  for (int r = 1; r < sheet.Rows(); ++r) {
    if (!sheet.TextMatrix(r, col::Fixed).empty()) chapter = sheet.TextMatrix(r, col::Fixed);
    if (sheet.Cell(grid::CellChecked, r, col::ItemNumber) == grid::kChecked) {
      ticked = true;
      // The list is comma-separated: a comma in the name would shift every later field.
      std::string name = text::Trim(sheet.TextMatrix(r, col::Name));
      name = text::Trim(text::Replace(text::Replace(name, ",", ""), "，", ""));
      const grid::TextRef amount = sheet.TextMatrix(r, col::BuildInstallCost);
      total += vb::Val(amount);
      list += "," + chapter + "," + sheet.TextMatrix(r, col::Level) + sheet.TextMatrix(r, col::ItemNumber) + "," + name +
              ",," + amount;
    }
    if (CellNumber(sheet, r, col::RowId) == 9) target = r;
  }
  // Without a subtotal row there is nowhere to put the list; the caption row is never written.
  if (target < 1) return false;
  if (ticked) {
    sheet.SetTextMatrix(target, col::RowKind, "9");
    sheet.SetTextMatrix(target, col::BuildInstallCost, vb::StrTrim(vb::RoundUp(total, 2, 0.5)));
    sheet.SetTextMatrix(target, col::AdjustmentNote, "已设置");
    sheet.SetTextMatrix(target, col::QuotaComposition, list + ",合计,," + vb::Str(total));
  } else {
    for (int c : {int{col::RowKind}, int{col::BuildInstallCost}, int{col::AdjustmentNote}, int{col::QuotaComposition}})
      sheet.SetTextMatrix(target, c, "");
  }
  return true;
}

}  // namespace hyd::worksheet

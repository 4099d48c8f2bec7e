/*
 * Stateless helpers that read back or restyle cells of the table the caller is building in the
 * document.
 */
#include "reports/layouts/BillPageParts.h"

#include <variant>

#include "platform/grid/Grid.h"
#include "platform/text/Str.h"

namespace hyd::bill_page {

using print::TableSetting;

std::string TableText(const print::Document& doc, int row, int col) {
  // A cell value is a variant, so one holding a number or flag also gives "".
  const print::CellValue v = doc.TableCell(TableSetting::kText, {row, col});
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

void LongText(print::Document& doc, const ReportPageOptions& o, const std::string& text, int row, int col,
              long length, double smallSize) {
  // The text itself is never written here unless cut, so the caller must have filled the cell
  // already.
  if (text::Len(text) <= length) return;
  // Cutting wins over shrinking; on other paper without it, the long text stays as is.
  if (o.trimLongNames) doc.SetTableCell(TableSetting::kText, text::Left(text, length), {row, col});
  else if (o.paperA4) doc.SetTableCell(TableSetting::kFontSize, smallSize, {row, col});
}

void ShadeAndBold(print::Document& doc, const ReportPageOptions& o, int headerRows, int cols) {
  const print::CellAddress header{1, 1, headerRows, cols};
  if (o.headerShade) doc.SetTableCell(TableSetting::kBackColor, o.headerShadeColor, header);
  if (o.headerBold) doc.SetTableCell(TableSetting::kFontBold, true, header);
}

}  // namespace hyd::bill_page

// The pages of the raw-data check table 附04 and of the worksheet in the shape of table 01 附05:
// fixed windows of grid rows under one caption row, drawn through the page frame.
#include <array>
#include <string>

#include "platform/grid/Grid.h"
#include "platform/print/Document.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "reports/layouts/BillLayouts.h"
#include "reports/layouts/BillPageParts.h"
#include "reports/layouts/EstimatePage.h"
#include "reports/preview/frmdyyl.h"

namespace hyd {

namespace {

using print::kAlignCenter;
using print::kAlignLeft;
using print::kAlignRight;
using print::TableSetting;
using bill_page::TableText;

void Align(print::Document& doc, int align, print::CellAddress at) {
  doc.SetTableCell(TableSetting::kAlign, static_cast<double>(align), at);
}

// ---- 附04 ------------------------------------------------------------------------------------
constexpr int kCheckCols = 10, kCheckRows = 31, kCheckSheetRows = 30;
// One entry a column, in the order of the grid; the drawing loops index widths and alignments by
// the same column number. The widths total 14999 before scaling.
constexpr std::array<double, kCheckCols> kCheckWidths{697, 640, 640, 3200, 1300, 900, 2000, 1700, 2900, 1022};
constexpr std::array<int, kCheckCols> kCheckAlign{kAlignCenter, kAlignCenter, kAlignCenter, kAlignLeft, kAlignCenter,
                                                  kAlignCenter, kAlignLeft,   kAlignLeft,   kAlignLeft, kAlignLeft};

// ---- 附05 ------------------------------------------------------------------------------------
constexpr int kFormCols = 9, kFormRows = 32, kFormSheetRows = 31;
constexpr long kFormLongName = 16;
// By layout: 0, 0 without the quota column, 1, 2.
constexpr std::array<double, kFormCols> kFormWidths0{780, 600, 600, 800, 2900, 900, 1150, 1000, 1250};
// The quota column stays in the table at width 0, so the columns after it keep their numbers. Its
// 800 goes to the name, which grows from 2900 to 3700, and both sets total 9980.
constexpr std::array<double, kFormCols> kFormWidthsNoQuota{780, 600, 600, 0, 3700, 900, 1150, 1000, 1250};
// Layouts 1 and 2 also close columns with a width of 0, so one loop can write all nine columns in
// each layout; both sets total 9880.
constexpr std::array<double, kFormCols> kFormWidths1{0, 0, 0, 900, 3980, 1000, 1200, 1300, 1500};
constexpr std::array<double, kFormCols> kFormWidths2{780, 3050, 800, 1000, 1000, 1000, 1100, 1150, 0};
constexpr std::array<int, kFormCols> kFormAlignItems{kAlignCenter, kAlignCenter, kAlignCenter, kAlignCenter, kAlignLeft,
                                                     kAlignCenter, kAlignRight,  kAlignRight,  kAlignRight};
constexpr std::array<int, kFormCols> kFormAlignSummary{kAlignLeft,  kAlignLeft,  kAlignCenter, kAlignRight, kAlignRight,
                                                       kAlignRight, kAlignRight, kAlignRight,  kAlignRight};

// Blank means no text once spaces are trimmed; the test reads the drawn table, not the grid.
bool Blank(const print::Document& doc, int r, int c) { return text::Trim(TableText(doc, r, c)).empty(); }

// The rows printed bold: level-1 items and lines without any number (layout 0), the item lines
// that carry an amount but no quantity or unit price (1), the lines without an item number (2).
void BoldRule(print::Document& doc, int variant, int r) {
  // A row with a number only in column 2, 3 or 4 stays plain. A row with no text at all also meets
  // the condition, which shows nothing because there is nothing to print.
  if (variant == 0 && (!Blank(doc, r, 1) || (Blank(doc, r, 1) && Blank(doc, r, 2) && Blank(doc, r, 3) && Blank(doc, r, 4))))
    doc.SetTableCell(TableSetting::kFontBold, true, {r, 1, r, kFormCols});
  // Val takes an empty amount as 0, so a heading line without an amount is not made bold.
  if (variant == 1 && Blank(doc, r, 7) && Blank(doc, r, 8) && vb::Val(TableText(doc, r, 9)) != 0)
    doc.SetTableCell(TableSetting::kFontBold, true, {r, 4, r, kFormCols});
  if (variant == 2 && Blank(doc, r, 1)) doc.SetTableCell(TableSetting::kFontBold, true, {r, 1, r, kFormCols});
}

}  // namespace

// Draws a plain copy of the grid, 30 rows a sheet under the captions of grid row 0. Widths and
// heights are multiplied by the preview's paper scale.
void CheckTableLayout::Draw(frmdyyl& preview) const {
  const EstimatePageSpec page{print::kLandscape, kCheckCols, kCheckRows, true, "预览数据核对表时发生错误"};
  const double scale = preview.PaperScale;
  const int sheet = preview.Source().CurrentSheetNo();
  DrawEstimatePage(preview, page, [&](print::Document& doc, const ReportPageOptions& o, const grid::Grid& g) {
    const print::CellAddress header{1, 1, 1, kCheckCols};
    bill_page::ShadeAndBold(doc, o, 1, kCheckCols);
    if (o.paperA4) doc.SetTableCell(TableSetting::kFontSize, 8.0, header);
    for (int c = 1; c <= kCheckCols; ++c) doc.SetTableCell(TableSetting::kColWidth, kCheckWidths[c - 1] * scale, {0, c});
    doc.SetTableCell(TableSetting::kRowHeight, 300 * scale, {1, 1, kCheckRows, kCheckCols});
    // Must follow the height for the whole table, which includes row 1 and would otherwise replace
    // this one.
    doc.SetTableCell(TableSetting::kRowHeight, 320 * scale, header);
    for (int c = 1; c <= kCheckCols; ++c) doc.SetTableCell(TableSetting::kText, GridCell(g, 0, c - 1), {1, c});
    for (int c = 1; c <= kCheckCols; ++c) Align(doc, kCheckAlign[c - 1], {2, c, kCheckRows, c});
    const SheetRows rows = RowsOfSheet(sheet, kCheckSheetRows, g.Rows());
    // The sheet's first grid row goes to table row 2, and thirty rows fill the table down to row
    // 31.
    for (int i = rows.first; i <= rows.last; ++i)
      for (int j = 0; j < g.Cols() && j < kCheckCols; ++j)
        doc.SetTableCell(TableSetting::kText, GridCell(g, i, j), {i - rows.first + 2, j + 1});
  });
}

void BillFormLayout::Draw(frmdyyl& preview) const {
  ReportPageSource& source = preview.Source();
  // A sheet number below 1 is corrected in the source itself, so that whatever reads it during the
  // draw sees sheet 1 too.
  if (source.CurrentSheetNo() < 1) source.SetCurrentSheetNo(1);
  const int sheet = source.CurrentSheetNo();
  EstimatePageSpec page{print::kPortrait, kFormCols, kFormRows, true, "预览工程量清单报表(01表格式)时发生错误"};
  DrawEstimatePage(preview, page, [&](print::Document& doc, const ReportPageOptions& o, const grid::Grid& g) {
    // Val reads the leading number of the variant text, so a text beginning with 2 selects layout
    // 2; one that starts with no number selects layout 0.
    const int variant = vb::FixTo<int>(vb::Val(o.variant));
    const std::array<double, kFormCols>* widths = variant == 0 ? (o.hideQuotaColumn ? &kFormWidthsNoQuota : &kFormWidths0)
                                                 : variant == 1 ? &kFormWidths1
                                                 : variant == 2 ? &kFormWidths2
                                                                : nullptr;
    // A layout the page does not know is drawn without widths, as the table's own.
    if (widths)
      for (int c = 1; c <= kFormCols; ++c) doc.SetTableCell(TableSetting::kColWidth, (*widths)[c - 1], {0, c});
    bill_page::ShadeAndBold(doc, o, 1, kFormCols);
    for (int c = 1; c <= kFormCols; ++c) doc.SetTableCell(TableSetting::kText, text::Trim(GridCell(g, 0, c - 1)), {1, c});
    Align(doc, kAlignCenter, {1, 1, 1, kFormCols});

    // The name is cut or set smaller where the layout holds it: column 2 of the summary layout,
    // whose column 5 is its amount.
    const int nameColumn = variant == 2 ? 2 : 5;
    const SheetRows rows = RowsOfSheet(sheet, kFormSheetRows, g.Rows());
    for (int i = rows.first; i <= rows.last; ++i) {
      const int r = i - rows.first + 2;
      for (int j = 0; j < g.Cols() && j < kFormCols; ++j) doc.SetTableCell(TableSetting::kText, GridCell(g, i, j), {r, j + 1});
      // nameColumn counts from 1 as table columns do, hence the - 1 for the grid. Called once the
      // row's texts are in place, since it works on a cell that the copy would overwrite.
      bill_page::LongText(doc, o, GridCell(g, i, nameColumn - 1), r, nameColumn, kFormLongName, 8);
    }
    for (int r = 2; r <= kFormRows; ++r) {
      // A layout number above 2 has no alignment set and keeps the table's own, as with the
      // widths.
      const std::array<int, kFormCols>* align = variant < 2 ? &kFormAlignItems : variant == 2 ? &kFormAlignSummary : nullptr;
      if (align)
        for (int c = 1; c <= kFormCols; ++c) Align(doc, (*align)[c - 1], {r, c});
      // Needs the row's texts in the table, so it follows the copying loop; it runs for rows that
      // received nothing as well.
      BoldRule(doc, variant, r);
    }
    doc.SetTableCell(TableSetting::kRowHeight, 400.0, {2, 1, kFormRows, kFormCols});
    doc.SetTableCell(TableSetting::kRowHeight, 700.0, {1, 1, 1, kFormCols});
  });
}

}  // namespace hyd

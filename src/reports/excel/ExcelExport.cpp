/*
 * Holds the steps that workbook exports share: taking texts and rates out of the report window,
 * setting up page, title, head lines and footer, and running an export from empty workbook to
 * saving. SetPageSetup has to come before SetPageFoot, since both write the footer margin and the
 * later value stays.
 */
#include "reports/excel/ExcelExport.h"

#include <utility>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Style.h"
#include "reports/window/ReportWorkbook.h"
#include "reports/window/Trapped.h"
#include "reports/window/frmdywj.h"

namespace hyd::excel {

// Copies the settings into a plain struct, so that code given the result needs no access to the
// window.
ExportTexts ExportTextsOf(frmdywj& w) {
  ExportTexts t;
  t.title = w.Text7.Text();
  t.titleFont = text::Trim(w.Combo4.Text());
  t.titleBold = w.Check1.Value() == ui::kChecked;
  for (int i = 0; i < 4; ++i) t.head[i] = w.Text12(i).Text();
  t.footer = w.Check15.Value() == ui::kChecked;
  t.footLeft = w.Text9.Text();
  t.footCentre = w.Text10.Text();
  const FeeRateSet& rates = w.Program().ModPubVar.ProjectRecords.FeeRateSet;
  t.profitRate = rates.ProfitRate;
  t.taxRate = rates.TaxRate;
  return t;
}

void SetPageSetup(xlsx::Worksheet& ws, int orientation, const std::string& titleRows) {
  xlsx::PageSetup& p = ws.pageSetup;
  p.orientation = orientation;
  p.paperSize = 9;
  p.printTitleRows = titleRows;
  p.headerMargin = 0;
  p.footerMargin = 0;
  p.bottomMargin = 40;
  p.topMargin = 60;
}

void Centre(xlsx::Worksheet& ws, const xlsx::Range& range, bool vertically) {
  xlsx::Style s;
  s.hAlign = xlsx::kHAlignCenter;
  if (vertically) s.vAlign = xlsx::kVAlignCenter;
  ws.SetStyle(range, s);
}

// An across of 0 leaves the horizontal alignment unset, so a range can be centred vertically
// alone.
void Align(xlsx::Worksheet& ws, const xlsx::Range& range, int across, bool down) {
  xlsx::Style s;
  if (across) s.hAlign = across;
  if (down) s.vAlign = xlsx::kVAlignCenter;
  ws.SetStyle(range, s);
}

void AsText(xlsx::Worksheet& ws, const xlsx::Range& range) {
  xlsx::Style s;
  s.numberFormat = xlsx::kTextFormat;
  ws.SetStyle(range, s);
}

// Each character is a column of its own: "DJ" formats columns 4 and 10, not one column named DJ.
void TextColumns(xlsx::Worksheet& ws, std::string_view letters) {
  for (char letter : letters) {
    const int col = letter - 'A' + 1;
    AsText(ws, xlsx::Range::Columns(col, col));
  }
}

void SetTitleRange(xlsx::Worksheet& ws, const xlsx::Range& range) {
  ws.Merge(range);
  Centre(ws, range);
}

void SetTitleFont(xlsx::Worksheet& ws, const xlsx::Range& range, const ExportTexts& texts) {
  xlsx::Style s;
  s.fontName = texts.titleFont;
  if (texts.titleBold) s.bold = true;
  s.fontSize = 20;
  ws.SetStyle(range, s);
}

// Both lines cover A to D whatever the table's width, so a label written to D3 earlier lies inside
// the second merge.
void SetHeadLines(xlsx::Worksheet& ws, const std::string& row2, const std::string& row3) {
  const xlsx::Range line2 = xlsx::Range::Parse("A2:D2"), line3 = xlsx::Range::Parse("A3:D3");
  ws.Merge(line2);
  ws.Merge(line3);
  ws.SetValue(line2, row2);
  ws.SetValue(line3, row3);
  xlsx::Style s;
  s.hAlign = xlsx::kHAlignLeft;
  s.vAlign = xlsx::kVAlignCenter;
  ws.SetStyle(line2, s);
  ws.SetStyle(line3, s);
}

void SetPageFoot(xlsx::Worksheet& ws, bool footer, const std::string& left, const std::string& centre) {
  xlsx::PageSetup& p = ws.pageSetup;
  p.footerMargin = 20;
  p.leftHeader.clear();
  p.centerHeader.clear();
  p.rightHeader.clear();
  // Without the footer option the footer texts stay as they were, while the headers are cleared
  // either way.
  if (footer) {
    p.leftFooter = "&10" + left;
    p.centerFooter = "&10" + centre;
    p.rightFooter = "&10&D";
  }
  p.centerHorizontally = true;
}

void RunExport(frmdywj& w, const std::function<void(xlsx::Workbook&)>& fill) {
  xlsx::Workbook book;
  const bool filled = Trapped([&] { fill(book); });
  // Runs even after a failed fill, with the book as far as it was filled; one message covers a
  // failure of either step.
  const bool saved = Trapped([&] { SaveAndOpenReportWorkbook(w, std::move(book)); });
  if (!filled || !saved) w.GetHost().MsgBox(kExportFailed, ui::kOkOnly, ui::kInformation, "信息提示");
}

}  // namespace hyd::excel

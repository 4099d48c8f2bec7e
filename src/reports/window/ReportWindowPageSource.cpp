/*
 * Answers the preview's questions straight from the open report window and the program's shared
 * records. Sheet numbers and the grid are read live through the window reference, while Options()
 * copies the page settings into a struct as they stand at the call. Two calls act the other way:
 * SetCurrentSheetNo writes the shared report state, and ChooseItem changes an item navigator. The
 * object doesn't own the window, so it must not be used after the window is gone.
 */
#include "reports/window/ReportWindowPageSource.h"

#include "mainwindow/HydBudget.h"
#include "platform/vb/Integers.h"
#include "reports/window/frmdywj.h"

namespace hyd {

int ReportWindowPageSource::CurrentReportNo() const { return window_.Report().CurrentReportNo; }
int ReportWindowPageSource::CurrentSheetNo() const { return window_.Report().CurrentSheetNo; }
void ReportWindowPageSource::SetCurrentSheetNo(int sheet) {
  // Only the shared number changes here; the window's sheet labels and grid row are not touched.
  window_.Report().CurrentSheetNo = sheet;
}
int ReportWindowPageSource::SheetCount() const { return window_.Report().SheetCount; }
// A reference, not a copy: when the window builds another report or item, the holder sees the new
// cells.
const grid::Grid& ReportWindowPageSource::ReportGrid() const { return window_.VSFlexGrid1; }

ReportPageOptions ReportWindowPageSource::Options() const {
  const frmdywj& w = window_;
  ReportPageOptions o;
  o.paperA4 = w.Option14.Value();
  o.paperA3 = w.Option15.Value();
  // Margins go out as the text in the boxes, unparsed, so the reader of the options has to cope
  // with blank or non-numeric entries.
  o.marginTop = w.Text3.Text();
  o.marginLeft = w.Text5.Text();
  o.marginRight = w.Text6.Text();
  o.titleFontName = w.Combo4.Text();
  o.titleBold = w.Check1.Value() == ui::kChecked;
  o.titleItalic = w.Check2.Value() == ui::kChecked;
  o.bodyFontSize = w.Combo6.Text();
  o.bodyFontName = w.Combo7.Text();
  o.tableFormIndex = w.Combo5.ListIndex();
  o.headerShade = w.Check3.Value() == ui::kChecked;
  o.headerBold = w.Check21.Value() == ui::kChecked;
  o.headerShadeColor = w.Report().HeaderShadeColor;
  o.title = w.Text7.Text();
  // The cast is needed because w is const here and the control array is indexed through the
  // non-const window; the loop only reads the six head texts.
  for (int i = 0; i < 6; ++i) o.headTexts[i] = const_cast<frmdywj&>(w).Text12(i).Text();
  o.signature1 = w.Text9.Text();
  o.signature2 = w.Text10.Text();
  o.footerFormatTwo = w.Check14.Value() == ui::kChecked;
  o.hasFooter = w.Check15.Value() == ui::kChecked;
  o.hasPageNumbers = w.Check16.Value() == ui::kChecked;
  o.dateChoice = w.Combo10.Text();
  o.variant = w.Combo1.Text();
  o.hideQuotaColumn = w.Check5.Value() == ui::kChecked;
  o.otherAnalysisFormat = w.Check22.Value() == ui::kChecked;
  o.analysedQuota = w.Label4.Caption();
  o.itemText = w.Combo9.Text();
  o.reportTitle = w.Combo11.Text();
  o.trimLongNames = w.Check4.Value() == ui::kChecked;
  o.verticalComposition = w.Check17.Value() == ui::kChecked;
  // The rates and factors come from the program's records, not from controls, so they reflect the
  // project's state at the time of this call.
  o.profitRate = w.Program().ModPubVar.ProjectRecords.FeeRateSet.ProfitRate;
  o.taxRate = w.Program().ModPubVar.ProjectRecords.FeeRateSet.TaxRate;
  o.newFeeRate = w.Program().ModPubVar.ProjectRecords.FeeRateSet.NewFeeRate;
  o.stageCoefficient = w.Program().ModPubVar.ProjectRecords.ProjectProperties.StageCoefficient;
  o.fixedCostFactor = w.Program().ModPubVar.ResourceTables.FixedCostFactor;
  o.showPriceDifference = w.Check9.Value() == ui::kChecked;
  o.priceDifferenceLines = w.Program().ModPubVar.RowCostResult.PriceDifferenceLineCount;
  o.billTotal = w.Label16.Caption();
  o.tenderPrice = w.BillTenderText;
  o.lumpSumsWithoutPrices = w.Check20.Value() == ui::kChecked;
  o.projectKind = w.Program().ModPubVar.ProjectState.ProjectKind;
  o.projectSubKind = w.Program().ModPubVar.ProjectState.ProjectSubKind;
  const grid::Grid& sheet = w.Program().frmzhuct->VSFlexGrid1;
  // The name is in the fourth column of the last row; a smaller grid leaves the option at its
  // default.
  if (sheet.Rows() > 0 && sheet.Cols() > 3) o.lastWorksheetName = sheet.TextMatrix(sheet.Rows() - 1, 3);
  return o;
}

void ReportWindowPageSource::ChooseItem(ItemBox box, int index) {
  ui::ComboBox& combo = box == ItemBox::kCombo9 ? window_.Combo9 : box == ItemBox::kCombo3 ? window_.Combo3 : window_.Combo8;
  // An index outside the list is ignored, leaving the present item and its grid in place; with
  // three entries only 0 to 2 pass.
  if (index < 0 || index >= combo.ListCount()) return;
  // Setting the text, not just the index, is what makes the window rebuild the item's sheet, so
  // ReportGrid() then holds the chosen item.
  combo.SetText(combo.List(index));
}

std::string ReportWindowPageSource::CompileDate() const {
  return window_.Program().ModPubVar.ProjectRecords.ProjectProperties.CompileDate;
}

std::string ReportWindowPageSource::ResourceName(int code) const {
  const auto& names = window_.Program().ModPubVar.ResourceTables.ResourceName;
  // The array's own bounds are checked first, so an unknown code gives an empty name instead of an
  // indexing failure.
  return code >= names.LBound() && code <= names.UBound() ? names[code] : std::string();
}

std::string ReportWindowPageSource::ResourceUnit(int code) const {
  const auto& units = window_.Program().ModPubVar.ResourceTables.ResourceUnit;
  return code >= units.LBound() && code <= units.UBound() ? units[code] : std::string();
}

double ReportWindowPageSource::ResourceBudgetPrice(int code) const {
  const auto& prices = window_.Program().ModPubVar.ResourceTables.ResourceBudgetPrice;
  // A code outside the table gives 0, which the caller can't tell from a resource priced at 0.
  return code >= prices.LBound() && code <= prices.UBound() ? prices[code] : 0;
}

ui::Form* ReportWindowPageSource::OwnerForm() { return &window_; }

}  // namespace hyd

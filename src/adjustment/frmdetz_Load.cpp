/*
 * Fills the adjustment dialog from the current worksheet row and the quota library. Form_Load
 * empties the controls, restores auxiliary quotas and mixes, builds the composition in
 * VSFlexGrid5, and goes on to prices, typed quantities, fees, special switches and tabs. The order
 * matters, because the price and resource grids copy their rows from VSFlexGrid5. Subdqdesj
 * fetches quota records both for this and for the combination, with RowSource describing the row
 * to the lookup.
 */
#include <exception>

#include "adjustment/frmdetz.h"
#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quota/ResourceKinds.h"
#include "quota/StoredAdjustment.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace col = worksheet_columns;
namespace rc = adjustment::result_col;
namespace mc = adjustment::mix_col;

namespace {

constexpr const char* kUnits[] = {"km", "公里", "公路公里", "m",  "米",  "m3", "立方米", "m2", "平方米", "kg",
                                  "t",  "吨",   "dm3",      "根", "棵",  "个", "株",     "套", "座",     "孔",
                                  "组", "处",   "只",       "项", "部",  "道", "总额",   "元"};

// A consumption as 定额数量 shows it: a bracketed one unchanged, else its full number text.
std::string QuotaAmountText(const std::string& amount) {
  const std::string t = text::Trim(amount);
  // Both the ASCII and the full-width bracket count. Val would turn "(2.5)" into 0 and lose the
  // amount, whereas " 0.50" may safely become "0.5".
  if (t.rfind("(", 0) == 0 || t.rfind("（", 0) == 0) return t;
  return vb::CStr(vb::Val(t));
}

}  // namespace

// Describes the row named by CurrentRow, so that must be up to date before the call.
adjustment::RowQuotaRecordSource frmdetz::RowSource() const {
  const grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
  const int r = program_.ModPubVar.ProjectState.CurrentRow;
  adjustment::RowQuotaRecordSource source;
  source.libraryTag = worksheet::CellTrimmed(sheet, r, col::LibraryTag);
  source.rowKind = worksheet::CellNumber(sheet, r, col::RowKind);
  source.quotaNumber = worksheet::CellNumber(sheet, r, col::QuotaNumber);
  source.composition = worksheet::CellTrimmed(sheet, r, col::QuotaComposition);
  source.row = r;
  return source;
}

// Serves the row's own quota and auxiliary ones alike. Besides returning the record it leaves
// LookupQuotaNumber, LookupFound and CurrentRow set.
adjustment::AdjustmentQuotaRecord frmdetz::Subdqdesj(double number) {
  LookupQuotaNumber = number;
  // Has to come before RowSource, which reads CurrentRow.
  program_.ModPubVar.ProjectState.CurrentRow = program_.frmzhuct->VSFlexGrid1.Row();
  adjustment::AdjustmentQuotaRecord record =
      adjustment::FetchQuotaRecordForAdjustment(program_.Data, RowSource(), LookupQuotaNumber);
  ShowMessages(record.messages);
  // Already shown above, so the caller receives a record without them and cannot show them twice.
  record.messages.clear();
  LookupFound = record.found ? 1 : 0;
  return record;
}

void frmdetz::Form_Load() {
  // Keeps OfferAuxiliaryPlaceholders from acting while the boxes are being filled. It is set again
  // only near the end, so it stays false after a failed load.
  filled_ = false;
  try {
    grid::Grid& sheet = program_.frmzhuct->VSFlexGrid1;
    ProjectState& project = program_.ModPubVar.ProjectState;
    const ResourceTables& tables = program_.ModPubVar.ResourceTables;
    const FeeRateSet& fees = program_.ModPubVar.ProjectRecords.FeeRateSet;
    // WriteRow later stores into the row fixed here.
    project.CurrentRow = sheet.Row();
    const int r = project.CurrentRow;
    auto cell = [&](int c) { return worksheet::CellTrimmed(sheet, r, c); };
    const double n = worksheet::CellNumber(sheet, r, col::QuotaNumber);
    const std::string tag = cell(col::LibraryTag);

    SetCaption("定额调整  " + vb::StrTrim(n) + sheet.TextMatrix(r, col::Name) + "  [" + cell(col::QuotaQuantity) +
               cell(col::Unit) + "]");
    OpenedWithoutAdjustment = 0;
    EstimateSheetSumGrid = 0;
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text20, &Text21}) box->SetText("");
    for (ui::Label* label : {&Label11, &Label12, &Label13, &Label14}) label->SetCaption("");
    Combo4.Clear();
    for (const char* unit : kUnits) Combo4.AddItem(unit);
    SetUpGrids();
    for (ui::TextBox* box : {&Text8, &Text9, &Text10, &Text11, &Text12, &Text13, &Text23, &Text15}) box->SetText("");
    Text1.SetText(vb::StrTrim(n));

    // Auxiliary quotas and mixes.
    const QuotaCombination combination = DecodeQuotaCombination(cell(col::QuotaCombination));
    ui::TextBox* numbers[] = {&Text2, &Text4, &Text6};
    ui::TextBox* coefficients[] = {&Text3, &Text5, &Text7};
    for (int i = 0; i < 3; ++i) {
      // Only numbers above 10000 are taken as auxiliary quotas; a blank reads as 0 and leaves both
      // of its boxes empty.
      if (vb::Val(combination.auxiliaryNumbers[i]) <= 10000) continue;
      numbers[i]->SetText(vb::StrTrim(vb::Val(combination.auxiliaryNumbers[i])));
      coefficients[i]->SetText(vb::StrTrim(vb::Val(combination.auxiliaryCoefficients[i])));
    }
    int mixRow = 1;
    for (const MixReplacement& mix : combination.mixes) {
      // Both codes index ResourceName below, so they are tested first; the quota's mix code must
      // lie from 0 to 849. A pair that fails is passed over without using up a row.
      if (mix.quotaMixCode < 0 || mix.quotaMixCode >= 850 || !ResourceTables::IsCode(mix.replacementCode)) continue;
      if (mixRow >= VSFlexGrid2.Rows()) VSFlexGrid2.AddItem();
      VSFlexGrid2.SetRowTexts(mixRow++, {vb::CStr(static_cast<double>(mix.quotaMixCode)),
                                         tables.ResourceName[mix.quotaMixCode], vb::CStr(mix.quotaMixConsumption),
                                         vb::CStr(static_cast<double>(mix.replacementCode)),
                                         tables.ResourceName[mix.replacementCode],
                                         vb::CStr(mix.replacementConsumption)});
    }

    Label11.SetCaption(sheet.TextMatrix(r, col::LibraryTag) + "：[" + cell(col::QuotaQuantity) +
                       sheet.TextMatrix(r, col::Unit) + "]  " + cell(col::Name));
    Text20.SetText(cell(col::Name));
    Text21.SetText(cell(col::QuotaQuantity));
    Combo4.SetText(cell(col::Unit));

    // The composition: the stored adjustment, or the library record.
    const int k = vb::CInt(worksheet::CellNumber(sheet, r, col::RowKind));
    auto addResultRow = [&](long code) {
      return adjustment::AddResourceRow(VSFlexGrid5, tables, code, false);
    };
    if (k > 0) {
      for (const CompositionPair& pair : ReadCompositionPairs(cell(col::QuotaComposition), true)) {
        // The first code that is 0 or outside the resource tables ends the list.
        if (pair.code == 0 || !ResourceTables::IsCode(pair.code)) break;
        VSFlexGrid5.SetTextMatrix(addResultRow(pair.code), rc::Result, vb::CStr(pair.value));
      }
      const adjustment::AdjustmentQuotaRecord record = Subdqdesj(n);
      if (record.found) {
        // Codes and amounts alternate from index 1, the code at i - 1 and the amount at i. With 5
        // fields i takes 2 and 4, reading the pairs 1/2 and 3/4; a last code without an amount is
        // not read.
        for (std::size_t i = 2; i + 1 <= record.fields.size(); i += 2) {
          const std::string codeText = text::Trim(record.fields[i - 1]);
          if (codeText.empty() || vb::Val(codeText) < 0) break;
          const long code = vb::FixTo<long>(vb::Val(codeText));
          // Only the quota column of a matching row is set. A row without a match keeps it blank
          // and is tinted further down as an added resource.
          for (int row = 1; row < VSFlexGrid5.Rows(); ++row)
            if (vb::Val(VSFlexGrid5.TextMatrix(row, rc::Code)) == code) {
              VSFlexGrid5.SetTextMatrix(row, rc::Quota, QuotaAmountText(record.fields[i]));
              break;
            }
        }
      }
    } else if (k == 0) {
      OpenedWithoutAdjustment = 1;
      const adjustment::AdjustmentQuotaRecord record = Subdqdesj(n);
      int placeholderRow = 1;
      if (record.found) {
        for (std::size_t i = 2; i + 1 <= record.fields.size(); i += 2) {
          const std::string codeText = text::Trim(record.fields[i - 1]);
          if (codeText.empty() || vb::Val(codeText) < 0) break;
          const long code = vb::FixTo<long>(vb::Val(codeText));
          // 9 is Visual Basic's "subscript out of range". It ends the load in the handler below,
          // before the code can index the tables.
          if (!ResourceTables::IsCode(code)) vb::Raise(9);
          const int row = addResultRow(code);
          const std::string amount = QuotaAmountText(record.fields[i]);
          VSFlexGrid5.SetTextMatrix(row, rc::Quota, amount);
          // The result starts out as the quota amount in numbers, so an untouched quota shows no
          // change. A bracketed amount starts at 0.
          VSFlexGrid5.SetTextMatrix(row, rc::Result, vb::CStr(vb::Val(amount)));
          if (quota::IsMixPlaceholder(code)) {
            if (placeholderRow >= VSFlexGrid2.Rows()) VSFlexGrid2.AddItem();
            const std::string name = tables.ResourceName[code];
            // The placeholder is entered as its own replacement. Equal codes on both sides mean
            // that nothing has been chosen yet, and WriteRow passes such rows over.
            VSFlexGrid2.SetRowTexts(placeholderRow++, {vb::CStr(static_cast<double>(code)), name, amount,
                                                       vb::CStr(static_cast<double>(code)), name, amount});
          }
        }
      }
    }
    // A placeholder that an auxiliary quota brought is replaceable as the quota's own are.
    adjustment::AddCombinedPlaceholders(VSFlexGrid2, VSFlexGrid5, tables);
    TintMixGrid();

    // Prices: one row per result row.
    VSFlexGrid4.SetRows(VSFlexGrid5.Rows());
    for (int row = 1; row < VSFlexGrid5.Rows(); ++row) {
      const long code = vb::FixTo<long>(vb::Val(VSFlexGrid5.TextMatrix(row, rc::Code)));
      VSFlexGrid4.SetTextMatrix(row, 0, VSFlexGrid5.TextMatrix(row, rc::Code));
      VSFlexGrid4.SetTextMatrix(row, 1, VSFlexGrid5.TextMatrix(row, rc::Name));
      VSFlexGrid4.SetTextMatrix(row, 2, VSFlexGrid5.TextMatrix(row, rc::Unit));
      // A price of 0 is left blank instead of being shown as a figure.
      if (tables.ResourceLimitPrice[code] != 0) VSFlexGrid4.SetTextMatrix(row, 3, vb::CStr(tables.ResourceLimitPrice[code]));
      if (tables.ResourceBudgetPrice[code] != 0) VSFlexGrid4.SetTextMatrix(row, 4, vb::CStr(tables.ResourceBudgetPrice[code]));
      if (vb::Val(VSFlexGrid5.TextMatrix(row, rc::Quota)) == 0)
        VSFlexGrid5.SetCell(grid::CellBackColor, row, 1, row, VSFlexGrid5.Cols() - 1, adjustment::kAddedResourceColor);
    }
    for (const CodeValue& price : ReadPriceOverrides(cell(col::PriceOverrides)))
      for (int row = 1; row < VSFlexGrid4.Rows(); ++row)
        if (vb::Val(VSFlexGrid4.TextMatrix(row, 0)) == price.code) {
          // Column 5 is also where WriteRow looks for overrides, so a stored price survives an
          // unchanged round trip.
          VSFlexGrid4.SetTextMatrix(row, 5, vb::CStr(price.value));
          break;
        }

    // Coefficients, switches and typed quantities.
    if (!cell(col::QuotaSubstitution).empty()) {
      const QuotaSubstitution s = DecodeQuotaSubstitution(cell(col::QuotaSubstitution));
      // WriteRow stores a blank box as 0, so only positive figures are put back and the others
      // stay blank.
      if (s.labourCoefficient > 0) Text9.SetText(vb::StrTrim(s.labourCoefficient));
      if (s.materialCoefficient > 0) Text10.SetText(vb::StrTrim(s.materialCoefficient));
      if (s.machineCoefficient > 0) Text11.SetText(vb::StrTrim(s.machineCoefficient));
      if (s.tidalBore) Check1.SetValue(1);
      if (s.nonTidalBore) Check2.SetValue(1);
      if (s.tunnelVentilation) Check3.SetValue(1);
      if (s.smoothBlasting) Check10.SetValue(1);
      if (s.tunnelLength > 0) Text12.SetText(vb::StrTrim(s.tunnelLength));
      if (s.tunnelSection > 0) Text13.SetText(vb::StrTrim(s.tunnelSection));
      if (s.anchorRods) {
        Check11.SetValue(1);
        Text23.SetText(vb::StrTrim(s.anchorCoefficient));
        // The factor takes typing only while the anchor switch is on; the visibility step below
        // applies the same rule to every quota that shows it.
        Text23.SetLocked(false);
      }
      if (s.rubblePercent > 0) Text15.SetText(vb::StrTrim(s.rubblePercent));
      if (s.gradeISteel) Check5.SetValue(1);
      if (s.gradeIISteel) Check6.SetValue(1);
      for (const CodeText& q : s.quantityAdjustments) {
        if (q.code < 1 || q.code > 5999) continue;
        for (int row = 1; row < VSFlexGrid5.Rows(); ++row)
          if (vb::Val(VSFlexGrid5.TextMatrix(row, rc::Code)) == q.code) {
            VSFlexGrid5.SetTextMatrix(row, rc::Typed, vb::CStr(vb::Val(q.text)));
            break;
          }
      }
    }

    // A supplementary quota may have changed in its library since the row took it: the row's own
    // consumptions stand, as explicit quantities where they differ from the library's.
    if (tag == "补充" && !cell(col::QuotaComposition).empty()) {
      // Emptied first, so that a resource missing from the row's own composition ends up blank and
      // counts as 0.
      for (int row = 1; row < VSFlexGrid5.Rows(); ++row) VSFlexGrid5.SetTextMatrix(row, rc::Result, "");
      // WriteRow stores the library form with a plain kind and the adjusted form with the others;
      // k >= 1 selects the matching way of reading.
      for (const CompositionPair& pair :
           ReadCompositionPairs(cell(col::QuotaComposition), k >= 1, CompositionEnd::CodeNotPositive)) {
        if (!ResourceTables::IsCode(pair.code)) vb::Raise(9);
        bool present = false;
        for (int row = 1; row < VSFlexGrid5.Rows(); ++row)
          if (vb::Val(VSFlexGrid5.TextMatrix(row, rc::Code)) == pair.code) {
            VSFlexGrid5.SetTextMatrix(row, rc::Result, vb::CStr(pair.value));
            present = true;
          }
        // A resource the row has but the grid lacks gets a row of its own, with no quota amount.
        if (!present) VSFlexGrid5.SetTextMatrix(addResultRow(pair.code), rc::Result, vb::CStr(pair.value));
      }
      // With a coefficient present a difference may come from it, so nothing is entered as typed.
      // Without one, a quota amount of 2 against a result of 2.4 puts 2.4 into the typed column.
      if (vb::Val(Text9.Text()) == 0 && vb::Val(Text10.Text()) == 0 && vb::Val(Text11.Text()) == 0)
        for (int row = 1; row < VSFlexGrid5.Rows(); ++row)
          if (text::Trim(VSFlexGrid5.TextMatrix(row, rc::Typed)).empty() &&
              vb::Val(VSFlexGrid5.TextMatrix(row, rc::Quota)) != vb::Val(VSFlexGrid5.TextMatrix(row, rc::Result)))
            VSFlexGrid5.SetTextMatrix(row, rc::Typed, vb::CStr(vb::Val(VSFlexGrid5.TextMatrix(row, rc::Result))));
      // A replaced mix also makes results differ from the quota. The quantities entered just above
      // for the quota's mix and the chosen one are therefore removed, or the replacement would
      // count as a typed quantity as well. The quota amount of the original mix is taken back from
      // the mix grid.
      for (int m = 1; m < VSFlexGrid2.Rows(); ++m) {
        const double own = vb::Val(VSFlexGrid2.TextMatrix(m, mc::QuotaCode));
        const double chosen = vb::Val(VSFlexGrid2.TextMatrix(m, mc::Code));
        for (int row = 1; row < VSFlexGrid5.Rows(); ++row) {
          const double code = vb::Val(VSFlexGrid5.TextMatrix(row, rc::Code));
          if (code == own) {
            VSFlexGrid5.SetTextMatrix(row, rc::Quota, VSFlexGrid2.TextMatrix(m, mc::QuotaAmount));
            VSFlexGrid5.SetTextMatrix(row, rc::Typed, "");
          }
          if (code == chosen) VSFlexGrid5.SetTextMatrix(row, rc::Typed, "");
        }
      }
      // A single data row needs no sorting. This comes before VSFlexGrid1 copies the rows, so that
      // both grids show them in the same order.
      if (VSFlexGrid5.Rows() > 2)
        VSFlexGrid5.Sort(grid::kSortGenericAscending, 1, VSFlexGrid5.Rows() - 1, 0, VSFlexGrid5.Cols() - 1);
    }

    // The resource grid mirrors the result grid.
    VSFlexGrid1.SetRows(VSFlexGrid5.Rows());
    for (int row = 1; row < VSFlexGrid5.Rows(); ++row) {
      for (int c = 0; c < 3; ++c) VSFlexGrid1.SetTextMatrix(row, c, VSFlexGrid5.TextMatrix(row, c));
      VSFlexGrid1.SetTextMatrix(row, 3, VSFlexGrid5.TextMatrix(row, rc::Quota));
      VSFlexGrid1.SetTextMatrix(row, 4, VSFlexGrid5.TextMatrix(row, rc::Typed));
      if (vb::Val(VSFlexGrid1.TextMatrix(row, 3)) == 0)
        VSFlexGrid1.SetCell(grid::CellBackColor, row, 0, row, VSFlexGrid1.Cols() - 1, adjustment::kAddedResourceColor);
    }

    // Fees.
    for (ui::TextBox& box : Text14) box.SetText("");
    Combo5.Clear();
    // Classes without a name are not offered.
    for (long c = 0; c <= 29; ++c)
      if (!text::Trim(fees.FeeClassNames[c]).empty()) Combo5.AddItem(text::Trim(fees.FeeClassNames[c]));
    Combo5.SetText(cell(col::FeeClass));
    if (n >= 10000) {
      const FeeSwitchReading switches = ReadFeeSwitches(cell(col::FeeSwitches));
      // With no switches stored, all fees count as charged: the first three rates come from the
      // row, the next three from the project's fee settings and the last from the stage
      // coefficient.
      if (!switches.present) {
        for (ui::CheckBox& check : Check4) check.SetValue(1);
        Text14[0].SetText(cell(col::MeasuresRate));
        Text14[1].SetText(cell(col::SiteFundsRate));
        Text14[2].SetText(cell(col::IndirectRate));
        Text14[3].SetText(vb::StrTrim(fees.NewFeeRate));
        Text14[4].SetText(vb::StrTrim(fees.ProfitRate));
        Text14[5].SetText(vb::StrTrim(fees.TaxRate));
        Text14[6].SetText(vb::StrTrim(program_.ModPubVar.ProjectRecords.ProjectProperties.StageCoefficient));
      } else {
        for (int i = 0; i < 6; ++i) Check4[i].SetValue(switches.charged[i] ? 1 : 0);
        // Either flag is enough to turn the seventh switch on.
        Check4[6].SetValue(switches.stageKept || switches.charged[6] ? 1 : 0);
      }
    }
    Text22.SetText("");
    BuildMixLists();

    // Special switches by library and quota number.
    const bool budget = tag == "预算";
    // Only 预算 quotas are narrowed by number: 20000 shows the tunnel inputs, 30000 no longer does.
    // Quotas of other libraries show them whatever their number.
    const bool tunnel = !budget || (n >= 20000 && n < 30000);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Check3, &Text12, &Check10, &Text13}) c->SetVisible(tunnel);
    if (tunnel) {
      // Each figure is open for typing only while its switch is on: the length with Check3, the
      // area with Check10.
      Text12.SetLocked(Check3.Value() != 1);
      Text13.SetLocked(Check10.Value() != 1);
    }
    // The same pattern as for tunnels, but here both end numbers, 21717 and 21808, are included.
    const bool anchor = !budget || (n >= 21717 && n <= 21808);
    Check11.SetVisible(anchor);
    Text23.SetVisible(anchor);
    if (anchor) Text23.SetLocked(Check11.Value() != 1);

    // Tabs.
    const bool mixes = vb::Val(VSFlexGrid2.TextMatrix(1, mc::QuotaCode)) != 0;
    SSTab1.SetTabVisible(2, mixes);
    SSTab1.SetTabVisible(3, vb::Val(VSFlexGrid3.TextMatrix(1, 0)) != 0);
    int tab = project.AdjustDialogTab;
    // The remembered tab may be out of range or hidden for this quota, in which case tab 1 is
    // taken. The range is tested before TabVisible is asked.
    if (tab < 0 || tab >= SSTab1.Tabs() || !SSTab1.TabVisible(tab)) tab = 1;
    // Overrides the remembered tab. Tab 2 is sure to be visible here, since its visibility follows
    // the same flag.
    if (budget && mixes) tab = 2;
    SSTab1.SetTab(tab);
    Command7.SetVisible(SSTab1.Tab() >= 5);
    RefreshEditingRules();
    FillAdjustableResources(n, tag);
    filled_ = true;
    // Comes after filled_ is set, when the grids and fees are in place.
    if (SSTab1.Tab() == kEstimateTab) ShowEstimateSheet();
  } catch (const std::exception&) {
    GetHost().MsgBox("在启动定额调整窗体时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

}  // namespace hyd

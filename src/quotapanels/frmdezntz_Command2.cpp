// 确定 of the synthesiser: the chosen quota's row, and one row per chosen mixing or transport
// quota unless the quotas are combined, below the current worksheet row.
#include <exception>
#include <vector>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "quotapanels/SynthesiserChoices.h"
#include "quotapanels/SynthesiserData.h"
#include "quotapanels/frmdezntz.h"
#include "shared/Splitters.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/InsertedFeeClass.h"
#include "worksheet/QuantityLink.h"
#include "worksheet/RowInsertion.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace {

namespace col = worksheet_columns;

// A mixing or transport quota that goes into a row of its own.
struct ExtraRow {
  // Held as finished cell text, so that nothing is left to split or convert once rows are going
  // in.
  std::string number, name, quotaQuantity, unit;
};

}  // namespace

// Works in two phases. Subzhtz refreshes the grid, the mix consumption and the coefficients, and
// the row texts are built from them; after that the rows are inserted and filled. An error in the
// first phase leaves the worksheet rows as they were and the window open.
void frmdezntz::Command2_Click() {
  ModPubVar& pub = program_.ModPubVar;
  ProjectState& project = pub.ProjectState;
  frmzhuct& main = program_.frmzhuct.Get();
  grid::Grid& sheet = main.VSFlexGrid1;
  // Tells the handler at the end whether a failure came before or after the worksheet was touched.
  bool rowWritten = false;
  try {
    choices_.CombineQuotasChoice = static_cast<int16_t>(Check1.Value());
    project.CurrentRow = sheet.Row();
    // A chosen quota that the library lacks has been named by the adjustment; nothing is written
    // until the choice is put right.
    if (!Subzhtz()) return;

    // Everything that can fail is worked out before the first row goes in.
    const worksheet::OwningItem item = worksheet::FindOwningItem(sheet, project.CurrentRow);
    const ResourceTables& resources = pub.ResourceTables;
    synthesiser::SynthesisInput input;
    // Row 0 holds the headings. The amounts are handed over as text because a bracketed one such
    // as (0.120) would read as 0 through Val.
    for (int r = 1; r < VSFlexGrid1.Rows(); ++r)
      input.rows.push_back({vb::Val(VSFlexGrid1.TextMatrix(r, synth_col::Code)),
                            VSFlexGrid1.TextMatrix(r, synth_col::QuotaAmount),
                            VSFlexGrid1.TextMatrix(r, synth_col::Change), VSFlexGrid1.TextMatrix(r, synth_col::Result)});
    // Val takes the number a box's text starts with; an empty box gives 0, which counts as no
    // choice.
    input.ownMix = vb::Val(Combo1.Text());
    input.replacementMix = vb::Val(Combo2.Text());
    input.replacementText = Combo2.Text();
    // This value and the three coefficients below are results of Subzhtz, so they may be read only
    // after it has run.
    input.mixConsumption = QuotaMixConsumption;
    input.labour = LabourCoefficient;
    input.material = MaterialCoefficient;
    input.machine = MachineCoefficient;
    // The tests here are against 0, not against kNotCountedQuota as in the loop that collects the
    // extra rows.
    input.anyChoice = vb::Val(Combo2.Text()) > 0 || vb::Val(Combo7.Text()) > 0;
    for (int i = 0; i < 4; ++i) input.anyChoice = input.anyChoice || vb::Val(Combo3(i).Text()) > 0;
    input.resourceName = [&resources](long code) { return resources.ResourceName[code]; };
    const synthesiser::SynthesisTexts texts = synthesiser::BuildSynthesisTexts(input);

    const double feeClass = vb::Val(Combo8.Text());
    // Without a positive class number the class cell and the three rate cells stay empty.
    const std::string feeClassText = feeClass > 0 ? text::Trim(Combo8.Text()) : std::string();
    std::string rates[3];
    if (feeClass > 0) {
      const long k = vb::CLng(feeClass);
      // 9 is Visual Basic's "Subscript out of range". Raising it here stops a class beyond the
      // rate table before it is used as an index and before a row is inserted.
      if (k > FeeRateSet::kMaxClass) vb::Raise(9);
      const FeeRateSet& fees = pub.ProjectRecords.FeeRateSet;
      rates[0] = vb::CStr(fees.FeeRateTable[FeeRateSet::MeasuresRateIndex(k)]);
      rates[1] = vb::CStr(fees.FeeRateTable[FeeRateSet::SiteRateIndex(k)]);
      rates[2] = vb::CStr(fees.FeeRateTable[FeeRateSet::IndirectRateIndex(k)]);
    }
    const double quantity = vb::Val(Text5.Text());
    // A quantity of 0, or text that is no number, becomes an empty cell and not "0".
    const std::string quantityText = quantity != 0 ? vb::CStr(quantity) : std::string();

    std::vector<ExtraRow> extras;
    // With the box ticked, Subzhtz has already added the consumption of these quotas to the main
    // quota's resources; rows of their own would count it twice.
    if (Check1.Value() == ui::kUnchecked) {
      for (int i = 0; i < 4; ++i) {
        // The entry equal to kNotCountedQuota gets no row, although Subzhtz still strikes out the
        // resource that its box replaces.
        if (vb::Val(Combo3(i).Text()) <= synthesiser::kNotCountedQuota) continue;
        const std::vector<std::string> f = SplitRecord(text::Trim(Combo3(i).Text()), Splitter::ResourceRecord);
        // The box text is itself a split record: fields 1 to 4 are number, name, quantity and
        // unit. Passing the numbers through Val and CStr gives them the same form as those of the
        // main row.
        extras.push_back({vb::CStr(vb::Val(FieldOf(f, 1))), text::Trim(FieldOf(f, 2)), vb::CStr(vb::Val(FieldOf(f, 3))),
                          text::Trim(FieldOf(f, 4))});
      }
    }

    const DisplaySettings& display = pub.DisplaySettings;
    const worksheet::RowInsertionRules rules{project.ProjectKind, project.ProjectSubKind,
                                             static_cast<double>(display.RowHeight)};
    const bool linked = main.QuantityLinked();
    const bool classChosen = !text::Trim(Combo8.Text()).empty();
    auto style = [&](int row) {
      // Without a chosen class the rows take their library's.
      if (!classChosen) worksheet::GiveFeeClass(sheet, row, pub.ProjectRecords);
      sheet.SetCell(grid::CellAlignment, row, col::Name, display.LevelNameAlignment[kQuotaRowLevel]);
      if (sheet.Cols() > 1)
        sheet.SetCell(grid::CellForeColor, row, col::Level, row, sheet.Cols() - 1, display.LevelTextColor[kQuotaRowLevel]);
    };
    auto linkQuantity = [&](int row) {
      // The item was found from the row that was current before the insertion, so the main row and
      // the extra rows link to the same one.
      if (linked) worksheet::LinkItemQuantity(sheet, row, item);
    };
    // The row-change handling of the worksheet makes the selected row current and fetches the
    // library composition of a quota row that has none.
    auto select = [&](int row) {
      sheet.SetRow(row);
      // The next extra row is placed from CurrentRow, so this assignment is what keeps the rows in
      // the order of the boxes.
      project.CurrentRow = row;
      // A free table keeps an empty row at its end: when the selected row is the last, another is
      // added below it. A following extra row is then inserted above that empty one.
      if (rules.FreeTable() && row == sheet.Rows() - 1) worksheet::InsertEmptyRow(sheet, sheet.Rows(), rules);
    };

    const int quotaRow = project.CurrentRow + 1;
    worksheet::InsertEmptyRow(sheet, quotaRow, rules);
    // Set after the insertion has succeeded, so a failed insertion does not mark the project as
    // modified.
    rowWritten = true;
    // Status 2 means the quota departs from the library. In other cases the kind, note,
    // coefficient, mix and composition cells are written empty.
    const bool adjusted = texts.status == 2;
    sheet.SetTextMatrix(quotaRow, col::Name, display.QuotaNamePrefix + text::Trim(Text2.Text()) + texts.nameSuffix);
    sheet.SetTextMatrix(quotaRow, col::QuotaNumber, vb::CStr(vb::Val(Text1.Text())));
    sheet.SetTextMatrix(quotaRow, col::Unit, text::Trim(Text4.Text()));
    sheet.SetTextMatrix(quotaRow, col::Quantity, quantityText);
    sheet.SetTextMatrix(quotaRow, col::FeeClass, feeClassText);
    sheet.SetTextMatrix(quotaRow, col::RowKind, adjusted ? "2" : "");
    sheet.SetTextMatrix(quotaRow, col::LibraryTag, "预算");
    sheet.SetTextMatrix(quotaRow, col::MeasuresRate, rates[0]);
    sheet.SetTextMatrix(quotaRow, col::SiteFundsRate, rates[1]);
    sheet.SetTextMatrix(quotaRow, col::IndirectRate, rates[2]);
    sheet.SetTextMatrix(quotaRow, col::QuotaQuantity, vb::CStr(vb::Val(Text3.Text())));
    sheet.SetTextMatrix(quotaRow, col::AdjustmentNote, adjusted ? texts.note : "");
    sheet.SetTextMatrix(quotaRow, col::QuotaSubstitution, adjusted ? texts.coefficients : "");
    sheet.SetTextMatrix(quotaRow, col::QuotaCombination, adjusted ? texts.mix : "");
    // The -1 closes the list of pairs, the same end mark at which Subzhsjbg stops reading a
    // record.
    sheet.SetTextMatrix(quotaRow, col::QuotaComposition, adjusted ? texts.composition + ",-1" : "");
    sheet.SetTextMatrix(quotaRow, col::PriceOverrides, "");
    style(quotaRow);
    linkQuantity(quotaRow);
    // The formula below refers to this id and not to the row number, which changes when rows are
    // inserted above.
    const std::string quotaRowId = sheet.TextMatrix(quotaRow, col::RowId);
    const bool quotaHasQuantity = worksheet::CellNumber(sheet, quotaRow, col::QuotaQuantity) != 0;
    // Selecting comes last because the row-change handling looks at the row's composition, which
    // must be in place by then.
    select(quotaRow);

    for (const ExtraRow& extra : extras) {
      // With worksheet row 10 current at the start, the main quota is row 11 and the extra quotas
      // become rows 12, 13 and so on.
      const int row = project.CurrentRow + 1;
      worksheet::InsertEmptyRow(sheet, row, rules);
      sheet.SetTextMatrix(row, col::Name, display.QuotaNamePrefix + extra.name);
      sheet.SetTextMatrix(row, col::QuotaNumber, extra.number);
      sheet.SetTextMatrix(row, col::Unit, extra.unit);
      sheet.SetTextMatrix(row, col::Quantity, quantityText);
      sheet.SetTextMatrix(row, col::FeeClass, feeClassText);
      sheet.SetTextMatrix(row, col::LibraryTag, "预算");
      sheet.SetTextMatrix(row, col::QuotaQuantity, extra.quotaQuantity);
      style(row);
      if (linked) {
        linkQuantity(row);
      } else if (quotaHasQuantity) {
        // The chosen quota's quantity, to two decimals, once the formulas are refreshed.
        sheet.SetTextMatrix(row, col::QuantityFormula, "[" + quotaRowId + ",6]" + ": 2位");
      }
      select(row);
    }

    // A hidden or empty box leaves its slot alone, so the choice remembered from an earlier quota
    // survives one that does not offer it.
    auto remember = [](const ui::ComboBox& box, std::string& slot) {
      if (box.Visible() && !text::Trim(box.Text()).empty()) slot = box.Text();
    };
    remember(Combo2, choices_.QuotaAdjustChoices[12]);
    // Slots 13 to 16 follow the box index; slot 12 is the replacement mix and slot 17 the kept
    // alternative.
    for (int i = 0; i < 4; ++i) remember(Combo3(i), choices_.QuotaAdjustChoices[13 + i]);
    remember(Combo7, choices_.QuotaAdjustChoices[17]);
    project.ProjectModified = 1;
    // The new rows make earlier totals out of date, so the project counts as not calculated.
    project.ProjectCalculated = 0;
    Unload();
  } catch (const std::exception&) {
    // The window stays open; rows already in the worksheet are part of the project now, so
    // the project must not look unchanged.
    if (rowWritten) {
      project.ProjectModified = 1;
      project.ProjectCalculated = 0;
    }
  }
}

}  // namespace hyd

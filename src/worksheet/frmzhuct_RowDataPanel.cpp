// The row-data panel's events: which of its cells may be edited, and the write-back of an edit
// into the worksheet's row CurrentRow.
#include <exception>
#include <stdexcept>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/OutlineTree.h"
#include "worksheet/RowDataPanel.h"
#include "worksheet/WorksheetCells.h"

namespace hyd {

namespace col = worksheet_columns;

namespace {

// The answer comes from what the panel shows, not from the worksheet row. The size tests stand
// first so that cell (2, 1) is read only when the panel has it; a smaller panel counts as no quota
// row.
bool PanelShowsQuotaRow(const grid::Grid& panel) {
  return panel.Rows() > 2 && panel.Cols() > 1 && vb::Val(panel.TextMatrix(2, 1)) >= worksheet::kFirstQuotaNumber;
}

}  // namespace

void frmzhuct::VSFlexGrid2_Click() {
  try {
    // This fixes the row that VSFlexGrid2_AfterEdit later writes to, since that handler reads
    // CurrentRow and not the grid's cursor.
    Pub().ProjectState.CurrentRow = VSFlexGrid1.Row();
    // Both settings outlast a click, so they are cleared before any test. A click outside column
    // 1, or on a row that may not be edited, then leaves the panel read-only and without the
    // previous cell's list.
    VSFlexGrid2.SetEditable(grid::kEditNone);
    VSFlexGrid2.SetComboList("");
    if (VSFlexGrid2.Col() != 1) return;
    const int panelRow = VSFlexGrid2.Row();
    const bool quotaRow = PanelShowsQuotaRow(VSFlexGrid2);
    if (worksheet::RowDataEditable(panelRow, quotaRow)) VSFlexGrid2.SetEditable(grid::kEditKeyboardMouse);
    if (panelRow == 5 && quotaRow)
      VSFlexGrid2.SetComboList(worksheet::RowDataFeeClassList(Pub().ProjectRecords.FeeRateSet));
    if (panelRow == 3) VSFlexGrid2.SetComboList(std::string(worksheet::kRowDataUnitList));
  } catch (const std::exception&) {
    GetHost().MsgBox("在数据窗体中编辑时出错，请在主表格中编辑。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void frmzhuct::VSFlexGrid2_StartEdit(int row, int /*col*/, bool& /*cancel*/) {
  try {
    // These are the rows whose text AfterEdit stores as typed; the quantity in row 4 and the fee
    // class in row 5 are read as numbers and leave the input method alone.
    if ((row == 0 || row == 1 || row == 3 || row == 8) && InputMethodFlag != 0) GetHost().ToggleInputMethod();
  } catch (const std::exception&) {
  }
}

void frmzhuct::VSFlexGrid2_AfterEdit(int r, int c) {
  grid::Grid& sheet = VSFlexGrid1;
  try {
    // The converted value goes back into the panel first, because the node text further down is
    // built from the panel's cells and must agree with what the worksheet receives.
    const std::string t = worksheet::RowDataValue(VSFlexGrid2.TextMatrix(r, c));
    VSFlexGrid2.SetTextMatrix(r, c, t);
    const int row = Pub().ProjectState.CurrentRow;
    // The throw lands in this method's own catch, which shows the message. With 10 grid rows, 1 to
    // 9 pass; row 0 and row 10 are refused before anything reaches the worksheet.
    if (row < 1 || row >= sheet.Rows()) throw std::out_of_range("row-data row");
    const bool quotaRow = PanelShowsQuotaRow(VSFlexGrid2);
    switch (r) {
      case 0: sheet.SetTextMatrix(row, col::ItemNumber, t); break;
      // The prefix goes into the worksheet only; the panel keeps the bare name, and so does the
      // tree node.
      case 1: sheet.SetTextMatrix(row, col::Name, quotaRow ? Pub().DisplaySettings.QuotaNamePrefix + t : t); break;
      case 3: sheet.SetTextMatrix(row, col::Unit, t); break;
      case 8: sheet.SetTextMatrix(row, col::Remark, t); break;
      case 4: {
        const double typed = vb::Val(t);
        // The comparison has to come before the quantity is overwritten, or the two would always
        // match. With 12 stored, typing 12 keeps the formula, while typing 15 clears it because it
        // no longer yields the quantity.
        if (typed != worksheet::CellNumber(sheet, row, col::Quantity)) sheet.SetTextMatrix(row, col::QuantityFormula, "");
        sheet.SetTextMatrix(row, col::Quantity, worksheet::DecimalText(typed));
        program_.Commands.Run("Subsxjss");
        break;
      }
      case 5: {
        if (!quotaRow) break;
        const FeeRateSet& fees = Pub().ProjectRecords.FeeRateSet;
        const double read = vb::Val(t);
        // A class outside the table is refused before anything is written.
        if (read < -0.5 || read >= FeeRateSet::kMaxClass + 0.5) throw std::out_of_range("fee class");
        // CLng rounds halves to the even number, so 2.5 gives 2 and -0.5 gives 0. Together with
        // the range test above this keeps k between 0 and kMaxClass for the three rate lookups.
        const long k = vb::CLng(read);
        sheet.SetTextMatrix(row, col::FeeClass, t);
        sheet.SetTextMatrix(row, col::MeasuresRate, worksheet::DecimalText(fees.FeeRateTable[FeeRateSet::MeasuresRateIndex(k)]));
        sheet.SetTextMatrix(row, col::SiteFundsRate, worksheet::DecimalText(fees.FeeRateTable[FeeRateSet::SiteRateIndex(k)]));
        sheet.SetTextMatrix(row, col::IndirectRate, worksheet::DecimalText(fees.FeeRateTable[FeeRateSet::IndirectRateIndex(k)]));
        // Class 0 is stored as a blank cell, though its three rates have been written like those
        // of the other classes. Text that Val reads as 0, such as an empty entry, ends here too.
        if (k == 0) sheet.SetTextMatrix(row, col::FeeClass, "");
        break;
      }
      default: break;
    }
    if (TreeView4.Visible()) {
      if (ui::Node* node = TreeView4.SelectedItem()) {
        const std::string number = text::Trim(VSFlexGrid2.TextMatrix(0, 1));
        const std::string name = text::Trim(VSFlexGrid2.TextMatrix(1, 1));
        // A quota node is labelled with the panel's row 2 and the name, another node with its item
        // number and the name. Without an item number the node keeps its old text.
        if (quotaRow) node->SetText(text::Trim(VSFlexGrid2.TextMatrix(2, 1)) + " " + name);
        else if (!number.empty()) node->SetText(number + " " + name);
      }
    }
    Pub().ProjectState.ProjectModified = 1;
  } catch (const std::exception&) {
    GetHost().MsgBox("在将数据窗的数据赋值给主表格时出错，请再主表格中编辑。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

}  // namespace hyd

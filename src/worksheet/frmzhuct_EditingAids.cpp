// The keyboard side of the worksheet: the start of an edit, the keys on the grid and in its cell
// editor, the switch to the formula box Text5 and the quota drop-down List5.
#include <cmath>
#include <exception>

#include "mainwindow/HydBudget.h"
#include "mainwindow/frmzhuct.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "shared/CellReferences.h"
#include "shared/WorksheetColumns.h"
#include "worksheet/QuotaDropDown.h"
#include "worksheet/WorksheetAfterEdit.h"
#include "worksheet/WorksheetCells.h"
#include "worksheet/WorksheetWindowState.h"

namespace hyd {

namespace col = worksheet_columns;
using worksheet::WorksheetWindowState;

namespace {

constexpr int kContextMenuKey = 93;
constexpr int kEqualsKey = 187;
constexpr int32_t kOrangeFrameColor = 0x0080FF;  // RGB(255, 128, 0)

std::string WithoutFirstCharacter(std::string_view text) { return text::Mid(text, 2); }

// The box opens on the quantity cell of `row`, which is framed in orange while it is open; the
// cell's text is kept for a closing that writes no formula.
void OpenFormulaBox(grid::Grid& sheet, WorksheetWindowState& state, int row) {
  state.FormulaBoxRow = row;
  state.FormulaBoxPickMode = 8;
  state.FormulaBoxQuantity = row >= 1 && row < sheet.Rows() ? sheet.TextMatrix(row, col::Quantity) : std::string();
  sheet.CellBorder(kOrangeFrameColor, 1, 1, 1, 1, 0, 0);
}

}  // namespace

void frmzhuct::VSFlexGrid1_KeyDown(int& keyCode, int /*shift*/) {
  WorksheetWindowState& state = Worksheet();
  try {
    if (keyCode == kContextMenuKey) {
      const int row = VSFlexGrid1.Row();
      const int column = VSFlexGrid1.Col();
      Pub().ProjectState.CurrentRow = row;
      if (row >= 0 && row < VSFlexGrid1.Rows() && column >= 0 && column < VSFlexGrid1.Cols()) {
        const double number = worksheet::CellNumber(VSFlexGrid1, row, col::QuotaNumber);
        if (number >= worksheet::kFirstQuotaNumber && column == col::FeeClass) {
          program_.Commands.Run("zjcd");
          if (Pub().DisplaySettings.ShowFeeRatesInFeeMode == 0) worksheet::ShowFeeRateView(VSFlexGrid1);
        } else if (number == 0 || column != col::FeeClass) {
          ShowWorksheetContextMenu();
        }
      }
    }
    state.FormulaBoxPickMode = 0;
    state.FormulaDecimalsText.clear();
    if (keyCode == kEqualsKey && VSFlexGrid1.Col() == col::Quantity) {
      OpenFormulaBox(VSFlexGrid1, state, Pub().ProjectState.CurrentRow);
      Text5.SetVisible(true);
      Text5.SetFocus();
    }
  } catch (const std::exception&) {
  }
}

void frmzhuct::VSFlexGrid1_KeyPress(int& keyAscii) {
  WorksheetWindowState& state = Worksheet();
  try {
    // The "=" whose key went down here opened the formula box and gave it the focus: the
    // character is the box's first, and the rest of the formula is typed there. Let through, it
    // would open the cell's own editor, which takes the focus back and loses what follows.
    if (keyAscii == '=' && state.FormulaBoxPickMode == 8 && Text5.Visible() && ActiveControl() == &Text5) {
      Text5.SetText("=");
      Text5.SetSelStart(1);
      keyAscii = 0;
      return;
    }
    const int column = VSFlexGrid1.Col();
    if (column == col::QuotaNumber && keyAscii == ui::kKeyReturn) {
      Chrh();
      // Also after a refusal: the cursor then goes to the row that was there.
      const int next = Pub().ProjectState.CurrentRow + 1;
      if (next <= VSFlexGrid1.Rows() - 1) {
        VSFlexGrid1.Select(next, col::QuotaNumber);
        VSFlexGrid1.SetFocus();
      }
      return;
    }
    if (column == col::Quantity && (keyAscii == ui::kKeySpace || keyAscii == ui::kKeyReturn)) {
      state.FormulaDecimalsText.clear();
      const int row = Pub().ProjectState.CurrentRow;
      if (row < 1 || row >= VSFlexGrid1.Rows()) return;
      const std::string formula = worksheet::CellTrimmed(VSFlexGrid1, row, col::QuantityFormula);
      if (formula.empty()) return;
      std::string expression = formula;
      if (const size_t colon = formula.find(':'); colon != std::string::npos) {
        expression = formula.substr(0, colon);
        state.FormulaDecimalsText = text::Trim(formula.substr(colon + 1));
      }
      // The formula lives in the box alone: the quantity cell keeps its number, so a command run
      // while the box is open (F5, 保存, a tool-bar button) reads the quantity, never "=" + text.
      OpenFormulaBox(VSFlexGrid1, state, row);
      Text5.SetText(expression);
      Text5.SetVisible(true);
      Text5.SetFocus();
      Text5.SetSelStart(text::Len(Text5.Text()));
      keyAscii = 0;
    }
  } catch (const std::exception&) {
  }
}

void frmzhuct::VSFlexGrid1_KeyDownEdit(int row, int column, int& keyCode, int /*shift*/) {
  WorksheetWindowState& state = Worksheet();
  try {
    if (column == col::Quantity && state.FormulaBoxPickMode == 8 &&
        (keyCode == ui::kKeyEscape || keyCode == ui::kKeyReturn || (keyCode >= ui::kKeyLeft && keyCode <= ui::kKeyDown))) {
      state.FormulaBoxPickMode = 0;
      state.FormulaDecimalsText.clear();
      Text5.SetText("");
      Text5.SetVisible(false);
      // The edited cell loses the box's orange frame whichever way its editor ends.
      VSFlexGrid1.CellBorder(Pub().DisplaySettings.GridLineColor, 0, 0, 0, 0, 0, 0);
    }
    if (column != col::QuotaNumber && keyCode == ui::kKeyReturn && row < VSFlexGrid1.Rows() - 1) {
      VSFlexGrid1.SetRow(row + 1);
    }
    if (column == col::QuotaNumber && (keyCode == ui::kKeyEscape || keyCode == ui::kKeyReturn)) {
      List5.SetVisible(false);
      state.QuotaDropDownOpen = false;
    }
  } catch (const std::exception&) {
  }
}

void frmzhuct::VSFlexGrid1_ChangeEdit() {
  WorksheetWindowState& state = Worksheet();
  try {
    const std::string e = VSFlexGrid1.EditText();
    const int column = VSFlexGrid1.Col();
    if (state.FormulaBoxPickMode == 0 && column == col::Quantity && (e.starts_with("=") || e.starts_with("＝"))) {
      OpenFormulaBox(VSFlexGrid1, state, Pub().ProjectState.CurrentRow);
      Text5.SetText(WithoutFirstCharacter(e));
      Text5.SetVisible(true);
    }
    // The box follows what is typed; the typing itself stays in the cell, whose after-edit
    // evaluates the formula when the edit ends.
    if (state.FormulaBoxPickMode == 8 && (e.starts_with("=") || e.starts_with("＝"))) {
      Text5.SetText(WithoutFirstCharacter(e));
      Text5.SetSelStart(text::Len(Text5.Text()));
    }
    if (column != col::QuotaNumber || Pub().DisplaySettings.HideQuotaSearch != 0) return;

    if (!List5.Visible()) {
      // Under the cell, or above it when the grid ends too soon below.
      constexpr float kListHeight = 2500;
      const bool amountsHidden = VSFlexGrid1.ColWidth(col::BuildInstallCost) < 1;
      float width = 0;
      for (int c : {4, 5, 6, 7, amountsHidden ? 19 : 15}) width += static_cast<float>(VSFlexGrid1.ColWidth(c));
      const float cellTop = static_cast<float>(VSFlexGrid1.CellTop());
      const float cellHeight = static_cast<float>(VSFlexGrid1.CellHeight());
      const float left = VSFlexGrid1.Left() + static_cast<float>(VSFlexGrid1.CellLeft()) + 20;
      const float top = kListHeight + cellTop + cellHeight > VSFlexGrid1.Height()
                            ? VSFlexGrid1.Top() + cellTop - kListHeight + 30
                            : VSFlexGrid1.Top() + cellTop + cellHeight + 20;
      List5.Move(left, top, width, kListHeight);
      List5.SetVisible(true);
      state.QuotaDropDownOpen = true;
      state.QuotaDropDownRow = VSFlexGrid1.Row();
    }
    const int row = Pub().ProjectState.CurrentRow;
    const std::string tag = row >= 1 && row < VSFlexGrid1.Rows() ? VSFlexGrid1.TextMatrix(row, col::LibraryTag) : grid::TextRef();
    const auto names = program_.Data.Read(worksheet::DropDownNamesFile(tag, e));
    const worksheet::DropDownUpdate update = worksheet::UpdateQuotaDropDown(names.get(), e, List5.Items());
    if (update.refilled) {
      List5.Clear();
      List5.AddItems(update.entries);
    }
    // Selecting the entry of a complete number is no choice: the choice is a click on it.
    if (update.selected >= 0) {
      state.FillingQuotaDropDown = true;
      List5.SetListIndex(update.selected);
      state.FillingQuotaDropDown = false;
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在输入等号或定额数据时出错,请再试试", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmzhuct::List5_Click() {
  WorksheetWindowState& state = Worksheet();
  if (state.FillingQuotaDropDown) return;
  try {
    const std::string chosen = List5.Text();
    const double number = LineTable::LeadingNumber(chosen);
    if (number >= worksheet::kFirstQuotaNumber) {
      List5.SetVisible(false);
      state.QuotaDropDownOpen = false;
      const int row = state.QuotaDropDownRow;
      if (row < 1 || row >= VSFlexGrid1.Rows()) return;
      VSFlexGrid1.SetTextMatrix(row, col::QuotaNumber, worksheet::DecimalText(vb::Val(chosen)));
      VSFlexGrid1.Select(row, col::QuotaNumber);
      VSFlexGrid1_AfterEdit(row, col::QuotaNumber);
      return;
    }
    // A title: the quotas that follow it in the names file the typed number chose, up to the next
    // title. The file goes by the number in the cell, not by the title's own text.
    const int row = Pub().ProjectState.CurrentRow;
    const std::string tag = row >= 1 && row < VSFlexGrid1.Rows() ? VSFlexGrid1.TextMatrix(row, col::LibraryTag) : grid::TextRef();
    const auto names = program_.Data.Read(worksheet::DropDownNamesFile(tag, VSFlexGrid1.EditText()));
    List5.Clear();
    if (names) {
      bool inTitle = false;
      for (const std::string& line : names->Lines()) {
        const double v = LineTable::LeadingNumber(line);
        if (!inTitle) {
          inTitle = text::Trim(line) == text::Trim(chosen);
          continue;
        }
        if (v == 0) break;
        if (v >= worksheet::kFirstQuotaNumber && std::fmod(v, 10000) != 0) List5.AddItem(line);
      }
    }
    // The worksheet goes back to editing the number, as the typed Space did.
    VSFlexGrid1.SetFocus();
    VSFlexGrid1.EditCell();
  } catch (const std::exception&) {
    GetHost().MsgBox("在选定定额号时出错，请再试试。", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmzhuct::Text5_Change() {
  try {
    FormulaContext context{VSFlexGrid1, Pub().TextRecordBuffer, Pub().ProjectState, Pub().ProjectCostTotals,
                           Pub().RowCostResult, Pub().RowRateVector};
    MoveFormulaMarks(context, Text5.Text());
  } catch (const std::exception&) {
  }
}

void frmzhuct::Text5_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode != ui::kKeyReturn && keyCode != ui::kKeyEscape) return;
  WorksheetWindowState& state = Worksheet();
  try {
    const int row = state.FormulaBoxRow;
    const bool rowThere = row >= 1 && row < VSFlexGrid1.Rows();
    std::string text = text::Trim(Text5.Text());
    auto unmark = [this](const std::string& formula) {
      Pub().ProjectState.MarkedFormulaText = formula;
      FormulaContext context{VSFlexGrid1, Pub().TextRecordBuffer, Pub().ProjectState, Pub().ProjectCostTotals,
                             Pub().RowCostResult, Pub().RowRateVector};
      UnmarkFormulaCells(context);
    };
    // The cursor goes back to the quantity cell, which loses its orange frame (a pick click may
    // have made another cell current).
    auto backToQuantity = [this, row] {
      VSFlexGrid1.Select(row, col::Quantity);
      VSFlexGrid1.CellBorder(Pub().DisplaySettings.GridLineColor, 0, 0, 0, 0, 0, 0);
    };
    // A closing without a formula never leaves "=" text in the quantity cell (it would price as 0).
    auto giveQuantityBack = [this, row, &state] {
      if (worksheet::StartsWithEquals(text::Trim(VSFlexGrid1.TextMatrix(row, col::Quantity))))
        VSFlexGrid1.SetTextMatrix(row, col::Quantity, state.FormulaBoxQuantity);
    };
    if (keyCode == ui::kKeyReturn) {
      if (!text.empty()) {
        if (text.starts_with("=")) text = text.substr(1);
        else if (text.starts_with("＝")) text = text.substr(std::string_view("＝").size());
        text = text::Trim(text);
        Text5.SetText(text);
        if (rowThere) {
          const std::string unit = worksheet::CellTrimmed(VSFlexGrid1, row, col::Unit);
          VSFlexGrid1.SetTextMatrix(row, col::Quantity, "=" + text);
          VSFlexGrid1.SetTextMatrix(row, col::QuantityFormula,
                                    text + (unit == "吨" || unit == "t" || unit == "T" ? ": 5位" : ": 3位"));
          backToQuantity();
          // A formula that cannot be evaluated gives the row the quantity it had before the box.
          state.QuantityAtEditStart = state.FormulaBoxQuantity;
          VSFlexGrid1_AfterEdit(row, col::Quantity);
        }
        unmark(text);
      } else if (rowThere) {
        backToQuantity();
        VSFlexGrid1.SetTextMatrix(row, col::QuantityFormula, "");
        giveQuantityBack();
        Pub().ProjectState.ProjectModified = 1;
      }
    } else {
      if (!text.empty()) unmark(text);
      if (rowThere) {
        VSFlexGrid1.SetFocus();
        backToQuantity();
        giveQuantityBack();
      }
    }
  } catch (const std::exception&) {
  }
  state.FormulaBoxPickMode = 0;
  state.FormulaDecimalsText.clear();
  Text5.SetText("");
  Text5.SetVisible(false);
  VSFlexGrid1.SetFocus();
  keyCode = 0;
}

}  // namespace hyd

// The machine grid: whole-grid and single-row pricing, its cell events, its pop-up menu and the
// buttons that reprice the shifts.
#include <exception>
#include <memory>
#include <optional>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "pricing/MachineShiftCosts.h"
#include "pricing/PriceGrids.h"
#include "pricing/frmysdj.h"
#include "quota/FieldNumbers.h"
#include "quota/QuotaLibraries.h"
#include "quota/ResourceKinds.h"
#include "quotapanels/QuotaPanelState.h"
#include "shared/Splitters.h"

namespace hyd {

using namespace pricing;

// Keeps the rows of VSFlexGrid2 and the shared resource tables in step as shift costs change.
// Bg2js copies the fixed-cost factor and the two labour prices from the text boxes into the
// tables, then prices the whole grid; Subjsbg2 reprices only the cursor's row from what the tables
// already hold. Cell edits, the composition window and the restore menu change input cells first
// and then call Subjsbg2, while Command4 and Command11 go through Bg2js. The menu handlers work on
// the cursor's row, so the mouse handler moves the cursor before it opens the menu.
void frmysdj::Bg2js() {
  ResourceTables& t = Tables();
  try {
    t.FixedCostFactor = vb::Val(Text1.Text());
    t.ShipCrewLabourPrice = vb::Val(Text3.Text());
    t.DiverLabourPrice = vb::Val(Text4.Text());
    PriceMachineShifts(VSFlexGrid2, t);
  } catch (const std::exception&) {
    Fail("在计算机械台班时出错，请再试试。", "信息提示");
  }
}

// Reprices the row under the cursor and does not read the text boxes, so a newly typed factor or
// labour price counts only after Bg2js. An exception ends here without a message, and callers
// cannot tell that the pricing failed.
void frmysdj::Subjsbg2() {
  try {
    grid::Grid& g = VSFlexGrid2;
    if (g.Row() < g2::FirstRow) return;
    RepriceMachineRow(g, g.Row(), g.Col(), Tables());
  } catch (const std::exception&) {
  }
}

// Sends the row to frmphbzc as text and rebuilds it from the text found afterwards. The tables and
// CompositionCode carry the data both ways, so both must be set before the window opens.
void frmysdj::Subjxtbzc() {
  try {
    grid::Grid& g = VSFlexGrid2;
    int r = g.Row();
    if (r < g2::FirstRow) return;
    const long code = CodeAt(g, r, g2::Code);
    if (!quota::IsMachine(code) || !program_.Commands.Has("frmphbzc")) return;
    ResourceTables& t = Tables();
    // The text is the code, the fixed cost, then a code and quantity for each input used. Code
    // 1200 with fixed cost 12.5 and 2 units of input 2 gives "1200,12.5,2,2"; inputs with zero
    // quantity are left out.
    std::string composition = std::to_string(code) + "," + vb::StrTrim(Num(g, r, g2::FixedCost));
    for (const ShiftInput& input : kShiftInputTable) {
      const double q = Num(g, r, input.quantityCol);
      if (q != 0) composition += "," + std::to_string(input.code) + "," + vb::StrTrim(q);
    }
    t.MachineComposition[ResourceTables::MachineIndex(code)] = composition;
    program_.Module<QuotaPanelState>().CompositionCode = static_cast<int16_t>(code);
    RunWindow("frmphbzc");
    // Row and code are both read again, because either may have changed while the window was open.
    r = g.Row();
    const long shown = program_.Module<QuotaPanelState>().CompositionCode;
    // Cleared before refilling, or an input dropped from the composition would keep its old
    // quantity and still be priced.
    for (int c = g2::FixedCost; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
    g.SetTextMatrix(r, g2::Name, t.ResourceName[CheckedCode(shown)]);
    const std::string& stored = t.MachineComposition[ResourceTables::MachineIndex(shown)];
    if (!text::Trim(stored).empty()) PutMachineInputs(g, r, stored);
    Subjsbg2();
  } catch (const std::exception&) {
    Fail("在显示部颁的机械台班费时出错，请再试试。", "信息提示");
  }
}

void frmysdj::VSFlexGrid2_AfterEdit(int row, int) {
  try {
    // The code is recorded before the pricing, so it counts as typed even if the pricing fails.
    if (row >= g2::FirstRow) typedCodes_.insert(CodeAt(VSFlexGrid2, row, g2::Code));
    Subjsbg2();
  } catch (const std::exception&) {
    Fail("在进行机械单价编辑时出错，请再试试。", "信息提示");
  }
}

namespace {

// The columns of a machine row that the pricing works out from its shift inputs.
bool IsWorkedOutColumn(int col) {
  // A shift input takes two neighbouring columns: the quantity in an odd one, and quantity times
  // price in the even one to its right. The parity test picks out those amounts.
  return col == g2::Budget || col == g2::FixedAdjusted || (col > g2::FirstInput && col < g2::SecondClass && col % 2 == 0) ||
         col == g2::SecondClass || col == g2::Difference;
}

constexpr const char* kGridTip = "定额数量可修改";  // the grid's own, on every other cell
constexpr const char* kWorkedOutTip = "本列由台班组成算出，不能直接输入：双击或在此输入，打开机械台班组成修改";
constexpr const char* kAdjustedTip =
    "调整值 = 一类费用定额 × 系数（下方“调整”），不能直接输入：双击或在此输入，打开机械台班组成修改";

}  // namespace

void frmysdj::VSFlexGrid2_AfterRowColChange(int, int, int row, int col) {
  try {
    grid::Grid& g = VSFlexGrid2;
    // The odd columns from 9 to 23 are the input quantities; the even ones between them are worked
    // out and stay closed to typing.
    bool editable = col == 1 || col == 4 || col == 6 || col == 7 || (col >= 9 && col <= 23 && col % 2 == 1);
    const long code = row >= 0 ? CodeAt(g, row, g2::Code) : 0;
    // A resource measured in 元 has no shift inputs to type, so only its budget price is open.
    // IsCode comes first because the code is used as an index.
    if (ResourceTables::IsCode(code) && text::Trim(Tables().ResourceUnit[code]) == "元") editable = col == g2::Budget;
    g.SetEditable(editable ? grid::kEditKeyboardMouse : grid::kEditNone);
    // A cell that takes no typing says where its value is changed.
    g.SetToolTipText(editable || !IsWorkedOutColumn(col) ? kGridTip
                     : col == g2::FixedAdjusted             ? kAdjustedTip
                                                            : kWorkedOutTip);
    MarkCurrentCell(g, row, col, g2::FirstRow, 2, true);
  } catch (const std::exception&) {
    Fail("在移动表格2时出错，请再试试。", "问题提示");
  }
}

// Takes the mark off the cell being left. The first row and the number after it must match those
// in VSFlexGrid2_AfterRowColChange, which marks the cell being entered.
void frmysdj::VSFlexGrid2_BeforeRowColChange(int row, int col, int, int, bool&) {
  try {
    MarkCurrentCell(VSFlexGrid2, row, col, g2::FirstRow, 2, false);
  } catch (const std::exception&) {
    Fail("在移动表格2时出错，请再试试。", "问题提示");
  }
}

// Typing on a worked-out cell of a machine opens the machine's composition, where its value is
// changed, rather than doing nothing and leaving Enter to close the window.
void frmysdj::VSFlexGrid2_KeyPress(int& keyAscii) {
  try {
    grid::Grid& g = VSFlexGrid2;
    // Characters below 32 are control keys such as Enter (13) and keep their usual effect. The
    // Editable test relies on the state that VSFlexGrid2_AfterRowColChange set for this cell.
    if (keyAscii < 32 || g.Editable() != grid::kEditNone || g.Row() < g2::FirstRow || !IsWorkedOutColumn(g.Col())) return;
    const long code = CodeAt(g, g.Row(), g2::Code);
    if (code < 1000 || code > 2499) return;
    // Zeroing the key uses up the character, so nothing else acts on it after the window closes.
    keyAscii = 0;
    Subjxtbzc();
  } catch (const std::exception&) {
  }
}

void frmysdj::VSFlexGrid2_DblClick() {
  try {
    grid::Grid& g = VSFlexGrid2;
    if (g.Row() < g2::FirstRow) return;
    if (g.Col() == g2::Code) {
      const long code = CodeAt(g, g.Row(), g2::Code);
      // The lookup window takes no argument here, so the code is left in the project state before
      // it opens.
      Pub().ProjectState.ReverseLookupCode = code;
      if (code >= 1000 && code < 2500) RunWindow("frmfcxm");
    } else {
      Subjxtbzc();
    }
  } catch (const std::exception&) {
  }
}

void frmysdj::VSFlexGrid2_MouseUp(int button, int, float, float) {
  try {
    grid::Grid& g = VSFlexGrid2;
    const int r = g.MouseRow(), c = g.MouseCol();
    if (r < 0 || c < 0) return;
    // Any button moves the cursor to the clicked cell, fixed rows and columns excepted. Without
    // this a right click would open the menu for one row and change another.
    if (r >= g.FixedRows()) g.SetRow(r);
    if (c >= g.FixedCols()) g.SetCol(c);
    if (button != grid::kRightButton || r < g2::FirstRow) return;
    const long code = CodeAt(g, r, g2::Code);
    if (code > 1000 && code < 2500) PopupMenu(menujxtb);
  } catch (const std::exception&) {
  }
}

void frmysdj::menufcxm_Click() {
  try {
    grid::Grid& g = VSFlexGrid2;
    const long code = CodeAt(g, g.Row(), g2::Code);
    Pub().ProjectState.ReverseLookupCode = code;
    if (code > 0 && code < 2500) RunWindow("frmfcxm");
  } catch (const std::exception&) {
  }
}

void frmysdj::menujxtbzc_Click() { Subjxtbzc(); }

// 直接输预算价: the row keeps its name, code, unit and limit price; the price is typed.
void frmysdj::menusrysj_Click() {
  try {
    grid::Grid& g = VSFlexGrid2;
    const int r = g.Row();
    const long code = CodeAt(g, r, g2::Code);
    // Clearing from Budget rightwards removes the shift inputs along with the old price, so the
    // typed price does not stand beside leftover quantities.
    if (code > 1000 && code < 2500)
      for (int c = g2::Budget; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
  } catch (const std::exception&) {
  }
}

// 还原机械台班: the shift inputs again from the machine tables, the supplementary one first.
void frmysdj::menuhyjxtb_Click() {
  try {
    grid::Grid& g = VSFlexGrid2;
    const int r = g.Row();
    if (r < g2::FirstRow) return;
    const double code = Num(g, r, g2::Code);
    const std::shared_ptr<const LineTable> supplementary = program_.Data.Read(kSupplementaryMachineTableFile);
    if (!supplementary) return;
    std::optional<std::string> line;
    // A supplementary record wins over a standard one with the same code; the standard table is
    // read only when this search finds nothing.
    if (const auto at = supplementary->FirstNumbered(code)) line = (*supplementary)[*at];
    if (!line) {
      if (const std::shared_ptr<const LineTable> standard = program_.Data.Read(kMachineTableFile))
        if (const auto at = standard->FirstNumbered(code)) line = (*standard)[*at];
    }
    const ResourceTables& t = Tables();
    if (line) {
      // These are the quantity and amount pairs; inputs the record does not name must end up
      // empty.
      for (int c = 9; c <= 24; ++c) g.SetTextMatrix(r, c, "");
      const std::vector<std::string> f = SplitRecord(*line, Splitter::Fields50);
      const double fixed = FieldNumber(FieldOf(f, 2));
      g.SetTextMatrix(r, g2::FixedCost, vb::CStr(fixed));
      // With a fixed cost of 100 and a factor of 1.1, the adjusted cost is 110, rounded to three
      // decimals.
      g.SetTextMatrix(r, g2::FixedAdjusted, vb::CStr(Rounded(fixed * t.FixedCostFactor, 3)));
      // From field 3 the record holds pairs of input code and quantity. The first code that is not
      // above zero ends the list, while a code with no column in this grid is skipped.
      for (std::size_t k = 3; k + 1 <= 50; k += 2) {
        const double c = FieldNumber(FieldOf(f, k));
        if (!(c > 0)) break;
        const double q = FieldNumber(FieldOf(f, k + 1));
        const ShiftInput* input = ShiftInputOf(WholeNumber(c));
        if (!input) continue;
        g.SetTextMatrix(r, input->quantityCol, vb::CStr(q));
        // With a price of 17 for input 2, a quantity of 1.5 puts 25.5 in the next column. Subjsbg2
        // below reprices the row once all the quantities are in.
        if (input->code == 2) g.SetTextMatrix(r, input->quantityCol + 1, vb::CStr(q * t.ResourceBudgetPrice[2]));
      }
      Subjsbg2();
    }
    // Runs even when neither table has the code, so zeros in the row are blanked in any case.
    for (int c = g2::Budget; c < g.Cols(); ++c)
      if (Num(g, r, c) == 0) g.SetTextMatrix(r, c, "");
  } catch (const std::exception&) {
  }
}

// 调整 beside 不变费用调整系数.
void frmysdj::Command4_Click() {
  try {
    Bg2js();
  } catch (const std::exception&) {
  }
}

// 计算台班: the input prices typed in grid 1 into the tables, then every shift priced again.
void frmysdj::Command11_Click() {
  try {
    ResourceTables& t = Tables();
    grid::Grid& g = VSFlexGrid1;
    for (int r = 1; r < g.Rows(); ++r) {
      const long c = CodeAt(g, r, g1::Code);
      if (!ShiftInputOf(c)) continue;
      // Reset first, so an input whose price has dropped back to its limit loses its old
      // difference. Limit 5 and budget 7.2 give 2.2; a limit of zero counts as no limit and gives
      // 0.
      t.OverLimitDifference[c] = 0;
      t.ResourceLimitPrice[c] = Num(g, r, g1::Limit);
      t.ResourceBudgetPrice[c] = Num(g, r, g1::Budget);
      if (t.ResourceLimitPrice[c] > 0 && t.ResourceBudgetPrice[c] - t.ResourceLimitPrice[c] > 0)
        t.OverLimitDifference[c] = t.ResourceBudgetPrice[c] - t.ResourceLimitPrice[c];
    }
    // Must follow the loop, since the shifts are priced from the tables and not from grid 1.
    Bg2js();
  } catch (const std::exception&) {
  }
}

void frmysdj::Command14_Click() {
  try {
    SSTab1.SetTab(1);
    RunWindow("frmylccsy");
  } catch (const std::exception&) {
    Fail("在启动养路费及车船使用税时出错，请再试试。", "问题提示");
  }
}

}  // namespace hyd

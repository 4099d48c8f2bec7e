// The mix grid: compositions, its cell events, its pop-up menu and 计算配比.
#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Numbers.h"
#include "pricing/MixPricing.h"
#include "pricing/PriceGrids.h"
#include "pricing/frmysdj.h"
#include "quota/FieldNumbers.h"
#include "quota/ResourceKinds.h"
#include "quotapanels/QuotaPanelState.h"
#include "shared/Splitters.h"

namespace hyd {

using namespace pricing;

// Lets the user inspect, change and price the mixes in VSFlexGrid4, where a row holds a code, a
// name and pairs of material code and quantity. Subphbzc passes the current row to the composition
// window through MixComposition and rebuilds it from what is stored there afterwards. The sand
// menu entries all go through Convert, which alters the row and marks the project as changed and
// not calculated. Command15_Click prices every row from the tables, so material prices have to be
// there first. Menu handlers read the cursor's row, which the mouse handler sets beforehand.
void frmysdj::Subphbzc() {
  try {
    grid::Grid& g = VSFlexGrid4;
    int r = g.Row();
    if (r < 1) return;
    const long c = CodeAt(g, r, g4::Code);
    if (!quota::IsMix(c) || !program_.Commands.Has("frmphbzc")) return;
    ResourceTables& t = Tables();
    QuotaPanelState& state = program_.Module<QuotaPanelState>();
    state.CompositionCode = static_cast<int16_t>(c);
    // Stored before the window opens, so that the row as it now stands, typed quantities included,
    // is what the tables hold for this mix.
    t.MixComposition[ResourceTables::MixIndex(c)] = MixCompositionText(g, r);
    RunWindow("frmphbzc");
    r = g.Row();
    // The window may leave another mix's code here, so the name and composition below are looked
    // up by this code and not by the one sent.
    const long shown = CheckedCode(state.CompositionCode);
    // Everything after the code is blanked, or a shorter composition would leave old materials at
    // the end of the row.
    for (int col = g4::Name; col < g.Cols(); ++col) g.SetTextMatrix(r, col, "");
    g.SetTextMatrix(r, g4::Name, t.ResourceName[shown]);
    const std::string composition = text::Trim(t.MixComposition[ResourceTables::MixIndex(shown)]);
    if (composition.empty()) return;
    const std::vector<std::string> f = SplitRecord(composition, Splitter::Fields20);
    g.SetTextMatrix(r, g4::Code, vb::CStr(FieldNumber(FieldOf(f, 1))));
    g.SetTextMatrix(r, g4::Name, text::Trim(FieldOf(f, 2)));
    // Field numbers equal column numbers: field 3 is a material code for column 3, and field 4 its
    // quantity for column 4. A code of -1 ends the list; zero or another negative code is an empty
    // pair and is passed over.
    for (std::size_t k = 3; k <= 19; k += 2) {
      const long m = WholeNumber(FieldOf(f, k));
      if (m == -1) break;
      if (m <= 0) continue;
      g.SetTextMatrix(r, static_cast<int>(k), std::to_string(m));
      g.SetTextMatrix(r, static_cast<int>(k) + 1, vb::CStr(FieldNumber(FieldOf(f, k + 1))));
      // The entry holds the material's own code, which marks it as used by a mix.
      t.ResourceInUse[CheckedCode(m)] = static_cast<int16_t>(m);
    }
  } catch (const std::exception&) {
    Fail("在显示混凝土砂浆配合比数据时出错，请再试试。", "问题提示");
  }
}

void frmysdj::VSFlexGrid4_AfterRowColChange(int, int, int row, int col) {
  try {
    grid::Grid& g = VSFlexGrid4;
    bool editable = false;
    // Only codes from 1 to 999 open any cell. The material codes themselves stay closed to typing,
    // as only the even columns of the pairs are open.
    if (row >= 1) {
      const double code = Num(g, row, g4::Code);
      // The quantity cells of the pairs, and the code cell with its main-material box.
      if (code > 0 && code < 1000)
        editable = col == g4::Code || (col % 2 == 0 && col >= g4::FirstPair + 1 && col < g4::Price);
    }
    g.SetEditable(editable ? grid::kEditKeyboardMouse : grid::kEditNone);
    MarkCurrentCell(g, row, col, 1, 1, true);
  } catch (const std::exception&) {
    Fail("在移动混凝土砂浆配合比表格时出错，请再试试。", "问题提示");
  }
}

// Undoes the mark set by VSFlexGrid4_AfterRowColChange, so both calls must pass the same two
// numbers.
void frmysdj::VSFlexGrid4_BeforeRowColChange(int row, int col, int, int, bool&) {
  try {
    MarkCurrentCell(VSFlexGrid4, row, col, 1, 1, false);
  } catch (const std::exception&) {
    Fail("在移动表格4时出错，请再试试。", "问题提示");
  }
}

void frmysdj::VSFlexGrid4_DblClick() { Subphbzc(); }

void frmysdj::VSFlexGrid4_MouseUp(int button, int, float, float) {
  try {
    grid::Grid& g = VSFlexGrid4;
    const int r = g.MouseRow();
    if (r < 1) return;
    // Done for either button and before the menu opens, because the menu handlers ask the grid for
    // its current row.
    g.SetRow(r);
    if (button == grid::kRightButton && Num(g, r, g4::Code) >= 550) PopupMenu(menucgzh);
  } catch (const std::exception&) {
  }
}

void frmysdj::menufctxm_Click() {
  const long code = CodeAt(VSFlexGrid4, VSFlexGrid4.Row(), g4::Code);
  // Set before the range test, so the stored code changes even when no window opens.
  Pub().ProjectState.ReverseLookupCode = code;
  if (code > 0 && code < 2500) RunWindow("frmfcxm");
}

void frmysdj::menupbtz_Click() {
  const long code = CodeAt(VSFlexGrid4, VSFlexGrid4.Row(), g4::Code);
  Pub().ProjectState.ReverseLookupCode = code;
  if (code > 0 && code < 2500) RunWindow("frmhnttz");
}

void frmysdj::menuphbzc_Click() { Subphbzc(); }

namespace {

void Convert(frmysdj& w, SandTarget target, ModPubVar& pub) {
  try {
    grid::Grid& g = w.VSFlexGrid4;
    if (g.Row() < 1) return;
    // A refusal comes back as text to show the user, and the project flags are then left alone.
    // Otherwise the flags change only if the converted mix was priced.
    const SandConversion done = ConvertSand(g, g.Row(), target, pub.ResourceTables);
    if (!done.refusal.empty()) {
      w.GetHost().MsgBox(done.refusal, ui::kOkOnly, ui::kInformation, "信息提示");
      return;
    }
    // A new composition: the project must be saved and its resources collected again.
    if (done.priced) {
      pub.ProjectState.ProjectModified = 1;
      pub.ProjectState.ProjectCalculated = 0;
    }
  } catch (const std::exception&) {
  }
}

}  // namespace

void frmysdj::menucgz_Click() { Convert(*this, SandTarget::kMedium, Pub()); }
void frmysdj::menucgx_Click() { Convert(*this, SandTarget::kFine, Pub()); }
void frmysdj::menucsx_Click(int index) {
  const SandTarget grades[] = {SandTarget::kGradeOne, SandTarget::kGradeTwo, SandTarget::kGradeThree};
  // The index picks the grade in array order, so 1 means kGradeTwo. The test keeps any other index
  // from reading outside the array.
  if (index >= 0 && index <= 2) Convert(*this, grades[index], Pub());
}
void frmysdj::menuhycs_Click() { Convert(*this, SandTarget::kPlainCoarse, Pub()); }

// 计算配比: every mix priced from its materials as the tables hold them now.
void frmysdj::Command15_Click() {
  try {
    grid::Grid& g = VSFlexGrid4;
    // Row 0 is the heading. An exception stops the loop, leaving the rows above already repriced
    // and those below with their old prices.
    for (int r = 1; r < g.Rows(); ++r) PriceMixRow(g, r, Tables(), false);
  } catch (const std::exception&) {
    Fail("在计算混凝土和砂浆配合比单价时出错，请再试试。", "信息提示");
  }
}

}  // namespace hyd

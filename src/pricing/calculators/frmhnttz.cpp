/*
 * Converts the materials of one mix from one sand kind to another in a small grid and writes the
 * result back into the mix row it came from. Loading finds that row in the price window by
 * ReverseLookupCode, keeps its number in targetRow_ and copies its code and quantity pairs into
 * the grid through AddMaterial. Choosing a sand rescales the grid rows in place, and 恢复 refills
 * them from the library. The price window's row changes only when 确定 writes the grid into it, so
 * closing earlier leaves that row alone. With targetRow_ at 0 the confirmation just closes the
 * window.
 */
#include "pricing/calculators/frmhnttz.h"

#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"
#include "pricing/calculators/CalculatorWindows.h"
#include "pricing/frmysdj.h"
#include "properties/DialogFrame.h"
#include "quota/FieldNumbers.h"
#include "quota/QuotaLibraries.h"
#include "shared/Splitters.h"

namespace hyd {

namespace {

constexpr int kCode = 1, kName = 2, kQuantity = 4;

// 325 and 330 to 335 form the coarse group, 326 and 327 the medium and fine one. 328 and 329
// belong to neither, so choosing one of them in the list converts nothing.
bool IsCoarseSand(long c) { return c == 325 || (c >= 330 && c <= 335); }
bool IsMediumOrFine(long c) { return c == 326 || c == 327; }
bool IsCement(long c) { return c == 11 || c == 12 || c == 13 || c == 301; }
bool IsStone(long c) { return (c >= 305 && c <= 309) || (c >= 315 && c <= 319); }

// Keeps converted quantities to three decimals. 0.4 * 1.07 gives 0.428 and 0.428 / 1.07 leads back
// to 0.4, but a quantity that had to be rounded on the way can return slightly different.
double Converted(double x) { return vb::RoundUp(x, 3, 0.50001); }

// The columns of the mix grid that hold a material's code: from the first pair up to the
// fourth-last column, so the price and the difference behind the pairs are never read as one.
int LastCodeColumn(const grid::Grid& mixes) { return mixes.Cols() - 4; }

}  // namespace

frmhnttz::frmhnttz(HydBudget& program) : Form(program.App, "frmhnttz"), program_(program) {
  properties::SetFixedDialogFrame(*this, "混凝土配比调整", 5280, 4275);
  Add(Label1);
  Label1.Move(120, 165, 1000, 255);
  Label1.SetCaption("配合比名称");
  Add(Text1);
  Text1.Move(1140, 120, 3900, 300);
  Text1.SetLocked(true);
  Add(Label2);
  Label2.Move(120, 525, 1000, 255);
  Label2.SetCaption("砂种类");
  Add(Combo1);
  Combo1.Move(1140, 480, 3900, 300);
  Add(VSFlexGrid1);
  VSFlexGrid1.Move(120, 900, 4920, 2280);
  VSFlexGrid1.SetToolTipText("数量可修改");
  Add(Command1);
  Command1.Move(120, 3300, 975, 375);
  Command1.SetCaption("恢复");
  Add(Command2);
  Command2.Move(4065, 3300, 975, 375);
  Command2.SetCaption("确定");

  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Combo1.Click.Connect([this] { Combo1_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  // Only the quantity column opens for typing. Cell changes are connected as well as clicks,
  // because moving with the keyboard raises no click and would keep the state of the column just
  // left.
  auto editing = [this] { VSFlexGrid1.SetEditable(VSFlexGrid1.Col() == kQuantity ? grid::kEditKeyboardMouse : grid::kEditNone); };
  VSFlexGrid1.Click.Connect(editing);
  VSFlexGrid1.AfterRowColChange.Connect([editing](int, int, int, int) { editing(); });
}

// Appends a row and uses its index as the serial number, so a caller that wants a fresh list must
// first cut the grid back to its header row; the first material then gets 1. The code is shown as
// given, while name and unit are looked up under the result of CheckedCode.
void frmhnttz::AddMaterial(long code, double quantity) {
  grid::Grid& g = VSFlexGrid1;
  const ResourceTables& t = program_.ModPubVar.ResourceTables;
  const long checked = pricing::CheckedCode(code);
  const int r = g.Rows();
  g.SetRows(r + 1);
  g.SetRowTexts(r, {std::to_string(r), std::to_string(code), t.ResourceName[checked], t.ResourceUnit[checked],
                    vb::CStr(quantity)});
}

void frmhnttz::Form_Load() {
  try {
    const ResourceTables& t = program_.ModPubVar.ResourceTables;
    const long mix = program_.ModPubVar.ProjectState.ReverseLookupCode;
    Text1.SetText(std::to_string(mix) + "  " + t.ResourceName[pricing::CheckedCode(mix)]);
    grid::Grid& g = VSFlexGrid1;
    g.SetRows(1);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    const calculators::ColumnSpec columns[] = {
        {"序号", 500, grid::kAlignCenterCenter}, {"代号", 600, grid::kAlignCenterCenter},
        {"工料机名称", 2000, grid::kAlignLeftCenter}, {"单位", 800, grid::kAlignCenterCenter},
        {"数量", 900, grid::kAlignCenterCenter}};
    calculators::SetColumns(g, columns);
    calculators::TakeGridColours(g, program_);
    g.SetEditable(grid::kEditNone);
    Combo1.Clear();
    for (long c = 325; c <= 335; ++c)
      if (t.ResourceCodes[c] > 0) Combo1.AddItem(std::to_string(c) + "  " + text::Trim(t.ResourceName[c]));
    // The search below runs only while this is 0 and stops at the first row with the mix's code.
    // Without a price window or a matching row it stays 0.
    targetRow_ = 0;
    if (frmysdj* prices = calculators::OpenPriceWindow(program_)) {
      const grid::Grid& mixes = prices->VSFlexGrid4;
      for (int r = 1; r < mixes.Rows() && targetRow_ == 0; ++r)
        if (pricing::Num(mixes, r, pricing::g4::Code) == static_cast<double>(mix)) targetRow_ = r;
      if (targetRow_ > 0)
        for (int c = pricing::g4::FirstPair; c <= LastCodeColumn(mixes); c += 2) {
          // A pair takes two columns, code then quantity, hence the step of 2. A pair without a
          // usable code is passed over and does not end the list, so a gap in the row hides
          // nothing behind it.
          const long code = pricing::CodeAt(mixes, targetRow_, c);
          if (code > 0 && code < 2500) AddMaterial(code, pricing::Num(mixes, targetRow_, c + 1));
        }
    }
    // Shows eight blank rows under the header when no material was found. 确定 skips rows without a
    // positive code, so they never reach the mix row.
    if (g.Rows() == 1) g.SetRows(9);
  } catch (const std::exception&) {
  }
}

void frmhnttz::Form_KeyPress(int& keyAscii) {
  properties::ConfirmOrClose(*this, keyAscii, [this] { Command2_Click(); });
}

void frmhnttz::Combo1_Click() {
  try {
    grid::Grid& g = VSFlexGrid1;
    const ResourceTables& t = program_.ModPubVar.ResourceTables;
    // Val reads the number at the front of the entry, so an item that begins with "326  " gives
    // 326.
    const long target = WholeNumber(vb::Val(Combo1.Text()));
    long present = 0;
    for (int r = 1; r < g.Rows() && present == 0; ++r) {
      const long c = pricing::CodeAt(g, r, kCode);
      if (c >= 325 && c <= 335) present = c;
    }
    // The first sand in the grid decides the direction. If the chosen sand is in the same fine
    // group as the present one, no flag is set and nothing changes, so choosing 327 after 326 does
    // not apply the factors a second time. Between coarse grades the code and name change but the
    // quantities stay.
    const bool toFiner = IsCoarseSand(present) && IsMediumOrFine(target);
    const bool toCoarse = IsMediumOrFine(present) && IsCoarseSand(target);
    const bool betweenGrades = IsCoarseSand(present) && IsCoarseSand(target);
    if (!toFiner && !toCoarse && !betweenGrades) return;
    auto rename = [&](int r) {
      g.SetTextMatrix(r, kCode, std::to_string(target));
      g.SetTextMatrix(r, kName, t.ResourceName[target]);
    };
    for (int r = 1; r < g.Rows(); ++r) {
      const long c = pricing::CodeAt(g, r, kCode);
      const double x = pricing::Num(g, r, kQuantity);
      auto set = [&](double q) { g.SetTextMatrix(r, kQuantity, vb::CStr(Converted(q))); };
      if (betweenGrades) {
        if (IsCoarseSand(c)) rename(r);
      } else if (toFiner) {
        // Towards finer sand, cement and 502 rise by 7 percent while stone and sand fall by 2: 0.4
        // becomes 0.428 and 1.2 becomes 1.176. The opposite direction divides by the same factors.
        if (IsCement(c) || c == 502) set(x * 1.07);
        else if (IsStone(c)) set(x * 0.98);
        else if (IsCoarseSand(c)) {
          rename(r);
          set(x * 0.98);
        }
      } else {
        if (IsCement(c) || c == 502) set(x / 1.07);
        else if (IsStone(c)) set(x / 0.98);
        else if (IsMediumOrFine(c)) {
          rename(r);
          set(x / 0.98);
        }
      }
    }
  } catch (const std::exception&) {
  }
}

// 恢复: the library's materials of the mix; the price window's row is left until 确定.
void frmhnttz::Command1_Click() {
  try {
    const long mix = program_.ModPubVar.ProjectState.ReverseLookupCode;
    const std::optional<std::string> line = calculators::LibraryLine(program_, kMixTableFile, mix);
    if (!line) return;
    const std::vector<std::string> f = SplitRecord(*line, Splitter::Fields50);
    // Emptied only after the library line was found, so a mix the library does not have keeps the
    // rows on display.
    VSFlexGrid1.SetRows(1);
    // Field 3 holds the first code and field 4 its quantity; going up to 49 allows 24 pairs. A
    // negative code marks the end of the list.
    for (std::size_t k = 3; k <= 49; k += 2) {
      const double code = vb::Val(FieldOf(f, k));
      if (code < 0) break;
      AddMaterial(WholeNumber(code), vb::Val(FieldOf(f, k + 1)));
    }
  } catch (const std::exception&) {
  }
}

void frmhnttz::Command2_Click() {
  try {
    frmysdj* prices = calculators::OpenPriceWindow(program_);
    if (!prices || targetRow_ <= 0 || targetRow_ >= prices->VSFlexGrid4.Rows()) {
      Unload();
      return;
    }
    grid::Grid& mixes = prices->VSFlexGrid4;
    const grid::Grid& g = VSFlexGrid1;
    std::vector<std::pair<long, double>> materials;
    for (int r = 1; r < g.Rows(); ++r) {
      const double code = pricing::Num(g, r, kCode);
      if (code > 0) materials.emplace_back(WholeNumber(code), pricing::Num(g, r, kQuantity));
    }
    // The row is rewritten only when every material has a pair of columns in it.
    const std::size_t room = static_cast<std::size_t>((LastCodeColumn(mixes) - pricing::g4::FirstPair) / 2 + 1);
    // Both ends count: if the first pair began at column 5 and the last at 17, there would be room
    // for (17 - 5) / 2 + 1 = 7 materials. Refusing before the row is cleared keeps it whole while
    // the user deletes rows.
    if (materials.size() > room) {
      GetHost().MsgBox("配合比的材料多于" + std::to_string(room) + "种，预算单价表中放不下，请删去多余的材料后再确定。",
                       ui::kOkOnly, ui::kInformation, "信息提示");
      return;
    }
    // Clears to the end of the row, so a shorter list leaves no old pairs behind and the price and
    // difference of the old materials go too.
    for (int c = pricing::g4::FirstPair; c < mixes.Cols(); ++c) mixes.SetTextMatrix(targetRow_, c, "");
    int c = pricing::g4::FirstPair;
    for (const auto& [code, quantity] : materials) {
      mixes.SetTextMatrix(targetRow_, c, std::to_string(code));
      mixes.SetTextMatrix(targetRow_, c + 1, vb::CStr(quantity));
      c += 2;
    }
    // The changed materials make earlier results outdated, so the project counts as not
    // calculated.
    program_.ModPubVar.ProjectState.ProjectCalculated = 0;
    program_.ModPubVar.ProjectState.ProjectModified = 1;
    Unload();
  } catch (const std::exception&) {
  }
}

}  // namespace hyd

/*
 * Works out the road fee and vehicle tax per machine shift and hands it to the price window's
 * machine table. Loading lists the price window's machines that occur in the machine list file and
 * fills them from that file and the project's stored rows. A second table shows a standard read
 * from a file, which 采用 copies into the first. Edits recalculate the total of the current row.
 * Adopting and deleting change just this window's table; 确定 writes the rows to the project and the
 * totals to the price window, so Esc leaves both as they were.
 */
#include "pricing/calculators/frmylccsy.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <initializer_list>

#include "mainwindow/HydBudget.h"
#include "platform/grid/FitColumns.h"
#include "platform/sys/Paths.h"
#include "platform/text/Str.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Keys.h"
#include "platform/vb/Error.h"
#include "platform/vb/Math.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"
#include "shared/SaveTarget.h"
#include "pricing/calculators/CalculatorWindows.h"
#include "pricing/frmysdj.h"
#include "quota/FieldNumbers.h"
#include "quota/LineTable.h"
#include "quota/VehicleFeeStandardFile.h"
#include "shared/OutsideFiles.h"
#include "shared/Splitters.h"
#include "platform/text/PathText.h"

namespace hyd {

namespace {

// Records have no name, so from the total on a column's field index is one less than its number:
// the total in column 2 is field 1 and the shifts in column 8 are field 7. The loops below use c -
// 1 for this.
constexpr int kCode = 0, kName = 1, kTotal = 2, kRoadRate = 3, kTaxRate = 4, kRoadTons = 5, kTaxTons = 6,
              kMonths = 7, kShifts = 8, kColumns = 9;
// A list of more than 500 lines is refused, and only its first 350 codes are matched against the
// price window's machines.
constexpr std::size_t kListRoom = 500, kListShown = 350;
constexpr const char* kNoRoadFee = "0,不计养路费";

using pricing::Num;

// The standards folder's file of that name; refused unless it is a plain name the list shows.
bool IsListedName(const ui::ComboBox& combo, const std::string& name) {
  if (name.find_first_of("\\/") != std::string::npos || name == "." || name == "..") return false;
  const std::vector<std::string>& items = combo.Items();
  return std::find(items.begin(), items.end(), name) != items.end();
}

// Turns a table row into the fields of a stored line, the reverse of what Form_Load and
// Combo1_Click do with ReadVehicleFeeLine. The name is left out, as it is looked up by code.
VehicleFeeFields RowFields(const grid::Grid& g, int r) {
  VehicleFeeFields f{};
  f[0] = Num(g, r, kCode);
  for (int c = kTotal; c <= kShifts; ++c) f[static_cast<std::size_t>(c - 1)] = Num(g, r, c);
  return f;
}

}  // namespace

frmylccsy::frmylccsy(HydBudget& program) : Form(program.App, "frmylccsy"), program_(program) {
  SetCaption("养路费及车船使用税");
  SetMinButton(false);
  // Lets the form see key presses before the focused control does, so Esc works from inside a
  // table.
  SetKeyPreview(true);
  SetStartUpPosition(ui::kStartCenterOwner);
  Move(0, 0, 7995, 5925);
  Add(SSTab1);
  SSTab1.Move(60, 60, 7815, 5010);
  SSTab1.SetTabs(2);
  SSTab1.SetTabCaption(0, "养路费及车船使用税");
  SSTab1.SetTabCaption(1, "养路车船税文件");
  grid::Grid* grids[] = {&VSFlexGrid1, &VSFlexGrid2};
  for (int t = 0; t < 2; ++t) {
    Add(*grids[t], &SSTab1);
    SSTab1.Place(*grids[t], t);
    grids[t]->Move(120, 420, 7575, 4410);
  }
  Add(Command4);
  Command4.SetCaption("删除");
  Command4.SetToolTipText("删除养路费费用及标准");
  Add(Command3);
  Command3.SetCaption("采用");
  Add(Command2);
  Command2.SetCaption("保存养路");
  Command2.SetToolTipText("保存为单独的养路费");
  Add(Command1);
  Command1.SetCaption("确定");
  Add(Label1);
  Label1.SetCaption("税费标准");
  Add(Combo1);
  Label1.Move(120, 5155, 900, 255);
  Combo1.Move(1020, 5115, 3000, 300);
  // Called before the Resize event is connected, so the buttons have their places when the window
  // first appears.
  Form_Resize();

  Load.Connect([this] { Form_Load(); });
  Resize.Connect([this] { Form_Resize(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  SSTab1.Click.Connect([this](int previous) { SSTab1_Click(previous); });
  Combo1.Click.Connect([this] { Combo1_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  Command3.Click.Connect([this] { Command3_Click(); });
  Command4.Click.Connect([this] { Command4_Click(); });
  // Notes the cell as it was before typing; TableEdited later hands the same cell to
  // numberCells_.Take to judge the new text.
  for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2})
    g->BeforeEdit.Connect([this, g](int r, int c, bool&) { numberCells_.Remember(*g, r, c); });
  VSFlexGrid1.Click.Connect([this] { TableEditing(VSFlexGrid1); });
  VSFlexGrid1.AfterRowColChange.Connect([this](int, int, int, int) { TableEditing(VSFlexGrid1); });
  // Both tables share TableEdited; the member pointer tells it which total to run, and so which
  // table is recalculated.
  VSFlexGrid1.AfterEdit.Connect([this](int r, int c) { TableEdited(VSFlexGrid1, r, c, &frmylccsy::Bg1js); });
  VSFlexGrid2.Click.Connect([this] { TableEditing(VSFlexGrid2); });
  VSFlexGrid2.AfterRowColChange.Connect([this](int, int, int, int) { TableEditing(VSFlexGrid2); });
  VSFlexGrid2.AfterEdit.Connect([this](int r, int c) { TableEdited(VSFlexGrid2, r, c, &frmylccsy::Bg2js); });
}

frmysdj* frmylccsy::PriceWindow() const { return calculators::OpenPriceWindow(program_); }

void frmylccsy::SetUpTable(grid::Grid& g) {
  g.SetRows(1);
  g.SetFixedRows(1);
  g.SetFixedCols(0);
  const calculators::ColumnSpec columns[] = {
      {"代号", 500, grid::kAlignCenterCenter},
      {"规格名称", 2400, grid::kAlignGeneral},
      {"养路费和车船使用税合计", 1000, grid::kAlignCenterCenter},
      {"养路费(元/吨.月)", 800, grid::kAlignCenterCenter},
      {"车船使用税(元/吨.年)", 800, grid::kAlignCenterCenter},
      {"养路费计量吨", 800, grid::kAlignCenterCenter},
      {"车船使用税计量吨", 800, grid::kAlignCenterCenter},
      {"年工作月", 700, grid::kAlignCenterCenter},
      {"年工作台班", 700, grid::kAlignCenterCenter}};
  calculators::SetColumns(g, columns);
  g.SetRowHeight(0, 600);
  g.SetWordWrap(true);
  calculators::TakeGridColours(g, program_);
  g.SetEditable(grid::kEditNone);
}

// Fills the first table in layers, where later ones win: the fee from the price window, months and
// shifts from the machine list, then the non-zero fields the project has stored. An exception in
// any step ends the load with the message below.
void frmylccsy::Form_Load() {
  try {
    Command2.SetVisible(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command3, &Label1, &Combo1}) c->SetVisible(false);
    SetUpTable(VSFlexGrid1);
    SetUpTable(VSFlexGrid2);
    // The standards table keeps one blank row at its end, here the only one. Command3_Click relies
    // on it and leaves out the last row.
    VSFlexGrid2.SetRows(2);
    // Both tables have the same columns: they show whole from the start, the screen allowing.
    grid::WidenToShowColumns(*this, VSFlexGrid1);

    const std::shared_ptr<const LineTable> list = program_.Data.Read(kRoadFeeMachineListFile);
    // Without the list no machine can be matched, so the load stops here with the general message.
    if (!list) vb::Raise(53);
    if (list->Size() > kListRoom) vb::Raise(vb::kSubscriptOutOfRange);
    RoadFeeMachineCodes.clear();
    for (const std::string& line : list->Lines()) RoadFeeMachineCodes.push_back(WholeNumber(LineTable::LeadingNumber(line)));

    grid::Grid& g = VSFlexGrid1;
    const ResourceTables& t = program_.ModPubVar.ResourceTables;
    if (frmysdj* prices = PriceWindow()) {
      const grid::Grid& machines = prices->VSFlexGrid2;
      const std::size_t shown = std::min(kListShown, RoadFeeMachineCodes.size());
      for (int r = pricing::g2::FirstRow; r < machines.Rows(); ++r) {
        const double code = Num(machines, r, pricing::g2::Code);
        // Takes codes from 1001 to 2499. A machine that is not in the list gets no row in this
        // window.
        if (!(code > 1000 && code < 2500)) continue;
        for (std::size_t k = 0; k < shown; ++k) {
          if (static_cast<double>(RoadFeeMachineCodes[k]) != code) continue;
          const int row = g.Rows();
          g.SetRows(row + 1);
          g.SetTextMatrix(row, kCode, vb::CStr(code));
          g.SetTextMatrix(row, kName, machines.TextMatrix(r, pricing::g2::Name));
          const double fee = Num(machines, r, pricing::g2::RoadTax);
          // A zero fee stays a blank cell, as it does in Total.
          if (fee != 0) g.SetTextMatrix(row, kTotal, vb::CStr(fee));
        }
      }
    }
    for (int r = 1; r < g.Rows(); ++r) {
      const double code = Num(g, r, kCode);
      if (!(code > 0)) continue;
      for (const std::string& line : list->Lines()) {
        if (LineTable::LeadingNumber(line) != code) continue;
        const std::vector<std::string> f = SplitRecord(line, Splitter::ResourceRecord);
        // Field 2 of the list line is the working months and field 3 the shifts per year. They are
        // set even where no rate is known, so a total can be computed as soon as rates and
        // tonnages are typed.
        g.SetTextMatrix(r, kMonths, vb::CStr(vb::Val(FieldOf(f, 2))));
        g.SetTextMatrix(r, kShifts, vb::CStr(vb::Val(FieldOf(f, 3))));
      }
    }
    for (long code = 1001; code <= 2500; ++code) {
      const std::string& stored = t.MachineRoadTaxRow[ResourceTables::MachineIndex(code)];
      if (stored.empty()) continue;
      int row = 0;
      for (int r = 1; r < g.Rows() && row == 0; ++r)
        if (Num(g, r, kCode) == static_cast<double>(code)) row = r;
      // A stored row whose machine is not on display is ignored, and its entry in the project
      // stays as it is.
      if (row == 0) continue;
      const VehicleFeeFields f = ReadVehicleFeeLine(stored);
      // A stored 0 does not overwrite: if the list gave 10 months and the stored field is 0, the
      // cell keeps 10.
      for (int c = kTotal; c <= kShifts; ++c)
        if (f[static_cast<std::size_t>(c - 1)] != 0) g.SetTextMatrix(row, c, vb::CStr(f[static_cast<std::size_t>(c - 1)]));
    }

    Combo1.Clear();
    std::vector<std::string> names;
    const std::filesystem::path folder = program_.Data.PathOf(kVehicleFeeStandardFolder);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = text::NameOf(entry.path());
      if (entry.is_regular_file() && text::LCase(text::Right(name, 5)) == ".vfst") names.push_back(name);
    }
    // The directory iterator promises no order, so the names are sorted before they are listed.
    std::sort(names.begin(), names.end());
    for (std::string& name : names) Combo1.AddItem(std::move(name));
    SSTab1.SetTab(0);
  } catch (const std::exception&) {
    GetHost().MsgBox("在显示设置养路费和车船使用税时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

// Calculates the grid's current row, so the edited cell must still be in it. The road fee is per
// ton and month, the tax per ton and year, so only the first is multiplied by the months. With 200
// * 5 * 10 + 5 * 60 = 10300 for the year and 200 shifts, the total is 51.5.
void frmylccsy::Total(grid::Grid& g) {
  const int r = g.Row();
  if (r < 1) return;
  const double shifts = Num(g, r, kShifts);
  // Without shifts there is nothing to divide by, and the total already in the row stays.
  if (shifts != 0) {
    const double t = (Num(g, r, kRoadRate) * Num(g, r, kRoadTons) * Num(g, r, kMonths) + Num(g, r, kTaxTons) * Num(g, r, kTaxRate)) /
                     shifts;
    g.SetTextMatrix(r, kTotal, vb::CStr(vb::RoundUp(t, 2, 0.5)));
  }
  if (Num(g, r, kTotal) == 0) g.SetTextMatrix(r, kTotal, "");
}

void frmylccsy::Bg1js() {
  try {
    Total(VSFlexGrid1);
  } catch (const std::exception&) {
    GetHost().MsgBox("在进行表格数据计算时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

void frmylccsy::Bg2js() {
  try {
    Total(VSFlexGrid2);
  } catch (const std::exception&) {
    GetHost().MsgBox("在计算车船养护税费时出错，请再试试。", ui::kOkOnly, ui::kInformation, "问题提示");
  }
}

// Codes and names stay as they are: only the rates, tonnages, time and the total take typing.
void frmylccsy::TableEditing(grid::Grid& g) {
  g.SetEditable(g.Col() > 1 ? grid::kEditKeyboardMouse : grid::kEditNone);
}

void frmylccsy::TableEdited(grid::Grid& g, int row, int col, void (frmylccsy::*total)()) {
  try {
    if (row < 1) return;
    // Commas typed as thousands separators would cut the number short.
    if (col >= kTotal && col <= kShifts) {
      const std::string field = "“" + text::Trim(g.TextMatrix(row, kName)) + "”的" + g.TextMatrix(0, col);
      // When the entry is not taken, the row is neither recalculated nor cleared.
      if (!numberCells_.Take(g, row, col, field, EntrySign::kNotNegative, GetHost())) return;
    } else {
      g.SetTextMatrix(row, col, StripCommasFrom(g.TextMatrix(row, col)));
    }
    // A typed total is left out here, since calculating would replace it at once. A later edit in
    // one of these columns does replace it, provided the row has shifts.
    if (col >= kRoadRate && col <= kShifts) (this->*total)();
    // A total typed by hand no longer follows from the rates and tonnages, so those are emptied.
    // Months and shifts are facts about the machine and stay.
    if (col == kTotal)
      for (int c = kRoadRate; c <= kTaxTons; ++c) g.SetTextMatrix(row, c, "");
  } catch (const std::exception&) {
  }
}

// 采用 and 删除 share one place on the form, so just one of them is visible: 删除 with the machines, 采用
// and the list of standards with the file tab.
void frmylccsy::SSTab1_Click(int) {
  const bool standards = SSTab1.Tab() == 1;
  Command2.SetCaption(standards ? "另存养路" : "保存养路");
  Command4.SetVisible(!standards);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Command3, &Label1, &Combo1}) c->SetVisible(standards);
}

void frmylccsy::Combo1_Click() {
  const std::string name = text::Trim(Combo1.Text());
  if (name.empty()) return;
  grid::Grid& g = VSFlexGrid2;
  // Two rows leave the header and the first data row, whose old texts survive the cut and are
  // blanked separately. This comes before the name check, so a name that is not in the list shows
  // an empty table.
  g.SetRows(2);
  for (int c = 0; c < kColumns; ++c) g.SetTextMatrix(1, c, "");
  if (!IsListedName(Combo1, name)) return;
  try {
    const std::shared_ptr<const LineTable> file =
        program_.Data.Read(std::string(kVehicleFeeStandardFolder) + "\\" + name);
    if (!file) return;
    const ResourceTables& t = program_.ModPubVar.ResourceTables;
    int row = 1;
    for (const std::string& line : file->Lines()) {
      const VehicleFeeFields f = ReadVehicleFeeLine(line);
      // Lines without a code above 1000 are skipped, but a code outside the resource tables ends
      // the reading; the rows filled so far remain.
      if (!(f[0] > 1000)) continue;
      const long code = WholeNumber(f[0]);
      if (!ResourceTables::IsCode(code)) break;
      g.SetTextMatrix(row, kCode, vb::CStr(f[0]));
      g.SetTextMatrix(row, kName, t.ResourceName[code]);
      for (int c = kTotal; c <= kShifts; ++c) {
        const double x = f[static_cast<std::size_t>(c - 1)];
        if (x > 0) g.SetTextMatrix(row, c, vb::CStr(x));
      }
      // Adds the next row right after filling one, so a blank row is left at the end for
      // Command3_Click to leave out.
      ++row;
      g.SetRows(row + 1);
    }
  } catch (const std::exception&) {
  }
}

// Copies the standard over the machines with the same code. Machines that the standard does not
// mention keep their values, and the project receives the result only at 确定.
void frmylccsy::Command3_Click() {
  if (GetHost().MsgBox("如果采用本养路费方案后将是不可恢复的，您确认吗？", ui::kYesNo, ui::kExclamation, "问题提示") !=
      ui::kAnswerYes)
    return;
  try {
    const grid::Grid& standard = VSFlexGrid2;
    grid::Grid& machines = VSFlexGrid1;
    for (int r = 1; r < standard.Rows() - 1; ++r) {
      const double code = Num(standard, r, kCode);
      if (!(code > 1000)) continue;
      for (int m = 1; m < machines.Rows(); ++m) {
        if (Num(machines, m, kCode) != code) continue;
        // Blank cells are copied too, so the row becomes exactly the standard's and no old rate
        // stays beside a new one.
        for (int c = kTotal; c < kColumns; ++c) machines.SetTextMatrix(m, c, standard.TextMatrix(r, c));
        break;
      }
    }
  } catch (const std::exception&) {
  }
}

void frmylccsy::Command2_Click() {
  std::string path;
  try {
    ui::FileDialog dialog;
    // Makes a cancelled dialog throw, which the handler below turns into a quiet return, apart
    // from the errors of saving.
    dialog.cancelError = true;
    dialog.filter = "Quarvel养路费文件(*.vfst)|*.vfst|all files(*.*)|*.*";
    dialog.initDir = program_.Data.PathText(kVehicleFeeStandardFolder);
    path = GetHost().SaveFile(dialog);
  } catch (const std::exception&) {
    return;  // cancelled
  }
  try {
    // A standard is only listed by its extension.
    if (!ConfirmSaveTarget(GetHost(), path, ".vfst")) return;
    // The open tab decides what is saved, matching the button's caption: the loaded standard on
    // the file tab, otherwise the machines.
    const grid::Grid& g = SSTab1.Tab() == 1 ? VSFlexGrid2 : VSFlexGrid1;
    std::vector<std::string> lines;
    for (int r = 1; r < g.Rows(); ++r)
      if (Num(g, r, kCode) > 1000) lines.push_back(VehicleFeeLine(RowFields(g, r)));
    // A failed write throws before the list is touched, so a name is added only for a file that
    // was written.
    text::WriteLines(sys::NativePath(path), lines);
    const std::size_t cut = path.find_last_of("\\/");
    const std::string name = text::Trim(cut == std::string::npos ? path : path.substr(cut + 1));
    // Combo1_Click accepts only names in the list, so the new file must be added before it can be
    // chosen.
    if (!name.empty()) Combo1.AddItem(name);
  } catch (const std::exception& e) {
    GetHost().MsgBox(FailedSaveText(e, sys::DisplayPath(path), "在保存养路费文件时出错，请再试试。"), ui::kOkOnly,
                     ui::kInformation, "问题提示");
  }
}

// 删除 empties the window's fees at once; the project's standard and the price window's fees
// follow at 确定, so that leaving with Esc undoes it.
void frmylccsy::Command4_Click() {
  if (GetHost().MsgBox("确定要删除养路费费用及标准，确定吗?", ui::kYesNo, ui::kInformation, "信息提示") != ui::kAnswerYes)
    return;
  try {
    grid::Grid& g = VSFlexGrid1;
    // Stops at the tax tonnage: months and shifts stay, so new rates can be calculated straight
    // away.
    for (int r = 1; r < g.Rows(); ++r)
      for (int c = kTotal; c <= kTaxTons; ++c) g.SetTextMatrix(r, c, "");
    deletionPending_ = true;
  } catch (const std::exception&) {
  }
}

void frmylccsy::Command1_Click() {
  try {
    ResourceTables& t = program_.ModPubVar.ResourceTables;
    frmysdj* prices = PriceWindow();
    // Empties the fee of every machine in the price window, including those without a row here. It
    // has to run before the loop below, so that fees entered after the deletion are written and
    // not wiped.
    if (deletionPending_) {
      program_.ModPubVar.ProjectRecords.ProjectProperties.RoadFeeStandard = kNoRoadFee;
      if (prices)
        for (int r = pricing::g2::FirstRow; r < prices->VSFlexGrid2.Rows(); ++r)
          prices->VSFlexGrid2.SetTextMatrix(r, pricing::g2::RoadTax, "");
    }
    const grid::Grid& g = VSFlexGrid1;
    for (int i = 1; i < g.Rows(); ++i) {
      const double code = Num(g, i, kCode);
      // Stores the whole row and not just the total, so the next load can show the rates and
      // tonnages again.
      if (code > 1000 && code < 2500)
        t.MachineRoadTaxRow[ResourceTables::MachineIndex(WholeNumber(code))] = VehicleFeeLine(RowFields(g, i));
      if (!prices) continue;
      grid::Grid& machines = prices->VSFlexGrid2;
      for (int r = pricing::g2::FirstRow; r < machines.Rows() - 1; ++r) {
        if (Num(machines, r, pricing::g2::Code) != code) continue;
        // A total of 0 empties the cell, so a fee removed here does not stay behind in the price
        // window.
        machines.SetTextMatrix(r, pricing::g2::RoadTax, Num(g, i, kTotal) != 0 ? g.TextMatrix(i, kTotal) : grid::TextRef());
        break;
      }
    }
    program_.ModPubVar.ProjectState.ProjectModified = 1;
    if (prices) {
      // Runs after all fees are in place, since it calculates the price window's machine table
      // from them.
      prices->Bg2js();
      prices->SSTab1.SetTab(0);
    }
    Unload();
  } catch (const std::exception&) {
  }
}

// Sizes the tab control first, because the tables are measured from it. At 7995 by 5925 the tab
// control is 7815 by 5010 and the tables are 7575 by 4410, the sizes the constructor sets. A size
// that would be zero or negative is skipped, so a very small window keeps the last usable one.
void frmylccsy::Form_Resize() {
  const float w = Width(), h = Height();
  if (h - 915 > 0) SSTab1.SetHeight(h - 915);
  if (w - 180 > 0) SSTab1.SetWidth(w - 180);
  for (grid::Grid* g : {&VSFlexGrid1, &VSFlexGrid2}) {
    if (SSTab1.Height() - 600 > 0) g->SetHeight(SSTab1.Height() - 600);
    if (SSTab1.Width() - 240 > 0) g->SetWidth(SSTab1.Width() - 240);
  }
  // The buttons follow the right edge: at a width of 7995 they start at 4680, 5760 and 6840, and
  // the last ends at 7815. Each position builds on the one before, so the order of these calls
  // matters.
  Command3.Move(w - 3315, Command3.Top(), 975, 375);
  Command4.Move(w - 3315, Command4.Top(), 975, 375);
  Command2.Move(Command3.Left() + 1080, Command2.Top(), 975, 375);
  Command1.Move(Command2.Left() + 1080, Command1.Top(), 975, 375);
  if (h - 810 > 0) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Command1, &Command2, &Command3, &Command4, &Combo1})
      c->SetTop(h - 810);
    Label1.SetTop(h - 810 + 40);
  }
}

void frmylccsy::Form_KeyPress(int& keyAscii) {
  // Leaves without storing anything, which drops edits, an adopted standard and a pending deletion
  // alike. The key is set to 0 so that it goes no further.
  if (keyAscii == ui::kKeyEscape) {
    keyAscii = 0;
    Unload();
  }
}

}  // namespace hyd

/*
 * Shows and edits what one mix or one machine shift is made of, as a comma-separated record held
 * in the project's resource tables. CompositionCode, set before the window loads, decides which of
 * the two tabs is used. MixEntry and MachineEntry fetch the record, taking it from the library
 * when the project has none, and the Show methods spread it over a grid. The lists load another
 * code's composition into the grid as a starting point, still to be stored under the opened code.
 * 确定 builds the record again from the grid, while 恢复 overwrites the stored record with the
 * library's at once.
 */
#include "pricing/calculators/frmphbzc.h"

#include <algorithm>
#include <exception>
#include <string>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"
#include "pricing/calculators/CalculatorWindows.h"
#include "properties/DialogFrame.h"
#include "quota/FieldNumbers.h"
#include "quota/QuotaLibraries.h"
#include "quota/ResourceKinds.h"
#include "quotapanels/QuotaPanelState.h"
#include "shared/NumberEntry.h"
#include "shared/Splitters.h"

namespace hyd {

namespace {

// Serves both grids: nine materials of a mix, or the fixed cost in row 1 and the shift inputs from
// row 2 on. The header row comes on top, so the grids are given ten rows.
constexpr int kMaterialRows = 9;
// Mix grid columns.
constexpr int kSerial = 0, kCode = 1, kName = 2, kUnit = 3, kQuantity = 4, kPrice = 5;
// Machine grid columns.
constexpr int kMachineCode = 0, kMachineName = 1, kMachineUnit = 2, kMachineQuantity = 3, kMachinePrice = 4;

using quota::IsMachine;
using quota::IsMix;

std::string Trimmed(const std::string& s) { return text::Trim(s); }

// The row of the machine grid that shows a shift input, or 0.
int MachineRowOf(long code) {
  // The pointer difference is the input's position in the table. Adding 2 skips the header and the
  // fixed cost, so the first input is in row 2 and the third in row 4. Row 0 is the header, which
  // leaves 0 free to mean "no row".
  const pricing::ShiftInput* input = pricing::ShiftInputOf(code);
  return input ? static_cast<int>(input - pricing::kShiftInputTable.data()) + 2 : 0;
}

}  // namespace

frmphbzc::frmphbzc(HydBudget& program) : Form(program.App, "frmphbzc"), program_(program) {
  properties::SetFixedDialogFrame(*this, "砼机械组成", 5460, 5115);
  // A tab of -1 puts the control on the form itself, so the two buttons stay visible whichever tab
  // is open.
  auto place = [this](ui::Control& c, int tab, float left, float top, float width, float height) {
    Add(c, tab >= 0 ? &SSTab1 : nullptr);
    if (tab >= 0) SSTab1.Place(c, tab);
    c.Move(left, top, width, height);
  };
  Add(SSTab1);
  SSTab1.Move(60, 60, 5235, 4020);
  SSTab1.SetTabs(2);
  SSTab1.SetTabCaption(0, "砼砂浆配合比");
  SSTab1.SetTabCaption(1, "机械台班组成");
  place(Label1, 0, 120, 480, 1200, 255);
  Label1.SetCaption("砂浆或砼代号");
  place(Text1, 0, 1320, 440, 900, 300);
  Text1.SetLocked(true);
  place(Label2, 0, 2400, 480, 1200, 255);
  Label2.SetCaption("砂浆或砼名称");
  place(Text2, 0, 3600, 440, 1500, 300);
  place(VSFlexGrid1, 0, 120, 840, 4995, 2595);
  VSFlexGrid1.SetToolTipText("点击代号列可选择材料");
  place(Label3, 0, 120, 3570, 1000, 255);
  Label3.SetCaption("调整配合比");
  place(Combo1, 0, 1200, 3530, 3915, 300);
  place(Label4, 1, 120, 480, 1200, 255);
  Label4.SetCaption("机械台班代号");
  place(Text3, 1, 1320, 440, 900, 300);
  Text3.SetLocked(true);
  place(Label5, 1, 2400, 480, 1200, 255);
  Label5.SetCaption("机械台班名称");
  place(Text4, 1, 3600, 440, 1500, 300);
  place(VSFlexGrid2, 1, 120, 840, 4995, 2595);
  VSFlexGrid2.SetToolTipText("数量可修改");
  place(Label6, 1, 120, 3570, 1000, 255);
  Label6.SetCaption("调整机械组成");
  place(Combo2, 1, 1200, 3530, 3915, 300);
  place(Command2, -1, 120, 4200, 975, 375);
  Command2.SetCaption("恢复");
  Command2.SetToolTipText("恢复为默认状态");
  place(Command1, -1, 4320, 4200, 975, 375);
  Command1.SetCaption("确定");

  Load.Connect([this] { Form_Load(); });
  KeyPress.Connect([this](int& keyAscii) { Form_KeyPress(keyAscii); });
  Combo1.Click.Connect([this] { Combo1_Click(); });
  Combo2.Click.Connect([this] { Combo2_Click(); });
  Command1.Click.Connect([this] { Command1_Click(); });
  Command2.Click.Connect([this] { Command2_Click(); });
  VSFlexGrid1.AfterEdit.Connect([this](int r, int c) { VSFlexGrid1_AfterEdit(r, c); });
  VSFlexGrid1.Click.Connect([this] { VSFlexGrid1_MaterialList(); });
  VSFlexGrid1.AfterRowColChange.Connect([this](int, int, int, int) { VSFlexGrid1_MaterialList(); });
  VSFlexGrid2.AfterRowColChange.Connect(
      [this](int oldRow, int oldCol, int newRow, int newCol) { VSFlexGrid2_AfterRowColChange(oldRow, oldCol, newRow, newCol); });
}

ResourceTables& frmphbzc::Tables() const { return program_.ModPubVar.ResourceTables; }

// Read afresh from the shared panel state at each call, so CompositionCode must stay unchanged
// while the window is open; 确定 stores under the value it finds then.
long frmphbzc::Code() const { return program_.Module<QuotaPanelState>().CompositionCode; }

// Returns a reference into the project's table, so the library line read here stays there for
// later calls. If the library gives nothing, the entry stays empty and the next call tries again.
// MixIndex is applied without a range test, so callers check IsMix first.
std::string& frmphbzc::MixEntry(long code) {
  std::string& entry = Tables().MixComposition[ResourceTables::MixIndex(code)];
  if (entry.empty()) entry = calculators::SortedLibraryLine(program_, kMixTableFile, code);
  return entry;
}

// Works like MixEntry on the machine table; callers check IsMachine first.
std::string& frmphbzc::MachineEntry(long code) {
  std::string& entry = Tables().MachineComposition[ResourceTables::MachineIndex(code)];
  if (entry.empty()) entry = calculators::SortedLibraryLine(program_, kMachineTableFile, code);
  return entry;
}

// Also sets the row count, so the grid is back at nine material rows whatever happened to it
// before.
void frmphbzc::NumberMixRows() {
  grid::Grid& g = VSFlexGrid1;
  g.SetRows(kMaterialRows + 1);
  for (int r = 1; r <= kMaterialRows; ++r) g.SetTextMatrix(r, kSerial, std::to_string(r));
}

// Fills the grid from a record of the form code, name, then pairs of material and quantity. The
// old rows are blanked first, so an empty record shows an empty grid.
void frmphbzc::ShowMixMaterials(const std::string& entry) {
  grid::Grid& g = VSFlexGrid1;
  const ResourceTables& t = Tables();
  for (int r = 1; r <= kMaterialRows; ++r)
    for (int c = kCode; c <= kPrice; ++c) g.SetTextMatrix(r, c, "");
  if (!Trimmed(entry).empty()) {
    const std::vector<std::string> f = SplitRecord(Trimmed(entry), Splitter::Fields20);
    int row = 0;
    // Fields 3, 5 and so on to 19 are the nine possible codes, each followed by its quantity. The
    // row counter is separate from the field number: with the pairs 11,2,0,0,326,5,-1 material 11
    // goes to row 1, the zero pair uses no row, 326 goes to row 2 and -1 ends the list.
    for (std::size_t k = 3; k <= 19 && row < kMaterialRows; k += 2) {
      const double number = FieldNumber(FieldOf(f, k));
      if (number < 0) break;
      const long code = WholeNumber(number);
      if (code == 0) continue;
      ++row;
      g.SetTextMatrix(row, kCode, std::to_string(code));
      g.SetTextMatrix(row, kName, Trimmed(t.ResourceName[pricing::CheckedCode(code)]));
      g.SetTextMatrix(row, kUnit, Trimmed(t.ResourceUnit[code]));
      g.SetTextMatrix(row, kQuantity, vb::CStr(FieldNumber(FieldOf(f, k + 1))));
      // The record holds no prices; this one comes from the resource tables and is for display,
      // since 确定 does not store it.
      g.SetTextMatrix(row, kPrice, vb::CStr(t.ResourceBudgetPrice[code]));
    }
  }
  NumberMixRows();
}

// The load and 恢复 end the pairs at a negative code; a machine chosen in the list skips it.
void frmphbzc::ShowMachineQuantities(const std::string& entry, bool skipNegative) {
  grid::Grid& g = VSFlexGrid2;
  for (int r = 1; r <= kMaterialRows; ++r) g.SetTextMatrix(r, kMachineQuantity, "");
  // Cleared before the empty-record return, so the extra inputs of a machine shown earlier cannot
  // end up in this one's record.
  otherInputs_.clear();
  if (Trimmed(entry).empty()) return;
  const std::vector<std::string> f = SplitRecord(Trimmed(entry), Splitter::Fields20);
  // In a machine record field 2 is the fixed cost, where a mix record has its name.
  g.SetTextMatrix(1, kMachineQuantity, vb::CStr(FieldNumber(FieldOf(f, 2))));
  for (std::size_t k = 3; k <= 19; k += 2) {
    const double number = FieldNumber(FieldOf(f, k));
    if (number < 0 && !skipNegative) break;
    const long code = WholeNumber(number);
    const double q = FieldNumber(FieldOf(f, k + 1));
    // A zero quantity is dropped even for inputs without a row, so such a pair disappears from the
    // record at the next 确定.
    if (code <= 0 || q == 0) continue;
    if (const int r = MachineRowOf(code)) {
      g.SetTextMatrix(r, kMachineQuantity, vb::CStr(q));
    } else {
      // An input without a row of its own is not shown but kept with the shift.
      otherInputs_.emplace_back(std::to_string(code), vb::StrTrim(q));
    }
  }
}

void frmphbzc::Form_Load() {
  ResourceTables& t = Tables();
  try {
    Text1.SetText("");
    Text2.SetText("");
    Combo1.Clear();
    Combo2.Clear();
    grid::Grid& g = VSFlexGrid1;
    g.SetRows(kMaterialRows + 1);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    const calculators::ColumnSpec mixColumns[] = {
        {"序号", 500, grid::kAlignCenterCenter}, {"代号", 700, grid::kAlignCenterCenter},
        {"材料名称", 1600, grid::kAlignLeftCenter}, {"单位", 600, grid::kAlignCenterCenter},
        {"数量", 700, grid::kAlignRightCenter}, {"单价", 700, grid::kAlignRightCenter}};
    calculators::SetColumns(g, mixColumns);
    calculators::TakeGridColours(g, program_);
    g.SetEditable(grid::kEditKeyboardMouse);
    NumberMixRows();
    const long code = Code();
    if (IsMix(code)) {
      Text1.SetText(std::to_string(code));
      Text2.SetText(Trimmed(t.ResourceName[code]));
      ShowMixMaterials(MixEntry(code));
      if (!Trimmed(t.ResourceName[code]).empty()) Combo1.SetText(std::to_string(code) + ",  " + Trimmed(t.ResourceName[code]));
      for (long m = quota::kFirstMixCode; m <= quota::kLastMixCode; ++m)
        if (!Trimmed(t.ResourceName[m]).empty()) Combo1.AddItem(std::to_string(m) + ",  " + Trimmed(t.ResourceName[m]));
    }

    Text3.SetText("");
    Text4.SetText("");
    grid::Grid& m = VSFlexGrid2;
    m.SetRows(kMaterialRows + 1);
    m.SetFixedRows(1);
    m.SetFixedCols(1);
    const calculators::ColumnSpec machineColumns[] = {
        {"代号", 500, grid::kAlignCenterCenter}, {"材料名称", 2000, grid::kAlignLeftCenter},
        {"单位", 700, grid::kAlignCenterCenter}, {"数量", 800, grid::kAlignRightCenter},
        {"单价", 900, grid::kAlignRightCenter}};
    calculators::SetColumns(m, machineColumns);
    calculators::TakeGridColours(m, program_);
    m.SetEditable(grid::kEditNone);
    // The fixed cost is an amount of money: with a price of 1 its quantity is the amount itself.
    // The row has no code, which is why 确定 treats row 1 apart from the inputs.
    m.SetTextMatrix(1, kMachineName, "不变费用");
    m.SetTextMatrix(1, kMachineUnit, "元");
    m.SetTextMatrix(1, kMachinePrice, "1");
    // The row of each input must agree with MachineRowOf, or quantities would appear beside the
    // wrong name. The rows are set up before the quantities are shown and stay the same for every
    // machine.
    for (std::size_t i = 0; i < pricing::kShiftInputTable.size(); ++i) {
      const long input = pricing::kShiftInputTable[i].code;
      const int r = static_cast<int>(i) + 2;
      m.SetTextMatrix(r, kMachineCode, std::to_string(input));
      m.SetTextMatrix(r, kMachineName, t.ResourceName[input]);
      m.SetTextMatrix(r, kMachineUnit, t.ResourceUnit[input]);
      m.SetTextMatrix(r, kMachinePrice, vb::CStr(t.ResourceBudgetPrice[input]));
    }
    if (IsMachine(code)) {
      Text3.SetText(std::to_string(code));
      Text4.SetText(Trimmed(t.ResourceName[code]));
      ShowMachineQuantities(MachineEntry(code), false);
      for (long c = quota::kFirstMachineCode; c <= quota::kLastMachineCode; ++c) {
        // Entries counted in 元 or % are amounts or percentages, not shifts with a composition, so
        // they are kept out of the list.
        const std::string unit = Trimmed(t.ResourceUnit[c]);
        if (!Trimmed(t.ResourceName[c]).empty() && unit != "元" && unit != "%")
          Combo2.AddItem(std::to_string(c) + ",  " + Trimmed(t.ResourceName[c]));
      }
    }
    // The tab that does not fit the code is disabled, which also matters to 恢复, as it goes by the
    // open tab.
    if (IsMix(code)) {
      SSTab1.SetTab(0);
      SSTab1.SetTabEnabled(1, false);
    } else if (code > 1000) {
      SSTab1.SetTab(1);
      SSTab1.SetTabEnabled(0, false);
    }
  } catch (const std::exception&) {
    GetHost().MsgBox("在显示混凝土或砂浆配合比组成时出错,请再试试", ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

void frmphbzc::Form_KeyPress(int& keyAscii) {
  properties::ConfirmOrClose(*this, keyAscii, [this] { Command1_Click(); });
}

// Runs after an edit in any column and fills the row again from its code, so text typed over a
// name, unit or price is replaced, while the quantity stays. A code outside the table leaves the
// row as typed.
void frmphbzc::VSFlexGrid1_AfterEdit(int row, int) {
  try {
    grid::Grid& g = VSFlexGrid1;
    if (row < 1) return;
    // An entry picked from the list starts with its code, so "325, name, unit" gives 325. An
    // emptied cell gives 0, which removes the row below.
    const long code = WholeNumber(vb::Val(g.TextMatrix(row, kCode)));
    if (!ResourceTables::IsCode(code)) return;
    const ResourceTables& t = Tables();
    g.SetTextMatrix(row, kCode, std::to_string(t.ResourceCodes[code]));
    g.SetTextMatrix(row, kName, t.ResourceName[code]);
    g.SetTextMatrix(row, kUnit, t.ResourceUnit[code]);
    g.SetTextMatrix(row, kPrice, vb::CStr(t.ResourceBudgetPrice[code]));
    if (code == 0) {
      // Nine material rows always: the emptied row goes, a blank one comes at the bottom.
      g.RemoveItem(row);
      g.AddItem("");
      NumberMixRows();
    }
  } catch (const std::exception&) {
  }
}

void frmphbzc::VSFlexGrid1_MaterialList() {
  try {
    grid::Grid& g = VSFlexGrid1;
    // The list belongs to the whole grid, so it is dropped first; otherwise the other columns
    // would offer materials too.
    g.SetComboList("");
    if (g.Col() != kCode) return;
    const ResourceTables& t = Tables();
    std::string list;
    auto item = [&](long code) {
      list += "|" + std::to_string(code) + ", " + Trimmed(t.ResourceName[code]) + ", " + Trimmed(t.ResourceUnit[code]);
    };
    // Leaves out codes without a name, for ranges that may have gaps. The codes passed straight to
    // item are listed whether named or not.
    auto named = [&](long code) {
      if (!Trimmed(t.ResourceName[code]).empty()) item(code);
    };
    // A separator has no number at its front, so picking one reads as code 0 in
    // VSFlexGrid1_AfterEdit and is handled like an emptied cell.
    const std::string separator = "|=================";
    for (long c : {11L, 12L, 13L}) named(c);
    item(301);
    list += separator;
    item(502);
    list += separator;
    for (long c = 325; c <= 335; ++c) named(c);
    list += separator;
    for (long c = 305; c <= 319; ++c) named(c);
    list += separator;
    item(95);
    item(340);
    list += separator;
    item(503);
    item(504);
    g.SetComboList(list);
  } catch (const std::exception&) {
  }
}

void frmphbzc::VSFlexGrid2_AfterRowColChange(int, int, int, int newCol) {
  VSFlexGrid2.SetEditable(newCol == kMachineQuantity ? grid::kEditKeyboardMouse : grid::kEditNone);
}

// Borrows the composition of another mix: the grid changes, but Text1 and CompositionCode do not,
// so 确定 stores these materials under the opened code. The name is filled in only when it is blank,
// which keeps one the user has typed.
void frmphbzc::Combo1_Click() {
  try {
    const long code = WholeNumber(vb::Val(Combo1.Text()));
    if (!IsMix(code)) return;
    const std::string entry = MixEntry(code);
    ShowMixMaterials(entry);
    if (Text2.Text().empty()) Text2.SetText(Trimmed(Tables().ResourceName[code]));
  } catch (const std::exception&) {
  }
}

// Borrows another machine's shift in the same way. ShowMachineQuantities also replaces
// otherInputs_, so the pairs without a row that 确定 keeps are then the chosen machine's.
void frmphbzc::Combo2_Click() {
  try {
    const long code = WholeNumber(vb::Val(Combo2.Text()));
    if (!IsMachine(code)) return;
    const std::string entry = MachineEntry(code);
    ShowMachineQuantities(entry, true);
  } catch (const std::exception&) {
  }
}

void frmphbzc::Command1_Click() {
  try {
    ResourceTables& t = Tables();
    ModPubVar& pub = program_.ModPubVar;
    const long code = Code();
    // A quantity no rule takes is told before the composition is touched.
    const bool mix = IsMix(code);
    // The same check serves both grids, with the quantity column chosen to match. For a code that
    // is neither mix nor machine the loop does not run at all.
    const grid::Grid& quantities = mix ? VSFlexGrid1 : VSFlexGrid2;
    for (int r = 1; (mix || IsMachine(code)) && r <= kMaterialRows && r < quantities.Rows(); ++r) {
      const std::string problem = NumberEntryProblem(quantities.TextMatrix(r, mix ? kQuantity : kMachineQuantity),
                                                     "第" + std::to_string(r) + "行的数量", EntrySign::kNotNegative);
      if (!problem.empty()) {
        GetHost().MsgBox(problem, ui::kOkOnly, ui::kInformation, "信息提示");
        return;
      }
    }
    if (IsMix(code)) {
      // The name becomes field 2 of a comma-separated record. A comma left in it would push its
      // second half into field 3, where the first material code is read.
      const std::string name = StripCommasFrom(Text2.Text());
      Text2.SetText(name);
      const long named = WholeNumber(vb::Val(Text1.Text()));
      // Raised before anything in the tables is changed; the handler at the end catches it, so the
      // window stays open and the project keeps its old name and composition.
      if (!ResourceTables::IsCode(named)) vb::Raise(vb::kSubscriptOutOfRange);
      t.ResourceName[named] = name;
      if (Trimmed(t.ResourceUnit[named]).empty()) t.ResourceUnit[named] = "m3";
      grid::Grid& g = VSFlexGrid1;
      std::vector<std::vector<std::string>> rows;
      for (int r = 1; r <= kMaterialRows && r < g.Rows(); ++r) {
        const auto texts = g.RowTexts(r);
        rows.emplace_back(texts.begin(), texts.end());
      }
      // Orders the materials by code, so the record does not depend on the order of typing. Equal
      // codes are ordered by their texts from the name on, which leaves the serial number out of
      // it. Blank rows count as code 0, come first and are dropped below.
      std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        const double ca = vb::Val(a[kCode]), cb = vb::Val(b[kCode]);
        if (ca != cb) return ca < cb;
        return std::lexicographical_compare(a.begin() + kName, a.end(), b.begin() + kName, b.end());
      });
      std::string record = std::to_string(code) + "," + name;
      for (const auto& row : rows) {
        const long material = WholeNumber(vb::Val(row[kCode]));
        const double q = vb::Val(row[kQuantity]);
        // Rows without a code from 1 to 998 or without a positive quantity are left out. Rows 326
        // with 5 and 11 with 2 produce code,name,11,2,326,5,-1.
        if (material >= 1 && material <= 998 && q > 0) record += "," + std::to_string(material) + "," + vb::StrTrim(q);
      }
      // The closing -1 is the negative code at which ShowMixMaterials stops reading.
      t.MixComposition[ResourceTables::MixIndex(code)] = record + ",-1";
      pub.ProjectState.ProjectModified = 1;
    } else if (IsMachine(code)) {
      const std::string name = StripCommasFrom(Text4.Text());
      Text4.SetText(name);
      const long named = WholeNumber(vb::Val(Text3.Text()));
      if (!ResourceTables::IsCode(named)) vb::Raise(vb::kSubscriptOutOfRange);
      t.ResourceName[named] = name;
      const grid::Grid& m = VSFlexGrid2;
      // A blank fixed cost is written as 0, because field 2 has to exist for the pairs to start at
      // field 3.
      std::string record = std::to_string(code) + "," + vb::StrTrim(vb::Val(m.TextMatrix(1, kMachineQuantity)));
      for (int r = 2; r <= kMaterialRows; ++r) {
        const double q = vb::Val(m.TextMatrix(r, kMachineQuantity));
        if (q > 0) record += "," + m.TextMatrix(r, kMachineCode) + "," + vb::StrTrim(q);
      }
      // Appends the pairs that the grid cannot show; without this, confirming an unchanged shift
      // would lose them.
      for (const auto& [input, q] : otherInputs_) record += "," + input + "," + q;
      t.MachineComposition[ResourceTables::MachineIndex(code)] = record;
      pub.ProjectState.ProjectModified = 1;
    }
    pub.ProjectState.ProjectCalculated = 0;
    Unload();
  } catch (const std::exception&) {
  }
}

// 恢复: the library's composition of the shown tab. The library line is read before the entry is
// touched, so a missing library file leaves the project's own composition as it was.
void frmphbzc::Command2_Click() {
  try {
    ResourceTables& t = Tables();
    const long code = Code();
    // What is restored goes straight into the project's table, so closing the window without 确定
    // does not undo it. The name box keeps its text.
    if (SSTab1.Tab() == 0) {
      if (!IsMix(code)) return;
      std::string line = calculators::SortedLibraryLine(program_, kMixTableFile, code);
      std::string& entry = t.MixComposition[ResourceTables::MixIndex(code)] = std::move(line);
      ShowMixMaterials(entry);
    } else {
      if (!IsMachine(code)) return;
      // The supplementary library goes first, so its line is used when both files hold the code.
      std::optional<std::string> line = calculators::LibraryLine(program_, kSupplementaryMachineTableFile, code);
      if (!line) line = calculators::LibraryLine(program_, kMachineTableFile, code);
      // If neither file has the code, the entry becomes empty, the quantities are blanked, and
      // MachineEntry will ask the library again next time.
      std::string& entry = t.MachineComposition[ResourceTables::MachineIndex(code)] = line.value_or("");
      ShowMachineQuantities(entry, false);
    }
    program_.ModPubVar.ProjectState.ProjectModified = 1;
    program_.ModPubVar.ProjectState.ProjectCalculated = 0;
  } catch (const std::exception&) {
  }
}

}  // namespace hyd

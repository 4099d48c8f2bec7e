// Filling the price grids: the resources the project uses (用到项) and every resource the
// libraries define (所有项).
#include <exception>
#include <memory>
#include <optional>
#include <set>

#include "mainwindow/HydBudget.h"
#include "platform/text/Str.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"
#include "pricing/frmysdj.h"
#include "quota/FieldNumbers.h"
#include "quota/MachineTableFile.h"
#include "quota/MixTableFile.h"
#include "quota/QuotaLibraries.h"
#include "shared/Splitters.h"

namespace hyd {

using namespace pricing;

namespace {

// Fills the window's grids from the resource tables and the library files. Subgljsx lists what the
// project uses: machines first, then mixes, then labour and materials, an order it needs because
// listing a mix marks its materials as in use. Qdbg1 and Qdbg2 list every defined resource
// instead, choosing by ResourceCodes rather than ResourceInUse. The two buttons at the end reset
// the rows, set listsAll_ and start one listing or the other. Composition lines found on the way
// are kept in the shared tables, so later listings need not search the files for them.
std::string Digits(long code) { return std::to_string(code); }

// The code list of MainMaterialCodes or MainMachineCodes.
std::set<long> CodeList(const std::string& list) {
  // A set drops repeated codes and makes the later membership tests simple.
  std::set<long> codes;
  for (const std::string& f : SplitRecord(list, Splitter::LongRecord)) codes.insert(WholeNumber(f));
  return codes;
}

// The eight input quantities of a machine line into the row, and its first-class cost.
void PutMachineLine(grid::Grid& g, int r, const std::string& line, bool fixedCostOnlyAboveZero) {
  const std::vector<std::string> f = SplitRecord(line, Splitter::Fields50);
  const double fixed = FieldNumber(FieldOf(f, 2));
  if (!fixedCostOnlyAboveZero || fixed > 0) g.SetTextMatrix(r, g2::FixedCost, vb::CStr(fixed));
  // From field 3 on the line holds pairs of input code and quantity: 3 and 4, 5 and 6, up to 49
  // and 50. The first code that is not above zero ends the list.
  for (std::size_t k = 3; k + 1 <= 50; k += 2) {
    const double c = FieldNumber(FieldOf(f, k));
    if (!(c > 0)) break;
    const double q = FieldNumber(FieldOf(f, k + 1));
    // ShiftInputOf tells which column a code's quantity belongs in. A code it does not know gives
    // null and is passed over, and a zero quantity leaves the cell blank.
    if (const ShiftInput* input = ShiftInputOf(WholeNumber(c)); input && q != 0)
      g.SetTextMatrix(r, input->quantityCol, vb::CStr(q));
  }
}

}  // namespace

// Lists the project's resources into grids 2, 4 and 1, in that order. Besides filling grids it
// writes to the shared tables: default names and units, cached composition lines and in-use marks.
void frmysdj::Subgljsx() {
  ResourceTables& t = Tables();
  // Declared outside the try block so that the catch block can still reach it.
  std::vector<long> mixesCleared;
  try {
    // Machines, in code order, from row 2.
    grid::Grid& g = VSFlexGrid2;
    int row = g2::FirstRow;
    for (long code = 1000; code <= 2500; ++code) {
      if (t.ResourceInUse[code] <= 0) continue;
      // A machine in use but without a name gets one in the tables themselves, such as 补充机械1805.
      // Its code entry is set too, because the code column below is filled from ResourceCodes.
      if (t.ResourceName[code].empty()) {
        t.ResourceName[code] = "补充机械" + Digits(code);
        t.ResourceCodes[code] = static_cast<int16_t>(code);
        t.ResourceUnit[code] = "台班";
      }
      if (g.Rows() < row + 2) g.SetRows(row + 2);
      // Data starts at row 2, so row - 1 makes the first serial number 1.
      g.SetTextMatrix(row, g2::Serial, Digits(row - 1));
      g.SetTextMatrix(row, g2::Name, t.ResourceName[code]);
      g.SetTextMatrix(row, g2::Code, Digits(t.ResourceCodes[code]));
      g.SetTextMatrix(row, g2::Unit, t.ResourceUnit[code]);
      SetNumberOrEmpty(g, row, g2::Limit, t.ResourceLimitPrice[code]);
      SetNumberOrEmpty(g, row, g2::Budget, t.ResourceBudgetPrice[code]);
      SetNumberOrEmpty(g, row, g2::RoadTax, t.MachineRoadTax[ResourceTables::MachineIndex(code)]);
      // Keeps one blank row after the last machine. Its empty serial cell is what stops the loop
      // over the rows below.
      g.SetRows(row + 2);
      ++row;
    }
    std::shared_ptr<const LineTable> supplementary, standard;
    // The two machine files are read at most once per listing, and only when some machine has no
    // cached line yet.
    bool tablesRead = false;
    for (int r = g2::FirstRow; r < g.Rows() && !g.TextMatrix(r, g2::Serial).empty(); ++r) {
      const long code = CodeAt(g, r, g2::Code);
      if (!(code > 1000 && code < 2500)) continue;
      // A reference into the tables: filling it here spares the next listing the search.
      std::string& cached = t.MachineComposition[ResourceTables::MachineIndex(code)];
      if (cached.empty()) {
        if (!tablesRead) {
          supplementary = program_.Data.Read(kSupplementaryMachineTableFile);
          standard = program_.Data.Read(kMachineTableFile);
          tablesRead = true;
        }
        if (const std::optional<std::string> found = FindMachineLine(supplementary.get(), standard.get(), code))
          cached = *found;
      }
      // The line must begin with the machine's own code; otherwise the row keeps its prices but
      // gets no quantities.
      if (cached.empty() || WholeNumber(LineTable::LeadingNumber(cached)) != code) continue;
      PutMachineLine(g, r, cached, true);
    }
    Bg2js();

    // Mixes, from row 1; their materials are marked in use so that grid 1 lists them.
    grid::Grid& m = VSFlexGrid4;
    std::shared_ptr<const LineTable> mixes;
    row = 1;
    for (long code = 550; code <= 950; ++code) {
      if (t.ResourceInUse[code] == 0) continue;
      std::string& cached = t.MixComposition[ResourceTables::MixIndex(code)];
      if (cached.empty()) {
        if (!mixes) mixes = program_.Data.Read(kMixTableFile);
        // Error 53 is Visual Basic's "file not found". It goes to the catch block, which restores
        // the marks and reports the failure.
        if (!mixes) throw vb::Error(53);
        if (const std::optional<std::string> found = FindMixLine(*mixes, code)) cached = *found;
      }
      if (m.Rows() < row + 2) m.SetRows(row + 2);
      m.SetTextMatrix(row, g4::Serial, Digits(row));
      m.SetTextMatrix(row, g4::Code, Digits(code));
      // The code cell carries the main-material box. It starts unticked and is ticked further down
      // if the project's list names the mix.
      m.SetCell(grid::CellChecked, row, g4::Code, grid::kUnchecked);
      m.SetTextMatrix(row, g4::Name, t.ResourceName[code]);
      m.SetTextMatrix(row, g4::Price, vb::CStr(t.ResourceBudgetPrice[code]));
      m.SetTextMatrix(row, g4::Difference, vb::CStr(t.OverLimitDifference[code]));
      if (!cached.empty() && WholeNumber(LineTable::LeadingNumber(cached)) == code) {
        const std::vector<std::string> f = SplitRecord(cached, Splitter::Fields20);
        // Nine pairs of material code and quantity, fields 3 to 20. A code of -1 ends the list,
        // while zero or another negative only skips its pair.
        for (std::size_t k = 3; k <= 19; k += 2) {
          const long c = WholeNumber(FieldOf(f, k));
          if (c == -1) break;
          if (c <= 0) continue;
          const int col = static_cast<int>(k);  // field k stands in column k
          m.SetTextMatrix(row, col, Digits(c));
          m.SetTextMatrix(row, col + 1, vb::CStr(FieldNumber(FieldOf(f, k + 1))));
          t.ResourceInUse[CheckedCode(c)] = static_cast<int16_t>(c);
        }
      }
      // Mix codes lie within the range scanned for grid 1, so their marks are taken away for a
      // while or the mixes would be listed there as materials. The vector remembers them in case
      // the listing breaks off.
      t.ResourceInUse[code] = 0;
      mixesCleared.push_back(code);
      ++row;
      m.SetRows(row + 1);
    }

    // Labour, materials and composite items, from row 1.
    grid::Grid& l = VSFlexGrid1;
    row = 1;
    for (long code = 1; code <= 5999; ++code) {
      // Jumps over 1000 to 4000, which takes in the machine codes already listed in grid 2. The
      // body goes on with 4001 in the same pass.
      if (code == 1000) code = 4001;
      if (t.ResourceInUse[code] == 0) continue;
      if (t.ResourceName[code].empty()) t.ResourceName[code] = "补充材料" + Digits(code);
      t.ResourceCodes[code] = static_cast<int16_t>(code);
      if (l.Rows() < row + 2) l.SetRows(row + 2);
      l.SetTextMatrix(row, g1::Serial, Digits(row));
      l.SetTextMatrix(row, g1::Name, t.ResourceName[code]);
      l.SetTextMatrix(row, g1::Code, Digits(code));
      l.SetTextMatrix(row, g1::Unit, t.ResourceUnit[code]);
      SetNumberOrEmpty(l, row, g1::Limit, t.ResourceLimitPrice[code]);
      SetNumberOrEmpty(l, row, g1::Budget, t.ResourceBudgetPrice[code]);
      SetNumberOrEmpty(l, row, g1::Extra, t.ExtraPriceDifference[code]);
      // Codes 1 to 9 get no box in this column; from 10 on the row starts ticked.
      if (code > 9) l.SetCell(grid::CellChecked, row, g1::Takes, grid::kChecked);
      l.SetCell(grid::CellForeColor, row, g1::Budget,
                PriceColor(t.ResourceLimitPrice[code], t.ResourceBudgetPrice[code]));
      l.SetRows(row + 2);
      ++row;
    }

    // The mixes count as in use again.
    for (int r = 1; r < m.Rows(); ++r) {
      const long c = CodeAt(m, r, g4::Code);
      if (c >= 500 && c <= 950) t.ResourceInUse[c] = static_cast<int16_t>(c);
    }
    // The marks are back, so a failure after this point leaves nothing for the catch block to
    // restore.
    mixesCleared.clear();

    // Main materials and machines.
    if (text::Trim(t.MainMaterialCodes).empty()) {
      for (int r = 1; r < l.Rows(); ++r) {
        const long c = CodeAt(l, r, g1::Code);
        if (c == 0) continue;
        const bool main = c == 1 || c == 3 || (c >= 10 && c <= 17) || (c >= 67 && c <= 72) || c == 96;
        l.SetCell(grid::CellChecked, r, g1::Main, main ? grid::kChecked : grid::kUnchecked);
      }
    } else {
      const std::set<long> list = CodeList(t.MainMaterialCodes);
      for (int r = 1; r < l.Rows(); ++r) {
        const long c = CodeAt(l, r, g1::Code);
        if (c != 0) l.SetCell(grid::CellChecked, r, g1::Main, list.count(c) ? grid::kChecked : grid::kUnchecked);
      }
      for (int r = 1; r < m.Rows(); ++r) {
        const long c = CodeAt(m, r, g4::Code);
        if (c != 0 && list.count(c)) m.SetCell(grid::CellChecked, r, g4::Code, grid::kChecked);
      }
    }
    const std::set<long> machines = CodeList(t.MainMachineCodes);
    // Machines not in the list are unticked explicitly, so each filled row ends with a definite
    // state.
    for (int r = g2::FirstRow; r < g.Rows(); ++r) {
      const long c = CodeAt(g, r, g2::Code);
      if (c != 0)
        g.SetCell(grid::CellChecked, r, g2::Name, machines.count(c) ? grid::kChecked : grid::kUnchecked);
    }
  } catch (const std::exception&) {
    // An interrupted listing gives the mixes their in-use marks back.
    for (long code : mixesCleared) t.ResourceInUse[code] = static_cast<int16_t>(code);
    Fail("在筛选工料机代号和单价时出错，请再试试。", "问题提示");
  }
}

// Lists every defined resource with a code up to 1000 in grid 1, used by the project or not. It
// reads the tables without changing them.
void frmysdj::Qdbg1() {
  grid::Grid& g = VSFlexGrid1;
  const ResourceTables& t = Tables();
  // Holds the row while the grid is being cleared and the code while it is being filled, so the
  // error message can say how far the work got.
  long working = 0;
  try {
    for (int r = 1; r < g.Rows(); ++r) {
      working = r;
      for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
    }
    int row = 1;
    for (long code = 1; code <= 1000; ++code) {
      working = code;
      if (t.ResourceCodes[code] == 0) continue;
      if (g.Rows() < row + 2) g.SetRows(row + 2);
      g.SetTextMatrix(row, g1::Serial, Digits(row));
      g.SetTextMatrix(row, g1::Name, t.ResourceName[code]);
      g.SetTextMatrix(row, g1::Code, Digits(t.ResourceCodes[code]));
      g.SetTextMatrix(row, g1::Unit, t.ResourceUnit[code]);
      SetNumberOrEmpty(g, row, g1::Limit, t.ResourceLimitPrice[code]);
      SetNumberOrEmpty(g, row, g1::Budget, t.ResourceBudgetPrice[code]);
      ++row;
      g.SetRows(row + 1);
    }
    // Covers the case where nothing was listed: the grid still ends with its captions and one
    // blank row.
    g.SetRows(row + 1);
  } catch (const std::exception&) {
    GetHost().MsgBox("在表格1显示所有工料数据" + vb::CStr(static_cast<double>(working)) + "时出错，请再试试。",
                     ui::kOkOnly, ui::kInformation, "信息提示");
  }
}

// Works in two passes: first the defined machines with their prices, then the composition files,
// whose lines are matched to the rows by code. The second pass can only fill rows that the first
// has written.
void frmysdj::Qdbg2() {
  grid::Grid& g = VSFlexGrid2;
  const ResourceTables& t = Tables();
  try {
    for (int r = g2::FirstRow; r < g.Rows(); ++r)
      for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(r, c, "");
    int k = g2::FirstRow;
    for (long code = 1000; code <= 2500; ++code) {
      if (t.ResourceCodes[code] == 0) continue;
      if (g.Rows() < k + 2) g.SetRows(k + 2);
      g.SetTextMatrix(k, g2::Serial, Digits(k - 1));
      g.SetTextMatrix(k, g2::Name, t.ResourceName[code]);
      g.SetTextMatrix(k, g2::Code, Digits(t.ResourceCodes[code]));
      g.SetTextMatrix(k, g2::Unit, t.ResourceUnit[code]);
      g.SetTextMatrix(k, g2::Limit, vb::CStr(t.ResourceLimitPrice[code]));
      g.SetTextMatrix(k, g2::Budget, vb::CStr(t.ResourceBudgetPrice[code]));
      SetNumberOrEmpty(g, k, g2::RoadTax, t.MachineRoadTax[ResourceTables::MachineIndex(code)]);
      ++k;
      g.SetRows(k + 1);
    }
    // Val reads the leading number and gives 0 for an empty box, which makes the adjusted values
    // 0. With 1.1 in the box a fixed cost of 120 shows 132.
    const double factor = vb::Val(Text1.Text());
    // The supplementary file comes second, so for a machine in both files its fixed cost and the
    // quantities it names replace the standard ones.
    for (std::string_view file : {kMachineTableFile, kSupplementaryMachineTableFile}) {
      const std::shared_ptr<const LineTable> table = program_.Data.Read(file);
      if (!table) throw vb::Error(53);
      for (const std::string& line : table->Lines()) {
        const std::vector<std::string> f = SplitRecord(line, Splitter::Fields50);
        const double code = FieldNumber(FieldOf(f, 1));
        // Searches the rows anew for each line and stops at the first match; lines for machines
        // not on show change nothing.
        for (int r = g2::FirstRow; r < g.Rows(); ++r) {
          if (Num(g, r, g2::Code) != code) continue;
          const double fixed = FieldNumber(FieldOf(f, 2));
          g.SetTextMatrix(r, g2::FixedCost, vb::CStr(fixed));
          g.SetTextMatrix(r, g2::FixedAdjusted, vb::CStr(fixed * factor));
          for (std::size_t p = 3; p <= 19; p += 2) {
            if (const ShiftInput* input = ShiftInputOf(WholeNumber(FieldOf(f, p))))
              g.SetTextMatrix(r, input->quantityCol, vb::CStr(FieldNumber(FieldOf(f, p + 1))));
          }
          break;
        }
      }
    }
    g.SetRows(k + 1);
  } catch (const std::exception&) {
    Fail("在表格2显示所有机械数据时出错，请再试试。", "信息提示");
  }
}

// 用到项: the collection once more, all three grids cut back to their caption rows, then the
// listing of what the project uses.
void frmysdj::Command1_Click() {
  program_.Commands.Run("Ysdjsx");
  // Shrinking to the caption rows discards the old rows with their text and ticks; growing again
  // brings blank ones. Subgljsx needs that, as it does not blank old rows itself.
  VSFlexGrid1.SetRows(1);
  VSFlexGrid1.SetRows(5);
  VSFlexGrid2.SetRows(2);
  VSFlexGrid2.SetRows(6);
  VSFlexGrid4.SetRows(1);
  VSFlexGrid4.SetRows(6);
  listsAll_ = false;
  Subgljsx();
}

// Grid 4 is left as it is. Qdbg1 and Qdbg2 report their own failures and return normally, so the
// later steps still run when one of them breaks off.
void frmysdj::Command2_Click() {
  try {
    VSFlexGrid1.SetRows(10);
    VSFlexGrid2.SetRows(10);
    listsAll_ = true;
    Qdbg1();
    Qdbg2();
    Bg2js();
  } catch (const std::exception&) {
    Fail("在显示全部工料机名称和代号时出错，请再试试。", "信息提示");
  }
}

}  // namespace hyd

// The tab 材料单价: the build-up of a bought material's budget price, its picker, edits, delete
// and adoption into the project's prices and the price window.
#include <exception>

#include "mainwindow/HydBudget.h"
#include "platform/vb/Numbers.h"
#include "pricing/PriceGrids.h"
#include "pricing/calculators/CalculatorWindows.h"
#include "pricing/calculators/MaterialPriceRecords.h"
#include "pricing/calculators/frmcldjjs.h"
#include "pricing/frmysdj.h"
#include "shared/Splitters.h"

namespace hyd {

using namespace matcalc;

// Recalculates the derived columns of every material row from its ten input cells, leaving the
// arithmetic to BuildUp. The loop ends at Rows() - 2 because the last row is the blank one kept
// for the next material. An exception ends the pass silently, so the rows after it keep their
// previous amounts.
void frmcldjjs::Bg1yd() {
  grid::Grid& g = VSFlexGrid1;
  try {
    for (int r = bu::FirstRow; r <= g.Rows() - 2; ++r) {
      // Val stops at the first character that cannot belong to a number: an empty cell counts as
      // 0, and "1,200" with its comma would count as 1.
      auto n = [&](int c) { return vb::Val(g.TextMatrix(r, c)); };
      BuildUpInputs in;
      in.price = n(bu::Price);
      in.gross = n(bu::Gross);
      in.rate = n(bu::Rate);
      in.distance = n(bu::Distance);
      in.handling = n(bu::Handling);
      in.handlings = n(bu::Handlings);
      in.other = n(bu::Other);
      in.lossRate = n(bu::LossRate);
      in.storeRate = n(bu::StoreRate);
      in.packaging = n(bu::Packaging);
      const BuildUpResult out = BuildUp(in);
      g.SetTextMatrix(r, bu::Freight, ThousandthsText(out.freight));
      g.SetTextMatrix(r, bu::PriceFreight, ThousandthsText(out.priceFreight));
      g.SetTextMatrix(r, bu::Loss, ThousandthsText(out.loss));
      g.SetTextMatrix(r, bu::Store, ThousandthsText(out.store));
      g.SetTextMatrix(r, bu::Budget, ThousandthsText(out.budget));
    }
  } catch (const std::exception&) {
  }
}

// The editable setting belongs to the whole grid, so it is set again whenever the current cell
// changes. Name, code and unit come from the resource tables and the budget price is calculated,
// so none of them takes typing; neither does the blank last row.
void frmcldjjs::Editability1() {
  grid::Grid& g = VSFlexGrid1;
  const int c = g.Col();
  const bool locked = g.Row() == g.Rows() - 1 || c == bu::Name || c == bu::Code || c == bu::Unit || c == bu::Budget;
  g.SetEditable(locked ? grid::kEditNone : grid::kEditKeyboardMouse);
}

void frmcldjjs::VSFlexGrid1_Click() {
  try {
    grid::Grid& g = VSFlexGrid1;
    Editability1();
    // The list is emptied for the other columns, or they would offer the transport modes too.
    g.SetComboList(g.Col() == bu::Mode ? std::string(kTransportModeList) : std::string());
    // A click on the captions leaves the route and source sheets as they are. On a material row,
    // LoadMaterialSheets first stores what those sheets hold and then shows this material's
    // records.
    if (g.Row() < bu::FirstRow) return;
    LoadMaterialSheets(g.Row());
  } catch (const std::exception&) {
  }
}

void frmcldjjs::VSFlexGrid1_AfterRowColChange(int, int, int, int) {
  try {
    Editability1();
    Bg1yd();
  } catch (const std::exception&) {
  }
}

// The typed text loses its commas before the row is worked out, so "1,200" counts as 1200 at once.
void frmcldjjs::VSFlexGrid1_AfterEdit(int row, int col) {
  try {
    grid::Grid& g = VSFlexGrid1;
    // False means the entry was not accepted, so nothing is recalculated from it.
    if (!TakeNumberCell(g, row, col)) return;
    g.SetTextMatrix(row, col, StripCommasFrom(g.TextMatrix(row, col)));
    Bg1yd();
  } catch (const std::exception&) {
    Message("在编辑材料单价表格时出错，请再试试。", "问题提示");
  }
}

// Serials start at 1 on row 2, the first below two caption rows: row 5 gets 4. With byNumber a row
// counts when its code is above zero, otherwise when its code cell holds any text; other rows keep
// their serial cell.
void frmcldjjs::Renumber(grid::Grid& g, int codeCol, bool byNumber) {
  for (int r = 2; r < g.Rows(); ++r) {
    const grid::TextRef code = g.TextMatrix(r, codeCol);
    if (byNumber ? vb::Val(code) > 0 : !code.empty()) g.SetTextMatrix(r, 0, vb::CStr(r - 1));
  }
}

// Returns -1 when no row has the code. Empty cells are passed over first, since Val would read
// them as 0 and match a search for code 0.
int frmcldjjs::BuildUpRowOf(double code) const {
  const grid::Grid& g = VSFlexGrid1;
  for (int r = bu::FirstRow; r < g.Rows(); ++r)
    if (!g.TextMatrix(r, bu::Code).empty() && vb::Val(g.TextMatrix(r, bu::Code)) == code) return r;
  return -1;
}

void frmcldjjs::PickBuildUpMaterial(long code) {
  grid::Grid& g = VSFlexGrid1;
  try {
    // Takes the first row without a code, or the last row when the others are filled.
    int r = bu::FirstRow;
    while (r < g.Rows() - 1 && !g.TextMatrix(r, bu::Code).empty()) ++r;
    if (BuildUpRowOf(static_cast<double>(code)) >= 0) {
      Message("该材料的代号已经存在，不能再添加。", "问题提示");
      return;
    }
    const ResourceTables& t = Tables();
    // Checked before the first cell is written, so a bad code adds no half-filled row.
    if (!ResourceTables::IsCode(code)) vb::Raise(vb::kSubscriptOutOfRange);
    g.SetTextMatrix(r, bu::Name, t.ResourceName[code]);
    g.SetTextMatrix(r, bu::Code, vb::CStr(t.ResourceCodes[code]));
    g.SetTextMatrix(r, bu::Unit, t.ResourceUnit[code]);
    g.SetTextMatrix(r, bu::Handling, "3.5");
    if (const auto line = calculators::LibraryLine(program_, "sjwjb\\dhsjz\\ysclbzsh.dpp", code)) {
      const std::vector<std::string> f = SplitRecord(*line, Splitter::QuotaRecord);
      auto put = [&](int col, std::size_t field) { pricing::SetNumberOrEmpty(g, r, col, vb::Val(FieldOf(f, field))); };
      put(bu::Gross, 2);
      put(bu::StoreRate, 3);
      put(bu::LossRate, 4);
    }
    // The sort moves rows, so the serials are given after it. The added row restores the blank
    // last row that Bg1yd and Editability1 leave out.
    g.Sort(grid::kSortGenericAscending, bu::FirstRow, g.Rows() - 1, bu::Code, bu::Cols - 1);
    Renumber(g, bu::Code, false);
    g.AddItem("");
  } catch (const std::exception&) {
    Message("在选定材料代号、名称时出错，请再试试。", "信息提示");
  }
}

// 删除 on the build-up and the self-produced sheet: the current row when it holds a material.
void frmcldjjs::DeleteMaterialRow(grid::Grid& g, int codeCol) {
  if (!Ask("删除本行数据后将不能回复,确定吗?")) return;
  try {
    // The caption rows and the blank last row are never removed, as they hold no positive code.
    if (g.Row() >= 2 && vb::Val(g.TextMatrix(g.Row(), codeCol)) > 0) g.RemoveItem(g.Row());
    Renumber(g, codeCol, true);
    if (g.Rows() <= 2) g.SetRows(3);
  } catch (const std::exception&) {
  }
}

void frmcldjjs::AdoptBuildUp() {
  if (!Ask("将材料单价计算结果输入到预算单价中，确定吗？")) return;
  try {
    // Recalculated first, so that the adopted prices match the inputs now on the sheet.
    Bg1yd();
    ResourceTables& t = Tables();
    const grid::Grid& g = VSFlexGrid1;
    for (int r = bu::FirstRow; r < g.Rows(); ++r) {
      const double code = vb::Val(g.TextMatrix(r, bu::Code));
      if (code <= 0) continue;
      if (code > 1000) vb::Raise(vb::kSubscriptOutOfRange);
      // The price is read back from its cell, so the project gets the figure exactly as displayed.
      t.ResourceBudgetPrice[static_cast<long>(code)] = vb::Val(g.TextMatrix(r, bu::Budget));
    }
    // The budget prices are the project's own now, whatever the price window does next.
    Pub().ProjectState.ProjectModified = 1;
    frmysdj* prices = PriceWindow();
    if (!prices) return;
    grid::Grid& p = prices->VSFlexGrid1;
    for (int i = 1; i < p.Rows(); ++i) {
      const double code = vb::Val(p.TextMatrix(i, pricing::g1::Code));
      if (code < 0 || code > ResourceTables::kMaxCode) continue;
      const long c = static_cast<long>(code);
      // Compared as numbers: a cell showing "12.50" keeps its text when the price is 12.5.
      if (vb::Val(p.TextMatrix(i, pricing::g1::Budget)) != t.ResourceBudgetPrice[c])
        p.SetTextMatrix(i, pricing::g1::Budget, vb::CStr(t.ResourceBudgetPrice[c]));
      pricing::SetNumberOrEmpty(p, i, pricing::g1::Extra, t.ExtraPriceDifference[c]);
    }
  } catch (const std::exception&) {
  }
}

void frmcldjjs::Command1_Click() {
  const std::string& tab = SSTab1.Caption();
  if (tab == "材料单价") DeleteMaterialRow(VSFlexGrid1, bu::Code);
  else if (tab == "自采材料") DeleteMaterialRow(VSFlexGrid2, sp::Code);
}

void frmcldjjs::Command4_Click() {
  const std::string& tab = SSTab1.Caption();
  if (tab == "材料单价") AdoptBuildUp();
  else if (tab == "自采材料") AdoptSelfProduced();
}

}  // namespace hyd

#pragma once
// The started program with a new estimate holding one budget quota row, and the quota adjustment
// dialog opened on it as 定额调整 opens it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "adjustment/frmdetz.h"
#include "mainwindow/ProgramFixture.h"
#include "shared/WorksheetColumns.h"
#include "support/NewProject.h"

namespace test {

namespace col = hyd::worksheet_columns;
namespace rc = hyd::adjustment::result_col;
using Cells = std::map<int, std::string>;

constexpr int kAdjustmentColumns[] = {col::Name, col::Unit, col::FeeClass, col::RowKind, col::MeasuresRate,
                                      col::SiteFundsRate, col::IndirectRate, col::QuotaQuantity,
                                      col::AdjustmentNote, col::QuotaSubstitution, col::QuotaCombination,
                                      col::QuotaComposition, col::PriceOverrides, col::FeeSwitches};

// A new estimate with the rates of fee class 1 (measures 2 %, site 1 %, indirect 8 %; profit 7 %,
// tax 3.41 %), labour, machine crews and electricity priced 85, 85 and 0.86, and one quota row
// 10042 蛙式打夯机夯实, 200 m3, whose library record is "10042,1,11.2,1023,2.8"; machine 1023
// costs 12 + 2 × 85 + 18 × 0.86 = 197.48 a shift.
class AdjustmentDialogTest : public ProgramFixture {
 protected:
  void SetUp() override {
    hyd::frmzhuct& main = Start();
    NewProjectRows(Pub(), main.VSFlexGrid1, ProgramFolder().Path(), 1);
    SetClassOneRates(Pub());
    hyd::ResourceTables& res = Pub().ResourceTables;
    res.ResourceBudgetPrice[1] = 85;
    res.ResourceBudgetPrice[2] = 85;
    res.ResourceBudgetPrice[500] = 0.86;
    const int r = RowOf(82) + 1;
    Sheet().AddItem("", r);
    const Cells cells = {{col::RowId, "101"},      {col::QuotaNumber, "10042"}, {col::Name, "蛙式打夯机夯实"},
                         {col::Quantity, "200"},   {col::FeeClass, "1"},        {col::LibraryTag, "预算"},
                         {col::QuotaQuantity, "100"}, {col::Unit, "m3"}};
    for (const auto& [c, t] : cells) Sheet().SetTextMatrix(r, c, t);
    // Making the row current shows it in the quota panes, which fill its composition first.
    Sheet().Select(r, col::Name);
  }

  grid::Grid& Sheet() { return Main().VSFlexGrid1; }
  int RowOf(int id) {
    for (int r = 1; r < Sheet().Rows(); ++r)
      if (Sheet().TextMatrix(r, col::RowId) == std::to_string(id)) return r;
    ADD_FAILURE() << "no row " << id;
    return 1;
  }
  std::string Cell(int c) { return Sheet().TextMatrix(RowOf(101), c); }
  Cells AdjustmentCells() {
    Cells cells;
    for (int c : kAdjustmentColumns) cells[c] = Cell(c);
    return cells;
  }
  std::string Amount() { return Cell(col::BuildInstallCost); }
  void RunF5() { ASSERT_TRUE(Program().Commands.Run("Gcxmjs")); }

  // Opens the dialog on the quota row, as 定额调整 does, and runs the script on it.
  void Adjust(std::function<void(hyd::frmdetz&)> script) {
    Sheet().Select(RowOf(101), col::Name);
    Pub().ProjectState.CurrentRow = RowOf(101);
    bool shown = false;
    host.OnModal<hyd::frmdetz>("frmdetz", [&](hyd::frmdetz& w) {
      shown = true;
      script(w);
    });
    ASSERT_TRUE(Program().Commands.Run("frmdetz"));
    ASSERT_TRUE(shown);
  }
  static int ResultRow(const hyd::frmdetz& w, long code) {
    for (int r = 1; r < w.VSFlexGrid5.Rows(); ++r)
      if (w.VSFlexGrid5.TextMatrix(r, rc::Code) == std::to_string(code)) return r;
    return -1;
  }
};

}  // namespace test

#pragma once
// A started program with a new project of its standard rows, into which the tests put their own
// rows and then set other-fee rules through the windows as a user would.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "mainwindow/ProgramFixture.h"
#include "otherfees/frmbxf.h"
#include "otherfees/frmqtfy.h"
#include "shared/WorksheetColumns.h"
#include "support/NewProject.h"

namespace test {

class OtherFeeFixture : public ProgramFixture {
 protected:
  using Cells = std::map<int, std::string>;

  void NewProject(int kind) {
    hyd::frmzhuct& main = Start();
    test::NewProjectRows(Pub(), main.VSFlexGrid1, ProgramFolder().Path(), kind);
  }
  grid::Grid& Sheet() { return Main().VSFlexGrid1; }

  int RowOf(int id) {
    for (int r = 1; r < Sheet().Rows(); ++r)
      if (Sheet().TextMatrix(r, hyd::worksheet_columns::RowId) == std::to_string(id)) return r;
    ADD_FAILURE() << "no row " << id;
    return 1;
  }
  // A row with RowId `id` right below the row with RowId `below`.
  void Insert(int below, int id, const Cells& cells) {
    const int r = RowOf(below) + 1;
    Sheet().AddItem("", r);
    Sheet().SetTextMatrix(r, hyd::worksheet_columns::RowId, std::to_string(id));
    for (const auto& [c, t] : cells) Sheet().SetTextMatrix(r, c, t);
  }
  std::string Cell(int id, int c) { return Sheet().TextMatrix(RowOf(id), c); }

  // The open other-fee window, nullptr when none is.
  hyd::frmqtfy* OtherFees() {
    for (ui::Form* form : Program().App.Forms())
      if (auto* w = dynamic_cast<hyd::frmqtfy*>(form); w && w->IsLoaded()) return w;
    return nullptr;
  }
  // 其它费用设置 on the row: in an estimate the window stays open beside the worksheet.
  hyd::frmqtfy& OpenOtherFees(int id) {
    Sheet().Select(RowOf(id), hyd::worksheet_columns::Name);
    EXPECT_TRUE(Program().Commands.Run("cdqtfysz"));
    hyd::frmqtfy* w = OtherFees();
    if (!w) throw std::runtime_error("the other-fee window did not open");
    return *w;
  }
  // Types text into a cell of a window's grid as a person would.
  static void TypeCell(grid::Grid& g, int row, int c, std::string_view text) {
    ASSERT_TRUE(g.UserClick(row, c));
    ASSERT_TRUE(g.UserKeyDown(ui::kKeyF2));
    ASSERT_TRUE(g.UserChangeEditText(text));
    ASSERT_TRUE(g.UserCommit());
  }
  void RunF5() { ASSERT_TRUE(Program().Commands.Run("Gcxmjs")); }
};

}  // namespace test

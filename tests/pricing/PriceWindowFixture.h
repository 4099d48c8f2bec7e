#pragma once
// The started program with the budget unit-price window opened through 预算单价, and the few
// gestures the tests make in it: typing a cell as the user does, pressing a button.
#include <functional>
#include <initializer_list>
#include <string>

#include "mainwindow/ProgramFixture.h"
#include "pricing/PriceGrids.h"
#include "pricing/frmysdj.h"
#include "project/ProjectCommands.h"
#include "shared/WorksheetColumns.h"
#include "support/NewProject.h"
#include "platform/text/PathText.h"

namespace test {

class PriceWindowFixture : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    Start();
  }

  hyd::ResourceTables& Tables() { return Pub().ResourceTables; }
  grid::Grid& Sheet() { return Main().VSFlexGrid1; }

  // The sample estimate 示例概算.qpj, opened and calculated (F5).
  void OpenSample() {
    host.AnswerOpenFile(text::Utf8Of(ProgramFolder().Folder() / u8"示例文件夹" / u8"示例概算.qpj"));
    hyd::Subdkwj(Main());
    Calculate();
  }

  void Calculate() {
    Pub().ProjectState.ProjectCalculated = 0;
    ASSERT_TRUE(Program().Commands.Run("Gcxmjs"));
  }

  // A new estimate whose resources in use are those given (counted as collected already).
  void NewProjectUsing(std::initializer_list<long> codes) {
    NewProjectRows(Pub(), Sheet(), ProgramFolder().Path(), 1);
    for (long c : codes) Tables().ResourceInUse[c] = static_cast<int16_t>(c);
    Pub().ProjectState.ProjectCalculated = 1;
  }

  // 预算单价 with `work` done in the open window; the window must be closed by `work`
  // (确定 or Esc).
  void WithPriceWindow(std::function<void(hyd::frmysdj&)> work) {
    host.OnModal<hyd::frmysdj>("frmysdj", [work](hyd::frmysdj& w) { work(w); });
    ASSERT_TRUE(Program().Commands.Run("ysdjh"));
  }

  // The grid row whose column `col` reads `code`, or -1.
  static int RowOfCode(const grid::Grid& g, int col, long code) {
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
      if (g.TextMatrix(r, col) == std::to_string(code)) return r;
    return -1;
  }

  // Types `text` into cell (r, c) as the user does: a click on the cell, the keys, Enter.
  static void Type(grid::Grid& g, int r, int c, const std::string& text) {
    g.UserClick(r, c);
    g.UserTypeText(text);
    g.UserCommit();
  }

  int RowOfId(int id) {
    for (int r = 1; r < Sheet().Rows(); ++r)
      if (Sheet().TextMatrix(r, hyd::worksheet_columns::RowId) == std::to_string(id)) return r;
    ADD_FAILURE() << "no row " << id;
    return 1;
  }
};

}  // namespace test

#pragma once
// A started hydbudget with a new project, for driving the property, fee-rate and password
// windows through their commands as a person does.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/ProgramFixture.h"
#include "project/ProjectCommands.h"
#include "properties/frmfljs.h"
#include "properties/frmgczy.h"
#include "shared/WorksheetColumns.h"

namespace test {

namespace col = hyd::worksheet_columns;

class PropertiesFixture : public ProgramFixture {
 protected:
  // Runs a command whose window is modal; the script works it and closes it.
  template <class Window>
  void Open(const char* command, std::function<void(Window&)> script) {
    host.OnModal<Window>(command, std::move(script));
    ASSERT_TRUE(Program().Commands.Run(command)) << command;
  }
  void FeeRates(std::function<void(hyd::frmfljs&)> script) { Open<hyd::frmfljs>("frmfljs", std::move(script)); }
  void Properties(std::function<void(hyd::frmgczy&)> script) { Open<hyd::frmgczy>("frmgczy", std::move(script)); }

  // A cell typed and left, as the grid's after-edit sees it.
  static void Type(grid::Grid& g, int r, int c, std::string_view text) {
    g.SetRow(r);
    g.SetCol(c);
    g.SetTextMatrix(r, c, text);
    g.AfterEdit(r, c);
  }
  // The fee-rate window's class rows as "number:name,rate,…", for comparing whole grids.
  static std::vector<std::string> ClassGrid(const hyd::frmfljs& w) {
    std::vector<std::string> rows;
    for (int r = 1; r <= w.ClassRows(); ++r) {
      std::string row = w.VSFlexGrid1.TextMatrix(r, 0) + ":" + w.VSFlexGrid1.TextMatrix(r, 1);
      for (int c = 2; c <= 13; ++c) row += "," + w.VSFlexGrid1.TextMatrix(r, c);
      rows.push_back(row);
    }
    return rows;
  }
  // The row with RowId `id`, and a row of cells put in right below another one.
  int RowOf(int id) {
    for (int r = 1; r < Sheet().Rows(); ++r)
      if (Sheet().TextMatrix(r, col::RowId) == std::to_string(id)) return r;
    ADD_FAILURE() << "no row " << id;
    return 1;
  }
  void Insert(int below, int id, const std::map<int, std::string>& cells) {
    const int r = RowOf(below) + 1;
    Sheet().AddItem("", r);
    Sheet().SetTextMatrix(r, col::RowId, std::to_string(id));
    for (const auto& [c, t] : cells) Sheet().SetTextMatrix(r, c, t);
  }
  hyd::FeeRateSet& Fees() { return Pub().ProjectRecords.FeeRateSet; }
  hyd::ProjectProperties& Record() { return Pub().ProjectRecords.ProjectProperties; }
  grid::Grid& Sheet() { return Main().VSFlexGrid1; }
};

}  // namespace test

#pragma once
// A whole program whose command table holds only the main window's own commands and the fakes a
// test registers: each fake records its name (and the worksheet's current row) when it runs.
#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "mainwindow/MainWindowCommands.h"

namespace test {

class CommandsFixture : public ProgramFixture {
 protected:
  // Builds the program with an empty command table (apart from the main window's own commands)
  // and the fakes, then starts it.
  hyd::frmzhuct& StartWith(const std::vector<std::string>& fakes) {
    hyd::HydBudget& program = Build();
    program.Commands = hyd::CommandTable();
    hyd::InstallMainWindowCommands(program);
    for (const std::string& name : fakes) Fake(name);
    return Start();
  }
  void Fake(const std::string& name) {
    Program().Commands.Register(name, [this, name] {
      ran.push_back(name);
      rowsAtRun.push_back(Main().VSFlexGrid1.Row());
    });
  }
  // A worksheet of `rows` rows (row 0 the captions) with the given RowIds in column 9.
  void Sheet(int rows, std::initializer_list<std::pair<int, const char*>> rowIds = {}) {
    grid::Grid& sheet = Main().VSFlexGrid1;
    sheet.SetRows(rows);
    for (int r = 1; r < rows; ++r)
      for (int c = 0; c < sheet.Cols(); ++c) sheet.SetTextMatrix(r, c, "");
    for (const auto& [row, id] : rowIds) sheet.SetTextMatrix(row, 9, id);
  }
  void Cell(int row, int col, const char* text) { Main().VSFlexGrid1.SetTextMatrix(row, col, text); }

  std::vector<std::string> ran;
  std::vector<int> rowsAtRun;
};

}  // namespace test

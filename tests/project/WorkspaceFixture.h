#pragma once
// A whole program started to its main window, with a worksheet that the workspace tests fill.
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/ProgramFixture.h"
#include "project/ProjectCommands.h"
#include "shared/WorksheetColumns.h"

namespace test {

class WorkspaceFixture : public ProgramFixture {
 protected:
  grid::Grid& Sheet() { return Main().VSFlexGrid1; }
  // Writes cells of worksheet row r: {column, text} pairs.
  void SetRow(int r, std::initializer_list<std::pair<int, std::string_view>> cells) {
    for (const auto& [c, t] : cells) Sheet().SetTextMatrix(r, c, t);
  }
  std::string Cell(int r, int c) { return Sheet().TextMatrix(r, c); }
  std::vector<std::string> PromptTexts() { return host.PromptTexts(); }
};

}  // namespace test

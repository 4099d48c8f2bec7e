#pragma once
// The calculator on the scripted host, in a temporary program folder with the shipped data
// folder, its window placement kept in a settings file of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "support/ProgramFolderFixture.h"
#include "support/ScriptedHost.h"
#include "hydcalc/HydCalc.h"
#include "platform/ui/Keys.h"

namespace hydcalc {

class CalcFixture : public test::ProgramFolderFixture {
 protected:
  std::filesystem::path SettingsFile() { return ProgramFolder().Folder() / "user-settings.ini"; }

  // A program started as the desktop starts it: its window loaded and shown.
  std::unique_ptr<HydCalc> Start() {
    auto program = std::make_unique<HydCalc>(host, ProgramFolder().Path(), sys::SettingsStore(SettingsFile()));
    program->Run();
    return program;
  }

  void StartWindow() {
    program = Start();
    window = &*program->Main;
  }

  grid::Grid& Sheet(int i = 0) { return window->VSFlexGrid1[i]; }

  // A person's entry: click the cell, type, Enter.
  void Type(int row, int col, const std::string& text, int sheet = 0) {
    grid::Grid& g = Sheet(sheet);
    ASSERT_TRUE(g.UserClick(row, col));
    ASSERT_TRUE(g.UserTypeText(text));
    ASSERT_TRUE(g.UserCommit());
  }
  // Empties a cell through its editor.
  void Clear(int row, int col, int sheet = 0) {
    grid::Grid& g = Sheet(sheet);
    ASSERT_TRUE(g.UserClick(row, col));
    ASSERT_TRUE(g.UserKeyDown(ui::kKeyF2));
    ASSERT_TRUE(g.UserChangeEditText(""));
    ASSERT_TRUE(g.UserCommit());
  }
  std::string Cell(int row, int col, int sheet = 0) { return Sheet(sheet).TextMatrix(row, col); }
  // Column 5 of the fee ladder, rows 36..44 (A, M, B, I, P, D, T, S, U).
  std::vector<std::string> Ladder(int sheet = 0) {
    std::vector<std::string> out;
    for (int r = kFirstLadderRow; r <= kUnitPriceRow; ++r) out.push_back(Cell(r, 5, sheet));
    return out;
  }

  test::ScriptedHost host;
  std::unique_ptr<HydCalc> program;
  frmMain* window = nullptr;
};

}  // namespace hydcalc

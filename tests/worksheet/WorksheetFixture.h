#pragma once
// A started hydbudget program on the shipped data, with a worksheet the tests fill row by row
// and type into as a person would.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "mainwindow/HydBudget.h"
#include "shared/WorksheetColumns.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedHost.h"
#include "worksheet/WorksheetWindowState.h"

namespace test {

namespace col = hyd::worksheet_columns;

class WorksheetFixture : public ProgramFolderFixture {
 protected:
  void SetUp() override {
    program_ = std::make_unique<hyd::HydBudget>(host, ProgramFolder().Path());
    program_->Services.RegisterFileType = [](std::string_view) {};
    program_->Run();
    host.AdvanceTime(500);
    UseKind(1);
  }

  hyd::frmzhuct& Main() { return program_->frmzhuct.Get(); }
  grid::Grid& Sheet() { return Main().VSFlexGrid1; }
  hyd::ProjectState& State() { return program_->ModPubVar.ProjectState; }
  hyd::worksheet::WorksheetWindowState& Window() { return Main().Worksheet(); }

  // An empty worksheet of `rows` data rows for a project of this kind, set up as after a new
  // project; the flags start clear.
  void UseKind(int kind, int subKind = 0, int rows = 10) {
    State().ProjectKind = static_cast<int16_t>(kind);
    State().ProjectSubKind = static_cast<int16_t>(subKind);
    Sheet().SetRows(rows + 1);
    Sheet().Clear();
    Main().Qdsbgsz();
    // Away from the cells the tests type into, so that the first click moves the current cell.
    Sheet().Select(rows, col::Name);
    State().ProjectModified = 0;
    State().ProjectCalculated = 1;
  }

  void Fill(int row, std::initializer_list<std::pair<int, const char*>> cells) {
    for (const auto& [c, text] : cells) Sheet().SetTextMatrix(row, c, text);
  }
  std::string Cell(int row, int c) { return Sheet().TextMatrix(row, c); }

  // Clicks the cell, types the text and presses Enter.
  void Type(int row, int c, std::string_view text) {
    ASSERT_TRUE(Sheet().UserClick(row, c));
    ASSERT_TRUE(Sheet().UserKeyDown(ui::kKeyF2));
    ASSERT_TRUE(Sheet().UserChangeEditText(text));
    ASSERT_TRUE(Sheet().UserCommit());
  }

  ScriptedHost host;

 private:
  std::unique_ptr<hyd::HydBudget> program_;
};

inline constexpr std::string_view kNotFound =
    "请检查需替换的定额号码，定额库中无法找到该定额号\r\n\r\n现在更改为替换前的定额号。";

}  // namespace test

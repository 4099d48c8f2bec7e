#pragma once
// A whole hydbudget program in a temporary program folder, started on the scripted host.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "mainwindow/HydBudget.h"
#include "project/ProjectCommands.h"
#include "platform/text/PathText.h"
#include "platform/text/TextFile.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedHost.h"

namespace test {

class ProgramFixture : public ProgramFolderFixture {
 protected:
  // Builds the program; the file-type registration is recorded instead of written.
  hyd::HydBudget& Build() {
    program_ = std::make_unique<hyd::HydBudget>(host, ProgramFolder().Path());
    program_->Services.RegisterFileType = [this](std::string_view folder) { registrations.emplace_back(folder); };
    return *program_;
  }
  // Builds, runs and lets the start-up window's first tick open the main window.
  hyd::frmzhuct& Start(const std::vector<std::string>& arguments = {}) {
    if (!program_) Build();
    program_->Run(arguments);
    host.AdvanceTime(500);
    return Main();
  }
  // Started, with a new project of the type (1 estimate, 3 bill, 88 free table) and no question
  // pending.
  hyd::frmzhuct& StartNew(int16_t type) {
    hyd::frmzhuct& main = Start();
    Pub().ProjectState.NewProjectType = type;
    hyd::Xjzjxm(main);
    host.ClearPrompts();
    return main;
  }
  // A path in the program folder, in the system's form.
  std::string InFolder(std::string_view name) { return text::Utf8Of(ProgramFolder().Folder() / text::PathOf(name)); }
  hyd::HydBudget& Program() { return *program_; }
  hyd::frmzhuct& Main() { return program_->frmzhuct.Get(); }
  hyd::ModPubVar& Pub() { return program_->ModPubVar; }

  void WriteFile(std::string_view relative, const std::vector<std::string>& lines) {
    text::WriteLines(ProgramFolder().File(relative), lines);
  }
  std::vector<std::string> ReadFile(std::string_view relative) {
    return text::ReadLines(ProgramFolder().File(relative));
  }
  bool Exists(std::string_view relative) { return std::filesystem::exists(ProgramFolder().File(relative)); }

  ScriptedHost host;
  std::vector<std::string> registrations;

 private:
  std::unique_ptr<hyd::HydBudget> program_;
};

}  // namespace test
